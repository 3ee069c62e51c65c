// The exchange between the tool's project tables and an app database:
// imports of python-made app databases, the export's numbering and special
// rules, round trips, and failures that must change nothing. Both databases
// are read back with the sqlite3 program or python's sqlite3.
#include "TestApp.h"
#include "appproject/AppProjectFixtures.h"

#include "core/Globals.h"
#include "database/CppSQLite3DB.h"
#include "database/DatabaseInit.h"
#include "project/AppProjectDatabase.h"
#include "project/AppProjectExchange.h"
#include "project/AppProjectPaths.h"
#include "project/ProjectForApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace appprojecttest;

namespace {

const char kToolTables[] =
    "tbl_project_air_conditioner,tbl_project_appliance,tbl_project_area,tbl_project_audio,tbl_project_bms,"
    "tbl_project_curtain,tbl_project_relay_shutters,tbl_project_health_sensor,tbl_project_light,tbl_project_mood,"
    "tbl_project_mood_air_conditioner_status,tbl_project_mood_audio_status,tbl_project_mood_command,"
    "tbl_project_mood_curtain_status,tbl_project_mood_light_status,tbl_project_network,tbl_project_power_meter,"
    "tbl_project_remote_control,tbl_project_room,tbl_project_scene,tbl_project_security,"
    "tbl_project_security_easy_command,tbl_project_sensor,tbl_project_tv,tbl_project_universal_switch,"
    "tbl_project_water_manager,tbl_project_weather";

// The 22 tool tables the exchange carries.
const char kExchangedTables[] =
    "tbl_project_air_conditioner,tbl_project_appliance,tbl_project_audio,tbl_project_bms,tbl_project_curtain,"
    "tbl_project_health_sensor,tbl_project_light,tbl_project_mood,tbl_project_mood_air_conditioner_status,"
    "tbl_project_mood_audio_status,tbl_project_mood_command,tbl_project_mood_curtain_status,"
    "tbl_project_mood_light_status,tbl_project_network,tbl_project_power_meter,tbl_project_remote_control,"
    "tbl_project_room,tbl_project_security,tbl_project_sensor,tbl_project_tv,tbl_project_water_manager,"
    "tbl_project_weather";

const char kKeptTables[] = "tbl_project_area,tbl_project_scene,tbl_project_security_easy_command,tbl_project_relay_shutters";


// Runs SQL statements on a database file with python's sqlite3.

// Every row of the tables (without the row id), in id order, each value quoted.
QString dumpWithoutId(const QString &path, const QString &tables)
{
    return python(QStringLiteral(R"(
import sys, sqlite3
con = sqlite3.connect(sys.argv[1])
for t in sys.argv[2].split(','):
    cols = [r[1] for r in con.execute('PRAGMA table_info(%s)' % t) if r[1] != 'id']
    print('#', t)
    for row in con.execute('select %s from %s order by id' % (','.join('quote("%s")' % c for c in cols), t)):
        print('|'.join(row))
)"),
                  {path, tables});
}


QString toolDb()
{
    return gl_curPath + QStringLiteral("/database/voq.db3");
}

// Rows in the four tables an import keeps, and a universal switch it drops.
const char kToolExtras[] = "insert into tbl_project_area(area_id,subnet_id,device_id,area_no,area_remark,scene_type) "
                           "values(1,3,4,1,'Hall',2);\n"
                           "insert into tbl_project_security_easy_command(security_id,remark,subnet_id,device_id) "
                           "values(1,'Alarm',5,6);\n"
                           "insert into tbl_project_relay_shutters(subnet_id,device_id,open,close) values(7,8,1,2);\n"
                           "insert into tbl_project_universal_switch(universal_switch_id,remark,subnet_id,device_id,"
                           "universal_switch_no,type,room_id) values(1,'Flag',9,10,3,1,2);\n"
                           "insert into tbl_project_light(light_id,light_remark,rgb,room_id) values(1,'old',0,1);\n";

// Each exchanged app table, its tool table and the columns copied between
// them unchanged in both directions.
const char kColumnPairs[] =
    "tbl_Room tbl_project_room RoomID=room_id IconName=icon_name RoomName=room_name displayType=display_type\n"
    "tbl_Light tbl_project_light OriginalType=original_type IconNameOfLightOn=icon_name_of_light_on Rgb=rgb Fade=fade "
    "Version=version Channel=channel LightType=light_type DeviceID=device_id LightID=light_id "
    "LightRemark=light_remark SubnetID=subnet_id RoomID=room_id IconNameOfLightOff=icon_name_of_light_off "
    "Brightness=brightness USID=us_id\n"
    "tbl_Appliance tbl_project_appliance RoomID=room_id ApplianceID=appliance_id SubnetID=subnet_id "
    "DeviceID=device_id Channel=channel ApplianceRemark=appliance_remark ApplianceImageName=appliance_image_name "
    "Brightness=brightness OriginalType=original_type\n"
    "tbl_Scene tbl_project_appliance RoomID=room_id DeviceID=device_id SceneImageName=appliance_image_name "
    "SceneRemark=appliance_remark Brightness=brightness OriginalType=original_type Channel=channel "
    "SceneID=appliance_id SubnetID=subnet_id\n"
    "tbl_Mood tbl_project_mood MoodID=mood_id MoodName=mood_name MoodIconName=mood_icon_name RoomID=room_id "
    "DiyBool=diy_bool LightBool=light_bool Ac1Bool=ac1_bool Ac2Bool=ac2_bool FloorBool=floor_heat_bool "
    "AudioBool=audio_bool CurtainBool=curtain_bool\n"
    "tbl_MoodAirStatus tbl_project_mood_air_conditioner_status RoomID=room_id MoodID=mood_id SubnetID=subnet_id "
    "DeviceID=device_id Channel=channel currentTemperature=current_temperature "
    "currentAutoTemperature=current_auto_temperature currentDryTemperature=current_dry_temperature "
    "currentHeatTemperature=current_heat_temperature currentCoolTemperature=current_cool_temperature mode=mode "
    "speed=speed status=status OriginalType=original_type AirConditionerType=air_conditioner_type "
    "temperatureUnit=temperature_unit AirConditionerNO=air_conditioner_no remark=remark\n"
    "tbl_MoodAudioStatus tbl_project_mood_audio_status RoomID=room_id MoodID=mood_id SubnetID=subnet_id "
    "DeviceID=device_id status=status volume=volume audioType=audio_type fileNum=file_num musicNum=music_num\n"
    "tbl_MoodCommand tbl_project_mood_command CommandID=command_id MoodID=mood_id RoomID=room_id SubnetID=subnet_id "
    "DeviceID=device_id CommandType=command_type Parameter1=prm1 Parameter2=prm2 Parameter3=prm3 Parameter4=prm4\n"
    "tbl_MoodCurtainStatus tbl_project_mood_curtain_status RoomID=room_id MoodID=mood_id SubnetID=subnet_id "
    "DeviceID=device_id CurtainID=curtain_id CurtainType=curtain_type SwitchNo=switch_no SwitchNo2=switch_no_2 "
    "SwitchNo3=switch_no_3 reverseControl=reverse_control percentage=percentage TuyaID=tuya_id "
    "ConnectStop=connect_stop\n"
    "tbl_MoodLightStatus tbl_project_mood_light_status OriginalType=original_type "
    "IconNameOfLightOn=icon_name_of_light_on Rgb=rgb Fade=fade Channel=channel MoodID=mood_id LightType=light_type "
    "LightID=light_id DeviceID=device_id LightRemark=light_remark SubnetID=subnet_id RoomID=room_id "
    "IconNameOfLightOff=icon_name_of_light_off USID=us_id Brightness=brightness\n"
    "tbl_Audio tbl_project_audio RoomID=room_id SubnetID=subnet_id DeviceID=device_id musicNum=music_num "
    "fileNum=file_num status=status volume=volume audioType=audio_type Version=version MusicType=music_type "
    "NuvoIP=nuvo_ip ArylicName=arylic_name ArylicType=arylic_type ArylicLocal=arylic_local "
    "ArylicVersion=arylic_version ArylicMac=arylic_mac ArylicIP=arylic_ip ZoneNo=zone_no ZoneSubnetID=zone_subnet_id "
    "ZoneDeviceID=zone_device_id\n"
    "tbl_RemoteControl tbl_project_remote_control RoomID=room_id SubnetID=subnet_id DeviceID=device_id Type=type "
    "Remark=remark tv_version=tv_version\n"
    "tbl_Tv tbl_project_tv RoomID=room_id SubnetID=subnet_id DeviceID=device_id Channel=channel "
    "ChannelType=channel_type Status=status ButtonID=button_id Type=type FavIconName=fav_icon_name\n"
    "tbl_BMS tbl_project_bms RoomID=room_id BMSID=bms_id SubnetID=subnet_id DeviceID=device_id Channel=channel "
    "BMSRemark=bms_remark Type=bms_type BMSImageName=icon_name BMSMeasureLow=measure_low BMSMeasureHigh=measure_high "
    "BMSMaxValue=max_value BMSMinValue=min_value\n"
    "tbl_HealthSensor tbl_project_health_sensor RoomID=room_id HealthSensorID=health_sensor_id SubnetID=subnet_id "
    "DeviceID=device_id HealthSensorRemark=health_sensor_remark\n"
    "tbl_PowerMeter tbl_project_power_meter RoomID=room_id SubnetID=subnet_id DeviceID=device_id Channel=channel "
    "type=type degree=degree ladder=ladder priceUnit=price_unit PowerMeterRemark=power_meter_remark\n"
    "tbl_Security tbl_project_security RoomID=room_id SubnetID=subnet_id DeviceID=device_id AreaNo=area_no "
    "UnlockPwd=unlock_pwd SecurityPwd=security_pwd\n"
    "tbl_Sensor tbl_project_sensor RoomID=room_id SensorID=sensor_id SubnetID=subnet_id DeviceID=device_id "
    "Channel=channel SensorRemark=sensor_remark SensorType=sensor_type Condition=condition IconName=icon_name\n"
    "tbl_WaterManager tbl_project_water_manager WaterManagerID=water_manager_id "
    "WaterManagerRemark=water_manager_remark WaterTankType=water_tank_type "
    "WaterTankMaxCapacity=water_tank_max_capacity WaterTankUnit=water_tank_unit "
    "WaterTankSubnetID=water_tank_subnet_id WaterTankDeviceID=water_tank_device_id "
    "WaterTankChannel=water_tank_channel WaterMeterSubnetID=water_meter_subnet_id "
    "WaterMeterDeviceID=water_meter_device_id WaterMeterChannel=water_meter_channel "
    "WaterTempSubnetID=water_temp_subnet_id WaterTempDeviceID=water_temp_device_id "
    "WaterTempChannel=water_temp_channel WaterTankMaxValue=water_tank_max_value "
    "WaterTankMinValue=water_tank_min_value WaterPumpSubnetID=water_pump_subnet_id "
    "WaterPumpDeviceID=water_pump_device_id WaterPumpChannel=water_pump_channel "
    "WaterTankMinCapacity=water_tank_min_capacity\n"
    "tbl_Weather tbl_project_weather RoomID=room_id SubnetID=subnet_id DeviceID=device_id "
    "server_subnetID=server_subnet_id server_deviceID=server_device_id type=type iP_port_mac=ip_port_mac "
    "password=password serverIP=server_ip\n"
    "tbl_AirConditioner tbl_project_air_conditioner RoomID=room_id SubnetID=subnet_id DeviceID=device_id "
    "Channel=channel remark=remark AirConditionerNO=air_conditioner_no currentTemperature=current_temperature "
    "currentCoolTemperature=current_cool_temperature currentHeatTemperature=current_heat_temperature "
    "currentAutoTemperature=current_auto_temperature currentDryTemperature=current_dry_temperature status=status "
    "mode=mode speed=speed AirConditionerType=air_conditioner_type OriginalType=original_type "
    "temperatureUnit=temperature_unit function=function highLimit=high_limit lowLimit=low_limit Version=version "
    "roomTemperature=room_temperature roomTemperatureType=room_temperature_type\n"
    "tbl_Curtain tbl_project_curtain RoomID=room_id CurtainID=curtain_id SubnetID=subnet_id DeviceID=device_id "
    "CurtainType=curtain_type SwitchNo=switch_no SwitchNo2=switch_no_2 SwitchNo3=switch_no_3 "
    "reverseControl=reverse_control OriginalType=original_type CurtainRemark=curtain_remark percentage=percentage "
    "Version=version IconName=icon_name TuyaID=tuya_id ConnectStop=connect_stop\n"
    "tbl_Network tbl_project_network subnetID=subnet_id deviceID=device_id iP_port_mac=ip_port_mac password=password "
    "serverIP=server_ip domain_name=domain_name celluar_data_switch=celluar_data_switch priority=priority "
    "house_name=house_name priority_server=priority_server Version=version OriginalType=original_type "
    "project_subnetID=project_subnet_id project_deviceID=project_device_id serverType=server_type "
    "static_serverIP=static_server_ip static_domain=static_domain\n";

// Fills every listed table with rows of its own values: every column a
// value no other column of any table has (integers, texts with a quote and
// an accent, reals that six decimals keep). A tool appliance table gets a
// room row and a homepage row.
const char kFillScript[] = R"(
import sys, sqlite3
con = sqlite3.connect(sys.argv[1])
for ti, t in enumerate(sys.argv[2].split(',')):
    con.execute('delete from %s' % t)
    cols = [(r[1], r[2].lower()) for r in con.execute('PRAGMA table_info(%s)' % t) if r[1] != 'id']
    rooms = [1, 0] if t == 'tbl_project_appliance' else [None]
    for ri, room in enumerate(rooms):
        vals = []
        for ci, (c, ty) in enumerate(cols):
            if room is not None and c == 'room_id':
                v = room
            elif ty.startswith('integer'):
                v = 100000 + ti * 1000 + ci * 10 + ri
            elif ty == 'float':
                v = ti + ci / 8.0 + ri / 2.0
            else:
                v = 'v%s%d.%d.%d é' % (chr(39), ti, ci, ri)
            vals.append(v)
        con.execute('insert into %s(%s) values(%s)' % (t, ','.join('"%s"' % c for c, _ in cols), ','.join('?' * len(cols))), vals)
con.commit()
print('ok')
)";

