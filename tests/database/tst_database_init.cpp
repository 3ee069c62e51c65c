// Creation of the tool database at start: the first start read back with
// the sqlite3 command line, later starts, the upgrade by version, the three
// layout migrations, the network settings and the gateway history.
#include "TestApp.h"

#include "core/Globals.h"
#include "database/CppSQLite3DB.h"
#include "database/DatabaseInit.h"
#include "database/QueryHelpers.h"
#include "database/Schema.h"
#include "database/Seeders.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {

// Small stand-in seeders, so the upgrade's reseeding can be seen.
int s_seedRuns = 0;

void seedTimeZone(CppSQLite3DB &db)
{
    ++s_seedRuns;
    db.execDML("delete from tbl_time_zone");
    for (const char *z : {"UTC-01:00", "UTC", "UTC+01:00"})
        db.execDML("insert into tbl_time_zone(time_zone) values(?)", {QString::fromLatin1(z)});
}

void seedServerIp(CppSQLite3DB &db)
{
    ++s_seedRuns;
    db.execDML("delete from tbl_server_ip");
    db.execDML("insert into tbl_server_ip(alias,ip) values(?,?)", {QStringLiteral("North"), QStringLiteral("10.0.0.1")});
    db.execDML("insert into tbl_server_ip(alias,ip) values(?,?)", {QStringLiteral("South"), QStringLiteral("10.0.0.2")});
}

const QVector<TableSeeder> kTestSeeders = {
    {"tbl_server_ip", &seedServerIp},
    {"tbl_time_zone", &seedTimeZone},
};

QString sqliteCli(const QString &file, const QString &sql)
{
    return voqtest::sqliteCli(file, sql).trimmed();
}

// A create statement as SQLite keeps it in sqlite_master.
QString stored(const QString &create)
{
    return create.startsWith(QLatin1String("create table ")) ? "CREATE TABLE " + create.mid(13) : create;
}

QString today()
{
    return QDate::currentDate().toString("yyyy-MM-dd");
}

} // namespace

class TestDatabaseInit : public QObject
{
    Q_OBJECT
private slots:
    void firstStartOnEmptyFolder();
    void createStatementsAreTheFileFormat();

    void init();
    void cleanup();
    void secondStartKeepsDataAndRestoresDefaults();
    void networkRowLoadedIntoGlobals();
    void upgradeByStoredVersion_data();
    void upgradeByStoredVersion();
    void versionTableWithoutRowIsNeverUpgraded();
    void serverTableOfOlderLayoutReplaced_data();
    void serverTableOfOlderLayoutReplaced();
    void historyTableWithoutTimeReplaced();
    void versionTableWithoutNameReplaced();
    void otherOldLayoutsKeepTheirColumns();
    void historyTrimmedToTen_data();
    void historyTrimmedToTen();
    void connectionsFollowTheApplicationFolder();
    void fileThatCannotOpenLeavesDefaults();

private:
    // A fresh application folder for one test, with the stand-in seeders.
    QString newFolder();
    QString dbPath() const { return m_folder + "/database/voq.db3"; }
    // A database file made before the first start of initDatabase.
    CppSQLite3DB &fixture();
    void start();

    QTemporaryDir m_root;
    QString m_folder;
    CppSQLite3DB m_fixture;
    int m_count = 0;
};

