#include "core/Globals.h"
#include "core/NumericHelpers.h"

#include <QtTest>

#include <cmath>

class TestNumericHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void rgbToHsl240_data();
    void rgbToHsl240();
    void hsl240ToRgb_data();
    void hsl240ToRgb();
    void hslRoundTrip();

    void bytesToText_data();
    void bytesToText();
    void textToBytes_data();
    void textToBytes();
    void textToBytesStopsAtCapacity();

    void letterFilter_data();
    void letterFilter();
    void utf8Field_data();
    void utf8Field();
    void utf8FieldText();

    void convertPercent_data();
    void convertPercent();
    void percentConvertValue_data();
    void percentConvertValue();
    void percentRoundTripOffZero();
    void getFloatValue_data();
    void getFloatValue();

    void getRange_data();
    void getRange();

    void changeTextColor_data();
    void changeTextColor();
    void isNightMode_data();
    void isNightMode();
    void isValidIpMacAddress_data();
    void isValidIpMacAddress();
    void temperatures_data();
    void temperatures();
    void deviceTypeTests();
    void checkNumberAcceptsOnlyAsciiDigits();

private:
    QTemporaryDir m_dir;
};

void TestNumericHelpers::initTestCase()
{
    // A temperature-range table of our own with one known row for the
    // database branch of getRange.
    QVERIFY(m_dir.isValid());
    gl_sqlite3db.close();
    gl_sqlite3db.setDbName(m_dir.filePath(QStringLiteral("range.db3")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral(
        "create table tbl_temperature_range(id integer primary key, temperature_type integer, "
        "[index] integer, item text, min integer, max integer)")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_temperature_range(temperature_type,[index],item,min,max) "
                                                "values(?,?,?,?,?)"),
                                 {1, 6, QStringLiteral("probe"), 41, 97}));
}

void TestNumericHelpers::cleanupTestCase()
{
    gl_sqlite3db.close();
}

// ----------------------------------------------------------- colours

void TestNumericHelpers::rgbToHsl240_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("l");
    QTest::newRow("white reads hue 160") << 255 << 255 << 255 << 160.0 << 0.0 << 240.0;
    QTest::newRow("black reads hue 160") << 0 << 0 << 0 << 160.0 << 0.0 << 0.0;
    QTest::newRow("red") << 255 << 0 << 0 << 0.0 << 240.0 << 120.0;
    QTest::newRow("green") << 0 << 255 << 0 << 80.0 << 240.0 << 120.0;
    QTest::newRow("blue") << 0 << 0 << 255 << 160.0 << 240.0 << 120.0;
    QTest::newRow("magenta-ish red max, g<b") << 255 << 0 << 128 << 219.922 << 240.0 << 120.0;
    QTest::newRow("light, s past 0.5") << 255 << 200 << 200 << 0.0 << 240.0 << 214.118;
    QTest::newRow("dark red") << 128 << 0 << 0 << 0.0 << 240.0 << 60.235;
}

void TestNumericHelpers::rgbToHsl240()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(double, h);
    QFETCH(double, s);
    QFETCH(double, l);
    float hh = -1, ss = -1, ll = -1;
    RGB2HSL(static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b), &hh, &ss, &ll);
    QVERIFY2(std::fabs(hh - h) < 0.01, qPrintable(QString::number(hh)));
    QVERIFY2(std::fabs(ss - s) < 0.01, qPrintable(QString::number(ss)));
    QVERIFY2(std::fabs(ll - l) < 0.01, qPrintable(QString::number(ll)));
}

