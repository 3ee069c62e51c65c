#include "core/services/HttpServer.h"

#include <QDebug>
#include <QSaveFile>
#include <QTcpSocket>
#include <QTimer>

#include <climits>

namespace {

// Value of the header `name` (case-insensitive) in the header block: the
// text after its colon up to the line end, trimmed; null when absent.
QString headerValue(const QString &headerText, const QString &name)
{
    const QStringList lines = headerText.split(QStringLiteral("\r\n"));
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(QLatin1Char(':'));
        if (colon > 0 && lines[i].left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return lines[i].mid(colon + 1).trimmed();
    }
    return QString();
}

} // namespace

qint64 HttpServer::headerNumber(const QString &headerText, const QString &name)
{
    bool ok = false;
    const qint64 value = headerValue(headerText, name).toLongLong(&ok);
    return ok ? value : 0;
}

HttpServer::HeadCheck HttpServer::examineHead(const QByteArray &head, QByteArray &headerBytes,
                                              QByteArray &firstPiece)
{
    // The request must be a POST; anything else is dropped unanswered.
    static const QByteArray post("POST");
    if (!post.startsWith(head.left(post.size())))
        return HeadCheck::NotPost;
    const int end = head.indexOf("\r\n\r\n");
    if (end < 0)
        return head.size() > MaxHeaderBytes ? HeadCheck::TooLarge : HeadCheck::NeedMore;
    if (end > MaxHeaderBytes)
        return HeadCheck::TooLarge;
    headerBytes = head.left(end);
    const int nul = headerBytes.indexOf('\0');
    if (nul >= 0)
        headerBytes.truncate(nul);
    firstPiece = head.mid(end + 4);
    return HeadCheck::Complete;
}

HttpServer::HttpServer(QObject *parent)
    : QTcpServer(parent)
{
    connect(this, &QTcpServer::newConnection, this, &HttpServer::socketNewConnection);
}

HttpServer::~HttpServer()
{
    // An unfinished body never replaces the target file.
    delete m_file;
}

QByteArray HttpServer::answer()
{
    return QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nPOST data received!");
}

void HttpServer::setMaxContentLength(qint64 bytes)
{
    m_maxContentLength = qBound<qint64>(0, bytes, INT_MAX);
}

void HttpServer::setIdleTimeout(int ms)
{
    m_idleTimeoutMs = qMax(1, ms);
}

void HttpServer::setOutputFile(const QString &path)
{
    m_outputPath = path;
}

void HttpServer::socketNewConnection()
{
    QTcpSocket *socket = nextPendingConnection();
    if (!socket) {
        emit signalsReplyErrorString(tr("no clientSocket connect"));
        return;
    }
    connect(socket, &QTcpSocket::readyRead, this, &HttpServer::socketReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &HttpServer::socketDisconnected);

    Connection c;
    c.idle = new QTimer(socket);
    c.idle->setSingleShot(true);
    c.idle->setInterval(m_idleTimeoutMs);
    connect(c.idle, &QTimer::timeout, this, [this, socket] { idleTimeout(socket); });
    c.idle->start();
    m_connections.insert(socket, c);
}

void HttpServer::socketReadyRead()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    auto it = m_connections.find(socket);
    if (!socket || it == m_connections.end())
        return;
    Connection &c = it.value();
    c.idle->start();

    switch (c.state) {
    case State::Headers:
        readHeaders(socket, c);
        break;
    case State::Body:
        handOn(socket, c, socket->readAll());
        break;
    case State::Discard:
        // Bytes after a request without a usable length are not handed on.
        socket->readAll();
        emit signalsReplyErrorString(tr("Invalid data."));
        break;
    case State::Done:
        socket->readAll();
        break;
    }
}

