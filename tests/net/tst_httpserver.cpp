// The device-to-device project receiver: request parsing over split reads,
// the fixed answer, progress, the bounds (size, idle time, one transfer at
// a time) and the received file, also with curl as the sender.
#include "TestApp.h"

#include "core/services/HttpClient.h"
#include "core/services/HttpServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray bytesOf(const QList<QList<QVariant>> &spy)
{
    QByteArray all;
    for (const auto &args : spy)
        all += args.at(0).toByteArray();
    return all;
}

QByteArray pattern(int size, int seed)
{
    QByteArray b(size, Qt::Uninitialized);
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        b[i] = char(x >> 16);
    }
    return b;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestHttpServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void answerIsTheFixed64Bytes();
    void bodyAfterHeadersInOneChunk();
    void headerEndingAtChunkEnd();
    void splitHeadersAndBodyStartingWithPost_data();
    void splitHeadersAndBodyStartingWithPost();
    void contentLengthWithSpaces();
    void getRequestIsDroppedUnanswered();
    void postWithoutLengthIsAnsweredThenInvalid();
    void bytesPastTheLengthAreDropped();
    void oversizedUploadIsRefused();
    void oversizedHeaderIsRefused();
    void secondConnectionCannotTakeOver();
    void idleConnectionTimesOut();
    void senderGoneLeavesTargetUntouched();
    void curlDeliversIdenticalFile();
    void curlOversizedIsRefused();
    void projectClientToReceiver();

private:
    QTcpSocket *connectClient();
    void sendChunks(QTcpSocket *s, const QList<QByteArray> &chunks);
    bool runCurl(const QStringList &args, int *exitCode, QByteArray *out);

    QTemporaryDir m_dir;
    HttpServer *m_server = nullptr;
    QString m_target;
};

void TestHttpServer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(HttpServer::DefaultPort, quint16(8080));
}

void TestHttpServer::init()
{
    m_server = new HttpServer;
    m_target = m_dir.filePath(QStringLiteral("%1.zip").arg(QTest::currentTestFunction()));
    QFile::remove(m_target);
    m_server->setOutputFile(m_target);
    QVERIFY(m_server->listen(QHostAddress(QHostAddress::LocalHost), 0));
}

void TestHttpServer::cleanup()
{
    delete m_server;
    m_server = nullptr;
}

QTcpSocket *TestHttpServer::connectClient()
{
    auto *s = new QTcpSocket(this);
    s->connectToHost(QHostAddress(QHostAddress::LocalHost), m_server->serverPort());
    if (!s->waitForConnected(5000))
        return nullptr;
    return s;
}

// Writes each chunk on its own and lets the receiver read it before the
// next one goes out.
void TestHttpServer::sendChunks(QTcpSocket *s, const QList<QByteArray> &chunks)
{
    for (const QByteArray &chunk : chunks) {
        s->write(chunk);
        s->flush();
        QTest::qWait(30);
    }
}

bool TestHttpServer::runCurl(const QStringList &args, int *exitCode, QByteArray *out)
{
    QProcess curl;
    curl.start(QStringLiteral("curl"), QStringList{QStringLiteral("-sS"), QStringLiteral("--noproxy"), QStringLiteral("*")} + args);
    if (!curl.waitForStarted(5000))
        return false;
    // The receiver never closes after its answer; the owner deletes it
    // when the transfer is complete or failed, which ends curl's request.
    QSignalSpy finished(m_server, &HttpServer::signalsReplyFinished);
    QSignalSpy errors(m_server, &HttpServer::signalsReplyErrorString);
    QElapsedTimer t;
    t.start();
    while (curl.state() != QProcess::NotRunning && finished.isEmpty() && errors.isEmpty() && t.elapsed() < 20000)
        QTest::qWait(10);
    delete m_server;
    m_server = nullptr;
    if (curl.state() != QProcess::NotRunning && !curl.waitForFinished(10000))
        return false;
    *exitCode = curl.exitCode();
    *out = curl.readAllStandardOutput();
    return true;
}

void TestHttpServer::answerIsTheFixed64Bytes()
{
    QCOMPARE(HttpServer::answer().size(), 64);
    QTcpSocket *s = connectClient();
    QVERIFY(s);
    sendChunks(s, {"POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc"});
    QTRY_COMPARE(s->bytesAvailable(), qint64(64));
    QTest::qWait(30);
    QCOMPARE(s->readAll(), HttpServer::answer());
    QCOMPARE(s->state(), QAbstractSocket::ConnectedState); // the receiver does not close
}

