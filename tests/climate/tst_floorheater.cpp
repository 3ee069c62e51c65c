// The floor-heater panel against a simulated device: the range and status
// reads in both numbered forms and their order, the range mirror (read back
// with the sqlite3 tool), reads that fail at each step (nothing shown or
// kept changes), answers and status frames, and what clicks and the slider
// send.
#include "ClimateSim.h"
#include "BusSim.h"
#include "TestApp.h"

#include "controls/FloorHeater.h"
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

QJsonArray arr(std::initializer_list<int> v)
{
    QJsonArray a;
    for (int x : v)
        a.append(x);
    return a;
}

QJsonObject heaters()
{
    return {{"floorheat",
             QJsonArray{QJsonObject{{"unit", 0}, {"room", 0xFB}, {"power", 1}, {"mode", 2},
                                    {"setpoints", arr({20, 21, 18, 15})}, {"low", 5}, {"high", 35}},
                        QJsonObject{{"unit", 1}, {"room", 70}, {"power", 0}, {"mode", 5},
                                    {"setpoints", arr({60, 61, 62, 63})}, {"low", 40}, {"high", 90}}}}};
}

const QJsonArray kDevices{
    QJsonObject{{"subnet", 1}, {"device", 50}, {"type", 0x0290}, {"memory", heaters()}},
    QJsonObject{{"subnet", 1}, {"device", 51}, {"type", 0x0290}},
};

struct Sent {
    quint16 op;
    quint8 length;
    QByteArray data;
};

Sent parse(const QByteArray &f)
{
    const ReplyView v(reinterpret_cast<const quint8 *>(f.constData()), f.size());
    return {v.opCode(), v.length(), v.data()};
}

QByteArray fromDevice(int device, quint16 op, const QByteArray &data, quint8 toSubnet = 255, quint8 toDevice = 255)
{
    const quint8 ip[4] = {192, 168, 1, 50};
    return BusFrame::buildStandard(ip, 1, quint8(device), 0x0290, op, toSubnet, toDevice, data);
}

void deliver(const QByteArray &frame)
{
    QByteArray copy = frame;
    emit gl_socket.dataIsComming(reinterpret_cast<quint8 *>(copy.data()), copy.size(),
                                 QHostAddress(QStringLiteral("127.0.0.1")), 6000);
}

QStringList shown(const FloorHeater &p)
{
    return {p.roomTemperatureLabel->text(), p.setPointLabel->text(), ClimatePanelBase::pictureOf(p.powerLabel),
            QString::number(p.setPointSlider->minimum()), QString::number(p.setPointSlider->maximum()),
            QString::number(p.setPointSlider->value())};
}

} // namespace

class TestFloorHeater : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void read_data();
    void read();
    void failedRead_data();
    void failedRead();
    void rangeRefused_data();
    void rangeRefused();
    void statusPushed();
    void frames_data();
    void frames();
    void clicks_data();
    void clicks();
    void nothingSentBeforeStateIsKnown();
    void cleanupTestCase();

private:
    QString sql(const QString &query);
    bool read(FloorHeater &panel);
    QList<Sent> capture(const std::function<void()> &action);
    void resetRows();

    ClimateSim m_sim;
};

void TestFloorHeater::initTestCase()
{
    voqtest::startCore();
    QVERIFY(m_sim.start(kDevices));
    BroadcastSocket::setTimeoutScale(0.05);
    gl_net_style = 0;
    gl_host_ip = QStringLiteral("192.168.1.20");
    BusEndpoints e;
    e.bindPort = 0;
    e.udpPort = m_sim.udpPort();
    e.peerOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    gl_socket.setEndpoints(e);
    gl_socket.setId(1, 254);
    QVERIFY(gl_socket.createSocket());
}

void TestFloorHeater::resetRows()
{
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_project_air_conditioner")));
    const QString insert = QStringLiteral(
        "insert into tbl_project_air_conditioner(air_conditioner_no,subnet_id,device_id,channel,status,"
        "current_temperature,room_temperature,temperature_unit,function,high_limit,low_limit,original_type)"
        " values(?,1,50,?,9,9,9,9,'before','before','before',9)");
    QVERIFY(gl_sqlite3db.execDML(insert, {2, 1}));
    QVERIFY(gl_sqlite3db.execDML(insert, {3, 2}));
    QVERIFY(gl_sqlite3db.execDML(insert, {0, 1}));   // an air conditioner on channel 1
}

void TestFloorHeater::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, 50, heaters());
    m_sim.clearLog();
    resetRows();
}

