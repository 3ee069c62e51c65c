// The radar-module frames as bytes: requests, which answers are taken, the
// firmware text, the two records and the pushed target report. Expected
// bytes are written out here, not taken from the codec's own tables.
#include "device/pages/records/RadarFrames.h"

#include "core/bus/BusFrame.h"

#include <QtTest>

using RadarFrames::Exchange;

Q_DECLARE_METATYPE(RadarFrames::Exchange)

namespace {

QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

// A reply of the sensor 1/60 carrying these data bytes.
QByteArray frameFrom(quint8 subnet, quint8 device, quint16 op, const QByteArray &data, quint8 toSubnet = 1,
                     quint8 toDevice = 254)
{
    const quint8 ip[4] = {192, 168, 1, 60};
    return BusFrame::buildStandard(ip, subnet, device, 0x80B0, op, toSubnet, toDevice, data);
}

ReplyView view(const QByteArray &frame)
{
    return ReplyView(reinterpret_cast<const quint8 *>(frame.constData()), frame.size());
}

// Report data bytes 0-50: selector, length, marker, length field, state 2,
// motion 0 cm / energy 17, stationary 300 cm / energy 44, maximum gates 8
// and 6, motion energies 1..12, stationary energies 101..112.
QByteArray reportData(quint8 length = 49, quint16 dataLength = 39, const QByteArray &marker = hex("f4f3f2f1"))
{
    QByteArray d;
    d.append(char(0xC4)).append(char(length)).append(marker);
    d.append(char(dataLength & 0xFF)).append(char(dataLength >> 8));
    d.append(hex("02aa"));                       // 8-9
    d.append(char(2));                           // 10 state
    d.append(hex("0000")).append(char(17));      // 11-13
    d.append(hex("2c01")).append(char(44));      // 14-16
    d.append(char(8)).append(char(6)).append(char(0x08));   // 17-19
    for (int k = 1; k <= 12; ++k)
        d.append(char(k));                       // 20-31
    d.append(char(0x08));                        // 32
    for (int k = 101; k <= 112; ++k)
        d.append(char(k));                       // 33-44
    d.append(hex("5500f8f7f6f5"));               // 45-50
    return d;
}

} // namespace

class TestRadarFrames : public QObject
{
    Q_OBJECT
private slots:
    void requests_data();
    void requests();
    void answers_data();
    void answers();
    void firmwareText_data();
    void firmwareText();
    void basicRecord_data();
    void basicRecord();
    void gateRecord();
    void keepAlive();
    void reports_data();
    void reports();
    void reportValues();
    void texts();
};

void TestRadarFrames::requests_data()
{
    QTest::addColumn<Exchange>("exchange");
    QTest::addColumn<QByteArray>("parameters");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("frameLength");
    QTest::addColumn<int>("timeoutMs");

    const QByteArray basic = hex("01020306082c01");
    const QByteArray gates = hex("7f0a0b0c0d0e0f101112131415");
    QTest::newRow("firmware") << Exchange::ReadFirmware << QByteArray() << hex("c306bbbb01f05555") << 19 << 2000;
    QTest::newRow("basic read") << Exchange::ReadBasic << QByteArray() << hex("c306bbbb01f45555") << 19 << 2000;
    QTest::newRow("motion read") << Exchange::ReadMotionSensitivity << QByteArray() << hex("c306bbbb01f15555") << 19
                                 << 2000;
    QTest::newRow("stationary read") << Exchange::ReadStationarySensitivity << QByteArray()
                                     << hex("c306bbbb01f25555") << 19 << 2000;
    QTest::newRow("coefficient read") << Exchange::ReadStationaryCoefficient << QByteArray()
                                      << hex("c306bbbb01f35555") << 19 << 2000;
    QTest::newRow("factory reset") << Exchange::FactoryReset << QByteArray() << hex("c306bbbb01005555") << 19 << 1000;
    QTest::newRow("basic write") << Exchange::WriteBasic << basic << hex("c30dbbbb080401020306082c015555") << 26
                                 << 1000;
    QTest::newRow("motion write") << Exchange::WriteMotionSensitivity << gates
                                  << hex("c313bbbb0e017f0a0b0c0d0e0f1011121314155555") << 32 << 1000;
    QTest::newRow("stationary write") << Exchange::WriteStationarySensitivity << gates
                                      << hex("c313bbbb0e027f0a0b0c0d0e0f1011121314155555") << 32 << 1000;
    QTest::newRow("coefficient write") << Exchange::WriteStationaryCoefficient << gates
                                       << hex("c313bbbb0e037f0a0b0c0d0e0f1011121314155555") << 32 << 1000;
    // A record given short is sent padded, never with the end marker moved.
    QTest::newRow("basic write short") << Exchange::WriteBasic << hex("0102") << hex("c30dbbbb0804010200000000005555")
                                       << 26 << 1000;
}

