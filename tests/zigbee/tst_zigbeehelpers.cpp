// Helpers of the gateway tab: the class gates by firmware, the model texts
// over tbl_zigbee_gateway, the used-number lists and the raw list-answer
// wait on the link's arrival queue.
#include "BusSim.h"
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusFrame.h"
#include "core/Globals.h"
#include "database/CppSQLite3DB.h"
#include "pages/zigbee/ZigbeeDeviceTemplate1.h"

#include <QtTest>

#include <memory>

namespace {

// A list answer of gateway subnet/device for class 0x11, page 0.
QByteArray listAnswer(quint8 subnet, quint8 device, bool badCrc = false, int lengthExtra = 0)
{
    QByteArray body = QByteArray::fromHex("00b9") + QByteArray::fromHex("0010") + QByteArray(1, char(subnet))
                      + QByteArray(1, char(device)) + QByteArray::fromHex("11000100");
    QByteArray f = QByteArray::fromHex("cccc");
    const int length = 4 + body.size() + 2;
    f.append(char((length + lengthExtra) >> 8)).append(char((length + lengthExtra) & 0xFF)).append(body);
    const quint16 crc = BusFrame::crc16(reinterpret_cast<const quint8 *>(f.constData()), f.size());
    f.append(char(crc >> 8)).append(char((crc & 0xFF) ^ (badCrc ? 0x5A : 0)));
    return f;
}

QByteArray statusPush()
{
    const quint8 ip[4] = {127, 0, 0, 1};
    return BusFrame::buildStandard(ip, 1, 100, 0x80AF, 0x2025, 1, 0xFF, QByteArray::fromHex("7311000af8"));
}

} // namespace

class TestZigbeeHelpers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void classGates_data();
    void classGates();
    void modelTexts_data();
    void modelTexts();
    void usedNumbers();
    void rawAnswerWait_data();
    void rawAnswerWait();

private:
    std::unique_ptr<ZigbeeDeviceTemplate1> m_page;
};

void TestZigbeeHelpers::initTestCase()
{
    voqtest::startCore();
    BroadcastSocket::setTimeoutScale(0.05);
    gl_host_ip = QStringLiteral("192.168.1.20");
    // The table's texts for the types the overrides name.
    for (const auto &row : {std::pair<int, const char *>{1206, "Smoke Detector"}, {1303, "Illuminance Detector"},
                            {1319, "Temperature And Humidity Detector"}, {1105, "1CH-Dimmer-Light"}}) {
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_zigbee_gateway where type=?"), {row.first}));
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_zigbee_gateway(type,model) values(?,?)"),
                                     {row.first, QString::fromLatin1(row.second)}));
    }
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_zigbee_gateway where type=9999")));
}

void TestZigbeeHelpers::init()
{
    m_page = std::make_unique<ZigbeeDeviceTemplate1>();
    m_page->setDeviceInfo(1, 100, 0x80AF, QStringLiteral("1-100-VQ-ZGW04"), QStringLiteral("VQ-ZGW04"), QString());
}

void TestZigbeeHelpers::cleanup()
{
    m_page.reset();
    gl_socket.setResponder(BroadcastSocket::Responder());
    QMutexLocker lock(&zigbeeListLock());
    gl_voqLightingList.clear();
    gl_voqSecurityList.clear();
    gl_voqEnvironmentList.clear();
}

