// The IR learner's serial link against a simulated learner on a socat
// pseudo-terminal pair: frames byte for byte, acknowledgements, learnt codes,
// line noise, split replies, frames that do not qualify, and a stop request.
#include "TestApp.h"
#include "net/IrLearnerSim.h"

#include "core/Globals.h"
#include "core/services/SerialPort.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

using voqtest::IrLearnerSim;

namespace {

constexpr quint8 kSub = 1;
constexpr quint8 kDev = 254;

QByteArray reply(const QByteArray &data, quint8 dstSub = kSub, quint8 dstDev = kDev, bool badCrc = false,
                 quint16 op = 0x1011)
{
    return IrLearnerSim::frame(3, 7, op, dstSub, dstDev, data, badCrc);
}

QByteArray learnt(const QByteArray &code)
{
    return reply(QByteArray("\x03\xF8", 2) + char(code.size()) + code);
}

} // namespace

class TestIrLearner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readyFrameIsByteExact();
    void readyReplies_data();
    void readyReplies();
    void learntCode_data();
    void learntCode();
    void testFrameForFourByteCode();
    void testAnsweredWithOtherStepFails();
    void overlongCodeIsRefused();
    void stopRequestEndsTheWait();
    void openFailure();

private:
    // Runs fn on a worker thread while this thread keeps the event loop
    // (the port's and the simulator's) running.
    bool runWorker(std::function<bool()> fn, int limitMs = 15000, std::function<void()> whileWaiting = {});

    QTemporaryDir m_dir;
    std::unique_ptr<voqtest::PtyPair> m_pty;
    std::unique_ptr<IrLearnerSim> m_sim;
    std::unique_ptr<SerialPort> m_port;
    qint64 m_elapsed = 0;
};

void TestIrLearner::initTestCase()
{
    QVERIFY(m_dir.isValid());
    gl_socket.setId(kSub, kDev);
}

void TestIrLearner::init()
{
    m_pty = std::make_unique<voqtest::PtyPair>();
    QVERIFY(m_pty->start(m_dir.path()));
    m_sim = std::make_unique<IrLearnerSim>();
    QVERIFY(m_sim->open(m_pty->deviceEnd()));
    m_port = std::make_unique<SerialPort>();
    QVERIFY(m_port->initPort(m_pty->toolEnd(), 9600, QSerialPort::Data8, QSerialPort::OneStop, QSerialPort::EvenParity));
    QVERIFY(m_port->isOpen());
}

void TestIrLearner::cleanup()
{
    m_port.reset();
    m_sim.reset();
    m_pty.reset();
}

bool TestIrLearner::runWorker(std::function<bool()> fn, int limitMs, std::function<void()> whileWaiting)
{
    std::atomic<bool> result{false};
    QThread *t = QThread::create([&] { result = fn(); });
    QElapsedTimer clock;
    clock.start();
    t->start();
    bool called = false;
    while (!t->isFinished() && clock.elapsed() < limitMs) {
        QTest::qWait(5);
        if (whileWaiting && !called && clock.elapsed() > 100) {
            called = true;
            whileWaiting();
        }
    }
    m_elapsed = clock.elapsed();
    t->requestInterruption();
    t->wait();
    delete t;
    return result;
}

void TestIrLearner::readyFrameIsByteExact()
{
    QVERIFY(!runWorker([this] { return m_port->readyForLearningTheCode(2, 150); }));
    QTRY_COMPARE(m_sim->frames().size(), 2);
    QByteArray expected = QByteArray::fromHex("AAAA0C01FEFFFE1010FFFF03");
    const quint16 crc = IrLearnerSim::crc(expected.mid(2));
    expected += char(crc >> 8);
    expected += char(crc);
    QCOMPARE(m_sim->frames().at(0).toHex(' '), expected.toHex(' '));
    QCOMPARE(m_sim->rawReceived().toHex(), (expected + expected).toHex());
    QCOMPARE(SerialPort::buildFrame(SerialPort::RequestOp, QByteArray(1, '\x03')).toHex(), expected.toHex());
}