void TestRadarFrames::requests()
{
    QFETCH(Exchange, exchange);
    QFETCH(QByteArray, parameters);
    QFETCH(QByteArray, data);
    QFETCH(int, frameLength);
    QFETCH(int, timeoutMs);
    const QByteArray got = RadarFrames::request(exchange, parameters);
    QCOMPARE(got.toHex(), data.toHex());
    QCOMPARE(int(RadarFrames::frameLength(got)), frameLength);
    QCOMPARE(int(RadarFrames::spec(exchange).timeoutMs), timeoutMs);
}

void TestRadarFrames::answers_data()
{
    QTest::addColumn<Exchange>("exchange");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("parameters");

    const QByteArray seven = hex("01000702020009");
    const QByteArray thirteen = hex("05" "0102030405060708090a0b0c");
    QTest::newRow("firmware") << Exchange::ReadFirmware << hex("c30daaaa08f0") + seven + hex("5555") << true << seven;
    QTest::newRow("basic length 12") << Exchange::ReadBasic << hex("c30caaaa08f4") + seven + hex("5555") << false
                                     << QByteArray();
    QTest::newRow("basic length 13") << Exchange::ReadBasic << hex("c30daaaa08f4") + seven + hex("5555") << true
                                     << seven;
    QTest::newRow("basic length 14") << Exchange::ReadBasic << hex("c30eaaaa08f4") + seven + hex("5555") << true
                                     << seven;
    QTest::newRow("basic wrong n") << Exchange::ReadBasic << hex("c30daaaa09f4") + seven + hex("5555") << false
                                   << QByteArray();
    QTest::newRow("basic wrong start") << Exchange::ReadBasic << hex("c30daaab08f4") + seven + hex("5555") << false
                                       << QByteArray();
    QTest::newRow("basic cut short") << Exchange::ReadBasic << hex("c30daaaa08f4010203") << false << QByteArray();
    QTest::newRow("motion") << Exchange::ReadMotionSensitivity << hex("c313aaaa0ef1") + thirteen + hex("5555") << true
                            << thirteen;
    QTest::newRow("stationary answer to motion") << Exchange::ReadMotionSensitivity
                                                 << hex("c313aaaa0ef2") + thirteen + hex("5555") << false
                                                 << QByteArray();
    QTest::newRow("gate length 18") << Exchange::ReadStationaryCoefficient
                                    << hex("c312aaaa0ef3") + thirteen + hex("5555") << false << QByteArray();
    QTest::newRow("gate length 19") << Exchange::ReadStationaryCoefficient
                                    << hex("c313aaaa0ef3") + thirteen + hex("5555") << true << thirteen;
    QTest::newRow("reset") << Exchange::FactoryReset << hex("c306aaaa01005555") << true << QByteArray();
    QTest::newRow("reset length 5") << Exchange::FactoryReset << hex("c305aaaa01005555") << false << QByteArray();
    QTest::newRow("reset header only") << Exchange::FactoryReset << hex("c306aaaa0100") << true << QByteArray();
    QTest::newRow("basic write") << Exchange::WriteBasic << hex("c30daaaa0804") + seven + hex("5555") << true
                                 << QByteArray();
    QTest::newRow("basic write length 12") << Exchange::WriteBasic << hex("c30caaaa0804") + seven << false
                                           << QByteArray();
    QTest::newRow("gate write") << Exchange::WriteStationarySensitivity << hex("c313aaaa0e02") + thirteen << true
                                << QByteArray();
    QTest::newRow("gate write answered for 03") << Exchange::WriteStationarySensitivity
                                                << hex("c313aaaa0e03") + thirteen << false << QByteArray();
}

