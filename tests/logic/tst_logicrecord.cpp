// The logic condition records as bytes: the three-relay module's 30 bytes
// (enable word, relation, delay, targets, time window, weekday mask and the
// logic index), the bus converter's 20 and the panels' 12; the read reply
// shifted by two bytes; the live status report of each.
#include "pages/logic/records/LogicRecord.h"

#include <QtTest>

using namespace LogicRecord;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A condition with only the given kinds checked.
Condition conditionWith(const QStringList &kinds, bool valid)
{
    Condition c;
    c.valid = valid;
    for (const QString &k : kinds)
        c.enabled.insert(k, true);
    return c;
}

} // namespace

class TestLogicRecord : public QObject
{
    Q_OBJECT
private slots:
    void enableWord_data();
    void enableWord();
    void timeWindow_data();
    void timeWindow();
    void delay_data();
    void delay();
    void weekdays_data();
    void weekdays();
    void header_data();
    void header();
    void targetsAndRelation();
    void readReplyIsShiftedByTwo();
    void readRefusesShortAndFailedReplies_data();
    void readRefusesShortAndFailedReplies();
    void liveStatus();
    void busConverterRecord_data();
    void busConverterRecord();
    void panelRecord_data();
    void panelRecord();
    void shortLayoutsReadBack_data();
    void shortLayoutsReadBack();
    void liveStatusOfEachLayout_data();
    void liveStatusOfEachLayout();
};

void TestLogicRecord::enableWord_data()
{
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("bytes67");
    QTest::newRow("relay 1 + week, valid") << QStringList{"relay1", "week"} << true << hex("8404");
    QTest::newRow("relay 1 + week, invalid") << QStringList{"relay1", "week"} << false << hex("0404");
    QTest::newRow("relay 2") << QStringList{"relay2"} << false << hex("0100");
    QTest::newRow("relay 3") << QStringList{"relay3"} << false << hex("4000");
    QTest::newRow("flag A") << QStringList{"flagA"} << false << hex("0008");
    QTest::newRow("flag B") << QStringList{"flagB"} << false << hex("0010");
    QTest::newRow("time") << QStringList{"time"} << false << hex("0200");
    QTest::newRow("nothing, valid") << QStringList{} << true << hex("8000");
    QTest::newRow("everything, valid")
        << QStringList{"relay1", "relay2", "relay3", "flagA", "flagB", "time", "week"} << true << hex("c71c");
}

void TestLogicRecord::enableWord()
{
    QFETCH(QStringList, kinds);
    QFETCH(bool, valid);
    QFETCH(QByteArray, bytes67);
    const QByteArray record = encode(threeRelayLayout(), 1, conditionWith(kinds, valid));
    QCOMPARE(record.size(), 30);
    QCOMPARE(record.mid(6, 2).toHex(), bytes67.toHex());

    // And back through a read reply: every kind's bit, the valid bit ignored.
    QByteArray reply = hex("1200f8") + QByteArray(5, '\0') + record.mid(6);
    Condition read;
    QCOMPARE(decode(threeRelayLayout(), reply, read), ReadResult::Ok);
    for (const char *k : {"relay1", "relay2", "relay3", "flagA", "flagB", "time", "week"})
        QCOMPARE(read.isEnabled(QLatin1String(k)), kinds.contains(QLatin1String(k)));
    QVERIFY(!read.valid);
}

void TestLogicRecord::timeWindow_data()
{
    // {start mode, start position, start minutes, end mode, end position, end minutes}
    QTest::addColumn<QVector<int>>("values");
    QTest::addColumn<QByteArray>("bytes21to28");
    QTest::newRow("sunrise before 0:30, time 23:59 before")
        << QVector<int>{2, 2, 30, 1, 2, 23 * 60 + 59} << hex("0202001e0102059f");
    QTest::newRow("time 0:00 at point, isha after 1:00")
        << QVector<int>{1, 1, 0, 9, 3, 60} << hex("010100000903003c");
    QTest::newRow("no selection gives code 0") << QVector<int>{0, 0, 0, 0, 0, 0} << hex("0000000000000000");
}