void TestIrLearner::readyReplies_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks"); // the learner's answer to each ready frame
    QTest::addColumn<unsigned int>("timeoutMs");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("framesSent");

    const QByteArray ack = reply(QByteArray("\x03\xF8", 2));
    const QByteArray noise = QByteArray::fromHex("00FF55AA13AA");
    QTest::newRow("acknowledged") << QList<QByteArray>{ack} << 5000u << true << 1;
    QTest::newRow("F5 fails each try at once") << QList<QByteArray>{reply(QByteArray("\x03\xF5", 2))} << 5000u << false << 3;
    QTest::newRow("other device: times out") << QList<QByteArray>{reply(QByteArray("\x03\xF8", 2), 1, 20)} << 150u << false << 3;
    QTest::newRow("wrong CRC: times out") << QList<QByteArray>{reply(QByteArray("\x03\xF8", 2), kSub, kDev, true)} << 150u << false << 3;
    QTest::newRow("noise before the answer") << QList<QByteArray>{noise + ack} << 5000u << true << 1;
    QTest::newRow("answer split over two reads") << QList<QByteArray>{ack.left(6), ack.mid(6)} << 5000u << true << 1;
    QTest::newRow("noise, start code split") << QList<QByteArray>{noise + ack.left(1), ack.mid(1, 5), ack.mid(6)} << 5000u << true << 1;
    QTest::newRow("other device, then the answer")
        << QList<QByteArray>{reply(QByteArray("\x03\xF8", 2), 1, 20) + ack} << 5000u << true << 1;
    QTest::newRow("bad CRC, then the answer")
        << QList<QByteArray>{reply(QByteArray("\x03\xF8", 2), kSub, kDev, true), ack} << 5000u << true << 1;
    QTest::newRow("other operation, then the answer")
        << QList<QByteArray>{reply(QByteArray("\x03\xF8", 2), kSub, kDev, false, 0x1012) + ack} << 5000u << true << 1;
    QTest::newRow("frame without data, then the answer")
        << QList<QByteArray>{reply(QByteArray()) + ack} << 5000u << true << 1;
}

void TestIrLearner::readyReplies()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(unsigned int, timeoutMs);
    QFETCH(bool, result);
    QFETCH(int, framesSent);
    m_sim->setResponder([chunks](const QByteArray &) { return chunks; }, 30);
    QCOMPARE(runWorker([this, timeoutMs] { return m_port->readyForLearningTheCode(3, timeoutMs); }), result);
    // A failing reply ends its try at once: three tries take far less than
    // one full time-out.
    if (!result && timeoutMs >= 5000)
        QVERIFY2(m_elapsed < qint64(timeoutMs), qPrintable(QString::number(m_elapsed)));
    QTRY_COMPARE(m_sim->frames().size(), framesSent);
    QTest::qWait(50);
    QCOMPARE(m_sim->frames().size(), framesSent);
}

void TestIrLearner::learntCode_data()
{
    QTest::addColumn<QByteArray>("stream"); // sent over and over while the tool waits
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("code");

    const QByteArray code = QByteArray::fromHex("1F2E3D4C5B6A");
    QTest::newRow("learnt code") << learnt(code) << true << code;
    QTest::newRow("noise and a repeated ready acknowledgement first")
        << QByteArray::fromHex("AA00AA") + reply(QByteArray("\x03\xF8", 2)) + learnt(code) << true << code;
    // Length byte 14 + 4, but the code length says 10: the frame cannot
    // carry that code; the next frame is taken.
    const QByteArray inconsistent = reply(QByteArray("\x03\xF8\x0A", 3) + QByteArray::fromHex("01020304"));
    QTest::newRow("inconsistent length, then a good frame") << inconsistent + learnt(code) << true << code;
    QTest::newRow("inconsistent length only") << inconsistent << false << QByteArray();
    QTest::newRow("code for another tool only") << IrLearnerSim::frame(3, 7, 0x1011, 1, 20, QByteArray("\x03\xF8\x01\x55", 4)) << false << QByteArray();
    QTest::newRow("empty code") << learnt(QByteArray()) << true << QByteArray();
    QTest::newRow("longest code") << learnt(QByteArray(241, '\x5A')) << true << QByteArray(241, '\x5A');
}

