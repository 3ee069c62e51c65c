// Free ids of the app-project tables and the room and homepage limits.
#include "TestApp.h"

#include "core/Globals.h"
#include "database/AppProjectIds.h"
#include "database/CppSQLite3DB.h"
#include "database/QueryHelpers.h"
#include "database/Schema.h"

#include <QtTest>

#include <functional>

namespace {

// Rows are written as "column=value,column=value" lists.
void insertRow(CppSQLite3DB &db, const QString &table, const QString &assignments)
{
    QStringList columns;
    QVariantList values;
    QStringList marks;
    for (const QString &a : assignments.split(',', Qt::SkipEmptyParts)) {
        columns << a.section('=', 0, 0);
        values << a.section('=', 1);
        marks << "?";
    }
    QVERIFY(db.execDML("insert into " + table + "(" + columns.join(',') + ") values(" + marks.join(',') + ")", values));
}

using IdFunction = std::function<int(CppSQLite3DB &)>;

} // namespace

Q_DECLARE_METATYPE(IdFunction)

class TestAppProjectIds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void nextFreeIds_data();
    void nextFreeIds();
    void idsOnAGivenConnection();
    void airConditionersAndFloorHeaters_data();
    void airConditionersAndFloorHeaters();
    void oneLightOnTheHomepage_data();
    void oneLightOnTheHomepage();
    void lightListOnTheHomepage_data();
    void lightListOnTheHomepage();
    void failedStatementGivesLowestId();
    void messages();

private:
    void fillHomepage(int rows);
    QTemporaryDir m_dir;
    CppSQLite3DB m_other;
};

void TestAppProjectIds::initTestCase()
{
    gl_sqlite3db.close();
    gl_sqlite3db.setDbName(m_dir.filePath("ids.db3"));
    m_other.setDbName(m_dir.filePath("other.db3"));
    for (const QString &t : schema::tableNames(schema::TableGroup::AppProject)) {
        QVERIFY(gl_sqlite3db.execDML(schema::table(t)->createStatement()));
        QVERIFY(m_other.execDML(schema::table(t)->createStatement()));
    }
}

void TestAppProjectIds::init()
{
    for (CppSQLite3DB *db : {&gl_sqlite3db, &m_other})
        QVERIFY(db->transaction([db] {
            for (const QString &t : schema::tableNames(schema::TableGroup::AppProject))
                if (!db->execDML("delete from " + t))
                    return false;
            return true;
        }));
}

void TestAppProjectIds::cleanupTestCase()
{
    gl_sqlite3db.close();
    m_other.close();
}

void TestAppProjectIds::nextFreeIds_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<IdFunction>("fn");
    QTest::addColumn<int>("expected");

    const IdFunction room = [](CppSQLite3DB &db) { return getRoomId(db); };
    const IdFunction light = [](CppSQLite3DB &db) { return getLightId(db); };
    const IdFunction scene = [](CppSQLite3DB &db) { return getSceneId(db); };
    const IdFunction home = [](CppSQLite3DB &db) { return getApplianceId(true, db); };
    const IdFunction rooms = [](CppSQLite3DB &db) { return getApplianceId(false, db); };

    QTest::newRow("room: empty") << "tbl_project_room" << QStringList{} << room << 1;
    QTest::newRow("room: gap reused") << "tbl_project_room" << QStringList{"room_id=1", "room_id=2", "room_id=4"} << room << 3;
    QTest::newRow("room: homepage and negative ignored")
        << "tbl_project_room" << QStringList{"room_id=0", "room_id=-2"} << room << 1;
    QTest::newRow("room: after the defaults")
        << "tbl_project_room"
        << QStringList{"room_id=1", "room_id=2", "room_id=3", "room_id=4", "room_id=5", "room_id=0"} << room << 6;
    QTest::newRow("room: unordered and duplicated")
        << "tbl_project_room" << QStringList{"room_id=3", "room_id=1", "room_id=1", "room_id=2"} << room << 4;
    QTest::newRow("light: colour channel holds no id")
        << "tbl_project_light" << QStringList{"light_id=1,rgb=3"} << light << 1;
    QTest::newRow("light: colour light of four rows")
        << "tbl_project_light"
        << QStringList{"light_id=1,rgb=0", "light_id=2,rgb=0", "light_id=3,rgb=0", "light_id=4,rgb=0", "light_id=5,rgb=1",
                       "light_id=5,rgb=2", "light_id=5,rgb=3", "light_id=5,rgb=4"}
        << light << 6;
    QTest::newRow("scene: 1..24") << "tbl_project_scene" << [] {
        QStringList r;
        for (int i = 1; i <= 24; ++i)
            r << QString("scene_id=%1").arg(i);
        return r;
    }() << scene << 25;
    QTest::newRow("scene: not a number counts as 0")
        << "tbl_project_scene" << QStringList{"scene_id=x", "scene_id=1"} << scene << 2;
    QTest::newRow("appliance: homepage and rooms apart (home)")
        << "tbl_project_appliance" << QStringList{"appliance_id=1,room_id=2", "appliance_id=2,room_id=3"} << home << 1;
    QTest::newRow("appliance: homepage and rooms apart (rooms)")
        << "tbl_project_appliance" << QStringList{"appliance_id=1,room_id=0", "appliance_id=1,room_id=2"} << rooms << 2;

    struct Plain {
        const char *table;
        const char *column;
        IdFunction fn;
    };
    const Plain plain[] = {
        {"tbl_project_curtain", "curtain_id", [](CppSQLite3DB &db) { return getCurtainId(db); }},
        {"tbl_project_universal_switch", "universal_switch_id", [](CppSQLite3DB &db) { return getUniversalSwitchId(db); }},
        {"tbl_project_sensor", "sensor_id", [](CppSQLite3DB &db) { return getSensorId(db); }},
        {"tbl_project_area", "area_id", [](CppSQLite3DB &db) { return getAreaId(db); }},
        {"tbl_project_security_easy_command", "security_id", [](CppSQLite3DB &db) { return getSecurityId(db); }},
        {"tbl_project_mood", "mood_id", [](CppSQLite3DB &db) { return getMoodId(db); }},
        {"tbl_project_health_sensor", "health_sensor_id", [](CppSQLite3DB &db) { return getHealthSensorId(db); }},
        {"tbl_project_water_manager", "water_manager_id", [](CppSQLite3DB &db) { return getWaterManagerId(db); }},
        {"tbl_project_bms", "bms_id", [](CppSQLite3DB &db) { return getBMSId(db); }},
    };
    for (const Plain &p : plain) {
        const QString c = QString::fromLatin1(p.column);
        QTest::addRow("%s: empty", p.table) << p.table << QStringList{} << p.fn << 1;
        QTest::addRow("%s: gap", p.table) << p.table << QStringList{c + "=2", c + "=1", c + "=4", c + "=0"} << p.fn << 3;
    }
    // moods of every room share one numbering
    QTest::newRow("mood: all rooms") << "tbl_project_mood" << QStringList{"mood_id=1,room_id=1", "mood_id=2,room_id=2"}
                                     << IdFunction([](CppSQLite3DB &db) { return getMoodId(db); }) << 3;
}

