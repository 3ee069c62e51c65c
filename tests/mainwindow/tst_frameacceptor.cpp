// The shared acceptor of frames that arrive on their own: which datagrams
// it accepts, that it keeps a copy of its own with bounded readers, the
// listeners' filters, and listen() on a link's dataIsComming.
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusFrame.h"
#include "core/bus/FrameAcceptor.h"
#include "core/Globals.h"

#include <QtTest>

#include <memory>

namespace {

QByteArray frame(quint16 op, const QByteArray &data = QByteArray(), quint8 srcSubnet = 1, quint8 srcDevice = 20,
                 quint8 dstSubnet = 1, quint8 dstDevice = 254, quint16 type = 0x0258)
{
    const quint8 ip[4] = {192, 168, 1, 9};
    return BusFrame::buildStandard(ip, srcSubnet, srcDevice, type, op, dstSubnet, dstDevice, data);
}

const quint8 *bytes(const QByteArray &b)
{
    return reinterpret_cast<const quint8 *>(b.constData());
}

} // namespace

class TestFrameAcceptor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void acceptance_data();
    void acceptance();
    void senderFilterOfTheLink();
    void keepsItsOwnBoundedCopy();
    void filters_data();
    void filters();
    void listenDeliversFilteredFramesUntilContextGoes();
};

void TestFrameAcceptor::initTestCase()
{
    voqtest::startCore();
}

void TestFrameAcceptor::init()
{
    gl_net_style = 0;
}

void TestFrameAcceptor::acceptance_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("accepted");
    const QByteArray good = frame(0x0284, "xy");
    auto flipped = [&](int offset) {
        QByteArray b = good;
        b[offset] = char(b.at(offset) ^ 0x01);
        return b;
    };
    QByteArray shortLength = good;
    shortLength[16] = char(10);
    QByteArray longLength = good;
    longLength[16] = char(good.size() - 16 + 1);
    QByteArray trailing = good + QByteArray(30, '\x55');   // bytes after the frame are not its own
    QTest::newRow("standard frame") << good << true;
    QTest::newRow("without data") << frame(0x0284) << true;
    QTest::newRow("bytes after the frame") << trailing << true;
    QTest::newRow("crc") << flipped(good.size() - 1) << false;
    QTest::newRow("data byte changed") << flipped(25) << false;
    QTest::newRow("start code") << flipped(15) << false;
    QTest::newRow("length below 11") << shortLength << false;
    QTest::newRow("length past the datagram") << longLength << false;
    QTest::newRow("26 bytes") << good.left(26) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("raw frame") << BusFrame::buildRaw(0x00A4, QByteArray(8, '\0')) << false;
    QTest::newRow("longer than the link's buffer") << good + QByteArray(BusFrame::kBufferSize, '\0') << false;
}

void TestFrameAcceptor::acceptance()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, accepted);
    const auto f = FrameAcceptor::accept(bytes(datagram), datagram.size(), QHostAddress(QStringLiteral("127.0.0.1")));
    QCOMPARE(f.has_value(), accepted);
    if (accepted) {
        QCOMPARE(f->bytes(), datagram);
        QCOMPARE(f->opCode(), quint16(0x0284));
    }
}

void TestFrameAcceptor::senderFilterOfTheLink()
{
    // Over the relay server only the host's own address and the server are
    // listened to; the acceptor asks the link, it does not decide itself.
    const QByteArray f = frame(0x0284);
    const QString oldHost = gl_host_ip;
    gl_host_ip = QStringLiteral("10.1.2.3");
    gl_net_style = 1;
    QVERIFY(!FrameAcceptor::accept(bytes(f), f.size(), QHostAddress(QStringLiteral("10.1.2.4"))));
    QVERIFY(FrameAcceptor::accept(bytes(f), f.size(), QHostAddress(QStringLiteral("10.1.2.3"))));
    gl_net_style = 0;
    QVERIFY(FrameAcceptor::accept(bytes(f), f.size(), QHostAddress(QStringLiteral("10.1.2.4"))));
    gl_host_ip = oldHost;
}

void TestFrameAcceptor::keepsItsOwnBoundedCopy()
{
    QByteArray datagram = frame(0xE3D9, QByteArray("\x01\x02\x03", 3), 3, 4, 1, 254, 0x80AF);
    datagram += QByteArray(10, '\x77');   // stale bytes behind the frame
    std::optional<AcceptedFrame> f = FrameAcceptor::accept(bytes(datagram), datagram.size(), QHostAddress::LocalHost, 6000);
    QVERIFY(f);
    // The sender's buffer is reused at once: the copy stays as it was.
    datagram.fill('\0');
    QCOMPARE(f->sourceSubnet(), quint8(3));
    QCOMPARE(f->sourceDevice(), quint8(4));
    QCOMPARE(f->sourceType(), quint16(0x80AF));
    QCOMPARE(f->opCode(), quint16(0xE3D9));
    QCOMPARE(f->targetSubnet(), quint8(1));
    QCOMPARE(f->targetDevice(), quint8(254));
    QCOMPARE(f->port(), quint16(6000));
    QCOMPARE(f->dataLength(), 3);
    QCOMPARE(f->data(), QByteArray("\x01\x02\x03", 3));
    QCOMPARE(f->data(2), std::optional<quint8>(3));
    // Beyond the frame's data: absent, not the stale bytes behind it.
    QCOMPARE(f->data(3), std::optional<quint8>());
    QCOMPARE(f->byteAt(int(f->length())), quint8(0));
    QCOMPARE(f->byteAt(-1), quint8(0));
    // Copies read their own bytes.
    const AcceptedFrame copy = *f;
    f.reset();
    QCOMPARE(copy.data(), QByteArray("\x01\x02\x03", 3));
    QCOMPARE(copy.view().sourceDevice(), quint8(4));
}