// Compares the two databases column pair by column pair, row by row in
// storage order: argv tool database, app database, pairs, direction.
const char kCompareScript[] = R"(
import sys, sqlite3
tool = sqlite3.connect(sys.argv[1])
app = sqlite3.connect(sys.argv[2])
tool.row_factory = app.row_factory = sqlite3.Row
bad = []
used = {}
for line in sys.argv[3].strip().split('\n'):
    w = line.split()
    a_t, t_t, pairs = w[0], w[1], [p.split('=') for p in w[2:]]
    arows = app.execute('select * from %s order by rowid' % a_t).fetchall()
    if sys.argv[4] == 'export':
        cond = {'tbl_Appliance': ' where room_id > 0', 'tbl_Scene': ' where room_id = 0'}.get(a_t, '')
        trows = tool.execute('select * from %s%s order by id' % (t_t, cond)).fetchall()
    else:
        start = used.get(t_t, 0)
        trows = tool.execute('select * from %s order by id' % t_t).fetchall()[start:start + len(arows)]
        used[t_t] = start + len(arows)
    if len(trows) != len(arows) or not trows:
        bad.append('%s: %d rows, %s: %d rows' % (a_t, len(arows), t_t, len(trows)))
        continue
    for tr, ar in zip(trows, arows):
        for a, t in pairs:
            if ar[a] != tr[t] or type(ar[a]) != type(tr[t]):
                bad.append('%s.%s=%r but %s.%s=%r' % (a_t, a, ar[a], t_t, t, tr[t]))
