// Air-conditioner payloads as tables of bytes: every decoder against
// well-formed, short and foreign replies (a refused reply leaves the record
// as it was), every encoder against its exact bytes, the mirror texts and
// the frame choice of both AC panels.
#include "core/records/AcRecords.h"

#include <QtTest>

namespace {
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

// A record whose every byte is set, to see what a decoder leaves alone.
AcStatus marked()
{
    AcStatus s;
    s.temperatureUnit = 9;
    for (auto &b : s.fanSpeedEnabled) b = 9;
    for (auto &b : s.modeEnabled) b = 9;
    for (auto &b : s.temperatureRange) b = 9;
    for (auto &b : s.rangeTail) b = 9;
    for (auto &b : s.vrfExtra) b = 9;
    s.power = s.mode = s.fanSpeed = s.coolSetPoint = s.heatSetPoint = s.autoSetPoint = s.drySetPoint = 9;
    s.roomTemperature = s.vrfSetPoint = 9;
    return s;
}

QByteArray flags(const AcStatus &s)
{
    return QByteArray(reinterpret_cast<const char *>(s.fanSpeedEnabled), 4)
        + QByteArray(reinterpret_cast<const char *>(s.modeEnabled), 5);
}
} // namespace

using OptByte = std::optional<quint8>;
Q_DECLARE_METATYPE(OptByte)

class TestAcRecords : public QObject
{
    Q_OBJECT
private slots:
    void capabilities_data();
    void capabilities();
    void ranges_data();
    void ranges();
    void statusReply_data();
    void statusReply();
    void unit();
    void control_data();
    void control();
    void vrf_data();
    void vrf();
    void vrfWriteAnswer_data();
    void vrfWriteAnswer();
    void mirrorTexts();
    void panelFrames_data();
    void panelFrames();
    void gatewayFrames_data();
    void gatewayFrames();
    void vrfFrames_data();
    void vrfFrames();
};

void TestAcRecords::capabilities_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<OptByte>("ac");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("flags");   // 4 speeds then 5 modes (09 = untouched)
    const OptByte shortForm;
    QTest::newRow("short, all listed") << hex("0400010203" "050001020304") << shortForm << true << hex("010101010101010101");
    QTest::newRow("short, speeds 0 and 3 only") << hex("0200030000" "0200010000") << shortForm << true
                                                << hex("010000010101000000");
    QTest::newRow("short, codes out of range skipped") << hex("0204000909" "0305060200") << shortForm << true
                                                       << hex("01000000" "0000010000");
    QTest::newRow("short, counts above the list size are held") << hex("0900010203" "090001020304") << shortForm
                                                                << true << hex("010101010101010101");
    QTest::newRow("short, mode list cut off") << hex("0100000000" "030001") << shortForm << false
                                              << hex("090909090909090909");
    QTest::newRow("short, no mode count") << hex("0100000000") << shortForm << false << hex("090909090909090909");
    QTest::newRow("short, empty") << QByteArray() << shortForm << false << hex("090909090909090909");
    QTest::newRow("long") << hex("f802" "01000201" "0100030000") << OptByte(2) << true << hex("010002010100030000");
    QTest::newRow("long, AC byte 0") << hex("f800" "01010101" "0101010101") << OptByte(0) << true
                                     << hex("010101010101010101");
    QTest::newRow("long, other AC") << hex("f803" "01010101" "0101010101") << OptByte(2) << false
                                    << hex("090909090909090909");
    QTest::newRow("long, no 0xF8") << hex("f502" "01010101" "0101010101") << OptByte(2) << false
                                   << hex("090909090909090909");
    QTest::newRow("long, one flag missing") << hex("f802" "01010101" "01010101") << OptByte(2) << false
                                            << hex("090909090909090909");
}

void TestAcRecords::capabilities()
{
    QFETCH(QByteArray, reply);
    QFETCH(OptByte, ac);
    QFETCH(bool, ok);
    QFETCH(QByteArray, flags);
    AcStatus s = marked();
    QCOMPARE(AcRecords::decodeCapabilities(reply, ac, s), ok);
    QCOMPARE(::flags(s).toHex(), flags.toHex());
    QCOMPARE(s.temperatureUnit, quint8(9));
}

void TestAcRecords::ranges_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<OptByte>("ac");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("limits");  // six limits then the tail
    QTest::newRow("short: unit byte skipped") << hex("10201222141e" "01" "aabb") << OptByte() << true
                                              << hex("10201222141e" "aabb");
    QTest::newRow("short, tail missing") << hex("10201222141e" "01" "aa") << OptByte() << false
                                         << hex("090909090909" "0909");
    QTest::newRow("long: no unit byte") << hex("f801" "10201222141e" "aabb") << OptByte(1) << true
                                        << hex("10201222141e" "aabb");
    QTest::newRow("long, other AC") << hex("f802" "10201222141e" "aabb") << OptByte(1) << false
                                    << hex("090909090909" "0909");
    QTest::newRow("long, tail missing") << hex("f801" "10201222141e" "aa") << OptByte(1) << false
                                        << hex("090909090909" "0909");
}

