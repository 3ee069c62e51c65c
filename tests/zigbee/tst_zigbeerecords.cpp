// Sub-device records of the second-generation Zigbee gateways: the decoder
// on wire records written by python (struct, floats "<f") in both framings,
// records cut short, type codes and model ids.
#include "TestApp.h"

#include "core/records/ZigbeeRecords.h"

#include <QHash>
#include <QtTest>

#include <cstring>

namespace {

const char kWireScript[] = R"PY(
import sys
sys.path.insert(0, sys.argv[1])
from zigbee_wire import *
T = bytes([0x07, 0xE8, 1, 2, 3, 4, 5])
sec = dict(zone=9, alarm=1, extra=0x55, tamper=1, low=1, failed=0, extra_value=b"\x01\x02\x03\x04", battery=80)
multi = f(350.0) + f(22.5) + bytes([45]) + f(600.0) + f(12.5) + f(125.0) + f(300.0)
cases = {
  "power": record(0x10, 0x0102, power(0xFF, 1, 1.5, 230.0, 0.25, 0.0, 1, 5), type="1401", model="PM-1",
                  comment=b"Kitchen" + b"\xff" * 13, endpoint=2, time=T),
  "lighting": record(0x11, 300, lighting(3, 0, 1, 75, 2700.5, 0x012C, 200), type="1110", time=T),
  "commentWhole": record(0x11, 1, lighting(), comment=b"AB\xff\xffCD" + bytes(13) + b"Z"),
  "sec1203": record(0x12, 7, security(typed=b"\x01\x00\x07\x09", **sec), type="1203", time=T),
  "sec1207": record(0x12, 7, security(typed=b"\x01\x00\x07\x09", **sec), type="1207"),
  "sec1204": record(0x12, 7, security(typed=b"\x01\x02\x06\x86", **sec), type="1204"),
  "sec1206": record(0x12, 7, security(typed=b"\x21\x05\x06\x07", **sec), type="1206"),
  "sec1202": record(0x12, 7, security(typed=b"\x03\x09\x08\x08", **sec), type="1202"),
  "sec12A3": record(0x12, 7, security(typed=b"\x03\x09\x08\x08", **sec), type="12A3"),
  "secBlank": record(0x12, 7, security(typed=b"\x03\x09\x08\x08", **sec), type="    "),
  "sec120": record(0x12, 7, security(typed=b"\x03\x09\x08\x08", **sec), type=" 120"),
  "curtain": record(0x13, 40, curtain(0xFF, 1, 60, 2, 0, 1, 3), type="1201", time=T),
  "fan": record(0x14, 41, fan(1, 1, -5, 0xFB, 1, 3, 2, 1), type="1304", time=T),
  "scene": record(0x15, 42, scene(4, 1, 2), type="1501", time=T),
  "kep": record(0x16, 43, kep(1, 1, 23, 0x012A), type="1601", time=T),
  "env1301": record(0x17, 50, environment(5, 1, b"\x09\x08\x07\x06", 77, f(21.5)), type="1301", time=T),
  "env1302": record(0x17, 50, environment(values=bytes([55])), type="1302"),
  "env1303": record(0x17, 50, environment(values=multi), type="1303", model="PMT300"),
  "env1303multi": record(0x17, 50, environment(values=multi), type="1303", model="PMT300-SGM-ZTN-MKL"),
  "env1303lower": record(0x17, 50, environment(values=multi), type="1303", model="pmt300-sgm-ztn-mkl"),
  "env1314": record(0x17, 50, environment(values=f(12.5)), type="1314"),
  "env1315": record(0x17, 50, environment(values=f(600.0)), type="1315"),
  "env1316": record(0x17, 50, environment(values=f(125.0)), type="1316"),
  "env1317": record(0x17, 50, environment(values=f(300.0)), type="1317"),
  "env1319": record(0x17, 50, environment(values=f(21.5) + bytes([40]) + f(12.5) + f(125.0)), type="1319", model="OTHER"),
  "env1319hs2": record(0x17, 50, environment(values=f(21.5) + bytes([40]) + f(12.5) + f(125.0)), type="1319",
                       model="HS2AQ-EF-3.0"),
  "env1319hs3": record(0x17, 50, environment(values=f(21.5) + bytes([40]) + f(612.0)), type="1319",
                       model="HS3AQ-EFA-3.0"),
  "env1319full": record(0x17, 50, environment(values=f(21.5) + bytes([40]) + f(12.5) + f(125.0)), type="1319",
                        model="HS2AQ-EF-3.0HS2AQ-EF-3.0HS2AQ-EF"),
  "env1304": record(0x17, 50, environment(values=f(21.5)), type="1304"),
  "unknown84": record(0x99, 12, unknown(0x42, 1), time=T),
  "unknown114": record(0x99, 12, unknown(0x42, 1), time=T, size=114),
}
for name, wire in cases.items():
    print(name, wire.hex())
)PY";