void TestNumericHelpers::hsl240ToRgb_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("l");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::newRow("red") << 0.0 << 240.0 << 120.0 << 255 << 0 << 0;
    QTest::newRow("green") << 80.0 << 240.0 << 120.0 << 0 << 255 << 0;
    QTest::newRow("blue") << 160.0 << 240.0 << 120.0 << 0 << 0 << 255;
    QTest::newRow("white") << 160.0 << 0.0 << 240.0 << 255 << 255 << 255;
    QTest::newRow("grey any hue 0") << 0.0 << 0.0 << 120.0 << 127 << 127 << 127;
    QTest::newRow("grey any hue 200") << 200.0 << 0.0 << 120.0 << 127 << 127 << 127;
    QTest::newRow("black") << 40.0 << 240.0 << 0.0 << 0 << 0 << 0;
    QTest::newRow("yellow") << 40.0 << 240.0 << 120.0 << 255 << 255 << 0;
}

void TestNumericHelpers::hsl240ToRgb()
{
    QFETCH(double, h);
    QFETCH(double, s);
    QFETCH(double, l);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    unsigned char rr = 1, gg = 1, bb = 1;
    HSL2RGB(float(h), float(s), float(l), &rr, &gg, &bb);
    QCOMPARE(int(rr), r);
    QCOMPARE(int(gg), g);
    QCOMPARE(int(bb), b);
}

void TestNumericHelpers::hslRoundTrip()
{
    // Through the degree/percent form, every colour comes back within one
    // step (the way back truncates).
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 51)
            for (int b = 0; b < 256; b += 85) {
                const tagCOLOR_RGB in{uchar(r), uchar(g), uchar(b)};
                tagCOLOR_HSL hsl{};
                tagCOLOR_RGB out{};
                RGBtoHSL(&in, &hsl);
                HSLtoRGB(&hsl, &out);
                QVERIFY2(std::abs(out.red - r) <= 1 && std::abs(out.green - g) <= 1 && std::abs(out.blue - b) <= 1,
                         qPrintable(QStringLiteral("%1,%2,%3 -> %4,%5,%6").arg(r).arg(g).arg(b)
                                        .arg(out.red).arg(out.green).arg(out.blue)));
            }
}

// ---------------------------------------------------- bytes and texts

void TestNumericHelpers::bytesToText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("two, comma") << QByteArray("\x0A\xFF", 2) << "," << "0A,FF" << "10,255";
    QTest::newRow("two, space") << QByteArray("\x0A\xFF", 2) << " " << "0A FF" << "10 255";
    QTest::newRow("one byte, no separator") << QByteArray("\x05", 1) << "," << "05" << "5";
    QTest::newRow("zero byte") << QByteArray("\x00\x00", 2) << "," << "00,00" << "0,0";
    QTest::newRow("none") << QByteArray() << "," << "" << "";
}

void TestNumericHelpers::bytesToText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    QFETCH(QString, hex);
    QFETCH(QString, decimal);
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    QCOMPARE(byteToHex(p, uint(bytes.size()), separator), hex);
    QCOMPARE(byteToDecimal(p, uint(bytes.size()), separator), decimal);
}

void TestNumericHelpers::textToBytes_data()
{
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("hex empty pieces skipped") << true << "01,,ff," << QByteArray("\x01\xFF", 2);
    QTest::newRow("hex empty text") << true << "" << QByteArray();
    QTest::newRow("hex leading separator") << true << ",0a" << QByteArray("\x0A", 1);
    QTest::newRow("hex not a number gives 0") << true << "zz,10" << QByteArray("\x00\x10", 2);
    QTest::newRow("hex low 8 bits") << true << "1FF" << QByteArray("\xFF", 1);
    QTest::newRow("hex huge value low bits") << true << "123456789abcdef1" << QByteArray("\xF1", 1);
    QTest::newRow("dec") << false << "10,255,0" << QByteArray("\x0A\xFF\x00", 3);
    QTest::newRow("dec low 8 bits") << false << "256,257" << QByteArray("\x00\x01", 2);
    QTest::newRow("dec minus one") << false << "-1" << QByteArray("\xFF", 1);
    QTest::newRow("dec letters give 0") << false << "ab" << QByteArray("\x00", 1);
}

