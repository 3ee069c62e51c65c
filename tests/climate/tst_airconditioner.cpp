// The air-conditioner panel against simulated devices: the thermostat read
// sequence in both numbered forms, the VRF read and write, status frames
// that update the display and the app-project rows (read back with the
// sqlite3 tool), clicks and slider moves and what they send, and reads that
// fail at each step, after which nothing shown or kept has changed.
#include "ClimateSim.h"
#include "BusSim.h"
#include "TestApp.h"

#include "controls/AirConditioner.h"
#include "core/bus/BusFrame.h"
#include "core/Globals.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadSlider.h"
#include "database/DatabaseInit.h"

#include <QProcess>
#include <QSignalSpy>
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

QJsonObject firstAc(int cool = 24)
{
    return {{"unit", 0}, {"speeds", arr({0, 3})}, {"modes", arr({0, 1, 3})}, {"ranges", arr({16, 30, 17, 31, 18, 29})},
            {"tail", arr({7, 8})}, {"power", 1}, {"cool", cool}, {"mode", 0}, {"fan", 3}, {"room", 0xFB},
            {"heat", 22}, {"auto", 23}, {"dry", 25}};
}

QJsonObject thirdAc()
{
    return {{"speeds", arr({0, 1, 2, 3})}, {"modes", arr({0, 1, 2, 3, 4})}, {"ranges", arr({18, 28, 19, 27, 20, 26})},
            {"tail", arr({1, 2})}, {"power", 1}, {"cool", 21}, {"mode", 1}, {"fan", 1}, {"room", 20},
            {"heat", 25}, {"auto", 22}, {"dry", 23}};
}

QJsonArray acList(int cool = 24)
{
    return {firstAc(cool), QJsonObject(), thirdAc()};
}

const QJsonArray kDevices{
    QJsonObject{{"subnet", 1}, {"device", 30}, {"type", 0x0271}, {"memory", QJsonObject{{"ac", acList()}}}},
    QJsonObject{{"subnet", 1}, {"device", 31}, {"type", 0x0271}},
    QJsonObject{{"subnet", 1}, {"device", 40}, {"type", 0x0501},
                {"memory", QJsonObject{{"vrf", QJsonObject{{"3", QJsonObject{{"power", 1}, {"mode", 1}, {"fan", 2},
                                                                             {"setpoint", 26}, {"extra", arr({0xA1, 0xA2})},
                                                                             {"room", 0xFB}}}}}}}},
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

// A frame as the device (subnet 1) would send it.
QByteArray fromDevice(int device, quint16 op, const QByteArray &data, quint8 toSubnet = 255, quint8 toDevice = 255)
{
    const quint8 ip[4] = {192, 168, 1, 30};
    return BusFrame::buildStandard(ip, 1, quint8(device), 0x0271, op, toSubnet, toDevice, data);
}

void deliver(const QByteArray &frame)
{
    QByteArray copy = frame;
    emit gl_socket.dataIsComming(reinterpret_cast<quint8 *>(copy.data()), copy.size(),
                                 QHostAddress(QStringLiteral("127.0.0.1")), 6000);
}

struct Shown {
    QString room, setPoint, power, fanPicture, modePicture;
    int low, high, value;
    QList<bool> yellow;    // fan labels, then mode labels
    bool operator==(const Shown &o) const
    {
        return room == o.room && setPoint == o.setPoint && power == o.power && fanPicture == o.fanPicture
            && modePicture == o.modePicture && low == o.low && high == o.high && value == o.value && yellow == o.yellow;
    }
};

Shown shown(const AirConditioner &p)
{
    Shown s{p.roomTemperatureLabel->text(), p.setPointLabel->text(), ClimatePanelBase::pictureOf(p.powerLabel),
            ClimatePanelBase::pictureOf(p.fanSpeedPicture), ClimatePanelBase::pictureOf(p.modePicture),
            p.setPointSlider->minimum(), p.setPointSlider->maximum(), p.setPointSlider->value(), {}};
    for (auto *l : p.fanSpeedLabels)
        s.yellow << (l->palette().color(QPalette::WindowText) == yellowPalette.color(QPalette::WindowText));
    for (auto *l : p.modeLabels)
        s.yellow << (l->palette().color(QPalette::WindowText) == yellowPalette.color(QPalette::WindowText));
    return s;
}

} // namespace

