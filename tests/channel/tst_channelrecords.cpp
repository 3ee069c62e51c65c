// The pure records of output modules: remark replies, the percent / 0-255
// scale both ways, the switch-on delay texts and values, and the module
// arrays a write carries.
#include "core/records/ModuleRecords.h"
#include "pages/channel/records/ChannelSettingRecords.h"

#include <QtTest>

class TestChannelRecords : public QObject
{
    Q_OBJECT
private slots:
    void remarkReplies_data();
    void remarkReplies();
    void shownScale_data();
    void shownScale();
    void deviceScale_data();
    void deviceScale();
    void delayTexts_data();
    void delayTexts();
    void delayValues_data();
    void delayValues();
    void moduleArray();
    void areaCounts();
};

void TestChannelRecords::remarkReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero padded") << QByteArray("\x03Hall\0\0\0", 8) << "Hall";
    QTest::newRow("0xFF padded") << QByteArray("\x03Hall\xff\xff", 7) << "Hall";
    QTest::newRow("NUL inside") << QByteArray("\x03Ha\0ll", 6) << "Ha";
    QTest::newRow("empty") << QByteArray("\x03\0\0", 3) << "";
    QTest::newRow("number only") << QByteArray("\x03", 1) << "";
    QTest::newRow("UTF-8") << (QByteArray("\x01") + QString::fromUtf8("Σαλόνι").toUtf8()) << QString::fromUtf8("Σαλόνι");
}

void TestChannelRecords::remarkReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, text);
    QCOMPARE(ModuleRecords::remarkFromReply(reply), text);
}

void TestChannelRecords::shownScale_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("on255");
    for (const auto &row : QList<QPair<int, int>>{{0, 0}, {1, 3}, {2, 5}, {10, 26}, {50, 128}, {99, 253}, {100, 255}})
        QTest::newRow(QByteArray::number(row.first)) << row.first << row.second;
}

void TestChannelRecords::shownScale()
{
    QFETCH(int, percent);
    QFETCH(int, on255);
    QCOMPARE(IntensityScale::shownFromDevice(percent, true), on255);
    QCOMPARE(IntensityScale::shownFromDevice(percent, false), percent);
}

void TestChannelRecords::deviceScale_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("percent");
    for (const auto &row : QList<QPair<const char *, int>>{
             {"255", 100}, {"254", 100}, {"128", 50}, {"5", 2}, {"2", 1}, {"1", 0}, {"0", 0}, {"x", 0}})
        QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
}

void TestChannelRecords::deviceScale()
{
    QFETCH(QString, shown);
    QFETCH(int, percent);
    QCOMPARE(IntensityScale::deviceFromShown(shown, true), percent);
}

void TestChannelRecords::delayTexts_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("sixteenBit");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("8-bit") << QByteArray::fromHex("19fa0700") << false << QStringList{"2.5", "25.0", "0.7", "0.0"};
    QTest::newRow("16-bit") << QByteArray::fromHex("001900faffff") << true << QStringList{"2.5", "25.0", "6553.5"};
    QTest::newRow("16-bit, odd byte") << QByteArray::fromHex("0019ff") << true << QStringList{"2.5"};
    QTest::newRow("16-bit, one byte") << QByteArray::fromHex("19") << true << QStringList();
}

void TestChannelRecords::delayTexts()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, sixteenBit);
    QFETCH(QStringList, texts);
    QCOMPARE(ChannelSettingRecords::delayTexts(data, sixteenBit), texts);
}

void TestChannelRecords::delayValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tenths");
    QTest::newRow("12.5") << "12.5" << 125;
    QTest::newRow("0.7") << "0.7" << 7;
    QTest::newRow("6553.5") << "6553.5" << 65535;
    QTest::newRow("no point") << "12" << 0;
}

void TestChannelRecords::delayValues()
{
    QFETCH(QString, text);
    QFETCH(int, tenths);
    QCOMPARE(ChannelSettingRecords::delayValue(text), tenths);
}

void TestChannelRecords::moduleArray()
{
    // Rows override their channels; a channel beyond the page's list is not
    // written; other channels keep what was read.
    const QList<int> values = ChannelSettingRecords::moduleValues(
        QStringList{"1", "2", "3", "4"}, {{2, "9"}, {5, "7"}, {0, "8"}}, [](const QString &t) { return t.toInt(); });
    QCOMPARE(values, (QList<int>{1, 9, 3, 4}));
    QCOMPARE(ChannelSettingRecords::valueBytes({125, 250}, true).toHex(), QByteArray("007d00fa"));
    QCOMPARE(ChannelSettingRecords::valueBytes({125, 250}, false).toHex(), QByteArray("7dfa"));
}

void TestChannelRecords::areaCounts()
{
    const QStringList config{"3", "1", "1", "2", "0", "0", "3", "2", "1"};
    QCOMPARE(ModuleRecords::countIndex(config, 1, 1), 3);
    QCOMPARE(ModuleRecords::countIndex(config, 3, 1), 1);
    QCOMPARE(ModuleRecords::countIndex(config, 3, 0), 2);
    QCOMPARE(ModuleRecords::channelsOfArea(config, 2), (QList<int>{3, 7}));
    QCOMPARE(ModuleRecords::channelsOfArea(config, 0), (QList<int>{4, 5}));
}

QTEST_MAIN(TestChannelRecords)
#include "tst_channelrecords.moc"
