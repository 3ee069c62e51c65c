// The in-process bus stand-in: requests through the real engine answered by
// registered handlers, without sockets.
#include "FakeBusLink.h"
#include "BusSim.h"

#include "app/startup/Startup.h"
#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusTimeouts.h"
#include "core/bus/DeviceInfo.h"
#include "core/Globals.h"

#include <QtTest>

class TestFakeBusLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void answersThroughTheEngine();
    void silenceAndBroadcast();
    void cleanupTestCase();
};

void TestFakeBusLink::initTestCase()
{
    BroadcastSocket::setTimeoutScale(0.02);
    gl_socket.setId(1, 254);
}

void TestFakeBusLink::answersThroughTheEngine()
{
    voqtest::FakeBusLink fake;
    fake.addDevice(1, 20, 0x0258);
    fake.reply(1, 20, 0xEFFD, QByteArray("VOQ V2.05"));
    fake.on(1, 20, 0x1234, [](const QByteArray &d) { return std::optional<QByteArray>(d + "\x01"); });
    bool ok = false;
    QString text;
    float version = 0;
    voqtest::runInWorker([&] { ok = getFirmwareVersion(1, 20, 0x0258, text, version, nullptr); });
    QVERIFY(ok);
    QCOMPARE(text, QStringLiteral("VOQ V2.05"));
    QCOMPARE(version, 2.05f);
    quint8 sel[] = {7};
    voqtest::runInWorker([&] { ok = gl_socket.getCmdResult(12, 0x1234, 1, 20, sel, 1, 1, 1, BusTimeout::Standard, 0xFFFFFFFF); });
    QVERIFY(ok);
    QCOMPARE(gl_socket.reply().data().toHex(), QByteArray("0701"));
    QCOMPARE(fake.sent().size(), 2);
}

void TestFakeBusLink::silenceAndBroadcast()
{
    voqtest::FakeBusLink fake;
    fake.addDevice(1, 20, 1);
    fake.addDevice(1, 21, 1);
    fake.on(1, 20, 0x000E, [](const QByteArray &) { return std::optional<QByteArray>(); });
    fake.reply(1, 21, 0x000E, QByteArray("b"));
    bool ok = true;
    QString remark;
    voqtest::runInWorker([&] { ok = getCommentText(remark, 1, 20); });
    QVERIFY(!ok);
    QCOMPARE(fake.sent().size(), 3);            // three tries, no answer
    int answers = 0;
    voqtest::runInWorker([&] {
        gl_socket.resetRecvBuff();
        gl_socket.sendCommand(11, 0x000E, 255, 255, nullptr, 0);
        while (gl_socket.getCmdStatusWh(BusTimeout::Standard, 0xFFFFFFF7))
            ++answers;
    });
    QCOMPARE(answers, 1);
}

void TestFakeBusLink::cleanupTestCase()
{
    shutDown();
}

QTEST_MAIN(TestFakeBusLink)
#include "tst_fakebuslink.moc"