class TestAirConditioner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void thermostatRead_data();
    void thermostatRead();
    void failedRead_data();
    void failedRead();
    void wrongAcByteFailsRead_data();
    void wrongAcByteFailsRead();
    void readForAnotherAcNotApplied();
    void statusFramePushed();
    void statusFrames_data();
    void statusFrames();
    void clicks_data();
    void clicks();
    void nothingSentBeforeStateIsKnown();
    void vrfReadAndWrite();
    void vrfWriteRefused();
    void vrfNoUnit();
    void vrfFrames();
    void cleanupTestCase();

private:
    QString sql(const QString &query);
    bool read(AirConditioner &panel);
    QList<Sent> capture(const std::function<void()> &action);
    QList<Sent> simReceived();
    void resetRows();

    ClimateSim m_sim;
};

void TestAirConditioner::initTestCase()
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

void TestAirConditioner::resetRows()
{
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_project_air_conditioner")));
    // Two AC rows and a floor-heater row on the same channel, with markers.
    const QString insert = QStringLiteral(
        "insert into tbl_project_air_conditioner(air_conditioner_no,subnet_id,device_id,channel,status,mode,speed,"
        "current_cool_temperature,current_heat_temperature,current_auto_temperature,current_dry_temperature,"
        "room_temperature,temperature_unit,function,high_limit,low_limit,original_type)"
        " values(?,1,?,?,9,9,9,9,9,9,9,9,9,'before','before','before',9)");
    QVERIFY(gl_sqlite3db.execDML(insert, {0, 30, 1}));
    QVERIFY(gl_sqlite3db.execDML(insert, {1, 30, 3}));
    QVERIFY(gl_sqlite3db.execDML(insert, {2, 30, 1}));
}

void TestAirConditioner::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, 30, {{"ac", acList()}});
    m_sim.setMemory(1, 40, kDevices[2].toObject().value("memory").toObject());
    m_sim.clearLog();
    resetRows();
}

void TestAirConditioner::cleanup()
{
    gl_socket.setResponder(nullptr);
}

void TestAirConditioner::cleanupTestCase()
{
    gl_socket.closeSocket();
    m_sim.stop();
}

QString TestAirConditioner::sql(const QString &query)
{
    return voqtest::sqliteCli(toolDatabasePath(), query).trimmed();
}

bool TestAirConditioner::read(AirConditioner &panel)
{
    bool ok = false;
    voqtest::runInWorker([&] { ok = panel.getACStatus(); });
    QCoreApplication::processEvents();
    return ok;
}

QList<Sent> TestAirConditioner::capture(const std::function<void()> &action)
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

QList<Sent> TestAirConditioner::simReceived()
{
    QList<Sent> out;
    for (const QByteArray &f : m_sim.received())
        out << parse(f);
    return out;
}

void TestAirConditioner::thermostatRead_data()
{
    QTest::addColumn<uint>("acNo");
    QTest::addColumn<QByteArray>("numbered");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("setPoint");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("highLimit");
    QTest::addColumn<QString>("lowLimit");
    QTest::addColumn<int>("channel");
    QTest::newRow("first AC, short forms") << 0u << QByteArray() << QString::fromUtf8("Room Temperature(-5 °C)")
                                           << QString::fromUtf8("24 °C") << 16 << 30 << "1_0_0_1_1_1_0_1"
                                           << "30_31_29" << "16_17_18" << 1;
    QTest::newRow("third AC, long forms") << 2u << hex("02") << QString::fromUtf8("Room Temperature(20 °C)")
                                          << QString::fromUtf8("25 °C") << 19 << 27 << "1_1_1_1_1_1_1_1"
                                          << "28_27_26" << "18_19_20" << 3;
}