void TestAppProjectIds::nextFreeIds()
{
    QFETCH(QString, table);
    QFETCH(QStringList, rows);
    QFETCH(IdFunction, fn);
    QFETCH(int, expected);
    for (const QString &r : rows)
        insertRow(gl_sqlite3db, table, r);
    QCOMPARE(fn(gl_sqlite3db), expected);
}

void TestAppProjectIds::idsOnAGivenConnection()
{
    insertRow(m_other, "tbl_project_room", "room_id=1");
    QCOMPARE(getRoomId(m_other), 2);
    QCOMPARE(getRoomId(), 1);
    // both appliance groups may hand out 1 in the same project
    QCOMPARE(getApplianceId(true), 1);
    QCOMPARE(getApplianceId(false), 1);
}

void TestAppProjectIds::airConditionersAndFloorHeaters_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("acNo");
    QTest::addColumn<int>("fhNo");
    QTest::addColumn<bool>("newAc");      // a new device channel 1/9/9 in room 1
    QTest::addColumn<bool>("existingAc"); // channel 1/5/1 already in room 1
    QTest::addColumn<bool>("newFh");
    QTest::addColumn<bool>("existingFh");

    const QString ac = "subnet_id=1,device_id=5,room_id=1,channel=%1,air_conditioner_no=%2";
    QTest::newRow("empty room") << QStringList{} << 0 << 2 << true << true << true << true;
    QTest::newRow("one AC") << QStringList{ac.arg(1).arg(0)} << 1 << 2 << true << true << true << true;
    QTest::newRow("two ACs") << QStringList{ac.arg(1).arg(0), ac.arg(2).arg(1)} << 2 << 2 << false << true << true << true;
    QTest::newRow("AC 1 only") << QStringList{ac.arg(1).arg(1)} << 0 << 2 << true << true << true << true;
    QTest::newRow("two floor heaters") << QStringList{ac.arg(1).arg(2), ac.arg(2).arg(3)} << 0 << 4 << true << true << false
                                       << true;
    QTest::newRow("full room")
        << QStringList{ac.arg(1).arg(0), ac.arg(2).arg(1), ac.arg(1).arg(2), ac.arg(2).arg(3)} << 2 << 4 << false << true
        << false << true;
    QTest::newRow("other room full")
        << QStringList{"room_id=2,subnet_id=1,device_id=5,channel=1,air_conditioner_no=0",
                       "room_id=2,subnet_id=1,device_id=5,channel=2,air_conditioner_no=1"}
        << 0 << 2 << true << true << true << true;
    // channel 1 is a floor heater in a full room: as an AC it is new
    QTest::newRow("existing is the other kind")
        << QStringList{ac.arg(3).arg(0), ac.arg(2).arg(1), ac.arg(1).arg(2), ac.arg(2).arg(3)} << 2 << 4 << false << false
        << false << true;
}

