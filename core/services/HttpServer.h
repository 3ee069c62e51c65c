#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTcpServer>

class QSaveFile;
class QTcpSocket;
class QTimer;

// Minimal HTTP listener through which one tool receives a packed project
// that another tool posts to it. It understands one POST with a
// Content-Length: the headers are read once per connection (they may come
// over several reads), and every later byte is body until Content-Length.
// Only one transfer runs at a time; its size is capped and an idle
// connection times out. The body is handed on piece by piece and, when an
// output file is set, written to a temporary file that replaces the target
// only when the whole body has arrived.
class HttpServer : public QTcpServer
{
    Q_OBJECT
public:
    static constexpr quint16 DefaultPort = 8080;
    static constexpr qint64 DefaultMaxContentLength = 256 * 1024 * 1024;
    static constexpr int DefaultIdleTimeoutMs = 30000;
    static constexpr int MaxHeaderBytes = 16 * 1024;

    explicit HttpServer(QObject *parent = nullptr);
    ~HttpServer() override;

    // Largest body accepted; a request announcing more is refused (413).
    void setMaxContentLength(qint64 bytes);
    qint64 maxContentLength() const { return m_maxContentLength; }
    // A connection that sends nothing for this long is closed; a transfer
    // it was running fails.
    void setIdleTimeout(int ms);
    // Where a completed body is stored (empty: only handed on by signal).
    void setOutputFile(const QString &path);

    // The transfer in progress, or the last one.
    int deviceType() const { return m_deviceType; }
    int contentLength() const { return m_contentLength; }
    quint32 received() const { return m_received; }

    // The fixed answer to an accepted request.
    static QByteArray answer();

    // The request head as received so far: not a POST, more bytes needed, a
    // head beyond MaxHeaderBytes, or complete (the header block up to its
    // first NUL, and the body bytes that came with it).
    enum class HeadCheck { NeedMore, NotPost, TooLarge, Complete };
    static HeadCheck examineHead(const QByteArray &head, QByteArray &headerBytes, QByteArray &firstPiece);
    // Decimal value of a header (name case-insensitive); absent or no number: 0.
    static qint64 headerNumber(const QString &headerText, const QString &name);

signals:
    void signalsDownloadData(QByteArray data);
    void signalsReplyPercent(int percent);
    void signalsReplyFinished();
    void signalsReplyErrorString(QString error);

private slots:
    void socketNewConnection();
    void socketReadyRead();
    void socketDisconnected();

private:
    enum class State { Headers, Body, Done, Discard };
    struct Connection
    {
        State state = State::Headers;
        QByteArray head;
        QTimer *idle = nullptr;
    };

    void readHeaders(QTcpSocket *socket, Connection &c);
    void startTransfer(QTcpSocket *socket, Connection &c, const QByteArray &headerText, QByteArray firstPiece);
    void handOn(QTcpSocket *socket, Connection &c, QByteArray piece);
    void refuse(QTcpSocket *socket, Connection &c, const QByteArray &statusLine);
    void failTransfer(const QString &error);
    void idleTimeout(QTcpSocket *socket);

    qint64 m_maxContentLength = DefaultMaxContentLength;
    int m_idleTimeoutMs = DefaultIdleTimeoutMs;
    QString m_outputPath;

    int m_deviceType = 0;
    int m_contentLength = 0;
    quint32 m_received = 0;

    QHash<QTcpSocket *, Connection> m_connections;
    QTcpSocket *m_owner = nullptr; // the connection whose body is arriving
    QSaveFile *m_file = nullptr;
};
