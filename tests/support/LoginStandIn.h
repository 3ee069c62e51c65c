#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUdpSocket>

class QTcpSocket;

namespace voqtest {

// Far end of the tool's logins, in process on loopback: a relay server
// (TCP, answers the 0x00A2 login with 0x00A3) and an IP gateway (UDP,
// answers 0x00A5 with 0x00A4). It lives in the test's GUI thread, so the
// login under test runs in a worker while the event loop turns.
//
// It cuts raw frames (0xCC 0xCC, 16-bit total length) from the TCP stream,
// keeps every request it got, and answers by its settings. Its CRC is its
// own bitwise CRC-16/XMODEM, not the tool's.
class LoginStandIn : public QObject
{
    Q_OBJECT
public:
    explicit LoginStandIn(QObject *parent = nullptr);
    ~LoginStandIn() override;

    // Listens on host with ephemeral ports; false when either fails.
    bool start(const QHostAddress &host = QHostAddress(QStringLiteral("127.0.0.1")));
    quint16 tcpPort() const;
    quint16 udpPort() const;

    // The result code of the reply.
    int resultCode = 0;
    // The reply goes to the n-th request (1 = the first); 0: never answer.
    int answerOn = 1;
    // Before each reply (and for every request left unanswered), datagrams
    // the tool must ignore: another operation, one byte too short, a wrong CRC.
    bool decoys = false;

    QList<QByteArray> requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

    static quint16 crc(const QByteArray &bytes);
    // A raw frame: 0xCC 0xCC, total length, operation, payload, CRC.
    static QByteArray rawFrame(quint16 op, const QByteArray &payload);
    // The replies as the far end sends them.
    static QByteArray serverReply(int code);
    static QByteArray gatewayReply(int code);

private slots:
    void onNewConnection();
    void onTcpData();
    void onUdpData();

private:
    QList<QByteArray> answersFor(const QByteArray &request);

    QTcpServer m_server;
    QUdpSocket m_udp;
    QList<QTcpSocket *> m_clients;
    QByteArray m_stream;
    QList<QByteArray> m_requests;
};

} // namespace voqtest