void TestDatabaseInit::firstStartOnEmptyFolder()
{
    // The real start-up path with the registered seeders.
    setReferenceSeeders(nullptr);
    voqtest::startCore();
    const QString file = voqtest::appDir() + "/database/voq.db3";
    QCOMPARE(sqliteCli(file, "select count(*) from sqlite_master where type='table'"), QStringLiteral("51"));
    QStringList names;
    for (const schema::Table &t : schema::tables())
        names << t.name;
    names.sort();
    QCOMPARE(sqliteCli(file, "select name from sqlite_master where type='table' order by name").split('\n'), names);

    QCOMPARE(sqliteCli(file, "select name,version,date from tbl_version"), "VOQNodescout|10.93|" + today());
    QCOMPARE(sqliteCli(file, "select count(*),net_style,quote(server_ip),quote(domain_name),quote(ip_port_mac),"
                             "quote(password),quote(host_ip) from tbl_network"),
             QStringLiteral("1|0|''|''|''|''|''"));
    QCOMPARE(sqliteCli(file, "select group_concat(subnet_id) from tbl_filter_subnet"), QStringLiteral("1"));
    QCOMPARE(sqliteCli(file,
                       "select count(*),subnet_id,device_id,ip_port_mac,password,server_ip,domain_name,celluar_data_switch,"
                       "priority,house_name,priority_server,version,original_type,project_subnet_id,project_device_id,"
                       "server_type,static_server_ip,static_domain from tbl_project_network"),
             QStringLiteral("1|0|0|||||0|1||0||0|186|186|0||"));
    QCOMPARE(sqliteCli(file, "select room_id,display_type,icon_name,room_name from tbl_project_room order by id").split('\n'),
             (QStringList{"1|0|room_1|Living Room", "2|0|room_2|Kitchen", "3|0|room_3|Master Room", "4|0|room_4|Kids Room",
                          "5|0|room_5|Bath Room", "0|0|room_1|homepage"}));
    QStringList scenes;
    for (int n = 1; n <= 24; ++n)
        scenes << QString::asprintf("%d|210|210|1|%d|Scene-%02d|0", n, n, n);
    QCOMPARE(sqliteCli(file, "select scene_id,subnet_id,device_id,area_no,scene_no,scene_remark,scene_type from "
                             "tbl_project_scene order by id")
                 .split('\n'),
             scenes);
    // 31 project rows in all, nothing else in the tool's own lists
    int projectRows = 0;
    for (const QString &t : schema::tableNames(schema::TableGroup::AppProject))
        projectRows += sqliteCli(file, "select count(*) from " + t).toInt();
    QCOMPARE(projectRows, 31);
    for (const char *t : {"tbl_online", "tbl_search", "tbl_ip_port_mac", "tbl_remote_device", "tbl_remote_code"})
        QCOMPARE(sqliteCli(file, QStringLiteral("select count(*) from ") + t), QStringLiteral("0"));
    // every registered seeder filled its table when the table was made
    QStringList empty;
    for (const TableSeeder &s : referenceTableSeeders())
        if (sqliteCli(file, QStringLiteral("select count(*) from ") + s.table).toInt() == 0)
            empty << QString::fromLatin1(s.table);
    QVERIFY2(empty.isEmpty(), qPrintable(empty.join(' ')));
    // a pump column left out of an insert stores 0
    QCOMPARE(sqliteCli(file, "insert into tbl_project_water_manager(water_manager_id) values(1);"
                             "select water_pump_subnet_id,water_pump_device_id,water_pump_channel from "
                             "tbl_project_water_manager"),
             QStringLiteral("0|0|0"));
    QCOMPARE(gl_net_style, 0);
    QVERIFY(gl_host_ip.isEmpty());
    gl_sqlite3db.close();
    gl_backupSqlite3db.close();
}

void TestDatabaseInit::createStatementsAreTheFileFormat()
{
    // The statement texts stored in the file are those of the layout, and a
    // few are spelled out here as the file format they are.
    const QString file = voqtest::appDir() + "/database/voq.db3";
    // (SQLite keeps the statement as given, but for its first two words,
    // which it writes in capitals.)
    for (const schema::Table &t : schema::tables())
        QCOMPARE(sqliteCli(file, "select sql from sqlite_master where name='" + t.name + "'"), stored(t.createStatement()));
    QCOMPARE(schema::table("tbl_filter_subnet")->createStatement(),
             QStringLiteral("create table tbl_filter_subnet(id integer primary key,subnet_id integer)"));
    QCOMPARE(schema::table("tbl_online")->createStatement(),
             QStringLiteral("create table tbl_online(id integer primary key,status integer,subnet_id integer,dev_id integer,"
                            "type integer,info nvarchar,model nvarchar,remark nvarchar,desc nvarchar)"));
    QCOMPARE(schema::table("tbl_fnt_type")->createStatement(),
             QStringLiteral("create table tbl_fnt_type(id integer primary key,[index] integer,flag integer,value integer,"
                            "item nvarchar,policy integer)"));
    QVERIFY(schema::table("tbl_project_water_manager")
                ->createStatement()
                .endsWith("water_pump_subnet_id integer default 0,water_pump_device_id integer default 0,"
                          "water_pump_channel integer default 0,room_id integer)"));
    QVERIFY(schema::table("tbl_project_bms")->createStatement().contains(",measure_low float,"));
    // the device list and the search list keep identical columns
    const QString search = schema::table("tbl_search")->createStatement();
    const QString online = schema::table("tbl_online")->createStatement();
    QCOMPARE(search.mid(search.indexOf('(')), online.mid(online.indexOf('(')));
}

QString TestDatabaseInit::newFolder()
{
    m_folder = m_root.filePath(QString::number(++m_count));
    QDir().mkpath(m_folder + "/database");
    return m_folder;
}

