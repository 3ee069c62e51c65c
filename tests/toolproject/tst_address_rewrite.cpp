// A device's address change carried into the device list, the open device
// windows and the app-project tables.
#include "TestApp.h"

#include "core/Globals.h"
#include "database/AddressRewrite.h"
#include "database/CppSQLite3DB.h"
#include "database/DatabaseInit.h"
#include "database/QueryHelpers.h"
#include "database/Schema.h"
#include "device/MainPlatform.h"
#include "mainwindow/ToolProjectAddress.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using addressrewrite::RewrittenPair;

class TestAddressRewrite : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void meterTexts_data();
    void meterTexts();

    void listedPairsAreTheRewrittenOnes();
    void everyListedPairFollowsTheDevice();
    void otherAddressesAndKeptPairsStay();
    void homepageMeterRowsEachByTheirOwnId();
    void noHomepageMeterNothingWritten();

    void onlineRowMoves_data();
    void onlineRowMoves();
    void unchangedAddressTouchesNoProjectTable();
    void failingStatementRollsEverythingBack();

    void windowsFollowTheDevice();

private:
    CppSQLite3DB &db() { return gl_backupSqlite3db; }
    int count(const QString &sql, const QVariantList &values = {})
    {
        return getValueFromDb({"select count(*) as n from (" + sql + ")", values}, "n", db());
    }
    QTemporaryDir m_dir;
};

void TestAddressRewrite::initTestCase()
{
    QVERIFY(m_dir.isValid());
    gl_curPath = m_dir.path();
    QVERIFY(QDir().mkpath(gl_curPath + "/database"));
    initDatabase();
}

void TestAddressRewrite::cleanupTestCase()
{
    gl_sqlite3db.close();
    gl_backupSqlite3db.close();
}

void TestAddressRewrite::init()
{
    db().execDML("delete from tbl_online");
    for (const QString &t : schema::tableNames(schema::TableGroup::AppProject))
        db().execDML("delete from " + t);
}

void TestAddressRewrite::meterTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("subnet");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QList<int>>("move"); // old subnet, old device, new subnet, new device
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("subnetAfter");
    QTest::addColumn<QString>("deviceAfter");

    QTest::newRow("three, middle moves") << 1 << "1_2_3" << "10_20_30" << QList<int>{2, 20, 5, 50} << true << "1_5_3"
                                         << "10_50_30";
    QTest::newRow("three, two positions") << 1 << "2_2_3" << "20_20_30" << QList<int>{2, 20, 5, 50} << true
                                          << "5_5_3" << "50_50_30";
    QTest::newRow("three, subnet alone matches") << 1 << "1_2_3" << "10_21_30" << QList<int>{2, 20, 5, 50} << false
                                                 << "1_2_3" << "10_21_30";
    QTest::newRow("three, other device") << 1 << "1_2_3" << "10_20_30" << QList<int>{4, 40, 5, 50} << false << "1_2_3"
                                         << "10_20_30";
    QTest::newRow("three written in full") << 1 << "1_2" << "10_20" << QList<int>{2, 20, 5, 50} << true << "1_5_0"
                                           << "10_50_0";
    QTest::newRow("missing position never matches 0/0") << 1 << "1_2" << "10_20" << QList<int>{0, 0, 5, 50} << false
                                                        << "1_2" << "10_20";
    QTest::newRow("two") << 2 << "1_1" << "10_11" << QList<int>{1, 11, 2, 12} << true << "1_2" << "10_12";
    QTest::newRow("two, first") << 2 << "1_1" << "10_11" << QList<int>{1, 10, 3, 30} << true << "3_1" << "30_11";
    QTest::newRow("single") << 0 << "3" << "40" << QList<int>{3, 40, 7, 70} << true << "7" << "70";
    QTest::newRow("single, other device") << 0 << "3" << "40" << QList<int>{3, 41, 7, 70} << false << "3" << "40";
    QTest::newRow("type 1 holding one meter") << 1 << "3" << "40" << QList<int>{3, 40, 7, 70} << true << "7" << "70";
    QTest::newRow("type 2 with one list only") << 2 << "3_4" << "40" << QList<int>{3, 40, 7, 70} << false << "3_4"
                                               << "40";
    QTest::newRow("single, not a plain number") << 0 << "3x" << "40" << QList<int>{3, 40, 7, 70} << false << "3x"
                                                << "40";
    QTest::newRow("type 5 lists stay whole") << 5 << "1_2" << "10_20" << QList<int>{1, 10, 7, 70} << false << "1_2"
                                             << "10_20";
}

