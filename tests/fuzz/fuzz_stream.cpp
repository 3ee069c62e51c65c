// The relay server's TCP stream cut into frames, fed in chunks of sizes the
// input chooses: every frame handed on is whole (its own length), never longer
// than a receive buffer, and the cutter's backlog stays bounded.
#include "FuzzInput.h"
#include "core/bus/BusFrame.h"
#include "core/bus/StreamCutter.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    StreamCutter cutter;
    while (!in.done()) {
        const size_t chunk = size_t(in.byte()) * 8 + 1;
        cutter.append(in.bytes(chunk));
        for (QByteArray frame = cutter.next(); !frame.isEmpty(); frame = cutter.next()) {
            const auto *p = reinterpret_cast<const quint8 *>(frame.constData());
            if (frame.size() > BusFrame::kBufferSize)
                std::abort();
            if (BusFrame::streamFrameSize(p, frame.size()) != frame.size())
                std::abort();
        }
        if (cutter.pending() > 2 * 65536 + 2048)
            std::abort();
    }
    return 0;
}