CppSQLite3DB &TestDatabaseInit::fixture()
{
    m_fixture.close();
    m_fixture.setDbName(dbPath());
    return m_fixture;
}

void TestDatabaseInit::start()
{
    m_fixture.close();
    gl_curPath = m_folder;
    initDatabase();
}

void TestDatabaseInit::init()
{
    setReferenceSeeders(&kTestSeeders);
    s_seedRuns = 0;
    newFolder();
}

void TestDatabaseInit::cleanup()
{
    setReferenceSeeders(nullptr);
    m_fixture.close();
    gl_sqlite3db.close();
    gl_backupSqlite3db.close();
}

void TestDatabaseInit::secondStartKeepsDataAndRestoresDefaults()
{
    start();
    QCOMPARE(s_seedRuns, 2); // each stand-in seeder once, when its table was made
    QVERIFY(gl_sqlite3db.execDML("update tbl_version set date='2001-02-03'"));
    QVERIFY(gl_sqlite3db.execDML("insert into tbl_time_zone(time_zone) values('UTC+05:45')"));
    QVERIFY(gl_sqlite3db.execDML("delete from tbl_network"));
    QVERIFY(gl_sqlite3db.execDML("delete from tbl_filter_subnet"));
    QVERIFY(gl_sqlite3db.execDML("delete from tbl_project_network"));
    QVERIFY(gl_sqlite3db.execDML("delete from tbl_project_room where room_id=3"));
    QVERIFY(gl_sqlite3db.execDML("insert into tbl_online(status,subnet_id,dev_id,type,remark) values(1,1,2,3,?)",
                                 {QStringLiteral("Kid's lamp")}));
    gl_net_style = 2;
    gl_host_ip = "1.2.3.4";

    start();
    QCOMPARE(s_seedRuns, 2); // nothing reseeded
    QCOMPARE(sqliteCli(dbPath(), "select version,date from tbl_version"), QStringLiteral("10.93|2001-02-03"));
    QCOMPARE(sqliteCli(dbPath(), "select count(*) from tbl_time_zone"), QStringLiteral("4"));
    QCOMPARE(sqliteCli(dbPath(), "select count(*),net_style,quote(server_ip),quote(host_ip) from tbl_network"),
             QStringLiteral("1|0|''|''"));
    QCOMPARE(gl_net_style, 0);
    QCOMPARE(gl_host_ip, QString());
    QCOMPARE(sqliteCli(dbPath(), "select group_concat(subnet_id) from tbl_filter_subnet"), QStringLiteral("1"));
    QCOMPARE(sqliteCli(dbPath(), "select count(*),project_subnet_id from tbl_project_network"), QStringLiteral("1|186"));
    // rooms and scenes are default rows of a new table only
    QCOMPARE(sqliteCli(dbPath(), "select count(*) from tbl_project_room"), QStringLiteral("5"));
    QCOMPARE(sqliteCli(dbPath(), "select count(*) from tbl_project_scene"), QStringLiteral("24"));
    QCOMPARE(sqliteCli(dbPath(), "select remark from tbl_online"), QStringLiteral("Kid's lamp"));
}

void TestDatabaseInit::networkRowLoadedIntoGlobals()
{
    start();
    QVERIFY(gl_sqlite3db.execDML("update tbl_network set net_style=1,server_ip=?,domain_name=?,ip_port_mac=?,password=?,"
                                 "host_ip=?",
                                 {"relay.example", "home.example", "AA-BB", "p'w", "192.168.1.5"}));
    QVERIFY(gl_sqlite3db.execDML("insert into tbl_network(net_style,server_ip) values(2,'second')"));
    start();
    QCOMPARE(gl_net_style, 1);
    QCOMPARE(gl_server_ip, QStringLiteral("relay.example"));
    QCOMPARE(gl_domain_name, QStringLiteral("home.example"));
    QCOMPARE(gl_ip_port_mac, QStringLiteral("AA-BB"));
    QCOMPARE(gl_password, QStringLiteral("p'w"));
    QCOMPARE(gl_host_ip, QStringLiteral("192.168.1.5"));
    QCOMPARE(sqliteCli(dbPath(), "select count(*) from tbl_network"), QStringLiteral("2"));
}

void TestDatabaseInit::upgradeByStoredVersion_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("curtainsKept");
    QTest::addColumn<bool>("reseeded");

    QTest::newRow("10.58") << "10.58" << false << true;
    QTest::newRow("10.59") << "10.59" << true << true;
    QTest::newRow("10.9") << "10.9" << true << true;
    QTest::newRow("10.92") << "10.92" << true << true;
    QTest::newRow("10.93") << "10.93" << true << false;
    QTest::newRow("11.00") << "11.00" << true << false;
    QTest::newRow("empty") << "" << false << true;
    QTest::newRow("not a number") << "v10" << false << true;
    QTest::newRow("nan") << "nan" << false << true;
}