void TestAddressRewrite::meterTexts()
{
    QFETCH(int, type);
    QFETCH(QString, subnet);
    QFETCH(QString, device);
    QFETCH(QList<int>, move);
    QFETCH(bool, changed);
    QFETCH(QString, subnetAfter);
    QFETCH(QString, deviceAfter);
    QCOMPARE(addressrewrite::rewriteMeterTexts(type, subnet, device, move[0], move[1], move[2], move[3]), changed);
    QCOMPARE(subnet, subnetAfter);
    QCOMPARE(device, deviceAfter);
}

void TestAddressRewrite::listedPairsAreTheRewrittenOnes()
{
    const QStringList plain = {"tbl_project_air_conditioner", "tbl_project_appliance", "tbl_project_area",
                               "tbl_project_audio", "tbl_project_bms", "tbl_project_curtain",
                               "tbl_project_health_sensor", "tbl_project_light",
                               "tbl_project_mood_air_conditioner_status", "tbl_project_mood_audio_status",
                               "tbl_project_mood_command", "tbl_project_mood_curtain_status",
                               "tbl_project_mood_light_status", "tbl_project_network", "tbl_project_relay_shutters",
                               "tbl_project_remote_control", "tbl_project_scene", "tbl_project_security",
                               "tbl_project_security_easy_command", "tbl_project_sensor", "tbl_project_tv",
                               "tbl_project_universal_switch"};
    QStringList expected;
    for (const QString &t : plain)
        expected << t + ":subnet_id:device_id";
    for (const char *p : {"water_meter_", "water_temp_", "water_tank_", "water_pump_"})
        expected << QString("tbl_project_water_manager:%1subnet_id:%1device_id").arg(p);
    expected << "tbl_project_weather:subnet_id:device_id" << "tbl_project_weather:server_subnet_id:server_device_id";

    QStringList actual;
    for (const RewrittenPair &p : addressrewrite::rewrittenPairs())
        actual << p.table + ":" + p.subnetColumn + ":" + p.deviceColumn;
    QCOMPARE(actual, expected);
}

void TestAddressRewrite::everyListedPairFollowsTheDevice()
{
    // One row per listed pair: that pair holds the moved device, every other
    // pair of the row another device.
    const auto &pairs = addressrewrite::rewrittenPairs();
    for (int i = 0; i < pairs.size(); ++i) {
        const RewrittenPair &p = pairs[i];
        QStringList cols;
        QVariantList values;
        for (const schema::Table::AddressPair &other : schema::table(p.table)->addressPairs()) {
            const schema::Table &t = *schema::table(p.table);
            const bool moved = t.columns[other.subnetColumn].name == p.subnetColumn;
            cols << t.columns[other.subnetColumn].name << t.columns[other.deviceColumn].name;
            values << (moved ? 1 : 8) << (moved ? 10 : 80);
        }
        cols << "id";
        values << 1000 + i; // marks the row
        QStringList marks;
        for (int k = 0; k < values.size(); ++k)
            marks << "?";
        QVERIFY(db().execDML("insert into " + p.table + "(" + cols.join(',') + ") values(" + marks.join(',') + ")",
                             values));
    }

    QVERIFY(addressrewrite::moveDeviceAddress(db(), {2, 20, 0x0258, 1, 10}));

    for (int i = 0; i < pairs.size(); ++i) {
        const RewrittenPair &p = pairs[i];
        const QString where = " from " + p.table + " where id=?";
        QCOMPARE(getValueFromDb({"select " + p.subnetColumn + " as v" + where, {1000 + i}}, "v", db()), 2);
        QCOMPARE(getValueFromDb({"select " + p.deviceColumn + " as v" + where, {1000 + i}}, "v", db()), 20);
        // the other pairs of the row keep the other device
        const schema::Table &t = *schema::table(p.table);
        for (const schema::Table::AddressPair &other : t.addressPairs()) {
            const QString s = t.columns[other.subnetColumn].name;
            if (s == p.subnetColumn)
                continue;
            QCOMPARE(getValueFromDb({"select " + s + " as v" + where, {1000 + i}}, "v", db()), 8);
        }
    }
    // a water manager whose meter and pump moved keeps its tank elsewhere
    QVERIFY(db().execDML("insert into tbl_project_water_manager(water_meter_subnet_id,water_meter_device_id,"
                         "water_tank_subnet_id,water_tank_device_id,water_pump_subnet_id,water_pump_device_id,room_id) "
                         "values(3,30,4,40,3,30,77)"));
    QVERIFY(addressrewrite::moveDeviceAddress(db(), {5, 50, 0x0258, 3, 30}));
    QCOMPARE(count("select * from tbl_project_water_manager where room_id=77 and water_meter_subnet_id=5 and "
                   "water_meter_device_id=50 and water_pump_subnet_id=5 and water_pump_device_id=50 and "
                   "water_tank_subnet_id=4 and water_tank_device_id=40"),
             1);
}

