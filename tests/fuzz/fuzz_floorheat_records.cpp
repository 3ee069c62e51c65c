// The floor-heating record decoders and the matcher of pushed floor-heat
// frames over arbitrary reply data.
#include "FuzzInput.h"
#include "core/records/FloorHeatRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t pick = in.byte();
    const uint8_t arg = in.byte();
    const quint16 op = in.word();
    const QByteArray bytes = in.rest();

    switch (pick % 4) {
    case 0:
        refusalKeepsRecord<FhStatus>([&](FhStatus &s) { return FloorHeatRecords::decodeRange(bytes, arg, s); });
        break;
    case 1:
        refusalKeepsRecord<FhStatus>([&](FhStatus &s) { return FloorHeatRecords::decodeStatus(bytes, int(arg) - 8, s); });
        break;
    case 2:
        refusalKeepsRecord<FhStatus>([&](FhStatus &s) { return FloorHeatRecords::decodeStatusReply(bytes, arg, s); });
        break;
    default:
        FloorHeatRecords::matchFrame(op, 25 + qint64(bytes.size()) + 2 - (arg >> 6), bytes, arg & 3);
        break;
    }
    return 0;
}