QHash<QString, QByteArray> g_wire;

QByteArray detailOf(const QByteArray &wire, quint8 code)
{
    QByteArray d;
    d.append(char(0x7B)).append(char(code)).append(wire.left(2)).append(char(0xF8)).append(wire.mid(2));
    return d;
}

// Decodes a python-made record in both framings; both must give the same
// bytes, and a record cut one byte short is refused in both.
template<typename Record>
Record decodeBoth(const QString &name, bool longUnknown = false)
{
    const QByteArray wire = g_wire.value(name);
    const quint8 code = ZigbeeRecordClass<Record>::code;
    if (wire.size() != zigbeeRecordSize(code, longUnknown))
        qFatal("record %s has %d bytes", qPrintable(name), int(wire.size()));
    Record list{};
    Record detail{};
    const auto *w = reinterpret_cast<const quint8 *>(wire.constData());
    if (!decodeZigbeeRecord(w, wire.size(), list, longUnknown))
        qFatal("list framing refused %s", qPrintable(name));
    const QByteArray d = detailOf(wire, code);
    if (!decodeZigbeeDetail(reinterpret_cast<const quint8 *>(d.constData()), d.size(), detail, longUnknown))
        qFatal("detail framing refused %s", qPrintable(name));
    if (std::memcmp(&list, &detail, sizeof list) != 0)
        qFatal("the two framings differ on %s", qPrintable(name));
    return list;
}

QByteArray bytesOf(const char *p, int n) { return QByteArray(p, n); }
QByteArray bytesOf(const quint8 *p, int n) { return QByteArray(reinterpret_cast<const char *>(p), n); }

} // namespace

class TestZigbeeRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void recordSizes();
    void powerManagement();
    void lighting();
    void commentTakenWholeWhenItsLastByteIsNotFF();
    void securityTypeBytes_data();
    void securityTypeBytes();
    void curtainFanSceneKep();
    void environmentPlacement_data();
    void environmentPlacement();
    void unknownLayouts();
    void shortRecordsRefused_data();
    void shortRecordsRefused();
    void typeCodes_data();
    void typeCodes();
};

void TestZigbeeRecords::initTestCase()
{
    QString out;
    QString err;
    QVERIFY2(voqtest::runPython(QString::fromLatin1(kWireScript), {QStringLiteral(VOQ_TEST_SOURCE_DIR "/zigbee")}, &out, &err),
             qPrintable(err));
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(' '));
        QCOMPARE(parts.size(), 2);
        g_wire.insert(parts[0], QByteArray::fromHex(parts[1].toLatin1()));
    }
    QVERIFY(g_wire.size() > 30);
}

void TestZigbeeRecords::recordSizes()
{
    const struct { quint8 code; bool longUnknown; int size; } rows[] = {
        {0x10, false, 102}, {0x11, false, 93}, {0x12, false, 100}, {0x13, false, 89}, {0x14, false, 90},
        {0x15, false, 85}, {0x16, false, 87}, {0x17, false, 116}, {0x99, false, 84}, {0x99, true, 114},
        {0x18, false, 0}, {0x00, false, 0},
    };
    for (const auto &r : rows)
        QCOMPARE(zigbeeRecordSize(r.code, r.longUnknown), r.size);
    // The old 114-byte unknown layout: type 0x80AF below 1.06 only.
    QVERIFY(zigbeeUnknownIsLong(0x80AF, 1.05f));
    QVERIFY(zigbeeUnknownIsLong(0x80AF, 0.0f));
    QVERIFY(!zigbeeUnknownIsLong(0x80AF, 1.06f));
    QVERIFY(!zigbeeUnknownIsLong(0x80AF, 1.07f));
    QVERIFY(!zigbeeUnknownIsLong(0x80B5, 1.05f));
}