void TestLogicRecord::timeWindow()
{
    QFETCH(QVector<int>, values);
    QFETCH(QByteArray, bytes21to28);
    Condition c;
    c.values.insert("time", values);
    const QByteArray record = encode(threeRelayLayout(), 1, c);
    QCOMPARE(record.mid(21, 8).toHex(), bytes21to28.toHex());
}

void TestLogicRecord::delay_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QByteArray>("bytes910");
    QTest::newRow("0") << 0 << hex("0000");
    QTest::newRow("17:59:58") << 64798 << hex("fd1e");
    QTest::newRow("17:59:59") << 64799 << hex("fd1f");
    QTest::newRow("1:00:00") << 3600 << hex("0e10");
}

void TestLogicRecord::delay()
{
    QFETCH(int, seconds);
    QFETCH(QByteArray, bytes910);
    Condition c;
    c.delaySeconds = seconds;
    QCOMPARE(encode(threeRelayLayout(), 1, c).mid(9, 2).toHex(), bytes910.toHex());
}

void TestLogicRecord::weekdays_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("byte29");
    // The editor's mask: bit 0 Sunday, bit 1 Monday ... bit 6 Saturday.
    QTest::newRow("Monday and Sunday") << 0x03 << 0x03;
    QTest::newRow("Saturday") << 0x40 << 0x40;
    QTest::newRow("bit 7 never sent") << 0xFF << 0x7F;
}

void TestLogicRecord::weekdays()
{
    QFETCH(int, mask);
    QFETCH(int, byte29);
    Condition c;
    c.values.insert("week", {mask});
    QCOMPARE(int(quint8(encode(threeRelayLayout(), 1, c).at(29))), byte29);
}

void TestLogicRecord::header_data()
{
    QTest::addColumn<int>("logic");
    QTest::addColumn<QByteArray>("bytes0to5");
    QTest::newRow("logic 1") << 1 << hex("130000010100");
    QTest::newRow("logic 31") << 31 << hex("131e0001011e");
    QTest::newRow("logic 32") << 32 << hex("131f0001011f");
}

void TestLogicRecord::header()
{
    QFETCH(int, logic);
    QFETCH(QByteArray, bytes0to5);
    QCOMPARE(encode(threeRelayLayout(), logic, Condition()).left(6).toHex(), bytes0to5.toHex());
}

void TestLogicRecord::targetsAndRelation()
{
    Condition c;
    c.values.insert("relay1", {1});
    c.values.insert("relay2", {0});
    c.values.insert("relay3", {1});
    c.values.insert("flagA", {200, 1});
    c.values.insert("flagB", {240, 0});
    c.orRelation = true;
    const QByteArray record = encode(threeRelayLayout(), 1, c);
    // relation 0 = OR; relays 11-13; 14-16 zero; flag A 17-18, flag B 19-20.
    QCOMPARE(record.mid(8, 1).toHex(), QByteArray("00"));
    QCOMPARE(record.mid(11, 10).toHex(), QByteArray("010001000000c801f000"));
    c.orRelation = false;
    QCOMPARE(int(encode(threeRelayLayout(), 1, c).at(8)), 1);
}

