// VOQ_TEST_RUN_SERIAL: adds and removes addresses on the namespace's loopback, which every other test shares.
// Device-information operations against simulated devices, the device list
// rows they change (read back with the sqlite3 tool), the hub signals they
// emit (delivered in the GUI thread) and the version parse rules.
#include "BusSim.h"
#include "TestApp.h"

#include "app/startup/Startup.h"
#include "database/DatabaseInit.h"
#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusFrame.h"
#include "core/bus/DeviceInfo.h"
#include "core/Globals.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

namespace {

QByteArray remarkBytes(const QByteArray &text, char fill)
{
    return text + QByteArray(20 - text.size(), fill);
}

const QJsonArray kDevices{
    QJsonObject{{"subnet", 1}, {"device", 20}, {"type", 0x0258}, {"firmware", "VOQ-DIM-H2 V2.05"},
                {"remark", QJsonObject{{"hex", QString(remarkBytes("Lobby12", '\xff').toHex())}}},
                {"mac", "5343000102030405"},
                {"memory", QJsonObject{{"sysconfig", "0a0b0c0d04010504"}, {"manual", "0103"}}}},
    QJsonObject{{"subnet", 1}, {"device", 21}, {"type", 0x0020}, {"firmware", "X G4 Vx V1.03 DUD"}},
    QJsonObject{{"subnet", 1}, {"device", 30}, {"type", 0x0454}, {"mac", "aabbccddeeff0011"}},
    QJsonObject{{"subnet", 1}, {"device", 31}, {"type", 0x0001}, {"memory", QJsonObject{{"sysconfig", "0a0b"}}}},
};

struct StatusEvent {
    int subnet, device, type;
    bool status;
    bool inGuiThread;
};

} // namespace

class TestDeviceInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void firmwareVersionParse_data();
    void firmwareVersionParse();
    void firmwareTextAdjust_data();
    void firmwareTextAdjust();
    void thresholds_data();
    void thresholds();
    void firmwareFromDevice();
    void firmwareTimeOutMarksOffline();
    void remarkRead();
    void remarkWrite_data();
    void remarkWrite();
    void remarkWriteRefused();
    void macRead();
    void addressChangeAnswersFromNewAddress();
    void systemConfiguration();
    void manualProgrammingLeavesReply();
    void projectExchangeBroadcasts();
    void hostAddressChoice();
    void cleanupTestCase();

private:
    QString sql(const QString &query);
    template<typename Fn>
    bool inWorker(Fn fn)
    {
        bool ok = false;
        voqtest::runInWorker([&] { ok = fn(); });
        QCoreApplication::processEvents();   // queued hub signals
        return ok;
    }

    voqtest::BusSim m_sim;
    QList<StatusEvent> m_status;
    QList<QVariantList> m_comments;
    QList<QVariantList> m_addresses;
};

void TestDeviceInfo::initTestCase()
{
    voqtest::startCore();
    QVERIFY2(m_sim.start(kDevices), qPrintable(m_sim.error()));
    BroadcastSocket::setTimeoutScale(0.05);
    gl_host_ip = QStringLiteral("192.168.1.20");
    QVERIFY(m_sim.openLink(gl_socket));

    for (int dev : {20, 21, 30, 31, 40})
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc)"
                                                    " values(0,1,?,1,'','','old','')"), {dev}));
    QThread *gui = QThread::currentThread();
    connect(&gl_socket, &BroadcastSocket::signalsUpdateStatus, this, [this, gui](quint8 s, quint8 d, quint16 t, bool st) {
        m_status.append({s, d, t, st, QThread::currentThread() == gui});
    });
    connect(&gl_socket, &BroadcastSocket::signalsUpdateComment, this, [this, gui](int s, int d, QString c) {
        m_comments.append({s, d, c, QThread::currentThread() == gui});
    });
    connect(&gl_socket, &BroadcastSocket::signalsUpdateAddress, this, [this, gui](int ns, int nd, quint16 t, int os, int od) {
        m_addresses.append({ns, nd, t, os, od, QThread::currentThread() == gui});
    });
}