void TestZigbeeRecords::powerManagement()
{
    const auto r = decodeBoth<tagVOQPowerManagement>(QStringLiteral("power"));
    QCOMPARE(r.recordNo, quint16(0x0102));
    QCOMPARE(bytesOf(r.address, 16), QByteArray("00158D0001A2B3C4"));
    QCOMPARE(bytesOf(r.type, 4), QByteArray("1401"));
    QCOMPARE(zigbeeFieldText(r.modelId), QStringLiteral("PM-1"));
    // Seven letters, then thirteen 0xFF dropped to 0.
    QCOMPARE(bytesOf(r.comment, 20), QByteArray("Kitchen") + QByteArray(13, '\0'));
    QCOMPARE(r.endpointId, quint8(2));
    QCOMPARE(r.channelNo, quint8(0xFF));
    QCOMPARE(r.online, quint8(1));
    QCOMPARE(r.consumption, 1.5f);
    QCOMPARE(r.voltage, 230.0f);
    QCOMPARE(r.current, 0.25f);
    QCOMPARE(r.activePower, 0.0f);
    QCOMPARE(r.state, quint8(1));
    QCOMPARE(r.alarm, quint8(5));
    QCOMPARE(bytesOf(r.lastUpdateTime, 7).toHex(), QByteArray("07e80102030405"));
}

void TestZigbeeRecords::lighting()
{
    const auto r = decodeBoth<tagVOQLighting>(QStringLiteral("lighting"));
    QCOMPARE(r.recordNo, quint16(300));
    QCOMPARE(r.hue, quint16(300));   // bytes 01 2C
    QCOMPARE(r.channelNo, quint8(3));
    QCOMPARE(r.online, quint8(0));
    QCOMPARE(r.state, quint8(1));
    QCOMPARE(r.level, quint8(75));
    QCOMPARE(r.temperature, 2700.5f);
    QCOMPARE(r.saturation, quint8(200));
    QCOMPARE(bytesOf(r.lastUpdateTime, 7).toHex(), QByteArray("07e80102030405"));
}

void TestZigbeeRecords::commentTakenWholeWhenItsLastByteIsNotFF()
{
    const auto r = decodeBoth<tagVOQLighting>(QStringLiteral("commentWhole"));
    QCOMPARE(bytesOf(r.comment, 20).toHex(), QByteArray("4142ffff4344000000000000000000000000005a"));
}

void TestZigbeeRecords::securityTypeBytes_data()
{
    // command, commandExtra, lockState, doorState, soundVolume, smokeGasType,
    // secFunctionFlag, sec24HourMode, secMode, secDelay
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("typed");
    QTest::newRow("1203 door lock") << "sec1203" << QByteArray::fromHex("00000100070000000000");
    QTest::newRow("1207 fills nothing") << "sec1207" << QByteArray::fromHex("00000000000000000000");
    QTest::newRow("1204 arming bytes") << "sec1204" << QByteArray::fromHex("00000000000001020686");
    QTest::newRow("1206 smoke and gas") << "sec1206" << QByteArray::fromHex("00000000002100000000");
    QTest::newRow("1202 command") << "sec1202" << QByteArray::fromHex("03090000000000000000");
    QTest::newRow("12A3 reads 12") << "sec12A3" << QByteArray::fromHex("00000000000000000000");
    QTest::newRow("blanks read 0") << "secBlank" << QByteArray::fromHex("00000000000000000000");
    QTest::newRow("blank 120 reads 120") << "sec120" << QByteArray::fromHex("00000000000000000000");
}

void TestZigbeeRecords::securityTypeBytes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, typed);
    const auto r = decodeBoth<tagVOQSecurity>(name);
    const quint8 got[] = {r.command, r.commandExtra, r.lockState, r.doorState, r.soundVolume, r.smokeGasType,
                          r.secFunctionFlag, r.sec24HourMode, r.secMode, r.secDelay};
    QCOMPARE(bytesOf(got, 10).toHex(), typed.toHex());
    // The fields every security record carries.
    QCOMPARE(r.recordNo, quint16(7));
    QCOMPARE(r.zoneNo, quint8(9));
    QCOMPARE(r.alarm, quint8(1));
    QCOMPARE(r.securityExtraByte, quint8(0x55));
    QCOMPARE(r.tamper, quint8(1));
    QCOMPARE(r.batteryLow, quint8(1));
    QCOMPARE(r.batteryStatus, quint8(0));
    QCOMPARE(bytesOf(r.securityExtraValue, 4).toHex(), QByteArray("01020304"));
    QCOMPARE(r.batteryPercentage, quint8(80));
}

