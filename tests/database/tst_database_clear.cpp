// The layout list itself and clearing a tool project.
#include "TestApp.h"

#include "core/Globals.h"
#include "database/AppProjectIds.h"
#include "database/CppSQLite3DB.h"
#include "database/DatabaseClear.h"
#include "database/DatabaseInit.h"
#include "database/QueryHelpers.h"
#include "database/Schema.h"

#include <QDir>
#include <QtTest>

class TestDatabaseClear : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void layoutHasTheTablesOfEachKind();
    void clearOrderIsTheListedOne();
    void columnTypesAndAddressPairs_data();
    void columnTypesAndAddressPairs();
    void namesAreKnownOrNot();
    void rowsCopiedThroughTheLayout();

    void clearEmptiesTheProjectOnly();
    void clearedProjectNumbersFromOne();
    void clearIsAllOrNothing();

private:
    int count(const QString &table) { return getValueFromDb("select count(*) as n from " + table, "n"); }
    QTemporaryDir m_dir;
};

void TestDatabaseClear::initTestCase()
{
    gl_curPath = m_dir.path();
    QVERIFY(QDir().mkpath(gl_curPath + "/database"));
    initDatabase();
}

void TestDatabaseClear::cleanupTestCase()
{
    gl_sqlite3db.close();
    gl_backupSqlite3db.close();
}

void TestDatabaseClear::layoutHasTheTablesOfEachKind()
{
    QCOMPARE(schema::tables().size(), 51);
    QCOMPARE(schema::tableNames(schema::TableGroup::Tool),
             (QStringList{"tbl_online", "tbl_network", "tbl_search", "tbl_ip_port_mac", "tbl_filter_subnet", "tbl_version",
                          "tbl_remote_device", "tbl_remote_code"}));
    QCOMPARE(schema::tableNames(schema::TableGroup::Reference).size(), 16);
    QCOMPARE(schema::tableNames(schema::TableGroup::AppProject).size(), 27);
    QSet<QString> names;
    for (const schema::Table &t : schema::tables()) {
        names.insert(t.name);
        QCOMPARE(t.columns.first().name, QStringLiteral("id"));
        QVERIFY(t.columns.first().primaryKey);
        if (t.group == schema::TableGroup::AppProject)
            QVERIFY(t.name.startsWith("tbl_project_"));
    }
    QCOMPARE(names.size(), 51);
    // the first and last tables made
    QCOMPARE(schema::tables().first().name, QStringLiteral("tbl_online"));
    QCOMPARE(schema::tables()[23].name, QStringLiteral("tbl_language"));
    QCOMPARE(schema::tables()[24].name, QStringLiteral("tbl_project_air_conditioner"));
    QCOMPARE(schema::tables().last().name, QStringLiteral("tbl_project_weather"));
    QCOMPARE(schema::table("tbl_project_air_conditioner")->columns.size(), 24);
    QCOMPARE(schema::table("tbl_project_network")->columns.size(), 18);
    QCOMPARE(schema::table("tbl_project_water_manager")->columns.size(), 22);
}

void TestDatabaseClear::clearOrderIsTheListedOne()
{
    const QStringList expected = {
        "tbl_project_air_conditioner", "tbl_project_appliance", "tbl_project_area", "tbl_project_audio", "tbl_project_bms",
        "tbl_project_curtain", "tbl_project_health_sensor", "tbl_project_light", "tbl_project_mood",
        "tbl_project_mood_air_conditioner_status", "tbl_project_mood_audio_status", "tbl_project_mood_command",
        "tbl_project_mood_curtain_status", "tbl_project_mood_light_status", "tbl_project_network", "tbl_project_power_meter",
        "tbl_project_relay_shutters", "tbl_project_remote_control", "tbl_project_room", "tbl_project_scene",
        "tbl_project_security", "tbl_project_security_easy_command", "tbl_project_sensor", "tbl_project_tv",
        "tbl_project_universal_switch", "tbl_project_water_manager", "tbl_project_weather"};
    QCOMPARE(schema::appProjectClearOrder(), expected);
}

