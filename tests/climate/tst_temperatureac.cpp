// The gateway AC panel: the long control it sends for AC numbers 1 and 3,
// nothing at all for AC number 0, the status frames it takes (and the row
// it writes, read back with the sqlite3 tool), and the host hand-over of a
// record read in a worker.
#include "BusSim.h"
#include "TestApp.h"

#include "controls/TemperatureAirConditioner.h"
#include "core/bus/BusFrame.h"
#include "core/Globals.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadSlider.h"
#include "database/DatabaseInit.h"

#include <QProcess>
#include <QtTest>

namespace {

QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

struct Sent {
    quint16 op;
    quint8 length;
    quint8 subnet, device;
    QByteArray data;
};

QByteArray fromGateway(int device, quint16 op, const QByteArray &data)
{
    const quint8 ip[4] = {192, 168, 1, 60};
    return BusFrame::buildStandard(ip, 1, quint8(device), 0x0420, op, 255, 255, data);
}

void deliver(const QByteArray &frame)
{
    QByteArray copy = frame;
    emit gl_socket.dataIsComming(reinterpret_cast<quint8 *>(copy.data()), copy.size(),
                                 QHostAddress(QStringLiteral("127.0.0.1")), 6000);
}

// What a host reads through the gateway: cool mode at 24 (16..30), low fan,
// every speed and mode available.
AcStatus hostRecord()
{
    AcStatus s;
    for (auto &f : s.fanSpeedEnabled) f = 1;
    for (auto &m : s.modeEnabled) m = 1;
    const quint8 ranges[6] = {16, 30, 17, 31, 18, 29};
    std::copy(ranges, ranges + 6, s.temperatureRange);
    s.power = 1;
    s.coolSetPoint = 24;
    s.fanSpeed = 3;
    s.heatSetPoint = 22;
    s.autoSetPoint = 23;
    s.drySetPoint = 25;
    s.roomTemperature = 26;
    return s;
}

} // namespace

class TestTemperatureAc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void noAcChosen();
    void frames_data();
    void frames();
    void damagedOrForeignFramesIgnored();
    void hostHandOverFromWorker();
    void flagsLeftAtZero();

private:
    QString sql(const QString &query);
    QList<Sent> capture(const std::function<void()> &action);
};

void TestTemperatureAc::initTestCase()
{
    voqtest::startCore();
    gl_net_style = 0;
    gl_socket.setId(1, 254);
    gl_socket.initProtocol();     // frame heads; nothing is sent on a network here
}

void TestTemperatureAc::init()
{
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_project_air_conditioner")));
    const QString insert = QStringLiteral(
        "insert into tbl_project_air_conditioner(air_conditioner_no,subnet_id,device_id,channel,status,mode,speed,"
        "current_cool_temperature,room_temperature) values(?,1,60,?,9,9,9,9,9)");
    for (int channel : {1, 2, 3})
        QVERIFY(gl_sqlite3db.execDML(insert, {0, channel}));
    QVERIFY(gl_sqlite3db.execDML(insert, {2, 3}));     // a floor heater on channel 3
}

void TestTemperatureAc::cleanup()
{
    gl_socket.setResponder(nullptr);
}

QString TestTemperatureAc::sql(const QString &query)
{
    return voqtest::sqliteCli(toolDatabasePath(), query).trimmed();
}

QList<Sent> TestTemperatureAc::capture(const std::function<void()> &action)
{
    QList<Sent> sent;
    gl_socket.setResponder([&sent](const QByteArray &f) {
        const ReplyView v(reinterpret_cast<const quint8 *>(f.constData()), f.size());
        sent << Sent{v.opCode(), v.length(), v.targetSubnet(), v.targetDevice(), v.data()};
        return QList<QByteArray>();
    });
    action();
    gl_socket.setResponder(nullptr);
    return sent;
}

void TestTemperatureAc::controls_data()
{
    QTest::addColumn<uint>("acNo");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("AC 1, power: AC byte 0") << 1u << "power" << hex("00" "0018030116171900");
    QTest::newRow("AC 3, power: AC byte 2") << 3u << "power" << hex("02" "0018030116171900");
    QTest::newRow("AC 3, up") << 3u << "up" << hex("02" "0119030116171900");
    QTest::newRow("AC 3, mode HEAT") << 3u << "mode1" << hex("02" "0118130116171900");
    QTest::newRow("AC 3, fan HIGH") << 3u << "fan1" << hex("02" "0118010116171900");
    QTest::newRow("AC 3, slider") << 3u << "slider20" << hex("02" "0114030116171900");
}

