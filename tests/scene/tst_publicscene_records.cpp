// The public-scene codec: the kind table, slot bits, colour-temperature
// codes, the state texts, the kind and slot-data replies (whole pairs and
// entries only, first of an index wins) and the batching of reads and
// writes per kind.
#include "pages/scene/records/PublicSceneRecords.h"

#include <QtTest>

using namespace PublicScene;

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QList<int> countsOf(const QVector<Request> &requests)
{
    QList<int> out;
    for (const Request &r : requests)
        out << quint8(r.data.at(1));
    return out;
}

QVector<Channel> channelsOf(int kind, int count, int firstIndex = 0)
{
    QVector<Channel> out;
    for (int i = 0; i < count; ++i)
        out.append(Channel{quint8(firstIndex + i), quint8(kind)});
    return out;
}

QVector<Record> recordsOf(const QVector<Channel> &channels)
{
    QVector<Record> out;
    for (const Channel &c : channels) {
        Record r;
        r.channel = c.index;
        r.type = c.kind;
        out.append(r);
    }
    return out;
}
} // namespace

class TestPublicSceneRecords : public QObject
{
    Q_OBJECT
private slots:
    void kindTable();
    void slotBits();
    void temperatureCodes_data();
    void temperatureCodes();
    void stateTexts();
    void kindReplies_data();
    void kindReplies();
    void slotReplies();
    void slotRepliesReadOnlyWholeEntries_data();
    void slotRepliesReadOnlyWholeEntries();
    void batchesPerKind_data();
    void batchesPerKind();
    void writeEntries();
    void channelWithoutRecordIsLeftOut();
};

void TestPublicSceneRecords::kindTable()
{
    struct Row { int code, batch, entry; const char *text; };
    const Row expected[] = {{17, 24, 8, "On Off"}, {18, 8, 29, "Dimmer"}, {19, 3, 77, "HSL"}, {20, 4, 53, "Cool Warm"}};
    QCOMPARE(int(kinds().size()), 4);
    for (size_t i = 0; i < kinds().size(); ++i) {
        QCOMPARE(int(kinds()[i].code), expected[i].code);
        QCOMPARE(kinds()[i].batch, expected[i].batch);
        QCOMPARE(kinds()[i].entrySize, expected[i].entry);
        QCOMPARE(QString::fromLatin1(kinds()[i].text), QString::fromLatin1(expected[i].text));
    }
    QCOMPARE(layoutOf(16), nullptr);
    QCOMPARE(layoutOf(21), nullptr);
    QCOMPARE(QString::fromLatin1(kindText(16)), QStringLiteral("On Off"));
    QCOMPARE(QString::fromLatin1(kindText(0)), QStringLiteral("On Off"));
}

void TestPublicSceneRecords::slotBits()
{
    std::array<quint8, 3> bits{0x01, 0x00, 0x80};
    QVERIFY(bit(bits, 0));
    QVERIFY(!bit(bits, 7));
    QVERIFY(!bit(bits, 8));
    QVERIFY(!bit(bits, 22));
    QVERIFY(bit(bits, 23));
    QVERIFY(!bit(bits, 24));
    QVERIFY(!bit(bits, -1));
    setBit(bits, 9, true);
    QCOMPARE(int(bits[1]), 0x02);
    setBit(bits, 23, false);
    QCOMPARE(int(bits[2]), 0x00);
    // Positions outside 0-23 address no slot.
    setBit(bits, 24, true);
    setBit(bits, -1, true);
    setBit(bits, 255, true);
    QCOMPARE(int(bits[0]), 0x01);
    QCOMPARE(int(bits[1]), 0x02);
    QCOMPARE(int(bits[2]), 0x00);
}

void TestPublicSceneRecords::temperatureCodes_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<int>("code");
    QTest::newRow("2700") << 2700 << 100;
    QTest::newRow("2738") << 2738 << 99;
    QTest::newRow("2739") << 2739 << 98; // truncated: 3761 / 38 = 98.97
    QTest::newRow("4600") << 4600 << 50;
    QTest::newRow("4601") << 4601 << 49;
    QTest::newRow("6462") << 6462 << 1;
    QTest::newRow("6500") << 6500 << 0;
}

void TestPublicSceneRecords::temperatureCodes()
{
    QFETCH(int, kelvin);
    QFETCH(int, code);
    QCOMPARE(int(codeOfKelvin(kelvin)), code);
}

void TestPublicSceneRecords::stateTexts()
{
    QCOMPARE(kelvinOfCode(0), 6500);
    QCOMPARE(kelvinOfCode(50), 4600);
    QCOMPARE(kelvinOfCode(100), 2700);
    Record r;
    r.type = CoolWarm;
    r.cct[0] = 70;
    r.cct[1] = 100;
    r.cct[46] = 5;
    r.cct[47] = 50;
    QCOMPARE(valueText(r, 0), QStringLiteral("Level:70%;Temperature:2700(Kelvin);"));
    QCOMPARE(valueText(r, 23), QStringLiteral("Level:5%;Temperature:4600(Kelvin);"));
    QCOMPARE(valueText(r, 24), QString());
    r.type = Hsl;
    r.hsl[69] = 100;
    r.hsl[70] = 240;
    r.hsl[71] = 12;
    QCOMPARE(valueText(r, 23), QStringLiteral("Level:100%;Hue:240;Saturation:12;"));
    r.type = Dimmer;
    r.level[1] = 40;
    QCOMPARE(valueText(r, 1), QStringLiteral("40(Intensity %)"));
    r.type = OnOff;
    QCOMPARE(valueText(r, 1), QString());
}

