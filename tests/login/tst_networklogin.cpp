// Gateway and relay-server logins: the request layouts byte by byte (expected
// frames written out here, CRC from the stand-in's own routine), the reply
// checks, and whole exchanges over the real bus link against the login
// stand-in on loopback (TCP for the relay server, UDP for the gateway):
// result codes, number of sends, silence, decoys, stop requests, the
// computer identifier kept in the key store, and nothing secret in the log.
#include "BusSim.h"
#include "LoginStandIn.h"
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Config.h"
#include "core/Globals.h"
#include "mainwindow/NetworkLogin.h"

#include <QSettings>
#include <QtTest>

using NetworkLogin::Outcome;
using NetworkLogin::Settings;

namespace {

std::atomic<int> g_idCalls{0};
QString g_osId;
QString fakeMachineId()
{
    ++g_idCalls;
    return g_osId;
}

QByteArray withCrc(QByteArray f)
{
    const quint16 c = voqtest::LoginStandIn::crc(f);
    f.append(char(c >> 8)).append(char(c & 0xFF));
    return f;
}

QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

} // namespace

class TestNetworkLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void gatewayRequestLayout_data();
    void gatewayRequestLayout();
    void serverRequestLayout_data();
    void serverRequestLayout();
    void replyChecks_data();
    void replyChecks();
    void statusTexts_data();
    void statusTexts();

    void serverExchange_data();
    void serverExchange();
    void gatewayExchange_data();
    void gatewayExchange();
    void localNetworkSendsNothing();
    void unknownModeReportsNothing();
    void stopEndsExchangeAsNoReply();
    void computerIdStoredAndReused();
    void nothingSecretLogged();
    void pendingLogin();
    void settingsSnapshot();

private:
    Outcome loginInWorker(const Settings &s, int interruptAfterMs = -1);
    bool openServerLink();
    bool openGatewayLink();
    Settings settings(int style) const;

    voqtest::LoginStandIn m_far;
};

void TestNetworkLogin::initTestCase()
{
    voqtest::startCore();
    QVERIFY(m_far.start());
    // One try waits 50 ms instead of a second: ten silent tries take half a second.
    BroadcastSocket::setTimeoutScale(0.05);
    gl_host_ip = QStringLiteral("127.0.0.1");
    gl_subId = QStringLiteral("1");
    gl_devId = QStringLiteral("254");
    g_osId = QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
    NetworkLogin::setMachineIdSource(&fakeMachineId);
}

void TestNetworkLogin::init()
{
    m_far.clear();
    m_far.resultCode = 0;
    m_far.answerOn = 1;
    m_far.decoys = false;
}

Settings TestNetworkLogin::settings(int style) const
{
    Settings s;
    s.netStyle = style;
    s.password = QStringLiteral("k7Q2");
    s.mac = QStringLiteral("01-02-03-04-05-06-07-08");
    s.subId = QStringLiteral("1");
    s.devId = QStringLiteral("254");
    return s;
}

bool TestNetworkLogin::openServerLink()
{
    gl_net_style = 1;
    gl_server_ip = QStringLiteral("127.0.0.1");
    gl_ip_port_mac = QStringLiteral("01-02-03-04-05-06-07-08");
    BusEndpoints e;
    e.bindPort = 0;
    e.tcpPort = m_far.tcpPort();
    gl_socket.setEndpoints(e);
    return gl_socket.createSocket();
}

bool TestNetworkLogin::openGatewayLink()
{
    gl_net_style = 2;
    gl_domain_name = QStringLiteral("127.0.0.1");
    gl_ip_port_mac = QStringLiteral("01-02-03-04-05-06-07-08");
    BusEndpoints e;
    e.bindPort = 0;
    e.udpPort = m_far.udpPort();
    e.peerOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    gl_socket.setEndpoints(e);
    return gl_socket.createSocket();
}

Outcome TestNetworkLogin::loginInWorker(const Settings &s, int interruptAfterMs)
{
    Outcome out;
    voqtest::runInWorker([&] { out = NetworkLogin::run(s); }, interruptAfterMs);
    QCoreApplication::processEvents();
    return out;
}

// ---------------------------------------------------------------------------
// Layouts