print('\n'.join(bad) or 'ok')
)";

const char kAppExchangedTables[] =
    "tbl_AirConditioner,tbl_Appliance,tbl_Audio,tbl_BMS,tbl_Curtain,tbl_HealthSensor,tbl_Light,tbl_Mood,"
    "tbl_MoodAirStatus,tbl_MoodAudioStatus,tbl_MoodCommand,tbl_MoodCurtainStatus,tbl_MoodLightStatus,tbl_Network,"
    "tbl_PowerMeter,tbl_RemoteControl,tbl_Room,tbl_Scene,tbl_Security,tbl_Sensor,tbl_Tv,tbl_WaterManager,tbl_Weather";

} // namespace

class TestAppProjectExchange : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void importOfAppDatabases_data();
    void importOfAppDatabases();
    void exportNumberingAndRules_data();
    void exportNumberingAndRules();
    void exportKeepsTheAppsOwnRows();
    void everyColumnIsMapped();
    void everyColumnPairCarriesItsValue();
    void roundTripGivesEveryRowBack();
    void roundTripChangesWhatTheRulesChange();
    void failedImportChangesNothing_data();
    void failedImportChangesNothing();
    void failedExportLeavesFileIdentical();
    void projectSwitch();
    void packingPreparation();

private:
    QTemporaryDir *m_dir = nullptr;
    QString m_app;
};