void TestZigbeeRecords::curtainFanSceneKep()
{
    const auto c = decodeBoth<tagVOQCurtain>(QStringLiteral("curtain"));
    const quint8 curtain[] = {c.curtainNo, c.online, c.level, c.runMode, c.calibrateMode, c.workMode, c.ledMode};
    QCOMPARE(bytesOf(curtain, 7).toHex(), QByteArray("ff013c02000103"));
    QCOMPARE(c.recordNo, quint16(40));
    QCOMPARE(bytesOf(c.lastUpdateTime, 7).toHex(), QByteArray("07e80102030405"));

    const auto f = decodeBoth<tagVOQFanTemperature>(QStringLiteral("fan"));
    QCOMPARE(f.roomTemperature, qint8(-5));
    QCOMPARE(f.settingTemperature, quint8(0xFB));
    const quint8 fan[] = {f.acNo, f.online, f.state, f.workMode, f.fanMode, f.temperatureUnit};
    QCOMPARE(bytesOf(fan, 6).toHex(), QByteArray("010101030201"));
    QCOMPARE(bytesOf(f.lastUpdateTime, 7).toHex(), QByteArray("07e80102030405"));

    const auto s = decodeBoth<tagVOQSceneSwitch>(QStringLiteral("scene"));
    QCOMPARE(s.keyNo, quint8(4));
    QCOMPARE(s.online, quint8(1));
    QCOMPARE(s.onOffStatusReverse, quint8(2));
    QCOMPARE(bytesOf(s.lastUpdateTime, 7).toHex(), QByteArray("07e80102030405"));

    const auto k = decodeBoth<tagVOQKEP>(QStringLiteral("kep"));
    QCOMPARE(k.deviceType, quint16(298));   // bytes 01 2A at 78
    QCOMPARE(k.online, quint8(1));
    QCOMPARE(k.subnetId, quint8(1));
    QCOMPARE(k.deviceId, quint8(23));
    QCOMPARE(k.recordNo, quint16(43));
    QCOMPARE(bytesOf(k.lastUpdateTime, 7).toHex(), QByteArray("07e80102030405"));
}

void TestZigbeeRecords::environmentPlacement_data()
{
    QTest::addColumn<QString>("name");
    // temperature, humidity, illuminance, pm25, co2, hcho, voc
    QTest::addColumn<QList<float>>("values");
    QTest::newRow("1301") << "env1301" << QList<float>{21.5f, 0, 0, 0, 0, 0, 0};
    QTest::newRow("1302") << "env1302" << QList<float>{0, 55, 0, 0, 0, 0, 0};
    QTest::newRow("1303 other model") << "env1303" << QList<float>{0, 0, 350, 0, 0, 0, 0};
    QTest::newRow("1303 PMT300-SGM-ZTN-MKL") << "env1303multi" << QList<float>{22.5f, 45, 350, 12.5f, 600, 125, 300};
    QTest::newRow("1303 model in lower case") << "env1303lower" << QList<float>{0, 0, 350, 0, 0, 0, 0};
    QTest::newRow("1314") << "env1314" << QList<float>{0, 0, 0, 12.5f, 0, 0, 0};
    QTest::newRow("1315") << "env1315" << QList<float>{0, 0, 0, 0, 600, 0, 0};
    QTest::newRow("1316") << "env1316" << QList<float>{0, 0, 0, 0, 0, 125, 0};
    QTest::newRow("1317") << "env1317" << QList<float>{0, 0, 0, 0, 0, 0, 300};
    QTest::newRow("1319 other model") << "env1319" << QList<float>{21.5f, 40, 0, 0, 0, 0, 0};
    QTest::newRow("1319 HS2AQ-EF-3.0") << "env1319hs2" << QList<float>{21.5f, 40, 0, 12.5f, 0, 125, 0};
    QTest::newRow("1319 HS3AQ-EFA-3.0") << "env1319hs3" << QList<float>{21.5f, 40, 0, 0, 612, 0, 0};
    QTest::newRow("1319 model filling 32 bytes") << "env1319full" << QList<float>{21.5f, 40, 0, 0, 0, 0, 0};
    QTest::newRow("1304 no values") << "env1304" << QList<float>{0, 0, 0, 0, 0, 0, 0};
}