void TestFloorHeater::cleanup()
{
    gl_socket.setResponder(nullptr);
}

void TestFloorHeater::cleanupTestCase()
{
    gl_socket.closeSocket();
    m_sim.stop();
}

QString TestFloorHeater::sql(const QString &query)
{
    return voqtest::sqliteCli(toolDatabasePath(), query).trimmed();
}

bool TestFloorHeater::read(FloorHeater &panel)
{
    bool ok = false;
    voqtest::runInWorker([&] { ok = panel.getFHStatus(); });
    QCoreApplication::processEvents();
    return ok;
}

QList<Sent> TestFloorHeater::capture(const std::function<void()> &action)
{
    QList<Sent> sent;
    gl_socket.setResponder([&sent](const QByteArray &f) {
        sent << parse(f);
        return QList<QByteArray>();
    });
    action();
    gl_socket.setResponder(nullptr);
    return sent;
}

void TestFloorHeater::read_data()
{
    QTest::addColumn<uint>("fhNo");
    QTest::addColumn<QByteArray>("numbered");
    QTest::addColumn<QStringList>("display");
    QTest::addColumn<QString>("row");
    QTest::newRow("first heater, short forms, Day mode")
        << 0u << QByteArray()
        << QStringList{QString::fromUtf8("Room Temperature(-5 °C)"), QString::fromUtf8("21 °C"),
                       ":/myImages/png/ac/on.png", "5", "35", "21"}
        << "0|35|5|656";
    // Mode 5 (Auto) has no set point: 0 after a read. Power off.
    QTest::newRow("second heater, long forms, Auto mode")
        << 1u << hex("01")
        << QStringList{QString::fromUtf8("Room Temperature(70 °F)"), "OFF", ":/myImages/png/ac/off.png", "0", "0", "0"}
        << "0|90|40|656";
}

void TestFloorHeater::read()
{
    QFETCH(uint, fhNo);
    QFETCH(QByteArray, numbered);
    QFETCH(QStringList, display);
    QFETCH(QString, row);
    FloorHeater panel;
    panel.setDeviceInfo(1, 50, fhNo, 0x0290);
    QVERIFY(read(panel));

    QList<Sent> sent;
    for (const QByteArray &f : m_sim.received())
        sent << parse(f);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent[0].op, quint16(0xA13E));
    QCOMPARE(sent[1].op, quint16(0x1944));
    for (const Sent &s : sent) {
        QCOMPARE(s.data.toHex(), numbered.toHex());
        QCOMPARE(int(s.length), 11 + numbered.size());
    }
    QCOMPARE(shown(panel), display);
    QCOMPARE(panel.setPoint, quint8(fhNo ? 0 : 21));
    QCOMPARE(sql(QStringLiteral("select function||'|'||high_limit||'|'||low_limit||'|'||original_type"
                                " from tbl_project_air_conditioner where channel=%1 and air_conditioner_no>1")
                     .arg(fhNo + 1)),
             row);
    QCOMPARE(sql(QStringLiteral("select function from tbl_project_air_conditioner where air_conditioner_no=0")),
             QStringLiteral("before"));
}

void TestFloorHeater::failedRead_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("function");
    QTest::newRow("range") << 0xA13E << "before";
    QTest::newRow("status (the range stays stored)") << 0x1944 << "0";
}

void TestFloorHeater::failedRead()
{
    QFETCH(int, op);
    QFETCH(QString, function);
    FloorHeater panel;
    panel.show();
    panel.setDeviceInfo(1, 50, 0, 0x0290);
    QVERIFY(read(panel));
    const FhStatus before = panel.statusRecord();
    const QStringList display = shown(panel);

    QJsonObject changed = heaters();
    QJsonArray list = changed["floorheat"].toArray();
    QJsonObject first = list[0].toObject();
    first["low"] = 10;
    first["setpoints"] = arr({30, 31, 32, 33});
    list[0] = first;
    changed["floorheat"] = list;
    m_sim.setMemory(1, 50, changed);
    resetRows();
    QVERIFY(m_sim.setFaults(1, 50, {{"silent", true}, {"ops", arr({op})}}));
    QVERIFY(!read(panel));
    QVERIFY(panel.statusRecord() == before);
    QCOMPARE(shown(panel), display);
    QCOMPARE(sql(QStringLiteral("select function||'|'||status||'|'||current_temperature from"
                                " tbl_project_air_conditioner where channel=1 and air_conditioner_no=2")),
             function + QStringLiteral("|9|9"));

    // Later clicks send the state the panel shows.
    const QList<Sent> sent = capture([&] {
        QTest::mousePress(panel.upLabel, Qt::LeftButton);
        QTest::mousePress(panel.powerLabel, Qt::LeftButton);
    });
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent[0].data.toHex(), QByteArray("1816000001"));
    QCOMPARE(sent[1].data.toHex(), QByteArray("1400000001"));
}

