// VOQ_TEST_RUN_SERIAL: adds and removes addresses on the namespace's loopback, which every other test shares.
// The link's transports against the simulated bus on loopback: UDP with a
// destination setting (mode 0), router address (mode 2), relay server over
// TCP (mode 1) with coalesced and split frames, and the failure texts.
#include "BusSim.h"
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusFrame.h"
#include "core/Globals.h"

#include <QNetworkInterface>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QUdpSocket>
#include <QtTest>

namespace {

const QJsonArray kDevices{
    QJsonObject{{"subnet", 1}, {"device", 20}, {"type", 0x0258}, {"firmware", "VOQ-DIM V2.05"}},
    QJsonObject{{"subnet", 1}, {"device", 21}, {"type", 0x0020}, {"firmware", "VOQ-RLY V1.10"}},
};

struct Arrival {
    QByteArray bytes;
    QString sender;
    quint16 port;
};

} // namespace

class TestBusTransport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void udpRequestMode0();
    void routerAddressMode2();
    void backToBackDatagramsInOrder();
    void oversizedAndEmptyDatagramsDoNotBlock();
    void relayMode1WholeFrames();
    void relayCoalescedFrames();
    void relaySplitFrames();
    void relayOneAndAHalfFrames();
    void relayDroppedConnection();
    void relayConnectRefused();
    void openFailures_data();
    void openFailures();
    void sendsAfterFailedOpenDoNothing();
    void reopenRebindsSamePort();
    void senderFilter_data();
    void senderFilter();
    void broadcastWithoutMatchingInterface();
    void sendsGoOutAsGiven();
    void realBroadcastInNamespace();

private:
    bool firmwareRequest(BroadcastSocket &link, int device, QString *text = nullptr);
    BusEndpoints simEndpoints() const;
    // Opens link in relay mode against the simulator's TCP stand-in.
    bool openRelay(BroadcastSocket &link, const QString &mac = QStringLiteral("mac"));
    // Keeps a copy of every datagram or TCP frame the link delivers.
    void collect(BroadcastSocket &link, QList<QByteArray> &got);

    voqtest::BusSim m_sim;
};

void TestBusTransport::initTestCase()
{
    QVERIFY2(m_sim.start(kDevices), qPrintable(m_sim.error()));
    BroadcastSocket::setTimeoutScale(0.1);
}

void TestBusTransport::init()
{
    gl_net_style = 0;
    gl_server_ip.clear();
    gl_domain_name.clear();
    gl_ip_port_mac.clear();
    gl_host_ip = QStringLiteral("10.9.8.7");
    QVERIFY(m_sim.settle());
    m_sim.command({{"cmd", "tcp"}, {"coalesce", 1}, {"split", 0}, {"gap_ms", 40}});
    m_sim.command({{"cmd", "faults"}, {"device", "all"}, {"faults", QJsonObject()}});
    m_sim.clearLog();
}

void TestBusTransport::cleanup()
{
    gl_net_style = 0;
}

BusEndpoints TestBusTransport::simEndpoints() const
{
    BusEndpoints e;
    e.bindPort = 0;
    e.udpPort = m_sim.udpPort();
    e.tcpPort = m_sim.tcpPort();
    e.peerOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    return e;
}

bool TestBusTransport::openRelay(BroadcastSocket &link, const QString &mac)
{
    gl_net_style = 1;
    gl_server_ip = QStringLiteral("127.0.0.1");
    gl_ip_port_mac = mac;
    link.setId(1, 254);
    link.setEndpoints(simEndpoints());
    return link.createSocket();
}

void TestBusTransport::collect(BroadcastSocket &link, QList<QByteArray> &got)
{
    connect(&link, &BroadcastSocket::dataIsComming, this,
            [&got](quint8 *buf, qint64 len, QHostAddress, quint16) { got << QByteArray(reinterpret_cast<char *>(buf), int(len)); });
}

