// Frame layouts, CRC and the bounds of every received-frame check.
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusFrame.h"
#include "core/Globals.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstring>

namespace {

QByteArray hexOf(const QList<QByteArray> &list)
{
    QByteArray out;
    for (const QByteArray &b : list)
        out += b.toHex() + '\n';
    return out;
}

quint8 *u8(QByteArray &b)
{
    return reinterpret_cast<quint8 *>(b.data());
}

const quint8 kIp[4] = {192, 168, 1, 20};

QByteArray standard(quint16 op, const QByteArray &data = QByteArray())
{
    return BusFrame::buildStandard(kIp, 1, 20, 0x0020, op, 1, 254, data);
}

} // namespace

class TestBusFrame : public QObject
{
    Q_OBJECT
private slots:
    void crcMatchesIndependentReference();
    void crcTableSteps();
    void workedFrameBytes();
    void standardChecks_data();
    void standardChecks();
    void longChecks_data();
    void longChecks();
    void rawChecks_data();
    void rawChecks();
    void serialFrame();
    void packAndCheckCrcZeroLength();
    void txBuffsLimit();
    void fillDropsBytesPastBuffer();
    void cmdResultByte_data();
    void cmdResultByte();
    void initProtocolPrefix_data();
    void initProtocolPrefix();
    void replyViewIsBounded();
    void streamCutting();
};

void TestBusFrame::crcMatchesIndependentReference()
{
    // 200 random buffers (0..300 bytes) against python's binascii.crc_hqx.
    QList<QByteArray> buffers;
    QRandomGenerator rng(20261217);
    for (int i = 0; i < 200; ++i) {
        QByteArray b(int(rng.bounded(301)), '\0');
        for (char &c : b)
            c = char(rng.bounded(256));
        buffers << b;
    }
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(hexOf(buffers));
    file.close();
    QString out;
    QVERIFY(voqtest::runPython(QStringLiteral(
        "import binascii,sys\n"
        "for line in open(sys.argv[1]):\n"
        "    print(binascii.crc_hqx(bytes.fromhex(line.strip()), 0))\n"), {file.fileName()}, &out));
    const QStringList refs = out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(refs.size(), buffers.size());
    for (int i = 0; i < buffers.size(); ++i)
        QCOMPARE(uint(BusFrame::crc16(buffers[i])), refs[i].toUInt());
}

void TestBusFrame::crcTableSteps()
{
    // One byte into a zero register gives the table entry.
    for (quint8 b : {quint8(1), quint8(2)}) {
        const QByteArray one(1, char(b));
        QCOMPARE(BusFrame::crc16(one), quint16(b == 1 ? 0x1021 : 0x2042));
    }
    QCOMPARE(BusFrame::crc16(QByteArray("123456789")), quint16(0x31C3));   // CRC-16/XMODEM check value
}

void TestBusFrame::workedFrameBytes()
{
    // Operation 0x000E, no data, from 1/254 to 1/20: L = 11, CRC over 9 bytes.
    gl_host_ip = QStringLiteral("192.168.1.20");
    BroadcastSocket link;
    link.setId(1, 254);
    link.initProtocol();
    link.setSendBuff(11, 0x000E, 1, 20, nullptr, 0);
    QCOMPARE(link.sendLength, qint64(25));
    packCrc(link.sendBuff + 16, 9);
    const QByteArray sent(reinterpret_cast<const char *>(link.sendBuff), int(link.sendLength + 2));
    QString ref;
    QVERIFY(voqtest::runPython(QStringLiteral(
        "import binascii,struct\n"
        "body=bytes([11,1,254,0xFF,0xFE,0x00,0x0E,1,20])\n"
        "print((bytes([192,168,1,20])+b'VEDERUREZU'+b'\\xaa\\xaa'+body+struct.pack('>H',binascii.crc_hqx(body,0))).hex())\n"),
        {}, &ref));
    QCOMPARE(sent.toHex(), ref.trimmed().toLatin1());
    QCOMPARE(sent.size(), 27);
    QVERIFY(BroadcastSocket::checkRecvBuff_0xAAAA(link.sendBuff, 27));
}

