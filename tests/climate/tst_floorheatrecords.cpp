// Floor-heating payloads as tables of bytes: range and status replies in
// both numbered forms (a refused reply leaves the record as it was), the
// Panel Control encoder and the frames the panel takes.
#include "core/records/FloorHeatRecords.h"

#include <QtTest>

namespace {
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

FhStatus marked()
{
    FhStatus s;
    s.temperatureUnit = s.lowLimit = s.highLimit = s.power = s.setPoint = s.roomTemperature = 9;
    return s;
}

QByteArray fields(const FhStatus &s)
{
    const char b[6] = {char(s.temperatureUnit), char(s.lowLimit), char(s.highLimit), char(s.power), char(s.setPoint),
                       char(s.roomTemperature)};
    return QByteArray(b, 6);
}
} // namespace

class TestFloorHeatRecords : public QObject
{
    Q_OBJECT
private slots:
    void range_data();
    void range();
    void status_data();
    void status();
    void panelControl_data();
    void panelControl();
    void frames_data();
    void frames();
};

void TestFloorHeatRecords::range_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<uint>("fhNo");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("after");     // unit, low, high, power, set point, room
    QTest::newRow("short") << hex("f8051e") << 0u << true << hex("09051e090909");
    QTest::newRow("short, 0xF5") << hex("f5051e") << 0u << false << hex("090909090909");
    QTest::newRow("short, high missing") << hex("f805") << 0u << false << hex("090909090909");
    QTest::newRow("long") << hex("02f8051e") << 2u << true << hex("09051e090909");
    QTest::newRow("long, wrong echo") << hex("01f8051e") << 2u << false << hex("090909090909");
    QTest::newRow("long, 0xF8 not after the echo") << hex("f802051e") << 2u << false << hex("090909090909");
}

void TestFloorHeatRecords::range()
{
    QFETCH(QByteArray, reply);
    QFETCH(uint, fhNo);
    QFETCH(bool, ok);
    QFETCH(QByteArray, after);
    FhStatus s = marked();
    QCOMPARE(FloorHeatRecords::decodeRange(reply, fhNo, s), ok);
    QCOMPARE(fields(s).toHex(), after.toHex());
    QCOMPARE(FloorHeatRecords::numberedRequest(fhNo), fhNo ? QByteArray(1, char(fhNo)) : QByteArray());
}

void TestFloorHeatRecords::status_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<uint>("fhNo");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("after");     // unit, low, high, power, set point, room
    // unit, room, power, mode, set points Normal, Day, Night, Away
    QTest::newRow("short, Normal") << hex("00fb0101" "14151617") << 0u << true << hex("000909" "0114fb");
    QTest::newRow("short, Away") << hex("01160004" "14151617") << 0u << true << hex("010909" "0017" "16");
    QTest::newRow("short, Auto keeps the set point") << hex("00160105" "14151617") << 0u << true << hex("000909" "0109" "16");
    QTest::newRow("short, mode 0 keeps the set point") << hex("00160100" "14151617") << 0u << true
                                                       << hex("000909" "0109" "16");
    QTest::newRow("short, one set point missing") << hex("00160101" "141516") << 0u << false << hex("090909090909");
    QTest::newRow("long, Night") << hex("03" "00160103" "14151617") << 3u << true << hex("000909" "0116" "16");
    QTest::newRow("long, wrong number") << hex("02" "00160103" "14151617") << 3u << false << hex("090909090909");
}

void TestFloorHeatRecords::status()
{
    QFETCH(QByteArray, reply);
    QFETCH(uint, fhNo);
    QFETCH(bool, ok);
    QFETCH(QByteArray, after);
    FhStatus s = marked();
    QCOMPARE(FloorHeatRecords::decodeStatusReply(reply, fhNo, s), ok);
    QCOMPARE(fields(s).toHex(), after.toHex());
}