void TestDeviceInfo::init()
{
    m_status.clear();
    m_comments.clear();
    m_addresses.clear();
    QVERIFY(m_sim.settle());
    m_sim.command({{"cmd", "faults"}, {"device", "all"}, {"faults", QJsonObject()}});
    m_sim.clearLog();
}

QString TestDeviceInfo::sql(const QString &query)
{
    return voqtest::sqliteCli(toolDatabasePath(), query);
}

void TestDeviceInfo::firmwareVersionParse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<float>("version");
    QTest::newRow("2.05") << QByteArray("VOQ-DIM V2.05") << true << 2.05f;
    QTest::newRow("only one digit before the point") << QByteArray("VOQ V10.05") << true << 0.05f;
    QTest::newRow("one digit after the point, at the end") << QByteArray("RLY V3.1") << true << 3.1f;
    QTest::newRow("third decimal ignored") << QByteArray("V1.234") << true << 1.23f;
    QTest::newRow("first match wins") << QByteArray("A1.5 B2.7") << true << 1.5f;
    QTest::newRow("no point") << QByteArray("RLY V3") << false << -1.0f;
    QTest::newRow("point then letter") << QByteArray("RLY V3.a") << false << -1.0f;
    QTest::newRow("point at the end") << QByteArray("V3.") << false << -1.0f;
    QTest::newRow("empty") << QByteArray() << false << -1.0f;
    QTest::newRow("beyond position 125") << QByteArray(126, 'x') + "1.2" << false << -1.0f;
    QTest::newRow("at position 125") << QByteArray(125, 'x') + "1.2" << true << 1.2f;
}

void TestDeviceInfo::firmwareVersionParse()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, found);
    QFETCH(float, version);
    float v = -1.0f;
    QCOMPARE(parseFirmwareVersion(text, v), found);
    QCOMPARE(v, version);
}

void TestDeviceInfo::firmwareTextAdjust_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("adjusted");
    QTest::newRow("listed, G4 and V1.03") << 32u << "XG4 Vx V1.03 B" << "VOQ V1.03 B";
    QTest::newRow("listed, G4 without V point") << 600u << "G4 Vxx" << "G4 Vxx";
    QTest::newRow("listed, DUD_MIR") << 7094u << "ABC DUD_MIR 1" << "VOQ V2.00";
    QTest::newRow("listed, G4 then DUD_MIR") << 32891u << "G4 V1.03 DUD_MIR" << "VOQ V2.00";
    QTest::newRow("not listed") << 0x0001u << "XG4 V1.03 DUD_MIR" << "XG4 V1.03 DUD_MIR";
    QTest::newRow("listed, plain") << 1201u << "VOQ V2.05" << "VOQ V2.05";
}

void TestDeviceInfo::firmwareTextAdjust()
{
    QFETCH(uint, type);
    QFETCH(QString, text);
    QFETCH(QString, adjusted);
    modifyFirmwareVersion(type, text);
    QCOMPARE(text, adjusted);
}

void TestDeviceInfo::thresholds_data()
{
    QTest::addColumn<QByteArray>("firmware");
    QTest::addColumn<float>("threshold");
    QTest::addColumn<bool>("meets");
    // Exactly the thresholds that a double comparison gets wrong.
    for (const char *t : {"1.01", "1.02", "1.05", "1.14", "1.16", "1.28", "1.30", "2.05", "3.02", "4.02"}) {
        const float f = QByteArray(t).toFloat();
        QTest::newRow(QByteArray("at ") + t) << QByteArray("V") + t << f << true;
        QTest::newRow(QByteArray("below ") + t) << QByteArray("V") + QByteArray::number(double(f) - 0.01, 'f', 2) << f << false;
        QTest::newRow(QByteArray("above ") + t) << QByteArray("V") + QByteArray::number(double(f) + 0.01, 'f', 2) << f << true;
    }
}