bool TestBusTransport::firmwareRequest(BroadcastSocket &link, int device, QString *text)
{
    bool ok = false;
    voqtest::runInWorker([&] { ok = link.getCmdResult(11, 0xEFFD, 1, quint8(device), nullptr, 0, 0, 3, 2000, 0xFFFFFFFF); });
    if (ok && text)
        *text = QString::fromLatin1(link.reply().data());
    return ok;
}

void TestBusTransport::udpRequestMode0()
{
    BroadcastSocket link;
    link.setId(1, 254);
    link.setEndpoints(simEndpoints());
    QVERIFY(link.createSocket());
    QCOMPARE(link.peerAddress.toString(), QStringLiteral("127.0.0.1"));
    QString text;
    QVERIFY(firmwareRequest(link, 20, &text));
    QCOMPARE(text, QStringLiteral("VOQ-DIM V2.05"));
    QCOMPARE(link.reply().sourceType(), quint16(0x0258));

    // The frame on the wire: our prefix with gl_host_ip, source 1/254, type
    // 0xFFFE, and the CRC checked by the simulator's own codec.
    const QList<QByteArray> in = m_sim.frames(QStringLiteral("in"));
    QCOMPARE(in.size(), 1);
    QCOMPARE(in[0].left(4).toHex(), QByteArray("0a090807"));
    QCOMPARE(in[0].mid(16).left(9).toHex(), QByteArray("0b01fefffeeffd0114"));
    QString ok;
    QVERIFY(voqtest::runPython(QStringLiteral(
        "import sys\nsys.path.insert(0, sys.argv[1])\nimport bussim\n"
        "f=bussim.parse_standard(bytes.fromhex(sys.argv[2]))\nprint(f.crc_ok, hex(f.op), f.src_sub, f.src_dev)\n"),
        {QStringLiteral(VOQ_TEST_SOURCE_DIR "/support"), QString::fromLatin1(in[0].toHex())}, &ok));
    QCOMPARE(ok.trimmed(), QStringLiteral("True 0xeffd 1 254"));
    QVERIFY(firmwareRequest(link, 21, &text));
    QCOMPARE(text, QStringLiteral("VOQ-RLY V1.10"));
}

void TestBusTransport::routerAddressMode2()
{
    gl_net_style = 2;
    gl_domain_name = QStringLiteral("127.0.0.1");
    gl_ip_port_mac = QStringLiteral("11-22-33-44-55-66");
    BroadcastSocket link;
    link.setId(1, 254);
    BusEndpoints e = simEndpoints();
    e.peerOverride = QHostAddress();     // the router's resolved address is the destination
    link.setEndpoints(e);
    QVERIFY(link.createSocket());
    QCOMPARE(link.routerIp(), QStringLiteral("127.0.0.1"));
    QCOMPARE(link.peerAddress.toString(), QStringLiteral("127.0.0.1"));
    QString text;
    QVERIFY(firmwareRequest(link, 20, &text));
    QCOMPARE(text, QStringLiteral("VOQ-DIM V2.05"));
    QVERIFY(link.isValidAddress(QHostAddress(QStringLiteral("127.0.0.1"))));
    QVERIFY(!link.isValidAddress(QHostAddress(QStringLiteral("127.0.0.9"))));
}

