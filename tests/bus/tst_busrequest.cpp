// The request/reply engine against the simulated bus: tries, windows, check
// bits, echo handling, the arrival queue, side-channel sends and stopping.
#include "BusSim.h"
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusFrame.h"
#include "core/bus/BusTimeouts.h"
#include "core/Globals.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cstring>

namespace {

const QJsonArray kDevices{
    QJsonObject{{"subnet", 1}, {"device", 20}, {"type", 0x0258}, {"firmware", "VOQ-DIM V2.05"},
                {"echo_ops", QJsonArray{0x1234}}, {"memory", QJsonObject{{"op:4660", "a1a2"}}}},
    QJsonObject{{"subnet", 1}, {"device", 21}, {"type", 0x0020}, {"firmware", "VOQ-RLY V1.10"}},
};

constexpr unsigned kAll = 0xFFFFFFFF;

} // namespace

class TestBusRequest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void zeroTriesSendsNothing();
    void faultsAndTries_data();
    void faultsAndTries();
    void wrongEchoExtendsTheTry_data();
    void wrongEchoExtendsTheTry();
    void echoComparesOnlyDataLength();
    void interruptionEndsAtOnce();
    void sideChannelSendKeepsTheRequest();
    void statusWaitCollectsAnswersOneByOne();
    void resultExMatchesAtOffset_data();
    void resultExMatchesAtOffset();
    void checkBits_data();
    void checkBits();
    void requestInLinkThreadDoesNotHang();
    void timeoutScale();
    void waitForBurstWithDecoys();

private:
    bool request(quint16 op, int device, const QByteArray &data, unsigned echo, unsigned tries,
                 unsigned timeoutMs, unsigned bits = kAll);

    voqtest::BusSim m_sim;
    BroadcastSocket m_link;
};

void TestBusRequest::initTestCase()
{
    QVERIFY2(m_sim.start(kDevices), qPrintable(m_sim.error()));
    BroadcastSocket::setTimeoutScale(0.1);
    gl_host_ip = QStringLiteral("127.0.0.1");
    QVERIFY(m_sim.openLink(m_link));
}

void TestBusRequest::init()
{
    BroadcastSocket::setTimeoutScale(0.1);
    // Answers still on their way from the last case land and are dropped.
    QVERIFY(m_sim.settle());
    QTest::qWait(10);
    m_sim.command({{"cmd", "faults"}, {"device", "all"}, {"faults", QJsonObject()}});
    m_sim.clearLog();
    m_link.resetRecvBuff();
}

bool TestBusRequest::request(quint16 op, int device, const QByteArray &data, unsigned echo, unsigned tries,
                             unsigned timeoutMs, unsigned bits)
{
    bool ok = false;
    QByteArray d = data;
    voqtest::runInWorker([&] {
        ok = m_link.getCmdResult(quint8(11 + d.size()), op, 1, quint8(device), reinterpret_cast<quint8 *>(d.data()),
                                 uint(d.size()), echo, tries, timeoutMs, bits);
    });
    return ok;
}

void TestBusRequest::zeroTriesSendsNothing()
{
    QVERIFY(!request(0xEFFD, 20, QByteArray(), 0, 0, 2000));
    QTest::qWait(30);
    QCOMPARE(m_sim.frames(QStringLiteral("in")).size(), 0);
    // The frame is still filled, for readers of sendBuff.
    QCOMPARE(int(m_link.sendBuff[21]), 0xEF);
    bool ok = true;
    quint8 packet[] = {11, 0xEF, 0xFD, 1, 20, 0, 0};
    voqtest::runInWorker([&] { ok = m_link.getCmdResultEx(packet, sizeof packet, 0, 2000, kAll); });
    QVERIFY(!ok);
    QCOMPARE(m_sim.frames(QStringLiteral("in")).size(), 0);
}