void TestDeviceInfo::thresholds()
{
    QFETCH(QByteArray, firmware);
    QFETCH(float, threshold);
    QFETCH(bool, meets);
    float v = 0;
    QVERIFY(parseFirmwareVersion(firmware, v));
    QCOMPARE(::meets(v, threshold), meets);
}

void TestDeviceInfo::firmwareFromDevice()
{
    QString text = QStringLiteral("old");
    float version = 0;
    bool mark = false;
    QVERIFY(inWorker([&] { return getFirmwareVersion(1, 20, 0x0258, text, version, &mark); }));
    QCOMPARE(text, QStringLiteral("VOQ-DIM-H2 V2.05"));
    QCOMPARE(version, 2.05f);
    QVERIFY(mark);
    QTRY_COMPARE(m_status.size(), 1);
    QCOMPARE(m_status[0].subnet, 1);
    QCOMPARE(m_status[0].device, 20);
    QCOMPARE(m_status[0].type, 0x0258);
    QVERIFY(m_status[0].status);
    QVERIFY(m_status[0].inGuiThread);
    QCOMPARE(sql("select status from tbl_online where subnet_id=1 and dev_id=20"), QStringLiteral("1"));

    // A listed type's text is adjusted; the version comes from the bytes as read.
    QVERIFY(inWorker([&] { return getFirmwareVersion(1, 21, 32, text, version, nullptr); }));
    QCOMPARE(text, QStringLiteral("VOQ V1.03 DUD"));
    QCOMPARE(version, 1.03f);
}

void TestDeviceInfo::firmwareTimeOutMarksOffline()
{
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("update tbl_online set status=1 where dev_id=40")));
    QString text = QStringLiteral("kept");
    float version = 1.5f;
    bool mark = false;
    QVERIFY(!inWorker([&] { return getFirmwareVersion(1, 40, 7, text, version, &mark); }));
    QCOMPARE(text, QStringLiteral("kept"));
    QCOMPARE(version, 1.5f);
    QVERIFY(!mark);
    QTRY_COMPARE(m_status.size(), 1);
    QVERIFY(!m_status[0].status);
    QVERIFY(m_status[0].inGuiThread);
    QCOMPARE(sql("select status from tbl_online where subnet_id=1 and dev_id=40"), QStringLiteral("0"));
    QCOMPARE(m_sim.frames(QStringLiteral("in")).size(), 3);
}

void TestDeviceInfo::remarkRead()
{
    QString remark;
    QVERIFY(inWorker([&] { return getCommentText(remark, 1, 20); }));
    QCOMPARE(remark, QStringLiteral("Lobby12"));
    QTRY_COMPARE(m_comments.size(), 1);
    QCOMPARE(m_comments[0], (QVariantList{1, 20, QStringLiteral("Lobby12"), true}));
    QCOMPARE(sql("select remark from tbl_online where subnet_id=1 and dev_id=20"), QStringLiteral("Lobby12"));
    // A remark of only fill bytes reads as empty.
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 20}},
                   {"values", QJsonObject{{"remark", QJsonObject{{"hex", QString(QByteArray(20, '\xff').toHex())}}}}}});
    QVERIFY(inWorker([&] { return getCommentText(remark, 1, 20); }));
    QCOMPARE(remark, QString());
}

void TestDeviceInfo::remarkWrite_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("quote, underscore, slash, brackets") << "Hall 'A'_1/(2)" << "Hall 'A'_1/(2)";
    QTest::newRow("25 bytes: cut to 20") << "abcdefghijklmnopqrstuvwxy" << "abcdefghijklmnopqrst";
    QTest::newRow("cut before a two-byte letter") << QString("Bedroom light zone \u00e9!") << "Bedroom light zone ";
    QTest::newRow("three-byte letters") << QString("\u4e2d\u6587\u4e2d\u6587\u4e2d\u6587\u4e2d") << QString("\u4e2d\u6587\u4e2d\u6587\u4e2d\u6587");
}