void TestLogicRecord::readReplyIsShiftedByTwo()
{
    // Reply bytes 8-31 are record bytes 6-29.
    const QByteArray reply = hex("1204f8" "0000000000"   // selector, index, result, unused 3-7
                                 "0404"                   // enable: relay 1 + week
                                 "00"                     // relation 0: OR
                                 "0e11"                   // delay 3601 s
                                 "010001"                 // relays
                                 "000000"
                                 "d2" "01" "00" "00"      // flag A 210 on, flag B 0 off
                                 "02" "03" "0078"         // sunrise after 2:00
                                 "01" "01" "059f"         // time at point 23:59
                                 "42");                   // Monday, Saturday
    Condition c;
    QCOMPARE(decode(threeRelayLayout(), reply, c), ReadResult::Ok);
    QVERIFY(c.isEnabled("relay1") && c.isEnabled("week"));
    QVERIFY(!c.isEnabled("relay2") && !c.isEnabled("time"));
    QVERIFY(c.orRelation);
    QCOMPARE(c.delaySeconds, 3601);
    QCOMPARE(c.values.value("relay1"), QVector<int>{1});
    QCOMPARE(c.values.value("relay2"), QVector<int>{0});
    QCOMPARE(c.values.value("relay3"), QVector<int>{1});
    QCOMPARE(c.values.value("flagA"), (QVector<int>{210, 1}));
    QCOMPARE(c.values.value("flagB"), (QVector<int>{0, 0}));
    QCOMPARE(c.values.value("time"), (QVector<int>{2, 3, 120, 1, 1, 1439}));
    QCOMPARE(c.values.value("week"), QVector<int>{0x42});

    // A relation byte other than 0 is AND.
    QByteArray and2 = reply;
    and2[10] = 2;
    QCOMPARE(decode(threeRelayLayout(), and2, c), ReadResult::Ok);
    QVERIFY(!c.orRelation);
}

void TestLogicRecord::readRefusesShortAndFailedReplies_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("expected");
    QTest::newRow("31 bytes") << 31 << 0xF8 << int(ReadResult::Short);
    QTest::newRow("32 bytes") << 32 << 0xF8 << int(ReadResult::Ok);
    QTest::newRow("33 bytes") << 33 << 0xF8 << int(ReadResult::Ok);
    QTest::newRow("result F5") << 32 << 0xF5 << int(ReadResult::Failed);
    QTest::newRow("two bytes") << 2 << 0xF8 << int(ReadResult::Short);
}

void TestLogicRecord::readRefusesShortAndFailedReplies()
{
    QFETCH(int, length);
    QFETCH(int, result);
    QFETCH(int, expected);
    QByteArray reply(length, char(0x11));
    reply[0] = 0x12;
    if (length > 2)
        reply[2] = char(result);
    Condition c;
    c.delaySeconds = 77;
    QCOMPARE(int(decode(threeRelayLayout(), reply, c)), expected);
    if (expected != int(ReadResult::Ok))
        QCOMPARE(c.delaySeconds, 77);   // untouched
}

void TestLogicRecord::liveStatus()
{
    const QByteArray reply = hex("1400f8" "004b" "010001" "000000" "d201" "c800" "1a" "0c" "1f" "17" "3b" "3a" "07");
    const auto s = decodeLiveStatus(reply);
    QVERIFY(s);
    QCOMPARE(s->runningSeconds, 75);
    QCOMPARE(s->relays, (QVector<bool>{true, false, true}));
    QCOMPARE(s->flagANumber, 210);
    QVERIFY(s->flagAOn);
    QCOMPARE(s->flagBNumber, 200);
    QVERIFY(!s->flagBOn);
    QCOMPARE(s->year, 2026);
    QCOMPARE(s->month, 12);
    QCOMPARE(s->day, 31);
    QCOMPARE(s->hour, 23);
    QCOMPARE(s->minute, 59);
    QCOMPARE(s->second, 58);
    QCOMPARE(s->weekday, 7);
    QVERIFY(!decodeLiveStatus(reply.left(21)));
    QByteArray failed = reply;
    failed[2] = char(0xF5);
    QVERIFY(!decodeLiveStatus(failed));
}

// A condition from a compact description: kinds checked, then per kind its
// values as the record carries them.
Condition condition(const QStringList &kinds, bool valid, const QHash<QString, QVector<int>> &values,
                    bool orRelation = false, int delay = 0)
{
    Condition c = conditionWith(kinds, valid);
    c.values = values;
    c.orRelation = orRelation;
    c.delaySeconds = delay;
    return c;
}

