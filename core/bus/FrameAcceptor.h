#pragma once

#include "core/bus/BusFrame.h"

#include <QByteArray>
#include <QHostAddress>
#include <QMetaObject>
#include <QVector>
#include <QtGlobal>

#include <functional>
#include <optional>

class BroadcastSocket;
class QObject;

// Frames that arrive on their own (announcements, status pushes, monitor
// traffic) reach their listeners through the hub signal dataIsComming, whose
// bytes live only during the emission. Every listener handles them the same
// way: copy, accept only a well-formed standard frame from a sender the link
// listens to, then apply the listener's own filter. The acceptance lives
// here once; a listener only writes its FrameFilter.

// A standard frame accepted from the bus, held in a copy of its own. Every
// reader is bounded by the received bytes and by the frame's length byte:
// a byte the frame does not carry reads as absent (or 0 through byteAt),
// never as stale memory.
class AcceptedFrame
{
public:
    AcceptedFrame(const QByteArray &bytes, const QHostAddress &sender, quint16 port);
    AcceptedFrame(const AcceptedFrame &other);
    AcceptedFrame &operator=(const AcceptedFrame &other);

    const QByteArray &bytes() const { return m_bytes; }
    qint64 length() const { return m_bytes.size(); }
    QHostAddress sender() const { return m_sender; }
    quint16 port() const { return m_port; }

    // Byte at a datagram offset; 0 beyond the received bytes.
    quint8 byteAt(int offset) const;

    quint8 sourceSubnet() const { return m_view.sourceSubnet(); }
    quint8 sourceDevice() const { return m_view.sourceDevice(); }
    quint16 sourceType() const { return m_view.sourceType(); }
    quint16 opCode() const { return m_view.opCode(); }
    quint8 targetSubnet() const { return m_view.targetSubnet(); }
    quint8 targetDevice() const { return m_view.targetDevice(); }
    int dataLength() const { return m_view.dataLength(); }
    std::optional<quint8> data(int k) const { return m_view.byte(k); }
    QByteArray data() const { return m_view.data(); }
    const ReplyView &view() const { return m_view; }

private:
    QByteArray m_bytes;
    QHostAddress m_sender;
    quint16 m_port = 0;
    ReplyView m_view;
};

// A listener's own choice among accepted frames. An empty filter takes every
// accepted frame; each condition set narrows it.
class FrameFilter
{
public:
    // Operation codes taken (any of them).
    FrameFilter &op(quint16 code);
    FrameFilter &ops(std::initializer_list<quint16> codes);
    // Source address (subnet ID and device ID).
    FrameFilter &from(quint8 subnet, quint8 device);
    // Frames addressed to this target (e.g. the tool's own address or 255/255).
    FrameFilter &to(quint8 subnet, quint8 device);
    // Datagram length: exactly / at least this many bytes.
    FrameFilter &datagramLength(qint64 length);
    FrameFilter &minDatagramLength(qint64 length);
    // Data bytes (after the target address): at least this many.
    FrameFilter &minDataLength(int count);
    // The first data bytes equal these.
    FrameFilter &leadingData(const QByteArray &bytes);

    bool matches(const AcceptedFrame &frame) const;

private:
    QVector<quint16> m_ops;
    std::optional<QPair<quint8, quint8>> m_from;
    std::optional<QPair<quint8, quint8>> m_to;
    std::optional<qint64> m_datagramLength;
    qint64 m_minDatagramLength = 0;
    int m_minDataLength = 0;
    QByteArray m_leading;
};

namespace FrameAcceptor {

// Copies a received datagram and accepts it when the link listens to the
// sender (isValidAddress) and it is a well-formed standard frame (start
// code, length byte within the received bytes, CRC). Datagrams longer than
// the link's buffer are refused. The cheap checks run before the copy.
std::optional<AcceptedFrame> accept(BroadcastSocket &link, const quint8 *bytes, qint64 length,
                                    const QHostAddress &sender, quint16 port = 0);
// The same on gl_socket.
std::optional<AcceptedFrame> accept(const quint8 *bytes, qint64 length, const QHostAddress &sender,
                                    quint16 port = 0);
// accept, then the filter.
std::optional<AcceptedFrame> acceptFiltered(const FrameFilter &filter, const quint8 *bytes, qint64 length,
                                            const QHostAddress &sender, quint16 port = 0);

using Handler = std::function<void(const AcceptedFrame &frame)>;

// Connects handler to link's dataIsComming for the frames that pass accept
// and the filter. The connection lives as long as context (GUI thread).
QMetaObject::Connection listen(BroadcastSocket &link, QObject *context, const FrameFilter &filter,
                               Handler handler);
// The same on gl_socket.
QMetaObject::Connection listen(QObject *context, const FrameFilter &filter, Handler handler);

} // namespace FrameAcceptor
