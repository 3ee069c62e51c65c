// The firmware file server: curl and raw clients fetch the one configured
// file; the 400 and 404 answers, block pacing and progress lines, the
// Content-Disposition name and the one-client rule.
#include "TestApp.h"

#include "core/services/OtaServer.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray pattern(int size, int seed)
{
    QByteArray b(size, Qt::Uninitialized);
    quint32 x = quint32(seed) * 2654435761u + 5;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        b[i] = char(x >> 16);
    }
    return b;
}

QStringList messages(const QSignalSpy &spy, bool errors)
{
    QStringList out;
    for (const auto &args : spy)
        if (args.at(1).toBool() == errors)
            out << args.at(0).toString();
    return out;
}

} // namespace

class TestOtaServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void curlFetchesTheFileByteIdentical();
    void progressLinesFollowTheBlocks();
    void badRequests_data();
    void badRequests();
    void unreadableFirmwareIs404();
    void zeroByteFirmware();
    void secondClientIsRefused();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    QByteArray rawRequest(OtaServer &server, const QByteArray &request, QSignalSpy &finished);

    QTemporaryDir m_dir;
};

void TestOtaServer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(OtaServer::DefaultPort, quint16(8081));
}

QString TestOtaServer::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Sends one request and collects everything until the server closes.
QByteArray TestOtaServer::rawRequest(OtaServer &server, const QByteArray &request, QSignalSpy &finished)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress(QHostAddress::LocalHost), server.serverPort());
    if (!s.waitForConnected(5000))
        return "<no connection>";
    s.write(request);
    QByteArray all;
    QElapsedTimer t;
    t.start();
    while (s.state() != QAbstractSocket::UnconnectedState && t.elapsed() < 10000) {
        QTest::qWait(5);
        all += s.readAll();
    }
    all += s.readAll();
    for (int i = 0; i < 500 && finished.isEmpty(); ++i)
        QTest::qWait(10);
    if (finished.count() != 1)
        return "<taskFinished missing>";
    return all;
}

void TestOtaServer::curlFetchesTheFileByteIdentical()
{
    const QByteArray firmware = pattern(300000, 1);
    const QString path = writeFile(QStringLiteral("air unit fw 2.1.bin"), firmware);
    OtaServer server(path);
    QSignalSpy log(&server, &OtaServer::logMessage);
    QSignalSpy finished(&server, &OtaServer::taskFinished);
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost), 0));

    const QString fetched = m_dir.filePath(QStringLiteral("fetched.bin"));
    const QString headers = m_dir.filePath(QStringLiteral("headers.txt"));
    QProcess curl;
    curl.start(QStringLiteral("curl"), {QStringLiteral("-sS"), QStringLiteral("--noproxy"), QStringLiteral("*"),
                                        QStringLiteral("-D"), headers, QStringLiteral("-o"), fetched,
                                        QStringLiteral("http://127.0.0.1:%1/air%20unit%20fw%202.1.bin").arg(server.serverPort())});
    QVERIFY(curl.waitForStarted(5000));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
    QVERIFY(curl.state() == QProcess::NotRunning || curl.waitForFinished(10000));
    QCOMPARE(curl.exitCode(), 0);
    QVERIFY(!server.isListening());

    QProcess cmp;
    cmp.start(QStringLiteral("cmp"), {path, fetched});
    QVERIFY(cmp.waitForFinished(10000));
    QVERIFY2(cmp.exitCode() == 0, cmp.readAllStandardOutput().constData());

    QFile h(headers);
    QVERIFY(h.open(QIODevice::ReadOnly));
    const QByteArray head = h.readAll();
    QVERIFY2(head.startsWith("HTTP/1.1 200 OK\r\n"), head.constData());
    QVERIFY(head.contains("\r\nContent-Type: application/octet-stream\r\n"));
    QVERIFY(head.contains("\r\nContent-Length: 300000\r\n"));
    QVERIFY2(head.contains("\r\nContent-Disposition: attachment; filename*=UTF-8''air%20unit%20fw%202.1.bin\r\n"), head.constData());

    const QStringList lines = messages(log, false);
    QCOMPARE(lines.first(), QStringLiteral("Device is connected,starting to send firmware..."));
    QVERIFY(lines.contains(QStringLiteral("300000/300000 (100%)")));
    QVERIFY(lines.contains(QStringLiteral("Firmware data sent completely. Waiting for disconnect...")));
    QCOMPARE(lines.last(), QStringLiteral("the server has been closed."));
    QCOMPARE(messages(log, true), QStringList());
}