void TestAcRecords::ranges()
{
    QFETCH(QByteArray, reply);
    QFETCH(OptByte, ac);
    QFETCH(bool, ok);
    QFETCH(QByteArray, limits);
    AcStatus s = marked();
    QCOMPARE(AcRecords::decodeRanges(reply, ac, s), ok);
    const QByteArray got = QByteArray(reinterpret_cast<const char *>(s.temperatureRange), 6)
        + QByteArray(reinterpret_cast<const char *>(s.rangeTail), 2);
    QCOMPARE(got.toHex(), limits.toHex());
    QCOMPARE(s.temperatureUnit, quint8(9));
}

void TestAcRecords::statusReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<OptByte>("ac");
    QTest::addColumn<bool>("ok");
    // power, cool, mode, fan, room, heat, auto, dry
    QTest::addColumn<QByteArray>("fields");
    QTest::newRow("short") << hex("01" "18" "32" "ee" "fb" "1c" "ee" "17" "19" "ee") << OptByte() << true
                           << hex("01" "18" "03" "02" "fb" "1c" "17" "19");
    QTest::newRow("short without the unused last byte") << hex("00" "10" "10" "00" "14" "11" "00" "12" "13")
                                                        << OptByte() << true << hex("00" "10" "01" "00" "14" "11" "12" "13");
    QTest::newRow("short, dry set point missing") << hex("01" "18" "32" "00" "fb" "1c" "00" "17") << OptByte() << false
                                                  << hex("0909000909090909");
    QTest::newRow("long") << hex("f805" "01" "18" "43" "00" "16" "1c" "00" "17" "19" "00") << OptByte(5) << true
                          << hex("01" "18" "04" "03" "16" "1c" "17" "19");
    QTest::newRow("long, other AC") << hex("f804" "01" "18" "43" "00" "16" "1c" "00" "17" "19" "00") << OptByte(5)
                                    << false << hex("0909000909090909");
}

void TestAcRecords::statusReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(OptByte, ac);
    QFETCH(bool, ok);
    QFETCH(QByteArray, fields);
    AcStatus s = marked();
    QCOMPARE(AcRecords::decodeStatusReply(reply, ac, s), ok);
    if (!ok) {
        QVERIFY(s == marked());
        return;
    }
    const char got[8] = {char(s.power), char(s.coolSetPoint), char(s.mode), char(s.fanSpeed),
                         char(s.roomTemperature), char(s.heatSetPoint), char(s.autoSetPoint), char(s.drySetPoint)};
    QCOMPARE(QByteArray(got, 8).toHex(), fields.toHex());
    QCOMPARE(s.vrfSetPoint, quint8(9));
}

void TestAcRecords::unit()
{
    AcStatus s = marked();
    QVERIFY(!AcRecords::decodeUnit(QByteArray(), s));
    QCOMPARE(s.temperatureUnit, quint8(9));
    QVERIFY(AcRecords::decodeUnit(hex("01"), s));
    QCOMPARE(s.temperatureUnit, quint8(1));
    QCOMPARE(AcRecords::numberedRequest(std::nullopt), QByteArray());
    QCOMPARE(AcRecords::numberedRequest(quint8(0)), hex("00"));
    QCOMPARE(AcRecords::numberedRequest(quint8(7)), hex("07"));
}

void TestAcRecords::control_data()
{
    QTest::addColumn<OptByte>("ac");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("short, 8 bytes") << OptByte() << hex("01" "18" "32" "01" "1c" "17" "19" "00");
    QTest::newRow("long, AC byte 0") << OptByte(0) << hex("00" "01" "18" "32" "01" "1c" "17" "19" "00");
    QTest::newRow("long, AC byte 2") << OptByte(2) << hex("02" "01" "18" "32" "01" "1c" "17" "19" "00");
}

void TestAcRecords::control()
{
    QFETCH(OptByte, ac);
    QFETCH(QByteArray, bytes);
    AcStatus s;
    s.power = 1;
    s.coolSetPoint = 0x18;
    s.mode = 3;
    s.fanSpeed = 2;
    s.heatSetPoint = 0x1c;
    s.autoSetPoint = 0x17;
    s.drySetPoint = 0x19;
    s.roomTemperature = 0x55;      // not part of a control
    s.vrfSetPoint = 0x44;
    QCOMPARE(AcRecords::encodeControl(s, ac).toHex(), bytes.toHex());
}