void TestNumericHelpers::textToBytes()
{
    QFETCH(bool, hex);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    unsigned char out[16];
    memset(out, 0xAA, sizeof out);
    const int n = hex ? hexToByte(text, out, QLatin1Char(','), 16) : decimalToByte(text, out, QLatin1Char(','), 16);
    QCOMPARE(n, expected.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), n), expected);
    QCOMPARE(int(out[n]), 0xAA);
}

void TestNumericHelpers::textToBytesStopsAtCapacity()
{
    unsigned char out[6];
    memset(out, 0xAA, sizeof out);
    QCOMPARE(hexToByte(QStringLiteral("01 02 03 04 05 06"), out, QLatin1Char(' '), 4), 4);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), 6), QByteArray("\x01\x02\x03\x04\xAA\xAA", 6));
    QCOMPARE(decimalToByte(QStringLiteral("1 2 3"), out, QLatin1Char(' '), 0), 0);
    QCOMPARE(int(out[0]), 1);
}

void TestNumericHelpers::letterFilter_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("trailing FF dropped, stop") << QByteArray("\x41\x42\xFF\xFF", 4) << true << QByteArray("AB");
    QTest::newRow("trailing FF dropped, no stop") << QByteArray("\x41\x42\xFF\xFF", 4) << false << QByteArray("AB");
    QTest::newRow("CR stops") << QByteArray("\x41\x0D\x42", 3) << true << QByteArray("A");
    QTest::newRow("CR kept without stop") << QByteArray("\x41\x0D\x42", 3) << false << QByteArray("\x41\x0D\x42", 3);
    QTest::newRow("all FF") << QByteArray("\xFF\xFF", 2) << true << QByteArray();
    QTest::newRow("all FF no stop") << QByteArray("\xFF\xFF", 2) << false << QByteArray();
    QTest::newRow("NUL stops") << QByteArray("Hall\0xy", 7) << true << QByteArray("Hall");
    QTest::newRow("inner FF stops") << QByteArray("A\xFF" "B\xFF", 4) << true << QByteArray("A");
    QTest::newRow("inner FF kept") << QByteArray("A\xFF" "B\xFF", 4) << false << QByteArray("A\xFF" "B", 3);
    QTest::newRow("tilde and space printable") << QByteArray("~ a\x7F", 4) << true << QByteArray("~ a");
    QTest::newRow("UTF-8 stops with flag") << QByteArray("K\xC3\xA9", 3) << true << QByteArray("K");
    QTest::newRow("UTF-8 kept without flag") << QByteArray("K\xC3\xA9", 3) << false << QByteArray("K\xC3\xA9", 3);
}

void TestNumericHelpers::letterFilter()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, stop);
    QFETCH(QByteArray, expected);
    QByteArray dest(source.size() + 4, '\0');
    ::letterFilter(reinterpret_cast<unsigned char *>(dest.data()),
                   reinterpret_cast<const unsigned char *>(source.constData()), source.size(), stop);
    QCOMPARE(dest.left(expected.size()), expected);
    // Nothing beyond the copied bytes is touched.
    QCOMPARE(dest.mid(expected.size()), QByteArray(dest.size() - expected.size(), '\0'));
}

void TestNumericHelpers::utf8Field_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("short padded") << "Hall" << 6 << QByteArray("Hall\0\0", 6);
    QTest::newRow("exact") << "Hall" << 4 << QByteArray("Hall");
    QTest::newRow("ascii cut") << "Kitchen" << 4 << QByteArray("Kitc");
    // "é" is two bytes: cutting after "Caf" + first byte would split it.
    QTest::newRow("two-byte not split") << QString::fromUtf8("Café") << 4 << QByteArray("Caf\0", 4);
    QTest::newRow("two-byte fits") << QString::fromUtf8("Café") << 5 << QByteArray("Caf\xC3\xA9", 5);
    QTest::newRow("three-byte not split") << QString::fromUtf8("a€") << 3 << QByteArray("a\0\0", 3);
    QTest::newRow("four-byte not split") << QString::fromUtf8("ab😀") << 5 << QByteArray("ab\0\0\0", 5);
    QTest::newRow("four-byte fits") << QString::fromUtf8("ab😀") << 6 << QByteArray("ab\xF0\x9F\x98\x80", 6);
    // 13 + 6 bytes fit; the next two-byte letter would end at byte 21.
    QTest::newRow("greek 20") << QString::fromUtf8("Σαλόνι Σαλόνι Σαλόνι") << 20
                              << QString::fromUtf8("Σαλόνι Σαλ").toUtf8().append('\0');
    QTest::newRow("empty") << "" << 3 << QByteArray(3, '\0');
}

