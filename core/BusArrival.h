#pragma once

#include "BusFrame.h"

#include <QByteArray>
#include <QHostAddress>

#include <optional>

class BroadcastSocket;

// What a dataIsComming listener keeps of a datagram: its own copy of a
// well-formed standard frame (start code, 11 <= L, 16 + L within the bytes,
// CRC) from an accepted sender. The listener then tests only its own filter
// (operation code, source) on view().
class BusArrival
{
public:
    // Nothing when the sender is refused by the link's isValidAddress or
    // the bytes are not a whole, intact standard frame.
    static std::optional<BusArrival> accept(BroadcastSocket &link, const quint8 *buf, qint64 len,
                                            const QHostAddress &sender, quint16 port);

    ReplyView view() const { return ReplyView(reinterpret_cast<const quint8 *>(m_bytes.constData()), m_bytes.size()); }
    const QByteArray &bytes() const { return m_bytes; }
    QHostAddress sender() const { return m_sender; }
    quint16 port() const { return m_port; }

    bool is(quint16 op) const { return view().opCode() == op; }
    bool from(quint8 subnet, quint8 device) const
    {
        const ReplyView v = view();
        return v.sourceSubnet() == subnet && v.sourceDevice() == device;
    }

private:
    QByteArray m_bytes;
    QHostAddress m_sender;
    quint16 m_port = 0;
};