void TestIrLearner::learntCode()
{
    QFETCH(QByteArray, stream);
    QFETCH(bool, result);
    QFETCH(QByteArray, code);
    m_sim->repeat(stream, 40);
    QCOMPARE(runWorker([this, result] { return m_port->readLearningTheCode(result ? 5000 : 300); }), result);
    m_sim->stopRepeating();
    if (!result)
        return;
    QCOMPARE(m_port->learntCode().toHex(), code.toHex());
    const QByteArray buffer = m_port->recvBuffer();
    QVERIFY(buffer.startsWith(learnt(code)));
    QCOMPARE(int(quint8(buffer.at(13))), code.size());
}

void TestIrLearner::testFrameForFourByteCode()
{
    m_sim->setResponder([](const QByteArray &) { return QList<QByteArray>{reply(QByteArray("\x05\xF8", 2))}; });
    QVERIFY(runWorker([this] {
        unsigned char code[] = {0xDE, 0xAD, 0xBE, 0xEF};
        return m_port->tryTheButton(code, 4, 3, 5000);
    }));
    QCOMPARE(m_sim->frames().size(), 1);
    const QByteArray f = m_sim->frames().first();
    QCOMPARE(f.size(), 19);
    QCOMPARE(int(quint8(f[2])), 0x11);
    QCOMPARE(f.mid(3, 8).toHex(), QByteArray("01fefffe1010ffff"));
    QCOMPARE(f.mid(11, 6).toHex(), QByteArray("0504deadbeef"));
    const quint16 crc = IrLearnerSim::crc(f.mid(2, 15));
    QCOMPARE(quint8(f[17]), quint8(crc >> 8));
    QCOMPARE(quint8(f[18]), quint8(crc));
}

void TestIrLearner::testAnsweredWithOtherStepFails()
{
    // A qualifying answer of the wrong step ends each try with false.
    m_sim->setResponder([](const QByteArray &) { return QList<QByteArray>{reply(QByteArray("\x03\xF8", 2))}; });
    QVERIFY(!runWorker([this] {
        unsigned char code[] = {0x01};
        return m_port->tryTheButton(code, 1, 2, 5000);
    }));
    QVERIFY(m_elapsed < 5000);
    QTRY_COMPARE(m_sim->frames().size(), 2);
}

void TestIrLearner::overlongCodeIsRefused()
{
    QByteArray code(243, '\x11');
    QVERIFY(!runWorker([this, &code] {
        return m_port->tryTheButton(reinterpret_cast<unsigned char *>(code.data()), code.size(), 3, 200);
    }));
    QTest::qWait(50);
    QCOMPARE(m_sim->rawReceived().size(), 0);

    // 242 bytes is the longest code a frame can carry.
    QByteArray longest(242, '\x22');
    QVERIFY(!runWorker([this, &longest] {
        return m_port->tryTheButton(reinterpret_cast<unsigned char *>(longest.data()), longest.size(), 1, 100);
    }));
    QTRY_COMPARE(m_sim->frames().size(), 1);
    QCOMPARE(m_sim->frames().first().size(), 15 + 242);
    QCOMPARE(int(quint8(m_sim->frames().first().at(2))), 255);
}

void TestIrLearner::stopRequestEndsTheWait()
{
    QThread *worker = nullptr;
    std::atomic<bool> result{true};
    QElapsedTimer clock;
    worker = QThread::create([&] { result = m_port->readLearningTheCode(20000); });
    worker->start();
    QTest::qWait(100);
    clock.start();
    worker->requestInterruption();
    QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 5000);
    QVERIFY(clock.elapsed() < 5000);
    worker->wait();
    delete worker;
    QVERIFY(!result);
}

void TestIrLearner::openFailure()
{
    voqtest::LogCapture log;
    SerialPort other;
    QVERIFY(!other.initPort(m_dir.filePath(QStringLiteral("no-such-port")), 9600, QSerialPort::Data8,
                            QSerialPort::OneStop, QSerialPort::EvenParity));
    QVERIFY(!other.isOpen());
    QVERIFY(log.contains(QStringLiteral("Failed to open port!")));
    other.closePort();
    other.closePort();
    // Re-opening an open link closes the old port first.
    QVERIFY(m_port->initPort(m_pty->toolEnd(), 9600, QSerialPort::Data8, QSerialPort::OneStop, QSerialPort::EvenParity));
    QVERIFY(m_port->isOpen());
    m_port->closePort();
    QVERIFY(!m_port->isOpen());
}

QTEST_MAIN(TestIrLearner)
#include "tst_irlearner.moc"
