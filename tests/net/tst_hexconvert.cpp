// Intel-HEX to byte image: files made by objcopy (plain, shifted, extended
// segment and linear blocks, start addresses) give back the original bytes;
// hand-written records cover the result codes.
#include "TestApp.h"

#include "core/services/HexConvert.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

QByteArray pattern(int size, int seed)
{
    QByteArray b(size, Qt::Uninitialized);
    quint32 x = quint32(seed) * 2654435761u + 7;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        b[i] = char(x >> 16);
    }
    return b;
}

// One record line with its checksum, written here independently of the
// converter.
QByteArray rec(int type, int address, const QByteArray &data)
{
    QByteArray bytes;
    bytes.append(char(data.size()));
    bytes.append(char(address >> 8));
    bytes.append(char(address));
    bytes.append(char(type));
    bytes.append(data);
    int sum = 0;
    for (char c : bytes)
        sum += quint8(c);
    bytes.append(char(-sum));
    return ':' + bytes.toHex().toUpper() + "\r\n";
}

QByteArray u16(int v) { return QByteArray::fromHex(QByteArray::number(v, 16).rightJustified(4, '0')); }
QByteArray u32(quint32 v) { return QByteArray::fromHex(QByteArray::number(v, 16).rightJustified(8, '0')); }

const QByteArray eof = ":00000001FF\r\n";

} // namespace

class TestHexConvert : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void objcopyFixtures_data();
    void objcopyFixtures();
    void handWritten_data();
    void handWritten();
    void nothingWrittenPastTheBuffer();
    void missingFileAndArguments();
    void linePara();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    QByteArray objcopy(const QByteArray &binary, const QStringList &args);
    int convert(const QByteArray &hexText, QByteArray *image, unsigned long *size,
                unsigned long capacity = HexImageBufferSize);

    QTemporaryDir m_dir;
    int m_files = 0;
};

void TestHexConvert::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestHexConvert::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

QByteArray TestHexConvert::objcopy(const QByteArray &binary, const QStringList &args)
{
    const QString in = writeFile(QStringLiteral("in%1.bin").arg(++m_files), binary);
    const QString out = m_dir.filePath(QStringLiteral("out%1.hex").arg(m_files));
    QProcess p;
    p.start(QStringLiteral("objcopy"), QStringList{QStringLiteral("-I"), QStringLiteral("binary"), QStringLiteral("-O"), QStringLiteral("ihex")} + args + QStringList{in, out});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QByteArray();
    QFile f(out);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Converts the text through a file; the image is the first `size` bytes of
// a buffer that was filled with 0xFF, followed by one more byte of it.
int TestHexConvert::convert(const QByteArray &hexText, QByteArray *image, unsigned long *size, unsigned long capacity)
{
    const QString path = writeFile(QStringLiteral("c%1.hex").arg(++m_files), hexText);
    std::vector<unsigned char> buffer(capacity + 1, 0xFF);
    unsigned long n = 0;
    const int rc = HexConvertToByte(QFile::encodeName(path).constData(), buffer.data(), n, capacity);
    *size = n;
    if (image)
        *image = QByteArray(reinterpret_cast<const char *>(buffer.data()), int(qMin<unsigned long>(n + 1, buffer.size())));
    return rc;
}

void TestHexConvert::objcopyFixtures_data()
{
    QTest::addColumn<QByteArray>("hexText");
    QTest::addColumn<QByteArray>("binary");

    const QByteArray small = pattern(100, 1);
    const QByteArray mid = pattern(140000, 2);
    QTest::newRow("plain") << objcopy(small, {}) << small;
    QTest::newRow("shifted by 0x10") << objcopy(small, {QStringLiteral("--change-addresses"), QStringLiteral("0x10")}) << small;
    QTest::newRow("shifted by 0x12340, segment records")
        << objcopy(small, {QStringLiteral("--change-addresses"), QStringLiteral("0x12340")}) << small;
    QTest::newRow("above 64 KiB at 0, segment blocks") << objcopy(mid, {}) << mid;
    QTest::newRow("linear blocks from 0x0800F000")
        << objcopy(mid, {QStringLiteral("--change-addresses"), QStringLiteral("0x0800F000")}) << mid;
    QTest::newRow("start linear record at the end")
        << objcopy(mid, {QStringLiteral("--change-addresses"), QStringLiteral("0x0800F000"), QStringLiteral("--set-start"), QStringLiteral("0x08000123")}) << mid;

    // Start records moved before and between the data: they name the entry
    // point only and must not move the data that follows.
    QByteArray linearFirst = objcopy(mid, {QStringLiteral("--set-start"), QStringLiteral("0x08000000")});
    QList<QByteArray> lines = linearFirst.split('\n');
    int startLine = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].mid(7, 2) == "05")
            startLine = i;
    if (startLine > 0)
        lines.move(startLine, 0);
    QTest::newRow("start linear record before the data") << lines.join('\n') << mid;

    QByteArray segmentMid = objcopy(small, {QStringLiteral("--set-start"), QStringLiteral("0x54321")});
    lines = segmentMid.split('\n');
    startLine = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].mid(7, 2) == "03")
            startLine = i;
    if (startLine > 0)
        lines.move(startLine, 3);
    QTest::newRow("start segment record between data") << lines.join('\n') << small;
}