void TestAddressRewrite::otherAddressesAndKeptPairsStay()
{
    QVERIFY(db().execDML("insert into tbl_project_light(light_id,subnet_id,device_id,room_id) values(1,1,10,1)"));
    QVERIFY(db().execDML("insert into tbl_project_light(light_id,subnet_id,device_id,room_id) values(2,1,11,1)"));
    QVERIFY(db().execDML("insert into tbl_project_light(light_id,subnet_id,device_id,room_id) values(3,2,10,1)"));
    QVERIFY(db().execDML("insert into tbl_project_audio(room_id,subnet_id,device_id,zone_subnet_id,zone_device_id) "
                         "values(1,1,10,1,10)"));
    QVERIFY(addressrewrite::rewriteProjectAddresses(db(), 1, 10, 6, 60));
    QCOMPARE(count("select * from tbl_project_light where subnet_id=6 and device_id=60"), 1);
    QCOMPARE(count("select * from tbl_project_light where light_id=2 and subnet_id=1 and device_id=11"), 1);
    QCOMPARE(count("select * from tbl_project_light where light_id=3 and subnet_id=2 and device_id=10"), 1);
    // an audio zone's own pair is not a device address to follow
    QCOMPARE(count("select * from tbl_project_audio where subnet_id=6 and device_id=60 and zone_subnet_id=1 and "
                   "zone_device_id=10"),
             1);
}

void TestAddressRewrite::homepageMeterRowsEachByTheirOwnId()
{
    const QString insert = "insert into tbl_project_power_meter(type,subnet_id,device_id,power_meter_remark,room_id) "
                           "values(?,?,?,?,?)";
    QVERIFY(db().execDML(insert, {1, "1_2_3", "10_20_30", "a", 0}));
    QVERIFY(db().execDML(insert, {0, "2", "20", "b", 0}));
    QVERIFY(db().execDML(insert, {2, "4_5", "40_50", "c_voq777_d", 0}));
    QVERIFY(db().execDML(insert, {0, "2", "20", "room", 3}));

    QVERIFY(addressrewrite::rewriteProjectAddresses(db(), 2, 20, 9, 90));

    struct Expect {
        const char *remark;
        const char *subnet;
        const char *device;
    };
    const Expect expected[] = {{"a", "1_9_3", "10_90_30"}, {"b", "9", "90"}, {"c_voq777_d", "4_5", "40_50"},
                               {"room", "2", "20"}};
    for (const Expect &e : expected) {
        QString s, d;
        QVERIFY(getTextFromDb({"select subnet_id from tbl_project_power_meter where power_meter_remark=?", {e.remark}},
                              "subnet_id", s, db()));
        QVERIFY(getTextFromDb({"select device_id from tbl_project_power_meter where power_meter_remark=?", {e.remark}},
                              "device_id", d, db()));
        QCOMPARE(s, QString(e.subnet));
        QCOMPARE(d, QString(e.device));
    }
}

void TestAddressRewrite::noHomepageMeterNothingWritten()
{
    QVERIFY(db().execDML("insert into tbl_project_power_meter(type,subnet_id,device_id,room_id) values(0,'2','20',4)"));
    QVERIFY(addressrewrite::rewriteProjectAddresses(db(), 2, 20, 9, 90));
    QCOMPARE(count("select * from tbl_project_power_meter where subnet_id='2' and device_id='20'"), 1);
}

void TestAddressRewrite::onlineRowMoves_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("desc");

    QTest::newRow("type not in the catalogue") << 0x1a2b << "0X1A2B" << "";
    int known = 0;
    QString model, desc;
    {
        SqlCursor c = gl_backupSqlite3db.execQuery("select type,model,desc from tbl_map_type order by id limit 1");
        QVERIFY(c.next());
        known = c.value(0).toInt();
        model = c.value(1).toString();
        desc = c.value(2).toString();
    }
    QTest::newRow("catalogue type") << known << model << desc;
}