void TestPublicSceneRecords::kindReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("channels"); // "index:kind" listed
    QTest::newRow("three kinds") << hex("16f8040011011402130310") << "0:17 1:20 2:19 3:16";
    QTest::newRow("index twice, first kind stands") << hex("16f803001100120113") << "0:17 1:19";
    QTest::newRow("count above the pairs") << hex("16f8050011011201") << "0:17 1:18";
    QTest::newRow("count below the pairs") << hex("16f80100110112") << "0:17";
    QTest::newRow("no count") << hex("16f8") << "";
    QTest::newRow("no channels") << hex("16f800") << "";
    QTest::newRow("count 255, one pair") << hex("16f8ff0711") << "7:17";
}

void TestPublicSceneRecords::kindReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, channels);
    QVector<Channel> out;
    decodeKinds(reply, out);
    QStringList got;
    for (const Channel &c : out)
        got << QStringLiteral("%1:%2").arg(c.index).arg(c.kind);
    QCOMPARE(got.join(' '), channels);
}

void TestPublicSceneRecords::slotReplies()
{
    // An on/off entry: slot 0 enabled and on, slot 23 enabled and off.
    QVector<Record> records;
    decodeSlots(hex("18f80200" "0011010080010000" "0211ffffff030000"), OnOff, records);
    QCOMPARE(records.size(), 2);
    QCOMPARE(int(records[0].channel), 0);
    QCOMPARE(int(records[0].type), 17);
    QVERIFY(bit(records[0].action, 0) && bit(records[0].state, 0));
    QVERIFY(bit(records[0].action, 23) && !bit(records[0].state, 23));
    QVERIFY(!bit(records[0].action, 8) && !bit(records[0].state, 8));
    QCOMPARE(int(records[1].state[0]), 3);
    QCOMPARE(int(records[1].level[0]), 0); // fields of other kinds stay zero

    // A channel that already has a record keeps it.
    decodeSlots(hex("18f80100" "0011000000ffffff"), OnOff, records);
    QCOMPARE(records.size(), 2);
    QCOMPARE(int(records[0].state[0]), 1);

    // A dimmer entry: level of slot i at entry byte 5 + i; the kind byte is
    // kept as the device sent it.
    QByteArray dimmer = hex("18f80100" "0412070000");
    for (int i = 0; i < 24; ++i)
        dimmer.append(char(i * 4));
    decodeSlots(dimmer, Dimmer, records);
    QCOMPARE(records.size(), 3);
    QCOMPARE(int(records[2].channel), 4);
    QCOMPARE(int(records[2].action[0]), 7);
    QCOMPARE(int(records[2].level[23]), 92);
    QCOMPARE(int(records[2].state[0]), 0);

    // A cool-warm entry: level and code of slot i at 5 + 2i and 6 + 2i.
    QByteArray cct = hex("18f80100" "0914000000");
    for (int i = 0; i < 24; ++i)
        cct.append(char(i)).append(char(100 - i));
    decodeSlots(cct, CoolWarm, records);
    QCOMPARE(int(records[3].cct[0]), 0);
    QCOMPARE(int(records[3].cct[1]), 100);
    QCOMPARE(int(records[3].cct[47]), 77);

    // A kind without slot data reads nothing.
    decodeSlots(hex("18f80100" "0a10000000000000"), 16, records);
    QCOMPARE(records.size(), 4);
}

void TestPublicSceneRecords::slotRepliesReadOnlyWholeEntries_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("channels");
    QTest::newRow("count 3, one entry and a half")
        << hex("18f80300" "0011010080010000" "01110101") << 17 << "0";
    QTest::newRow("count 255, two entries") << hex("18f8ff00" "0011000000000000" "0111000000000000") << 17 << "0 1";
    QTest::newRow("no byte 3") << hex("18f801") << 17 << "";
    QTest::newRow("no count") << hex("18f8") << 17 << "";
    QTest::newRow("entry one byte short") << hex("18f80100" "00110000000000") << 17 << "";
    QTest::newRow("hsl entry of 76 bytes")
        << (hex("18f80100") + QByteArray(76, '\x01')) << 19 << "";
    QTest::newRow("hsl entry of 77 bytes")
        << (hex("18f80100") + QByteArray(77, '\x01')) << 19 << "1";
    QTest::newRow("count 0") << hex("18f80000" "0011000000000000") << 17 << "";
}

void TestPublicSceneRecords::slotRepliesReadOnlyWholeEntries()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, kind);
    QFETCH(QString, channels);
    QVector<Record> records;
    decodeSlots(reply, kind, records);
    QStringList got;
    for (const Record &r : records)
        got << QString::number(r.channel);
    QCOMPARE(got.join(' '), channels);
}

