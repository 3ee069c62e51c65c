// Transactions of the connection wrapper inside one another.
#include "TestApp.h"

#include "database/CppSQLite3DB.h"

#include <QtTest>

class TestNestedTransactions : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void innerRollbackKeepsOuterWork();
    void outerRollbackUndoesCommittedInner();
    void beginCommitPairsNest();
    void depthBackToZeroAfterFailedCommit();

private:
    QString values();
    QTemporaryDir m_dir;
    CppSQLite3DB m_db;
    int m_n = 0;
};

void TestNestedTransactions::init()
{
    m_db.setDbName(m_dir.filePath(QString("n%1.db3").arg(++m_n)));
    QVERIFY(m_db.execDML("create table t (x integer)"));
}

void TestNestedTransactions::cleanup()
{
    QCOMPARE(m_db.transactionDepth(), 0);
    m_db.close();
}

QString TestNestedTransactions::values()
{
    SqlCursor c = m_db.execQuery("select group_concat(x) from (select x from t order by x)");
    return c.next() ? c.value(0).toString() : QString("<none>");
}

void TestNestedTransactions::innerRollbackKeepsOuterWork()
{
    QVERIFY(m_db.transaction([&] {
        m_db.execDML("insert into t values(1)");
        const bool inner = m_db.transaction([&] {
            m_db.execDML("insert into t values(2)");
            return false;
        });
        m_db.execDML("insert into t values(3)");
        return !inner;
    }));
    QCOMPARE(values(), QStringLiteral("1,3"));
}

void TestNestedTransactions::outerRollbackUndoesCommittedInner()
{
    QVERIFY(!m_db.transaction([&] {
        m_db.transaction([&] { return m_db.execDML("insert into t values(2)"); });
        return false;
    }));
    QCOMPARE(values(), QString());
}

void TestNestedTransactions::beginCommitPairsNest()
{
    QVERIFY(m_db.beginTransaction());
    QVERIFY(m_db.execDML("insert into t values(1)"));
    QVERIFY(m_db.beginTransaction());
    QCOMPARE(m_db.transactionDepth(), 2);
    QVERIFY(m_db.execDML("insert into t values(2)"));
    QVERIFY(m_db.rollbackTransaction());
    QVERIFY(m_db.beginTransaction());
    QVERIFY(m_db.execDML("insert into t values(4)"));
    QVERIFY(m_db.commitTransaction());
    QCOMPARE(m_db.transactionDepth(), 1);
    // nothing is visible to another connection before the outer commit
    CppSQLite3DB reader;
    reader.setDbName(m_db.dbName());
    {
        SqlCursor c = reader.execQuery("select count(*) from t");
        QVERIFY(c.next());
        QCOMPARE(c.value(0).toInt(), 0);
    }
    QVERIFY(m_db.commitTransaction());
    {
        SqlCursor c = reader.execQuery("select count(*) from t");
        QVERIFY(c.next());
        QCOMPARE(c.value(0).toInt(), 2);
    }
    reader.close();
    QCOMPARE(values(), QStringLiteral("1,4"));
}

void TestNestedTransactions::depthBackToZeroAfterFailedCommit()
{
    // A deferred foreign-key breach makes the commit fail.
    QVERIFY(m_db.execDML("pragma foreign_keys=on"));
    QVERIFY(m_db.execDML("create table p (id integer primary key)"));
    QVERIFY(m_db.execDML("create table c (pid integer references p(id) deferrable initially deferred)"));
    voqtest::LogCapture quiet;
    QVERIFY(!m_db.transaction([&] { return m_db.execDML("insert into c values(7)"); }));
    QCOMPARE(m_db.transactionDepth(), 0);
    QVERIFY(m_db.transaction([&] { return m_db.execDML("insert into t values(5)"); }));
    QCOMPARE(values(), QStringLiteral("5"));
}

QTEST_GUILESS_MAIN(TestNestedTransactions)
#include "tst_nested_transactions.moc"