void TestAppProjectExchange::init()
{
    m_dir = new QTemporaryDir;
    gl_curPath = m_dir->path();
    QVERIFY(QDir().mkpath(gl_curPath + "/database"));
    QVERIFY(QDir().mkpath(gl_curPath + "/project/Home"));
    initDatabase();
    m_app = gl_curPath + "/project/Home/Home.db3";
}

void TestAppProjectExchange::cleanup()
{
    gl_sqlite3db.close();
    gl_backupSqlite3db.close();
    delete m_dir;
    m_dir = nullptr;
}

void TestAppProjectExchange::importOfAppDatabases_data()
{
    QTest::addColumn<QString>("app");        // statements making the app database (none: no file)
    QTest::addColumn<QString>("toolQuery");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("quotes and accents unchanged")
        << "create table tbl_Room(RoomID INTEGER,ID INTEGER,IconName TEXT,RoomName TEXT,displayType INTEGER);\n"
           "insert into tbl_Room values(3,9,'room_3','Bob''s \"den\" — Café Ωμέγα',2);"
        << "select room_id,display_type,icon_name,room_name from tbl_project_room"
        << QStringList{QString::fromUtf8("3|2|room_3|Bob's \"den\" — Café Ωμέγα")};
    QTest::newRow("NULL gives 0 or the empty text")
        << "create table tbl_Sensor(RoomID INTEGER,SensorID INTEGER,SubnetID INTEGER,DeviceID INTEGER,Channel INTEGER,"
           "SensorRemark TEXT,SensorType INTEGER,Condition INTEGER,ID INTEGER,IconName TEXT);\n"
           "insert into tbl_Sensor(SensorID) values(4);"
        << "select room_id,sensor_id,subnet_id,device_id,channel,quote(sensor_remark),sensor_type,condition,quote(icon_name) "
           "from tbl_project_sensor"
        << QStringList{"0|4|0|0|0|''|0|0|''"};
    QTest::newRow("reordered, missing and extra columns")
        << "create table tbl_Audio(Junk TEXT,ZoneNo INTEGER,Version TEXT,RoomID INTEGER,SubnetID INTEGER,DeviceID INTEGER);\n"
           "insert into tbl_Audio values('x',3,'v1',2,1,40);"
        << "select room_id,subnet_id,device_id,version,zone_no,quote(arylic_name),quote(arylic_ip),arylic_type,zone_subnet_id "
           "from tbl_project_audio"
        << QStringList{"2|1|40|v1|3|''|''|0|0"};
    QTest::newRow("project addresses stay text")
        << "create table tbl_Network(subnetID INTEGER,deviceID INTEGER,project_subnetID TEXT,project_deviceID TEXT,"
           "password TEXT);\n"
           "insert into tbl_Network values(1,2,'186','007','pa''ss');"
        << "select subnet_id,device_id,quote(project_subnet_id),quote(project_device_id),password,priority "
           "from tbl_project_network"
        << QStringList{"1|2|'186'|'007'|pa'ss|0"};
    QTest::newRow("a number in a text column arrives as its text")
        << "create table tbl_AirConditioner(RoomID INTEGER,function INTEGER,highLimit REAL,lowLimit TEXT);\n"
           "insert into tbl_AirConditioner values(1,5,30.5,'16');"
        << "select room_id,quote(function),quote(high_limit),quote(low_limit) from tbl_project_air_conditioner"
        << QStringList{"1|'5'|'30.5'|'16'"};
    QTest::newRow("empty tbl_Network gives the default row")
        << "create table tbl_Network(subnetID INTEGER,deviceID INTEGER);"
        << "select subnet_id,device_id,quote(ip_port_mac),quote(password),quote(server_ip),quote(domain_name),"
           "celluar_data_switch,priority,quote(house_name),priority_server,quote(version),original_type,"
           "quote(project_subnet_id),quote(project_device_id),server_type,quote(static_server_ip),quote(static_domain) "
           "from tbl_project_network"
        << QStringList{"0|0|''|''|''|''|0|1|''|0|''|0|'186'|'186'|0|''|''"};
    QTest::newRow("two network rows in their order")
        << "create table tbl_Network(subnetID INTEGER,house_name TEXT);\n"
           "insert into tbl_Network values(5,'b'),(4,'a');"
        << "select subnet_id,house_name from tbl_project_network order by id" << QStringList{"5|b", "4|a"};
    QTest::newRow("joined text in an integer column reads 0")
        << "create table tbl_Light(SubnetID TEXT,DeviceID TEXT,Channel TEXT,LightID INTEGER,Rgb INTEGER);\n"
           "insert into tbl_Light values('1_2_3','4','5x',7,1);"
        << "select subnet_id,device_id,channel,light_id,rgb from tbl_project_light" << QStringList{"0|4|0|7|1"};
    QTest::newRow("BMS texts by type")
        << "create table tbl_BMS(ID INTEGER,Type INTEGER,BMSUnit TEXT,BMSUnit2 TEXT,BMSMeasureLow float,BMSID INTEGER);\n"
           "insert into tbl_BMS values(1,3,'Close','Open',0,1),(2,0,'V','left',10,2);"
        << "select bms_id,bms_type,quote(unit),quote(open),quote(close),measure_low from tbl_project_bms order by id"
        << QStringList{"1|3|''|'Open'|'Close'|0.0", "2|0|'V'|''|''|10.0"};
    QTest::newRow("water managers go to the homepage")
        << "create table tbl_WaterManager(WaterManagerID INTEGER,ReverseControl INTEGER,WaterTankMaxCapacity float,"
           "WaterPumpChannel INTEGER);\n"
           "insert into tbl_WaterManager values(2,1,5.5,4);"
        << "select water_manager_id,room_id,water_tank_max_capacity,water_pump_channel from tbl_project_water_manager"
        << QStringList{"2|0|5.5|4"};
    QTest::newRow("room appliances before homepage equipment")
        << "create table tbl_Scene(RoomID INTEGER,SceneID INTEGER,SceneRemark TEXT,SceneImageName TEXT,ID INTEGER);\n"
           "insert into tbl_Scene values(0,3,'Heater','heat',1),(4,1,'Fan','fan',2);\n"
           "create table tbl_Appliance(RoomID INTEGER,ApplianceID INTEGER,ApplianceRemark TEXT);\n"
           "insert into tbl_Appliance values(2,1,'Pump'),(0,5,'Boiler');"
        << "select appliance_id,room_id,appliance_remark,quote(appliance_image_name) from tbl_project_appliance order by id"
        << QStringList{"1|2|Pump|''", "5|0|Boiler|''", "3|0|Heater|'heat'", "1|4|Fan|'fan'"};
    QTest::newRow("mood rows keep their room")
        << "create table tbl_MoodAudioStatus(RoomID INTEGER,MoodID INTEGER,volume INTEGER);\n"
           "insert into tbl_MoodAudioStatus values(3,5,20);\n"
           "create table tbl_Mood(MoodID INTEGER,RoomID INTEGER,FloorBool INTEGER,ID INTEGER);\n"
           "insert into tbl_Mood values(5,3,1,99);\n"
           "create table tbl_MoodCommand(CommandID INTEGER,Parameter1 INTEGER,Parameter4 INTEGER,HomeTheaterID INTEGER);\n"
           "insert into tbl_MoodCommand values(1,10,40,7);"
        << "select room_id,mood_id,volume from tbl_project_mood_audio_status union all "
           "select room_id,mood_id,floor_heat_bool from tbl_project_mood union all "
           "select command_id,prm1,prm4 from tbl_project_mood_command"
        << QStringList{"3|5|20", "3|5|1", "1|10|40"};
    QTest::newRow("no app database: its default content")
        << QString() << "select * from (select room_id,room_name from tbl_project_room order by id) union all "
                        "select count(*),'network' from tbl_project_network union all "
                        "select count(*),'lights' from tbl_project_light"
        << QStringList{"1|Living Room", "2|Kitchen", "3|Master Room", "4|Kids Room", "5|Bath Room", "0|homepage",
                       "1|network", "0|lights"};
}