void TestTemperatureAc::controls()
{
    QFETCH(uint, acNo);
    QFETCH(QString, target);
    QFETCH(QByteArray, sent);
    TemperatureAirConditioner panel;
    panel.show();
    panel.setDeviceInfo(1, 60, acNo);
    panel.setStatus(hostRecord());
    QCOMPARE(panel.setPointLabel->text(), QString::fromUtf8("24 °C"));
    const QList<Sent> frames = capture([&] {
        if (target == QLatin1String("power"))
            QTest::mousePress(panel.powerLabel, Qt::LeftButton);
        else if (target == QLatin1String("up"))
            QTest::mousePress(panel.upLabel, Qt::LeftButton);
        else if (target.startsWith(QLatin1String("mode")))
            QTest::mousePress(panel.modeLabels[size_t(target.mid(4).toInt())], Qt::LeftButton);
        else if (target.startsWith(QLatin1String("fan")))
            QTest::mousePress(panel.fanSpeedLabels[size_t(target.mid(3).toInt())], Qt::LeftButton);
        else if (target.startsWith(QLatin1String("slider")))
            panel.setPointSlider->QSlider::setValue(target.mid(6).toInt());
    });
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].op, quint16(0xE0EE));
    QCOMPARE(int(frames[0].length), 20);
    QCOMPARE(int(frames[0].subnet), 1);
    QCOMPARE(int(frames[0].device), 60);
    QCOMPARE(frames[0].data.toHex(), sent.toHex());
}

void TestTemperatureAc::noAcChosen()
{
    TemperatureAirConditioner panel;
    panel.show();
    panel.setDeviceInfo(1, 60, 0);
    panel.setStatus(hostRecord());
    const AcStatus before = panel.statusRecord();
    const QList<Sent> frames = capture([&] {
        QTest::mousePress(panel.powerLabel, Qt::LeftButton);
        QTest::mousePress(panel.upLabel, Qt::LeftButton);
        QTest::mousePress(panel.fanSpeedLabels[0], Qt::LeftButton);
        panel.setPointSlider->QSlider::setValue(20);
        panel.setACStatus();
    });
    QCOMPARE(frames.size(), 0);
    QVERIFY(panel.statusRecord() == before);
    // and no frame is taken
    deliver(fromGateway(60, 0xE0ED, hex("00" "1b" "10" "00" "14" "17" "00" "15" "19" "00")));
    deliver(fromGateway(60, 0xE0ED, hex("f8ff" "00" "1b" "10" "00" "14" "17" "00" "15" "19" "00")));
    QVERIFY(panel.statusRecord() == before);
}

void TestTemperatureAc::frames_data()
{
    QTest::addColumn<uint>("acNo");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("op");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("channel");   // 0: not taken
    const QByteArray rec = hex("00" "1b" "12" "00" "fb" "17" "00" "15" "19" "00");   // off, heat, medium fan
    QTest::newRow("AC 1, short status") << 1u << 60 << 0xE0ED << rec << 1;
    QTest::newRow("AC 1, long status with byte 0") << 1u << 60 << 0xE0ED << hex("f800") + rec << 1;
    QTest::newRow("AC 1, short answer") << 1u << 60 << 0xE0EF << hex("f8") + rec << 1;
    QTest::newRow("AC 1, long answer not taken") << 1u << 60 << 0xE0EF << hex("f800") + rec << 0;
    QTest::newRow("AC 3, long status with byte 2") << 3u << 60 << 0xE0ED << hex("f802") + rec << 3;
    QTest::newRow("AC 3, long answer with byte 2") << 3u << 60 << 0xE0EF << hex("f802") + rec << 3;
    QTest::newRow("AC 3, byte 3 not taken") << 3u << 60 << 0xE0ED << hex("f803") + rec << 0;
    QTest::newRow("AC 3, short status not taken") << 3u << 60 << 0xE0ED << rec << 0;
    QTest::newRow("AC 3, other gateway") << 3u << 61 << 0xE0ED << hex("f802") + rec << 0;
}

