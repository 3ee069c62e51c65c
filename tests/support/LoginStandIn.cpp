#include "LoginStandIn.h"

#include <QTcpSocket>

namespace voqtest {

LoginStandIn::LoginStandIn(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoginStandIn::onNewConnection);
    connect(&m_udp, &QUdpSocket::readyRead, this, &LoginStandIn::onUdpData);
}

LoginStandIn::~LoginStandIn()
{
    for (QTcpSocket *c : m_clients) {
        c->disconnect(this);
        c->abort();
    }
}

bool LoginStandIn::start(const QHostAddress &host)
{
    return m_server.listen(host, 0) && m_udp.bind(host, 0);
}

quint16 LoginStandIn::tcpPort() const
{
    return m_server.serverPort();
}

quint16 LoginStandIn::udpPort() const
{
    return m_udp.localPort();
}

quint16 LoginStandIn::crc(const QByteArray &bytes)
{
    quint16 c = 0;
    for (char ch : bytes) {
        c ^= quint16(quint8(ch)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 0x8000) ? quint16((c << 1) ^ 0x1021) : quint16(c << 1);
    }
    return c;
}

QByteArray LoginStandIn::rawFrame(quint16 op, const QByteArray &payload)
{
    const int total = 8 + payload.size();
    QByteArray f;
    f.append(char(0xCC)).append(char(0xCC));
    f.append(char(total >> 8)).append(char(total & 0xFF));
    f.append(char(op >> 8)).append(char(op & 0xFF));
    f.append(payload);
    const quint16 c = crc(f);
    f.append(char(c >> 8)).append(char(c & 0xFF));
    return f;
}

QByteArray LoginStandIn::serverReply(int code)
{
    // 16 bytes; the result code at offset 13, the other bytes filled.
    QByteArray payload = QByteArray::fromHex("11223344556677");
    payload.append(char(code));
    return rawFrame(0x00A3, payload);
}

QByteArray LoginStandIn::gatewayReply(int code)
{
    // 12 bytes; the result code at offset 9.
    QByteArray payload = QByteArray::fromHex("aabbcc");
    payload.append(char(code));
    return rawFrame(0x00A4, payload);
}

QList<QByteArray> LoginStandIn::answersFor(const QByteArray &request)
{
    m_requests << request;
    const bool server = request.size() > 5 && quint8(request[4]) == 0x00 && quint8(request[5]) == 0xA2;
    const QByteArray reply = server ? serverReply(resultCode) : gatewayReply(resultCode);
    QList<QByteArray> out;
    if (decoys) {
        // Right shape, wrong operation; one byte short of the minimum; bad CRC.
        QByteArray otherOp = server ? serverReply(0) : gatewayReply(1);
        otherOp[5] = char(0xA9);
        const quint16 c = crc(otherOp.left(otherOp.size() - 2));
        otherOp[otherOp.size() - 2] = char(c >> 8);
        otherOp[otherOp.size() - 1] = char(c & 0xFF);
        out << otherOp;
        out << rawFrame(server ? 0x00A3 : 0x00A4, server ? QByteArray(7, '\0') : QByteArray(3, '\x01'));
        QByteArray badCrc = server ? serverReply(0) : gatewayReply(1);
        badCrc[badCrc.size() - 1] = char(badCrc[badCrc.size() - 1] ^ 0x5A);
        out << badCrc;
    }
    if (answerOn > 0 && m_requests.size() >= answerOn)
        out << reply;
    return out;
}

void LoginStandIn::onNewConnection()
{
    while (QTcpSocket *c = m_server.nextPendingConnection()) {
        m_clients << c;
        connect(c, &QTcpSocket::readyRead, this, &LoginStandIn::onTcpData);
    }
}

void LoginStandIn::onTcpData()
{
    auto *c = qobject_cast<QTcpSocket *>(sender());
    if (!c)
        return;
    m_stream.append(c->readAll());
    for (;;) {
        while (m_stream.size() >= 2 && !(quint8(m_stream[0]) == 0xCC && quint8(m_stream[1]) == 0xCC))
            m_stream.remove(0, 1);
        if (m_stream.size() < 4)
            return;
        const int total = quint8(m_stream[2]) << 8 | quint8(m_stream[3]);
        if (total < 8) {
            m_stream.remove(0, 1);
            continue;
        }
        if (m_stream.size() < total)
            return;
        const QByteArray frame = m_stream.left(total);
        m_stream.remove(0, total);
        for (const QByteArray &answer : answersFor(frame)) {
            // One write per answer, flushed, so the tool sees them one by one.
            c->write(answer);
            c->flush();
        }
    }
}

void LoginStandIn::onUdpData()
{
    while (m_udp.hasPendingDatagrams()) {
        QByteArray d(int(m_udp.pendingDatagramSize()), '\0');
        QHostAddress from;
        quint16 port = 0;
        m_udp.readDatagram(d.data(), d.size(), &from, &port);
        for (const QByteArray &answer : answersFor(d))
            m_udp.writeDatagram(answer, from, port);
    }
}

} // namespace voqtest