void TestNumericHelpers::utf8Field()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QByteArray, expected);
    const QByteArray field = ::utf8Field(text, n);
    QCOMPARE(field.size(), n);
    QCOMPARE(field, expected);
    // Whatever was kept decodes without a broken character.
    const QString back = ::utf8FieldText(reinterpret_cast<const unsigned char *>(field.constData()), n);
    QVERIFY(!back.contains(QChar::ReplacementCharacter));
    QVERIFY(text.startsWith(back));
}

void TestNumericHelpers::utf8FieldText()
{
    const QByteArray raw("Sal\xC3\xB3n\0zz\xFF\xFF", 11);
    QCOMPARE(::utf8FieldText(reinterpret_cast<const unsigned char *>(raw.constData()), raw.size()),
             QString::fromUtf8("Salón"));
    const QByteArray noNul("AB\xFF\xFF", 4);
    QCOMPARE(::utf8FieldText(reinterpret_cast<const unsigned char *>(noNul.constData()), noNul.size()),
             QStringLiteral("AB"));
}

// ----------------------------------------------- levels and rounding

void TestNumericHelpers::convertPercent_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("expected");
    QTest::newRow("full") << 255.0 << 0.0 << 255.0 << 100.0;
    QTest::newRow("127 truncates to 49") << 127.0 << 0.0 << 255.0 << 49.0;
    QTest::newRow("zero") << 0.0 << 0.0 << 255.0 << 0.0;
    QTest::newRow("dali 127 of 254") << 127.0 << 0.0 << 254.0 << 50.0;
    QTest::newRow("empty range") << 10.0 << 0.0 << 0.0 << -1.0;
    QTest::newRow("reversed range") << 10.0 << 5.0 << 3.0 << -6.0;
    QTest::newRow("offset range") << 60.0 << 10.0 << 110.0 << 50.0;
}

void TestNumericHelpers::convertPercent()
{
    QFETCH(double, level);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, expected);
    QCOMPARE(::convertPercent(float(level), float(minimum), float(maximum)), float(expected));
}

void TestNumericHelpers::percentConvertValue_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("raw");
    QTest::addColumn<double>("rounded");
    QTest::newRow("50 of 254") << 50.0 << 254.0 << 127.0 << 127.0;
    QTest::newRow("33 of 255") << 33.0 << 255.0 << 84.15 << 84.0;
    QTest::newRow("100 of 255") << 100.0 << 255.0 << 255.0 << 255.0;
    QTest::newRow("1 of 255") << 1.0 << 255.0 << 2.55 << 3.0;
}

void TestNumericHelpers::percentConvertValue()
{
    QFETCH(double, percent);
    QFETCH(double, maximum);
    QFETCH(double, raw);
    QFETCH(double, rounded);
    const float v = ::percentConvertValue(float(percent), 0.0f, float(maximum));
    QVERIFY2(std::fabs(v - raw) < 1e-4, qPrintable(QString::number(v)));
    QCOMPARE(::getFloatValue(v, 0), float(rounded));
    QCOMPARE(::percentConvertValue(50.0f, 0.0f, 0.0f), -1.0f);
    QCOMPARE(::percentConvertValue(50.0f, 7.0f, 7.0f), -8.0f);
}

