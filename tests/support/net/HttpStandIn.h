#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>

namespace voqtest {

// A local stand-in for an HTTP server (the project server, another tool's
// receiver): takes one request at a time on 127.0.0.1, keeps what came in
// and answers with a fixed status and body.
class HttpStandIn : public QTcpServer
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray requestLine;
        QList<QPair<QByteArray, QByteArray>> headers; // in arrival order
        QByteArray body;
        QByteArray header(const QByteArray &name) const; // case-insensitive
    };

    explicit HttpStandIn(QObject *parent = nullptr);
    bool start(); // 127.0.0.1, ephemeral port
    QString url(const QString &path) const;

    void setAnswer(int status, const QByteArray &reason, const QByteArray &body);
    QList<Request> requests() const { return m_requests; }

signals:
    void requestReceived();

private:
    void onNewConnection();
    void onReadyRead();

    int m_status = 200;
    QByteArray m_reason = "OK";
    QByteArray m_body;
    QList<Request> m_requests;
    QMap<QObject *, QByteArray> m_pending;
};

} // namespace voqtest
