// The device clock records as tables of bytes: the date and time reply
// (every invalid date, 31 April included, gives the fallback date while the
// time bytes are still taken), the write with its year and weekday bytes,
// daylight saving and time broadcasting, and replies that are refused or
// too short (the record stays as it was).
#include "core/records/ClockRecords.h"

#include <QtTest>

using namespace ClockRecords;

Q_DECLARE_METATYPE(ClockRecords::Reply)

namespace {
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}
} // namespace

class TestClockRecords : public QObject
{
    Q_OBJECT
private slots:
    void deviceTime_data();
    void deviceTime();
    void deviceTimeUntouched_data();
    void deviceTimeUntouched();
    void encodeTime_data();
    void encodeTime();
    void weekdayNames_data();
    void weekdayNames();
    void daylight_data();
    void daylight();
    void daylightEncode_data();
    void daylightEncode();
    void broadcasting_data();
    void broadcasting();
};

void TestClockRecords::deviceTime_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");

    const QDate fb(2005, 5, 18);
    QTest::newRow("leap day") << hex("f8 18 02 1d 0d 05 09") << QDate(2024, 2, 29) << true << "Thursday" << 13 << 5 << 9;
    QTest::newRow("31 december") << hex("f8 1f 0c 1f 17 3b 3b") << QDate(2031, 12, 31) << true << "Wednesday" << 23 << 59 << 59;
    QTest::newRow("year byte 0") << hex("f8 00 01 01 00 00 00") << QDate(2000, 1, 1) << true << "Saturday" << 0 << 0 << 0;
    QTest::newRow("year byte 255") << hex("f8 ff 01 01 00 00 00") << QDate(2255, 1, 1) << true << "Monday" << 0 << 0 << 0;
    QTest::newRow("month 0") << hex("f8 18 00 0a 01 02 03") << fb << false << "Wednesday" << 1 << 2 << 3;
    QTest::newRow("month 13") << hex("f8 18 0d 0a 01 02 03") << fb << false << "Wednesday" << 1 << 2 << 3;
    QTest::newRow("day 0") << hex("f8 18 05 00 01 02 03") << fb << false << "Wednesday" << 1 << 2 << 3;
    QTest::newRow("day 32") << hex("f8 18 05 20 01 02 03") << fb << false << "Wednesday" << 1 << 2 << 3;
    QTest::newRow("31 April") << hex("f8 18 04 1f 0b 0c 0d") << fb << false << "Wednesday" << 11 << 12 << 13;
    QTest::newRow("31 June") << hex("f8 18 06 1f 00 00 00") << fb << false << "Wednesday" << 0 << 0 << 0;
    QTest::newRow("30 February") << hex("f8 18 02 1e 00 00 00") << fb << false << "Wednesday" << 0 << 0 << 0;
    QTest::newRow("29 February 2023") << hex("f8 17 02 1d 00 00 00") << fb << false << "Wednesday" << 0 << 0 << 0;
    QTest::newRow("30 April exists") << hex("f8 18 04 1e 00 00 00") << QDate(2024, 4, 30) << true << "Tuesday" << 0 << 0 << 0;
    QTest::newRow("time beyond range kept raw") << hex("f8 18 01 01 1e 50 ff") << QDate(2024, 1, 1) << true << "Monday" << 30 << 80 << 255;
    QTest::newRow("extra bytes ignored") << hex("f8 18 01 02 01 02 03 aa bb") << QDate(2024, 1, 2) << true << "Tuesday" << 1 << 2 << 3;
}

void TestClockRecords::deviceTime()
{
    QFETCH(QByteArray, reply);
    QFETCH(QDate, date);
    QFETCH(bool, valid);
    QFETCH(QString, weekday);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    DeviceTime t;
    QCOMPARE(decodeDeviceTime(reply, t), Reply::Ok);
    QCOMPARE(t.date, date);
    QVERIFY(t.date.isValid());
    QCOMPARE(t.dateValid, valid);
    QCOMPARE(QString::fromLatin1(weekdayName(t.date)), weekday);
    QCOMPARE(t.hour, hour);
    QCOMPARE(t.minute, minute);
    QCOMPARE(t.second, second);
}

void TestClockRecords::deviceTimeUntouched_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ClockRecords::Reply>("result");
    QTest::newRow("refused") << hex("f5 18 02 1d 0d 05 09") << Reply::Refused;
    QTest::newRow("refused, short") << hex("00") << Reply::Refused;
    QTest::newRow("empty") << QByteArray() << Reply::Short;
    QTest::newRow("no second") << hex("f8 18 02 1d 0d 05") << Reply::Short;
    QTest::newRow("result only") << hex("f8") << Reply::Short;
}

void TestClockRecords::deviceTimeUntouched()
{
    QFETCH(QByteArray, reply);
    QFETCH(ClockRecords::Reply, result);
    DeviceTime t;
    t.date = QDate(2019, 7, 7);
    t.hour = 7;
    t.minute = 8;
    t.second = 9;
    QCOMPARE(decodeDeviceTime(reply, t), result);
    QCOMPARE(t.date, QDate(2019, 7, 7));
    QCOMPARE(t.hour, 7);
    QCOMPARE(t.minute, 8);
    QCOMPARE(t.second, 9);
}

