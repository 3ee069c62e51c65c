// The frame checks of the bus link over arbitrary bytes: standard, long, raw
// and serial frames, the reply view and the stream frame size.
#include "core/bus/BusFrame.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Give the checks exactly the received bytes: a copy the sanitizer knows
    // the end of.
    uint8_t *buf = static_cast<uint8_t *>(std::malloc(size ? size : 1));
    if (size)
        std::memcpy(buf, data, size);
    const qint64 len = qint64(size);

    BusFrame::isStandard(buf, len);
    BusFrame::isLong(buf, len);
    BusFrame::isRaw(buf, len, true);
    BusFrame::isRaw(buf, len, false);
    BusFrame::isSerial(buf, len);
    BusFrame::crc16(buf, len);
    BusFrame::streamFrameSize(buf, len);

    const ReplyView view(buf, len);
    if (view.isFrame()) {
        const int n = view.dataLength();
        if (n < 0 || 25 + qint64(n) > len)
            std::abort();
        for (int k = -1; k <= n + 1; ++k) {
            const auto b = view.byte(k);
            if ((k >= 0 && k < n) != b.has_value())
                std::abort();
        }
        if (view.data().size() != n)
            std::abort();
        view.opCode();
        view.sourceType();
    }
    std::free(buf);
    return 0;
}