void TestNetworkLogin::gatewayRequestLayout_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QByteArray>("body");   // everything before the CRC

    QTest::newRow("four letters") << "k7Q2" << "01-02-03-04-05-06-07-08"
                                  << hex("cccc001700a500" "6b375132" "0102030405060708" "0000");
    QTest::newRow("empty password") << "" << "01-02-03-04-05-06-07-08"
                                    << hex("cccc001700a500" "00000000" "0102030405060708" "0000");
    QTest::newRow("two letters") << "ab" << "01-02-03-04-05-06-07-08"
                                 << hex("cccc001700a500" "61620000" "0102030405060708" "0000");
    QTest::newRow("longer password cut") << "abcdef" << "fa-fb-fc-fd-fe-ff-10-20"
                                         << hex("cccc001700a500" "61626364" "fafbfcfdfeff1020" "0000");
    QTest::newRow("empty mac") << "k7Q2" << ""
                               << hex("cccc001700a500" "6b375132" "0000000000000000" "0000");
    QTest::newRow("malformed groups stay 0") << "k7Q2" << "01-zz-03-4-05"
                                             << hex("cccc001700a500" "6b375132" "0100030005000000" "0000");
}

void TestNetworkLogin::gatewayRequestLayout()
{
    QFETCH(QString, password);
    QFETCH(QString, mac);
    QFETCH(QByteArray, body);
    const QByteArray frame = NetworkLogin::gatewayRequest(password, mac);
    QCOMPARE(frame.size(), NetworkLogin::GatewayRequestSize);
    QCOMPARE(frame.toHex(), withCrc(body).toHex());
}

void TestNetworkLogin::serverRequestLayout_data()
{
    QTest::addColumn<QString>("subId");
    QTest::addColumn<QString>("devId");
    QTest::addColumn<QString>("computerId");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("idField");

    const QByteArray uuidLetters = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";   // 32 letters and digits
    QTest::newRow("uuid without hyphens") << "1" << "254" << "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"
                                          << hex("01fe") << uuidLetters;
    QTest::newRow("cut to 32") << "1" << "254" << "0f1e2d3c4b5a69788796a5b4c3d2e1f0EXTRA"
                               << hex("01fe") << uuidLetters;
    QTest::newRow("short id zero-filled") << "3" << "7" << "ab-c_d e!"
                                          << hex("0307") << QByteArray("abcde") + QByteArray(27, '\0');
    QTest::newRow("low 8 bits of address") << "257" << "511" << "x"
                                           << hex("01ff") << QByteArray("x") + QByteArray(31, '\0');
    // Letters above 0x7F count; the byte sent is the character's low 8 bits.
    QTest::newRow("non-ascii letters") << "1" << "254" << QString::fromUtf8("é-ΩZ²")
                                       << hex("01fe") << hex("e9a95ab2") + QByteArray(28, '\0');
    QTest::newRow("empty id") << "1" << "254" << "" << hex("01fe") << QByteArray(32, '\0');
}

void TestNetworkLogin::serverRequestLayout()
{
    QFETCH(QString, subId);
    QFETCH(QString, devId);
    QFETCH(QString, computerId);
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, idField);
    const QByteArray frame = NetworkLogin::serverRequest(QStringLiteral("k7"), QStringLiteral("01-02-03-04-05-06-07-08"),
                                                         subId, devId, computerId);
    const QByteArray body = hex("cccc003800a20100") + hex("6b370000") + hex("0102030405060708") + address + idField;
    QCOMPARE(frame.size(), NetworkLogin::ServerRequestSize);
    QCOMPARE(frame.toHex(), withCrc(body).toHex());
}

void TestNetworkLogin::replyChecks_data()
{
    QTest::addColumn<bool>("server");
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<int>("code");   // -1: not the reply

    using voqtest::LoginStandIn;
    QTest::newRow("server reply") << true << LoginStandIn::serverReply(3) << 3;
    QTest::newRow("server reply longer") << true << LoginStandIn::rawFrame(0x00A3, hex("0000000000000000aabb")) << 0;
    QTest::newRow("server 15 bytes") << true << LoginStandIn::rawFrame(0x00A3, hex("00000000000000")) << -1;
    QTest::newRow("server other op") << true << LoginStandIn::rawFrame(0x00A4, hex("0000000000000000")) << -1;
    QByteArray badCrc = LoginStandIn::serverReply(0);
    badCrc[15] = char(badCrc[15] ^ 1);
    QTest::newRow("server bad crc") << true << badCrc << -1;
    QByteArray badStart = LoginStandIn::serverReply(0);
    badStart[0] = char(0xAA);
    QTest::newRow("server start code") << true << withCrc(badStart.left(14)) << -1;
    QTest::newRow("gateway reply") << false << LoginStandIn::gatewayReply(1) << 1;
    QTest::newRow("gateway 11 bytes") << false << LoginStandIn::rawFrame(0x00A4, hex("000001")) << -1;
    QTest::newRow("gateway gets server reply") << false << LoginStandIn::serverReply(1) << -1;
    QTest::newRow("empty") << false << QByteArray() << -1;
}