void TestBusFrame::standardChecks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    const QByteArray good = standard(0x000F);
    QTest::newRow("27 bytes, valid") << good << true;
    QTest::newRow("26 bytes") << good.left(26) << false;
    QByteArray crc26 = good.left(24);          // a 26-byte frame whose own CRC is right
    crc26[16] = char(10);
    const quint16 c = BusFrame::crc16(reinterpret_cast<const quint8 *>(crc26.constData()) + 16, 8);
    crc26.append(char(c >> 8)).append(char(c & 0xFF));
    QTest::newRow("26 bytes with valid CRC") << crc26 << false;
    QByteArray wrongStart = good;
    wrongStart[15] = char(0xAB);
    QTest::newRow("27 bytes, wrong start code") << wrongStart << false;
    QByteArray beyond = good;
    beyond[16] = char(40);                     // length byte points past the datagram
    QTest::newRow("length beyond the datagram") << beyond << false;
    QByteArray small = good;
    small[16] = char(10);
    QTest::newRow("length below 11") << small << false;
    QByteArray zero = good;
    zero[16] = char(0);
    QTest::newRow("length 0") << zero << false;
    QByteArray badCrc = good;
    badCrc[26] = char(badCrc[26] ^ 1);
    QTest::newRow("bad CRC") << badCrc << false;
    QTest::newRow("trailing bytes after the frame") << good + QByteArray(5, '\x33') << true;
    QTest::newRow("with data") << standard(0x000F, QByteArray("abc")) << true;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestBusFrame::standardChecks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    // Copy into a buffer of exactly the received size so a read past it is
    // caught by the address sanitizer in sanitizer builds.
    QByteArray exact = bytes;
    QCOMPARE(BroadcastSocket::checkRecvBuff_0xAAAA(u8(exact), exact.size()), ok);
    if (ok)
        QVERIFY(ReplyView(u8(exact), exact.size()).isFrame());
}

void TestBusFrame::longChecks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    const QByteArray good = BusFrame::buildLong(kIp, 1, 20, 0x0020, 0x1234, 1, 254, QByteArray(300, 'x'));
    QTest::newRow("valid") << good << true;
    QTest::newRow("no data, 28 bytes") << BusFrame::buildLong(kIp, 1, 20, 0x0020, 0x1234, 1, 254, QByteArray()) << true;
    QTest::newRow("27 bytes") << good.left(27) << false;
    QTest::newRow("cut short") << good.left(good.size() - 1) << false;
    QByteArray wrong = good;
    wrong[14] = char(0xAA);
    QTest::newRow("wrong start code") << wrong << false;
    QByteArray beyond = good;
    beyond[16] = char(0x7F);
    QTest::newRow("length beyond the datagram") << beyond << false;
    QByteArray small = BusFrame::buildLong(kIp, 1, 20, 0x0020, 0x1234, 1, 254, QByteArray());
    small[17] = char(11);
    QTest::newRow("length below 12") << small << false;
    QByteArray bad = good;
    bad[100] = char(bad[100] ^ 0x10);
    QTest::newRow("bad CRC") << bad << false;
}

void TestBusFrame::longChecks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QCOMPARE(BroadcastSocket::checkRecvBuff_0xBBBB(u8(bytes), bytes.size()), ok);
}

void TestBusFrame::rawChecks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("withCrc");
    QTest::addColumn<bool>("ok");
    const QByteArray good = BusFrame::buildRaw(0x0102, QByteArray("z"));
    QCOMPARE(good.size(), 9);
    QTest::newRow("9 bytes, CRC") << good << true << true;
    QTest::newRow("8 bytes") << good.left(8) << false << false;
    QByteArray wrong = good;
    wrong[1] = char(0xCD);
    QTest::newRow("wrong start code") << wrong << false << false;
    QByteArray bad = good;
    bad[6] = 'y';
    QTest::newRow("bad CRC checked") << bad << true << false;
    QTest::newRow("bad CRC unchecked") << bad << false << true;
}

void TestBusFrame::rawChecks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, withCrc);
    QFETCH(bool, ok);
    QCOMPARE(BroadcastSocket::checkRecvBuff_0xCCCC(u8(bytes), bytes.size(), withCrc), ok);
}

void TestBusFrame::serialFrame()
{
    QByteArray f = BusFrame::buildSerial(1, 254, 0xFFFE, 0xE3D8, 1, 20, QByteArray("\x01\x02", 2));
    QCOMPARE(f.size(), 15);
    QCOMPARE(quint8(f[2]), quint8(13));
    QVERIFY(BusFrame::isSerial(u8(f), f.size()));
    QVERIFY(!BusFrame::isSerial(u8(f), f.size() - 1));
    f[2] = char(200);
    QVERIFY(!BusFrame::isSerial(u8(f), f.size()));
}

void TestBusFrame::packAndCheckCrcZeroLength()
{
    quint8 b[2] = {0, 0};
    QVERIFY(checkCrc(b, 0));
    b[1] = 1;
    QVERIFY(!checkCrc(b, 0));
    quint8 p[5] = {1, 2, 3, 0, 0};
    packCrc(p, 3);
    QVERIFY(checkCrc(p, 3));
    QCOMPARE(quint16(p[3] << 8 | p[4]), BusFrame::crc16(p, 3));
}

