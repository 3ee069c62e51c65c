// Output modules' area and channel remark replies, the system
// configuration's channel-to-area table, and the level scales.
#include "FuzzInput.h"
#include "core/records/ModuleRecords.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t pick = in.byte();
    const int value = int(in.word()) - 0x8000;
    const QByteArray rest = in.rest();
    switch (pick % 3) {
    case 0:
        ModuleRecords::remarkFromReply(rest);
        break;
    case 1: {
        QStringList config;
        for (char c : rest)
            config << QString::number(quint8(c));
        ModuleRecords::channelsOfArea(config, value & 0xFF);
        ModuleRecords::countIndex(config, value & 0xFF, pick & 1);
        break;
    }
    default:
        IntensityScale::shownFromDevice(value, pick & 4);
        IntensityScale::deviceFromShown(value, pick & 4);
        IntensityScale::deviceFromShown(QString::fromUtf8(rest), pick & 4);
        break;
    }
    return 0;
}
