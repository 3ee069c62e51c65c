// The RGBW dimmer's step record and sequence requests and replies as bytes:
// the colour scale in both directions, the time fields, the requests, the
// replies (short, failed, over-announced) and the delete plans.
#include "pages/scene/rgbw/records/RgbwStepRecord.h"

#include <QtTest>

using namespace RgbwSequence;

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

RgbwStepRecord step(int sequence, int index, int flags = 0x80)
{
    RgbwStepRecord r;
    r.sequence = quint8(sequence);
    r.step = quint8(index);
    r.flags = quint8(flags);
    r.red = quint8(10 + index);
    r.stepTime = 1000;
    r.fadeTime = 500;
    return r;
}
} // namespace

class TestRgbwRecords : public QObject
{
    Q_OBJECT
private slots:
    void colourScale_data();
    void colourScale();
    void colourRoundTripKeepsEveryPercent();
    void timeFields_data();
    void timeFields();
    void recordBytes();
    void requests();
    void stepWriteFitsOneFrame();
    void stepPageReplies_data();
    void stepPageReplies();
    void commentReplies_data();
    void commentReplies();
    void cycleReplies_data();
    void cycleReplies();
    void writeResults();
    void deletePlans();
};

void TestRgbwRecords::colourScale_data()
{
    QTest::addColumn<int>("component");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("shown");   // the component a re-read shows
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("1") << 1 << 0 << 0;
    QTest::newRow("2 (0.78 %)") << 2 << 1 << 3;
    QTest::newRow("100") << 100 << 39 << 99;
    QTest::newRow("128 (50.2 %)") << 128 << 50 << 128;
    QTest::newRow("200") << 200 << 78 << 199;
    QTest::newRow("199") << 199 << 78 << 199;
    QTest::newRow("254") << 254 << 100 << 255;
    QTest::newRow("255") << 255 << 100 << 255;
    QTest::newRow("above 255") << 300 << 100 << 255;
    QTest::newRow("below 0") << -5 << 0 << 0;
}

void TestRgbwRecords::colourScale()
{
    QFETCH(int, component);
    QFETCH(int, percent);
    QFETCH(int, shown);
    QCOMPARE(percentFromComponent(component), percent);
    QCOMPARE(componentFromPercent(percent), shown);
    // A step re-read and written without edits sends what it read.
    QCOMPARE(percentFromComponent(shown), percent);
}

void TestRgbwRecords::colourRoundTripKeepsEveryPercent()
{
    for (int p = 0; p <= 100; ++p)
        QCOMPARE(percentFromComponent(componentFromPercent(p)), p);
    QCOMPARE(componentFromPercent(150), 255);
}

void TestRgbwRecords::timeFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ms");
    QTest::newRow("empty") << "" << 100;
    QTest::newRow("letters") << "abc" << 100;
    QTest::newRow("50") << "50" << 100;
    QTest::newRow("99") << "99" << 100;
    QTest::newRow("100") << "100" << 100;
    QTest::newRow("101") << "101" << 101;
    QTest::newRow("59999") << "59999" << 59999;
    QTest::newRow("60000") << "60000" << 60000;
    QTest::newRow("60001") << "60001" << 60000;
    QTest::newRow("huge") << "99999999999999999999" << 100;
}

void TestRgbwRecords::timeFields()
{
    QFETCH(QString, text);
    QFETCH(int, ms);
    QCOMPARE(timeFromText(text), ms);
}

void TestRgbwRecords::recordBytes()
{
    const QByteArray bytes = hex("02 05 80 4e 27 00 28 ea 60 00 64");
    const auto r = RgbwStepRecord::fromBytes(bytes);
    QVERIFY(r);
    QCOMPARE(int(r->sequence), 2);
    QCOMPARE(int(r->step), 5);
    QVERIFY(r->enabled());
    QCOMPARE(int(r->red), 78);
    QCOMPARE(int(r->green), 39);
    QCOMPARE(int(r->blue), 0);
    QCOMPARE(int(r->brightness), 40);
    QCOMPARE(int(r->stepTime), 60000);
    QCOMPARE(int(r->fadeTime), 100);
    QCOMPARE(r->bytes(), bytes);
    QVERIFY(!RgbwStepRecord::fromBytes(bytes.left(10)));
    QVERIFY(!RgbwStepRecord::fromBytes(bytes, 1));
    QVERIFY(!RgbwStepRecord::fromBytes(bytes, -1));
    QVERIFY(!RgbwStepRecord::fromBytes(hex("02 05 00 4e 27 00 28 ea 60 00 64"))->enabled());
}