void TestRadarFrames::answers()
{
    QFETCH(Exchange, exchange);
    QFETCH(QByteArray, data);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, parameters);
    const QByteArray frame = frameFrom(1, 60, 0x2025, data);
    QCOMPARE(RadarFrames::accepts(exchange, view(frame)), accepted);
    QCOMPARE(RadarFrames::answerParameters(exchange, view(frame)).toHex(), parameters.toHex());
}

void TestRadarFrames::firmwareText_data()
{
    QTest::addColumn<QByteArray>("parameters");
    QTest::addColumn<QString>("text");
    QTest::newRow("1.0.7.2209") << hex("01000702020009") << "V1.0.7.2209";
    QTest::newRow("no leading zeros") << hex("0a14030001020c") << "V10.20.3.01212";
    QTest::newRow("too short") << hex("010007020200") << "";
}

void TestRadarFrames::firmwareText()
{
    QFETCH(QByteArray, parameters);
    QFETCH(QString, text);
    QCOMPARE(RadarFrames::firmwareText(parameters), text);
}

void TestRadarFrames::basicRecord_data()
{
    QTest::addColumn<bool>("presence");
    QTest::addColumn<int>("motionMin");
    QTest::addColumn<int>("stationaryMin");
    QTest::addColumn<int>("motionMax");
    QTest::addColumn<int>("stationaryMax");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("300 s") << true << 2 << 3 << 6 << 8 << 300 << hex("01020306082c01");
    QTest::newRow("65535 s") << false << 1 << 1 << 12 << 12 << 65535 << hex("0001010c0cffff");
    QTest::newRow("10 s") << false << 4 << 5 << 9 << 10 << 10 << hex("000405090a0a00");
    QTest::newRow("0 s") << true << 1 << 1 << 1 << 1 << 0 << hex("01010101010000");
}

void TestRadarFrames::basicRecord()
{
    QFETCH(bool, presence);
    QFETCH(int, motionMin);
    QFETCH(int, stationaryMin);
    QFETCH(int, motionMax);
    QFETCH(int, stationaryMax);
    QFETCH(int, delay);
    QFETCH(QByteArray, bytes);
    RadarFrames::BasicSetting s;
    s.presence = presence;
    s.motionMin = quint8(motionMin);
    s.stationaryMin = quint8(stationaryMin);
    s.motionMax = quint8(motionMax);
    s.stationaryMax = quint8(stationaryMax);
    s.delay = quint16(delay);
    QCOMPARE(RadarFrames::encodeBasic(s).toHex(), bytes.toHex());
    const auto back = RadarFrames::decodeBasic(bytes);
    QVERIFY(back);
    QVERIFY(*back == s);
    // Any presence byte other than 0 is on, written back as 1.
    const auto other = RadarFrames::decodeBasic(hex("05010101010000"));
    QVERIFY(other && other->presence);
    QCOMPARE(RadarFrames::encodeBasic(*other).toHex(), QByteArray("01010101010000"));
    QVERIFY(!RadarFrames::decodeBasic(hex("010101010100")));
}

void TestRadarFrames::gateRecord()
{
    const QByteArray bytes = hex("7f" "ff01020304050607080910fe");
    const auto r = RadarFrames::decodeGates(bytes);
    QVERIFY(r);
    QCOMPARE(int(r->lead), 0x7F);
    QCOMPARE(int(r->gates[0]), 0xFF);
    QCOMPARE(int(r->gates[11]), 0xFE);
    QCOMPARE(RadarFrames::encodeGates(*r).toHex(), bytes.toHex());
    QVERIFY(!RadarFrames::decodeGates(bytes.left(12)));
}

void TestRadarFrames::keepAlive()
{
    QCOMPARE(RadarFrames::keepAlive().toHex(), QByteArray("f3"));
    QCOMPARE(int(RadarFrames::kKeepAliveFrameLength), 12);
}