void TestFloorHeatRecords::panelControl_data()
{
    QTest::addColumn<uint>("fhNo");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("heater 0, power") << 0u << 20 << 1 << hex("1401000001");
    QTest::newRow("heater 0, set point") << 0u << 24 << 0x1a << hex("181a000001");
    QTest::newRow("heater 1, power") << 1u << 20 << 0 << hex("231400");
    QTest::newRow("heater 2, set point") << 2u << 24 << 0x1a << hex("23181a");
}

void TestFloorHeatRecords::panelControl()
{
    QFETCH(uint, fhNo);
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(QByteArray, bytes);
    QCOMPARE(FloorHeatRecords::encodePanelControl(fhNo, quint8(type), quint8(value)).toHex(), bytes.toHex());
}

void TestFloorHeatRecords::frames_data()
{
    using M = FloorHeatRecords::FrameMatch;
    QTest::addColumn<quint16>("op");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<uint>("fhNo");
    QTest::addColumn<int>("kind");      // -1: not taken
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("channel");
    QTest::newRow("E3D9 long set point") << quint16(0xE3D9) << qint64(30) << hex("23181a") << 1u << int(M::SetPoint) << 2 << 2;
    QTest::newRow("E3D9 long power") << quint16(0xE3D9) << qint64(30) << hex("231401") << 2u << int(M::Power) << 2 << 3;
    QTest::newRow("E3D9 long without 35") << quint16(0xE3D9) << qint64(30) << hex("221401") << 1u << -1 << 0 << 0;
    QTest::newRow("E3D9 short, heater 1 ignores") << quint16(0xE3D9) << qint64(29) << hex("1401") << 1u << -1 << 0 << 0;
    QTest::newRow("E3D9 short power") << quint16(0xE3D9) << qint64(29) << hex("1401") << 0u << int(M::Power) << 1 << 1;
    QTest::newRow("E3D9 short set point") << quint16(0xE3D9) << qint64(29) << hex("181a") << 0u << int(M::SetPoint) << 1 << 1;
    QTest::newRow("E3D9 short other type") << quint16(0xE3D9) << qint64(29) << hex("151a") << 0u << -1 << 0 << 0;
    QTest::newRow("E3D9 long, heater 0 ignores") << quint16(0xE3D9) << qint64(30) << hex("231401") << 0u << -1 << 0 << 0;
    QTest::newRow("1945 long, heater 2") << quint16(0x1945) << qint64(36) << hex("02" "00160101" "14151617") << 2u
                                         << int(M::Status) << 1 << 3;
    QTest::newRow("1945 long of another heater") << quint16(0x1945) << qint64(36) << hex("01" "00160101" "14151617")
                                                 << 2u << -1 << 0 << 0;
    QTest::newRow("1945 long with 0, heater 0") << quint16(0x1945) << qint64(36) << hex("00" "00160101" "14151617")
                                                << 0u << int(M::Status) << 1 << 1;
    QTest::newRow("1945 short, heater 0") << quint16(0x1945) << qint64(35) << hex("00160101" "14151617") << 0u
                                          << int(M::Status) << 0 << 1;
    QTest::newRow("1945 short, heater 1 ignores") << quint16(0x1945) << qint64(35) << hex("00160101" "14151617") << 1u
                                                  << -1 << 0 << 0;
}

void TestFloorHeatRecords::frames()
{
    QFETCH(quint16, op);
    QFETCH(qint64, length);
    QFETCH(QByteArray, data);
    QFETCH(uint, fhNo);
    QFETCH(int, kind);
    QFETCH(int, offset);
    QFETCH(int, channel);
    const auto m = FloorHeatRecords::matchFrame(op, length, data, fhNo);
    QCOMPARE(m.has_value(), kind >= 0);
    if (m) {
        QCOMPARE(int(m->kind), kind);
        QCOMPARE(m->offset, offset);
        QCOMPARE(m->channel, channel);
    }
}

QTEST_GUILESS_MAIN(TestFloorHeatRecords)
#include "tst_floorheatrecords.moc"