void TestHexConvert::objcopyFixtures()
{
    QFETCH(QByteArray, hexText);
    QFETCH(QByteArray, binary);
    QVERIFY2(hexText.startsWith(':') && hexText.contains("\r\n"), "objcopy wrote no CR LF Intel-HEX file");
    QByteArray image;
    unsigned long size = 0;
    QCOMPARE(convert(hexText, &image, &size), 0);
    QCOMPARE(qint64(size), qint64(binary.size()));
    QVERIFY(image.left(binary.size()) == binary);
    QCOMPARE(quint8(image.at(binary.size())), quint8(0xFF)); // untouched after the image
}

void TestHexConvert::handWritten_data()
{
    QTest::addColumn<QByteArray>("hexText");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("image"); // hex; checked when the result is 0

    const QByteArray one = ":0400000001020304F2\r\n";
    QTest::newRow("one record") << one + eof << 0 << QByteArray("01020304");
    QTest::newRow("record at 0x0010, no final line break")
        << QByteArray(":0400100001020304E2\r\n:00000001FF") << 0 << QByteArray("01020304");
    QTest::newRow("upper case") << ":04000000AABBCCDDEE\r\n" + eof << 0 << QByteArray("aabbccdd");
    QTest::newRow("lower case") << ":04000000aabbccddee\r\n" + eof << 0 << QByteArray("aabbccdd");
    QTest::newRow("gap keeps the buffer")
        << rec(0, 0, "\x01\x02") + rec(0, 4, "\x05") + eof << 0 << QByteArray("0102ffff05");
    QTest::newRow("extended linear 0, 1, 2")
        << rec(4, 0, u16(0)) + rec(0, 0, "\x11") + rec(4, 0, u16(1)) + rec(0, 0, "\x22") + rec(4, 0, u16(2))
               + rec(0, 0, "\x33\x34\x35\x36") + eof
        << 0 << QByteArray("11") + QByteArray(0xFFFF * 2, 'f') + "22" + QByteArray(0xFFFF * 2, 'f') + "33343536";
    QTest::newRow("start linear between data")
        << rec(0, 0, "\x01\x02") + rec(5, 0, u32(0x08000000)) + rec(0, 2, "\x03\x04") + eof << 0 << QByteArray("01020304");
    QTest::newRow("start segment between data")
        << rec(0, 0, "\x01\x02") + rec(3, 0, u32(0x00400010)) + rec(0, 2, "\x03\x04") + eof << 0 << QByteArray("01020304");
    QTest::newRow("segment base is 16 times its value")
        << rec(2, 0, u16(0x1000)) + rec(0, 0x10, "\xAA") + rec(2, 0, u16(0x1001)) + rec(0, 0x10, "\xBB") + eof
        << 0 << QByteArray("aa") + QByteArray(15 * 2, 'f') + "bb";

    QByteArray badSum = one;
    badSum[18] = '3';
    QTest::newRow("changed checksum digit") << badSum + eof << 5 << QByteArray();
    QTest::newRow("LF-only lines") << QByteArray(":0400000001020304F2\n:00000001FF\n") << 8 << QByteArray();
    QTest::newRow("record type 06") << one + rec(6, 0, "\x01") + eof << 2 << QByteArray();
    QTest::newRow("only end of file") << eof << 1 << QByteArray();
    QTest::newRow("empty file") << QByteArray() << 1 << QByteArray();
    QTest::newRow("blank line between records") << one + "\r\n" + eof << 1 << QByteArray();
    QTest::newRow("no colon") << QByteArray("0400000001020304F2\r\n") << 1 << QByteArray();
    QTest::newRow("non-hex digit") << QByteArray(":04000000010G0304F2\r\n") + eof << 8 << QByteArray();
    QTest::newRow("length does not match count") << QByteArray(":0400000001020304F2FF\r\n") + eof << 8 << QByteArray();
    QTest::newRow("data record with no bytes") << rec(0, 0, QByteArray()) + eof << 1 << QByteArray();
    QTest::newRow("beyond the 1 MiB buffer")
        << rec(0, 0, "\x01") + rec(4, 0, u16(0x10)) + rec(0, 0, "\x02") + eof << 2 << QByteArray();
    QTest::newRow("malformed linear record") << rec(4, 0, "\x01") + one + eof << 2 << QByteArray();
}