void TestAirConditioner::thermostatRead()
{
    QFETCH(uint, acNo);
    QFETCH(QByteArray, numbered);
    QFETCH(QString, room);
    QFETCH(QString, setPoint);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, function);
    QFETCH(QString, highLimit);
    QFETCH(QString, lowLimit);
    QFETCH(int, channel);

    AirConditioner panel;
    panel.setDeviceInfo(1, 30, acNo, 0x0271, 0);
    QVERIFY(read(panel));

    const QList<Sent> sent = simReceived();
    QCOMPARE(sent.size(), 4);
    const quint16 order[4] = {0xE120, 0xE124, 0x1900, 0xE0EC};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(sent[i].op, order[i]);
        const QByteArray data = i == 0 ? QByteArray() : numbered;   // the unit is always asked in the short form
        QCOMPARE(sent[i].data.toHex(), data.toHex());
        QCOMPARE(int(sent[i].length), 11 + data.size());
    }

    QCOMPARE(panel.roomTemperatureLabel->text(), room);
    QCOMPARE(panel.setPointLabel->text(), setPoint);
    QCOMPARE(panel.setPointSlider->minimum(), low);
    QCOMPARE(panel.setPointSlider->maximum(), high);
    QCOMPARE(ClimatePanelBase::pictureOf(panel.powerLabel), QStringLiteral(":/myImages/png/ac/on.png"));
    QVERIFY(panel.hasKnownState());

    // Capabilities mirrored on the AC row of the channel by the read; the
    // state columns by the device's status record (the reply is a 0xE0ED
    // frame like any other); the floor-heater row untouched.
    QCOMPARE(sql(QStringLiteral("select temperature_unit||'|'||function||'|'||high_limit||'|'||low_limit||'|'||"
                                "original_type||'|'||status||'|'||room_temperature from tbl_project_air_conditioner"
                                " where channel=%1 and air_conditioner_no<=1").arg(channel)),
             QStringLiteral("0|%1|%2|%3|%4|1|%5").arg(function, highLimit, lowLimit).arg(0x0271).arg(acNo ? 20 : 251));
    QCOMPARE(sql(QStringLiteral("select function from tbl_project_air_conditioner where air_conditioner_no=2")),
             QStringLiteral("before"));
}

void TestAirConditioner::failedRead_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("capabilitiesWritten");
    QTest::newRow("unit") << 0xE120 << false;
    QTest::newRow("capabilities") << 0xE124 << false;
    QTest::newRow("ranges") << 0x1900 << false;
    // The capabilities were read and stored before the status read failed.
    QTest::newRow("status") << 0xE0EC << true;
}

void TestAirConditioner::failedRead()
{
    QFETCH(int, op);
    QFETCH(bool, capabilitiesWritten);

    AirConditioner panel;
    panel.show();
    panel.setDeviceInfo(1, 30, 0, 0x0271, 0);
    QVERIFY(read(panel));
    const AcStatus before = panel.statusRecord();
    const Shown display = shown(panel);

    // The device changes; the next read fails at one step.
    QJsonArray changed = acList(27);
    QJsonObject first = changed[0].toObject();
    first["speeds"] = arr({0, 1, 2, 3});
    changed[0] = first;
    m_sim.setMemory(1, 30, {{"ac", changed}});
    resetRows();
    QVERIFY(m_sim.setFaults(1, 30, {{"silent", true}, {"ops", arr({op})}}));
    QVERIFY(!read(panel));
    QCoreApplication::processEvents();

    QVERIFY(panel.statusRecord() == before);
    QVERIFY(shown(panel) == display);
    QCOMPARE(sql(QStringLiteral("select function||'|'||status from tbl_project_air_conditioner where channel=1"
                                " and air_conditioner_no=0")),
             capabilitiesWritten ? QStringLiteral("1_1_1_1_1_1_0_1|9") : QStringLiteral("before|9"));

    // A later click sends the state the panel shows, not zeroed set points.
    m_sim.clearFaults();
    const QList<Sent> sent = capture([&] { QTest::mousePress(panel.powerLabel, Qt::LeftButton); });
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].op, quint16(0xE0EE));
    QCOMPARE(sent[0].data.toHex(), QByteArray("0018030116171900"));
}

void TestAirConditioner::wrongAcByteFailsRead_data()
{
    QTest::addColumn<QByteArray>("capabilities");
    QTest::addColumn<bool>("ok");
    QTest::newRow("right AC byte") << hex("f802" "0101010101010101" "01") << true;
    QTest::newRow("another AC") << hex("f803" "0101010101010101" "01") << false;
    QTest::newRow("0xF5") << hex("f502" "0101010101010101" "01") << false;
}

