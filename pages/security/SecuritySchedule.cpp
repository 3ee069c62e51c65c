#include "SecuritySchedule.h"

namespace SecuritySchedule {

namespace {
const quint8 kArmingBytes[ModeCount] = {1, 2, 4, 8};
}

quint8 armingByte(int modeIndex)
{
    return modeIndex >= 0 && modeIndex < ModeCount ? kArmingBytes[modeIndex] : kArmingBytes[0];
}

int armingIndex(quint8 byte)
{
    for (int i = 1; i < ModeCount; ++i)
        if (kArmingBytes[i] == byte)
            return i;
    return 0;
}

quint8 disarmingByte(const bool modes[ModeCount])
{
    quint8 byte = 0;
    for (int i = 0; i < ModeCount; ++i)
        if (modes[i])
            byte |= quint8(1u << i);
    return byte;
}

} // namespace SecuritySchedule