void TestAddressRewrite::onlineRowMoves()
{
    QFETCH(int, type);
    QFETCH(QString, model);
    QFETCH(QString, desc);
    const QString insert = "insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) "
                           "values(0,?,?,?,'x','m',?,'d')";
    QVERIFY(db().execDML(insert, {1, 10, 1, "moved"}));
    QVERIFY(db().execDML(insert, {5, 50, 2, "held the address"}));
    QVERIFY(db().execDML(insert, {7, 70, 3, "bystander"}));

    QVERIFY(addressrewrite::moveDeviceAddress(db(), {5, 50, quint16(type), 1, 10}));

    QCOMPARE(count("select * from tbl_online"), 2);
    QCOMPARE(count("select * from tbl_online where subnet_id=1 and dev_id=10"), 0);
    QCOMPARE(count("select * from tbl_online where subnet_id=7 and remark='bystander'"), 1);
    SqlCursor c = db().execQuery("select status,type,info,model,remark,desc from tbl_online where subnet_id=5 and dev_id=50");
    QVERIFY(c.next());
    QCOMPARE(c.value(0).toInt(), 1);
    QCOMPARE(c.value(1).toInt(), type);
    QCOMPARE(c.value(2).toString(), "5-50-" + model);
    QCOMPARE(c.value(3).toString(), model);
    QCOMPARE(c.value(4).toString(), QString(""));
    QCOMPARE(c.value(5).toString(), desc);
}

void TestAddressRewrite::unchangedAddressTouchesNoProjectTable()
{
    QVERIFY(db().execDML("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) "
                         "values(0,3,30,1,'3-30-old','old','kept?','d')"));
    QVERIFY(db().execDML("insert into tbl_project_power_meter(type,subnet_id,device_id,room_id) values(0,' 3','30',0)"));
    QVERIFY(addressrewrite::moveDeviceAddress(db(), {3, 30, 0x1a2b, 3, 30}));
    QCOMPARE(count("select * from tbl_online where subnet_id=3 and dev_id=30 and status=1 and remark='' and "
                   "model='0X1A2B'"),
             1);
    // the meter text is not even normalised
    QCOMPARE(count("select * from tbl_project_power_meter where subnet_id=' 3'"), 1);
}

void TestAddressRewrite::failingStatementRollsEverythingBack()
{
    QVERIFY(db().execDML("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) "
                         "values(1,1,10,1,'1-10-m','m','mine','d')"));
    QVERIFY(db().execDML("insert into tbl_project_light(light_id,subnet_id,device_id,room_id) values(1,1,10,1)"));
    QVERIFY(db().execDML("insert into tbl_project_power_meter(type,subnet_id,device_id,room_id) values(0,'1','10',0)"));
    // the last table of the rewrite is missing: its statement fails
    QVERIFY(db().execDML("alter table tbl_project_weather rename to tbl_weather_away"));
    const bool moved = addressrewrite::moveDeviceAddress(db(), {2, 20, 1, 1, 10});
    QVERIFY(db().execDML("alter table tbl_weather_away rename to tbl_project_weather"));
    QVERIFY(!moved);
    QCOMPARE(db().transactionDepth(), 0);
    QCOMPARE(count("select * from tbl_online where subnet_id=1 and dev_id=10 and remark='mine'"), 1);
    QCOMPARE(count("select * from tbl_online where subnet_id=2"), 0);
    QCOMPARE(count("select * from tbl_project_light where subnet_id=1 and device_id=10"), 1);
    QCOMPARE(count("select * from tbl_project_power_meter where subnet_id='1' and device_id='10'"), 1);
}

void TestAddressRewrite::windowsFollowTheDevice()
{
    auto *a = new MainPlatform;
    auto *b = new MainPlatform;
    auto *c = new MainPlatform;
    a->subnetId = 1, a->deviceId = 10, a->info = "1-10-A";
    b->subnetId = 2, b->deviceId = 20;
    c->subnetId = 1, c->deviceId = 10;
    const QList<MainPlatform *> windows = {nullptr, a, b, c};
    QList<QPair<int, int>> closed;
    auto close = [&](int s, int d) { closed << qMakePair(s, d); };

    QVERIFY(propagateAddressChange(db(), {2, 20, 1, 1, 10}, windows, close));
    QCOMPARE(closed, (QList<QPair<int, int>>{{2, 20}}));
    QCOMPARE(a->subnetId, 2);
    QCOMPARE(a->deviceId, 20);
    QCOMPARE(a->info, QString("1-10-A")); // the rest of the record stays
    QCOMPARE(c->subnetId, 1);             // only the first window follows
    QCOMPARE(count("select * from tbl_online where subnet_id=2 and dev_id=20"), 1);

    closed.clear();
    QVERIFY(propagateAddressChange(db(), {2, 20, 1, 2, 20}, windows, close));
    QVERIFY(closed.isEmpty());
    delete a;
    delete b;
    delete c;
}

QTEST_MAIN(TestAddressRewrite)
#include "tst_address_rewrite.moc"
