// The text rules of the cell editors: byte cutting on whole characters,
// forgiving number reading, two-digit hex and the scanf-like value reader.
#include "controls/CellText.h"

#include <QtTest>

class TestCellText : public QObject
{
    Q_OBJECT
private slots:
    void cutToUtf8Bytes_data();
    void cutToUtf8Bytes();
    void leftChars();
    void toInt_data();
    void toInt();
    void toUInt_data();
    void toUInt();
    void hex_data();
    void hex();
    void scan_data();
    void scan();
};

void TestCellText::cutToUtf8Bytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("result");
    const QString han = QString::fromUtf8("\xe4\xb8\xad"); // 3 bytes
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80"); // 4 bytes, a surrogate pair
    QTest::newRow("fits") << "abc" << 3 << "abc";
    QTest::newRow("ascii over") << "abcd" << 3 << "abc";
    QTest::newRow("3-byte char dropped whole") << QString(19, 'a') + han << 20 << QString(19, 'a');
    QTest::newRow("six 3-byte chars in 20") << han.repeated(7) << 20 << han.repeated(6);
    QTest::newRow("surrogate pair dropped whole") << "ab" + emoji << 5 << "ab";
    QTest::newRow("surrogate pair fits") << "a" + emoji << 5 << "a" + emoji;
    QTest::newRow("zero budget") << "abc" << 0 << "";
}

void TestCellText::cutToUtf8Bytes()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QTEST(CellText::cutToUtf8Bytes(text, bytes), "result");
    QVERIFY(CellText::cutToUtf8Bytes(text, bytes).toUtf8().size() <= qMax(bytes, 0));
}

void TestCellText::leftChars()
{
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");
    QCOMPARE(CellText::leftChars(emoji + emoji + "x", 1), emoji);
    QCOMPARE(CellText::leftChars(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    QCOMPARE(CellText::leftChars(QStringLiteral("ab"), 4), QStringLiteral("ab"));
    QCOMPARE(CellText::charCount(emoji + "ab"), 3);
}

void TestCellText::toInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "42" << 42;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("spaces") << " 12 " << 12;
    QTest::newRow("letters") << "ab" << 0;
    QTest::newRow("trailing letters") << "12ab" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("sign only") << "-" << 0;
    QTest::newRow("over int") << "99999999999" << INT_MAX;
    QTest::newRow("under int") << "-99999999999" << INT_MIN;
}

void TestCellText::toInt()
{
    QFETCH(QString, text);
    QTEST(CellText::toInt(text), "value");
}

void TestCellText::toUInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("value");
    QTest::newRow("plain") << "4294967295" << 4294967295u;
    QTest::newRow("above 32 bits") << "9999999999" << 4294967295u;
    QTest::newRow("negative") << "-1" << 0u;
    QTest::newRow("letters") << "ab" << 0u;
}

void TestCellText::toUInt()
{
    QFETCH(QString, text);
    QTEST(CellText::toUInt(text), "value");
}

void TestCellText::hex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<unsigned>("value");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("FF") << "FF" << 255u << "FF";
    QTest::newRow("lower fa") << "fa" << 250u << "FA";
    QTest::newRow("one digit") << "7" << 7u << "07";
    QTest::newRow("three digits read two") << "123" << 0x12u << "12";
    QTest::newRow("none") << "zz" << 0u << "00";
    QTest::newRow("empty") << "" << 0u << "00";
}

void TestCellText::hex()
{
    QFETCH(QString, text);
    QFETCH(unsigned, value);
    QCOMPARE(CellText::leadingHex(text), value);
    QTEST(CellText::hex2(value), "formatted");
}

void TestCellText::scan_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("read");
    QTest::addColumn<QList<long long>>("values");
    QTest::newRow("time") << "5:30" << "%d:%d" << 2 << QList<long long>{5, 30};
    QTest::newRow("stops at mismatch") << "5.30" << "%d:%d" << 1 << QList<long long>{5, 0};
    QTest::newRow("empty") << "" << "%d:%d" << 0 << QList<long long>{0, 0};
    QTest::newRow("hsl") << "Level:50%;Hue:120;Saturation:240;" << "Level:%d%%;Hue:%d;Saturation:%d;" << 3
                         << QList<long long>{50, 120, 240};
    QTest::newRow("hsl cut") << "Level:50%;Hue:x" << "Level:%d%%;Hue:%d;Saturation:%d;" << 1
                             << QList<long long>{50, 0, 0};
    QTest::newRow("temperature") << "Level:30%;Temperature:3992(Kelvin);" << "Level:%d%%;Temperature:%d(Kelvin);"
                                 << 2 << QList<long long>{30, 3992};
    QTest::newRow("hex") << "ff" << "%x" << 1 << QList<long long>{255};
    QTest::newRow("hex 0x") << "0x1A" << "%x" << 1 << QList<long long>{26};
    QTest::newRow("hex width") << "123" << "%2x" << 1 << QList<long long>{0x12};
    QTest::newRow("format spaces") << "1 :\t2" << "%d : %d" << 2 << QList<long long>{1, 2};
    QTest::newRow("signs") << "-3:+4" << "%d:%d" << 2 << QList<long long>{-3, 4};
}

void TestCellText::scan()
{
    QFETCH(QString, input);
    QFETCH(QString, format);
    QVector<long long> values;
    QTEST(CellText::scan(input.toUtf8(), format.toUtf8(), &values), "read");
    QTEST(values.toList(), "values");
}

QTEST_MAIN(TestCellText)
#include "tst_celltext.moc"