void TestDeviceInfo::remarkWrite()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QVERIFY(inWorker([&] { return setCommentText(typed, 1, 20); }));
    // Sent: exactly the kept text, zero padded to 20 bytes.
    const QString deviceRemark = m_sim.state(1, 20).value("remark").toString();
    const QByteArray sentField = kept.toUtf8() + QByteArray(20 - kept.toUtf8().size(), '\0');
    QCOMPARE(deviceRemark, QString::fromLatin1(sentField.toHex()));
    // Shown and stored: the same text.
    QTRY_COMPARE(m_comments.size(), 1);
    QCOMPARE(m_comments[0], (QVariantList{1, 20, kept, true}));
    QCOMPARE(sql("select remark from tbl_online where subnet_id=1 and dev_id=20"), kept);
    // And read back from the device.
    QString back;
    QVERIFY(inWorker([&] { return getCommentText(back, 1, 20); }));
    QCOMPARE(back, kept);
}

void TestDeviceInfo::remarkWriteRefused()
{
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("update tbl_online set remark=? where dev_id=20"), {QStringLiteral("before")}));
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 20}}, {"values", QJsonObject{{"memory", QJsonObject{{"refuse_remark", true}}}}}});
    QVERIFY(!inWorker([&] { return setCommentText(QStringLiteral("after"), 1, 20); }));
    QCOMPARE(gl_socket.checkCmdResult(25), 2);
    QTest::qWait(20);
    QCOMPARE(m_comments.size(), 0);
    QCOMPARE(sql("select remark from tbl_online where subnet_id=1 and dev_id=20"), QStringLiteral("before"));
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 20}}, {"values", QJsonObject{{"memory", QJsonObject{{"refuse_remark", false}}}}}});
}

void TestDeviceInfo::macRead()
{
    QString text = QStringLiteral("none");
    unsigned char mac[8] = {};
    QVERIFY(inWorker([&] { return getMACData(1, 20, text, mac, 8); }));
    QCOMPARE(text, QStringLiteral("53-43-00-01-02-03-04-05"));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(mac), 8).toHex(), QByteArray("5343000102030405"));
    // No answer: both outputs unchanged.
    QString kept = QStringLiteral("kept");
    unsigned char untouched[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    QVERIFY(!inWorker([&] { return getMACData(1, 40, kept, untouched, 8); }));
    QCOMPARE(kept, QStringLiteral("kept"));
    QCOMPARE(int(untouched[0]), 9);
}

void TestDeviceInfo::addressChangeAnswersFromNewAddress()
{
    unsigned char data[10] = {0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff, 0x00, 0x11, 2, 77};
    QVERIFY(inWorker([&] { return setAddress(1, 30, data, 10); }));
    QCOMPARE(gl_socket.reply().sourceSubnet(), quint8(2));
    QCOMPARE(gl_socket.reply().sourceDevice(), quint8(77));
    QTRY_COMPARE(m_addresses.size(), 1);
    QCOMPARE(m_addresses[0], (QVariantList{2, 77, 0x0454, 1, 30, true}));
    const QJsonObject st = m_sim.state(2, 77);
    QCOMPARE(st.value("device").toInt(), 77);
    // The device now answers at its new address only.
    QString text;
    float v = 0;
    QVERIFY(inWorker([&] { return getFirmwareVersion(2, 77, 0x0454, text, v, nullptr); }));
    QVERIFY(!inWorker([&] { return getManualProgramming(1, 30); }));
    // A wrong MAC gets no answer.
    data[0] = 0x01;
    QVERIFY(!inWorker([&] { return setAddress(2, 77, data, 10); }));
}

