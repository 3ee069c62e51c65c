// Loading tool-project files of the current and the older layout into the
// tool database. The fixtures are written by the sqlite3 command-line
// shell, not by the code under test.
#include "TestApp.h"

#include "core/Globals.h"
#include "database/CppSQLite3DB.h"
#include "database/DatabaseInit.h"
#include "database/ImportDatabase.h"
#include "database/QueryHelpers.h"
#include "database/Schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

Q_DECLARE_METATYPE(ImportStatus)

namespace {

const char *const kCurrentFixture =
    "create table tbl_version(id integer primary key, name nvarchar, version nvarchar, date nvarchar);\n"
    "insert into tbl_version(name,version,date) values('VOQNodescout','10.93','2026-01-01');\n"
    "create table tbl_online(id integer primary key, status integer, subnet_id integer, dev_id integer, type integer,\n"
    "                        info nvarchar, model nvarchar, remark nvarchar, desc nvarchar);\n"
    "insert into tbl_online values(11,1,3,5,600,'3-5-A','A','it''s \"quoted\"','d1');\n"
    "insert into tbl_online values(12,1,1,20,601,'1-20-B','B','','d2');\n"
    "insert into tbl_online values(13,0,1,7,602,'1-7-C','C',NULL,'d3');\n"
    "insert into tbl_online values(14,1,2,1,603,'2-1-D','D','r4','d4');\n"
    "create table tbl_network(id integer primary key, net_style integer, server_ip nvarchar, domain_name nvarchar,\n"
    "                         ip_port_mac nvarchar, password nvarchar, host_ip nvarchar);\n"
    "insert into tbl_network values(5,1,'10.0.0.9','voq.example','01-02-03-04-05-06-07-08','p''w\"','192.168.1.5');\n"
    "insert into tbl_network values(6,2,'second','row','is','not','taken');\n"
    "-- columns in another order, one more column, no rgb\n"
    "create table tbl_project_light(id integer primary key, room_id integer, light_remark nvarchar, extra nvarchar,\n"
    "                               light_id integer, light_type integer, subnet_id integer, device_id integer,\n"
    "                               channel integer, brightness integer);\n"
    "insert into tbl_project_light values(50,1,'Mom''s \"lamp\"','x',4,1,1,20,3,100);\n"
    "insert into tbl_project_light values(51,2,NULL,'y','abc',2,1,7,NULL,'55');\n"
    "create table tbl_project_bms(id integer primary key, bms_id integer, bms_remark nvarchar, measure_low float,\n"
    "                            measure_high float, min_value float, max_value float, room_id integer);\n"
    "insert into tbl_project_bms values(1,1,'bms',0.1,123.456789,'1.5','abc',1);\n"
    "create table tbl_project_curtain(id integer primary key, curtain_id integer, curtain_remark nvarchar,\n"
    "                                subnet_id integer, device_id integer, room_id integer);\n"
    "insert into tbl_project_curtain values(1,1,'curtain',3,5,1);\n"
    "create table tbl_project_room(id integer primary key, room_id integer, display_type integer, icon_name nvarchar,\n"
    "                             room_name nvarchar);\n"
    "insert into tbl_project_room values(1,0,0,'room_1','homepage');\n"
    "insert into tbl_project_room values(2,1,1,'room_1','Living \"big\" room');\n"
    "create table tbl_project_power_meter(id integer primary key, type integer, subnet_id nvarchar, device_id nvarchar,\n"
    "                                    power_meter_remark nvarchar, room_id integer);\n"
    "insert into tbl_project_power_meter values(1,2,'1_2','10_20','left_voq777_right',0);\n";

const char *const kOlderFixture =
    "create table tbl_Help(ID integer primary key, Text nvarchar);\n"
    "create table tbl_OnLine(ID integer primary key, Status integer, SubNetID integer, DevID integer, Type integer,\n"
    "                        Info nvarchar, Model nvarchar, Remark nvarchar, Desc nvarchar);\n"
    "insert into tbl_OnLine values(1,1,9,9,700,'9-9-Z','Z','last','dz');\n"
    "insert into tbl_OnLine values(2,0,4,2,701,'4-2-Y','Y','first','dy');\n"
    "create table tbl_Network(ID integer primary key, CommunicationStyle integer, ServerIPAddress nvarchar,\n"
    "                         DomainName nvarchar, IPPORTMac nvarchar, IPPORTPsw nvarchar, LocalIPAddress nvarchar);\n"
    "insert into tbl_Network values(1,2,'','router.example','aa-bb','1234','10.1.1.1');\n"
    "create table tbl_version(id integer primary key, name nvarchar, version nvarchar, date nvarchar);\n"
    "insert into tbl_version(name,version,date) values('HDL','10.5','2019-01-01');\n"
    "create table tbl_project_curtain(id integer primary key, curtain_id integer, curtain_remark nvarchar,\n"
    "                                subnet_id integer, device_id integer, room_id integer);\n"
    "insert into tbl_project_curtain values(1,1,'old curtain',4,2,1);\n"
    "insert into tbl_project_curtain values(2,2,'old curtain 2',4,2,1);\n"
    "create table tbl_project_room(id integer primary key, room_id integer, display_type integer, icon_name nvarchar,\n"
    "                             room_name nvarchar);\n"
    "insert into tbl_project_room values(1,0,1,'old','Old home');\n"
    "insert into tbl_project_room values(2,1,0,'room_1','Living');\n"
    "insert into tbl_project_room values(3,2,0,'room_2','Kitchen');\n"
    "create table tbl_project_network(id integer primary key, subnet_id integer, device_id integer, priority integer,\n"
    "                                project_subnet_id nvarchar, project_device_id nvarchar);\n"
    "insert into tbl_project_network values(1,4,2,2,'12','34');\n";

// The device list and the network table every tool project has.
const char *const kToolTables =
    "create table tbl_online(id integer primary key, status integer, subnet_id integer, dev_id integer, type integer,\n"
    "                        info nvarchar, model nvarchar, remark nvarchar, desc nvarchar);\n"
    "create table tbl_network(id integer primary key, net_style integer, server_ip nvarchar, domain_name nvarchar,\n"
    "                         ip_port_mac nvarchar, password nvarchar, host_ip nvarchar);\n";

} // namespace