void TestNetworkLogin::replyChecks()
{
    QFETCH(bool, server);
    QFETCH(QByteArray, datagram);
    QFETCH(int, code);
    const auto *p = reinterpret_cast<const quint8 *>(datagram.constData());
    const std::optional<int> got = server ? NetworkLogin::serverReplyCode(p, datagram.size())
                                          : NetworkLogin::gatewayReplyCode(p, datagram.size());
    QCOMPARE(got.value_or(-1), code);
}

void TestNetworkLogin::statusTexts_data()
{
    QTest::addColumn<bool>("server");
    QTest::addColumn<int>("code");   // -1: no reply
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    QTest::newRow("gw 1") << false << 1 << true << "Success";
    QTest::newRow("gw 2") << false << 2 << false << "A2 Trigger A4";
    QTest::newRow("gw 3") << false << 3 << false << "Password Error";
    QTest::newRow("gw 4") << false << 4 << false << "MAC Error";
    QTest::newRow("gw 5") << false << 5 << false << "MAC And Password Error";
    QTest::newRow("gw 6") << false << 6 << false << "Full";
    QTest::newRow("gw 0") << false << 0 << false << "Failed To Connect IPPORT";
    QTest::newRow("gw none") << false << -1 << false << "Failed To Connect IPPORT";
    QTest::newRow("srv 0") << true << 0 << true << "Success";
    QTest::newRow("srv 1") << true << 1 << false << "MAC Error";
    QTest::newRow("srv 2") << true << 2 << false << "IPPORT Offline";
    QTest::newRow("srv 3") << true << 3 << false << "Password Error";
    QTest::newRow("srv 4") << true << 4 << false << "Firmware Version Too Low";
    QTest::newRow("srv 5") << true << 5 << false << "Failed To Connect Server";
    QTest::newRow("srv none") << true << -1 << false << "Failed To Connect Server";
}

void TestNetworkLogin::statusTexts()
{
    QFETCH(bool, server);
    QFETCH(int, code);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    const std::optional<int> c = code < 0 ? std::nullopt : std::optional<int>(code);
    QCOMPARE(server ? NetworkLogin::serverSuccess(c) : NetworkLogin::gatewaySuccess(c), ok);
    QCOMPARE(QString::fromLatin1(server ? NetworkLogin::serverStatusSource(c) : NetworkLogin::gatewayStatusSource(c)), text);
}

// ---------------------------------------------------------------------------
// Exchanges

void TestNetworkLogin::serverExchange_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("answerOn");
    QTest::addColumn<bool>("decoys");
    QTest::addColumn<int>("sends");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    QTest::newRow("code 0 success") << 0 << 1 << false << 1 << true << "Success";
    QTest::newRow("code 3 after one send") << 3 << 1 << false << 1 << false << "Password Error";
    QTest::newRow("code 2") << 2 << 1 << false << 1 << false << "IPPORT Offline";
    QTest::newRow("unknown code") << 9 << 1 << false << 1 << false << "Failed To Connect Server";
    QTest::newRow("silence") << 0 << 0 << false << 10 << false << "Failed To Connect Server";
    QTest::newRow("answer on the fourth") << 0 << 4 << false << 4 << true << "Success";
    QTest::newRow("decoys ignored") << 0 << 2 << true << 2 << true << "Success";
    QTest::newRow("only decoys") << 0 << 0 << true << 10 << false << "Failed To Connect Server";
}

