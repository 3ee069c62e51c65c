// The IR learner's frame reader over bytes arriving in chunks the input
// chooses, waiting for either an acknowledgement or a learnt code: it never
// reads outside the bytes held, and the bytes it keeps stay bounded.
#include "FuzzInput.h"
#include "core/services/SerialPort.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t mode = in.byte();
    const auto kind = (mode & 1) ? SerialPort::Wait::LearntCode : SerialPort::Wait::Acknowledge;
    const quint8 step = (mode & 2) ? SerialPort::TestStep : SerialPort::LearnStep;
    QByteArray held;
    while (!in.done()) {
        held.append(in.bytes(size_t(in.byte()) + 1));
        const auto verdict = SerialPort::examineBuffer(held, kind, step, 1, 254);
        if (verdict == SerialPort::Verdict::Accept && held.size() < 13)
            std::abort();
        if (held.size() > 4096 + 257)
            std::abort();
        if (verdict != SerialPort::Verdict::None)
            held.clear();
    }
    return 0;
}
