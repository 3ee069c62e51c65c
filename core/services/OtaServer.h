#pragma once

#include <QAbstractSocket>
#include <QFile>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// One-shot HTTP file server that hands one firmware file to a device that
// fetches it itself. It answers the first client's GET with the file, in
// 8192-byte blocks paced by the socket's write progress, stops listening as
// soon as that client arrives and signals the end when it disconnects.
class OtaServer : public QTcpServer
{
    Q_OBJECT
public:
    static constexpr quint16 DefaultPort = 8081;
    static constexpr qint64 BlockSize = 8192;
    static constexpr qint64 MaxPendingBytes = 32768;

    OtaServer(QString const &filePath, QObject *parent = nullptr);
    ~OtaServer() override;

    static QByteArray badRequestAnswer();
    static QByteArray notFoundAnswer();

signals:
    void logMessage(QString const &message, bool isError);
    void taskFinished();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private slots:
    void readClient();
    void handleClientDisconnected();
    void onSocketError(QAbstractSocket::SocketError error);
    void sendFileAsync(QTcpSocket *socket);

private:
    void answerAndClose(QTcpSocket *socket, const QByteArray &answer);

    QString m_filePath;
    qint64 m_fileSize = 0;
    qint64 m_bytesSent = 0;
    QFile m_file;
    int m_lastPercent = 0;
    bool m_started = false; // the 200 header went out
};