void TestDatabaseClear::columnTypesAndAddressPairs_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("pair");

    const int I = int(schema::ColumnType::Integer), T = int(schema::ColumnType::Text), F = int(schema::ColumnType::Float);
    const int none = int(schema::AddressRole::None), sub = int(schema::AddressRole::Subnet),
              dev = int(schema::AddressRole::Device);
    QTest::newRow("light subnet") << "tbl_project_light" << "subnet_id" << I << sub << "";
    QTest::newRow("light device") << "tbl_project_light" << "device_id" << I << dev << "";
    QTest::newRow("light remark") << "tbl_project_light" << "light_remark" << T << none << "";
    QTest::newRow("audio zone subnet") << "tbl_project_audio" << "zone_subnet_id" << I << sub << "zone_";
    QTest::newRow("audio zone device") << "tbl_project_audio" << "zone_device_id" << I << dev << "zone_";
    QTest::newRow("weather server") << "tbl_project_weather" << "server_device_id" << I << dev << "server_";
    QTest::newRow("water tank") << "tbl_project_water_manager" << "water_tank_subnet_id" << I << sub << "water_tank_";
    QTest::newRow("water pump") << "tbl_project_water_manager" << "water_pump_device_id" << I << dev << "water_pump_";
    QTest::newRow("water capacity") << "tbl_project_water_manager" << "water_tank_max_capacity" << F << none << "";
    QTest::newRow("network project pair") << "tbl_project_network" << "project_subnet_id" << T << sub << "project_";
    QTest::newRow("power meter joined") << "tbl_project_power_meter" << "device_id" << T << dev << "";
    QTest::newRow("bms float") << "tbl_project_bms" << "measure_high" << F << none << "";
    QTest::newRow("device list") << "tbl_online" << "dev_id" << I << dev << "";
    QTest::newRow("lone subnet") << "tbl_filter_subnet" << "subnet_id" << I << none << "";
    QTest::newRow("remote code owner") << "tbl_remote_code" << "remote_device_id" << I << none << "";
}

void TestDatabaseClear::columnTypesAndAddressPairs()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(int, type);
    QFETCH(int, role);
    QFETCH(QString, pair);
    const schema::Column *c = schema::table(table)->column(column);
    QVERIFY(c);
    QCOMPARE(int(c->type), type);
    QCOMPARE(int(c->role), role);
    QCOMPARE(c->addressPair, pair);
    QCOMPARE(c->joinedValues, table == "tbl_project_power_meter" && column != "power_meter_remark" && type == 1);
}

void TestDatabaseClear::namesAreKnownOrNot()
{
    QVERIFY(schema::isKnownTable("tbl_online"));
    QVERIFY(!schema::isKnownTable("TBL_ONLINE"));
    QVERIFY(!schema::isKnownTable("tbl_online; drop table tbl_version"));
    QVERIFY(schema::isKnownColumn("tbl_fnt_type", "index"));
    QCOMPARE(schema::table("tbl_fnt_type")->column("index")->sqlName(), QStringLiteral("[index]"));
    QCOMPARE(schema::table("tbl_online")->column("desc")->sqlName(), QStringLiteral("desc"));
    QVERIFY(!schema::isKnownColumn("tbl_fnt_type", "policy2"));
    // the wrapper's column check only takes plain table names
    QVERIFY(gl_sqlite3db.columnExists("tbl_online", "REMARK"));
    voqtest::LogCapture log;
    QVERIFY(!gl_sqlite3db.columnExists("tbl_online) ; drop table tbl_version; --", "remark"));
    QVERIFY(gl_sqlite3db.tableExists("tbl_version"));
    QVERIFY(log.lines().isEmpty());
}

void TestDatabaseClear::rowsCopiedThroughTheLayout()
{
    // A row written and read back with the layout's own statements, and the
    // address pairs found by the layout rewritten.
    const schema::Table *t = schema::table("tbl_project_water_manager");
    QCOMPARE(t->addressPairs().size(), 4);
    QStringList prefixes;
    for (const schema::Table::AddressPair &p : t->addressPairs())
        prefixes << p.prefix;
    QCOMPARE(prefixes, (QStringList{"water_meter_", "water_temp_", "water_tank_", "water_pump_"}));
    QVariantList row;
    for (const schema::Column &c : t->dataColumns())
        row << (c.type == schema::ColumnType::Text ? QVariant(QStringLiteral("it's ") + c.name)
                                                   : c.type == schema::ColumnType::Float ? QVariant(2.5) : QVariant(7));
    QVERIFY(gl_sqlite3db.execDML(t->insertStatement(), row));
    for (const schema::Table::AddressPair &p : t->addressPairs())
        QVERIFY(gl_sqlite3db.execDML(QString("update %1 set %2=1,%3=%4").arg(t->name, t->columns[p.subnetColumn].name,
                                                                              t->columns[p.deviceColumn].name)
                                         .arg(p.subnetColumn)));
    SqlCursor c = gl_sqlite3db.execQuery(t->selectStatement());
    QVERIFY(c.next());
    for (int i = 1; i < t->columns.size(); ++i) {
        const schema::Column &col = t->columns[i];
        QVariant expected = row[i - 1];
        for (const schema::Table::AddressPair &p : t->addressPairs()) {
            if (i == p.subnetColumn)
                expected = 1;
            if (i == p.deviceColumn)
                expected = p.subnetColumn;
        }
        QCOMPARE(c.value(i - 1).toString(), expected.toString());
        QCOMPARE(c.value(col.name).toString(), expected.toString());
    }
    c.finish();
    QVERIFY(gl_sqlite3db.execDML("delete from " + t->name));
    QCOMPARE(schema::table("tbl_fnt_type")->insertStatement(),
             QStringLiteral("insert into tbl_fnt_type([index],flag,value,item,policy) values(?,?,?,?,?)"));
}