void TestBusTransport::backToBackDatagramsInOrder()
{
    BroadcastSocket link;
    link.setEndpoints(simEndpoints());
    QVERIFY(link.createSocket());
    QList<Arrival> got;
    connect(&link, &BroadcastSocket::dataIsComming, this, [&](quint8 *buf, qint64 len, QHostAddress a, quint16 p) {
        got.append({QByteArray(reinterpret_cast<char *>(buf), int(len)), a.toString(), p});
    });
    const QByteArray one = BusFrame::buildStandard(nullptr, 1, 20, 0x0258, 0x1111, 255, 255, "first");
    const QByteArray two = BusFrame::buildStandard(nullptr, 1, 20, 0x0258, 0x1111, 255, 255, "second");
    QVERIFY(m_sim.command({{"cmd", "push"}, {"hexes", QJsonArray{QString(one.toHex()), QString(two.toHex())}},
                           {"to", QJsonArray{"127.0.0.1", link.localUdpPort()}}}).value("ok").toBool());
    QTRY_COMPARE(got.size(), 2);
    QCOMPARE(got[0].bytes, one);
    QCOMPARE(got[1].bytes, two);
    QCOMPARE(got[0].sender, QStringLiteral("127.0.0.1"));
    QCOMPARE(got[0].port, m_sim.udpPort());
    // The slot ends holding the second; the queue holds both for a waiter.
    QCOMPARE(QByteArray(reinterpret_cast<char *>(link.rawBuff), int(link.rawLength)), two);
    QCOMPARE(link.pendingArrivals(), 2);
    QVERIFY(link.dataArrived);
    link.receive();
    QCOMPARE(link.reply().data(), QByteArray("first"));
    link.receive();
    QCOMPARE(link.reply().data(), QByteArray("second"));
    QVERIFY(!link.dataArrived);
}

void TestBusTransport::oversizedAndEmptyDatagramsDoNotBlock()
{
    BroadcastSocket link;
    link.setEndpoints(simEndpoints());
    QVERIFY(link.createSocket());
    QList<QByteArray> got;
    connect(&link, &BroadcastSocket::dataIsComming, this,
            [&](quint8 *buf, qint64 len, QHostAddress, quint16) { got << QByteArray(reinterpret_cast<char *>(buf), int(len)); });
    QUdpSocket peer;
    const QHostAddress to(QStringLiteral("127.0.0.1"));
    peer.writeDatagram(QByteArray(9000, 'x'), to, link.localUdpPort());
    peer.writeDatagram(QByteArray(), to, link.localUdpPort());
    peer.writeDatagram(QByteArray("after"), to, link.localUdpPort());
    QTRY_COMPARE(got.size(), 1);
    QCOMPARE(got[0], QByteArray("after"));
    QTest::qWait(50);
    QCOMPARE(got.size(), 1);
}

void TestBusTransport::relayMode1WholeFrames()
{
    BroadcastSocket link;
    QVERIFY(openRelay(link, QStringLiteral("11-22-33-44-55-66")));
    QCOMPARE(link.serverIp(), QStringLiteral("127.0.0.1"));
    QList<Arrival> got;
    connect(&link, &BroadcastSocket::dataIsComming, this, [&](quint8 *buf, qint64 len, QHostAddress a, quint16 p) {
        got.append({QByteArray(reinterpret_cast<char *>(buf), int(len)), a.toString(), p});
    });
    QString text;
    QVERIFY(firmwareRequest(link, 20, &text));
    QCOMPARE(text, QStringLiteral("VOQ-DIM V2.05"));
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].sender, QStringLiteral("127.0.0.1"));
    QCOMPARE(got[0].port, m_sim.tcpPort());
    QVERIFY(link.isValidAddress(QHostAddress(QStringLiteral("127.0.0.1"))));
    QVERIFY(!link.isValidAddress(QHostAddress(QStringLiteral("127.0.0.3"))));
}

void TestBusTransport::relayCoalescedFrames()
{
    BroadcastSocket link;
    QVERIFY(openRelay(link));
    QList<QByteArray> got;
    collect(link, got);
    // Two answers joined into one TCP write: both are cut out and delivered.
    m_sim.command({{"cmd", "tcp"}, {"coalesce", 2}});
    m_sim.setFaults(1, 20, {{"double", true}});
    QVERIFY(firmwareRequest(link, 20));
    QTRY_COMPARE(got.size(), 2);
    QCOMPARE(got[0], got[1]);
    QVERIFY(BroadcastSocket::checkRecvBuff_0xAAAA(reinterpret_cast<quint8 *>(got[0].data()), got[0].size()));
    QCOMPARE(got[0].size(), 16 + 11 + 13);
}