class TestImportDatabase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void conversions();

    void currentLayout();
    void olderLayoutBelowMigrationVersion();
    void migrationByVersion_data();
    void migrationByVersion();
    void olderMarkerWithoutItsTables();
    void foreignDatabasesRefused_data();
    void foreignDatabasesRefused();
    void addressesOutsideTheByteRefused_data();
    void addressesOutsideTheByteRefused();
    void remarksCutToWhatADeviceKeeps_data();
    void remarksCutToWhatADeviceKeeps();

    void brokenSourcesChangeNothing_data();
    void brokenSourcesChangeNothing();
    void failedWriteRollsBack();
    void toolDatabaseItselfRefused();

private:
    CppSQLite3DB &db() { return gl_sqlite3db; }
    QString fixture(const QString &name, const QString &sql);
    static QByteArray checksum(const QString &path);
    int count(const QString &sql) { return getValueFromDb("select count(*) as n from (" + sql + ")", "n", db()); }
    // Everything an import may change: the project tables and the settings in memory.
    QString fingerprint();
    void putAProjectInPlace();
    // What a refused import must leave as it was: the project in the tool
    // database and the settings, the tool database file and the source file.
    struct Untouched {
        QString fingerprint;
        QByteArray tool;
        QByteArray file;
    };
    Untouched untouched(const QString &source)
    {
        return {fingerprint(), checksum(toolDatabasePath()), checksum(source)};
    }
    void expectUntouched(const Untouched &before)
    {
        QCOMPARE(fingerprint(), before.fingerprint);
        QCOMPARE(checksum(toolDatabasePath()), before.tool);
    }

    QTemporaryDir m_dir;
};