void TestHexConvert::handWritten()
{
    QFETCH(QByteArray, hexText);
    QFETCH(int, result);
    QFETCH(QByteArray, image);
    QByteArray got;
    unsigned long size = 0;
    QCOMPARE(convert(hexText, &got, &size), result);
    if (result != 0)
        return;
    const QByteArray expected = QByteArray::fromHex(image);
    QCOMPARE(qint64(size), qint64(expected.size()));
    QCOMPARE(got.left(expected.size()).toHex(), expected.toHex());
}

void TestHexConvert::nothingWrittenPastTheBuffer()
{
    // Capacity 16 inside a larger guard: a record reaching byte 16 fails
    // and leaves every byte from 16 on as it was.
    const QByteArray text = rec(0, 0, "\x01\x02\x03\x04") + rec(0, 0x0E, "\x0E\x0F\x10\x11") + eof;
    const QString path = writeFile(QStringLiteral("guard.hex"), text);
    std::vector<unsigned char> buffer(64, 0xFF);
    unsigned long size = 0;
    QCOMPARE(HexConvertToByte(QFile::encodeName(path).constData(), buffer.data(), size, 16), 2);
    QCOMPARE(size, 18ul);
    for (size_t i = 16; i < buffer.size(); ++i)
        QCOMPARE(int(buffer[i]), 0xFF);

    // Exactly filling the capacity is fine.
    const QByteArray fits = rec(0, 0, "\x01") + rec(0, 0x0F, "\x0F") + eof;
    const QString fitsPath = writeFile(QStringLiteral("fits.hex"), fits);
    QCOMPARE(HexConvertToByte(QFile::encodeName(fitsPath).constData(), buffer.data(), size, 16), 0);
    QCOMPARE(size, 16ul);
    QCOMPARE(int(buffer[15]), 0x0F);
    QCOMPARE(int(buffer[16]), 0xFF);
}

void TestHexConvert::missingFileAndArguments()
{
    unsigned char buffer[8];
    unsigned long size = 0;
    QCOMPARE(HexConvertToByte(QFile::encodeName(m_dir.filePath(QStringLiteral("none.hex"))).constData(), buffer, size), 3);
    QCOMPARE(HexConvertToByte(nullptr, buffer, size), 1);
    const QString path = writeFile(QStringLiteral("ok.hex"), ":0400000001020304F2\r\n" + eof);
    QCOMPARE(HexConvertToByte(QFile::encodeName(path).constData(), nullptr, size), 1);
    QCOMPARE(VerifyHex(nullptr, 3), 1);
    QCOMPARE(Hex2Bin(":00000001FF", 11, buffer, sizeof buffer, 0xFFFFFFFFul), 1);
}

void TestHexConvert::linePara()
{
    const QByteArray line = rec(4, 0x1234, u16(0x0800));
    unsigned long lineLength = 0, base = 7, entry = 0;
    unsigned char n = 0, type = 0, sum = 0;
    unsigned short address = 0;
    QCOMPARE(GetHexLinePara(line.constData(), line.size(), &lineLength, &n, &base, &address, &type, &sum), 0);
    QCOMPARE(lineLength, 2ul * 2 + 13);
    QCOMPARE(int(n), 2);
    QCOMPARE(int(address), 0x1234);
    QCOMPARE(int(type), 4);
    QCOMPARE(base, 0x08000000ul);
    QCOMPARE(int(sum), int(quint8(QByteArray::fromHex(line.mid(13, 2)).at(0))));

    const QByteArray start = rec(5, 0, u32(0x08000131));
    QCOMPARE(GetHexLinePara(start.constData(), start.size(), nullptr, nullptr, &base, nullptr, &type, nullptr, &entry), 0);
    QCOMPARE(base, 0x08000000ul);
    QCOMPARE(entry, 0x08000131ul);
    // A record cut short is refused instead of read past its end.
    QCOMPARE(GetHexLinePara(line.constData(), 12, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 2);
    QCOMPARE(GetHexLinePara(nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    QCOMPARE(GetHexLinePara("X0000000100", 11, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 2);
}

QTEST_MAIN(TestHexConvert)
#include "tst_hexconvert.moc"
