// The connection wrapper: naming, name look-ups, bound values, error log
// lines, file switching and two threads on one wrapper.
#include "TestApp.h"

#include "database/CppSQLite3DB.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <atomic>

class TestCppSQLite3DB : public QObject
{
    Q_OBJECT
private slots:
    void connectionNamesCountUp();
    void isOpenNeverOpens();
    void nameLookupsCaseRules();
    void missingTableHasNoColumnsAndNoLog();
    void syntaxErrorLogsAndWrapperStaysUsable();
    void boundTextStoredExactly();
    void setDbNameTakesEffectAtNextOpen();
    void openFailureLoggedAndRetried();
    void twoThreadsSerialised();
    void workerThreadUseIsNotThreadBound();
    void transactionRollsBack();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestCppSQLite3DB::connectionNamesCountUp()
{
    // This runs first in a fresh process: the first open of the run is 0.
    CppSQLite3DB a, b;
    a.setDbName(path("a.db3"));
    b.setDbName(path("b.db3"));
    QVERIFY(a.execDML("create table t (x integer)"));
    QCOMPARE(a.connectionName(), QStringLiteral("default_0"));
    QVERIFY(b.tableExists("t") == false);
    QCOMPARE(b.connectionName(), QStringLiteral("default_1"));
    a.close();
    QVERIFY(!a.isOpen());
    QVERIFY(a.tableExists("t"));
    QCOMPARE(a.connectionName(), QStringLiteral("default_2"));
    a.close();
    b.close();
}

void TestCppSQLite3DB::isOpenNeverOpens()
{
    CppSQLite3DB db;
    db.setDbName(path("never.db3"));
    QVERIFY(!db.isOpen());
    QVERIFY(!db.isOpen());
    QVERIFY(!QFile::exists(path("never.db3")));
    QCOMPARE(db.getError(), QString());
}

void TestCppSQLite3DB::nameLookupsCaseRules()
{
    CppSQLite3DB db;
    db.setDbName(path("case.db3"));
    QVERIFY(db.execDML("create table tbl_online (subnetid integer, remark nvarchar(50))"));
    QVERIFY(db.tableExists("tbl_online"));
    QVERIFY(!db.tableExists("TBL_ONLINE"));
    QVERIFY(db.columnExists("tbl_online", "REMARK"));
    QVERIFY(db.columnExists("tbl_online", "remark"));
    QVERIFY(!db.columnExists("tbl_online", "remarks"));
    QCOMPARE(db.getTableList(), QStringList{"tbl_online"});
    db.close();
}

void TestCppSQLite3DB::missingTableHasNoColumnsAndNoLog()
{
    CppSQLite3DB db;
    db.setDbName(path("missing.db3"));
    voqtest::LogCapture log;
    QVERIFY(!db.columnExists("tbl_nothing", "remark"));
    QVERIFY(!log.contains("Fail to exec sql"));
    db.close();
}

void TestCppSQLite3DB::syntaxErrorLogsAndWrapperStaysUsable()
{
    CppSQLite3DB db;
    db.setDbName(path("syntax.db3"));
    QVERIFY(db.execDML("create table t (x integer)"));
    {
        voqtest::LogCapture log;
        QVERIFY(!db.execDML("insert into t valuez (1)"));
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith("Error: Fail to exec sql. QSqlError("), qPrintable(lines[0]));
        log.clear();
        SqlCursor bad = db.execQuery("select nothing from t");
        QVERIFY(!bad.next());
        QVERIFY(log.lines().value(0).startsWith("Error: Fail to exec sql."));
    }
    QVERIFY(db.isOpen());
    QVERIFY(db.execDML("insert into t values (1)"));
    SqlCursor c = db.execQuery("select count(*) from t");
    QVERIFY(c.next());
    QCOMPARE(c.value(0).toInt(), 1);
    c.finish();
    db.close();
}