void TestAppProjectExchange::importOfAppDatabases()
{
    QFETCH(QString, app);
    QFETCH(QString, toolQuery);
    QFETCH(QStringList, rows);
    QVERIFY(runSql(toolDb(), kToolExtras));
    const QString kept = dumpWithoutId(toolDb(), kKeptTables);
    QVERIFY(kept.contains("Hall"));
    if (!app.isEmpty())
        QVERIFY(runSql(m_app, app));

    QVERIFY(importFromProjectForApp(m_app));

    QCOMPARE(voqtest::sqliteRows(toolDb(), toolQuery), rows);
    QCOMPARE(voqtest::sqliteCli(toolDb(), "select count(*) from tbl_project_universal_switch"), QStringLiteral("0"));
    QCOMPARE(dumpWithoutId(toolDb(), kKeptTables), kept);
    QVERIFY(!voqtest::sqliteCli(toolDb(), "select light_remark from tbl_project_light").contains("old"));
}

void TestAppProjectExchange::exportNumberingAndRules_data()
{
    QTest::addColumn<QString>("tool");      // statements on the tool database
    QTest::addColumn<QString>("appQuery");
    QTest::addColumn<QStringList>("rows");

    const QString lights = "delete from tbl_project_light;\n"
                           "insert into tbl_project_light(light_id,rgb,room_id,channel) values";
    QTest::newRow("light numbers")
        << lights + "(1,0,0,1),(2,1,1,2),(2,2,1,3),(2,3,1,4),(3,0,2,5),(4,1,0,6),(4,2,0,7),(4,3,0,8),(4,4,0,9);"
        << "select Rgb,ID,Channel from tbl_Light order by rowid"
        << QStringList{"0|1|1", "1|2|2", "2|2|3", "3|2|4", "0|3|5", "1|4|6", "2|4|7", "3|4|8", "4|4|9"};
    QTest::newRow("colour channel read first")
        << lights + "(1,2,0,1),(2,0,0,2),(3,-1,0,3),(3,5,0,4);"
        << "select Rgb,ID from tbl_Light order by rowid" << QStringList{"2|0", "0|1", "-1|2", "5|2"};
    QTest::newRow("rooms in ascending order from 0")
        << "delete from tbl_project_room;\n"
           "insert into tbl_project_room(room_id,display_type,icon_name,room_name) values"
           "(5,1,'room_5','Bath'),(2,0,'room_2','Kitchen'),(0,0,'room_1','homepage'),(1,0,'room_1','Bob''s');"
        << "select RoomID,ID,displayType,RoomName from tbl_Room order by rowid"
        << QStringList{"0|0|0|homepage", "1|1|0|Bob's", "2|2|0|Kitchen", "5|3|1|Bath"};
    QTest::newRow("rooms without the homepage")
        << "delete from tbl_project_room where room_id=0;"
        << "select RoomID,ID from tbl_Room order by rowid" << QStringList{"1|0", "2|1", "3|2", "4|3", "5|4"};
    QTest::newRow("moods numbered over all rooms")
        << "insert into tbl_project_mood(mood_id,mood_name,room_id,floor_heat_bool) values"
           "(1,'a',2,1),(2,'b',2,0),(3,'c',2,0),(4,'d',0,1),(5,'e',0,0);"
        << "select MoodID,RoomID,ID,FloorBool from tbl_Mood order by rowid"
        << QStringList{"1|2|1|1", "2|2|2|0", "3|2|3|0", "4|0|4|1", "5|0|5|0"};
    QTest::newRow("BMS texts by type")
        << "insert into tbl_project_bms(bms_id,bms_type,unit,open,close,icon_name,measure_high,room_id) values"
           "(1,3,'V','Open','Close','bms_1',10,0),(2,0,'V','x','y','bms_2',0,0);"
        << "select BMSID,Type,BMSUnit,quote(BMSUnit2),ID,BMSImageName,BMSMeasureHigh from tbl_BMS order by rowid"
        << QStringList{"1|3|Close|'Open'|1|bms_1|10.0", "2|0|V|''|2|bms_2|0.0"};
    QTest::newRow("water manager: rounded capacity, no room, ReverseControl 0")
        << "insert into tbl_project_water_manager(water_manager_id,water_tank_max_capacity,water_tank_min_value,room_id) "
           "values(3,33.33,0.1,5);"
        << "select WaterManagerID,WaterTankMaxCapacity,typeof(WaterTankMaxCapacity),WaterTankMinValue,ReverseControl "
           "from tbl_WaterManager"
        << QStringList{"3|33.330002|real|0.1|0"};
    QTest::newRow("appliances split by room")
        << "insert into tbl_project_appliance(appliance_id,appliance_remark,appliance_image_name,room_id) values"
           "(1,'Boiler','b',0),(1,'Fan','f',3),(2,'Heater','h',0),(2,'Pump','p',1),(9,'Ghost','g',-1);"
        << "select 'A',RoomID,ApplianceID,ID,ApplianceRemark,ApplianceImageName from tbl_Appliance union all "
           "select 'S',RoomID,SceneID,ID,SceneRemark,SceneImageName from tbl_Scene"
        << QStringList{"A|3|1|1|Fan|f", "A|1|2|2|Pump|p", "S|0|1|1|Boiler|b", "S|0|2|2|Heater|h"};
    QTest::newRow("curtains and sensors numbered per table")
        << "insert into tbl_project_curtain(curtain_id,room_id,switch_no_2) values(4,2,7),(1,1,8),(2,2,9);\n"
           "insert into tbl_project_sensor(sensor_id,room_id,condition) values(6,0,1),(5,3,2);"
        << "select 'C',CurtainID,ID,SwitchNo2 from tbl_Curtain union all select 'S',SensorID,ID,Condition from tbl_Sensor"
        << QStringList{"C|4|1|7", "C|1|2|8", "C|2|3|9", "S|6|1|1", "S|5|2|2"};
    QTest::newRow("mood commands without home theatre")
        << "insert into tbl_project_mood_command(command_id,mood_id,prm1,prm2,prm3,prm4,room_id) values(1,2,10,20,30,40,3);"
        << "select CommandID,MoodID,RoomID,Parameter1,Parameter2,Parameter3,Parameter4,HomeTheaterID from tbl_MoodCommand"
        << QStringList{"1|2|3|10|20|30|40|0"};
}

