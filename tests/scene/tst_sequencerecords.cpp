// The pure sequence records: the step-time text both ways with its 60-minute
// cap, the repetitions text both ways, the scene number a step text names,
// the information and step replies (short ones refused), the sequence and
// step writes.
#include "pages/scene/records/SequenceRecords.h"

#include <QtTest>

using namespace SequenceRecords;

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}
} // namespace

class TestSequenceRecords : public QObject
{
    Q_OBJECT
private slots:
    void stepTimeText_data();
    void stepTimeText();
    void stepTimeTenths_data();
    void stepTimeTenths();
    void repeats_data();
    void repeats();
    void sceneNumberOfText_data();
    void sceneNumberOfText();
    void replies();
    void writes();
};

void TestSequenceRecords::stepTimeText_data()
{
    QTest::addColumn<QByteArray>("bytes");   // the two time bytes of a step reply
    QTest::addColumn<QString>("text");
    QTest::newRow("02 F2") << hex("02f2") << "1:15:4";
    QTest::newRow("00 00") << hex("0000") << "0:0:0";
    QTest::newRow("00 01") << hex("0001") << "0:0:1";
    QTest::newRow("35999") << hex("8c9f") << "59:59:9";
    QTest::newRow("8C A0") << hex("8ca0") << "60:0:0";
    QTest::newRow("36001") << hex("8ca1") << "60:0:0";
    QTest::newRow("FF FF") << hex("ffff") << "60:0:0";
}

void TestSequenceRecords::stepTimeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const auto step = stepFromReply(hex("010101") + char(5) + bytes);
    QVERIFY(step);
    QCOMPARE(SequenceRecords::stepTimeText(step->tenths), text);
}

void TestSequenceRecords::stepTimeTenths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tenths");
    QTest::newRow("1:30:5") << "1:30:5" << 905;
    QTest::newRow("60:0:0") << "60:0:0" << 36000;
    QTest::newRow("60:30:0") << "60:30:0" << 36300;
    QTest::newRow("0:0:1") << "0:0:1" << 1;
    QTest::newRow("missing fields") << "2" << 1200;
    QTest::newRow("two fields") << "2:3" << 1230;
    QTest::newRow("not a number") << "x:5:1" << 51;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("nine-digit minutes saturate") << "666666666:0:0" << 2147483647;
    QTest::newRow("nine-digit fields sum") << "3579139:40:7" << 2147483647;
}

void TestSequenceRecords::stepTimeTenths()
{
    QFETCH(QString, text);
    QFETCH(int, tenths);
    QCOMPARE(SequenceRecords::stepTimeTenths(text), tenths);
}

void TestSequenceRecords::repeats_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("back");   // the byte the text is written as
    QTest::newRow("0") << 0 << "Unlimited" << 0;
    QTest::newRow("1") << 1 << "1" << 1;
    QTest::newRow("98") << 98 << "98" << 98;
    QTest::newRow("99") << 99 << "99" << 99;
    QTest::newRow("100") << 100 << "" << 0;
    QTest::newRow("255") << 255 << "" << 0;
}

void TestSequenceRecords::repeats()
{
    QFETCH(int, byte);
    QFETCH(QString, text);
    QFETCH(int, back);
    QCOMPARE(repeatsText(byte), text);
    QCOMPARE(repeatsOfText(text), back);
    const QStringList choices = repeatChoices();
    QCOMPARE(choices.size(), 100);
    QCOMPARE(choices.first(), QStringLiteral("Unlimited"));
    QCOMPARE(choices.last(), QStringLiteral("99"));
}

void TestSequenceRecords::sceneNumberOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scene");
    QTest::newRow("scene and remark") << "12-Bright" << 12;
    QTest::newRow("remark with a hyphen") << "3-Party-Night" << 3;
    QTest::newRow("remark starting with digits") << "7-24h" << 7;
    QTest::newRow("empty remark") << "99-" << 99;
    QTest::newRow("Invalid") << "Invalid" << 0;
    QTest::newRow("number only") << "5" << 5;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("low 8 bits") << "300-x" << 44;
}

void TestSequenceRecords::sceneNumberOfText()
{
    QFETCH(QString, text);
    QFETCH(int, scene);
    QCOMPARE(SequenceRecords::sceneNumberOfText(text), scene);
    QCOMPARE(SequenceRecords::sceneNumberOfText(sceneText(scene, QStringLiteral("A-B"))), scene);
}

void TestSequenceRecords::replies()
{
    const auto info = sequenceInfoFromReply(hex("0102030463"));
    QVERIFY(info);
    QCOMPARE(info->mode, 3);
    QCOMPARE(info->steps, 4);
    QCOMPARE(info->repeats, 99);
    QVERIFY(!sequenceInfoFromReply(hex("01020304")));
    QVERIFY(!sequenceInfoFromReply(QByteArray()));
    const auto step = stepFromReply(hex("0102031102f2"));
    QVERIFY(step);
    QCOMPARE(step->scene, 0x11);
    QCOMPARE(step->tenths, 754);
    QVERIFY(!stepFromReply(hex("0102031102")));
}

void TestSequenceRecords::writes()
{
    // The step count comes before the repetitions.
    QCOMPARE(sequenceWriteData(1, 2, 3, 12, 0).toHex(), QByteArray("0102030c00"));
    QCOMPARE(sequenceWriteData(257, 2, 0, 99, 99).toHex(), QByteArray("0102006363"));
    QCOMPARE(stepWriteData(1, 2, 3, 12, 36000).toHex(), QByteArray("0102030c8ca0"));
    QCOMPARE(stepWriteData(1, 2, 3, 0, 1).toHex(), QByteArray("010203000001"));
    // Longer than 60 minutes goes out as 60 minutes.
    QCOMPARE(stepWriteData(1, 2, 3, 0, 36300).toHex(), QByteArray("010203008ca0"));
}

QTEST_GUILESS_MAIN(TestSequenceRecords)
#include "tst_sequencerecords.moc"