void TestAirConditioner::wrongAcByteFailsRead()
{
    QFETCH(QByteArray, capabilities);
    QFETCH(bool, ok);
    // A device that answers the long requests of the third AC.
    AirConditioner panel;
    panel.setDeviceInfo(1, 30, 2, 0x0271, 0);
    QVERIFY(read(panel));
    const AcStatus before = panel.statusRecord();
    QList<quint16> asked;
    gl_socket.setResponder([&](const QByteArray &f) {
        const Sent s = parse(f);
        asked << s.op;
        QByteArray data;
        switch (s.op) {
        case 0xE120: data = hex("00"); break;
        case 0xE124: data = capabilities; break;
        case 0x1900: data = hex("f802" "101e111f121d" "0000"); break;
        default: data = hex("f802" "00" "18" "00" "00" "14" "16" "00" "17" "19" "00"); break;
        }
        return QList<QByteArray>{fromDevice(30, quint16(s.op + 1), data, 1, 254)};
    });
    bool result = !ok;
    voqtest::runInWorker([&] { result = panel.getACStatus(); });
    QCoreApplication::processEvents();
    QCOMPARE(result, ok);
    if (ok) {
        QCOMPARE(asked, (QList<quint16>{0xE120, 0xE124, 0x1900, 0xE0EC}));
        QCOMPARE(panel.power, quint8(0));
        return;
    }
    QCOMPARE(asked, (QList<quint16>{0xE120, 0xE124}));     // the sequence stops there
    QVERIFY(panel.statusRecord() == before);
}

void TestAirConditioner::readForAnotherAcNotApplied()
{
    // The owner chooses another AC while the read of the first one runs:
    // the finished read belongs to the old choice and is dropped.
    AirConditioner panel;
    panel.setDeviceInfo(1, 30, 0, 0x0271, 0);
    gl_socket.setResponder([&panel](const QByteArray &f) {
        const Sent s = parse(f);
        if (s.op == 0xE0EC)
            panel.setDeviceInfo(1, 30, 2, 0x0271, 0);     // link thread = GUI thread
        QByteArray data;
        switch (s.op) {
        case 0xE120: data = hex("00"); break;
        case 0xE124: data = hex("0400010203" "050001020304"); break;
        case 0x1900: data = hex("101e111f121d" "00" "0000"); break;
        default: data = hex("01" "18" "00" "00" "14" "16" "00" "17" "19" "00"); break;
        }
        return QList<QByteArray>{fromDevice(30, quint16(s.op + 1), data, 1, 254)};
    });
    bool ok = false;
    voqtest::runInWorker([&] { ok = panel.getACStatus(); });
    QCoreApplication::processEvents();
    QVERIFY(ok);
    QVERIFY(panel.statusRecord() == AcStatus());
    QVERIFY(!panel.hasKnownState());
    QCOMPARE(panel.setPointLabel->text(), QString());
}

void TestAirConditioner::statusFramePushed()
{
    AirConditioner panel;
    panel.setDeviceInfo(1, 30, 0, 0x0271, 0);
    QVERIFY(read(panel));
    // power on, cool 0x1a, auto mode with medium fan, room -5, auto set point 21
    QVERIFY(m_sim.push(1, 30, 0xE0ED, hex("01" "1a" "32" "00" "fb" "16" "00" "15" "19" "00")));
    QTRY_COMPARE(panel.setPointLabel->text(), QString::fromUtf8("21 °C"));
    QCOMPARE(panel.roomTemperatureLabel->text(), QString::fromUtf8("Room Temperature(-5 °C)"));
    QCOMPARE(panel.setPointSlider->minimum(), 18);
    QCOMPARE(panel.setPointSlider->maximum(), 29);
    QCOMPARE(ClimatePanelBase::pictureOf(panel.modePicture), QStringLiteral(":/myImages/png/ac/mode/mode_auto.png"));
    QCOMPARE(ClimatePanelBase::pictureOf(panel.fanSpeedPicture),
             QStringLiteral(":/myImages/png/ac/speed/speed_medium.png"));
    QCOMPARE(panel.fanSpeedLabels[2]->palette().color(QPalette::WindowText), yellowPalette.color(QPalette::WindowText));
    QCOMPARE(panel.modeLabels[3]->palette().color(QPalette::WindowText), yellowPalette.color(QPalette::WindowText));
    QCOMPARE(panel.modeLabels[0]->palette().color(QPalette::WindowText), whitePalette.color(QPalette::WindowText));
    QCOMPARE(sql(QStringLiteral("select status||'|'||mode||'|'||speed||'|'||current_cool_temperature||'|'||"
                                "current_heat_temperature||'|'||current_auto_temperature||'|'||current_dry_temperature"
                                "||'|'||room_temperature from tbl_project_air_conditioner where channel=1 and"
                                " air_conditioner_no=0")),
             QStringLiteral("1|3|2|26|22|21|25|251"));
    QCOMPARE(sql(QStringLiteral("select status from tbl_project_air_conditioner where air_conditioner_no=2")),
             QStringLiteral("9"));
}

