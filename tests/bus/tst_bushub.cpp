// The application signal hub on gl_socket: every signal with its argument
// list and defaults, worker emissions delivered queued in the GUI thread,
// and dataIsComming delivered in the GUI thread with a private copy.
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/FrameAcceptor.h"
#include "core/bus/BusFrame.h"
#include "core/Globals.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

class TestBusHub : public QObject
{
    Q_OBJECT
private slots:
    void signalsAndArguments();
    void pageSignalsDefaultToEmptyTexts();
    void workerEmissionsArriveInGuiThread();
    void listenersInConnectionOrder();
    void dataIsCommingInGuiThreadWithOwnCopy();
    void arrivalAcceptor_data();
    void arrivalAcceptor();
};

void TestBusHub::signalsAndArguments()
{
    // Name and argument types of every hub signal, in declaration order.
    // (moc spells quint8 as uchar, quint16 as ushort, qint64 as qlonglong)
    const QStringList expected{
        "dataIsComming(quint8*,qlonglong,QHostAddress,ushort)",
        "networkChanged(bool,QString)",
        "threadStop()",
        "signalsChangeFontSize()",
        "signalsOpen(uchar,uchar,ushort)",
        "signalsClose(uchar,uchar)",
        "signalsUpdateStatus(uchar,uchar,ushort,bool)",
        "signalsUpdateComment(int,int,QString)",
        "signalsUpdateAddress(int,int,ushort,int,int)",
        "signalsInformation(QString)",
        "signalsPageIdChanged(QString,QString,QString,QString)",
        "signalsPageCurrent(QString,QString,QString,QString)",
        "signalsProjectStateChanged(QString)",
        "signalsPageEnter(QString,QString)",
        "signalsPageLeave(QString)",
        "signalsPageRemoveMoodsInformation()",
        "signalsProjectClosed()",
    };
    const QMetaObject &mo = BroadcastSocket::staticMetaObject;
    QStringList found;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        if (m.methodType() == QMetaMethod::Signal && m.attributes() != QMetaMethod::Cloned)
            found << QString::fromLatin1(m.methodSignature());
    }
    QCOMPARE(found, expected);
    // The argument names as declared, for the address signal.
    const QMetaMethod addr = mo.method(mo.indexOfSignal("signalsUpdateAddress(int,int,ushort,int,int)"));
    QCOMPARE(addr.parameterNames(), (QList<QByteArray>{"newSubnetId", "newDevId", "device_type", "oldSubnetId", "oldDevId"}));
}

void TestBusHub::pageSignalsDefaultToEmptyTexts()
{
    QSignalSpy changed(&gl_socket, &BroadcastSocket::signalsPageIdChanged);
    QSignalSpy entered(&gl_socket, &BroadcastSocket::signalsPageEnter);
    emit gl_socket.signalsPageIdChanged(QStringLiteral("Edit Room"), QStringLiteral("Kitchen"));
    emit gl_socket.signalsPageEnter();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0], (QVariantList{QStringLiteral("Edit Room"), QStringLiteral("Kitchen"), QString(), QString()}));
    QCOMPARE(entered[0], (QVariantList{QString(), QString()}));
}

void TestBusHub::workerEmissionsArriveInGuiThread()
{
    QThread *gui = QThread::currentThread();
    QList<QThread *> threads;
    QVariantList args;
    QObject listener;
    connect(&gl_socket, &BroadcastSocket::signalsUpdateStatus, &listener, [&](quint8 s, quint8 d, quint16 t, bool st) {
        threads << QThread::currentThread();
        args << s << d << t << st;
    });
    connect(&gl_socket, &BroadcastSocket::signalsClose, &listener, [&](quint8 s, quint8 d) {
        threads << QThread::currentThread();
        args << s << d;
    });
    connect(&gl_socket, &BroadcastSocket::signalsPageEnter, &listener, [&](QString a, QString b) {
        threads << QThread::currentThread();
        args << a << b;
    });
    QThread *worker = QThread::create([] {
        emit gl_socket.signalsUpdateStatus(1, 20, 0xFFFE, true);
        emit gl_socket.signalsClose(3, 4);
        emit gl_socket.signalsPageEnter(QStringLiteral("a"));
    });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QCOMPARE(threads.size(), 0);          // queued: nothing ran in the worker
    QTRY_COMPARE(threads.size(), 3);
    for (QThread *t : threads)
        QCOMPARE(t, gui);
    QCOMPARE(args, (QVariantList{1, 20, 0xFFFE, true, 3, 4, QStringLiteral("a"), QString()}));
}