void TestRgbwRecords::requests()
{
    QCOMPARE(commentReadRequest(3), hex("3a 03 00"));
    const QByteArray comment = commentWriteRequest(7, QStringLiteral("Party"));
    QCOMPARE(comment.size(), 25);
    QCOMPARE(comment, hex("3b 00 01 01 07") + QByteArray("Party").leftJustified(20, '\0'));
    // Cut at a character boundary: ten two-byte letters fill the 20 bytes.
    QCOMPARE(commentWriteRequest(0, QString::fromUtf8("αβγδεζηθικλ")).mid(5),
             QString::fromUtf8("αβγδεζηθικ").toUtf8());
    QCOMPARE(cycleReadRequest(), hex("40"));
    QCOMPARE(cycleWriteRequest({1, 2, 3, 4, 5, 6, 7, 255}), hex("41 08 01 02 03 04 05 06 07 ff"));
    QCOMPARE(stepPageRequest(2), hex("2c ff 02"));
    QCOMPARE(runRequest(5), hex("01 05 00 00"));
    QCOMPARE(stepWriteRequest({step(1, 0)}), hex("2d 00 01 01") + step(1, 0).bytes());
}

void TestRgbwRecords::stepWriteFitsOneFrame()
{
    QCOMPARE(maxRecordsPerWrite(), 21);
    QList<RgbwStepRecord> records;
    for (int i = 0; i < 22; ++i)
        records << step(0, i);
    QCOMPARE(stepWriteRequest(records.mid(0, 21)).size(), 4 + 21 * 11);   // 235 data bytes
    QVERIFY(stepWriteRequest(records).isEmpty());
    QVERIFY(stepWriteRequest({}).isEmpty());
}

void TestRgbwRecords::stepPageReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("records");
    const QByteArray two = step(0, 0).bytes() + step(0, 1).bytes();
    QTest::newRow("two records") << hex("2c ff f8 00 00 00 01 02") + two << true << 1 << 2;
    QTest::newRow("three pages") << hex("2c ff f8 00 00 00 03 01") + two.left(11) << true << 3 << 1;
    QTest::newRow("no records") << hex("2c ff f8 00 00 00 00 00") << true << 0 << 0;
    QTest::newRow("count beyond the reply") << hex("2c ff f8 00 00 00 01 05") + two << true << 1 << 2;
    QTest::newRow("half a record") << hex("2c ff f8 00 00 00 01 02") + two.left(16) << true << 1 << 1;
    QTest::newRow("more records than announced") << hex("2c ff f8 00 00 00 01 01") + two << true << 1 << 1;
    QTest::newRow("no count") << hex("2c ff f8 00 00 00 01") << false << 0 << 0;
    QTest::newRow("failed") << hex("2c ff f5 00 00 00 01 02") + two << false << 0 << 0;
    QTest::newRow("other page request") << hex("2c 00 f8 00 00 00 01 02") + two << false << 0 << 0;
    QTest::newRow("empty") << QByteArray() << false << 0 << 0;
}

void TestRgbwRecords::stepPageReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    QFETCH(int, pages);
    QFETCH(int, records);
    const StepPage page = stepPageFromReply(reply, 0);
    QCOMPARE(page.ok, ok);
    QCOMPARE(page.pages, pages);
    QCOMPARE(page.records.size(), records);
    if (records > 0)
        QCOMPARE(page.records.first(), step(0, 0));
}

void TestRgbwRecords::commentReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("comment");
    const QByteArray head = hex("3a 02 f8 11 22 33 44 55");
    QTest::newRow("text") << head + QByteArray("Evening").leftJustified(20, '\0') << true << "Evening";
    QTest::newRow("0xFF padded") << head + QByteArray("Dawn").leftJustified(20, '\xff') << true << "Dawn";
    QTest::newRow("full 20 bytes") << head + QByteArray("ABCDEFGHIJKLMNOPQRST") << true << "ABCDEFGHIJKLMNOPQRST";
    QTest::newRow("utf-8") << head + QString::fromUtf8("Κόκκινο").toUtf8().leftJustified(20, '\0') << true
                           << QString::fromUtf8("Κόκκινο");
    QTest::newRow("19 bytes") << head + QByteArray(19, 'a') << false << "";
    QTest::newRow("failed") << hex("3a 02 f5 00 00 00 00 00") + QByteArray(20, 'a') << false << "";
    QTest::newRow("other sequence") << hex("3a 03 f8 00 00 00 00 00") + QByteArray(20, 'a') << false << "";
    QTest::newRow("no result") << hex("3a 02") << false << "";
}