void TestAirConditioner::statusFrames_data()
{
    QTest::addColumn<uint>("acNo");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("op");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("channel");
    const QByteArray rec = hex("01" "1b" "10" "00" "14" "17" "00" "15" "19" "00");   // heat mode, heat 23
    QTest::newRow("acNo 0, short E0ED") << 0u << 30 << 0xE0ED << rec << true << 1;
    QTest::newRow("acNo 0, long E0ED with byte 0") << 0u << 30 << 0xE0ED << hex("f800") + rec << true << 1;
    QTest::newRow("acNo 0, short E0EF") << 0u << 30 << 0xE0EF << hex("f8") + rec << true << 1;
    QTest::newRow("acNo 0, long E0EF not taken") << 0u << 30 << 0xE0EF << hex("f800") + rec << false << 1;
    QTest::newRow("acNo 2, long E0EF") << 2u << 30 << 0xE0EF << hex("f802") + rec << true << 3;
    QTest::newRow("acNo 2, long E0ED of AC 1") << 2u << 30 << 0xE0ED << hex("f801") + rec << false << 3;
    QTest::newRow("another device") << 0u << 31 << 0xE0ED << rec << false << 1;
    QTest::newRow("short by one byte") << 0u << 30 << 0xE0ED << rec.left(9) << false << 1;
}

void TestAirConditioner::statusFrames()
{
    QFETCH(uint, acNo);
    QFETCH(int, device);
    QFETCH(int, op);
    QFETCH(QByteArray, data);
    QFETCH(bool, taken);
    QFETCH(int, channel);
    AirConditioner panel;
    panel.setDeviceInfo(1, 30, acNo, 0x0271, 0);
    QVERIFY(read(panel));
    const AcStatus before = panel.statusRecord();
    const QString text = panel.setPointLabel->text();
    resetRows();
    deliver(fromDevice(device, quint16(op), data));
    const QString row = sql(QStringLiteral("select status||'|'||mode||'|'||current_heat_temperature||'|'||"
                                           "room_temperature from tbl_project_air_conditioner where channel=%1 and"
                                           " air_conditioner_no<=1").arg(channel));
    if (!taken) {
        QVERIFY(panel.statusRecord() == before);
        QCOMPARE(panel.setPointLabel->text(), text);
        QCOMPARE(row, QStringLiteral("9|9|9|9"));
        return;
    }
    QCOMPARE(panel.mode, quint8(1));
    QCOMPARE(panel.heatSetPoint, quint8(0x17));
    QCOMPARE(panel.setPointLabel->text(), QString::fromUtf8("23 °C"));
    QCOMPARE(panel.roomTemperatureLabel->text(), QString::fromUtf8("Room Temperature(20 °C)"));
    QCOMPARE(row, QStringLiteral("1|1|23|20"));
}

void TestAirConditioner::clicks_data()
{
    // After a read of the first AC: power on, cool mode, cool 24 (16..30),
    // low fan; speeds auto and low, modes cool, heat and auto available.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("sent");   // empty: nothing
    QTest::newRow("power") << "power" << hex("0018030116171900");
    QTest::newRow("up") << "up" << hex("0119030116171900");
    QTest::newRow("down") << "down" << hex("0117030116171900");
    QTest::newRow("down at the low limit") << "down@16" << QByteArray();
    QTest::newRow("up at the high limit") << "up@30" << QByteArray();
    QTest::newRow("fan AUTO") << "fan0" << hex("0118000116171900");
    QTest::newRow("fan LOW again (same state sent)") << "fan3" << hex("0118030116171900");
    QTest::newRow("fan HIGH not available") << "fan1" << QByteArray();
    QTest::newRow("mode HEAT") << "mode1" << hex("0118130116171900");
    QTest::newRow("mode FAN not available") << "mode2" << QByteArray();
    QTest::newRow("slider") << "slider27" << hex("011b030116171900");
    QTest::newRow("slider at the current value") << "slider24" << QByteArray();
    QTest::newRow("up while off") << "off-up" << QByteArray();
    QTest::newRow("slider in dry mode") << "dry-slider20" << QByteArray();
}

