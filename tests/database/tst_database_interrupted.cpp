// A start that is killed while a reference table is being seeded, at first
// creation and during the upgrade's reseed: the next start finds no
// half-filled table. The kill happens in a child process (this program run
// again with VOQ_DB_CHILD set) whose seeder sends itself SIGKILL after
// inserting part of its rows.
#include "TestApp.h"

#include "core/Globals.h"
#include "database/CppSQLite3DB.h"
#include "database/DatabaseInit.h"
#include "database/QueryHelpers.h"
#include "database/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

const char *const kZones[] = {"UTC-02:00", "UTC-01:00", "UTC", "UTC+01:00", "UTC+02:00"};

void seedZones(CppSQLite3DB &db)
{
    db.execDML("delete from tbl_time_zone");
    for (const char *z : kZones)
        db.execDML("insert into tbl_time_zone(time_zone) values(?)", {QString::fromLatin1(z)});
}

// Inserts two of the five rows, then the process is killed.
void seedZonesAndDie(CppSQLite3DB &db)
{
    db.execDML("delete from tbl_time_zone");
    for (int i = 0; i < 2; ++i)
        db.execDML("insert into tbl_time_zone(time_zone) values(?)", {QString::fromLatin1(kZones[i])});
    ::kill(::getpid(), SIGKILL);
}

const QVector<TableSeeder> kGood = {{"tbl_time_zone", &seedZones}};
const QVector<TableSeeder> kDying = {{"tbl_time_zone", &seedZonesAndDie}};

int runChild(const QString &folder)
{
    gl_curPath = folder;
    if (qEnvironmentVariableIsSet("VOQ_DB_CHILD_LEAVE_OPEN")) {
        // Ends with both tool connections open, as a program that returns
        // from main without shutting down.
        setReferenceSeeders(&kGood);
        initDatabase();
        return isRecordExist("select id from tbl_version", gl_backupSqlite3db) ? 0 : 1;
    }
    setReferenceSeeders(&kDying);
    initDatabase();
    return 0; // not reached: the seeder kills the process
}

QString sqliteCli(const QString &file, const QString &sql)
{
    return voqtest::sqliteCli(file, sql).trimmed();
}

} // namespace

class TestDatabaseInterrupted : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void killedWhileCreatingLeavesNoTable();
    void killedWhileReseedingKeepsTheOldRows();
    void endingWithOpenConnectionsIsClean();

private:
    void killedStart();
    QString dbPath() const { return m_folder + "/database/voq.db3"; }
    QTemporaryDir m_root;
    QString m_folder;
    int m_count = 0;
};

void TestDatabaseInterrupted::init()
{
    m_folder = m_root.filePath(QString::number(++m_count));
    QVERIFY(QDir().mkpath(m_folder + "/database"));
    gl_curPath = m_folder;
    setReferenceSeeders(&kGood);
}

void TestDatabaseInterrupted::cleanup()
{
    setReferenceSeeders(nullptr);
    gl_sqlite3db.close();
    gl_backupSqlite3db.close();
}

void TestDatabaseInterrupted::killedStart()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VOQ_DB_CHILD", m_folder);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
}

void TestDatabaseInterrupted::killedWhileCreatingLeavesNoTable()
{
    killedStart();
    // A first start commits once, at its end: killed while the time zones
    // were being seeded, it leaves no table at all, and certainly no
    // half-filled one.
    QCOMPARE(sqliteCli(dbPath(), "select count(*) from sqlite_master where name='tbl_time_zone'"), QStringLiteral("0"));
    QCOMPARE(sqliteCli(dbPath(), "select count(*) from sqlite_master where type='table'"), QStringLiteral("0"));

    initDatabase();
    QStringList zones;
    getTextsFromDb("select time_zone from tbl_time_zone order by id", "time_zone", zones);
    QCOMPARE(zones, (QStringList{"UTC-02:00", "UTC-01:00", "UTC", "UTC+01:00", "UTC+02:00"}));
    QCOMPARE(gl_sqlite3db.getTableList().size(), 51);
    QCOMPARE(getTextsFromDb("select id from tbl_project_scene", "id", zones), 24);
}

void TestDatabaseInterrupted::killedWhileReseedingKeepsTheOldRows()
{
    initDatabase();
    QVERIFY(gl_sqlite3db.execDML("update tbl_version set version='10.80'"));
    QVERIFY(gl_sqlite3db.execDML("delete from tbl_time_zone"));
    for (const char *z : {"old-1", "old-2", "old-3"})
        QVERIFY(gl_sqlite3db.execDML("insert into tbl_time_zone(time_zone) values(?)", {QString::fromLatin1(z)}));
    gl_sqlite3db.close();
    gl_backupSqlite3db.close();

    killedStart();
    QCOMPARE(sqliteCli(dbPath(), "select group_concat(time_zone) from tbl_time_zone"), QStringLiteral("old-1,old-2,old-3"));
    QCOMPARE(sqliteCli(dbPath(), "select version from tbl_version"), QStringLiteral("10.80"));

    // the next start reseeds completely and then records the new version
    initDatabase();
    QCOMPARE(sqliteCli(dbPath(), "select group_concat(time_zone) from tbl_time_zone"),
             QStringLiteral("UTC-02:00,UTC-01:00,UTC,UTC+01:00,UTC+02:00"));
    QCOMPARE(sqliteCli(dbPath(), "select version from tbl_version"), QStringLiteral("10.93"));
}

void TestDatabaseInterrupted::endingWithOpenConnectionsIsClean()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VOQ_DB_CHILD", m_folder);
    env.insert("VOQ_DB_CHILD_LEAVE_OPEN", "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(sqliteCli(dbPath(), "select count(*) from tbl_project_scene"), QStringLiteral("24"));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("VOQ_DB_CHILD")) {
        QCoreApplication app(argc, argv);
        return runChild(QString::fromLocal8Bit(qgetenv("VOQ_DB_CHILD")));
    }
    QCoreApplication app(argc, argv);
    TestDatabaseInterrupted test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_database_interrupted.moc"