void TestNumericHelpers::percentRoundTripOffZero()
{
    // Level -> percent -> level comes back within one percent step.
    const float lo = 20.0f, hi = 220.0f;
    for (int level = 20; level <= 220; ++level) {
        const float p = ::convertPercent(float(level), lo, hi);
        const float back = ::getFloatValue(::percentConvertValue(p, lo, hi), 0);
        QVERIFY2(back <= level && level - back <= (hi - lo) / 100.0f + 1.0f,
                 qPrintable(QStringLiteral("%1 -> %2 -> %3").arg(level).arg(p).arg(back)));
    }
    QCOMPARE(::convertPercent(::percentConvertValue(37.0f, lo, hi), lo, hi), 37.0f);
}

void TestNumericHelpers::getFloatValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    QTest::newRow("2.45 up") << 2.45 << 0 << 3.0;
    QTest::newRow("2.35 down") << 2.35 << 0 << 2.0;
    QTest::newRow("10.4 down (just below .4)") << 10.4 << 0 << 10.0;
    QTest::newRow("2.4 up (just above .4)") << 2.4 << 0 << 3.0;
    QTest::newRow("-2.7 toward zero") << -2.7 << 0 << -2.0;
    QTest::newRow("whole stays") << 127.0 << 0 << 127.0;
    QTest::newRow("negative decimals as 0") << 2.6 << -3 << 3.0;
    QTest::newRow("one decimal") << 1.26 << 1 << 1.3;
    QTest::newRow("one decimal down") << 1.23 << 1 << 1.2;
}

void TestNumericHelpers::getFloatValue()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    const float got = ::getFloatValue(float(value), decimals);
    QVERIFY2(std::fabs(got - expected) < 1e-5, qPrintable(QString::number(got)));
}

// -------------------------------------------------- temperature range

void TestNumericHelpers::getRange_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("version");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    // The database row (1, 6) holds 41..97; (0, 99) has no row.
    QTest::newRow("hvac 4.01 reads db") << 119 << 4.01 << 1 << 6 << 41 << 97;
    QTest::newRow("hvac 4.02 fixed C") << 119 << 4.02 << 0 << 6 << 0 << 60;
    QTest::newRow("hvac 4.02 fixed F") << 119 << 4.02 << 1 << 6 << 32 << 140;
    QTest::newRow("hvac 4.01 missing row") << 119 << 4.01 << 0 << 99 << 0 << 0;
    QTest::newRow("ac panel 1.10") << 6010 << 1.10 << 1 << 6 << 41 << 97;
    QTest::newRow("ac panel 1.11") << 6010 << 1.11 << 1 << 6 << 32 << 140;
    QTest::newRow("thermostat 2.04") << 7070 << 2.04 << 1 << 6 << 41 << 97;
    QTest::newRow("thermostat 2.05") << 7070 << 2.05 << 0 << 6 << 0 << 60;
    QTest::newRow("screen 2.29") << 9010 << 2.29 << 1 << 6 << 41 << 97;
    QTest::newRow("screen 2.3") << 9010 << 2.3 << 1 << 6 << 32 << 140;
    QTest::newRow("bedside 1.22") << 9210 << 1.22 << 1 << 6 << 41 << 97;
    QTest::newRow("bedside 1.23") << 9210 << 1.23 << 1 << 6 << 32 << 140;
    QTest::newRow("8027 1.00") << 32807 << 1.00 << 1 << 6 << 41 << 97;
    QTest::newRow("8029 1.00") << 32809 << 1.00 << 1 << 6 << 41 << 97;
    QTest::newRow("8028 1.01") << 32808 << 1.01 << 1 << 6 << 32 << 140;
    QTest::newRow("8044 1.10") << 32836 << 1.10 << 1 << 6 << 41 << 97;
    QTest::newRow("8045 1.11") << 32837 << 1.11 << 1 << 6 << 41 << 97;
    QTest::newRow("8045 1.12") << 32837 << 1.12 << 1 << 6 << 32 << 140;
    QTest::newRow("804D 1.16") << 32845 << 1.16 << 1 << 6 << 41 << 97;
    QTest::newRow("804D 1.17") << 32845 << 1.17 << 1 << 6 << 32 << 140;
    QTest::newRow("440 4.02") << 440 << 4.02 << 1 << 6 << 41 << 97;
    QTest::newRow("426 4.03") << 426 << 4.03 << 1 << 6 << 32 << 140;
    QTest::newRow("802D 1.11") << 32813 << 1.11 << 1 << 6 << 41 << 97;
    QTest::newRow("802B 1.06") << 32811 << 1.06 << 1 << 6 << 41 << 97;
    QTest::newRow("802B 1.07") << 32811 << 1.07 << 1 << 6 << 32 << 140;
    QTest::newRow("unlisted type old version") << 118 << 1.00 << 1 << 6 << 32 << 140;
    QTest::newRow("unlisted type, unit 2 is F") << 118 << 1.00 << 2 << 6 << 32 << 140;
}