void TestAirConditioner::clicks()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, sent);
    AirConditioner panel;
    panel.show();
    panel.setDeviceInfo(1, 30, 0, 0x0271, 0);
    QVERIFY(read(panel));
    QString t = target;
    if (t.contains(QLatin1Char('@'))) {
        panel.coolSetPoint = quint8(t.section(QLatin1Char('@'), 1).toInt());
        panel.updateACStatus();
        t = t.section(QLatin1Char('@'), 0, 0);
    }
    if (t.startsWith(QLatin1String("off-"))) {
        panel.power = 0;
        panel.updateACStatus();
        t = t.mid(4);
    }
    if (t.startsWith(QLatin1String("dry-"))) {
        panel.mode = 4;
        panel.updateACStatus();
        t = t.mid(4);
    }
    const QList<Sent> frames = capture([&] {
        if (t == QLatin1String("power"))
            QTest::mousePress(panel.powerLabel, Qt::LeftButton);
        else if (t == QLatin1String("up"))
            QTest::mousePress(panel.upLabel, Qt::LeftButton);
        else if (t == QLatin1String("down"))
            QTest::mousePress(panel.downLabel, Qt::LeftButton);
        else if (t.startsWith(QLatin1String("fan")))
            QTest::mousePress(panel.fanSpeedLabels[size_t(t.mid(3).toInt())], Qt::LeftButton);
        else if (t.startsWith(QLatin1String("mode")))
            QTest::mousePress(panel.modeLabels[size_t(t.mid(4).toInt())], Qt::LeftButton);
        else if (t.startsWith(QLatin1String("slider")))
            panel.setPointSlider->QSlider::setValue(t.mid(6).toInt());
    });
    if (sent.isEmpty()) {
        QCOMPARE(frames.size(), 0);
        return;
    }
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].op, quint16(0xE0EE));
    QCOMPARE(int(frames[0].length), 19);
    QCOMPARE(frames[0].data.toHex(), sent.toHex());
}

void TestAirConditioner::nothingSentBeforeStateIsKnown()
{
    AirConditioner panel;
    panel.show();
    panel.setDeviceInfo(1, 30, 0, 0x0271, 0);
    const QList<Sent> frames = capture([&] {
        QTest::mousePress(panel.powerLabel, Qt::LeftButton);
        QTest::mousePress(panel.upLabel, Qt::LeftButton);
    });
    QCOMPARE(frames.size(), 0);
    QCOMPARE(panel.power, quint8(0));

    // Known after a read; forgotten when the owner chooses another AC.
    QVERIFY(read(panel));
    panel.setDeviceInfo(1, 30, 2, 0x0271, 0);
    QVERIFY(!panel.hasKnownState());
    QCOMPARE(capture([&] { QTest::mousePress(panel.powerLabel, Qt::LeftButton); }).size(), 0);
}

