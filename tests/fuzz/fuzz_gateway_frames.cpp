// The first-generation gateways' status frames and upload answers, and the
// texts taken from them.
#include "FuzzInput.h"
#include "mainwindow/GatewayFrames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t command = in.byte();
    const QByteArray rest = in.rest();
    const ExactBytes b(rest);
    GatewayFrames::isAnswer(b.data(), b.size(), command, QStringLiteral("01-02-03-04-05-06"));
    if (const auto status = GatewayFrames::parseStatus(b.data(), b.size()))
        GatewayFrames::baseText(status->firmware);
    GatewayFrames::macBytes(QString::fromUtf8(rest));
    return 0;
}