void TestBusRequest::faultsAndTries_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<int>("tries");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("sent");
    QTest::newRow("plain") << QJsonObject() << 3 << true << 1;
    QTest::newRow("first two dropped") << QJsonObject{{"drop_first", 2}} << 3 << true << 3;
    QTest::newRow("all three dropped") << QJsonObject{{"drop_first", 3}} << 3 << false << 3;
    QTest::newRow("silent device") << QJsonObject{{"silent", true}} << 2 << false << 2;
    // A reply from the wrong device first, then the right one: same try.
    QTest::newRow("wrong device first") << QJsonObject{{"wrong_device_first", 1}} << 1 << true << 1;
    QTest::newRow("wrong device, right one late in the try")
        << QJsonObject{{"wrong_device_first", 1}, {"follow_ms", 100}} << 1 << true << 1;
    // The tool's own frame coming back fails the code and address checks.
    QTest::newRow("own request echoed first") << QJsonObject{{"echo_request", 1}} << 1 << true << 1;
    QTest::newRow("bad CRC, then a new try") << QJsonObject{{"bad_crc", 1}} << 2 << true << 2;
    QTest::newRow("bad CRC, one try") << QJsonObject{{"bad_crc", 1}} << 1 << false << 1;
    QTest::newRow("late but inside the window") << QJsonObject{{"delay_ms", 120}} << 1 << true << 1;
    QTest::newRow("later than the window") << QJsonObject{{"delay_ms", 320}} << 1 << false << 1;
    QTest::newRow("two datagrams back to back") << QJsonObject{{"double", true}} << 1 << true << 1;
    QTest::newRow("addressed to another tool") << QJsonObject{{"not_to_tool", 1}} << 1 << false << 1;
    QTest::newRow("length byte past the datagram") << QJsonObject{{"short_reply", 1}} << 1 << false << 1;
    QTest::newRow("short reply, then a good try") << QJsonObject{{"short_reply", 1}} << 2 << true << 2;
}

void TestBusRequest::faultsAndTries()
{
    QFETCH(QJsonObject, faults);
    QFETCH(int, tries);
    QFETCH(bool, ok);
    QFETCH(int, sent);
    QVERIFY(m_sim.setFaults(1, 20, faults));
    // 2000 ms at scale 0.1: a 200 ms window per try.
    const bool got = request(0xEFFD, 20, QByteArray(), 0, uint(tries), BusTimeout::Standard);
    QVERIFY2(got == ok, m_link.reply().isFrame() ? QByteArray(reinterpret_cast<const char *>(m_link.recvBuff), int(m_link.recvLength)).toHex().constData() : "no frame");
    QTest::qWait(20);
    QCOMPARE(m_sim.frames(QStringLiteral("in")).size(), sent);
    if (ok) {
        const ReplyView r = m_link.reply();
        QCOMPARE(r.sourceDevice(), quint8(20));
        QCOMPARE(r.opCode(), quint16(0xEFFE));
        QCOMPARE(r.data(), QByteArray("VOQ-DIM V2.05"));
    }
}

void TestBusRequest::wrongEchoExtendsTheTry_data()
{
    QTest::addColumn<int>("followMs");
    QTest::addColumn<bool>("ok");
    // Window 200 ms; the wrong echo comes at 150 ms and opens a fresh window
    // to about 350 ms. The right answer at 270 ms is inside only thanks to it.
    QTest::newRow("right answer in the fresh window") << 120 << true;
    QTest::newRow("right answer after the fresh window") << 330 << false;
}

void TestBusRequest::wrongEchoExtendsTheTry()
{
    QFETCH(int, followMs);
    QFETCH(bool, ok);
    QVERIFY(m_sim.setFaults(1, 20, {{"wrong_echo", 1}, {"delay_ms", 150}, {"follow_ms", followMs}}));
    QCOMPARE(request(0x1234, 20, QByteArray("\x07\x08", 2), 1, 1, BusTimeout::Standard), ok);
    if (ok)
        QCOMPARE(m_link.reply().data().toHex(), QByteArray("0708a1a2"));
}