void TestLogicRecord::busConverterRecord_data()
{
    QTest::addColumn<int>("logic");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QVector<int>>("time");   // mode, position, minutes
    QTest::addColumn<int>("delay");
    QTest::addColumn<QByteArray>("record");
    // Flag A 210 on, flag B 0 off, week mask Monday + Sunday, AND.
    QTest::newRow("flag A and week, valid")
        << 1 << QStringList{"flagA", "week"} << true << QVector<int>{0, 0, 0} << 0
        << hex("130000010100" "8009" "01" "0000" "d201" "0000" "00000000" "03");
    QTest::newRow("flag A and week, invalid")
        << 1 << QStringList{"flagA", "week"} << false << QVector<int>{0, 0, 0} << 0
        << hex("130000010100" "0009" "01" "0000" "d201" "0000" "00000000" "03");
    QTest::newRow("sunset before 1:15, logic 32")
        << 32 << QStringList{"time"} << true << QVector<int>{3, 2, 75} << 0
        << hex("131f0001011f" "8004" "01" "0000" "d201" "0000" "0302004b" "03");
    QTest::newRow("flag B, delay 17:59:59")
        << 2 << QStringList{"flagB"} << false << QVector<int>{1, 1, 1439} << 64799
        << hex("130100010101" "0002" "01" "fd1f" "d201" "0000" "0101059f" "03");
    QTest::newRow("everything, delay 18:00:00 as stored")
        << 1 << QStringList{"flagA", "flagB", "time", "week"} << true << QVector<int>{9, 3, 60} << 64800
        << hex("130000010100" "800f" "01" "fd20" "d201" "0000" "0903003c" "03");
}

void TestLogicRecord::busConverterRecord()
{
    QFETCH(int, logic);
    QFETCH(QStringList, kinds);
    QFETCH(bool, valid);
    QFETCH(QVector<int>, time);
    QFETCH(int, delay);
    QFETCH(QByteArray, record);
    const Condition c = condition(kinds, valid,
                                  {{"flagA", {210, 1}}, {"flagB", {0, 0}}, {"time", time}, {"week", {0x03}}},
                                  false, delay);
    const QByteArray bytes = encode(busConverterLayout(), logic, c);
    QCOMPARE(bytes.toHex(), record.toHex());
    // 20 data bytes: a frame of 11 + 20.
    QCOMPARE(11 + bytes.size(), 31);
}

void TestLogicRecord::panelRecord_data()
{
    QTest::addColumn<int>("logic");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QVector<int>>("time");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("sunrise before 0:30, time and week, valid")
        << 1 << QStringList{"time", "week"} << true << QVector<int>{2, 2, 30} << 0x03
        << hex("130000010100" "83" "02" "02" "001e" "03");
    QTest::newRow("the same invalid, week unchecked: mask still sent")
        << 1 << QStringList{"time"} << false << QVector<int>{2, 2, 30} << 0x03
        << hex("130000010100" "01" "02" "02" "001e" "03");
    QTest::newRow("time 23:59, logic 32")
        << 32 << QStringList{"time"} << true << QVector<int>{1, 2, 1439} << 0x40
        << hex("131f0001011f" "81" "01" "02" "059f" "40");
    QTest::newRow("no selection: codes 0") << 5 << QStringList{} << false << QVector<int>{0, 0, 0} << 0
                                           << hex("130400010104" "00" "00" "00" "0000" "00");
    QTest::newRow("1440 minutes as stored") << 1 << QStringList{"week"} << true << QVector<int>{1, 1, 1440} << 0x7F
                                            << hex("130000010100" "82" "01" "01" "05a0" "7f");
}

void TestLogicRecord::panelRecord()
{
    QFETCH(int, logic);
    QFETCH(QStringList, kinds);
    QFETCH(bool, valid);
    QFETCH(QVector<int>, time);
    QFETCH(int, mask);
    QFETCH(QByteArray, record);
    // Relation and delay have no place in this record.
    const Condition c = condition(kinds, valid, {{"time", time}, {"week", {mask}}}, true, 3600);
    const QByteArray bytes = encode(panelLayout(), logic, c);
    QCOMPARE(bytes.toHex(), record.toHex());
    QCOMPARE(11 + bytes.size(), 23);
}