void TestAppProjectExchange::exportNumberingAndRules()
{
    QFETCH(QString, tool);
    QFETCH(QString, appQuery);
    QFETCH(QStringList, rows);
    QVERIFY(runSql(toolDb(), tool));
    QVERIFY(!QFileInfo::exists(m_app));
    QVERIFY(exportToProjectForApp(m_app));
    QCOMPARE(voqtest::sqliteRows(m_app, appQuery), rows);
}

void TestAppProjectExchange::exportKeepsTheAppsOwnRows()
{
    // A new file: the tool's rooms only (not the creation's defaults too)
    // and the default homepage functions.
    QVERIFY(exportToProjectForApp(m_app));
    QCOMPARE(voqtest::sqliteRows(m_app, "select RoomID,ID,RoomName from tbl_Room order by rowid"),
             (QStringList{"0|0|homepage", "1|1|Living Room", "2|2|Kitchen", "3|3|Master Room", "4|4|Kids Room",
                          "5|5|Bath Room"}));
    QCOMPARE(voqtest::sqliteRows(m_app, "select * from tbl_HomepageFunction"), QStringList{"1|1|1|1|1|1|1|1|1|1|1|1"});

    // The app's own rows stay, except those of rooms the tool no longer has.
    QVERIFY(runSql(m_app, "insert into tbl_Zigbee values(1,2);\n"
                          "insert into tbl_Music(RoomID,MusicName) values(0,'home'),(5,'bath'),(9,'gone');\n"
                          "update tbl_HomepageFunction set CameraBool=0;"));
    QVERIFY(runSql(toolDb(), "delete from tbl_project_room where room_id=5;"));
    QVERIFY(exportToProjectForApp(m_app));
    QCOMPARE(voqtest::sqliteRows(m_app, "select * from tbl_Zigbee"), QStringList{"1|2"});
    QCOMPARE(voqtest::sqliteRows(m_app, "select MusicName from tbl_Music"), QStringList{"home"});
    QCOMPARE(voqtest::sqliteRows(m_app, "select CameraBool from tbl_HomepageFunction"), QStringList{"0"});
    QCOMPARE(voqtest::sqliteCli(m_app, "select count(*) from tbl_Room"), QStringLiteral("5"));
}

void TestAppProjectExchange::everyColumnIsMapped()
{
    // Each target column of each step has a source, a constant, the hook or
    // the id rule: none is left to a silent 0.
    QCOMPARE(appexchange::unmappedColumns(), QStringList());
    QCOMPARE(appexchange::steps().size(), 23);
    QCOMPARE(appexchange::importEmptiedTables().join(','),
             QString(kExchangedTables).replace("tbl_project_tv,", "tbl_project_tv,tbl_project_universal_switch,"));
}

void TestAppProjectExchange::everyColumnPairCarriesItsValue()
{
    QVERIFY(python(kFillScript, {toolDb(), kExchangedTables}) == QLatin1String("ok"));
    QVERIFY(exportToProjectForApp(m_app));
    QCOMPARE(python(kCompareScript, {toolDb(), m_app, kColumnPairs, "export"}), QStringLiteral("ok"));

    QVERIFY(python(kFillScript, {m_app, kAppExchangedTables}) == QLatin1String("ok"));
    QVERIFY(importFromProjectForApp(m_app));
    QCOMPARE(python(kCompareScript, {toolDb(), m_app, kColumnPairs, "import"}), QStringLiteral("ok"));
}