void HttpServer::readHeaders(QTcpSocket *socket, Connection &c)
{
    c.head += socket->readAll();

    QByteArray headerBytes;
    QByteArray firstPiece;
    switch (examineHead(c.head, headerBytes, firstPiece)) {
    case HeadCheck::NeedMore:
        return;
    case HeadCheck::NotPost:
        emit signalsReplyErrorString(tr("Invalid data."));
        c.state = State::Done;
        c.head.clear();
        socket->abort();
        return;
    case HeadCheck::TooLarge:
        emit signalsReplyErrorString(tr("Invalid data."));
        refuse(socket, c, "HTTP/1.1 431 Request Header Fields Too Large");
        return;
    case HeadCheck::Complete:
        break;
    }
    c.head.clear();
    startTransfer(socket, c, headerBytes, firstPiece);
}

void HttpServer::startTransfer(QTcpSocket *socket, Connection &c, const QByteArray &headerBytes, QByteArray firstPiece)
{
    if (m_owner && m_owner != socket) {
        // Another sender's body is still arriving: it keeps the transfer.
        qDebug() << "project receiver busy, request refused";
        refuse(socket, c, "HTTP/1.1 503 Service Unavailable");
        return;
    }
    const QString headerText = QString::fromUtf8(headerBytes);
    const qint64 length = headerNumber(headerText, QStringLiteral("Content-Length"));
    if (length > m_maxContentLength) {
        emit signalsReplyErrorString(tr("The data is too large."));
        refuse(socket, c, "HTTP/1.1 413 Payload Too Large");
        return;
    }

    delete m_file;
    m_file = nullptr;
    m_deviceType = int(headerNumber(headerText, QStringLiteral("deviceType")));
    m_contentLength = length > 0 ? int(length) : 0;
    m_received = 0;

    if (m_contentLength > 0 && !m_outputPath.isEmpty()) {
        m_file = new QSaveFile(m_outputPath);
        if (!m_file->open(QIODevice::WriteOnly)) {
            delete m_file;
            m_file = nullptr;
            emit signalsReplyErrorString(tr("Failed to save the received file."));
            refuse(socket, c, "HTTP/1.1 500 Internal Server Error");
            return;
        }
    }

    socket->write(answer());
    socket->flush();

    if (m_contentLength == 0) {
        // Without a length the end of the body cannot be known.
        emit signalsDownloadData(firstPiece);
        m_received = quint32(firstPiece.size());
        emit signalsReplyErrorString(tr("Invalid data."));
        c.state = State::Discard;
        return;
    }
    m_owner = socket;
    c.state = State::Body;
    handOn(socket, c, firstPiece);
}

void HttpServer::handOn(QTcpSocket *socket, Connection &c, QByteArray piece)
{
    const qint64 remaining = qint64(m_contentLength) - qint64(m_received);
    if (piece.size() > remaining)
        piece.truncate(int(qMax<qint64>(0, remaining))); // bytes past the body are dropped

    emit signalsDownloadData(piece);
    if (m_file && !piece.isEmpty() && m_file->write(piece) != piece.size()) {
        c.state = State::Done;
        failTransfer(tr("Failed to save the received file."));
        socket->abort();
        return;
    }
    m_received += quint32(piece.size());
    emit signalsReplyPercent(int(qint64(m_received) * 100 / m_contentLength));
    if (qint64(m_received) < qint64(m_contentLength))
        return;

    c.state = State::Done;
    m_owner = nullptr;
    if (m_file) {
        const bool saved = m_file->commit();
        delete m_file;
        m_file = nullptr;
        if (!saved) {
            emit signalsReplyErrorString(tr("Failed to save the received file."));
            return;
        }
    }
    emit signalsReplyFinished();
}

void HttpServer::refuse(QTcpSocket *socket, Connection &c, const QByteArray &statusLine)
{
    c.state = State::Done;
    c.head.clear();
    socket->write(statusLine + "\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
}

void HttpServer::failTransfer(const QString &error)
{
    m_owner = nullptr;
    delete m_file; // discards the temporary file; the target stays as it was
    m_file = nullptr;
    emit signalsReplyErrorString(error);
}

void HttpServer::idleTimeout(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    if (socket == m_owner) {
        it->state = State::Done;
        failTransfer(tr("The transfer timed out."));
    }
    socket->abort();
}

void HttpServer::socketDisconnected()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    if (socket == m_owner)
        failTransfer(tr("The transfer was interrupted."));
    m_connections.remove(socket);
    socket->deleteLater();
}
