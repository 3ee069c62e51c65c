// The radar module's answers inside 0x2025, its basic and gate records, and
// the pushed target report.
#include "FuzzInput.h"
#include "device/pages/records/RadarFrames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t pick = in.byte();
    const ExactBytes b(in.rest());
    const ReplyView view(b.data(), b.size());
    const QByteArray bytes(reinterpret_cast<const char *>(b.data()), int(b.size()));
    switch (pick % 4) {
    case 0:
        RadarFrames::accepts(RadarFrames::Exchange(pick / 4 % 10), view);
        break;
    case 1:
        RadarFrames::decodeBasic(bytes);
        break;
    case 2:
        RadarFrames::decodeGates(bytes);
        break;
    default:
        RadarFrames::parseReport(view, 1, 20);
        break;
    }
    return 0;
}
