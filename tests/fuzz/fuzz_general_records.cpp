// The General pages' record decoders over arbitrary reply data: dimming
// modes and working status, wind-speed unit, key configuration, bell relay,
// the multiplexed reply's result, and the curtain type codes.
#include "FuzzInput.h"
#include "pages/general/records/CurtainRecords.h"
#include "pages/general/records/DimmingRecords.h"
#include "core/records/MuxReply.h"
#include "pages/general/records/SettingRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t pick = in.byte();
    const uint8_t arg = in.byte();
    const QByteArray bytes = in.rest();

    switch (pick % 7) {
    case 0:
        if (const auto modes = DimmingRecords::decodeModes(bytes)) {
            // What was read can be written back within one frame or refused.
            DimmingRecords::encodeModes(modes->leadingEdge);
        }
        break;
    case 1:
        DimmingRecords::decodeStatus(bytes);
        break;
    case 2:
        WindUnitRecord::decodeMph(bytes);
        break;
    case 3:
        KeyConfigurationRecord::decode(bytes);
        break;
    case 4:
        BellRelayRecord::decode(bytes);
        break;
    case 5:
        MuxReply::result(bytes, arg);
        break;
    default:
        CurtainRecords::comboIndexOf(int(in.word()) - 0x8000);
        CurtainRecords::typeCode(in.word(), int(arg) - 128);
        break;
    }
    return 0;
}