void TestBusFrame::txBuffsLimit()
{
    BroadcastSocket link;
    link.resetSendBuff();
    QByteArray packet(8172, '\x11');
    QVERIFY(link.setTxBuffs(u8(packet), 8172));
    link.resetSendBuff();
    packet.append('\x11');
    QVERIFY(!link.setTxBuffs(u8(packet), 8173));
    QCOMPARE(link.sendLength, qint64(16));
    QCOMPARE(int(link.sendBuff[16]), 0);
    // A compact packet is expanded with the tool's address and type.
    link.setId(1, 254);
    link.resetSendBuff();
    quint8 compact[] = {12, 0x00, 0x0E, 1, 20, 0x55};
    QVERIFY(link.setTxBuffs(compact, 6));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(link.sendBuff + 16), 10).toHex(), QByteArray("0c01fefffe000e011455"));
    QCOMPARE(link.sendLength, qint64(26));
}

void TestBusFrame::fillDropsBytesPastBuffer()
{
    BroadcastSocket link;
    QByteArray data(9000, '\x22');
    link.setSendBuff(11, 0x1234, 1, 2, u8(data), uint(data.size()));
    QCOMPARE(link.sendLength, qint64(8191));
    QVERIFY(!link.push(1));
    link.resetSendBuff();
    QVERIFY(link.push(7));
    QCOMPARE(link.sendLength, qint64(17));
}

void TestBusFrame::cmdResultByte_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("result");
    QTest::newRow("success") << 0xF8 << 1;
    QTest::newRow("failure") << 0xF5 << 2;
    QTest::newRow("other") << 0x00 << 0;
}

void TestBusFrame::cmdResultByte()
{
    QFETCH(int, byte);
    QFETCH(int, result);
    BroadcastSocket link;
    const QByteArray f = standard(0x0011, QByteArray(1, char(byte)));
    std::memcpy(link.recvBuff, f.constData(), size_t(f.size()));
    link.recvLength = f.size();
    QCOMPARE(link.checkCmdResult(25), result);
    link.recvLength = 25;                       // a reply without data byte 0
    QCOMPARE(link.checkCmdResult(25), 0);
}

void TestBusFrame::initProtocolPrefix_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QByteArray>("prefix");
    QTest::newRow("address") << "192.168.1.20" << QByteArray("c0a80114");
    QTest::newRow("empty") << "" << QByteArray("00000000");
    QTest::newRow("cut to 8 bits") << "10.300.2.x" << QByteArray("0a2c0200");
}

void TestBusFrame::initProtocolPrefix()
{
    QFETCH(QString, host);
    QFETCH(QByteArray, prefix);
    gl_host_ip = host;
    BroadcastSocket link;
    link.initProtocol();
    QCOMPARE(QByteArray(reinterpret_cast<char *>(link.sendBuff), 4).toHex(), prefix);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(link.sendBuff) + 4, 12), QByteArray("VEDERUREZU\xaa\xaa"));
    QCOMPARE(link.sendLength, qint64(16));
}

void TestBusFrame::replyViewIsBounded()
{
    QByteArray f = standard(0x0005, QByteArray("\x01\x02\x03", 3));
    ReplyView v(u8(f), f.size());
    QVERIFY(v.isFrame());
    QCOMPARE(v.dataLength(), 3);
    QCOMPARE(*v.byte(2), quint8(3));
    QVERIFY(!v.byte(3));                        // the CRC is not data
    QCOMPARE(v.opCode(), quint16(0x0005));
    QCOMPARE(v.sourceType(), quint16(0x0020));
    // Length byte claims more data than arrived: no view.
    f[16] = char(f[16] + 5);
    QVERIFY(!ReplyView(u8(f), f.size()).isFrame());
    QVERIFY(!ReplyView(u8(f), f.size()).byte(0));
}

void TestBusFrame::streamCutting()
{
    const QByteArray a = standard(0x000F, "a");
    const QByteArray b = BusFrame::buildRaw(0x0102, "payload");
    const QByteArray c = BusFrame::buildLong(kIp, 1, 2, 3, 4, 5, 6, "long");
    const QByteArray stream = a + b + c;
    auto at = [&](int from, int len) {
        QByteArray s = stream.mid(from, len);
        return BusFrame::streamFrameSize(u8(s), s.size());
    };
    QCOMPARE(at(0, stream.size()), qint64(a.size()));
    QCOMPARE(at(a.size(), stream.size()), qint64(b.size()));
    QCOMPARE(at(a.size() + b.size(), stream.size()), qint64(c.size()));
    QCOMPARE(at(0, 10), qint64(0));             // too few bytes to tell
    QCOMPARE(at(0, 16), qint64(0));
    QCOMPARE(at(1, 40), qint64(-1));            // not a frame start
    QByteArray junk("\x00\x01VEDERXXXXX", 12);
    QCOMPARE(BusFrame::streamFrameSize(u8(junk), junk.size()), qint64(-1));
}

QTEST_MAIN(TestBusFrame)
#include "tst_busframe.moc"