void TestAcRecords::vrf_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::newRow("record of unit 3") << hex("000103" "01" "01" "02" "1a" "a1a2" "fb") << true;
    QTest::newRow("write answer head") << hex("010103" "01" "01" "02" "1a" "a1a2" "fb") << false;
    QTest::newRow("other unit") << hex("000104" "01" "01" "02" "1a" "a1a2" "fb") << false;
    QTest::newRow("second byte not 1") << hex("000003" "01" "01" "02" "1a" "a1a2" "fb") << false;
    QTest::newRow("room byte missing") << hex("000103" "01" "01" "02" "1a" "a1a2") << false;
}

void TestAcRecords::vrf()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    QCOMPARE(AcRecords::encodeVrfRead(3).toHex(), QByteArray("000103"));
    AcStatus s = marked();
    QCOMPARE(AcRecords::decodeVrfRecord(reply, 3, s), ok);
    if (!ok) {
        QVERIFY(s == marked());
        return;
    }
    QCOMPARE(s.power, quint8(1));
    QCOMPARE(s.mode, quint8(1));
    QCOMPARE(s.fanSpeed, quint8(2));
    QCOMPARE(s.vrfSetPoint, quint8(0x1a));
    QCOMPARE(s.vrfExtra[0], quint8(0xa1));
    QCOMPARE(s.vrfExtra[1], quint8(0xa2));
    QCOMPARE(s.roomTemperature, quint8(0xfb));
    QCOMPARE(s.coolSetPoint, quint8(9));    // the thermostat set points stay

    AcStatus w;
    w.power = 1;
    w.mode = 3;
    w.fanSpeed = 1;
    w.vrfSetPoint = 25;
    w.coolSetPoint = 99;
    QCOMPARE(AcRecords::encodeVrfWrite(w, 3).toHex(), QByteArray("010103" "01" "03" "01" "19" "03" "01" "00"));
}

void TestAcRecords::vrfWriteAnswer_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("0xF8") << hex("010103f8") << true;
    QTest::newRow("0xF5") << hex("010103f5") << false;
    QTest::newRow("no byte 3") << hex("010103") << false;
}

void TestAcRecords::vrfWriteAnswer()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, confirmed);
    QCOMPARE(AcRecords::vrfWriteConfirmed(reply), confirmed);
}

void TestAcRecords::mirrorTexts()
{
    AcStatus s;
    QVERIFY(AcRecords::decodeCapabilities(hex("0200030000" "0400010304"), std::nullopt, s));
    QVERIFY(AcRecords::decodeRanges(hex("10201222141e" "00" "0000"), std::nullopt, s));
    // dry (code 4) is available but not written
    QCOMPARE(AcRecords::functionText(s), QStringLiteral("1_0_0_1_1_1_0_1"));
    QCOMPARE(AcRecords::highLimitText(s), QStringLiteral("32_34_30"));
    QCOMPARE(AcRecords::lowLimitText(s), QStringLiteral("16_18_20"));
    s.fanSpeedEnabled[1] = 7;     // nonzero counts as available
    QCOMPARE(AcRecords::functionText(s), QStringLiteral("1_1_0_1_1_1_0_1"));
}

void TestAcRecords::panelFrames_data()
{
    QTest::addColumn<quint16>("op");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<uint>("acNo");
    QTest::addColumn<int>("offset");   // -1: not taken
    QTest::addColumn<int>("channel");
    const QByteArray rec = hex("01181000161c001719ee");
    QTest::newRow("E0ED short, AC 0") << quint16(0xE0ED) << qint64(37) << rec << 0u << 0 << 1;
    QTest::newRow("E0ED short, AC 1 not taken") << quint16(0xE0ED) << qint64(37) << rec << 1u << -1 << 0;
    QTest::newRow("E0ED long with byte 0, AC 0") << quint16(0xE0ED) << qint64(39) << hex("f800") + rec << 0u << 2 << 1;
    QTest::newRow("E0ED long, AC 2") << quint16(0xE0ED) << qint64(39) << hex("f802") + rec << 2u << 2 << 3;
    QTest::newRow("E0ED long, other AC") << quint16(0xE0ED) << qint64(39) << hex("f803") + rec << 2u << -1 << 0;
    QTest::newRow("E0ED long without 0xF8") << quint16(0xE0ED) << qint64(39) << hex("f502") + rec << 2u << -1 << 0;
    QTest::newRow("E0ED wrong length") << quint16(0xE0ED) << qint64(38) << hex("f8") + rec << 0u << -1 << 0;
    QTest::newRow("E0EF short, AC 0") << quint16(0xE0EF) << qint64(38) << hex("f8") + rec << 0u << 1 << 1;
    QTest::newRow("E0EF long, AC 0 not taken") << quint16(0xE0EF) << qint64(39) << hex("f800") + rec << 0u << -1 << 0;
    QTest::newRow("E0EF long, AC 4") << quint16(0xE0EF) << qint64(39) << hex("f804") + rec << 4u << 2 << 5;
    QTest::newRow("E0EF short, AC 4 not taken") << quint16(0xE0EF) << qint64(38) << hex("f8") + rec << 4u << -1 << 0;
    QTest::newRow("other op") << quint16(0xE0EC) << qint64(37) << rec << 0u << -1 << 0;
}