void TestNumericHelpers::getRange()
{
    QFETCH(int, type);
    QFETCH(double, version);
    QFETCH(int, unit);
    QFETCH(int, index);
    QFETCH(int, min);
    QFETCH(int, max);
    int lo = -999, hi = -999;
    // The version is handed over as the firmware read gives it: a float.
    ::getRange(type, float(version), unit, index, lo, hi);
    QCOMPARE(lo, min);
    QCOMPARE(hi, max);
}

// ------------------------------------------------------ other helpers

void TestNumericHelpers::changeTextColor_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("expected");
    const QColor light(240, 240, 240), dark(30, 30, 30);
    QTest::newRow("2 light") << light << 2 << int(QPalette::WindowText) << QColor(Qt::black);
    QTest::newRow("2 dark") << dark << 2 << int(QPalette::WindowText) << QColor(Qt::white);
    QTest::newRow("1 light") << light << 1 << int(QPalette::Text) << QColor(Qt::blue);
    QTest::newRow("1 dark") << dark << 1 << int(QPalette::Text) << QColor(Qt::yellow);
    QTest::newRow("0 light") << light << 0 << int(QPalette::WindowText) << QColor(Qt::blue);
    QTest::newRow("0 dark") << dark << 0 << int(QPalette::WindowText) << QColor(Qt::yellow);
    QTest::newRow("7 dark") << dark << 7 << int(QPalette::WindowText) << QColor(Qt::yellow);
}

void TestNumericHelpers::changeTextColor()
{
    QFETCH(QColor, background);
    QFETCH(int, kind);
    QFETCH(int, role);
    QFETCH(QColor, expected);
    const QPalette p = ::changeTextColor(background, kind);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(p.color(group, QPalette::ColorRole(role)), expected);
    // Only that role is set (Qt derives the placeholder colour from the
    // text colour), so applying it keeps the widget's other colours.
    QCOMPARE(p.resolve() & ~(1u << QPalette::PlaceholderText), uint(1u << role));
}

void TestNumericHelpers::isNightMode_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("night");
    QTest::newRow("100,100,100") << QColor(100, 100, 100) << true;
    QTest::newRow("101,0,0") << QColor(101, 0, 0) << false;
    QTest::newRow("0,0,101") << QColor(0, 0, 101) << false;
    QTest::newRow("black") << QColor(0, 0, 0) << true;
    QTest::newRow("white") << QColor(255, 255, 255) << false;
}

void TestNumericHelpers::isNightMode()
{
    QFETCH(QColor, colour);
    QFETCH(bool, night);
    QCOMPARE(::isNightMode(colour), night);
}

