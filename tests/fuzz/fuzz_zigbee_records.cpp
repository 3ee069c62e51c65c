// The Zigbee gateway's sub-device records in both framings (list pages and
// detail or push data), and the raw list pages that carry them.
#include "FuzzInput.h"
#include "core/bus/ZigbeeListFrames.h"
#include "core/records/ZigbeeRecords.h"

namespace {

template <typename Record>
void decodeBoth(const ExactBytes &b, bool longUnknown)
{
    Record wire;
    decodeZigbeeRecord(b.data(), b.size(), wire, longUnknown);
    Record detail;
    decodeZigbeeDetail(b.data(), b.size(), detail, longUnknown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t pick = in.byte();
    const uint8_t arg = in.byte();
    const ExactBytes b(in.rest());
    const bool longUnknown = arg & 1;
    switch (pick % 10) {
    case 0: decodeBoth<tagVOQPowerManagement>(b, longUnknown); break;
    case 1: decodeBoth<tagVOQLighting>(b, longUnknown); break;
    case 2: decodeBoth<tagVOQSecurity>(b, longUnknown); break;
    case 3: decodeBoth<tagVOQCurtain>(b, longUnknown); break;
    case 4: decodeBoth<tagVOQFanTemperature>(b, longUnknown); break;
    case 5: decodeBoth<tagVOQSceneSwitch>(b, longUnknown); break;
    case 6: decodeBoth<tagVOQKEP>(b, longUnknown); break;
    case 7: decodeBoth<tagVOQEnvironment>(b, longUnknown); break;
    case 8: decodeBoth<tagVOQUnknown>(b, longUnknown); break;
    default:
        isZigbeeListAnswer(b.data(), b.size(), 1, 20);
        parseZigbeeListPage(b.data(), b.size(), int(arg) + 1);
        break;
    }
    return 0;
}