void TestAcRecords::panelFrames()
{
    QFETCH(quint16, op);
    QFETCH(qint64, length);
    QFETCH(QByteArray, data);
    QFETCH(uint, acNo);
    QFETCH(int, offset);
    QFETCH(int, channel);
    const auto m = AcRecords::matchPanelFrame(op, length, data, acNo);
    QCOMPARE(m.has_value(), offset >= 0);
    if (m) {
        QCOMPARE(m->offset, offset);
        QCOMPARE(m->channel, channel);
    }
}

void TestAcRecords::gatewayFrames_data()
{
    QTest::addColumn<quint16>("op");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<uint>("acNo");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("channel");
    const QByteArray rec = hex("01181000161c001719ee");
    QTest::newRow("E0ED short, AC 1") << quint16(0xE0ED) << qint64(37) << rec << 1u << 0 << 1;
    QTest::newRow("E0ED long byte 0, AC 1") << quint16(0xE0ED) << qint64(39) << hex("f800") + rec << 1u << 2 << 1;
    QTest::newRow("E0EF short, AC 1") << quint16(0xE0EF) << qint64(38) << hex("f8") + rec << 1u << 1 << 1;
    QTest::newRow("E0EF long, AC 1 not taken") << quint16(0xE0EF) << qint64(39) << hex("f800") + rec << 1u << -1 << 0;
    QTest::newRow("E0ED long byte 2, AC 3") << quint16(0xE0ED) << qint64(39) << hex("f802") + rec << 3u << 2 << 3;
    QTest::newRow("E0EF long byte 2, AC 3") << quint16(0xE0EF) << qint64(39) << hex("f802") + rec << 3u << 2 << 3;
    QTest::newRow("E0ED long byte 3, AC 3") << quint16(0xE0ED) << qint64(39) << hex("f803") + rec << 3u << -1 << 0;
    QTest::newRow("E0ED short, AC 3") << quint16(0xE0ED) << qint64(37) << rec << 3u << -1 << 0;
    QTest::newRow("AC 0 takes nothing (short)") << quint16(0xE0ED) << qint64(37) << rec << 0u << -1 << 0;
    QTest::newRow("AC 0 takes nothing (long 0xFF)") << quint16(0xE0ED) << qint64(39) << hex("f8ff") + rec << 0u << -1 << 0;
}

void TestAcRecords::gatewayFrames()
{
    QFETCH(quint16, op);
    QFETCH(qint64, length);
    QFETCH(QByteArray, data);
    QFETCH(uint, acNo);
    QFETCH(int, offset);
    QFETCH(int, channel);
    const auto m = AcRecords::matchGatewayFrame(op, length, data, acNo);
    QCOMPARE(m.has_value(), offset >= 0);
    if (m) {
        QCOMPARE(m->offset, offset);
        QCOMPARE(m->channel, channel);
    }
}

void TestAcRecords::vrfFrames_data()
{
    QTest::addColumn<quint16>("op");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<uint>("acNo");
    QTest::addColumn<bool>("taken");
    QTest::newRow("read record") << quint16(0x201F) << hex("00010301010219a1a2fb") << 3u << true;
    QTest::newRow("write answer") << quint16(0x201F) << hex("010103f8") << 3u << false;
    QTest::newRow("other unit") << quint16(0x201F) << hex("00010401010219a1a2fb") << 3u << false;
    QTest::newRow("unit 0 takes nothing") << quint16(0x201F) << hex("00010001010219a1a2fb") << 0u << false;
    QTest::newRow("request op") << quint16(0x201E) << hex("000103") << 3u << false;
}

void TestAcRecords::vrfFrames()
{
    QFETCH(quint16, op);
    QFETCH(QByteArray, data);
    QFETCH(uint, acNo);
    QFETCH(bool, taken);
    QCOMPARE(AcRecords::matchVrfFrame(op, data, acNo), taken);
}

QTEST_GUILESS_MAIN(TestAcRecords)
#include "tst_acrecords.moc"