void TestHttpServer::bodyAfterHeadersInOneChunk()
{
    QSignalSpy data(m_server, &HttpServer::signalsDownloadData);
    QSignalSpy percent(m_server, &HttpServer::signalsReplyPercent);
    QSignalSpy finished(m_server, &HttpServer::signalsReplyFinished);
    QSignalSpy errors(m_server, &HttpServer::signalsReplyErrorString);
    const QByteArray body = pattern(1000, 1);

    QTcpSocket *s = connectClient();
    QVERIFY(s);
    sendChunks(s, {"POST /x HTTP/1.1\r\ndeviceType: 2\r\nContent-Length: 1000\r\n\r\n" + body.left(400)});
    QTRY_COMPARE(percent.count(), 1);
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toByteArray(), body.left(400));
    QCOMPARE(percent.at(0).at(0).toInt(), 40);
    QCOMPARE(m_server->deviceType(), 2);
    QCOMPARE(m_server->contentLength(), 1000);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!QFile::exists(m_target)); // nothing is stored before the end

    sendChunks(s, {body.mid(400)});
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(percent.last().at(0).toInt(), 100);
    QCOMPARE(bytesOf(data), body);
    QCOMPARE(m_server->received(), 1000u);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(readFile(m_target), body);
}

void TestHttpServer::headerEndingAtChunkEnd()
{
    QSignalSpy data(m_server, &HttpServer::signalsDownloadData);
    QSignalSpy finished(m_server, &HttpServer::signalsReplyFinished);
    const QByteArray body = pattern(300, 2);
    QTcpSocket *s = connectClient();
    QVERIFY(s);
    sendChunks(s, {"POST / HTTP/1.1\r\nContent-Length: 300\r\n\r\n"});
    QTRY_COMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toByteArray(), QByteArray());
    sendChunks(s, {body.left(100), body.mid(100)});
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(bytesOf(data), body);
    QCOMPARE(readFile(m_target), body);
}

void TestHttpServer::splitHeadersAndBodyStartingWithPost_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QByteArray>("body");

    const QByteArray a = pattern(500, 3);
    const QByteArray post = "POST /again HTTP/1.1\r\nContent-Length: 5\r\n\r\n";
    const QByteArray body = a + post + a + post;
    const QByteArray head = "POST /v1 HTTP/1.1\r\nHost: 127.0.0.1\r\ndeviceType: 2\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n";

    QTest::newRow("headers over three reads")
        << QList<QByteArray>{head.left(3), head.mid(3, 30), head.mid(33) + body.left(10), body.mid(10)} << body;
    QTest::newRow("empty line split between reads")
        << QList<QByteArray>{head.left(head.size() - 3), head.right(3), body} << body;
    QTest::newRow("body chunks beginning with POST")
        << QList<QByteArray>{head + a, post + a, post} << body;
    QTest::newRow("first body chunk is a request")
        << QList<QByteArray>{head, post + a + post + a} << post + a + post + a;
}

void TestHttpServer::splitHeadersAndBodyStartingWithPost()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QByteArray, body);
    QSignalSpy data(m_server, &HttpServer::signalsDownloadData);
    QSignalSpy finished(m_server, &HttpServer::signalsReplyFinished);
    QSignalSpy errors(m_server, &HttpServer::signalsReplyErrorString);

    QTcpSocket *s = connectClient();
    QVERIFY(s);
    sendChunks(s, chunks);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(bytesOf(data), body);
    QCOMPARE(readFile(m_target), body);
    // One answer, for the one request.
    QTRY_COMPARE(s->bytesAvailable(), qint64(64));
    QTest::qWait(30);
    QCOMPARE(s->readAll(), HttpServer::answer());
}

void TestHttpServer::contentLengthWithSpaces()
{
    QSignalSpy percent(m_server, &HttpServer::signalsReplyPercent);
    QTcpSocket *s = connectClient();
    QVERIFY(s);
    sendChunks(s, {"POST / HTTP/1.1\r\nContent-Length:      1000\r\n\r\n" + pattern(250, 4)});
    QTRY_COMPARE(percent.count(), 1);
    QCOMPARE(m_server->contentLength(), 1000);
    QCOMPARE(percent.at(0).at(0).toInt(), 25);
}

