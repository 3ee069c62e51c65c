#include "BusArrival.h"

#include "BroadcastSocket.h"

std::optional<BusArrival> BusArrival::accept(BroadcastSocket &link, const quint8 *buf, qint64 len,
                                             const QHostAddress &sender, quint16 port)
{
    if (!buf || len <= 0 || len > BusFrame::kBufferSize || !BusFrame::isStandard(buf, len))
        return std::nullopt;
    if (!link.isValidAddress(sender))
        return std::nullopt;
    BusArrival a;
    a.m_bytes = QByteArray(reinterpret_cast<const char *>(buf), int(len));
    a.m_sender = sender;
    a.m_port = port;
    return a;
}
