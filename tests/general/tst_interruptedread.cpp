// A page's firmware read that the tool itself stops (another window starts
// its work, a tab switch) must not mark the device offline: only a device
// that stays silent through every try is offline.

#include "BusSim.h"
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/DeviceInfo.h"
#include "core/Globals.h"

#include <QCoreApplication>
#include <QtTest>

class TestInterruptedRead : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void statusAfterRead_data();
    void statusAfterRead();

private:
    QString statusOf(int device);
    voqtest::BusSim m_sim;
};

void TestInterruptedRead::initTestCase()
{
    voqtest::startCore();
    const QJsonArray devices{
        QJsonObject{{"subnet", 1}, {"device", 20}, {"type", 428}, {"firmware", "VOQ-R8 V2.05"}},
        QJsonObject{{"subnet", 1}, {"device", 21}, {"type", 428}, {"firmware", "VOQ-R8 V2.05"}},
    };
    QVERIFY2(m_sim.start(devices), qPrintable(m_sim.error()));
    BroadcastSocket::setTimeoutScale(0.05);   // a try waits 100 ms
    gl_host_ip = QStringLiteral("127.0.0.1");
    QVERIFY(m_sim.openLink(gl_socket));
    // Device 1/20 answers late, 1/21 not at all.
    QVERIFY(m_sim.setFaults(1, 20, {{"delay_ms", 2000}}));
    QVERIFY(m_sim.setFaults(1, 21, {{"silent", true}}));
}

QString TestInterruptedRead::statusOf(int device)
{
    SqlCursor row = gl_sqlite3db.execQuery(
        QStringLiteral("select status from tbl_online where subnet_id=1 and dev_id=?"), {device});
    const QString value = row.next() ? row.value(0).toString() : QStringLiteral("none");
    row.finish();
    return value;
}

void TestInterruptedRead::statusAfterRead_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("interruptAfterMs");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("offlineReports");
    QTest::newRow("stopped by the tool") << 20 << 30 << "1" << 0;
    QTest::newRow("silent device") << 21 << -1 << "0" << 1;
}

void TestInterruptedRead::statusAfterRead()
{
    QFETCH(int, device);
    QFETCH(int, interruptAfterMs);
    QFETCH(QString, status);
    QFETCH(int, offlineReports);
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_online where subnet_id=1 and dev_id=?"), {device}));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc)"
                                                " values(1,1,?,428,'','','','')"),
                                 {device}));
    int offline = 0;
    const QMetaObject::Connection c = connect(&gl_socket, &BroadcastSocket::signalsUpdateStatus, this,
                                              [&](quint8, quint8 d, quint16, bool online) {
                                                  if (d == device && !online)
                                                      ++offline;
                                              });
    bool ok = true;
    QString text;
    float version = 0;
    voqtest::runInWorker([&] { ok = getFirmwareVersion(1, device, 428, text, version, nullptr); }, interruptAfterMs);
    QCoreApplication::processEvents();   // queued hub signals
    disconnect(c);
    QVERIFY(!ok);
    QCOMPARE(statusOf(device), status);
    QCOMPARE(offline, offlineReports);
}

QTEST_MAIN(TestInterruptedRead)
#include "tst_interruptedread.moc"