void TestAppProjectExchange::roundTripGivesEveryRowBack()
{
    // Three rows in every exchanged table, every column with a value of its
    // own: negative and large integers, texts with quotes and letters
    // beyond ASCII, reals that six decimals keep.
    QVERIFY(python(QStringLiteral(R"(
import sys, sqlite3
con = sqlite3.connect(sys.argv[1])
for ti, t in enumerate(sys.argv[2].split(',')):
    con.execute('delete from %s' % t)
    cols = [(r[1], r[2]) for r in con.execute('PRAGMA table_info(%s)' % t) if r[1] != 'id']
    for r in range(3):
        vals = []
        for ci, (c, ty) in enumerate(cols):
            if c == 'room_id':
                v = {'tbl_project_appliance': r + 1, 'tbl_project_water_manager': 0}.get(t, r)
            elif t == 'tbl_project_bms' and c == 'bms_type':
                v = r
            elif t == 'tbl_project_bms' and c in ('open', 'close'):
                v = ''
            elif ty.lower().startswith('integer'):
                v = (ti * 1000 + ci * 10 + r - 500) * (70000 if ci % 5 == 4 else 1)
            elif ty.lower() == 'float':
                v = r + ci / 4.0 - 3
            else:
                v = "O'Neil \"%d.%d.%d\" é—Ω" % (ti, ci, r)
            vals.append(v)
        con.execute('insert into %s(%s) values(%s)' % (t, ','.join('"%s"' % c for c, _ in cols), ','.join('?' * len(cols))), vals)
con.commit()
print('ok')
)"),
                   {toolDb(), kExchangedTables})
             == QLatin1String("ok"));
    QVERIFY(runSql(toolDb(), kToolExtras));
    QVERIFY(runSql(toolDb(), "delete from tbl_project_light where light_remark='old';"));
    const QString before = dumpWithoutId(toolDb(), kExchangedTables);
    const QString kept = dumpWithoutId(toolDb(), kKeptTables);
    QVERIFY(before.contains(QString::fromUtf8("'O''Neil \"7.1.0\" é—Ω'")));

    QVERIFY(exportToProjectForApp(m_app));
    QVERIFY(runSql(toolDb(), "delete from tbl_project_sensor; delete from tbl_project_room;"));
    QVERIFY(importFromProjectForApp(m_app));

    QCOMPARE(dumpWithoutId(toolDb(), kExchangedTables), before);
    QCOMPARE(dumpWithoutId(toolDb(), kKeptTables), kept);
    QCOMPARE(voqtest::sqliteCli(toolDb(), "select count(*) from tbl_project_universal_switch"), QStringLiteral("0"));
}

void TestAppProjectExchange::roundTripChangesWhatTheRulesChange()
{
    QVERIFY(runSql(toolDb(),
                   "delete from tbl_project_room;\n"
                   "insert into tbl_project_room(room_id,display_type,icon_name,room_name) values"
                   "(3,0,'room_3','Study'),(0,0,'room_1','homepage'),(1,0,'room_1','Living');\n"
                   "insert into tbl_project_appliance(appliance_id,appliance_remark,room_id) values(1,'Boiler',0),(1,'Fan',2);\n"
                   "insert into tbl_project_water_manager(water_manager_id,water_tank_max_capacity,room_id) values(1,33.33,5);\n"
                   "insert into tbl_project_bms(bms_id,bms_type,unit,open,close,measure_low) values"
                   "(1,3,'V','Open','Close',0.1),(2,1,'mA','x','y',2.5);\n"
                   "insert into tbl_project_sensor(sensor_id,sensor_remark,channel,icon_name) values(1,NULL,NULL,'s');\n"));
    QVERIFY(exportToProjectForApp(m_app));
    QVERIFY(importFromProjectForApp(m_app));
    QCOMPARE(voqtest::sqliteRows(toolDb(), "select room_id,room_name from tbl_project_room order by id"),
             (QStringList{"0|homepage", "1|Living", "3|Study"}));
    QCOMPARE(voqtest::sqliteRows(toolDb(), "select appliance_id,appliance_remark,room_id from tbl_project_appliance order by id"),
             (QStringList{"1|Fan|2", "1|Boiler|0"}));
    QCOMPARE(voqtest::sqliteRows(toolDb(), "select water_manager_id,water_tank_max_capacity,room_id from tbl_project_water_manager"),
             QStringList{"1|33.330002|0"});
    QCOMPARE(voqtest::sqliteRows(toolDb(), "select bms_id,bms_type,quote(unit),quote(open),quote(close),measure_low "
                                           "from tbl_project_bms order by id"),
             (QStringList{"1|3|''|'Open'|'Close'|0.1", "2|1|'mA'|''|''|2.5"}));
    QCOMPARE(voqtest::sqliteRows(toolDb(), "select sensor_id,quote(sensor_remark),quote(channel),icon_name from tbl_project_sensor"),
             QStringList{"1|''|0|s"});
}

void TestAppProjectExchange::failedImportChangesNothing_data()
{
    QTest::addColumn<bool>("textFile");
    QTest::newRow("a text file") << true;
    QTest::newRow("an insert refused by the tool database") << false;
}