void TestAppProjectIds::airConditionersAndFloorHeaters()
{
    QFETCH(QStringList, rows);
    QFETCH(int, acNo);
    QFETCH(int, fhNo);
    QFETCH(bool, newAc);
    QFETCH(bool, existingAc);
    QFETCH(bool, newFh);
    QFETCH(bool, existingFh);
    for (const QString &r : rows)
        insertRow(gl_sqlite3db, "tbl_project_air_conditioner", r);
    QCOMPARE(getACNO(1), acNo);
    QCOMPARE(getFHNO(1), fhNo);
    QCOMPARE(enAddAC(1, 9, 9, 1), newAc);
    QCOMPARE(enAddAC(1, 5, 1, 1), existingAc);
    QCOMPARE(enAddFH(1, 9, 9, 1), newFh);
    QCOMPARE(enAddFH(1, 5, 1, 1), existingFh);
}

void TestAppProjectIds::fillHomepage(int rows)
{
    // channels 1..rows of device 1/20 on the homepage
    for (int c = 1; c <= rows; ++c)
        insertRow(gl_sqlite3db, "tbl_project_light", QString("subnet_id=1,device_id=20,room_id=0,rgb=0,channel=%1").arg(c));
}

void TestAppProjectIds::oneLightOnTheHomepage_data()
{
    QTest::addColumn<int>("homepageRows");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("12: into a room") << 12 << 13 << 14 << 3 << true;
    QTest::newRow("12: not a project light") << 12 << 13 << 14 << -1 << true;
    QTest::newRow("12: new channel already there") << 12 << 13 << 5 << 0 << true;
    QTest::newRow("12: moves from a homepage channel") << 12 << 5 << 14 << 0 << true;
    QTest::newRow("12: stays on its channel") << 12 << 5 << 5 << 0 << true;
    QTest::newRow("12: a new light joins") << 12 << 13 << 14 << 0 << false;
    QTest::newRow("11: a new light joins") << 11 << 13 << 14 << 0 << true;
    QTest::newRow("13: stays") << 13 << 5 << 5 << 0 << false;
}

void TestAppProjectIds::oneLightOnTheHomepage()
{
    QFETCH(int, homepageRows);
    QFETCH(int, current);
    QFETCH(int, next);
    QFETCH(int, room);
    QFETCH(bool, allowed);
    fillHomepage(homepageRows);
    QCOMPARE(enAddLight(1, 20, current, next, room), allowed);
}

void TestAppProjectIds::lightListOnTheHomepage_data()
{
    QTest::addColumn<int>("homepageRows");
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<QStringList>("rooms");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("12: one leaves, one joins") << 12 << QStringList{"1", "13"} << QStringList{"2", "0"} << true;
    QTest::newRow("12: one joins") << 12 << QStringList{"1", "13"} << QStringList{"0", "0"} << false;
    QTest::newRow("12: nothing changes") << 12 << QStringList{"1", "2"} << QStringList{"0", "0"} << true;
    QTest::newRow("13: nothing changes") << 13 << QStringList{"1"} << QStringList{"0"} << false;
    QTest::newRow("13: one leaves") << 13 << QStringList{"1"} << QStringList{"-1"} << true;
    QTest::newRow("12: longer channel list ignored") << 12 << QStringList{"1", "13", "14"} << QStringList{"2", "0"} << true;
    QTest::newRow("12: longer room list ignored") << 12 << QStringList{"13"} << QStringList{"1", "0"} << true;
    QTest::newRow("0: twelve join") << 0 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}
                                    << QStringList(QVector<QString>(12, "0").toList()) << true;
    QTest::newRow("0: thirteen join") << 0
                                      << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}
                                      << QStringList(QVector<QString>(13, "0").toList()) << false;
}

void TestAppProjectIds::lightListOnTheHomepage()
{
    QFETCH(int, homepageRows);
    QFETCH(QStringList, channels);
    QFETCH(QStringList, rooms);
    QFETCH(bool, allowed);
    fillHomepage(homepageRows);
    QCOMPARE(enAddLight(1, 20, channels, rooms), allowed);
}

void TestAppProjectIds::failedStatementGivesLowestId()
{
    CppSQLite3DB empty;
    empty.setDbName(m_dir.filePath("empty.db3"));
    voqtest::LogCapture quiet;
    QCOMPARE(getRoomId(empty), 1);
    QCOMPARE(getACNO(1, empty), 0);
    QCOMPARE(getFHNO(1, empty), 2);
    QVERIFY(enAddLight(1, 1, 1, 2, 0, empty));
    empty.close();
}

void TestAppProjectIds::messages()
{
    QCOMPARE(AppProjectLimits::homepageLightsMessage(), QStringLiteral("The number of lights in the homepage exceeds the limit(12)!"));
    QCOMPARE(AppProjectLimits::airConditionersMessage("Kitchen"),
             QStringLiteral("The number of air conditioners in the Kitchen exceeds the limit(2)!"));
    QCOMPARE(AppProjectLimits::floorHeatersMessage("100% %s room"),
             QStringLiteral("The number of floor heaters in the 100% %s room exceeds the limit(2)!"));
}

QTEST_GUILESS_MAIN(TestAppProjectIds)
#include "tst_app_project_ids.moc"