void TestPublicSceneRecords::batchesPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("writeLength"); // data bytes of the first write
    QTest::newRow("on/off 23") << 17 << 23 << QList<int>{23} << 3 + 23 * 8;
    QTest::newRow("on/off 24") << 17 << 24 << QList<int>{24} << 3 + 24 * 8;
    QTest::newRow("on/off 25") << 17 << 25 << QList<int>{24, 1} << 3 + 24 * 8;
    QTest::newRow("dimmer 8") << 18 << 8 << QList<int>{8} << 3 + 8 * 29;
    QTest::newRow("dimmer 9") << 18 << 9 << QList<int>{8, 1} << 3 + 8 * 29;
    QTest::newRow("hsl 3") << 19 << 3 << QList<int>{3} << 3 + 3 * 77;
    QTest::newRow("hsl 4") << 19 << 4 << QList<int>{3, 1} << 3 + 3 * 77;
    QTest::newRow("hsl 7") << 19 << 7 << QList<int>{3, 3, 1} << 3 + 3 * 77;
    QTest::newRow("cool-warm 4") << 20 << 4 << QList<int>{4} << 3 + 4 * 53;
    QTest::newRow("cool-warm 5") << 20 << 5 << QList<int>{4, 1} << 3 + 4 * 53;
    QTest::newRow("kind 16") << 16 << 5 << QList<int>{} << 0;
}

void TestPublicSceneRecords::batchesPerKind()
{
    QFETCH(int, kind);
    QFETCH(int, channels);
    QFETCH(QList<int>, counts);
    QFETCH(int, writeLength);
    const QVector<Channel> list = channelsOf(kind, channels, 2);
    const QVector<Request> reads = readRequests(list);
    QCOMPARE(countsOf(reads), counts);
    int next = 2;
    for (const Request &r : reads) {
        QCOMPARE(int(r.kind), kind);
        QCOMPARE(int(quint8(r.data.at(0))), 0x18);
        QCOMPARE(r.data.size(), 2 + int(quint8(r.data.at(1))));
        for (int i = 2; i < r.data.size(); ++i)
            QCOMPARE(int(quint8(r.data.at(i))), next++);
    }
    const QVector<Request> writes = writeRequests(list, recordsOf(list));
    QCOMPARE(countsOf(writes), counts);
    if (!writes.isEmpty()) {
        QCOMPARE(writes.first().data.left(3), QByteArray::fromRawData("\x19", 1) + char(counts.first()) + char(24));
        QCOMPARE(writes.first().data.size(), writeLength);
        QVERIFY(writeLength <= 235);
    }
}

void TestPublicSceneRecords::writeEntries()
{
    // Kinds in table order whatever the list order; a record's data by the
    // channel's listed kind.
    QVector<Channel> list{{5, 20}, {1, 17}, {3, 18}, {4, 16}, {2, 19}};
    QVector<Record> records = recordsOf(list);
    records[0].action = {0x01, 0x02, 0x03};
    records[0].cct[0] = 30;
    records[0].cct[1] = 100;
    records[0].cct[47] = 9;
    records[1].state = {0x81, 0, 0x40};
    records[2].level[23] = 100;
    records[4].hsl[71] = 240;
    const QVector<Request> writes = writeRequests(list, records);
    QCOMPARE(writes.size(), 4);
    QCOMPARE(writes[0].data, hex("190118" "011100000081" "0040"));
    QCOMPARE(writes[1].data.size(), 3 + 29);
    QCOMPARE(writes[1].data.left(8), hex("190118" "0312000000"));
    QCOMPARE(int(quint8(writes[1].data.at(3 + 5 + 23))), 100);
    QCOMPARE(writes[2].data.size(), 3 + 77);
    QCOMPARE(int(quint8(writes[2].data.at(3 + 5 + 71))), 240);
    QCOMPARE(writes[3].data.size(), 3 + 53);
    QCOMPARE(writes[3].data.left(10), hex("190118" "0514010203" "1e64"));
    QCOMPARE(int(quint8(writes[3].data.at(3 + 5 + 47))), 9);
}

void TestPublicSceneRecords::channelWithoutRecordIsLeftOut()
{
    QVector<Channel> list = channelsOf(OnOff, 3);
    QVector<Record> records = recordsOf(list);
    records.removeAt(1);
    records[1].state[0] = 0x05;
    const QVector<Request> writes = writeRequests(list, records);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes[0].data, hex("190218" "0011000000000000" "0211000000050000"));
    // 25 on/off channels, one without a record: one full batch.
    list = channelsOf(OnOff, 25);
    records = recordsOf(list);
    records.removeAt(7);
    QCOMPARE(countsOf(writeRequests(list, records)), QList<int>{24});
    // No record at all: nothing to write.
    QVERIFY(writeRequests(list, {}).isEmpty());
}

QTEST_GUILESS_MAIN(TestPublicSceneRecords)
#include "tst_publicscene_records.moc"