void TestClockRecords::encodeTime_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("31 December 2031") << QDate(2031, 12, 31) << 23 << 59 << 59 << hex("1f 0c 1f 17 3b 3b 03");
    QTest::newRow("sunday") << QDate(2024, 3, 3) << 0 << 0 << 0 << hex("18 03 03 00 00 00 00");
    QTest::newRow("saturday") << QDate(2024, 3, 2) << 1 << 2 << 3 << hex("18 03 02 01 02 03 06");
    QTest::newRow("monday") << QDate(2024, 3, 4) << 12 << 0 << 0 << hex("18 03 04 0c 00 00 01");
    QTest::newRow("year 2000") << QDate(2000, 1, 1) << 0 << 0 << 0 << hex("00 01 01 00 00 00 06");
    QTest::newRow("year 2255") << QDate(2255, 6, 1) << 0 << 0 << 0 << hex("ff 06 01 00 00 00 05");
    QTest::newRow("year 2256 wraps") << QDate(2256, 6, 1) << 0 << 0 << 0 << hex("00 06 01 00 00 00 00");
    QTest::newRow("year 1999 wraps") << QDate(1999, 1, 1) << 0 << 0 << 0 << hex("ff 01 01 00 00 00 05");
    QTest::newRow("invalid date") << QDate() << 0 << 0 << 0 << QByteArray();
}

void TestClockRecords::encodeTime()
{
    QFETCH(QDate, date);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(QByteArray, data);
    QCOMPARE(encodeDeviceTime(date, hour, minute, second).toHex(' '), data.toHex(' '));
}

void TestClockRecords::weekdayNames_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("byte");
    const char *names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    for (int i = 0; i < 7; ++i) {
        const QDate d = QDate(2024, 1, 1).addDays(i);   // 1 January 2024 is a Monday
        QTest::newRow(names[i]) << d << names[i] << (i + 1) % 7;
    }
    QTest::newRow("no date") << QDate() << "Monday" << 0;
}

void TestClockRecords::weekdayNames()
{
    QFETCH(QDate, date);
    QFETCH(QString, name);
    QFETCH(int, byte);
    QCOMPARE(QString::fromLatin1(weekdayName(date)), name);
    QCOMPARE(weekdayByte(date), byte);
}

void TestClockRecords::daylight_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ClockRecords::Reply>("result");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QList<int>>("values");
    const QList<int> marked{9, 9, 9, 9};
    QTest::newRow("on") << hex("f8 01 03 1f 0a 1b") << Reply::Ok << true << QList<int>{3, 31, 10, 27};
    QTest::newRow("on as 0x80") << hex("f8 80 04 01 09 02") << Reply::Ok << true << QList<int>{4, 1, 9, 2};
    QTest::newRow("off") << hex("f8 00 01 01 01 01") << Reply::Ok << false << QList<int>{1, 1, 1, 1};
    QTest::newRow("out of range taken raw") << hex("f8 00 00 20 0d ff") << Reply::Ok << false << QList<int>{0, 32, 13, 255};
    QTest::newRow("refused") << hex("f5 01 03 1f 0a 1b") << Reply::Refused << true << marked;
    QTest::newRow("short") << hex("f8 01 03 1f 0a") << Reply::Short << true << marked;
    QTest::newRow("empty") << QByteArray() << Reply::Short << true << marked;
}

void TestClockRecords::daylight()
{
    QFETCH(QByteArray, reply);
    QFETCH(ClockRecords::Reply, result);
    QFETCH(bool, enabled);
    QFETCH(QList<int>, values);
    DaylightSaving d;
    d.enabled = true;
    d.startMonth = d.startDay = d.endMonth = d.endDay = 9;
    QCOMPARE(decodeDaylightSaving(reply, d), result);
    QCOMPARE(d.enabled, enabled);
    QCOMPARE((QList<int>{d.startMonth, d.startDay, d.endMonth, d.endDay}), values);
}

void TestClockRecords::daylightEncode_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("on") << true << QList<int>{3, 31, 10, 27} << hex("01 03 1f 0a 1b");
    QTest::newRow("off keeps the values shown") << false << QList<int>{4, 5, 6, 7} << hex("00 04 05 06 07");
}

void TestClockRecords::daylightEncode()
{
    QFETCH(bool, enabled);
    QFETCH(QList<int>, values);
    QFETCH(QByteArray, data);
    DaylightSaving d;
    d.enabled = enabled;
    d.startMonth = values[0];
    d.startDay = values[1];
    d.endMonth = values[2];
    d.endDay = values[3];
    QCOMPARE(encodeDaylightSaving(d).toHex(' '), data.toHex(' '));
}

void TestClockRecords::broadcasting_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ClockRecords::Reply>("result");
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << hex("f8 01") << Reply::Ok << true;
    QTest::newRow("on as 2") << hex("f8 02") << Reply::Ok << true;
    QTest::newRow("off") << hex("f8 00") << Reply::Ok << false;
    QTest::newRow("refused keeps") << hex("f5 00") << Reply::Refused << true;
    QTest::newRow("short keeps") << hex("f8") << Reply::Short << true;
}

void TestClockRecords::broadcasting()
{
    QFETCH(QByteArray, reply);
    QFETCH(ClockRecords::Reply, result);
    QFETCH(bool, on);
    bool value = true;
    QCOMPARE(decodeBroadcastingTime(reply, value), result);
    QCOMPARE(value, on);
    QCOMPARE(encodeBroadcastingTime(true), hex("01"));
    QCOMPARE(encodeBroadcastingTime(false), hex("00"));
    QVERIFY(confirmed(hex("f8")));
    QVERIFY(!confirmed(hex("f5")));
    QVERIFY(!confirmed(QByteArray()));
}

QTEST_GUILESS_MAIN(TestClockRecords)
#include "tst_gp_clockrecords.moc"