void TestTemperatureAc::frames()
{
    QFETCH(uint, acNo);
    QFETCH(int, device);
    QFETCH(int, op);
    QFETCH(QByteArray, data);
    QFETCH(int, channel);
    TemperatureAirConditioner panel;
    panel.setDeviceInfo(1, 60, acNo);
    panel.setStatus(hostRecord());
    const AcStatus before = panel.statusRecord();
    deliver(fromGateway(device, quint16(op), data));
    const QString rows = sql(QStringLiteral("select channel||':'||status||'|'||mode||'|'||speed||'|'||"
                                            "current_heat_temperature||'|'||room_temperature from"
                                            " tbl_project_air_conditioner where status<>9 order by channel"));
    if (!channel) {
        QVERIFY(panel.statusRecord() == before);
        QCOMPARE(rows, QString());
        return;
    }
    QCOMPARE(panel.power, quint8(0));
    QCOMPARE(panel.mode, quint8(1));
    QCOMPARE(panel.fanSpeed, quint8(2));
    QCOMPARE(panel.setPointLabel->text(), QStringLiteral("OFF"));
    QCOMPARE(panel.roomTemperatureLabel->text(), QString::fromUtf8("Room Temperature(-5 °C)"));
    QCOMPARE(rows, QStringLiteral("%1:0|1|2|23|251").arg(channel));
}

void TestTemperatureAc::damagedOrForeignFramesIgnored()
{
    TemperatureAirConditioner panel;
    panel.setDeviceInfo(1, 60, 1);
    panel.setStatus(hostRecord());
    const AcStatus before = panel.statusRecord();
    const QByteArray good = fromGateway(60, 0xE0ED, hex("00" "1b" "12" "00" "fb" "17" "00" "15" "19" "00"));
    QByteArray badCrc = good;
    badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0x5A);
    deliver(badCrc);
    deliver(good.left(good.size() - 1));                 // cut short
    // a sender the link does not listen to (the relay server in mode 1)
    const int style = gl_net_style;
    gl_net_style = 1;
    QByteArray copy = good;
    emit gl_socket.dataIsComming(reinterpret_cast<quint8 *>(copy.data()), copy.size(),
                                 QHostAddress(QStringLiteral("10.9.9.9")), 6000);
    gl_net_style = style;
    QVERIFY(panel.statusRecord() == before);
    deliver(good);
    QCOMPARE(panel.power, quint8(0));
}

void TestTemperatureAc::hostHandOverFromWorker()
{
    TemperatureAirConditioner panel;
    panel.setDeviceInfo(1, 60, 2);
    AcStatus s = hostRecord();
    s.mode = 3;
    voqtest::runInWorker([&] { panel.setStatus(s); });
    QCoreApplication::processEvents();
    QVERIFY(panel.statusRecord() == s);
    QCOMPARE(panel.setPointLabel->text(), QString::fromUtf8("23 °C"));
    QCOMPARE(panel.setPointSlider->minimum(), 18);
    QCOMPARE(panel.setPointSlider->maximum(), 29);
    QVERIFY(panel.hasKnownState());
    panel.resetDlgCtrl();
    QCOMPARE(panel.setPointLabel->text(), QStringLiteral("OFF"));
    QVERIFY(!panel.hasKnownState());
}

void TestTemperatureAc::flagsLeftAtZero()
{
    TemperatureAirConditioner panel;
    panel.show();
    panel.setDeviceInfo(1, 60, 1);
    AcStatus s = hostRecord();
    s.fanSpeedEnabled[1] = 0;
    s.modeEnabled[2] = 0;
    panel.setStatus(s);
    const QList<Sent> frames = capture([&] {
        QTest::mousePress(panel.fanSpeedLabels[1], Qt::LeftButton);
        QTest::mousePress(panel.modeLabels[2], Qt::LeftButton);
    });
    QCOMPARE(frames.size(), 0);
    QCOMPARE(panel.fanSpeed, quint8(3));
}

QTEST_MAIN(TestTemperatureAc)
#include "tst_temperatureac.moc"