void TestZigbeeHelpers::classGates_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("version");
    QTest::addColumn<bool>("sceneSwitch");
    QTest::addColumn<bool>("kep");
    QTest::addColumn<bool>("environment");
    QTest::newRow("0x80AF before the first read") << 0x80AF << 0.0f << false << false << false;
    QTest::newRow("0x80AF 1.01") << 0x80AF << 1.01f << false << false << false;
    QTest::newRow("0x80AF 1.02") << 0x80AF << 1.02f << true << true << false;
    QTest::newRow("0x80AF 1.03") << 0x80AF << 1.03f << true << true << false;
    QTest::newRow("0x80AF 1.05") << 0x80AF << 1.05f << true << true << false;
    QTest::newRow("0x80AF 1.06") << 0x80AF << 1.06f << true << true << true;
    QTest::newRow("0x80AF 1.07") << 0x80AF << 1.07f << true << true << true;
    QTest::newRow("0x80B5 0") << 0x80B5 << 0.0f << true << true << true;
    QTest::newRow("0x80B5 1.00") << 0x80B5 << 1.0f << true << true << true;
    QTest::newRow("0x80B5 1.01") << 0x80B5 << 1.01f << true << true << true;
    QTest::newRow("0x80B5 1.05") << 0x80B5 << 1.05f << true << true << true;
}

void TestZigbeeHelpers::classGates()
{
    QFETCH(int, type);
    QFETCH(float, version);
    m_page->deviceType = type;
    m_page->firmwareVersion = version;
    QFETCH(bool, sceneSwitch);
    QFETCH(bool, kep);
    QFETCH(bool, environment);
    m_page->deviceType = type;
    m_page->firmwareVersion = version;
    QCOMPARE(m_page->isSceneSwitchDevice(), sceneSwitch);
    QCOMPARE(m_page->isKEPDevice(), kep);
    QCOMPARE(m_page->isEnvironmentDevice(), environment);
    // The unknown class's old 114-byte layout goes with the closed
    // environment gate.
    QCOMPARE(zigbeeUnknownIsLong(type, version), !environment);
}

void TestZigbeeHelpers::modelTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("modelId");   // "-": the one-argument form
    QTest::addColumn<QString>("text");
    QTest::newRow("1206 SM0212") << 1206 << "SM0212" << "Gas Detector(1206)";
    QTest::newRow("1206 sm0212") << 1206 << "sm0212" << "Smoke Detector(1206)";
    QTest::newRow("1206 COSensor") << 1206 << "COSensor-EF-3.0" << "CO Detector(1206)";
    QTest::newRow("1206 other") << 1206 << "SM0212 " << "Smoke Detector(1206)";
    QTest::newRow("1319 HS2AQ") << 1319 << "HS2AQ-EF-3.0" << "Air Quality Detector(1319)";
    QTest::newRow("1319 HS3AQ") << 1319 << "HS3AQ-EFA-3.0" << "Air Quality Detector(1319)";
    QTest::newRow("1319 other") << 1319 << "TH01" << "Temperature And Humidity Detector(1319)";
    QTest::newRow("1303 PMT300") << 1303 << "PMT300-SGM-ZTN-MKL" << "Air Quality Detector(1303)";
    QTest::newRow("1303 HS2AQ") << 1303 << "HS2AQ-EF-3.0" << "Illuminance Detector(1303)";
    QTest::newRow("1105 plain") << 1105 << "-" << "1CH-Dimmer-Light(1105)";
    QTest::newRow("unknown type") << 9999 << "-" << "Unknown(9999)";
    QTest::newRow("unknown type with id") << 9999 << "SM0212" << "Unknown(9999)";
    QTest::newRow("type 0") << 0 << "-" << "Unknown(0)";
}

void TestZigbeeHelpers::modelTexts()
{
    QFETCH(int, type);
    QFETCH(QString, modelId);
    QFETCH(QString, text);
    QCOMPARE(modelId == QLatin1String("-") ? m_page->getModel(type) : m_page->getModel(type, modelId), text);
}