void TestBusRequest::echoComparesOnlyDataLength()
{
    // Echo count 6 with 2 data bytes compares 2; echo with no data compares nothing.
    QVERIFY(request(0x1234, 20, QByteArray("\x01\x02", 2), 6, 1, BusTimeout::Standard));
    QVERIFY(request(0x1234, 20, QByteArray(), 3, 1, BusTimeout::Standard));
    QVERIFY(m_sim.setFaults(1, 20, {{"wrong_echo", 1}, {"follow_ms", -1}}));
    QVERIFY(!request(0x1234, 20, QByteArray("\x01\x02", 2), 1, 1, BusTimeout::Standard));
}

void TestBusRequest::interruptionEndsAtOnce()
{
    // 3 x 2000 ms at full scale against a silent device, stopped after 100 ms.
    BroadcastSocket::setTimeoutScale(1.0);
    QVERIFY(m_sim.setFaults(1, 20, {{"silent", true}}));
    bool ok = true;
    qint64 stoppedAfter = -1;
    QElapsedTimer clock;
    voqtest::runInWorker([&] {
        clock.start();
        ok = m_link.getCmdResult(11, 0xEFFD, 1, 20, nullptr, 0, 0, 3, BusTimeout::Standard, kAll);
        stoppedAfter = clock.elapsed();
    }, 100);
    QVERIFY(!ok);
    // Ended inside the first 2000 ms window, not at its end; the bounds leave
    // room for a loaded machine.
    QVERIFY2(stoppedAfter >= 50 && stoppedAfter < 1000, qPrintable(QString::number(stoppedAfter)));
    QTest::qWait(30);
    QCOMPARE(m_sim.frames(QStringLiteral("in")).size(), 1);   // no further try was sent
    // A stopped thread's next request returns false before sending.
    voqtest::runInWorker([&] {
        QThread::currentThread()->requestInterruption();
        ok = m_link.getCmdResult(11, 0xEFFD, 1, 20, nullptr, 0, 0, 3, BusTimeout::Standard, kAll);
    });
    QVERIFY(!ok);
    QTest::qWait(30);
    QCOMPARE(m_sim.frames(QStringLiteral("in")).size(), 1);
}

void TestBusRequest::sideChannelSendKeepsTheRequest()
{
    // A button slot sends a command while a worker request waits for a slow
    // device: the request still matches its own frame and is re-sent as is.
    QVERIFY(m_sim.setFaults(1, 20, {{"drop_first", 1}, {"delay_ms", 60}}));
    bool ok = false;
    QTimer::singleShot(40, this, [this] {
        quint8 d[] = {0x55};
        m_link.sendCommand(12, 0x0031, 1, 21, d, 1);
    });
    voqtest::runInWorker([&] { ok = m_link.getCmdResult(11, 0x000E, 1, 20, nullptr, 0, 0, 3, BusTimeout::Standard, kAll); });
    QVERIFY(ok);
    QCOMPARE(m_link.reply().opCode(), quint16(0x000F));
    QCOMPARE(m_link.reply().sourceDevice(), quint8(20));
    const QList<QByteArray> in = m_sim.frames(QStringLiteral("in"));
    QCOMPARE(in.size(), 3);
    QCOMPARE(in[0], in[2]);                                  // the retry is the request's own frame
    QCOMPARE(ReplyView(reinterpret_cast<const quint8 *>(in[1].constData()), in[1].size()).opCode(), quint16(0x0031));
    // sendBuff holds the last frame filled, for the monitor.
    QCOMPARE(int(m_link.sendBuff[22]), 0x31);
}

void TestBusRequest::statusWaitCollectsAnswersOneByOne()
{
    // A broadcast search: each device answers; the answers are taken one
    // call at a time with the sender check off.
    bool first = false, second = false, third = true;
    QSet<int> devices;
    voqtest::runInWorker([&] {
        m_link.resetRecvBuff();
        m_link.sendCommand(11, 0xEFFD, 255, 255, nullptr, 0);
        first = m_link.getCmdStatusWh(BusTimeout::Standard, 0xFFFFFFF7);
        devices << m_link.reply().sourceDevice();
        second = m_link.getCmdStatusWh(BusTimeout::Standard, 0xFFFFFFF7);
        devices << m_link.reply().sourceDevice();
        third = m_link.getCmdStatusWh(500, 0xFFFFFFF7);
    });
    QVERIFY(first);
    QVERIFY(second);
    QVERIFY(!third);
    QCOMPARE(devices, (QSet<int>{20, 21}));
}