void TestDatabaseInit::upgradeByStoredVersion()
{
    QFETCH(QString, stored);
    QFETCH(bool, curtainsKept);
    QFETCH(bool, reseeded);
    start();
    QVERIFY(gl_sqlite3db.execDML("update tbl_version set version=?,date='2020-01-01'", {stored}));
    QVERIFY(gl_sqlite3db.execDML("insert into tbl_project_curtain(curtain_id,room_id) values(1,1)"));
    QVERIFY(gl_sqlite3db.execDML("delete from tbl_time_zone"));
    QVERIFY(gl_sqlite3db.execDML("insert into tbl_time_zone(time_zone) values('stale')"));
    QVERIFY(gl_sqlite3db.execDML("update tbl_server_ip set alias='edited'"));
    s_seedRuns = 0;

    start();
    QCOMPARE(sqliteCli(dbPath(), "select count(*) from tbl_project_curtain"), curtainsKept ? "1" : "0");
    QCOMPARE(s_seedRuns, reseeded ? 2 : 0);
    QCOMPARE(sqliteCli(dbPath(), "select group_concat(time_zone) from tbl_time_zone"),
             reseeded ? QStringLiteral("UTC-01:00,UTC,UTC+01:00") : QStringLiteral("stale"));
    QCOMPARE(sqliteCli(dbPath(), "select group_concat(alias) from tbl_server_ip"),
             reseeded ? QStringLiteral("North,South") : QStringLiteral("edited,edited"));
    QCOMPARE(sqliteCli(dbPath(), "select version,date from tbl_version"),
             reseeded ? "10.93|" + today() : stored + "|2020-01-01");
}

void TestDatabaseInit::versionTableWithoutRowIsNeverUpgraded()
{
    start();
    QVERIFY(gl_sqlite3db.execDML("delete from tbl_version"));
    QVERIFY(gl_sqlite3db.execDML("insert into tbl_project_curtain(curtain_id) values(1)"));
    s_seedRuns = 0;
    start();
    start();
    QCOMPARE(s_seedRuns, 0);
    QCOMPARE(sqliteCli(dbPath(), "select count(*) from tbl_version"), QStringLiteral("0"));
    QCOMPARE(sqliteCli(dbPath(), "select count(*) from tbl_project_curtain"), QStringLiteral("1"));
}

void TestDatabaseInit::serverTableOfOlderLayoutReplaced_data()
{
    QTest::addColumn<QString>("oldTable");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("no ip") << "create table tbl_server_ip(id integer primary key,alias nvarchar)" << true;
    QTest::newRow("no alias") << "create table tbl_server_ip(id integer primary key,name nvarchar,ip nvarchar)" << true;
    QTest::newRow("names in capitals")
        << "create table tbl_server_ip(id integer primary key,ALIAS nvarchar,IP nvarchar)" << false;
}

void TestDatabaseInit::serverTableOfOlderLayoutReplaced()
{
    QFETCH(QString, oldTable);
    QFETCH(bool, replaced);
    CppSQLite3DB &db = fixture();
    QVERIFY(db.execDML(oldTable));
    QVERIFY(db.execDML("insert into tbl_server_ip(id) values(7)"));
    start();
    const QString sql = sqliteCli(dbPath(), "select sql from sqlite_master where name='tbl_server_ip'");
    if (replaced) {
        QCOMPARE(sql, stored(schema::table("tbl_server_ip")->createStatement()));
        QCOMPARE(sqliteCli(dbPath(), "select group_concat(alias||'='||ip) from tbl_server_ip"),
                 QStringLiteral("North=10.0.0.1,South=10.0.0.2"));
    } else {
        QCOMPARE(sql, stored(oldTable));
        QCOMPARE(sqliteCli(dbPath(), "select group_concat(id) from tbl_server_ip"), QStringLiteral("7"));
    }
}

void TestDatabaseInit::historyTableWithoutTimeReplaced()
{
    CppSQLite3DB &db = fixture();
    QVERIFY(db.execDML("create table tbl_ip_port_mac(id integer primary key,ip_port_mac nvarchar,password nvarchar)"));
    QVERIFY(db.execDML("insert into tbl_ip_port_mac(ip_port_mac,password) values('AA','1234')"));
    start();
    QCOMPARE(sqliteCli(dbPath(), "select sql from sqlite_master where name='tbl_ip_port_mac'"),
             stored(schema::table("tbl_ip_port_mac")->createStatement()));
    QCOMPARE(sqliteCli(dbPath(), "select count(*) from tbl_ip_port_mac"), QStringLiteral("0"));
}