void TestFloorHeater::rangeRefused_data()
{
    QTest::addColumn<uint>("fhNo");
    QTest::addColumn<QByteArray>("range");
    QTest::newRow("short, accepted") << 0u << hex("f80523");
    QTest::newRow("long, accepted") << 1u << hex("01f80523");
    QTest::newRow("short without 0xF8") << 0u << hex("f50523");
    QTest::newRow("long with another number") << 1u << hex("00f80523");
    QTest::newRow("long, 0xF8 in place of the echo") << 1u << hex("f8010523");
}

void TestFloorHeater::rangeRefused()
{
    QFETCH(uint, fhNo);
    QFETCH(QByteArray, range);
    FloorHeater panel;
    panel.setDeviceInfo(1, 50, fhNo, 0x0290);
    int statusAsked = 0;
    const QByteArray status = (fhNo ? QByteArray(1, char(fhNo)) : QByteArray()) + hex("0116010114151617");
    gl_socket.setResponder([&](const QByteArray &f) {
        const Sent s = parse(f);
        if (s.op == 0x1944)
            ++statusAsked;
        return QList<QByteArray>{fromDevice(50, quint16(s.op + 1), s.op == 0xA13E ? range : status, 1, 254)};
    });
    const bool accepted = QByteArray(QTest::currentDataTag()).contains("accepted");
    bool ok = !accepted;
    voqtest::runInWorker([&] { ok = panel.getFHStatus(); });
    QCoreApplication::processEvents();
    if (accepted) {
        QVERIFY(ok);
        QCOMPARE(statusAsked, 1);
        QCOMPARE(panel.lowLimit, quint8(5));
        QCOMPARE(panel.highLimit, quint8(0x23));
        QCOMPARE(panel.setPoint, quint8(0x14));
        return;
    }
    QVERIFY(!ok);
    QCOMPARE(statusAsked, 0);
    QVERIFY(panel.statusRecord() == FhStatus());
    QVERIFY(!panel.hasKnownState());
    QCOMPARE(sql(QStringLiteral("select count(*) from tbl_project_air_conditioner where function='before'")),
             QStringLiteral("3"));
}

void TestFloorHeater::statusPushed()
{
    FloorHeater panel;
    panel.setDeviceInfo(1, 50, 0, 0x0290);
    QVERIFY(read(panel));
    resetRows();
    // power on, Night mode (set point 19), room 23
    QVERIFY(m_sim.push(1, 50, 0x1945, hex("00170103" "14151317")));
    QTRY_COMPARE(panel.setPointLabel->text(), QString::fromUtf8("19 °C"));
    QCOMPARE(panel.roomTemperatureLabel->text(), QString::fromUtf8("Room Temperature(23 °C)"));
    QCOMPARE(sql(QStringLiteral("select status||'|'||current_temperature||'|'||temperature_unit||'|'||room_temperature"
                                " from tbl_project_air_conditioner where channel=1 and air_conditioner_no=2")),
             QStringLiteral("1|19|0|23"));
    QCOMPARE(sql(QStringLiteral("select status from tbl_project_air_conditioner where air_conditioner_no=0")),
             QStringLiteral("9"));
}

void TestFloorHeater::frames_data()
{
    QTest::addColumn<uint>("fhNo");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("op");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text");     // set-point text afterwards
    QTest::addColumn<QString>("row");      // status|current_temperature|unit|room of the heater's row
    // After the read: heater 0 on at 21 (Day), heater 1 off.
    QTest::newRow("heater 0, power off") << 0u << 50 << 0xE3D9 << hex("1400") << "OFF" << "0|9|9|9";
    QTest::newRow("heater 0, set point") << 0u << 50 << 0xE3D9 << hex("181a") << QString::fromUtf8("26 °C") << "9|26|9|9";
    QTest::newRow("heater 0, long answer ignored") << 0u << 50 << 0xE3D9 << hex("23181a") << QString::fromUtf8("21 °C")
                                                   << "9|9|9|9";
    QTest::newRow("heater 0, 36-byte status with 0 is the long form")
        << 0u << 50 << 0x1945 << hex("00" "00fb0101" "16171819") << QString::fromUtf8("22 °C") << "1|22|0|251";
    QTest::newRow("heater 0, Auto keeps the set point")
        << 0u << 50 << 0x1945 << hex("00fb0105" "16171819") << QString::fromUtf8("21 °C") << "1|21|0|251";
    QTest::newRow("heater 0, another device") << 0u << 51 << 0xE3D9 << hex("1400") << QString::fromUtf8("21 °C")
                                              << "9|9|9|9";
    QTest::newRow("heater 1, power on") << 1u << 50 << 0xE3D9 << hex("231401") << "0 \u00b0F" << "1|9|9|9";
    QTest::newRow("heater 1, short answer ignored") << 1u << 50 << 0xE3D9 << hex("1401") << "OFF" << "9|9|9|9";
    QTest::newRow("heater 1, status of heater 0 ignored") << 1u << 50 << 0x1945 << hex("00" "00fb0101" "16171819")
                                                          << "OFF" << "9|9|9|9";
}