QString TestImportDatabase::fixture(const QString &name, const QString &sql)
{
    const QString path = m_dir.filePath(name);
    QFile::remove(path);
    QProcess p;
    p.start("sqlite3", {"-bail", path});
    if (!p.waitForStarted())
        return QString();
    p.write(sql.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished();
    if (p.exitCode() != 0) {
        qWarning() << p.readAllStandardError();
        return QString();
    }
    return path;
}

QByteArray TestImportDatabase::checksum(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

QString TestImportDatabase::fingerprint()
{
    QStringList out;
    out << QString("net %1 %2 %3 %4 %5 %6")
               .arg(gl_net_style)
               .arg(gl_server_ip, gl_domain_name, gl_ip_port_mac, gl_password, gl_host_ip);
    QStringList tables = {"tbl_online", "tbl_network", "tbl_version"};
    tables << schema::tableNames(schema::TableGroup::AppProject);
    for (const QString &t : tables) {
        SqlCursor c = db().execQuery("select * from " + t + " order by id");
        while (c.next()) {
            QStringList row;
            for (int i = 0; i < c->record().count(); ++i)
                row << c.value(i).toString();
            out << t + ": " + row.join('|');
        }
    }
    return out.join('\n');
}

void TestImportDatabase::putAProjectInPlace()
{
    QVERIFY(db().transaction([&] {
        for (const QString &t : schema::tableNames(schema::TableGroup::AppProject))
            db().execDML("delete from " + t);
        db().execDML("delete from tbl_online");
        insertDefaultProjectRooms(db());
        insertDefaultProjectScenes(db());
        insertDefaultProjectNetwork(db());
        db().execDML("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) "
                     "values(1,42,42,1,'42-42-M','M','kept','d')");
        db().execDML("insert into tbl_project_light(light_id,light_remark,subnet_id,device_id,room_id) "
                     "values(1,'kept light',42,42,1)");
        db().execDML("update tbl_network set net_style=1,server_ip='keep.example',password='kp'");
        return true;
    }));
    gl_net_style = 1;
    gl_server_ip = "keep.example";
    gl_domain_name.clear();
    gl_ip_port_mac.clear();
    gl_password = "kp";
    gl_host_ip.clear();
}

void TestImportDatabase::initTestCase()
{
    QVERIFY(m_dir.isValid());
    gl_curPath = m_dir.path();
    QVERIFY(QDir().mkpath(gl_curPath + "/database"));
    initDatabase();
    QVERIFY(!QStandardPaths::findExecutable("sqlite3").isEmpty());
}

void TestImportDatabase::cleanupTestCase()
{
    gl_sqlite3db.close();
    gl_backupSqlite3db.close();
}

void TestImportDatabase::init()
{
    putAProjectInPlace();
}

void TestImportDatabase::conversions()
{
    QCOMPARE(importInteger(QVariant()), 0);
    QCOMPARE(importInteger(QVariant(QString(" 12 "))), 12);
    QCOMPARE(importInteger(QVariant(QString("abc"))), 0);
    QCOMPARE(importInteger(QVariant(QString("12.9"))), 12);
    QCOMPARE(importInteger(QVariant(-3.7)), -3);
    QCOMPARE(importInteger(QVariant(qlonglong(5000000000LL))), INT_MAX);
    QCOMPARE(importText(QVariant()), QString(""));
    QCOMPARE(importText(QVariant(7)), QString("7"));
    QCOMPARE(importFloat(QVariant(123.456789)), 123.456787);
    QCOMPARE(importFloat(QVariant(QString("0.1"))), 0.1);
    QCOMPARE(importFloat(QVariant(QString("x"))), 0.0);
    QCOMPARE(importFloat(QVariant(1e39)), 0.0); // beyond single precision
    QVERIFY(!(importVersion(QVariant(QString("10.59"))) < kImportMigrationVersion));
    QVERIFY(importVersion(QVariant(QString("10.5"))) < kImportMigrationVersion);
    QCOMPARE(importVersion(QVariant(QString("ten"))), 0.0f);
}

void TestImportDatabase::currentLayout()
{
    const QString path = fixture("current.db3", kCurrentFixture);
    QVERIFY(!path.isEmpty());
    const QByteArray before = checksum(path);
    QString versionBefore;
    QVERIFY(getTextFromDb("select version from tbl_version", "version", versionBefore, db()));

    const ImportResult r = importDatabase(path);
    QVERIFY2(r.ok(), qPrintable(r.detail));
    QCOMPARE(checksum(path), before);

    // devices by address, new ids, texts unchanged
    QStringList online;
    {
        SqlCursor c = db().execQuery("select id,status,subnet_id,dev_id,type,info,model,remark,desc from tbl_online order by id");
        while (c.next()) {
            QStringList row;
            for (int i = 0; i < 9; ++i)
                row << c.value(i).toString();
            online << row.join('|');
        }
    }
    QCOMPARE(online, (QStringList{"1|0|1|7|602|1-7-C|C||d3", "2|1|1|20|601|1-20-B|B||d2", "3|1|2|1|603|2-1-D|D|r4|d4",
                                  "4|1|3|5|600|3-5-A|A|it's \"quoted\"|d1"}));

    // the first network row, in memory and in the table
    QCOMPARE(gl_net_style, 1);
    QCOMPARE(gl_server_ip, QString("10.0.0.9"));
    QCOMPARE(gl_domain_name, QString("voq.example"));
    QCOMPARE(gl_ip_port_mac, QString("01-02-03-04-05-06-07-08"));
    QCOMPARE(gl_password, QString("p'w\""));
    QCOMPARE(gl_host_ip, QString("192.168.1.5"));
    QCOMPARE(count("select * from tbl_network"), 1);
    QCOMPARE(count("select * from tbl_network where net_style=1 and server_ip='10.0.0.9' and password='p''w\"' and "
                   "host_ip='192.168.1.5'"),
             1);

    // columns by name, missing ones 0 or empty
    QCOMPARE(count("select * from tbl_project_light"), 2);
    QCOMPARE(count("select * from tbl_project_light where id=1 and light_id=4 and light_remark='Mom''s \"lamp\"' and "
                   "channel=3 and brightness=100 and rgb=0 and version='' and room_id=1"),
             1);
    QCOMPARE(count("select * from tbl_project_light where id=2 and light_id=0 and light_remark='' and channel=0 and "
                   "brightness=55 and room_id=2"),
             1);
    // floats in single precision, six decimals
    QCOMPARE(count("select * from tbl_project_bms where measure_high=123.456787 and measure_low=0.1 and "
                   "min_value=1.5 and max_value=0"),
             1);
    QString printed;
    QVERIFY(getTextFromDb("select printf('%.9f',measure_high) as v from tbl_project_bms", "v", printed, db()));
    QCOMPARE(printed, QString("123.456787000"));
    // a current file keeps its curtains and rooms
    QCOMPARE(count("select * from tbl_project_curtain where curtain_remark='curtain' and subnet_id=3"), 1);
    QCOMPARE(count("select * from tbl_project_room"), 2);
    QCOMPARE(count("select * from tbl_project_room where room_id=1 and room_name='Living \"big\" room'"), 1);
    QCOMPARE(count("select * from tbl_project_power_meter where subnet_id='1_2' and device_id='10_20' and "
                   "power_meter_remark='left_voq777_right'"),
             1);
    // tables the file lacks are empty; the app network gets its default row
    QCOMPARE(count("select * from tbl_project_scene"), 0);
    QCOMPARE(count("select * from tbl_project_network"), 1);
    QCOMPARE(count("select * from tbl_project_network where subnet_id=0 and priority=1 and project_subnet_id='186' "
                   "and project_device_id='186' and ip_port_mac=''"),
             1);
    // the tool's own version row is not the file's
    QString versionAfter;
    QVERIFY(getTextFromDb("select version from tbl_version", "version", versionAfter, db()));
    QCOMPARE(versionAfter, versionBefore);
}

void TestImportDatabase::olderLayoutBelowMigrationVersion()
{
    const QString path = fixture("older.db3", kOlderFixture);
    QVERIFY(!path.isEmpty());
    const QByteArray before = checksum(path);

    const ImportResult r = importDatabase(path);
    QVERIFY2(r.ok(), qPrintable(r.detail));
    QCOMPARE(checksum(path), before); // the file is not migrated on disk

    QCOMPARE(count("select * from tbl_online"), 2);
    QCOMPARE(count("select * from tbl_online where id=1 and status=0 and subnet_id=4 and dev_id=2 and type=701 and "
                   "info='4-2-Y' and model='Y' and remark='first' and desc='dy'"),
             1);
    QCOMPARE(count("select * from tbl_online where id=2 and subnet_id=9 and dev_id=9"), 1);
    QCOMPARE(gl_net_style, 2);
    QCOMPARE(gl_server_ip, QString(""));
    QCOMPARE(gl_domain_name, QString("router.example"));
    QCOMPARE(gl_ip_port_mac, QString("aa-bb"));
    QCOMPARE(gl_password, QString("1234"));
    QCOMPARE(gl_host_ip, QString("10.1.1.1"));
    QCOMPARE(count("select * from tbl_network where net_style=2 and domain_name='router.example' and password='1234'"), 1);

    // below 10.59: no curtains, the old room 0 replaced by the homepage row
    QCOMPARE(count("select * from tbl_project_curtain"), 0);
    QStringList rooms;
    {
        SqlCursor c = db().execQuery("select room_id,display_type,icon_name,room_name from tbl_project_room order by id");
        while (c.next())
            rooms << QString("%1,%2,%3,%4").arg(c.value(0).toInt()).arg(c.value(1).toInt()).arg(c.value(2).toString(),
                                                                                              c.value(3).toString());
    }
    QCOMPARE(rooms, (QStringList{"1,0,room_1,Living", "2,0,room_2,Kitchen", "0,0,room_1,homepage"}));
    // the file's own app network row, no default added
    QCOMPARE(count("select * from tbl_project_network"), 1);
    QCOMPARE(count("select * from tbl_project_network where subnet_id=4 and priority=2 and project_subnet_id='12'"), 1);
}

void TestImportDatabase::migrationByVersion_data()
{
    QTest::addColumn<QString>("versionRows");
    QTest::addColumn<bool>("migrated");
    QTest::newRow("10.5") << "insert into tbl_version(version) values('10.5');" << true;
    QTest::newRow("10.58999") << "insert into tbl_version(version) values('10.58999');" << true;
    QTest::newRow("10.59 exactly") << "insert into tbl_version(version) values('10.59');" << false;
    QTest::newRow("10.93") << "insert into tbl_version(version) values('10.93');" << false;
    QTest::newRow("not a number") << "insert into tbl_version(version) values('new');" << true;
    QTest::newRow("stored as a number") << "insert into tbl_version(version) values(10.4);" << true;
    QTest::newRow("no version row") << "" << false;
    QTest::newRow("first row counts") << "insert into tbl_version(version) values('10.93');"
                                         "insert into tbl_version(version) values('10.1');"
                                      << false;
}

void TestImportDatabase::migrationByVersion()
{
    QFETCH(QString, versionRows);
    QFETCH(bool, migrated);
    const QString sql = QString(kToolTables)
        + "create table tbl_version(id integer primary key, name nvarchar, version nvarchar, date nvarchar);"
        + versionRows
        + "create table tbl_project_curtain(id integer primary key, curtain_id integer, room_id integer);"
          "insert into tbl_project_curtain values(1,1,1);"
          "create table tbl_project_room(id integer primary key, room_id integer, room_name nvarchar);"
          "insert into tbl_project_room values(1,0,'Old home');"
          "insert into tbl_project_room values(2,1,'Living');";
    const QString path = fixture("version.db3", sql);
    QVERIFY(!path.isEmpty());
    QVERIFY(importDatabase(path).ok());
    // both migrations follow the version the file had, read once
    QCOMPARE(count("select * from tbl_project_curtain"), migrated ? 0 : 1);
    QCOMPARE(count("select * from tbl_project_room where room_name='homepage' and room_id=0 and icon_name='room_1'"),
             migrated ? 1 : 0);
    QCOMPARE(count("select * from tbl_project_room where room_name='Old home'"), migrated ? 0 : 1);
    QCOMPARE(count("select * from tbl_project_room where room_name='Living'"), 1);
}

void TestImportDatabase::olderMarkerWithoutItsTables()
{
    // tbl_Help marks the older layout: tbl_online is then not its device
    // list, and without tbl_OnLine the file is no tool project
    const QString path = fixture("marker.db3",
                                 "create table tbl_Help(id integer primary key);"
                                 "create table tbl_online(id integer primary key, status integer, subnet_id integer, "
                                 "dev_id integer);"
                                 "insert into tbl_online values(1,1,5,5);"
                                 "create table tbl_Network(ID integer primary key, CommunicationStyle integer);");
    QVERIFY(!path.isEmpty());
    const QString before = fingerprint();
    QCOMPARE(importDatabase(path).status, ImportStatus::NotAToolProject);
    QCOMPARE(fingerprint(), before);
}

void TestImportDatabase::foreignDatabasesRefused_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("accepted");
    const QString online = "create table tbl_online(id integer primary key, status integer, subnet_id integer, "
                           "dev_id integer, type integer, info nvarchar, model nvarchar, remark nvarchar, desc nvarchar);"
                           "insert into tbl_online values(1,1,7,8,9,'7-8-X','X','foreign','');";
    const QString network = "create table tbl_network(id integer primary key, net_style integer, server_ip nvarchar, "
                            "domain_name nvarchar, ip_port_mac nvarchar, password nvarchar, host_ip nvarchar);";
    const QString rooms = "create table tbl_project_room(id integer primary key, room_id integer, room_name nvarchar);"
                          "insert into tbl_project_room values(1,3,'foreign room');";
    QTest::newRow("only a table named tbl_online") << "create table tbl_online(x);insert into tbl_online values(1);"
                                                   << false;
    QTest::newRow("device list alone") << online + rooms << false;
    QTest::newRow("network table alone") << network + rooms << false;
    QTest::newRow("device list without desc")
        << QString(online).replace(", desc nvarchar", "").replace(",'')", ")") + network << false;
    QTest::newRow("network without host_ip") << online + QString(network).replace(", host_ip nvarchar", "") << false;
    QTest::newRow("older device list without Desc")
        << "create table tbl_Help(id integer primary key);"
           "create table tbl_OnLine(ID integer primary key, Status integer, SubNetID integer, DevID integer, "
           "Type integer, Info nvarchar, Model nvarchar, Remark nvarchar);"
           "create table tbl_Network(ID integer primary key, CommunicationStyle integer, ServerIPAddress nvarchar, "
           "DomainName nvarchar, IPPORTMac nvarchar, IPPORTPsw nvarchar, LocalIPAddress nvarchar);"
        << false;
    QTest::newRow("both tables, columns in upper case")
        << "create table tbl_online(ID integer primary key, STATUS integer, SUBNET_ID integer, DEV_ID integer, "
           "TYPE integer, INFO nvarchar, MODEL nvarchar, REMARK nvarchar, DESC nvarchar);"
           "insert into tbl_online values(1,1,7,8,9,'7-8-X','X','FOREIGN','');"
           + QString(network).replace("net_style", "NET_STYLE").replace("host_ip", "HOST_IP") + rooms
        << true;
    QTest::newRow("both tables") << online + network + rooms << true;
}

void TestImportDatabase::foreignDatabasesRefused()
{
    QFETCH(QString, sql);
    QFETCH(bool, accepted);
    const QString path = fixture("foreign.db3", sql);
    QVERIFY(!path.isEmpty());
    const Untouched before = untouched(path);

    const ImportResult r = importDatabase(path);
    QCOMPARE(checksum(path), before.file);
    if (accepted) {
        QVERIFY2(r.ok(), qPrintable(r.detail));
        QCOMPARE(count("select * from tbl_online where remark='FOREIGN' or remark='foreign'"), 1);
        QCOMPARE(count("select * from tbl_project_room"), 1);
        return;
    }
    QCOMPARE(r.status, ImportStatus::NotAToolProject);
    expectUntouched(before);
}

void TestImportDatabase::addressesOutsideTheByteRefused_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("table");  // refused in; "" accepted
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("value");
    const QString lights = "create table tbl_project_light(id integer primary key, light_id integer, "
                           "subnet_id integer, device_id integer, room_id integer);";
    QTest::newRow("0 and 255") << "insert into tbl_online(subnet_id,dev_id) values(0,255);" << "" << 0 << "" << 0;
    QTest::newRow("device ID 256")
        << "insert into tbl_online(subnet_id,dev_id) values(1,1);insert into tbl_online(subnet_id,dev_id) values(1,256);"
        << "tbl_online" << 2 << "dev_id" << 256;
    QTest::newRow("device ID 999") << "insert into tbl_online(subnet_id,dev_id) values(1,999);" << "tbl_online" << 1
                                   << "dev_id" << 999;
    QTest::newRow("device ID -1") << "insert into tbl_online(subnet_id,dev_id) values(1,-1);" << "tbl_online" << 1
                                  << "dev_id" << -1;
    QTest::newRow("subnet ID 256") << "insert into tbl_online(subnet_id,dev_id) values(256,1);" << "tbl_online" << 1
                                   << "subnet_id" << 256;
    QTest::newRow("light at 255") << lights + "insert into tbl_project_light values(1,1,255,255,1);" << "" << 0 << ""
                                  << 0;
    QTest::newRow("light at device 256")
        << lights + "insert into tbl_project_light values(1,1,1,2,1);insert into tbl_project_light values(2,2,1,2,1);"
                    "insert into tbl_project_light values(3,3,1,256,1);"
        << "tbl_project_light" << 3 << "device_id" << 256;
}