void TestBusTransport::relaySplitFrames()
{
    BroadcastSocket link;
    QVERIFY(openRelay(link));
    QList<QByteArray> got;
    collect(link, got);
    // One answer in 7-byte pieces, 15 ms apart: one frame, delivered once whole.
    m_sim.command({{"cmd", "tcp"}, {"split", 7}, {"gap_ms", 15}});
    QString text;
    QVERIFY(firmwareRequest(link, 20, &text));
    QCOMPARE(text, QStringLiteral("VOQ-DIM V2.05"));
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].size(), 40);
}

void TestBusTransport::relayOneAndAHalfFrames()
{
    BroadcastSocket link;
    QVERIFY(openRelay(link));
    QList<QByteArray> got;
    collect(link, got);
    // Two 40-byte answers joined and cut at 60: reads of 1.5 and 0.5 frames,
    // preceded by stray bytes that are not a frame.
    m_sim.command({{"cmd", "tcp"}, {"coalesce", 2}, {"split", 60}, {"gap_ms", 40}});
    m_sim.setFaults(1, 21, {{"double", true}});
    QVERIFY(firmwareRequest(link, 21));
    QTRY_COMPARE(got.size(), 2);
    QCOMPARE(got[0], got[1]);
    QCOMPARE(ReplyView(reinterpret_cast<quint8 *>(got[1].data()), got[1].size()).data(), QByteArray("VOQ-RLY V1.10"));
    m_sim.command({{"cmd", "tcp"}, {"coalesce", 1}, {"split", 0}});
    m_sim.command({{"cmd", "push"}, {"hex", "0000ff" + QString(BusFrame::buildRaw(0x0102, "ok").toHex())}});
    QTRY_COMPARE(got.size(), 3);
    QCOMPARE(got[2], BusFrame::buildRaw(0x0102, "ok"));
}

void TestBusTransport::relayDroppedConnection()
{
    BroadcastSocket link;
    QVERIFY(openRelay(link));
    QSignalSpy changed(&link, &BroadcastSocket::networkChanged);
    // The simulator may not have accepted the connection yet, and it may
    // still hold a connection of an earlier case that it has not seen
    // closing: drop what it holds until the link has seen its own drop.
    QTRY_VERIFY_WITH_TIMEOUT((m_sim.command({{"cmd", "drop_tcp"}}), changed.size() > 0), 10000);
    QTest::qWait(50);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toBool(), false);
    QCOMPARE(changed[0][1].toString(), QStringLiteral("disconnect from 127.0.0.1!"));
    // A request on the dropped link sends nothing and times out.
    m_sim.clearLog();
    QVERIFY(!firmwareRequest(link, 20));
    QCOMPARE(m_sim.frames(QStringLiteral("in")).size(), 0);
}

void TestBusTransport::relayConnectRefused()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress(QStringLiteral("127.0.0.1"))));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    gl_net_style = 1;
    gl_server_ip = QStringLiteral("127.0.0.1");
    gl_ip_port_mac = QStringLiteral("mac");
    BroadcastSocket link;
    BusEndpoints e = simEndpoints();
    e.tcpPort = closedPort;
    link.setEndpoints(e);
    QSignalSpy changed(&link, &BroadcastSocket::networkChanged);
    QVERIFY(!link.createSocket());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][1].toString(), QStringLiteral("failed to connect to 127.0.0.1:%1!").arg(closedPort));
}