void TestRgbwRecords::commentReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    QFETCH(QString, comment);
    const CommentReply r = commentFromReply(reply, 2);
    QCOMPARE(r.ok, ok);
    QCOMPARE(r.comment, comment);
}

void TestRgbwRecords::cycleReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QByteArray>("counts");
    QTest::newRow("eight") << hex("40 f8 08 01 02 03 04 05 06 07 08") << true << true << hex("0102030405060708");
    QTest::newRow("three") << hex("40 f8 03 09 00 ff") << true << true << hex("0900ff");
    QTest::newRow("none") << hex("40 f8 00") << true << true << QByteArray();
    QTest::newRow("nine announced") << hex("40 f8 09 01 02 03 04 05 06 07 08 09") << true << false << QByteArray();
    QTest::newRow("eight announced, two sent") << hex("40 f8 08 05 06") << true << true << hex("0506");
    QTest::newRow("no count") << hex("40 f8") << false << false << QByteArray();
    QTest::newRow("failed") << hex("40 f5 08 01 02 03 04 05 06 07 08") << false << false << QByteArray();
    QTest::newRow("other selector") << hex("42 f8 08 01 02 03 04 05 06 07 08") << false << false << QByteArray();
}

void TestRgbwRecords::cycleReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    QFETCH(bool, known);
    QFETCH(QByteArray, counts);
    const CycleReply r = cycleFromReply(reply);
    QCOMPARE(r.ok, ok);
    QCOMPARE(r.known, known);
    QByteArray got;
    for (quint8 c : r.counts)
        got.append(char(c));
    QCOMPARE(got, counts);
}

void TestRgbwRecords::writeResults()
{
    const QByteArray request = hex("2d 00 01 01") + step(0, 0).bytes();
    QVERIFY(writeAccepted(hex("2d 00 f8"), request, 2));
    QVERIFY(!writeAccepted(hex("2d 00 f5"), request, 2));
    QVERIFY(!writeAccepted(hex("2d 00"), request, 2));
    QVERIFY(!writeAccepted(hex("2e 00 f8"), request, 2));
    QVERIFY(writeAccepted(hex("41 f8"), hex("41 08 00 00 00 00 00 00 00 00"), 1));
    QVERIFY(!writeAccepted(hex("41"), hex("41 08 00 00 00 00 00 00 00 00"), 1));
}

void TestRgbwRecords::deletePlans()
{
    // Sequence 1 holds steps 0, 1, 2; sequence 0 a step of its own between.
    const QList<RgbwStepRecord> records{step(1, 0), step(0, 0), step(1, 1, 0x00), step(1, 2)};
    const QList<RgbwStepRecord> plan = deletePlan(records, 1, 1);
    QCOMPARE(plan.size(), 4);
    auto marked = [](RgbwStepRecord r) {
        r.flags = 0xFF;
        return r;
    };
    auto renumbered = [](RgbwStepRecord r, int index) {
        r.step = quint8(index);
        return r;
    };
    QCOMPARE(plan.at(0), marked(step(1, 1, 0x00)));
    QCOMPARE(plan.at(1), marked(step(1, 2)));
    QCOMPARE(plan.at(2), step(1, 0));
    QCOMPARE(plan.at(3), renumbered(step(1, 2), 1));
    QCOMPARE(plan.at(3).bytes().mid(0, 3), hex("01 01 80"));
    QCOMPARE(plan.at(1).bytes().mid(0, 3), hex("01 02 ff"));

    // Six steps, the first deleted: 6 + 5 records.
    QList<RgbwStepRecord> six;
    for (int i = 0; i < 6; ++i)
        six << step(4, i);
    QCOMPARE(deletePlan(six, 4, 0).size(), 11);
    QCOMPARE(stepWriteRequest(deletePlan(six, 4, 0)).size(), 125);
    QCOMPARE(deletePlan(six, 4, 5).size(), 6);
    QVERIFY(deletePlan(six, 3, 0).isEmpty());

    const QList<RgbwStepRecord> all = deleteAllPlan(records, 1);
    QCOMPARE(all.size(), 3);
    for (const RgbwStepRecord &r : all) {
        QCOMPARE(int(r.sequence), 1);
        QCOMPARE(int(r.flags), 0xFF);
    }
    QCOMPARE(stepsOf(records, 0), QList<RgbwStepRecord>{step(0, 0)});
}

QTEST_APPLESS_MAIN(TestRgbwRecords)
#include "tst_rgbwrecords.moc"