void TestNetworkLogin::serverExchange()
{
    QFETCH(int, code);
    QFETCH(int, answerOn);
    QFETCH(bool, decoys);
    QFETCH(int, sends);
    QFETCH(bool, ok);
    QFETCH(QString, text);

    QVERIFY(openServerLink());
    setRegKey(QLatin1String(NetworkLogin::kMachineIdKey), QStringLiteral("ab-12"));
    m_far.resultCode = code;
    m_far.answerOn = answerOn;
    m_far.decoys = decoys;

    const Outcome out = loginInWorker(settings(1));
    QVERIFY(out.report);
    QCOMPARE(out.ok, ok);
    QCOMPARE(out.text, text);
    QCOMPARE(out.sends, sends);
    // Nothing more reaches the far end after the exchange ended.
    QTest::qWait(100);
    QCOMPARE(m_far.requests().size(), sends);
    const QByteArray expected = withCrc(hex("cccc003800a20100") + hex("6b375132") + hex("0102030405060708")
                                        + hex("01fe") + QByteArray("ab12") + QByteArray(28, '\0'));
    for (const QByteArray &r : m_far.requests())
        QCOMPARE(r.toHex(), expected.toHex());
}

void TestNetworkLogin::gatewayExchange_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("answerOn");
    QTest::addColumn<bool>("decoys");
    QTest::addColumn<int>("sends");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    QTest::newRow("code 1 success") << 1 << 1 << false << 1 << true << "Success";
    QTest::newRow("code 1 on the fourth") << 1 << 4 << false << 4 << true << "Success";
    QTest::newRow("code 3 once") << 3 << 1 << false << 1 << false << "Password Error";
    QTest::newRow("code 0 is a failure") << 0 << 1 << false << 1 << false << "Failed To Connect IPPORT";
    QTest::newRow("code 6") << 6 << 1 << false << 1 << false << "Full";
    QTest::newRow("silence") << 1 << 0 << false << 10 << false << "Failed To Connect IPPORT";
    QTest::newRow("decoys then reply") << 5 << 3 << true << 3 << false << "MAC And Password Error";
}

void TestNetworkLogin::gatewayExchange()
{
    QFETCH(int, code);
    QFETCH(int, answerOn);
    QFETCH(bool, decoys);
    QFETCH(int, sends);
    QFETCH(bool, ok);
    QFETCH(QString, text);

    QVERIFY(openGatewayLink());
    m_far.resultCode = code;
    m_far.answerOn = answerOn;
    m_far.decoys = decoys;

    const Outcome out = loginInWorker(settings(2));
    QVERIFY(out.report);
    QCOMPARE(out.ok, ok);
    QCOMPARE(out.text, text);
    QCOMPARE(out.sends, sends);
    QTest::qWait(100);
    QCOMPARE(m_far.requests().size(), sends);
    const QByteArray expected = withCrc(hex("cccc001700a500" "6b375132" "0102030405060708" "0000"));
    for (const QByteArray &r : m_far.requests())
        QCOMPARE(r.toHex(), expected.toHex());
}

void TestNetworkLogin::localNetworkSendsNothing()
{
    QVERIFY(openServerLink());   // a link is open, but mode 0 must not use it
    const int before = g_idCalls;
    const Outcome out = loginInWorker(settings(0));
    QVERIFY(out.report);
    QVERIFY(out.ok);
    QCOMPARE(out.text, QStringLiteral("Success"));
    QCOMPARE(out.sends, 0);
    QTest::qWait(100);
    QVERIFY(m_far.requests().isEmpty());
    QCOMPARE(int(g_idCalls), before);
}

void TestNetworkLogin::unknownModeReportsNothing()
{
    const Outcome out = loginInWorker(settings(7));
    QVERIFY(!out.report);
    QCOMPARE(out.sends, 0);
}

void TestNetworkLogin::stopEndsExchangeAsNoReply()
{
    QVERIFY(openServerLink());
    BroadcastSocket::setTimeoutScale(1.0);   // each try would wait a whole second
    m_far.answerOn = 0;
    const Outcome out = loginInWorker(settings(1), 150);
    BroadcastSocket::setTimeoutScale(0.05);
    QVERIFY(out.report);
    QVERIFY(!out.ok);
    QCOMPARE(out.text, QStringLiteral("Failed To Connect Server"));
    QVERIFY2(out.sends >= 1 && out.sends <= 2, qPrintable(QString::number(out.sends)));
}

