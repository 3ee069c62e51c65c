#include "core/bus/BootLoaderLink.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusFrame.h"

#include <QHostAddress>
#include <QThread>

#include <cstring>

namespace BootLoader {

namespace {

quint16 be16(const quint8 *p)
{
    return quint16(p[0] << 8 | p[1]);
}

void putBe16(QByteArray &out, quint16 v)
{
    out.append(char(v >> 8));
    out.append(char(v & 0xFF));
}

// Offsets 14..31, shared by both requests.
QByteArray head(const QByteArray &prefix, const Peer &peer, quint16 length, quint8 mode, quint16 number,
                quint16 count)
{
    QByteArray out = prefix.left(PrefixSize);
    out.append(QByteArray(PrefixSize - out.size(), '\0'));
    out.append(char(0xBB));
    out.append(char(0xBB));
    putBe16(out, length);
    out.append(char(peer.ownSubnet));
    out.append(char(peer.ownDevice));
    putBe16(out, BusFrame::kToolDeviceType);
    putBe16(out, RequestOp);
    out.append(char(peer.targetSubnet));
    out.append(char(peer.targetDevice));
    out.append(char(peer.object));
    out.append(char(mode));
    putBe16(out, number);
    putBe16(out, count);
    return out;
}

void appendCrc(QByteArray &out)
{
    const quint16 crc = BusFrame::crc16(reinterpret_cast<const quint8 *>(out.constData()) + 16, out.size() - 16);
    putBe16(out, crc);
}

} // namespace

QByteArray buildWrite(const QByteArray &prefix, const Peer &peer, quint16 number, quint16 count,
                      const QByteArray &data)
{
    if (data.size() > MaxWriteData)
        return QByteArray();
    QByteArray out = head(prefix, peer, quint16(data.size() + 20), ModeWrite, number, count);
    putBe16(out, quint16(data.size()));
    out.append(data);
    appendCrc(out);
    return out;
}

QByteArray buildRead(const QByteArray &prefix, const Peer &peer, quint16 number, quint16 count)
{
    QByteArray out = head(prefix, peer, 19, ModeRead, number, count);
    out.append(char(0xFF));
    appendCrc(out);
    return out;
}

bool isAnswer(const quint8 *buf, qint64 len, const Peer &peer, quint8 mode)
{
    if (!buf || len < MinAnswerSize)
        return false;
    if (buf[14] != 0xBB || buf[15] != 0xBB)
        return false;
    if (buf[18] != peer.targetSubnet || buf[19] != peer.targetDevice)
        return false;
    if (be16(buf + 22) != AnswerOp)
        return false;
    if (buf[24] != peer.ownSubnet || buf[25] != peer.ownDevice)
        return false;
    if (buf[26] != peer.object || buf[27] != mode)
        return false;
    // The length field counts from offset 16 through the CRC; a length that
    // claims more than arrived, or too little to hold the fields through the
    // packet number, is no answer.
    const int L = be16(buf + 16);
    if (L < 16 || 16 + qint64(L) > len)
        return false;
    const quint16 crc = BusFrame::crc16(buf + 16, L - 2);
    return be16(buf + 16 + L - 2) == crc;
}

bool isWriteAck(const quint8 *buf, qint64 len, const Peer &peer, quint16 number)
{
    return isAnswer(buf, len, peer, ModeWrite) && be16(buf + 28) == number;
}

std::optional<ReadAnswer> readAnswer(const quint8 *buf, qint64 len, const Peer &peer, quint16 number)
{
    if (!isAnswer(buf, len, peer, ModeRead) || be16(buf + 28) != number)
        return std::nullopt;
    const quint16 count = be16(buf + 30);
    const int m = be16(buf + 32);
    if (count < number || m == 0 || m > MaxReadData)
        return std::nullopt;
    // The data end before the CRC of the frame.
    const int L = be16(buf + 16);
    if (34 + m > 16 + L - 2)
        return std::nullopt;
    ReadAnswer answer;
    answer.count = count;
    answer.data = QByteArray(reinterpret_cast<const char *>(buf + 34), m);
    return answer;
}

} // namespace BootLoader

BootLoaderLink::BootLoaderLink(BroadcastSocket &link, quint8 targetSubnet, quint8 targetDevice, quint8 object)
    : m_link(link)
{
    m_peer.ownSubnet = link.subId();
    m_peer.ownDevice = link.devId();
    m_peer.targetSubnet = targetSubnet;
    m_peer.targetDevice = targetDevice;
    m_peer.object = object;
}

bool BootLoaderLink::exchange(const QByteArray &datagram, unsigned int tries, unsigned int timeoutMs,
                              const std::function<bool(const quint8 *, qint64)> &accept)
{
    if (datagram.isEmpty())
        return false;
    QByteArray bytes = datagram;
    for (unsigned int attempt = 0; attempt < tries; ++attempt) {
        if (QThread::currentThread()->isInterruptionRequested())
            return false;
        m_link.resetRecvBuff();
        m_link.send(reinterpret_cast<quint8 *>(bytes.data()), bytes.size(),
                    QHostAddress(QHostAddress::Broadcast), BootLoader::BusPort);
        if (m_link.waitFor(accept, timeoutMs))
            return true;
    }
    return false;
}

bool BootLoaderLink::sendPacket(quint16 number, quint16 length, quint16 count, const quint8 *data,
                                unsigned int tries, unsigned int timeoutMs)
{
    if (!data && length)
        return false;
    const QByteArray payload(reinterpret_cast<const char *>(data), length);
    const QByteArray datagram = BootLoader::buildWrite(m_link.datagramPrefix(), m_peer, number, count, payload);
    return exchange(datagram, tries, timeoutMs, [this, number](const quint8 *buf, qint64 len) {
        return BootLoader::isWriteAck(buf, len, m_peer, number);
    });
}

bool BootLoaderLink::readPacket(quint16 number, quint16 &length, quint16 &count, quint8 *buffer,
                                unsigned int tries, unsigned int timeoutMs)
{
    if (!buffer)
        return false;
    const QByteArray datagram = BootLoader::buildRead(m_link.datagramPrefix(), m_peer, number, count);
    std::optional<BootLoader::ReadAnswer> answer;
    const bool ok = exchange(datagram, tries, timeoutMs, [&](const quint8 *buf, qint64 len) {
        answer = BootLoader::readAnswer(buf, len, m_peer, number);
        return answer.has_value();
    });
    if (!ok || !answer)
        return false;
    length = quint16(answer->data.size());
    count = answer->count;
    std::memcpy(buffer, answer->data.constData(), size_t(answer->data.size()));
    return true;
}
