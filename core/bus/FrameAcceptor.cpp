#include "core/bus/FrameAcceptor.h"

#include "core/bus/BroadcastSocket.h"
#include "core/base/Globals.h"

#include <QObject>

namespace {

const quint8 *bytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const quint8 *>(bytes.constData());
}

} // namespace

AcceptedFrame::AcceptedFrame(const QByteArray &bytes, const QHostAddress &sender, quint16 port)
    : m_bytes(bytes)
    , m_sender(sender)
    , m_port(port)
    , m_view(bytesOf(m_bytes), m_bytes.size())
{
}

AcceptedFrame::AcceptedFrame(const AcceptedFrame &other)
    : m_bytes(other.m_bytes)
    , m_sender(other.m_sender)
    , m_port(other.m_port)
    , m_view(bytesOf(m_bytes), m_bytes.size())
{
}

AcceptedFrame &AcceptedFrame::operator=(const AcceptedFrame &other)
{
    if (this != &other) {
        m_bytes = other.m_bytes;
        m_sender = other.m_sender;
        m_port = other.m_port;
        m_view = ReplyView(bytesOf(m_bytes), m_bytes.size());
    }
    return *this;
}

quint8 AcceptedFrame::byteAt(int offset) const
{
    if (offset < 0 || offset >= m_bytes.size())
        return 0;
    return quint8(m_bytes.at(offset));
}

FrameFilter &FrameFilter::op(quint16 code)
{
    m_ops.append(code);
    return *this;
}

FrameFilter &FrameFilter::ops(std::initializer_list<quint16> codes)
{
    for (quint16 c : codes)
        m_ops.append(c);
    return *this;
}

FrameFilter &FrameFilter::from(quint8 subnet, quint8 device)
{
    m_from = qMakePair(subnet, device);
    return *this;
}

FrameFilter &FrameFilter::to(quint8 subnet, quint8 device)
{
    m_to = qMakePair(subnet, device);
    return *this;
}

FrameFilter &FrameFilter::datagramLength(qint64 length)
{
    m_datagramLength = length;
    return *this;
}

FrameFilter &FrameFilter::minDatagramLength(qint64 length)
{
    m_minDatagramLength = length;
    return *this;
}

FrameFilter &FrameFilter::minDataLength(int count)
{
    m_minDataLength = count;
    return *this;
}

FrameFilter &FrameFilter::leadingData(const QByteArray &bytes)
{
    m_leading = bytes;
    return *this;
}

bool FrameFilter::matches(const AcceptedFrame &frame) const
{
    if (!frame.view().isFrame())
        return false;
    if (!m_ops.isEmpty() && !m_ops.contains(frame.opCode()))
        return false;
    if (m_from && (frame.sourceSubnet() != m_from->first || frame.sourceDevice() != m_from->second))
        return false;
    if (m_to && (frame.targetSubnet() != m_to->first || frame.targetDevice() != m_to->second))
        return false;
    if (m_datagramLength && frame.length() != *m_datagramLength)
        return false;
    if (frame.length() < m_minDatagramLength)
        return false;
    if (frame.dataLength() < qMax(m_minDataLength, m_leading.size()))
        return false;
    for (int k = 0; k < m_leading.size(); ++k) {
        if (frame.data(k) != quint8(m_leading.at(k)))
            return false;
    }
    return true;
}

namespace FrameAcceptor {

std::optional<AcceptedFrame> accept(BroadcastSocket &link, const quint8 *bytes, qint64 length,
                                    const QHostAddress &sender, quint16 port)
{
    if (!bytes || length <= 0 || length > BusFrame::kBufferSize)
        return std::nullopt;
    if (!link.isValidAddress(sender))
        return std::nullopt;
    if (!BusFrame::isStandard(bytes, length))
        return std::nullopt;
    return AcceptedFrame(QByteArray(reinterpret_cast<const char *>(bytes), int(length)), sender, port);
}

std::optional<AcceptedFrame> accept(const quint8 *bytes, qint64 length, const QHostAddress &sender, quint16 port)
{
    return accept(gl_socket, bytes, length, sender, port);
}

std::optional<AcceptedFrame> acceptFiltered(const FrameFilter &filter, const quint8 *bytes, qint64 length,
                                            const QHostAddress &sender, quint16 port)
{
    std::optional<AcceptedFrame> frame = accept(bytes, length, sender, port);
    if (frame && !filter.matches(*frame))
        return std::nullopt;
    return frame;
}

QMetaObject::Connection listen(BroadcastSocket &link, QObject *context, const FrameFilter &filter, Handler handler)
{
    BroadcastSocket *source = &link;
    return QObject::connect(&link, &BroadcastSocket::dataIsComming, context,
                            [source, filter, handler](quint8 *bytes, qint64 length, QHostAddress sender, quint16 port) {
                                std::optional<AcceptedFrame> frame = accept(*source, bytes, length, sender, port);
                                if (frame && filter.matches(*frame))
                                    handler(*frame);
                            });
}

QMetaObject::Connection listen(QObject *context, const FrameFilter &filter, Handler handler)
{
    return listen(gl_socket, context, filter, std::move(handler));
}

} // namespace FrameAcceptor
