#include "core/services/OtaServer.h"

#include <QFileInfo>
#include <QTcpSocket>
#include <QUrl>

#include <cmath>

OtaServer::OtaServer(QString const &filePath, QObject *parent)
    : QTcpServer(parent)
    , m_filePath(filePath)
{
}

OtaServer::~OtaServer() = default;

QByteArray OtaServer::badRequestAnswer()
{
    return QByteArrayLiteral("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
}

QByteArray OtaServer::notFoundAnswer()
{
    return QByteArrayLiteral("HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\n");
}

void OtaServer::incomingConnection(qintptr socketDescriptor)
{
    // One client in the life of the server.
    if (isListening())
        close();
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        socket->deleteLater();
        return;
    }
    connect(socket, &QTcpSocket::readyRead, this, &OtaServer::readClient);
    connect(socket, &QTcpSocket::disconnected, this, &OtaServer::handleClientDisconnected);
    connect(socket, &QTcpSocket::errorOccurred, this, &OtaServer::onSocketError);
}

void OtaServer::answerAndClose(QTcpSocket *socket, const QByteArray &answer)
{
    socket->write(answer);
    socket->disconnectFromHost();
}

void OtaServer::readClient()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    // Only the first chunk of the request is looked at.
    disconnect(socket, &QTcpSocket::readyRead, this, &OtaServer::readClient);

    QByteArray bytes = socket->readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (lines.isEmpty()) {
        answerAndClose(socket, badRequestAnswer());
        return;
    }
    const QStringList parts = lines.first().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 2 || parts.at(0) != QLatin1String("GET")) {
        answerAndClose(socket, badRequestAnswer());
        return;
    }
    // The file served is always the configured one; the name asked for only
    // has to look like a firmware file.
    if (!parts.at(1).endsWith(QLatin1String(".bin"), Qt::CaseInsensitive)) {
        answerAndClose(socket, notFoundAnswer());
        return;
    }
    m_file.setFileName(m_filePath);
    if (!m_file.open(QIODevice::ReadOnly)) {
        answerAndClose(socket, notFoundAnswer());
        emit logMessage(tr("failed to open firmware."), true);
        return;
    }
    emit logMessage(tr("Device is connected,starting to send firmware..."), false);
    m_fileSize = m_file.size();
    m_bytesSent = 0;
    m_lastPercent = 0;

    const QByteArray name = QUrl::toPercentEncoding(QFileInfo(m_filePath).fileName());
    const QString header = QStringLiteral("HTTP/1.1 200 OK\r\n"
                                          "Content-Type: application/octet-stream\r\n"
                                          "Content-Length: %1\r\n"
                                          "Content-Disposition: attachment; filename*=UTF-8''%2\r\n"
                                          "Connection: close\r\n\r\n")
                               .arg(m_fileSize)
                               .arg(QString::fromLatin1(name));
    socket->write(header.toUtf8());
    m_started = true;

    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket](qint64) {
        if (socket->state() == QAbstractSocket::ConnectedState)
            sendFileAsync(socket);
    });
    sendFileAsync(socket);
}

void OtaServer::sendFileAsync(QTcpSocket *socket)
{
    if (!socket || !m_file.isOpen() || socket->state() != QAbstractSocket::ConnectedState
        || socket->bytesToWrite() > MaxPendingBytes)
        return;

    const QByteArray block = m_file.read(BlockSize);
    if (!block.isEmpty()) {
        socket->write(block);
        m_bytesSent += block.size();
        const int percent = m_fileSize < 1 ? 0 : int(std::round(double(m_bytesSent) / double(m_fileSize) * 100.0));
        if (percent == 100 || percent - m_lastPercent >= 5) {
            emit logMessage(QStringLiteral("%1/%2 (%3%)").arg(m_bytesSent).arg(m_fileSize).arg(percent), false);
            m_lastPercent = percent;
        }
    }
    if (m_file.atEnd() && socket->bytesToWrite() == 0) {
        m_file.close();
        emit logMessage(tr("Firmware data sent completely. Waiting for disconnect..."), false);
        socket->disconnectFromHost();
    }
}

void OtaServer::handleClientDisconnected()
{
    if (auto *socket = qobject_cast<QTcpSocket *>(sender()))
        socket->deleteLater();
    if (m_file.isOpen())
        m_file.close();
    if (isListening())
        close();
    emit taskFinished();
    emit logMessage(tr("the server has been closed."), false);
}

void OtaServer::onSocketError(QAbstractSocket::SocketError error)
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    // A device that closes once it has the whole file ends normally.
    if (error == QAbstractSocket::RemoteHostClosedError && m_started && m_bytesSent == m_fileSize
        && (!m_file.isOpen() || m_file.atEnd()))
        return;
    emit logMessage(tr("socket error: %1").arg(socket->errorString()), true);
    socket->disconnectFromHost();
}