void TestDatabaseInit::versionTableWithoutNameReplaced()
{
    CppSQLite3DB &db = fixture();
    QVERIFY(db.execDML("create table tbl_version(id integer primary key,version nvarchar,date nvarchar)"));
    QVERIFY(db.execDML("insert into tbl_version(version,date) values('10.10','2015-01-01')"));
    QVERIFY(db.execDML(schema::table("tbl_time_zone")->createStatement()));
    QVERIFY(db.execDML("insert into tbl_time_zone(time_zone) values('stale')"));
    start();
    QCOMPARE(sqliteCli(dbPath(), "select count(*),name,version,date from tbl_version"), "1|VOQNodescout|10.93|" + today());
    // the new row says 10.93, so this start does not reseed
    QCOMPARE(sqliteCli(dbPath(), "select group_concat(time_zone) from tbl_time_zone"), QStringLiteral("stale"));
}

void TestDatabaseInit::otherOldLayoutsKeepTheirColumns()
{
    // Only three tables are migrated; any other keeps its columns and rows.
    CppSQLite3DB &db = fixture();
    const QString old = QStringLiteral("create table tbl_online(id integer primary key,subnet_id integer,dev_id integer)");
    QVERIFY(db.execDML(old));
    QVERIFY(db.execDML("insert into tbl_online(subnet_id,dev_id) values(1,2)"));
    start();
    QCOMPARE(sqliteCli(dbPath(), "select sql from sqlite_master where name='tbl_online'"), stored(old));
    QCOMPARE(sqliteCli(dbPath(), "select subnet_id,dev_id from tbl_online"), QStringLiteral("1|2"));
    QCOMPARE(sqliteCli(dbPath(), "select count(*) from sqlite_master where type='table'"), QStringLiteral("51"));
}

void TestDatabaseInit::historyTrimmedToTen_data()
{
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QStringList>("kept");
    using L = QStringList;
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QString::asprintf("202401%02d120000", i);
    QTest::newRow("twelve distinct") << twelve << L(twelve.mid(2));
    QStringList tie = twelve;
    tie[1] = tie[2]; // the tenth newest time is shared by two rows: both stay
    QTest::newRow("tie at the tenth") << tie << L(tie.mid(1));
    QTest::newRow("ten") << L(twelve.mid(0, 10)) << L(twelve.mid(0, 10));
}

void TestDatabaseInit::historyTrimmedToTen()
{
    QFETCH(QStringList, times);
    QFETCH(QStringList, kept);
    start();
    // inserted out of time order on purpose
    for (int i = times.size() - 1; i >= 0; --i)
        QVERIFY(gl_sqlite3db.execDML("insert into tbl_ip_port_mac(ip_port_mac,password,update_time) values(?,?,?)",
                                     {QString("MAC%1").arg(i), QStringLiteral("1234"), times[i]}));
    start();
    QStringList back;
    getTextsFromDb("select update_time from tbl_ip_port_mac order by update_time", "update_time", back);
    QCOMPARE(back, kept);
}

void TestDatabaseInit::connectionsFollowTheApplicationFolder()
{
    start();
    const QString first = dbPath();
    QVERIFY(gl_sqlite3db.execDML("insert into tbl_online(subnet_id,dev_id) values(9,9)"));
    newFolder();
    start();
    QCOMPARE(gl_sqlite3db.dbName(), dbPath());
    QCOMPARE(gl_backupSqlite3db.dbName(), dbPath());
    QVERIFY(!isRecordExist("select id from tbl_online"));
    QVERIFY(!isRecordExist("select id from tbl_online", gl_backupSqlite3db));
    QCOMPARE(sqliteCli(first, "select count(*) from tbl_online"), QStringLiteral("1"));
}

void TestDatabaseInit::fileThatCannotOpenLeavesDefaults()
{
    gl_curPath = m_folder + "/no/such/folder";
    gl_net_style = 2;
    gl_server_ip = "left over";
    {
        voqtest::LogCapture log;
        initDatabase();
        QVERIFY(log.contains("database open error."));
    }
    QCOMPARE(gl_net_style, 0);
    QVERIFY(gl_server_ip.isEmpty());
    QVERIFY(!QFile::exists(gl_curPath + "/database/voq.db3"));
    QCOMPARE(s_seedRuns, 0);
}

QTEST_MAIN(TestDatabaseInit)
#include "tst_database_init.moc"