void TestImportDatabase::addressesOutsideTheByteRefused()
{
    QFETCH(QString, rows);
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(QString, column);
    QFETCH(int, value);
    const QString path = fixture("crafted.db3", QString(kToolTables) + rows);
    QVERIFY(!path.isEmpty());
    const Untouched before = untouched(path);

    const ImportResult r = importDatabase(path);
    QCOMPARE(checksum(path), before.file);
    if (table.isEmpty()) {
        QVERIFY2(r.ok(), qPrintable(r.detail));
        return;
    }
    QCOMPARE(r.status, ImportStatus::AddressOutOfRange);
    QCOMPARE(r.fault.table, table);
    QCOMPARE(r.fault.row, row);
    QCOMPARE(r.fault.column, column);
    QCOMPARE(r.fault.value, value);
    expectUntouched(before);
}

void TestImportDatabase::remarksCutToWhatADeviceKeeps_data()
{
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QString>("kept");
    QTest::newRow("19 bytes") << QString(19, 'a') << QString(19, 'a');
    QTest::newRow("20 bytes") << QString(20, 'b') << QString(20, 'b');
    QTest::newRow("21 bytes") << QString(21, 'c') << QString(20, 'c');
    QTest::newRow("100000 characters") << QString(100000, 'd') << QString(20, 'd');
    // a two-byte letter that would end at byte 21 is left out whole
    QTest::newRow("letter across byte 20") << QString(19, 'e') + QString::fromUtf8("\xc3\xa9") << QString(19, 'e');
    QTest::newRow("letter ending at byte 20")
        << QString(18, 'f') + QString::fromUtf8("\xc3\xa9") + "g" << QString(18, 'f') + QString::fromUtf8("\xc3\xa9");
    QTest::newRow("Greek") << QString::fromUtf8("\xce\xb1").repeated(11) << QString::fromUtf8("\xce\xb1").repeated(10);
}