void TestBusTransport::openFailures_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("message");
    QTest::newRow("relay, no server (checked before the MAC)") << 1 << "" << "" << "" << "invalid server ip or domain name!";
    QTest::newRow("relay, no MAC") << 1 << "127.0.0.1" << "" << "" << "invalid mac address!";
    QTest::newRow("relay, name not found") << 1 << "no-such-host.invalid" << "" << "m"
                                           << "failed to parse host name no-such-host.invalid!";
    QTest::newRow("router, no domain") << 2 << "" << "" << "m" << "invalid domain name by router!";
    QTest::newRow("router, no MAC") << 2 << "" << "127.0.0.1" << "" << "invalid mac address!";
    QTest::newRow("router, name not found") << 2 << "" << "no-such-host.invalid" << "m"
                                            << "failed to parse host name no-such-host.invalid!";
}

void TestBusTransport::openFailures()
{
    QFETCH(int, mode);
    QFETCH(QString, server);
    QFETCH(QString, domain);
    QFETCH(QString, mac);
    QFETCH(QString, message);
    gl_net_style = mode;
    gl_server_ip = server;
    gl_domain_name = domain;
    gl_ip_port_mac = mac;
    BroadcastSocket link;
    QSignalSpy changed(&link, &BroadcastSocket::networkChanged);
    QVERIFY(!link.createSocket());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toBool(), false);
    QCOMPARE(changed[0][1].toString(), message);
}

void TestBusTransport::sendsAfterFailedOpenDoNothing()
{
    gl_net_style = 1;
    gl_server_ip = QStringLiteral("127.0.0.1");
    BroadcastSocket link;
    link.setEndpoints(simEndpoints());
    QVERIFY(!link.createSocket());               // "invalid mac address!"
    link.sendCommand(11, 0xEFFD, 1, 20, nullptr, 0);
    QVERIFY(!firmwareRequest(link, 20));
    QCOMPARE(m_sim.frames(QStringLiteral("in")).size(), 0);
}

void TestBusTransport::reopenRebindsSamePort()
{
    QUdpSocket probe;
    QVERIFY(probe.bind(QHostAddress(QHostAddress::AnyIPv4), 0));
    const quint16 port = probe.localPort();
    probe.close();
    BroadcastSocket link;
    BusEndpoints e = simEndpoints();
    e.bindPort = port;
    link.setEndpoints(e);
    QVERIFY(link.createSocket());
    QCOMPARE(link.localUdpPort(), port);
    QVERIFY(link.createSocket());                 // the old socket is aborted first
    QCOMPARE(link.localUdpPort(), port);
    QVERIFY(firmwareRequest(link, 20));
}

void TestBusTransport::senderFilter_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("valid");
    // After a relay connection to 127.0.0.1 and a router lookup of 127.0.0.4.
    QTest::newRow("mode 0, anyone") << 0 << "192.168.1.50" << true;
    QTest::newRow("mode 0, former relay server") << 0 << "127.0.0.1" << false;
    QTest::newRow("mode 0, former router") << 0 << "127.0.0.4" << false;
    QTest::newRow("mode 1, server") << 1 << "127.0.0.1" << true;
    QTest::newRow("mode 1, own host") << 1 << "10.9.8.7" << true;
    QTest::newRow("mode 1, other") << 1 << "127.0.0.4" << false;
    QTest::newRow("mode 2, router") << 2 << "127.0.0.4" << true;
    QTest::newRow("mode 2, own host") << 2 << "10.9.8.7" << true;
    QTest::newRow("mode 2, other") << 2 << "127.0.0.1" << false;
}

void TestBusTransport::senderFilter()
{
    QFETCH(int, mode);
    QFETCH(QString, sender);
    QFETCH(bool, valid);
    BroadcastSocket link;
    gl_net_style = 1;
    QVERIFY(link.parseHostName(QStringLiteral("127.0.0.1")));
    gl_net_style = 2;
    QVERIFY(link.parseHostName(QStringLiteral("127.0.0.4")));
    gl_net_style = 0;
    QVERIFY(!link.parseHostName(QStringLiteral("127.0.0.5")));   // mode 0 looks nothing up
    gl_net_style = mode;
    QCOMPARE(link.isValidAddress(QHostAddress(sender)), valid);
}

