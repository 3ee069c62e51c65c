// The air-conditioner record decoders and the matchers of pushed AC frames
// over arbitrary reply data; the first bytes pick the decoder and its AC.
#include "FuzzInput.h"
#include "core/records/AcRecords.h"

#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t pick = in.byte();
    const uint8_t arg = in.byte();
    const QByteArray bytes = in.rest();
    const std::optional<quint8> acByte = (arg & 0x80) ? std::optional<quint8>(arg & 0x7F) : std::nullopt;

    switch (pick % 7) {
    case 0:
        refusalKeepsRecord<AcStatus>([&](AcStatus &s) { return AcRecords::decodeUnit(bytes, s); });
        break;
    case 1:
        refusalKeepsRecord<AcStatus>([&](AcStatus &s) { return AcRecords::decodeCapabilities(bytes, acByte, s); });
        break;
    case 2:
        refusalKeepsRecord<AcStatus>([&](AcStatus &s) { return AcRecords::decodeRanges(bytes, acByte, s); });
        break;
    case 3:
        refusalKeepsRecord<AcStatus>([&](AcStatus &s) { return AcRecords::decodeStatusRecord(bytes, int(arg) - 8, s); });
        break;
    case 4:
        refusalKeepsRecord<AcStatus>([&](AcStatus &s) { return AcRecords::decodeStatusReply(bytes, acByte, s); });
        break;
    case 5:
        refusalKeepsRecord<AcStatus>([&](AcStatus &s) { return AcRecords::decodeVrfRecord(bytes, arg, s); });
        AcRecords::vrfWriteConfirmed(bytes);
        break;
    default: {
        const quint16 op = in.word();
        const qint64 datagram = 25 + qint64(bytes.size()) + 2 - (arg >> 6);
        AcRecords::matchPanelFrame(op, datagram, bytes, arg & 3);
        AcRecords::matchGatewayFrame(op, datagram, bytes, arg & 3);
        AcRecords::matchVrfFrame(op, bytes, arg & 7);
        break;
    }
    }
    return 0;
}