void TestZigbeeHelpers::usedNumbers()
{
    tagVOQPowerManagement p{};
    p.recordNo = 1;
    p.channelNo = 0xFF;
    tagVOQLighting l{};
    l.recordNo = 2;
    l.channelNo = 3;
    tagVOQCurtain c{};
    c.recordNo = 3;
    c.curtainNo = 3;
    tagVOQFanTemperature f{};
    f.recordNo = 4;
    f.acNo = 1;
    tagVOQSecurity s{};
    s.recordNo = 5;
    s.zoneNo = 7;
    tagVOQSceneSwitch k{};
    k.recordNo = 6;
    k.keyNo = 2;
    tagVOQEnvironment e{};
    e.recordNo = 7;
    e.environmentNo = 9;
    {
        QMutexLocker lock(&zigbeeListLock());
        m_page->powerManagementList = {p};
        gl_voqLightingList = {l, l};
        m_page->curtainList = {c};
        m_page->fanTemperatureList = {f};
        gl_voqSecurityList = {s};
        m_page->sceneSwitchList = {k};
        gl_voqEnvironmentList = {e};
    }
    auto pairs = [](const QList<UsedNumber> &list) {
        QStringList out;
        for (const UsedNumber &u : list)
            out << QStringLiteral("%1:%2").arg(u.recordNo).arg(u.number);
        return out.join(QLatin1Char(' '));
    };
    QCOMPARE(pairs(m_page->getUsedChannelNO()), QStringLiteral("1:255 2:3 2:3 3:3"));
    QCOMPARE(pairs(m_page->getUsedACNO()), QStringLiteral("4:1"));
    QCOMPARE(pairs(m_page->getUsedZoneNO()), QStringLiteral("5:7"));
    QCOMPARE(pairs(m_page->getUsedKeyNO()), QStringLiteral("6:2"));
    QCOMPARE(pairs(m_page->getUsedEnvironmentNO()), QStringLiteral("7:9"));
    {
        QMutexLocker lock(&zigbeeListLock());
        m_page->powerManagementList.clear();
        gl_voqLightingList.clear();
        m_page->curtainList.clear();
    }
    QVERIFY(m_page->getUsedChannelNO().isEmpty());
}

void TestZigbeeHelpers::rawAnswerWait_data()
{
    QTest::addColumn<QList<QByteArray>>("arrivals");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QByteArray>("taken");
    const QByteArray answer = listAnswer(1, 100);
    QTest::newRow("answer, then a status frame") << QList<QByteArray>{answer, statusPush()} << true << answer;
    QTest::newRow("status frame, then the answer") << QList<QByteArray>{statusPush(), answer} << true << answer;
    QTest::newRow("another gateway's answer") << QList<QByteArray>{listAnswer(1, 101), listAnswer(2, 100)} << false
                                              << QByteArray();
    QTest::newRow("damaged CRC") << QList<QByteArray>{listAnswer(1, 100, true)} << false << QByteArray();
    QTest::newRow("length beyond the datagram") << QList<QByteArray>{listAnswer(1, 100, false, 1)} << false << QByteArray();
    QTest::newRow("length short of 16") << QList<QByteArray>{listAnswer(1, 100, false, -5)} << false << QByteArray();
    QTest::newRow("nothing") << QList<QByteArray>{} << false << QByteArray();
}

void TestZigbeeHelpers::rawAnswerWait()
{
    QFETCH(QList<QByteArray>, arrivals);
    QFETCH(bool, answered);
    QFETCH(QByteArray, taken);
    gl_socket.initProtocol();
    gl_socket.setResponder([arrivals](const QByteArray &) { return arrivals; });
    bool got = false;
    QByteArray buffer;
    voqtest::runInWorker([&] {
        gl_socket.resetRecvBuff();
        quint8 request[1] = {0};
        gl_socket.send(request, 1);
        got = m_page->getCmdStatusWh(2000);
        buffer = QByteArray(reinterpret_cast<const char *>(gl_socket.recvBuff), int(gl_socket.recvLength));
    });
    QCOMPARE(got, answered);
    if (answered)
        QCOMPARE(buffer.toHex(), taken.toHex());
}

QTEST_MAIN(TestZigbeeHelpers)
#include "tst_zigbeehelpers.moc"
