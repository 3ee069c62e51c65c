// The project-exchange HTTP client against a local stand-in server: exact
// request headers and bodies, error replies, and the progress arithmetic.
#include "TestApp.h"
#include "net/HttpStandIn.h"

#include "core/services/HttpClient.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

class TestHttpClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void uploadPostsFileWithExactHeaders();
    void downloadPostsTokenAsJson();
    void errorReplyGivesOnlyTheErrorSignal_data();
    void errorReplyGivesOnlyTheErrorSignal();
    void refusedConnectionGivesOnlyTheErrorSignal();
    void nothingIsSentWithoutUrlOrFile_data();
    void nothingIsSentWithoutUrlOrFile();
    void progressPercent_data();
    void progressPercent();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

void TestHttpClient::initTestCase()
{
    // Requests go straight to the local stand-in, never through a proxy.
    for (const char *var : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(var);
    QVERIFY(m_dir.isValid());
}

QString TestHttpClient::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestHttpClient::uploadPostsFileWithExactHeaders()
{
    voqtest::HttpStandIn server;
    QVERIFY(server.start());
    server.setAnswer(200, "OK", R"({"code":0,"token":"K7"})");

    // Binary content with NUL bytes, CR LF pairs and a "POST" inside.
    QByteArray zip("PK\x03\x04", 4);
    for (int i = 0; i < 70000; ++i)
        zip.append(char(i * 7 + 3));
    zip.append("\r\n\r\nPOST / HTTP/1.1\r\n");
    const QString path = writeFile(QStringLiteral("project.zip"), zip);
    QVERIFY(!path.isEmpty());

    HttpClient client;
    QSignalSpy finished(&client, &HttpClient::signalsReplyFinished);
    QSignalSpy errors(&client, &HttpClient::signalsReplyErrorString);
    QSignalSpy percent(&client, &HttpClient::signalsReplyPercent);
    client.upload(server.url(QStringLiteral("/v1/dbUpload")), path, 2);

    // The call returns only after the outcome was signalled.
    QCOMPARE(errors.count(), 0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toByteArray(), QByteArray(R"({"code":0,"token":"K7"})"));
    QVERIFY(!percent.isEmpty());
    QCOMPARE(percent.last().at(0).toInt(), 100);

    QCOMPARE(server.requests().size(), 1);
    const auto r = server.requests().first();
    QCOMPARE(r.requestLine, QByteArray("POST /v1/dbUpload HTTP/1.1"));
    QCOMPARE(r.header("Content-Type"), QByteArray("application/zip"));
    QCOMPARE(r.header("deviceType"), QByteArray("2"));
    QCOMPARE(r.header("Content-Length"), QByteArray::number(zip.size()));
    QVERIFY(r.body == zip);
}

void TestHttpClient::downloadPostsTokenAsJson()
{
    voqtest::HttpStandIn server;
    QVERIFY(server.start());
    const QByteArray answer = R"({"code":0,"url":"http://127.0.0.1/p.zip"})";
    server.setAnswer(200, "OK", answer);

    HttpClient client;
    QSignalSpy finished(&client, &HttpClient::signalsReplyFinished);
    QSignalSpy errors(&client, &HttpClient::signalsReplyErrorString);
    client.download(server.url(QStringLiteral("/v1/dbDownload")), QStringLiteral("0042"));

    QCOMPARE(errors.count(), 0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toByteArray(), answer);

    QCOMPARE(server.requests().size(), 1);
    const auto r = server.requests().first();
    QCOMPARE(r.requestLine, QByteArray("POST /v1/dbDownload HTTP/1.1"));
    QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
    QVERIFY(r.header("deviceType").isEmpty());
    // The indented layout: one member per line, four spaces, final newline;
    // the code stays a string (leading zeros kept).
    QCOMPARE(r.body, QByteArray("{\n    \"token\": \"0042\"\n}\n"));
    const QJsonObject o = QJsonDocument::fromJson(r.body).object();
    QCOMPARE(o.keys(), QStringList{QStringLiteral("token")});
    QVERIFY(o.value(QStringLiteral("token")).isString());
}

void TestHttpClient::errorReplyGivesOnlyTheErrorSignal_data()
{
    QTest::addColumn<bool>("isUpload");
    QTest::addColumn<int>("status");
    QTest::newRow("upload 404") << true << 404;
    QTest::newRow("download 404") << false << 404;
    QTest::newRow("upload 500") << true << 500;
}

void TestHttpClient::errorReplyGivesOnlyTheErrorSignal()
{
    QFETCH(bool, isUpload);
    QFETCH(int, status);
    voqtest::HttpStandIn server;
    QVERIFY(server.start());
    server.setAnswer(status, status == 404 ? "Not Found" : "Internal Server Error", R"({"code":1})");
    const QString path = writeFile(QStringLiteral("e.zip"), "PK-body");

    HttpClient client;
    QSignalSpy finished(&client, &HttpClient::signalsReplyFinished);
    QSignalSpy errors(&client, &HttpClient::signalsReplyErrorString);
    if (isUpload)
        client.upload(server.url(QStringLiteral("/v1/dbUpload")), path, 2);
    else
        client.download(server.url(QStringLiteral("/v1/dbDownload")), QStringLiteral("1"));

    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(errors.count(), 1);
    QVERIFY(!errors.at(0).at(0).toString().isEmpty());
}

void TestHttpClient::refusedConnectionGivesOnlyTheErrorSignal()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress(QHostAddress::LocalHost), 0));
    const quint16 port = probe.serverPort();
    probe.close();

    HttpClient client;
    QSignalSpy finished(&client, &HttpClient::signalsReplyFinished);
    QSignalSpy errors(&client, &HttpClient::signalsReplyErrorString);
    voqtest::LogCapture log;
    client.download(QStringLiteral("http://127.0.0.1:%1/v1/dbDownload").arg(port), QStringLiteral("1"));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(errors.count(), 1);
    QVERIFY(log.contains(QStringLiteral("QNetworkReply::NetworkError::%1").arg(int(QNetworkReply::ConnectionRefusedError))));
}