void TestZigbeeRecords::environmentPlacement()
{
    QFETCH(QString, name);
    QFETCH(QList<float>, values);
    const auto r = decodeBoth<tagVOQEnvironment>(name);
    const QList<float> got{r.temperature, float(r.humidity), r.illuminance, r.pm25, r.co2, r.hcho, r.voc};
    QCOMPARE(got, values);
    QCOMPARE(r.recordNo, quint16(50));
    QCOMPARE(r.environmentNo, quint8(5));
}

void TestZigbeeRecords::unknownLayouts()
{
    const auto shortRecord = decodeBoth<tagVOQUnknown>(QStringLiteral("unknown84"), false);
    const auto longRecord = decodeBoth<tagVOQUnknown>(QStringLiteral("unknown114"), true);
    for (const tagVOQUnknown &r : {shortRecord, longRecord}) {
        QCOMPARE(r.recordNo, quint16(12));
        QCOMPARE(r.unknownExtraByte, quint8(0x42));
        QCOMPARE(r.online, quint8(1));
        QCOMPARE(bytesOf(r.lastUpdateTime, 7).toHex(), QByteArray("07e80102030405"));
    }
    // The 84-byte layout read as the long one is cut short.
    tagVOQUnknown r{};
    const QByteArray wire = g_wire.value(QStringLiteral("unknown84"));
    QVERIFY(!decodeZigbeeRecord(reinterpret_cast<const quint8 *>(wire.constData()), wire.size(), r, true));
}

void TestZigbeeRecords::shortRecordsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    for (const char *n : {"power", "lighting", "sec1203", "curtain", "fan", "scene", "kep", "env1301", "unknown84"})
        QTest::newRow(n) << QString::fromLatin1(n) << 0;
}

void TestZigbeeRecords::shortRecordsRefused()
{
    QFETCH(QString, name);
    const QByteArray wire = g_wire.value(name);
    const quint16 number = quint16(quint8(wire[0]) << 8 | quint8(wire[1]));
    quint8 code = 0;
    for (quint8 c : {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x99})
        if (zigbeeRecordSize(c) == wire.size())
            code = c;
    QVERIFY(code != 0);
    // A record in memory beforehand: refused decodes leave it as it was.
    tagVOQEnvironment before{};
    before.recordNo = 0xBEEF;
    tagVOQEnvironment out = before;   // large enough for every record type
    const auto *w = reinterpret_cast<const quint8 *>(wire.constData());
    QVERIFY(!decodeZigbeeWire(code, w, wire.size() - 1, &out, false));
    const QByteArray d = detailOf(wire, code);
    QVERIFY(!decodeZigbeeDetailData(code, reinterpret_cast<const quint8 *>(d.constData()), d.size() - 1, &out, false));
    QVERIFY(std::memcmp(&out, &before, sizeof out) == 0);
    // Exactly the bytes needed are enough.
    QVERIFY(decodeZigbeeDetailData(code, reinterpret_cast<const quint8 *>(d.constData()), d.size(), &out, false));
    QCOMPARE(out.recordNo, number);
    QVERIFY(!decodeZigbeeWire(0x18, w, wire.size(), &out, false));
}

void TestZigbeeRecords::typeCodes_data()
{
    QTest::addColumn<QByteArray>("chars");
    QTest::addColumn<int>("code");
    QTest::newRow("1105") << QByteArray("1105") << 1105;
    QTest::newRow("12A3") << QByteArray("12A3") << 12;
    QTest::newRow("four blanks") << QByteArray("    ") << 0;
    QTest::newRow("blank 120") << QByteArray(" 120") << 120;
    QTest::newRow("letters") << QByteArray("ABCD") << 0;
    QTest::newRow("digits 0402") << QByteArray("0402") << 402;
    QTest::newRow("NUL bytes") << QByteArray(4, '\0') << 0;
    QTest::newRow("sign") << QByteArray("-12A") << -12;
}

void TestZigbeeRecords::typeCodes()
{
    QFETCH(QByteArray, chars);
    QFETCH(int, code);
    QCOMPARE(zigbeeTypeCode(chars.constData()), code);
}

QTEST_GUILESS_MAIN(TestZigbeeRecords)
#include "tst_zigbeerecords.moc"