void TestNetworkLogin::computerIdStoredAndReused()
{
    QVERIFY(openServerLink());
    {
        QSettings store(keyStorePath(), QSettings::NativeFormat);
        store.remove(QLatin1String(NetworkLogin::kMachineIdKey));
    }
    g_idCalls = 0;
    QCOMPARE(loginInWorker(settings(1)).ok, true);
    QCOMPARE(int(g_idCalls), 1);
    // Written to the key store, read back with an independent reader.
    QString stored;
    QVERIFY(voqtest::runPython(QStringLiteral("import configparser,sys\n"
                                              "c=configparser.RawConfigParser(); c.optionxform=str; c.read(sys.argv[1])\n"
                                              "print(c.get('General', 'machineUniqueId'))"),
                               {keyStorePath()}, &stored));
    QCOMPARE(stored.trimmed(), g_osId);

    // The second login sends the stored text without asking the system.
    g_osId = QStringLiteral("ffffffff-0000-0000-0000-000000000000");
    m_far.clear();
    QCOMPARE(loginInWorker(settings(1)).ok, true);
    QCOMPARE(int(g_idCalls), 1);
    QCOMPARE(m_far.requests().size(), 1);
    QCOMPARE(m_far.requests().first().mid(22, 32), QByteArray("0f1e2d3c4b5a69788796a5b4c3d2e1f0"));
    g_osId = QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
}

void TestNetworkLogin::nothingSecretLogged()
{
    voqtest::LogCapture log;
    QVERIFY(openServerLink());
    m_far.resultCode = 3;
    Settings s = settings(1);
    s.password = QStringLiteral("Zq9w");
    const Outcome out = loginInWorker(s);
    QCOMPARE(out.text, QStringLiteral("Password Error"));
    QVERIFY(!out.text.contains(s.password));
    QVERIFY(openGatewayLink());
    m_far.answerOn = 0;
    loginInWorker(s);
    const QByteArray pwHex = QByteArray("Zq9w").toHex();
    for (const QString &line : log.lines()) {
        QVERIFY2(!line.contains(s.password), qPrintable(line));
        QVERIFY2(!line.toLower().contains(QString::fromLatin1(pwHex)), qPrintable(line));
        QVERIFY2(!line.toLower().contains(QStringLiteral("cccc")), qPrintable(line));
    }
}

void TestNetworkLogin::pendingLogin()
{
    using Action = NetworkLogin::PendingLogin::Action;
    NetworkLogin::PendingLogin p;
    QVERIFY(p.request(false));
    QCOMPARE(p.taskEnded(false), Action::None);

    QVERIFY(!p.request(true));
    QVERIFY(p.pending());
    QCOMPARE(p.taskEnded(false), Action::Start);
    QVERIFY(!p.pending());
    QCOMPARE(p.taskEnded(false), Action::None);   // runs once

    QVERIFY(!p.request(true));
    QCOMPARE(p.taskEnded(true), Action::NotRun);   // another window's task holds the worker
    QCOMPARE(p.taskEnded(false), Action::None);

    QVERIFY(!p.request(true));
    QVERIFY(p.request(false));                     // a later open that can run replaces the kept one
    QCOMPARE(p.taskEnded(false), Action::None);
}

void TestNetworkLogin::settingsSnapshot()
{
    gl_net_style = 2;
    gl_password = QStringLiteral("p4ss");
    gl_ip_port_mac = QStringLiteral("0a-0b-0c-0d-0e-0f-10-11");
    gl_subId = QStringLiteral("3");
    gl_devId = QStringLiteral("200");
    const Settings taken = Settings::fromTaskInput(Settings::current().toTaskInput());
    // Later changes of the globals do not reach a snapshot already taken.
    gl_password = QStringLiteral("xxxx");
    QCOMPARE(taken.netStyle, 2);
    QCOMPARE(taken.password, QStringLiteral("p4ss"));
    QCOMPARE(taken.mac, QStringLiteral("0a-0b-0c-0d-0e-0f-10-11"));
    QCOMPARE(taken.subId, QStringLiteral("3"));
    QCOMPARE(taken.devId, QStringLiteral("200"));
    // An empty snapshot is no known mode: the task reports nothing.
    QCOMPARE(Settings::fromTaskInput(TaskInput()).netStyle, -1);
    gl_subId = QStringLiteral("1");
    gl_devId = QStringLiteral("254");
}

QTEST_MAIN(TestNetworkLogin)
#include "tst_networklogin.moc"