void TestFrameAcceptor::filters_data()
{
    QTest::addColumn<int>("filterKind");
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("matches");
    const QByteArray status = frame(0xE0ED, QByteArray("\xF8\x01\x10", 3), 1, 20, 255, 255);
    // kinds: 0 empty, 1 op, 2 ops, 3 from 1/20, 4 to 255/255, 5 datagram
    // length 30, 6 at least 4 data bytes, 7 leading F8 01, 8 leading F8 02,
    // 9 op + from + leading together
    QTest::newRow("empty takes all") << 0 << status << true;
    QTest::newRow("op") << 1 << status << true;
    QTest::newRow("other op") << 1 << frame(0xE0EC) << false;
    QTest::newRow("one of ops") << 2 << frame(0x1945) << true;
    QTest::newRow("none of ops") << 2 << frame(0x1946) << false;
    QTest::newRow("from") << 3 << status << true;
    QTest::newRow("from another device") << 3 << frame(0xE0ED, {}, 1, 21) << false;
    QTest::newRow("from another subnet") << 3 << frame(0xE0ED, {}, 2, 20) << false;
    QTest::newRow("to") << 4 << status << true;
    QTest::newRow("to the tool") << 4 << frame(0xE0ED) << false;
    QTest::newRow("datagram length") << 5 << status << true;   // 27 + 3 data bytes
    QTest::newRow("other datagram length") << 5 << frame(0xE0ED, "ab") << false;
    QTest::newRow("too little data") << 6 << status << false;
    QTest::newRow("enough data") << 6 << frame(0xE0ED, "abcd") << true;
    QTest::newRow("leading data") << 7 << status << true;
    QTest::newRow("other leading data") << 8 << status << false;
    QTest::newRow("leading longer than data") << 7 << frame(0xE0ED, QByteArray("\xF8", 1)) << false;
    QTest::newRow("all together") << 9 << status << true;
    QTest::newRow("all but one") << 9 << frame(0xE0ED, QByteArray("\xF8\x01", 2), 1, 22) << false;
}

void TestFrameAcceptor::filters()
{
    QFETCH(int, filterKind);
    QFETCH(QByteArray, datagram);
    QFETCH(bool, matches);
    FrameFilter filter;
    switch (filterKind) {
    case 1: filter.op(0xE0ED); break;
    case 2: filter.ops({0x1945, 0xA13F}); break;
    case 3: filter.from(1, 20); break;
    case 4: filter.to(255, 255); break;
    case 5: filter.datagramLength(30); break;
    case 6: filter.minDataLength(4); break;
    case 7: filter.leadingData(QByteArray("\xF8\x01", 2)); break;
    case 8: filter.leadingData(QByteArray("\xF8\x02", 2)); break;
    case 9: filter.op(0xE0ED).from(1, 20).leadingData(QByteArray("\xF8\x01", 2)); break;
    default: break;
    }
    const auto f = FrameAcceptor::accept(bytes(datagram), datagram.size(), QHostAddress::LocalHost);
    QVERIFY(f);
    QCOMPARE(filter.matches(*f), matches);
    const auto g = FrameAcceptor::acceptFiltered(filter, bytes(datagram), datagram.size(), QHostAddress::LocalHost);
    QCOMPARE(g.has_value(), matches);
}

void TestFrameAcceptor::listenDeliversFilteredFramesUntilContextGoes()
{
    BroadcastSocket link;
    auto context = std::make_unique<QObject>();
    QList<quint16> ops;
    FrameAcceptor::listen(link, context.get(), FrameFilter().ops({0x0284, 0xE0ED}),
                          [&](const AcceptedFrame &f) { ops << f.opCode(); });
    auto deliver = [&](QByteArray b) {
        emit link.dataIsComming(reinterpret_cast<quint8 *>(b.data()), b.size(), QHostAddress::LocalHost, 6000);
    };
    deliver(frame(0x0284));
    deliver(frame(0x0285));
    QByteArray bad = frame(0xE0ED);
    bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 0x10);
    deliver(bad);
    deliver(frame(0xE0ED));
    QCOMPARE(ops, (QList<quint16>{0x0284, 0xE0ED}));
    context.reset();
    deliver(frame(0x0284));
    QCOMPARE(ops.size(), 2);
}

QTEST_MAIN(TestFrameAcceptor)
#include "tst_frameacceptor.moc"