void TestNumericHelpers::isValidIpMacAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("eight") << "01-02-03-04-05-06-07-08" << true;
    QTest::newRow("seven") << "01-02-03-04-05-06-07" << false;
    QTest::newRow("nine") << "01-02-03-04-05-06-07-08-09" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("trailing dash") << "01-02-03-04-05-06-07-08-" << true;
    QTest::newRow("empty group among nine dashes") << "01-02--03-04-05-06-07-08" << true;
    QTest::newRow("no dashes") << "0102030405060708" << false;
}

void TestNumericHelpers::isValidIpMacAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(::isValidIpMacAddress(text), valid);
}

void TestNumericHelpers::temperatures_data()
{
    QTest::addColumn<int>("celsius");
    QTest::addColumn<int>("fahrenheit");
    QTest::addColumn<bool>("fromCelsius");
    QTest::newRow("C -40") << -40 << -40 << true;
    QTest::newRow("C 21 -> 70 (69.8)") << 21 << 70 << true;
    QTest::newRow("C 0") << 0 << 32 << true;
    QTest::newRow("C 100") << 100 << 212 << true;
    QTest::newRow("C -18 -> 0 (-0.4)") << -18 << 0 << true;
    QTest::newRow("C -17 -> 1 (1.4)") << -17 << 1 << true;
    QTest::newRow("C 25 -> 77") << 25 << 77 << true;
    QTest::newRow("F -40") << -40 << -40 << false;
    QTest::newRow("F 70 -> 21 (21.1)") << 21 << 70 << false;
    QTest::newRow("F 212") << 100 << 212 << false;
    QTest::newRow("F 0 -> -18 (-17.8)") << -18 << 0 << false;
    QTest::newRow("F 33 -> 1 (0.56)") << 1 << 33 << false;
    QTest::newRow("F 95 -> 35") << 35 << 95 << false;
}

void TestNumericHelpers::temperatures()
{
    QFETCH(int, celsius);
    QFETCH(int, fahrenheit);
    QFETCH(bool, fromCelsius);
    if (fromCelsius)
        QCOMPARE(get_Fahrenheit_Temperature(celsius), fahrenheit);
    else
        QCOMPARE(get_Celsius_Temperature(fahrenheit), celsius);
}

void TestNumericHelpers::deviceTypeTests()
{
    const QList<unsigned short> kep = {0x8032, 0x8033, 0x812A, 0x812B, 0x812C, 0x812D,
                                       0x812F, 0x8134, 0x8136, 0x8137, 0x8139, 0x8144};
    const QList<unsigned short> wiring = {0x8041, 0x8043, 0x8044, 0x8045, 0x804B, 0x804C, 0x804D, 0x804F,
                                          0x8053, 0x8085, 0x8086, 0x8087, 0x808B, 0x808C, 0x808D};
    int kepCount = 0, wiringCount = 0;
    for (int t = 0; t <= 0xFFFF; ++t) {
        const auto type = static_cast<unsigned short>(t);
        QCOMPARE(isZigbeeKep(type), kep.contains(type));
        QCOMPARE(isWiringDiagram(type), wiring.contains(type));
        kepCount += isZigbeeKep(type);
        wiringCount += isWiringDiagram(type);
    }
    QCOMPARE(kepCount, 12);
    QCOMPARE(wiringCount, 15);
}

void TestNumericHelpers::checkNumberAcceptsOnlyAsciiDigits()
{
    // Every byte value: only '0' (0x30) to '9' (0x39) are digits; the bytes
    // beside them ('/' and ':') and the Latin-1 superscripts are not.
    int digits = 0;
    for (int c = 0; c <= 0xFF; ++c) {
        const bool expected = c >= 0x30 && c <= 0x39;
        QCOMPARE(checkNumber(static_cast<unsigned char>(c)), expected);
        digits += expected;
    }
    QCOMPARE(digits, 10);
    QVERIFY(!checkNumber('/'));
    QVERIFY(!checkNumber(':'));
    QVERIFY(!checkNumber(0xB2)); // superscript two
}

QTEST_MAIN(TestNumericHelpers)
#include "tst_numerichelpers.moc"