void TestDeviceInfo::systemConfiguration()
{
    // Data bytes 0-3 free, N = 4 at data byte 4, channels 1, 5, 4.
    QStringList list{QStringLiteral("stale")};
    QVERIFY(inWorker([&] { return getSysConfig(1, 20, list); }));
    QCOMPARE(list, (QStringList{"4", "1", "0", "4"}));
    // A reply too short to hold data byte 4: N is 0 and no channels.
    QVERIFY(inWorker([&] { return getSysConfig(1, 31, list); }));
    QCOMPARE(list, QStringList{"0"});
    // No answer: the list is cleared all the same.
    list = QStringList{QStringLiteral("stale")};
    QVERIFY(!inWorker([&] { return getSysConfig(1, 40, list); }));
    QVERIFY(list.isEmpty());
}

void TestDeviceInfo::manualProgrammingLeavesReply()
{
    QVERIFY(inWorker([&] { return getManualProgramming(1, 20); }));
    QCOMPARE(gl_socket.reply().opCode(), quint16(0x0281));
    QCOMPARE(gl_socket.reply().data().toHex(), QByteArray("0103"));
}

void TestDeviceInfo::projectExchangeBroadcasts()
{
    fn_download_db_broadcastAddress(0x1234, QStringLiteral("192.168.1.20"), 8080);
    fn_upload_db_broadcast();
    fn_download_db_broadcastAddress(7, QStringLiteral("10.x"), 1);
    QList<QByteArray> in;
    QTRY_VERIFY((in = m_sim.frames(QStringLiteral("in"))).size() == 3);
    QString expected;
    QVERIFY(voqtest::runPython(QStringLiteral(
        "import sys\nsys.path.insert(0, sys.argv[1])\nfrom bussim import build_standard\n"
        "ip='192.168.1.20'\n"
        "print(build_standard(1,254,0xFFFE,0x2025,255,255,bytes([0x38,0x12,0x34,192,168,1,20,0x1F,0x90]),ip=ip).hex())\n"
        "print(build_standard(1,254,0xFFFE,0x2024,255,255,bytes([0x38]),ip=ip).hex())\n"
        "print(build_standard(1,254,0xFFFE,0x2025,255,255,bytes([0x38,0,7,10,0,0,0,0,1]),ip=ip).hex())\n"),
        {QStringLiteral(VOQ_TEST_SOURCE_DIR "/support")}, &expected));
    const QStringList lines = expected.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(QString::fromLatin1(in[i].toHex()), lines[i]);
    QCOMPARE(int(in[0][16]), 20);
    QCOMPARE(int(in[1][16]), 12);
}

void TestDeviceInfo::hostAddressChoice()
{
    // Needs a namespace of its own with lo alone, to give lo a second address.
    const QList<QNetworkInterface> ifaces = QNetworkInterface::allInterfaces();
    if (ifaces.size() != 1 || !(ifaces[0].flags() & QNetworkInterface::IsLoopBack))
        QSKIP("not in a private network namespace");
    if (QProcess::execute(QStringLiteral("ip"), {"addr", "replace", "127.0.0.3/8", "dev", "lo"}) != 0)
        QSKIP("cannot add a loopback address here");
    const auto removeAddress = qScopeGuard([] {
        QProcess::execute(QStringLiteral("ip"), {"addr", "del", "127.0.0.3/8", "dev", "lo"});
    });
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("update tbl_network set host_ip=?"), {QStringLiteral("stored")}));
    // An address the host carries is kept, and nothing is written.
    gl_host_ip = QStringLiteral("127.0.0.3");
    getHostIP();
    QCOMPARE(gl_host_ip, QStringLiteral("127.0.0.3"));
    QCOMPARE(sql("select host_ip from tbl_network"), QStringLiteral("stored"));
    // Otherwise the first eligible address (never 127.0.0.1) is taken and stored.
    gl_host_ip = QStringLiteral("203.0.113.9");
    getHostIP();
    QVERIFY(gl_host_ip.startsWith(QLatin1String("127.0.0.")));
    QVERIFY(gl_host_ip != QLatin1String("127.0.0.1"));
    QCOMPARE(sql("select host_ip from tbl_network"), gl_host_ip);
}

void TestDeviceInfo::cleanupTestCase()
{
    shutDown();
}

QTEST_MAIN(TestDeviceInfo)
#include "tst_deviceinfo.moc"