void TestBusRequest::resultExMatchesAtOffset_data()
{
    QTest::addColumn<int>("echoCount");
    QTest::addColumn<int>("echoOffset");
    QTest::addColumn<bool>("ok");
    // The device answers with the request data 07 08 and then a1 a2.
    QTest::newRow("first byte at 0") << 1 << 0 << true;
    QTest::newRow("both bytes at 0") << 2 << 0 << true;
    QTest::newRow("first byte at 1") << 1 << 1 << false;
    QTest::newRow("count 0 takes any") << 0 << 5 << true;
    QTest::newRow("offset past the reply") << 2 << 40 << false;
}

void TestBusRequest::resultExMatchesAtOffset()
{
    QFETCH(int, echoCount);
    QFETCH(int, echoOffset);
    QFETCH(bool, ok);
    quint8 packet[] = {13, 0x12, 0x34, 1, 20, 0x07, 0x08, quint8(echoCount), quint8(echoOffset)};
    bool got = false;
    voqtest::runInWorker([&] { got = m_link.getCmdResultEx(packet, sizeof packet, 1, BusTimeout::Standard, kAll); });
    QCOMPARE(got, ok);
    const QList<QByteArray> in = m_sim.frames(QStringLiteral("in"));
    QCOMPARE(in.size(), 1);
    QCOMPARE(in[0].mid(16, 11).toHex(), QByteArray("0d01fefffe123401140708"));
}

void TestBusRequest::checkBits_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<uint>("bits");
    QTest::addColumn<bool>("ok");
    // Request: 0x000E from 1/254 to 1/20.
    const QByteArray good = BusFrame::buildStandard(nullptr, 1, 20, 0x0258, 0x000F, 1, 254, "x");
    QTest::newRow("good, all") << good << uint(kAll) << true;
    QTest::newRow("own request echoed") << BusFrame::buildStandard(nullptr, 1, 254, 0xFFFE, 0x000E, 1, 20, "") << uint(0x04) << false;
    QTest::newRow("own request, addressed check") << BusFrame::buildStandard(nullptr, 1, 254, 0xFFFE, 0x000E, 1, 20, "") << uint(0x02) << false;
    const QByteArray other = BusFrame::buildStandard(nullptr, 1, 21, 0x0258, 0x000F, 1, 254, "x");
    QTest::newRow("other device, all") << other << uint(kAll) << false;
    QTest::newRow("other device, 0xFFFFFFF7") << other << uint(0xFFFFFFF7) << true;
    const QByteArray toOther = BusFrame::buildStandard(nullptr, 1, 20, 0x0258, 0x000F, 1, 200, "x");
    QTest::newRow("to another tool, all") << toOther << uint(kAll) << false;
    QTest::newRow("to another tool, 0xFFFFFFFD") << toOther << uint(0xFFFFFFFD) << true;
    QByteArray badCrc = good;
    badCrc[badCrc.size() - 1] = char(badCrc[badCrc.size() - 1] ^ 1);
    QTest::newRow("bad CRC") << badCrc << uint(kAll) << false;
    QTest::newRow("bad CRC, bit 0x10 off") << badCrc << uint(0x0F) << true;
    QTest::newRow("short") << good.left(26) << uint(0x01) << false;
    QByteArray beyond = good;
    beyond[16] = char(60);
    QTest::newRow("CRC length beyond the bytes") << beyond << uint(0x10) << false;
    QTest::newRow("bits above 0x10 ignored") << good << uint(0xFFFFFFE0) << true;
    QTest::newRow("24 bytes, address check") << good.left(24) << uint(0x02) << false;
}