void TestImportDatabase::remarksCutToWhatADeviceKeeps()
{
    QFETCH(QString, remark);
    QFETCH(QString, kept);
    QString quoted = remark;
    quoted.replace("'", "''");
    const QString path
        = fixture("remark.db3", QString(kToolTables) + "insert into tbl_online(subnet_id,dev_id,remark) values(1,2,'"
                                    + quoted + "');");
    QVERIFY(!path.isEmpty());
    const ImportResult r = importDatabase(path);
    QVERIFY2(r.ok(), qPrintable(r.detail));
    QString stored;
    QVERIFY(getTextFromDb("select remark from tbl_online", "remark", stored, db()));
    QCOMPARE(stored, kept);
}

void TestImportDatabase::brokenSourcesChangeNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<ImportStatus>("status");
    QTest::newRow("missing file") << "missing" << ImportStatus::CannotOpen;
    QTest::newRow("folder") << "folder" << ImportStatus::CannotOpen;
    QTest::newRow("text file") << "garbage" << ImportStatus::NotADatabase;
    QTest::newRow("empty file") << "empty" << ImportStatus::NotAToolProject;
    QTest::newRow("other database") << "other" << ImportStatus::NotAToolProject;
    QTest::newRow("truncated project") << "truncated" << ImportStatus::NotADatabase;
}