void TestBusTransport::broadcastWithoutMatchingInterface()
{
    gl_host_ip = QStringLiteral("203.0.113.77");
    QCOMPARE(getBroadcastIp(), QHostAddress(QHostAddress::Broadcast));
}

void TestBusTransport::sendsGoOutAsGiven()
{
    BroadcastSocket link;
    link.setId(1, 254);
    link.setEndpoints(simEndpoints());
    QVERIFY(link.createSocket());
    // send(): the filled frame with its CRC added.
    quint8 d[] = {0x38};
    link.setSendBuff(12, 0x2024, 255, 255, d, 1);
    link.send();
    // send(bytes): caller-built bytes unchanged, copied at the call.
    QByteArray raw = BusFrame::buildRaw(0x0102, "abc");
    link.send(reinterpret_cast<quint8 *>(raw.data()), raw.size());
    raw.fill('\0');
    // send(bytes, address, port): one datagram to that address.
    QByteArray direct("direct bytes");
    link.send(reinterpret_cast<quint8 *>(direct.data()), direct.size(), QHostAddress(QStringLiteral("127.0.0.1")), m_sim.udpPort());
    QList<QByteArray> in;
    QTRY_VERIFY((in = m_sim.frames(QStringLiteral("in"))).size() == 3);
    QVERIFY(BroadcastSocket::checkRecvBuff_0xAAAA(reinterpret_cast<quint8 *>(in[0].data()), in[0].size()));
    QCOMPARE(in[0].size(), 28);
    QCOMPARE(in[1], BusFrame::buildRaw(0x0102, "abc"));
    QCOMPARE(in[2], QByteArray("direct bytes"));
}

void TestBusTransport::realBroadcastInNamespace()
{
    // Only where this test owns the network (a namespace with lo alone):
    // give lo a second address with a broadcast address, and let mode 0 send
    // to the broadcast address of the interface entry carrying gl_host_ip.
    const QList<QNetworkInterface> ifaces = QNetworkInterface::allInterfaces();
    if (ifaces.size() != 1 || !(ifaces[0].flags() & QNetworkInterface::IsLoopBack))
        QSKIP("not in a private network namespace");
    QProcess ip;
    ip.start(QStringLiteral("ip"), {"addr", "replace", "127.0.0.2/8", "brd", "+", "dev", "lo"});
    if (!ip.waitForFinished(5000) || ip.exitCode() != 0)
        QSKIP("cannot add a loopback address here");
    const auto removeAddress = qScopeGuard([] {
        QProcess::execute(QStringLiteral("ip"), {"addr", "del", "127.0.0.2/8", "dev", "lo"});
    });
    voqtest::BusSim wide;
    QVERIFY2(wide.start(kDevices, QStringLiteral("0.0.0.0")), qPrintable(wide.error()));
    gl_host_ip = QStringLiteral("127.0.0.2");
    QCOMPARE(getBroadcastIp().toString(), QStringLiteral("127.255.255.255"));
    BroadcastSocket link;
    link.setId(1, 254);
    BusEndpoints e;
    e.bindPort = 0;
    e.udpPort = wide.udpPort();
    link.setEndpoints(e);
    QVERIFY(link.createSocket());
    QCOMPARE(link.peerAddress.toString(), QStringLiteral("127.255.255.255"));
    QString text;
    QVERIFY(firmwareRequest(link, 21, &text));
    QCOMPARE(text, QStringLiteral("VOQ-RLY V1.10"));
    const QList<QByteArray> in = wide.frames(QStringLiteral("in"));
    QCOMPARE(in.size(), 1);
    QCOMPARE(in[0].left(4).toHex(), QByteArray("7f000002"));
}

QTEST_MAIN(TestBusTransport)
#include "tst_bustransport.moc"