void TestOtaServer::progressLinesFollowTheBlocks()
{
    const QByteArray firmware = pattern(20000, 2);
    const QString path = writeFile(QStringLiteral("fw.bin"), firmware);
    OtaServer server(path);
    QSignalSpy log(&server, &OtaServer::logMessage);
    QSignalSpy finished(&server, &OtaServer::taskFinished);
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost), 0));

    const QByteArray answer = rawRequest(server, "GET /fw.BIN HTTP/1.1\r\nHost: x\r\n\r\n", finished);
    const int end = answer.indexOf("\r\n\r\n");
    QVERIFY(end > 0);
    QVERIFY(answer.mid(end + 4) == firmware);
    QCOMPARE(messages(log, false),
             QStringList({QStringLiteral("Device is connected,starting to send firmware..."),
                          QStringLiteral("8192/20000 (41%)"), QStringLiteral("16384/20000 (82%)"),
                          QStringLiteral("20000/20000 (100%)"),
                          QStringLiteral("Firmware data sent completely. Waiting for disconnect..."),
                          QStringLiteral("the server has been closed.")}));
}

void TestOtaServer::badRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    const QByteArray bad = OtaServer::badRequestAnswer();
    const QByteArray missing = OtaServer::notFoundAnswer();
    QTest::newRow("hex file") << QByteArray("GET /fw.hex HTTP/1.1\r\n\r\n") << missing;
    QTest::newRow("no file name") << QByteArray("GET / HTTP/1.1\r\n\r\n") << missing;
    QTest::newRow("POST") << QByteArray("POST /fw.bin HTTP/1.1\r\n\r\n") << bad;
    QTest::newRow("lower-case get") << QByteArray("get /fw.bin HTTP/1.1\r\n\r\n") << bad;
    QTest::newRow("method alone") << QByteArray("GET\r\n\r\n") << bad;
    QTest::newRow("only empty lines") << QByteArray("\r\n\r\n") << bad;
}

void TestOtaServer::badRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    const QString path = writeFile(QStringLiteral("fw.bin"), pattern(100, 3));
    OtaServer server(path);
    QSignalSpy log(&server, &OtaServer::logMessage);
    QSignalSpy finished(&server, &OtaServer::taskFinished);
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
    QCOMPARE(rawRequest(server, request, finished), answer);
    QCOMPARE(messages(log, false), QStringList{QStringLiteral("the server has been closed.")});
}

void TestOtaServer::unreadableFirmwareIs404()
{
    OtaServer server(m_dir.filePath(QStringLiteral("gone.bin")));
    QSignalSpy log(&server, &OtaServer::logMessage);
    QSignalSpy finished(&server, &OtaServer::taskFinished);
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
    QCOMPARE(rawRequest(server, "GET /gone.bin HTTP/1.1\r\n\r\n", finished), OtaServer::notFoundAnswer());
    QCOMPARE(messages(log, true), QStringList{QStringLiteral("failed to open firmware.")});
}

void TestOtaServer::zeroByteFirmware()
{
    const QString path = writeFile(QStringLiteral("empty.bin"), QByteArray());
    OtaServer server(path);
    QSignalSpy log(&server, &OtaServer::logMessage);
    QSignalSpy finished(&server, &OtaServer::taskFinished);
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
    const QByteArray answer = rawRequest(server, "GET /empty.bin HTTP/1.1\r\n\r\n", finished);
    QVERIFY(answer.contains("\r\nContent-Length: 0\r\n"));
    QVERIFY(answer.endsWith("Connection: close\r\n\r\n"));
    QCOMPARE(messages(log, false),
             QStringList({QStringLiteral("Device is connected,starting to send firmware..."),
                          QStringLiteral("Firmware data sent completely. Waiting for disconnect..."),
                          QStringLiteral("the server has been closed.")}));
}

void TestOtaServer::secondClientIsRefused()
{
    const QString path = writeFile(QStringLiteral("fw.bin"), pattern(1000, 4));
    OtaServer server(path);
    QSignalSpy finished(&server, &OtaServer::taskFinished);
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
    const quint16 port = server.serverPort();

    QTcpSocket first;
    first.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    QVERIFY(first.waitForConnected(5000));
    QTRY_VERIFY(!server.isListening());

    QTcpSocket second;
    second.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    QTRY_COMPARE(second.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(second.error(), QAbstractSocket::ConnectionRefusedError);

    first.write("GET /fw.bin HTTP/1.1\r\n\r\n");
    QTRY_COMPARE(finished.count(), 1);
}

QTEST_MAIN(TestOtaServer)
#include "tst_otaserver.moc"