void TestImportDatabase::brokenSourcesChangeNothing()
{
    QFETCH(QString, kind);
    QFETCH(ImportStatus, status);
    QString path = m_dir.filePath("broken-" + kind + ".db3");
    QFile::remove(path);
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "garbage" || kind == "empty") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (kind == "garbage")
            f.write(QByteArray("this is not a database, just some text\n").repeated(200));
    } else if (kind == "other") {
        QVERIFY(!fixture("broken-other.db3", "create table places(id integer primary key, name text);"
                                             "insert into places(name) values('x');")
                     .isEmpty());
    } else if (kind == "truncated") {
        // a project whose pages are cut off after the first one
        QString sql = kCurrentFixture;
        sql.prepend("pragma page_size=1024;");
        sql += "create table padding(x); insert into padding values(zeroblob(20000));";
        const QString whole = fixture("whole.db3", sql);
        QVERIFY(!whole.isEmpty());
        QFile in(whole);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes.left(1024 + 512));
    }
    const QString before = fingerprint();
    const QByteArray sourceBefore = checksum(path);

    const ImportResult r = importDatabase(path);
    QVERIFY(!r.ok());
    if (kind != "truncated")
        QCOMPARE(r.status, status);
    QCOMPARE(fingerprint(), before);
    QCOMPARE(db().transactionDepth(), 0);
    QCOMPARE(checksum(path), sourceBefore);
}