void TestHttpClient::nothingIsSentWithoutUrlOrFile_data()
{
    QTest::addColumn<bool>("withUrl");
    QTest::addColumn<QString>("file"); // "" no path, "missing", "empty"
    QTest::addColumn<QString>("logLine");
    QTest::newRow("no url") << false << "data" << "";
    QTest::newRow("no path") << true << "" << "";
    QTest::newRow("missing file") << true << "missing" << "file open failed";
    QTest::newRow("zero-byte file") << true << "empty" << "file open failed";
}

void TestHttpClient::nothingIsSentWithoutUrlOrFile()
{
    QFETCH(bool, withUrl);
    QFETCH(QString, file);
    QFETCH(QString, logLine);
    voqtest::HttpStandIn server;
    QVERIFY(server.start());

    QString path;
    if (file == QLatin1String("data"))
        path = writeFile(QStringLiteral("d.zip"), "PK");
    else if (file == QLatin1String("empty"))
        path = writeFile(QStringLiteral("empty.zip"), QByteArray());
    else if (file == QLatin1String("missing"))
        path = m_dir.filePath(QStringLiteral("none.zip"));

    HttpClient client;
    QSignalSpy finished(&client, &HttpClient::signalsReplyFinished);
    QSignalSpy errors(&client, &HttpClient::signalsReplyErrorString);
    QSignalSpy percent(&client, &HttpClient::signalsReplyPercent);
    voqtest::LogCapture log;
    client.upload(withUrl ? server.url(QStringLiteral("/v1/dbUpload")) : QString(), path, 2);
    QTest::qWait(50);

    QCOMPARE(finished.count() + errors.count() + percent.count(), 0);
    QCOMPARE(server.requests().size(), 0);
    if (!logLine.isEmpty())
        QVERIFY2(log.contains(logLine), qPrintable(log.lines().join('|')));
    else
        QVERIFY(!log.contains(QStringLiteral("file open failed")));
}

void TestHttpClient::progressPercent_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("percent");
    QTest::newRow("0 of 1000") << qint64(0) << qint64(1000) << 100;
    QTest::newRow("500 of 1000") << qint64(500) << qint64(1000) << 50;
    QTest::newRow("1000 of 1000") << qint64(1000) << qint64(1000) << 100;
    QTest::newRow("unknown total") << qint64(500) << qint64(-1) << 100;
    QTest::newRow("truncated") << qint64(2) << qint64(3) << 66;
    QTest::newRow("one byte of many") << qint64(1) << qint64(1000) << 0;
    // The product needs 64 bits: 3e9 * 100 does not fit in 32.
    QTest::newRow("large") << qint64(3000000000LL) << qint64(4000000000LL) << 75;
}

void TestHttpClient::progressPercent()
{
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(int, percent);
    QCOMPARE(HttpClient::progressPercent(done, total), percent);
}

QTEST_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