void TestBusHub::listenersInConnectionOrder()
{
    QStringList order;
    QObject a, b;
    connect(&gl_socket, &BroadcastSocket::threadStop, &a, [&] { order << "first"; });
    connect(&gl_socket, &BroadcastSocket::threadStop, &b, [&] { order << "second"; });
    emit gl_socket.threadStop();
    QCOMPARE(order, (QStringList{"first", "second"}));
}

void TestBusHub::dataIsCommingInGuiThreadWithOwnCopy()
{
    gl_net_style = 0;
    BusEndpoints e;
    e.bindPort = 0;
    e.peerOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    gl_socket.setEndpoints(e);
    QVERIFY(gl_socket.createSocket());
    QThread *gui = QThread::currentThread();
    QList<QByteArray> got;
    QList<bool> inGui;
    QList<bool> ownCopy;
    QObject listener;
    connect(&gl_socket, &BroadcastSocket::dataIsComming, &listener, [&](quint8 *buf, qint64 len, QHostAddress, quint16) {
        got << QByteArray(reinterpret_cast<char *>(buf), int(len));
        inGui << (QThread::currentThread() == gui);
        ownCopy << (buf != gl_socket.rawBuff && buf != gl_socket.recvBuff);
        buf[0] = 0x77;                   // a listener scribbling on its copy harms no one
    });
    const QByteArray frame = BusFrame::buildStandard(nullptr, 1, 20, 0x0258, 0xEFFE, 1, 254, "V1.00");
    QUdpSocket peer;
    peer.writeDatagram(frame, QHostAddress(QStringLiteral("127.0.0.1")), gl_socket.localUdpPort());
    QTRY_COMPARE(got.size(), 1);
    QCOMPARE(got[0], frame);
    QVERIFY(inGui[0]);
    QVERIFY(ownCopy[0]);
    gl_socket.receive();
    QCOMPARE(QByteArray(reinterpret_cast<char *>(gl_socket.recvBuff), int(gl_socket.recvLength)), frame);
    gl_socket.closeSocket();
}

void TestBusHub::arrivalAcceptor_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("accepted");
    const QByteArray good = BusFrame::buildStandard(nullptr, 1, 20, 0x0258, 0xE3E0, 255, 255, "\x01\x02");
    QTest::newRow("announcement") << good << "127.0.0.1" << true;
    QTest::newRow("from the former relay server") << good << "127.0.0.9" << false;
    QTest::newRow("cut short") << good.left(good.size() - 1) << "127.0.0.1" << false;
    QByteArray longer = good;
    longer[16] = char(longer[16] + 3);
    QTest::newRow("length past the bytes") << longer << "127.0.0.1" << false;
    QByteArray bad = good;
    bad[25] = 9;
    QTest::newRow("bad CRC") << bad << "127.0.0.1" << false;
    QTest::newRow("raw frame") << BusFrame::buildRaw(0x0102, "x") << "127.0.0.1" << false;
}

void TestBusHub::arrivalAcceptor()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, sender);
    QFETCH(bool, accepted);
    gl_net_style = 1;
    QVERIFY(gl_socket.parseHostName(QStringLiteral("127.0.0.9")));
    gl_net_style = 0;
    const auto a = FrameAcceptor::accept(gl_socket, reinterpret_cast<const quint8 *>(bytes.constData()),
                                         bytes.size(), QHostAddress(sender), 6000);
    QCOMPARE(a.has_value(), accepted);
    if (accepted) {
        bytes[17] = 0;                            // the arrival holds its own copy
        QVERIFY(FrameFilter().from(1, 20).op(0xE3E0).matches(*a));
        QCOMPARE(a->data(), QByteArray("\x01\x02"));
        QCOMPARE(a->sender().toString(), sender);
    }
}

QTEST_MAIN(TestBusHub)
#include "tst_bushub.moc"