void TestHttpServer::getRequestIsDroppedUnanswered()
{
    QSignalSpy data(m_server, &HttpServer::signalsDownloadData);
    QSignalSpy errors(m_server, &HttpServer::signalsReplyErrorString);
    QTcpSocket *s = connectClient();
    QVERIFY(s);
    sendChunks(s, {"GET /project.zip HTTP/1.1\r\nContent-Length: 4\r\n\r\nabcd"});
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Invalid data."));
    QTRY_COMPARE(s->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(s->readAll(), QByteArray());
    QCOMPARE(data.count(), 0);
    QVERIFY(!QFile::exists(m_target));
}

void TestHttpServer::postWithoutLengthIsAnsweredThenInvalid()
{
    QSignalSpy data(m_server, &HttpServer::signalsDownloadData);
    QSignalSpy errors(m_server, &HttpServer::signalsReplyErrorString);
    QSignalSpy finished(m_server, &HttpServer::signalsReplyFinished);
    QTcpSocket *s = connectClient();
    QVERIFY(s);
    sendChunks(s, {"POST / HTTP/1.1\r\ndeviceType: 2\r\n\r\nPK12"});
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Invalid data."));
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toByteArray(), QByteArray("PK12"));
    QTRY_COMPARE(s->bytesAvailable(), qint64(64));
    // Later bytes of that connection are not handed on.
    sendChunks(s, {"more"});
    QTRY_COMPARE(errors.count(), 2);
    QCOMPARE(data.count(), 1);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!QFile::exists(m_target));
}

void TestHttpServer::bytesPastTheLengthAreDropped()
{
    QSignalSpy data(m_server, &HttpServer::signalsDownloadData);
    QSignalSpy finished(m_server, &HttpServer::signalsReplyFinished);
    QTcpSocket *s = connectClient();
    QVERIFY(s);
    sendChunks(s, {"POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\n0123456", "789EXTRA", "MORE"});
    QTRY_COMPARE(finished.count(), 1);
    QTest::qWait(50);
    QCOMPARE(bytesOf(data), QByteArray("0123456789"));
    QCOMPARE(m_server->received(), 10u);
    QCOMPARE(readFile(m_target), QByteArray("0123456789"));
}