void TestLogicRecord::shortLayoutsReadBack_data()
{
    QTest::addColumn<bool>("panel");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    // Reply byte n = record byte n - 2; bytes 3-7 unused.
    QTest::newRow("converter: flags, sunset before 1:15, week")
        << false << hex("1200f8" "0000000000" "ff0b" "00" "ffff" "d301" "e400" "0302004b" "41") << int(ReadResult::Ok);
    QTest::newRow("converter: 21 bytes") << false << hex("1200f8" "0000000000" "000b" "00" "0000" "d301" "e400" "03020004")
                                         << int(ReadResult::Short);
    QTest::newRow("panel: enable byte, 1440 minutes")
        << true << hex("1200f8" "0000000000" "ff" "01" "01" "05a0" "41") << int(ReadResult::Ok);
    QTest::newRow("panel: 13 bytes") << true << hex("1200f8" "0000000000" "03" "01" "01" "05a0")
                                     << int(ReadResult::Short);
    QTest::newRow("panel: result F5") << true << hex("1200f5" "0000000000" "03" "01" "01" "05a0" "41")
                                      << int(ReadResult::Failed);
}

void TestLogicRecord::shortLayoutsReadBack()
{
    QFETCH(bool, panel);
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    Condition c;
    QCOMPARE(int(decode(panel ? panelLayout() : busConverterLayout(), reply, c)), result);
    if (result != int(ReadResult::Ok))
        return;
    if (panel) {
        // Bits 0 and 1 only; the other bits of the byte say nothing.
        QVERIFY(c.isEnabled("time") && c.isEnabled("week"));
        QCOMPARE(c.values.value("time"), (QVector<int>{1, 1, 1440}));
        QCOMPARE(c.values.value("week"), QVector<int>{0x41});
        QCOMPARE(c.delaySeconds, 0);
        return;
    }
    // Reply byte 8 (bits 8-15) is not read; bits 0-3 of byte 9.
    QVERIFY(c.isEnabled("flagA") && c.isEnabled("flagB") && !c.isEnabled("time") && c.isEnabled("week"));
    QVERIFY(c.orRelation);
    QCOMPARE(c.delaySeconds, 65535);
    QCOMPARE(c.values.value("flagA"), (QVector<int>{211, 1}));
    QCOMPARE(c.values.value("flagB"), (QVector<int>{228, 0}));
    QCOMPARE(c.values.value("time"), (QVector<int>{3, 2, 75}));
    QCOMPARE(c.values.value("week"), QVector<int>{0x41});
}

void TestLogicRecord::liveStatusOfEachLayout_data()
{
    QTest::addColumn<bool>("panel");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("converter")
        << false << hex("1400f8" "0102" "d301" "e400" "1a0c1f173b3a" "03") << true;
    QTest::newRow("converter, 15 bytes") << false << hex("1400f8" "0102" "d301" "e400" "1a0c1f173b3a") << false;
    QTest::newRow("panel") << true << hex("1400f8" "1a0c1f173b3a" "03") << true;
    QTest::newRow("panel, 9 bytes") << true << hex("1400f8" "1a0c1f173b3a") << false;
    QTest::newRow("panel, result F5") << true << hex("1400f5" "1a0c1f173b3a" "03") << false;
}

void TestLogicRecord::liveStatusOfEachLayout()
{
    QFETCH(bool, panel);
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    const auto s = decodeLiveStatus(panel ? panelLayout() : busConverterLayout(), reply);
    QCOMPARE(bool(s), accepted);
    if (!s)
        return;
    QCOMPARE(s->year, 2026);
    QCOMPARE(s->month, 12);
    QCOMPARE(s->day, 31);
    QCOMPARE(s->hour, 23);
    QCOMPARE(s->minute, 59);
    QCOMPARE(s->second, 58);
    QCOMPARE(s->weekday, 3);
    QVERIFY(s->relays.isEmpty());
    if (panel)
        return;
    QCOMPARE(s->runningSeconds, 258);
    QCOMPARE(s->flagANumber, 211);
    QVERIFY(s->flagAOn);
    QCOMPARE(s->flagBNumber, 228);
    QVERIFY(!s->flagBOn);
}

QTEST_APPLESS_MAIN(TestLogicRecord)
#include "tst_logicrecord.moc"