void TestBusRequest::checkBits()
{
    QFETCH(QByteArray, reply);
    QFETCH(uint, bits);
    QFETCH(bool, ok);
    BroadcastSocket link;
    link.setId(1, 254);
    link.setSendBuff(11, 0x000E, 1, 20, nullptr, 0);
    std::memcpy(link.recvBuff, reply.constData(), size_t(reply.size()));
    link.recvLength = reply.size();
    QCOMPARE(link.checkRecvBuff(bits), ok);
    // The operation code has no wrap-around: 0xFFFF never matches 0x0000.
    link.setSendBuff(11, 0xFFFF, 1, 20, nullptr, 0);
    const QByteArray wrap = BusFrame::buildStandard(nullptr, 1, 20, 0x0258, 0x0000, 1, 254, "");
    std::memcpy(link.recvBuff, wrap.constData(), size_t(wrap.size()));
    link.recvLength = wrap.size();
    QVERIFY(!link.checkRecvBuff(0x04));
}

void TestBusRequest::requestInLinkThreadDoesNotHang()
{
    // Made in the receiving thread, a wait cannot see its reply: it returns
    // at once instead of blocking the event loop for the whole time-out.
    BroadcastSocket::setTimeoutScale(1.0);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!m_link.getCmdResult(11, 0xEFFD, 1, 20, nullptr, 0, 0, 3, BusTimeout::Standard, kAll));
    QVERIFY(clock.elapsed() < 500);
}

void TestBusRequest::timeoutScale()
{
    BroadcastSocket::setTimeoutScale(0.01);
    QCOMPARE(BroadcastSocket::scaledTimeout(2000), qint64(20));
    QCOMPARE(BroadcastSocket::scaledTimeout(10), qint64(1));
    QCOMPARE(BroadcastSocket::scaledTimeout(0), qint64(0));
    BroadcastSocket::setTimeoutScale(1.0);
    QCOMPARE(BroadcastSocket::scaledTimeout(BusTimeout::Maximum), qint64(300000));
}

void TestBusRequest::waitForBurstWithDecoys()
{
    // A reply followed by a burst of status frames and decoys, back to back:
    // the queue keeps them all, and a waiter picks its frames in order.
    auto frame = [](quint8 dev, quint16 op, const QByteArray &d) {
        return QString::fromLatin1(BusFrame::buildStandard(nullptr, 1, dev, 0x0258, op, 1, 254, d).toHex());
    };
    QByteArray badCrc = BusFrame::buildStandard(nullptr, 1, 20, 0x0258, 0x1A01, 1, 254, "bad");
    badCrc[badCrc.size() - 1] = char(badCrc[badCrc.size() - 1] ^ 1);
    const QJsonArray burst{frame(21, 0x1A01, "decoy"), frame(20, 0x1A01, "s1"), QString::fromLatin1(badCrc.toHex()),
                           frame(20, 0x7777, "other op"), frame(20, 0x1A01, "s2"), frame(20, 0x1A01, "s3")};
    QStringList got;
    bool last = true;
    voqtest::runInWorker([&] {
        m_link.resetRecvBuff();
        QMetaObject::invokeMethod(qApp, [&] {
            m_sim.command({{"cmd", "push"}, {"hexes", burst}, {"to", QJsonArray{"127.0.0.1", m_link.localUdpPort()}}});
        }, Qt::BlockingQueuedConnection);
        const auto status = [](const quint8 *buf, qint64 len) {
            const ReplyView v(buf, len);
            return BusFrame::isStandard(buf, len) && v.opCode() == 0x1A01 && v.sourceDevice() == 20;
        };
        for (int i = 0; i < 3; ++i)
            if (m_link.waitFor(status, BusTimeout::Standard))
                got << QString::fromLatin1(m_link.reply().data());
        last = m_link.waitFor(status, 300);
    });
    QCOMPARE(got, (QStringList{"s1", "s2", "s3"}));
    QVERIFY(!last);
}

QTEST_MAIN(TestBusRequest)
#include "tst_busrequest.moc"
