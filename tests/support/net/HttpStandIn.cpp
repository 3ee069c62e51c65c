#include "HttpStandIn.h"

#include <QTcpSocket>

namespace voqtest {

QByteArray HttpStandIn::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.toLower() == name.toLower())
            return h.second;
    return QByteArray();
}

HttpStandIn::HttpStandIn(QObject *parent)
    : QTcpServer(parent)
{
    connect(this, &QTcpServer::newConnection, this, &HttpStandIn::onNewConnection);
}

bool HttpStandIn::start()
{
    return listen(QHostAddress(QHostAddress::LocalHost), 0);
}

QString HttpStandIn::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

void HttpStandIn::setAnswer(int status, const QByteArray &reason, const QByteArray &body)
{
    m_status = status;
    m_reason = reason;
    m_body = body;
}

void HttpStandIn::onNewConnection()
{
    while (QTcpSocket *s = nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, this, &HttpStandIn::onReadyRead);
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }
}

void HttpStandIn::onReadyRead()
{
    auto *s = qobject_cast<QTcpSocket *>(sender());
    QByteArray &buf = m_pending[s];
    buf += s->readAll();
    const int end = buf.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    Request r;
    const QList<QByteArray> lines = buf.left(end).split('\n');
    r.requestLine = lines.value(0).trimmed();
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            r.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    const int length = r.header("Content-Length").toInt();
    if (buf.size() - end - 4 < length)
        return;
    r.body = buf.mid(end + 4, length);
    m_pending.remove(s);
    m_requests.append(r);

    QByteArray answer = "HTTP/1.1 " + QByteArray::number(m_status) + ' ' + m_reason + "\r\n"
        + "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(m_body.size())
        + "\r\nConnection: close\r\n\r\n" + m_body;
    s->write(answer);
    s->disconnectFromHost();
    emit requestReceived();
}

} // namespace voqtest