void TestDatabaseClear::clearEmptiesTheProjectOnly()
{
    CppSQLite3DB &db = gl_sqlite3db;
    QVERIFY(db.execDML("insert into tbl_online(status,subnet_id,dev_id,type) values(1,1,2,3)"));
    QVERIFY(db.execDML("insert into tbl_search(status,subnet_id,dev_id,type) values(1,1,2,3)"));
    QVERIFY(db.execDML("insert into tbl_network(net_style,server_ip) values(1,'relay')"));
    QVERIFY(db.execDML("update tbl_network set net_style=2,host_ip='10.0.0.9'"));
    QVERIFY(db.execDML("insert into tbl_ip_port_mac(ip_port_mac,password,update_time) values('AA','1','20240101000000')"));
    QVERIFY(db.execDML("insert into tbl_filter_subnet(subnet_id) values(5)"));
    QVERIFY(db.execDML("insert into tbl_remote_device(item,version) values('TV',0)"));
    QVERIFY(db.execDML("insert into tbl_remote_code(item,code,remote_device_id) values('on','1',1)"));
    QVERIFY(db.execDML("insert into tbl_time_zone(time_zone) values('kept')"));
    for (const QString &t : schema::tableNames(schema::TableGroup::AppProject))
        QVERIFY(db.execDML("insert into " + t + "(id) values(1000)"));
    gl_net_style = 1;
    gl_server_ip = "relay";
    gl_host_ip = "10.0.0.9";

    QMap<QString, int> before;
    for (const schema::Table &t : schema::tables())
        before[t.name] = count(t.name);

    QVERIFY(clearDatabase());
    QCOMPARE(gl_net_style, 0);
    QVERIFY(gl_server_ip.isEmpty() && gl_host_ip.isEmpty() && gl_domain_name.isEmpty() && gl_ip_port_mac.isEmpty()
            && gl_password.isEmpty());
    QCOMPARE(count("tbl_online"), 0);
    QCOMPARE(count("tbl_network"), 1);
    QString row;
    SqlCursor c = db.execQuery("select net_style,server_ip,domain_name,ip_port_mac,password,host_ip from tbl_network");
    QVERIFY(c.next());
    QCOMPARE(c.value(0).toInt(), 0);
    for (int i = 1; i < 6; ++i) {
        QCOMPARE(c.value(i).toString(), QString());
        QVERIFY2(!c.value(i).isNull(), "an empty text, not NULL");
    }
    c.finish();
    for (const schema::Table &t : schema::tables()) {
        if (t.group == schema::TableGroup::AppProject)
            QVERIFY2(count(t.name) == 0, qPrintable(t.name));
        else if (t.name != "tbl_online" && t.name != "tbl_network")
            QVERIFY2(count(t.name) == before[t.name], qPrintable(t.name));
    }
    QVERIFY(before["tbl_time_zone"] >= 1);
}

void TestDatabaseClear::clearedProjectNumbersFromOne()
{
    QVERIFY(clearDatabase());
    QCOMPARE(getRoomId(), 1);
    QCOMPARE(getSceneId(), 1);
    // the new-project task puts the defaults back
    insertDefaultProjectRooms(gl_sqlite3db);
    insertDefaultProjectScenes(gl_sqlite3db);
    restoreProjectNetworkRow(gl_sqlite3db);
    restoreProjectNetworkRow(gl_sqlite3db);
    QCOMPARE(count("tbl_project_room"), 6);
    QCOMPARE(count("tbl_project_scene"), 24);
    QCOMPARE(count("tbl_project_network"), 1);
    QCOMPARE(getRoomId(), 6);
    QCOMPARE(getSceneId(), 25);
}

void TestDatabaseClear::clearIsAllOrNothing()
{
    // While another connection holds the write lock, the clear cannot
    // begin and changes nothing.
    QVERIFY(gl_sqlite3db.execDML("insert into tbl_online(subnet_id,dev_id) values(3,4)"));
    QVERIFY(gl_sqlite3db.execDML("insert into tbl_project_light(light_id) values(1)"));
    CppSQLite3DB other;
    other.setDbName(gl_sqlite3db.dbName());
    QVERIFY(other.execDML("pragma busy_timeout=0"));
    QVERIFY(gl_sqlite3db.execDML("pragma busy_timeout=0"));
    QVERIFY(other.execDML("begin immediate"));
    {
        voqtest::LogCapture quiet;
        QVERIFY(!clearDatabase());
    }
    QVERIFY(other.execDML("rollback"));
    other.close();
    QCOMPARE(count("tbl_online"), 1);
    QCOMPARE(count("tbl_project_light"), 1);
    QVERIFY(clearDatabase());
    QCOMPARE(count("tbl_online"), 0);
    QCOMPARE(count("tbl_project_light"), 0);
}

QTEST_GUILESS_MAIN(TestDatabaseClear)
#include "tst_database_clear.moc"