void TestFloorHeater::frames()
{
    QFETCH(uint, fhNo);
    QFETCH(int, device);
    QFETCH(int, op);
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    QFETCH(QString, row);
    FloorHeater panel;
    panel.setDeviceInfo(1, 50, fhNo, 0x0290);
    QVERIFY(read(panel));
    resetRows();
    deliver(fromDevice(device, quint16(op), data));
    QCOMPARE(panel.setPointLabel->text(), text);
    QCOMPARE(sql(QStringLiteral("select status||'|'||current_temperature||'|'||temperature_unit||'|'||room_temperature"
                                " from tbl_project_air_conditioner where channel=%1 and air_conditioner_no>1")
                     .arg(fhNo + 1)),
             row);
}

void TestFloorHeater::clicks_data()
{
    QTest::addColumn<uint>("fhNo");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("power") << 0u << "power" << hex("1400000001");
    QTest::newRow("up") << 0u << "up" << hex("1816000001");
    QTest::newRow("down") << 0u << "down" << hex("1814000001");
    QTest::newRow("up at the high limit") << 0u << "up@35" << QByteArray();
    QTest::newRow("down at the low limit") << 0u << "down@5" << QByteArray();
    QTest::newRow("slider") << 0u << "slider30" << hex("181e000001");
    QTest::newRow("slider at the set point") << 0u << "slider21" << QByteArray();
    QTest::newRow("second heater, power") << 1u << "power" << hex("231401");
    QTest::newRow("second heater, up while off") << 1u << "up" << QByteArray();
}

void TestFloorHeater::clicks()
{
    QFETCH(uint, fhNo);
    QFETCH(QString, target);
    QFETCH(QByteArray, sent);
    FloorHeater panel;
    panel.show();
    panel.setDeviceInfo(1, 50, fhNo, 0x0290);
    QVERIFY(read(panel));
    QString t = target;
    if (t.contains(QLatin1Char('@'))) {
        panel.setPoint = quint8(t.section(QLatin1Char('@'), 1).toInt());
        panel.updateFHStatus();
        t = t.section(QLatin1Char('@'), 0, 0);
    }
    const QList<Sent> frames = capture([&] {
        if (t == QLatin1String("power"))
            QTest::mousePress(panel.powerLabel, Qt::LeftButton);
        else if (t == QLatin1String("up"))
            QTest::mousePress(panel.upLabel, Qt::LeftButton);
        else if (t == QLatin1String("down"))
            QTest::mousePress(panel.downLabel, Qt::LeftButton);
        else if (t.startsWith(QLatin1String("slider")))
            panel.setPointSlider->QSlider::setValue(t.mid(6).toInt());
    });
    if (sent.isEmpty()) {
        QCOMPARE(frames.size(), 0);
        return;
    }
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].op, quint16(0xE3D8));
    QCOMPARE(int(frames[0].length), 11 + sent.size());
    QCOMPARE(frames[0].data.toHex(), sent.toHex());
}

void TestFloorHeater::nothingSentBeforeStateIsKnown()
{
    FloorHeater panel;
    panel.show();
    panel.setDeviceInfo(1, 50, 0, 0x0290);
    QCOMPARE(capture([&] { QTest::mousePress(panel.powerLabel, Qt::LeftButton); }).size(), 0);
    QCOMPARE(panel.power, quint8(0));
    QVERIFY(read(panel));
    panel.resetDlgCtrl();
    QCOMPARE(panel.setPointLabel->text(), QStringLiteral("OFF"));
    QCOMPARE(capture([&] { QTest::mousePress(panel.powerLabel, Qt::LeftButton); }).size(), 0);
}

QTEST_MAIN(TestFloorHeater)
#include "tst_floorheater.moc"