void TestRadarFrames::reports_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("accepted");
    const QByteArray good = reportData();
    QTest::newRow("to the broadcast address") << frameFrom(1, 60, 0x2025, good, 255, 255) << true;
    QTest::newRow("to the tool") << frameFrom(1, 60, 0x2025, good) << true;
    QTest::newRow("length 48") << frameFrom(1, 60, 0x2025, reportData(48)) << false;
    QTest::newRow("length 49") << frameFrom(1, 60, 0x2025, reportData(49)) << true;
    QTest::newRow("length 50") << frameFrom(1, 60, 0x2025, reportData(50)) << true;
    QTest::newRow("length field 38") << frameFrom(1, 60, 0x2025, reportData(49, 38)) << false;
    QTest::newRow("length field 39") << frameFrom(1, 60, 0x2025, reportData(49, 39)) << true;
    QTest::newRow("length field 40") << frameFrom(1, 60, 0x2025, reportData(49, 40)) << true;
    QTest::newRow("length field high byte") << frameFrom(1, 60, 0x2025, reportData(49, 0x0100)) << true;
    QTest::newRow("wrong marker") << frameFrom(1, 60, 0x2025, reportData(49, 39, hex("f4f3f2f0"))) << false;
    QTest::newRow("marker reversed") << frameFrom(1, 60, 0x2025, reportData(49, 39, hex("f1f2f3f4"))) << false;
    QTest::newRow("another device") << frameFrom(1, 61, 0x2025, good) << false;
    QTest::newRow("another subnet") << frameFrom(2, 60, 0x2025, good) << false;
    QTest::newRow("request operation") << frameFrom(1, 60, 0x2024, good) << false;
    QByteArray c3 = good;
    c3[0] = char(0xC3);
    QTest::newRow("command selector") << frameFrom(1, 60, 0x2025, c3) << false;
    QTest::newRow("cut after gate 11") << frameFrom(1, 60, 0x2025, good.left(44)) << false;
    QTest::newRow("cut after gate 12") << frameFrom(1, 60, 0x2025, good.left(45)) << true;
}

void TestRadarFrames::reports()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, accepted);
    QCOMPARE(bool(RadarFrames::parseReport(view(frame), 1, 60)), accepted);
}

void TestRadarFrames::reportValues()
{
    const QByteArray frame = frameFrom(1, 60, 0x2025, reportData(), 255, 255);
    const auto r = RadarFrames::parseReport(view(frame), 1, 60);
    QVERIFY(r);
    QCOMPARE(int(r->state), 2);
    QCOMPARE(int(r->motionDistanceCm), 0);
    QCOMPARE(int(r->motionEnergy), 17);
    QCOMPARE(int(r->stationaryDistanceCm), 300);
    QCOMPARE(int(r->stationaryEnergy), 44);
    QCOMPARE(int(r->maxMotionGate), 8);
    QCOMPARE(int(r->maxStationaryGate), 6);
    for (int k = 0; k < 12; ++k) {
        QCOMPARE(int(r->motionEnergies[size_t(k)]), k + 1);
        QCOMPARE(int(r->stationaryEnergies[size_t(k)]), 101 + k);
    }
}

void TestRadarFrames::texts()
{
    const struct {
        int state;
        const char *text;
    } states[] = {{0, "None"}, {1, "Motion"}, {2, "Occ"}, {3, "Occ"}, {4, "None"}, {255, "None"}};
    for (const auto &s : states)
        QCOMPARE(QString::fromLatin1(RadarFrames::targetStateText(quint8(s.state))), QString::fromLatin1(s.text));
    const struct {
        int gate;
        const char *text;
    } gates[] = {{1, "0.75(m)"}, {6, "4.50(m)"}, {8, "6.00(m)"}, {11, "8.25(m)"}, {12, "9.00(m)"}};
    for (const auto &g : gates)
        QCOMPARE(RadarFrames::gateDistanceText(g.gate), QString::fromLatin1(g.text));
}

QTEST_GUILESS_MAIN(TestRadarFrames)
#include "tst_radarframes.moc"
