// The gateway's answers and store reports during an OTA transfer, its
// pushes, and the numbers read from a firmware file's name.
#include "FuzzInput.h"
#include "pages/zigbee/upgrade/OtaFrames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t pick = in.byte();
    const QByteArray rest = in.rest();
    const ExactBytes b(rest);
    switch (pick % 3) {
    case 0:
        OtaFrames::isAnswer(b.data(), b.size(), pick, 1, 20);
        OtaFrames::storeReport(b.data(), b.size());
        break;
    case 1:
        OtaFrames::parsePush(b.data(), b.size(), 1, 20);
        break;
    default:
        OtaFrames::fileNumbers(QString::fromUtf8(rest));
        OtaFrames::endpointByte(QString::fromUtf8(rest));
        break;
    }
    return 0;
}