void TestCppSQLite3DB::boundTextStoredExactly()
{
    CppSQLite3DB db;
    db.setDbName(path("bound.db3"));
    QVERIFY(db.execDML("create table t (remark nvarchar(50), mac nvarchar(30))"));
    const QStringList texts = {"Living room's lamp", "a\"b", "x'); drop table t; --", "Κουζίνα ñ", "%s %d ?"};
    for (const QString &t : texts)
        QVERIFY(db.execDML("insert into t (remark, mac) values (?, ?)", {t, QStringLiteral("00-11")}));
    SqlCursor c = db.execQuery("select remark from t where mac = ? order by rowid", {QStringLiteral("00-11")});
    QStringList back;
    while (c.next())
        back << c.value("remark").toString();
    c.finish();
    QCOMPARE(back, texts);
    QVERIFY(db.tableExists("t"));
    db.close();
}

void TestCppSQLite3DB::setDbNameTakesEffectAtNextOpen()
{
    CppSQLite3DB db;
    db.setDbName(path("first.db3"));
    QVERIFY(db.execDML("create table first_t (x integer)"));
    db.setDbName(path("second.db3"));
    QVERIFY(db.execDML("create table still_first (x integer)"));
    QVERIFY(db.tableExists("still_first"));
    db.close();
    QVERIFY(!db.tableExists("first_t"));
    QVERIFY(!db.tableExists("still_first"));
    db.close();
    CppSQLite3DB check;
    check.setDbName(path("first.db3"));
    QVERIFY(check.tableExists("still_first"));
    check.close();
}

void TestCppSQLite3DB::openFailureLoggedAndRetried()
{
    CppSQLite3DB db;
    db.setDbName(path("no/such/folder/x.db3"));
    voqtest::LogCapture log;
    QVERIFY(!db.execDML("create table t (x integer)"));
    QVERIFY(log.contains("database open error."));
    QVERIFY(!db.getError().isEmpty());
    const QString first = db.connectionName();
    QVERIFY(!db.isOpen());
    QVERIFY(!db.tableExists("t"));
    QVERIFY(db.connectionName() != first);
    db.close();
}

void TestCppSQLite3DB::twoThreadsSerialised()
{
    CppSQLite3DB db;
    db.setDbName(path("threads.db3"));
    QVERIFY(db.execDML("create table t (x integer)"));
    QVERIFY(db.execDML("insert into t values (1)"));

    // While the GUI thread holds rows of a query, another thread's statement
    // on the same wrapper waits until the rows are released.
    std::atomic<bool> started{false}, done{false};
    QThread *other = QThread::create([&] {
        started = true;
        db.execDML("insert into t values (2)");
        done = true;
    });
    SqlCursor rows = db.execQuery("select x from t");
    QVERIFY(rows.next());
    other->start();
    QTRY_VERIFY(started.load());
    QTest::qWait(150);
    QVERIFY(!done.load());
    // the holder itself may still run statements
    QVERIFY(db.execDML("insert into t values (3)"));
    rows.finish();
    QVERIFY(other->wait(5000));
    QVERIFY(done.load());
    delete other;
    SqlCursor c = db.execQuery("select group_concat(x) from t");
    QVERIFY(c.next());
    QCOMPARE(c.value(0).toString(), QStringLiteral("1,3,2"));
    c.finish();
    db.close();
}

void TestCppSQLite3DB::workerThreadUseIsNotThreadBound()
{
    CppSQLite3DB db;
    db.setDbName(path("worker.db3"));
    QVERIFY(db.execDML("create table t (x integer)"));
    voqtest::LogCapture log;
    bool ok = false;
    QThread *worker = QThread::create([&] {
        ok = db.execDML("insert into t values (?)", {7});
        SqlCursor c = db.execQuery("select x from t");
        ok = ok && c.next() && c.value(0).toInt() == 7;
    });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QVERIFY(ok);
    QVERIFY(!log.contains("does not belong to the calling thread"));
    db.close();
}

void TestCppSQLite3DB::transactionRollsBack()
{
    CppSQLite3DB db;
    db.setDbName(path("tx.db3"));
    QVERIFY(db.execDML("create table t (x integer)"));
    QVERIFY(!db.transaction([&] { return db.execDML("insert into t values (1)") && db.execDML("insert into nothing values (1)"); }));
    QVERIFY(db.transaction([&] { return db.execDML("insert into t values (2)"); }));
    SqlCursor c = db.execQuery("select group_concat(x) from t");
    QVERIFY(c.next());
    QCOMPARE(c.value(0).toString(), QStringLiteral("2"));
    c.finish();
    db.close();
}

QTEST_MAIN(TestCppSQLite3DB)
#include "tst_cppsqlite3db.moc"
