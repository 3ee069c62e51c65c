#pragma once

// The automatic arming and disarming times of a security-module area: six
// entries, 1 to 3 arming and 4 to 6 disarming, each with a mode byte.

#include <QtGlobal>

namespace SecuritySchedule {

enum Mode { AutoArming = 0, AutoDisarming = 1 };
// The arming modes in their order on a row: "Away", "Night",
// "Night With Guest", "Day".
enum { ModeCount = 4, RowCount = 3 };

// Entry number of a row (0-2) in a mode.
inline int entryNumber(int mode, int row) { return 3 * mode + row + 1; }

// Arming entry: the one mode to arm in (0-3) as its byte, and back; a byte
// naming no single mode reads as "Away".
quint8 armingByte(int modeIndex);
int armingIndex(quint8 byte);

// Disarming entry: bit k for mode k.
quint8 disarmingByte(const bool modes[ModeCount]);
inline bool disarmingBit(quint8 byte, int modeIndex) { return (byte >> modeIndex) & 1; }

} // namespace SecuritySchedule