void TestAirConditioner::vrfReadAndWrite()
{
    AirConditioner panel;
    panel.show();
    panel.setDeviceInfo(1, 40, 3, 0x0501, 1);
    QVERIFY(read(panel));
    QList<Sent> sent = simReceived();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].op, quint16(0x201E));
    QCOMPARE(int(sent[0].length), 14);
    QCOMPARE(sent[0].data.toHex(), QByteArray("000103"));
    QCOMPARE(panel.setPointLabel->text(), QString::fromUtf8("26 °C"));
    QCOMPARE(panel.setPointSlider->maximum(), 60);
    QCOMPARE(panel.roomTemperatureLabel->text(), QString::fromUtf8("Room Temperature(-5 °C)"));
    QCOMPARE(panel.vrfExtra[0], quint8(0xA1));

    // A click asks the owner to write; the VRF dialect accepts every mode.
    QSignalSpy spy(&panel, &AirConditioner::signalSetACStatus);
    QCOMPARE(capture([&] { QTest::mousePress(panel.modeLabels[2], Qt::LeftButton); }).size(), 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(panel.setPointLabel->text(), QStringLiteral("FAN"));
    QTest::mousePress(panel.modeLabels[0], Qt::LeftButton);
    QTest::mousePress(panel.upLabel, Qt::LeftButton);
    QCOMPARE(spy.count(), 3);

    m_sim.clearLog();
    bool ok = false;
    voqtest::runInWorker([&] { ok = panel.setACStatus(); });
    QVERIFY(ok);
    sent = simReceived();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(int(sent[0].length), 21);
    QCOMPARE(sent[0].data.toHex(), QByteArray("010103" "01" "00" "02" "1b" "00" "02" "00"));
    const QJsonObject unit = m_sim.memory(1, 40).value("vrf").toObject().value("3").toObject();
    QCOMPARE(unit.value("mode").toInt(), 0);
    QCOMPARE(unit.value("setpoint").toInt(), 27);
    // The table is not written in the VRF dialect.
    QCOMPARE(sql(QStringLiteral("select count(*) from tbl_project_air_conditioner where function='before'")),
             QStringLiteral("3"));
}

void TestAirConditioner::vrfWriteRefused()
{
    AirConditioner panel;
    panel.setDeviceInfo(1, 40, 3, 0x0501, 1);
    QVERIFY(read(panel));
    m_sim.setMemory(1, 40, {{"vrf_refuse", true}});
    bool ok = true;
    voqtest::runInWorker([&] { ok = panel.setACStatus(); });
    m_sim.setMemory(1, 40, {{"vrf_refuse", false}});
    QVERIFY(!ok);
    QVERIFY(m_sim.setFaults(1, 40, {{"silent", true}}));
    ok = true;
    voqtest::runInWorker([&] { ok = panel.setACStatus(); });
    QVERIFY(!ok);
}

void TestAirConditioner::vrfNoUnit()
{
    AirConditioner panel;
    panel.show();
    panel.setDeviceInfo(1, 40, 3, 0x0501, 1);
    QVERIFY(read(panel));
    panel.setDeviceInfo(1, 40, 0, 0x0501, 1);
    m_sim.clearLog();
    QVERIFY(read(panel));
    QCOMPARE(simReceived().size(), 0);
    QCOMPARE(panel.setPointLabel->text(), QStringLiteral("OFF"));

    QSignalSpy spy(&panel, &AirConditioner::signalSetACStatus);
    const QList<Sent> frames = capture([&] {
        QTest::mousePress(panel.powerLabel, Qt::LeftButton);
        panel.setPointSlider->QSlider::setValue(30);
        bool ok = false;
        voqtest::runInWorker([&] { ok = panel.setACStatus(); });
        QVERIFY(ok);
    });
    QCOMPARE(frames.size(), 0);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(panel.power, quint8(0));
    // Frames of unit 0 are not taken.
    deliver(fromDevice(40, 0x201F, hex("00010001010219a1a2fb")));
    QCOMPARE(panel.power, quint8(0));
}

void TestAirConditioner::vrfFrames()
{
    AirConditioner panel;
    panel.setDeviceInfo(1, 40, 3, 0x0501, 1);
    QVERIFY(read(panel));
    // A write answer (data byte 0 = 1) is not taken.
    deliver(fromDevice(40, 0x201F, hex("010103f8000000000000")));
    QCOMPARE(panel.vrfSetPoint, quint8(26));
    deliver(fromDevice(40, 0x201F, hex("000103" "01" "03" "00" "14" "0000" "15")));
    QCOMPARE(panel.mode, quint8(3));
    QCOMPARE(panel.vrfSetPoint, quint8(20));
    QCOMPARE(panel.setPointLabel->text(), QString::fromUtf8("20 °C"));
    QCOMPARE(panel.roomTemperatureLabel->text(), QString::fromUtf8("Room Temperature(21 °C)"));
    QCOMPARE(sql(QStringLiteral("select count(*) from tbl_project_air_conditioner where status=9")), QStringLiteral("3"));
}

QTEST_MAIN(TestAirConditioner)
#include "tst_airconditioner.moc"