void TestAppProjectExchange::failedImportChangesNothing()
{
    QFETCH(bool, textFile);
    QVERIFY(runSql(toolDb(), kToolExtras));
    if (textFile) {
        QVERIFY(writeFile(m_app, "Room list\nKitchen\n"));
    } else {
        QVERIFY(initNewProjectForApp(m_app));
        QVERIFY(runSql(m_app, "insert into tbl_Light(LightID,RoomID) values(8,1);\n"
                              "insert into tbl_Sensor(SensorID,RoomID) values(1,1);\n"
                              "insert into tbl_Weather(RoomID) values(2);"));
        QVERIFY(runSql(toolDb(), "create trigger refuse_sensor before insert on tbl_project_sensor "
                                 "begin select raise(abort, 'refused'); end;"));
    }
    const QString before = dumpWithoutId(toolDb(), kToolTables);
    const QByteArray appBefore = fileBytes(m_app);
    QVERIFY(!importFromProjectForApp(m_app));
    QCOMPARE(dumpWithoutId(toolDb(), kToolTables), before);
    QCOMPARE(fileBytes(m_app), appBefore);
}

void TestAppProjectExchange::failedExportLeavesFileIdentical()
{
    QVERIFY(initNewProjectForApp(m_app));
    QVERIFY(runSql(m_app, "insert into tbl_Light(LightID,LightRemark) values(3,'kept');\n"
                          "insert into tbl_Music(RoomID,MusicName) values(9,'kept');\n"
                          "create trigger refuse_light before insert on tbl_Light begin select raise(abort, 'refused'); end;"));
    QVERIFY(runSql(toolDb(), "insert into tbl_project_light(light_id,rgb,room_id) values(1,0,1);"));
    const QByteArray before = fileBytes(m_app);
    QVERIFY(!exportToProjectForApp(m_app));
    QCOMPARE(fileBytes(m_app), before);

    // A folder that does not exist: nothing is made.
    const QString nowhere = gl_curPath + "/project/Missing/Missing.db3";
    QVERIFY(!exportToProjectForApp(nowhere));
    QVERIFY(!QFileInfo::exists(gl_curPath + "/project/Missing"));
}

void TestAppProjectExchange::projectSwitch()
{
    init_projectConfig();
    addProject("Villa", "7.1");
    QVERIFY(QDir().mkpath(gl_curPath + "/project/Villa"));
    const QString villa = gl_curPath + "/project/Villa/Villa.db3";
    // An older layout: tbl_Room without displayType.
    QVERIFY(runSql(villa, "create table tbl_Room(RoomID INTEGER,ID INTEGER,IconName TEXT,RoomName TEXT);\n"
                          "insert into tbl_Room values(0,0,'room_1','homepage'),(1,1,'room_2','Pool');"));
    QVERIFY(runSql(toolDb(), "insert into tbl_project_light(light_id,light_remark,rgb,room_id) values(1,'Desk',0,1);"));

    QVERIFY(switchAppProject("Home", "Villa"));
    QCOMPARE(voqtest::sqliteRows(m_app, "select LightRemark from tbl_Light"), QStringList{"Desk"});
    QCOMPARE(voqtest::sqliteRows(toolDb(), "select room_id,room_name,display_type from tbl_project_room order by id"),
             (QStringList{"0|homepage|0", "1|Pool|0"}));
    QCOMPARE(voqtest::sqliteCli(toolDb(), "select count(*) from tbl_project_light"), QStringLiteral("0"));
    QString version;
    QVERIFY(getProjectNode("Villa", "db_version", version));
    QCOMPARE(version, QStringLiteral("7.2"));

    // When the project left cannot take the export, nothing is read.
    QVERIFY(writeFile(m_app, "not a database"));
    const QString before = dumpWithoutId(toolDb(), kToolTables);
    QVERIFY(!switchAppProject("Home", "Villa"));
    QCOMPARE(dumpWithoutId(toolDb(), kToolTables), before);
    QVERIFY(!switchAppProject("Villa", "../Home"));
}

void TestAppProjectExchange::packingPreparation()
{
    init_projectConfig();
    addProject("Villa", "7.1");
    addProject("Flat", "7.2");
    QVERIFY(QDir().mkpath(gl_curPath + "/project/Villa"));
    QVERIFY(QDir().mkpath(gl_curPath + "/project/Flat"));
    const QString villa = gl_curPath + "/project/Villa/Villa.db3";
    const QString flat = gl_curPath + "/project/Flat/Flat.db3";
    QVERIFY(runSql(villa, "create table tbl_Zigbee(SubnetID INTEGER,DeviceID INTEGER);\n"
                          "insert into tbl_Zigbee values(1,2);"));
    QVERIFY(initNewProjectForApp(flat));
    const QByteArray flatBefore = fileBytes(flat);
    QVERIFY(runSql(toolDb(), "insert into tbl_project_light(light_id,light_remark,rgb,room_id) values(1,'Desk',0,1);"));

    // The current project is written, the old one converted, the other left.
    QVERIFY(prepareAppProjectsForPacking({"Home", "Villa", "Flat"}, "Home"));
    QCOMPARE(voqtest::sqliteRows(m_app, "select LightRemark from tbl_Light"), QStringList{"Desk"});
    QCOMPARE(voqtest::sqliteRows(villa, "select * from tbl_Zigbee"), QStringList{"1|2"});
    QCOMPARE(voqtest::sqliteCli(villa, "select count(*) from sqlite_master where type='table'"), QStringLiteral("46"));
    QString version;
    QVERIFY(getProjectNode("Villa", "db_version", version));
    QCOMPARE(version, QStringLiteral("7.2"));
    QCOMPARE(fileBytes(flat), flatBefore);

    // The current project not listed: the tool's project is not written.
    QVERIFY(runSql(toolDb(), "update tbl_project_light set light_remark='Lamp';"));
    QVERIFY(prepareAppProjectsForPacking({"Villa"}, "Home"));
    QCOMPARE(voqtest::sqliteRows(m_app, "select LightRemark from tbl_Light"), QStringList{"Desk"});
    QVERIFY(!prepareAppProjectsForPacking({"a/b"}, "Home"));
}

QTEST_MAIN(TestAppProjectExchange)
#include "tst_appproject_exchange.moc"