void TestImportDatabase::failedWriteRollsBack()
{
    const QString path = fixture("current.db3", kCurrentFixture);
    QVERIFY(!path.isEmpty());
    // the tool database refuses one of the rows, late in the copy
    QVERIFY(db().execDML("create trigger refuse_room before insert on tbl_project_room when new.room_id=1 "
                         "begin select raise(abort,'refused'); end"));
    const QString before = fingerprint();
    const ImportResult r = importDatabase(path);
    QVERIFY(db().execDML("drop trigger refuse_room"));
    QCOMPARE(r.status, ImportStatus::WriteFailed);
    QCOMPARE(fingerprint(), before);
    QCOMPARE(gl_server_ip, QString("keep.example"));
    QCOMPARE(db().transactionDepth(), 0);
    QCOMPARE(count("select * from tbl_online where remark='kept'"), 1);
}

void TestImportDatabase::toolDatabaseItselfRefused()
{
    const QString before = fingerprint();
    QCOMPARE(importDatabase(toolDatabasePath()).status, ImportStatus::SameAsToolDatabase);
    const QString link = m_dir.filePath("link.db3");
    QFile::remove(link);
    QVERIFY(QFile::link(toolDatabasePath(), link));
    QCOMPARE(importDatabase(link).status, ImportStatus::SameAsToolDatabase);
    const QString hard = m_dir.filePath("hard.db3");
    QFile::remove(hard);
    QCOMPARE(QProcess::execute("ln", {toolDatabasePath(), hard}), 0);
    QCOMPARE(importDatabase(hard).status, ImportStatus::SameAsToolDatabase);
    QCOMPARE(fingerprint(), before);
}

QTEST_MAIN(TestImportDatabase)
#include "tst_import_database.moc"