void TestHttpServer::oversizedUploadIsRefused()
{
    m_server->setMaxContentLength(4096);
    QSignalSpy data(m_server, &HttpServer::signalsDownloadData);
    QSignalSpy errors(m_server, &HttpServer::signalsReplyErrorString);
    QTcpSocket *s = connectClient();
    QVERIFY(s);
    sendChunks(s, {"POST / HTTP/1.1\r\nContent-Length: 4097\r\n\r\n" + pattern(1000, 5)});
    QTRY_COMPARE(s->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(s->readAll().startsWith("HTTP/1.1 413 "));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(data.count(), 0);
    QVERIFY(!QFile::exists(m_target));
}

void TestHttpServer::oversizedHeaderIsRefused()
{
    QSignalSpy data(m_server, &HttpServer::signalsDownloadData);
    QTcpSocket *s = connectClient();
    QVERIFY(s);
    QByteArray head = "POST / HTTP/1.1\r\n";
    while (head.size() <= HttpServer::MaxHeaderBytes)
        head += "X-Filler: " + QByteArray(100, 'x') + "\r\n";
    sendChunks(s, {head});
    QTRY_COMPARE(s->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(s->readAll().startsWith("HTTP/1.1 431 "));
    QCOMPARE(data.count(), 0);
}

void TestHttpServer::secondConnectionCannotTakeOver()
{
    QSignalSpy data(m_server, &HttpServer::signalsDownloadData);
    QSignalSpy finished(m_server, &HttpServer::signalsReplyFinished);
    const QByteArray body = pattern(2000, 6);
    QTcpSocket *first = connectClient();
    QVERIFY(first);
    sendChunks(first, {"POST / HTTP/1.1\r\ndeviceType: 2\r\nContent-Length: 2000\r\n\r\n" + body.left(700)});
    QTRY_COMPARE(m_server->received(), 700u);

    QTcpSocket *second = connectClient();
    QVERIFY(second);
    sendChunks(second, {"POST / HTTP/1.1\r\ndeviceType: 9\r\nContent-Length: 5\r\n\r\nhello"});
    QTRY_COMPARE(second->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(second->readAll().startsWith("HTTP/1.1 503 "));
    // The running transfer keeps its counters and its bytes.
    QCOMPARE(m_server->received(), 700u);
    QCOMPARE(m_server->deviceType(), 2);
    QCOMPARE(m_server->contentLength(), 2000);

    sendChunks(first, {body.mid(700)});
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(bytesOf(data), body);
    QCOMPARE(readFile(m_target), body);
}

void TestHttpServer::idleConnectionTimesOut()
{
    m_server->setIdleTimeout(100);
    QFile old(m_target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous project");
    old.close();
    QSignalSpy errors(m_server, &HttpServer::signalsReplyErrorString);
    QSignalSpy finished(m_server, &HttpServer::signalsReplyFinished);

    QTcpSocket *s = connectClient();
    QVERIFY(s);
    sendChunks(s, {"POST / HTTP/1.1\r\nContent-Length: 100\r\n\r\n" + pattern(40, 7)});
    QTRY_COMPARE(s->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("The transfer timed out."));
    QCOMPARE(readFile(m_target), QByteArray("previous project"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).filter(QStringLiteral("idleConnection")).size(), 1);

    // A connection that never sends anything is closed as well, and the
    // receiver takes the next transfer.
    QTcpSocket *silent = connectClient();
    QVERIFY(silent);
    QTRY_COMPARE(silent->state(), QAbstractSocket::UnconnectedState);
    m_server->setIdleTimeout(HttpServer::DefaultIdleTimeoutMs);
    QTcpSocket *next = connectClient();
    QVERIFY(next);
    sendChunks(next, {"POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\nnew"});
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(readFile(m_target), QByteArray("new"));
}

void TestHttpServer::senderGoneLeavesTargetUntouched()
{
    QFile old(m_target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous project");
    old.close();
    QSignalSpy errors(m_server, &HttpServer::signalsReplyErrorString);
    QTcpSocket *s = connectClient();
    QVERIFY(s);
    sendChunks(s, {"POST / HTTP/1.1\r\nContent-Length: 100\r\n\r\n" + pattern(60, 8)});
    QTRY_COMPARE(m_server->received(), 60u);
    s->disconnectFromHost();
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("The transfer was interrupted."));
    QCOMPARE(readFile(m_target), QByteArray("previous project"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).filter(QStringLiteral("senderGone")).size(), 1);
}

void TestHttpServer::curlDeliversIdenticalFile()
{
    // Several MiB with a request line at every 64 KiB, where curl's
    // upload blocks begin.
    QByteArray sent = pattern(3 * 1024 * 1024 + 123, 9);
    for (int at = 0; at + 64 < sent.size(); at += 65536)
        sent.replace(at, 40, QByteArray("POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\n").leftJustified(40, 'x'));
    const QString source = m_dir.filePath(QStringLiteral("sent.zip"));
    QFile f(source);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(sent), qint64(sent.size()));
    f.close();

    QSignalSpy percent(m_server, &HttpServer::signalsReplyPercent);
    int exitCode = -1;
    QByteArray out;
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(m_server->serverPort());
    QVERIFY(runCurl({QStringLiteral("--data-binary"), QLatin1Char('@') + source,
                     QStringLiteral("-H"), QStringLiteral("Content-Type: application/zip"),
                     QStringLiteral("-H"), QStringLiteral("deviceType: 2"), url},
                    &exitCode, &out));
    QCOMPARE(out, QByteArray("POST data received!"));
    QVERIFY(!percent.isEmpty());
    QCOMPARE(percent.last().at(0).toInt(), 100);

    QProcess cmp;
    cmp.start(QStringLiteral("cmp"), {source, m_target});
    QVERIFY(cmp.waitForFinished(10000));
    QVERIFY2(cmp.exitCode() == 0, cmp.readAllStandardOutput().constData());
}

void TestHttpServer::curlOversizedIsRefused()
{
    m_server->setMaxContentLength(10000);
    const QString source = m_dir.filePath(QStringLiteral("big.zip"));
    QFile f(source);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(pattern(10001, 10));
    f.close();
    QSignalSpy data(m_server, &HttpServer::signalsDownloadData);
    int exitCode = -1;
    QByteArray out;
    QVERIFY(runCurl({QStringLiteral("--fail"), QStringLiteral("--data-binary"), QLatin1Char('@') + source,
                     QStringLiteral("http://127.0.0.1:%1/").arg(m_server->serverPort())},
                    &exitCode, &out));
    QCOMPARE(exitCode, 22); // curl's code for an HTTP error answer
    QCOMPARE(data.count(), 0);
    QVERIFY(!QFile::exists(m_target));
}

void TestHttpServer::projectClientToReceiver()
{
    // One tool posts its packed project to the other with the project
    // client; the receiving side deletes its server when the file is
    // complete, which ends the sender's request.
    const QByteArray zip = "PK\x03\x04" + pattern(200000, 11);
    const QString source = m_dir.filePath(QStringLiteral("outgoing.zip"));
    QFile f(source);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(zip);
    f.close();

    QSignalSpy received(m_server, &HttpServer::signalsReplyFinished);
    connect(m_server, &HttpServer::signalsReplyFinished, m_server, &QObject::deleteLater);
    HttpClient client;
    QSignalSpy answered(&client, &HttpClient::signalsReplyFinished);
    QSignalSpy failed(&client, &HttpClient::signalsReplyErrorString);
    client.upload(QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort()), source, 2);
    m_server = nullptr; // deleted by the connection above

    QCOMPARE(received.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.at(0).at(0).toByteArray(), QByteArray("POST data received!"));
    QCOMPARE(readFile(m_target), zip);
}

QTEST_MAIN(TestHttpServer)
#include "tst_httpserver.moc"
