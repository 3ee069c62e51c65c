// The app-project folder: project.xml and version.xml, the start-up step,
// the app database's layout and default rows, the clearing before an
// export, the flavour test, the conversion and the project-name rules.
// Files are read back with python's ElementTree and sqlite3 and with the
// sqlite3 program.
#include "TestApp.h"
#include "appproject/AppProjectFixtures.h"

#include "core/tasks/Clock.h"
#include "core/Globals.h"
#include "database/CppSQLite3DB.h"
#include "database/DatabaseInit.h"
#include "project/AppProjectDatabase.h"
#include "project/AppProjectPaths.h"
#include "project/ProjectForApp.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace appprojecttest;

namespace {

// The app database layout 7.2: every table in creation order with its
// columns and declared types.
const char *const kAppLayout[] = {
    "tbl_AirConditioner(RoomID INTEGER,SubnetID INTEGER,DeviceID INTEGER,Channel INTEGER,remark TEXT,AirConditionerNO INTEGER,currentTemperature INTEGER,currentCoolTemperature INTEGER,currentHeatTemperature INTEGER,currentAutoTemperature INTEGER,currentDryTemperature INTEGER,status INTEGER,mode INTEGER,speed INTEGER,AirConditionerType INTEGER,OriginalType INTEGER,temperatureUnit INTEGER,function TEXT,highLimit TEXT,lowLimit TEXT,Version TEXT,roomTemperature INTEGER,roomTemperatureType INTEGER)",
    "tbl_Appliance(RoomID INTEGER,ApplianceID INTEGER,ID INTEGER,SubnetID INTEGER,DeviceID INTEGER,Channel INTEGER,ApplianceRemark TEXT,ApplianceImageName TEXT,Brightness INTEGER,OriginalType INTEGER)",
    "tbl_Audio(RoomID INTEGER,SubnetID INTEGER,DeviceID INTEGER,musicNum INTEGER,fileNum INTEGER,status INTEGER,volume INTEGER,audioType INTEGER,Version TEXT,MusicType INTEGER,NuvoIP TEXT,ArylicName TEXT,ArylicType INTEGER,ArylicLocal TEXT,ArylicVersion TEXT,ArylicMac TEXT,ArylicIP TEXT,ZoneNo INTEGER,ZoneSubnetID INTEGER,ZoneDeviceID INTEGER)",
    "tbl_AudioArylic(RoomID INTEGER,ArylicID INTEGER,ArylicIP TEXT,ArylicMac TEXT,ArylicName TEXT,ArylicVersion TEXT,ArylicLocal TEXT,ZoneSubnetID INTEGER,ZoneDeviceID INTEGER,ZoneNo INTEGER,ArylicType INTEGER)",
    "tbl_AudioLink(audioLinkID INTEGER,audioName TEXT,audioUrl TEXT)",
    "tbl_BMS(ID INTEGER,RoomID INTEGER,BMSID INTEGER,SubnetID INTEGER,DeviceID INTEGER,Channel INTEGER,BMSRemark TEXT,Type INTEGER,BMSImageName TEXT,BMSUnit TEXT,BMSUnit2 TEXT,BMSMeasureLow float,BMSMeasureHigh float,BMSMaxValue float,BMSMinValue float)",
    "tbl_Curtain(RoomID INTEGER,CurtainID INTEGER,ID INTEGER,SubnetID INTEGER,DeviceID INTEGER,CurtainType INTEGER,SwitchNo INTEGER,SwitchNo2 INTEGER,SwitchNo3 INTEGER,reverseControl INTEGER,OriginalType INTEGER,CurtainRemark TEXT,percentage INTEGER,Version TEXT,IconName TEXT,TuyaID TEXT,ConnectStop INTEGER)",
    "tbl_Floor(floorID INTEGER,floorName TEXT,iconName TEXT,ID INTEGER)",
    "tbl_FloorDevice(floorID INTEGER,deviceID INTEGER,deviceType INTEGER,percentageX float,percentageY float)",
    "tbl_HealthSensor(RoomID INTEGER,HealthSensorID INTEGER,SubnetID INTEGER,DeviceID INTEGER,HealthSensorRemark TEXT)",
    "tbl_HkCamera(RoomID INTEGER,cameraID INTEGER,ID INTEGER,comment TEXT,ip_domain TEXT,remote_ip_domain TEXT,user TEXT,port TEXT,password TEXT,rtspAddress TEXT,remote_rtspAddress TEXT)",
    "tbl_HomepageFunction(CameraBool INTEGER,IntercomBool INTEGER,MoodsBool INTEGER,SecurityBool INTEGER,PowerMeterBool INTEGER,HealthSensorBool INTEGER,RelayDeviceBool INTEGER,LockBool INTEGER,WaterBool INTEGER,BMSBool INTEGER,SIPBool INTEGER,SceneBool INTEGER)",
    "tbl_HomeTheater(RoomID INTEGER,HomeTheaterID INTEGER,TvBool INTEGER,ProjectorBool INTEGER,KodiBool INTEGER,DvdBool INTEGER,FavBool INTEGER,TvboxBool INTEGER,HomeTheaterName TEXT,HomeTheaterIconName TEXT,AvrBool INTEGER,FirstFunction INTEGER)",
    "tbl_Intercom(ID INTEGER,IntercomID INTEGER,RoomID INTEGER,IntercomRemark TEXT,IntercomIP TEXT,AnswerType INTEGER,MicrophoneType INTEGER,DeviceType INTEGER,Account TEXT,Password TEXT,DoorType INTEGER,Door1ID TEXT,Door2ID TEXT,Door1Remark TEXT,Door2Remark TEXT)",
    "tbl_IntercomDahua(ID INTEGER,IntercomID INTEGER,RoomID INTEGER,IntercomRemark TEXT,IntercomIP TEXT,IntercomPort TEXT,IntercomUser TEXT,IntercomPwd TEXT,IntercomType INTEGER,AnswerType INTEGER)",
    "tbl_Kodi(roomID INTEGER,ip_address TEXT,port INTEGER,userName TEXT,password TEXT,subnetID INTEGER,deviceID INTEGER,channel INTEGER,bSend INTEGER)",
    "tbl_Light(OriginalType INTEGER,IconNameOfLightOn TEXT,Rgb INTEGER,Fade INTEGER,Version TEXT,ID INTEGER,Channel INTEGER,LightType INTEGER,DeviceID INTEGER,LightID INTEGER,LightRemark TEXT,SubnetID INTEGER,RoomID INTEGER,IconNameOfLightOff TEXT,Brightness INTEGER,USID INTEGER)",
    "tbl_Location(country TEXT,latitude float,city TEXT,longitude float)",
    "tbl_Mood(MoodID INTEGER,MoodName TEXT,MoodIconName TEXT,ID INTEGER,RoomID INTEGER,DiyBool INTEGER,LightBool INTEGER,Ac1Bool INTEGER,Ac2Bool INTEGER,FloorBool INTEGER,AudioBool INTEGER,CurtainBool INTEGER)",
    "tbl_MoodAirStatus(RoomID INTEGER,MoodID INTEGER,SubnetID INTEGER,DeviceID INTEGER,Channel INTEGER,currentTemperature INTEGER,currentAutoTemperature INTEGER,currentDryTemperature INTEGER,currentHeatTemperature INTEGER,currentCoolTemperature INTEGER,mode INTEGER,speed INTEGER,status INTEGER,OriginalType INTEGER,AirConditionerType INTEGER,temperatureUnit INTEGER,AirConditionerNO INTEGER,remark TEXT)",
    "tbl_MoodAudioStatus(RoomID INTEGER,MoodID INTEGER,SubnetID INTEGER,DeviceID INTEGER,status INTEGER,volume INTEGER,audioType INTEGER,fileNum INTEGER,musicNum INTEGER)",
    "tbl_MoodCommand(CommandID INTEGER,MoodID INTEGER,RoomID INTEGER,SubnetID INTEGER,DeviceID INTEGER,CommandType INTEGER,Parameter1 INTEGER,Parameter2 INTEGER,Parameter3 INTEGER,Parameter4 INTEGER,HomeTheaterID INTEGER)",
    "tbl_MoodCurtainStatus(RoomID INTEGER,MoodID INTEGER,SubnetID INTEGER,DeviceID INTEGER,CurtainID INTEGER,CurtainType INTEGER,SwitchNo INTEGER,SwitchNo2 INTEGER,SwitchNo3 INTEGER,reverseControl INTEGER,percentage INTEGER,TuyaID TEXT,ConnectStop INTEGER)",
    "tbl_MoodLightStatus(OriginalType INTEGER,IconNameOfLightOn TEXT,Rgb INTEGER,Fade INTEGER,Channel INTEGER,MoodID INTEGER,LightType INTEGER,LightID INTEGER,DeviceID INTEGER,LightRemark TEXT,SubnetID INTEGER,RoomID INTEGER,IconNameOfLightOff TEXT,USID INTEGER,Brightness INTEGER)",
    "tbl_Music(RoomID INTEGER,Source INTEGER,FolderID INTEGER,FolderName TEXT,MusicID INTEGER,MusicName TEXT)",
    "tbl_Network(subnetID INTEGER,deviceID INTEGER,iP_port_mac TEXT,password TEXT,serverIP TEXT,domain_name TEXT,celluar_data_switch INTEGER,priority INTEGER,house_name TEXT,priority_server INTEGER,Version TEXT,OriginalType INTEGER,project_subnetID TEXT,project_deviceID TEXT,serverType INTEGER,static_serverIP TEXT,static_domain TEXT)",
    "tbl_PowerMeter(RoomID INTEGER,SubnetID TEXT,DeviceID TEXT,Channel TEXT,type INTEGER,degree TEXT,ladder TEXT,priceUnit TEXT,PowerMeterRemark TEXT)",
    "tbl_RemoteControl(RoomID INTEGER,SubnetID INTEGER,DeviceID INTEGER,Type INTEGER,Remark TEXT,tv_version INTEGER)",
    "tbl_Room(RoomID INTEGER,ID INTEGER,IconName TEXT,RoomName TEXT,displayType INTEGER)",
    "tbl_DravonRemoteControl(mood01RoomID INTEGER,mood01MoodID INTEGER,mood02RoomID INTEGER,mood02MoodID INTEGER,mood03RoomID INTEGER,mood03MoodID INTEGER,tvOrTvBox04RoomID INTEGER,tvOrTvBox04Type INTEGER,dvd05RoomID INTEGER,dvd05Type INTEGER)",
    "tbl_Scene(RoomID INTEGER,DeviceID INTEGER,SceneImageName TEXT,SceneRemark TEXT,Brightness INTEGER,OriginalType INTEGER,Channel INTEGER,SceneID INTEGER,SubnetID INTEGER,ID INTEGER)",
    "tbl_Schedule(RoomID INTEGER,scheduleID INTEGER,scheduleType INTEGER,scheduleRemark TEXT)",
    "tbl_Security(RoomID INTEGER,SubnetID INTEGER,DeviceID INTEGER,AreaNo INTEGER,UnlockPwd INTEGER,SecurityPwd INTEGER)",
    "tbl_Sensor(RoomID INTEGER,SensorID INTEGER,SubnetID INTEGER,DeviceID INTEGER,Channel INTEGER,SensorRemark TEXT,SensorType INTEGER,Condition INTEGER,ID INTEGER,IconName TEXT)",
    "tbl_SipAccount(SipID INTEGER,SipServer TEXT,ProxyServer TEXT,SipProxyServer TEXT,SipPwd TEXT,SipAccount TEXT,SipPort TEXT,SipRemark TEXT,Transport INTEGER,enDisFlag INTEGER,DoorType INTEGER,Door1ID TEXT,Door2ID TEXT,Door1Remark TEXT,Door2Remark TEXT)",
    "tbl_SipPhoneBook(ID INTEGER,IsAdmin INTEGER,AccountRemark TEXT,AccountID INTEGER,Account TEXT)",
    "tbl_SipRecrntCall(RecentCallAccount TEXT,RecentCallID INTEGER,RecentCallTime TEXT,RecentCallType INTEGER,RecentCallAccountRemark TEXT)",
    "tbl_TTLock(RoomID INTEGER,account TEXT,password TEXT)",
    "tbl_TuyaSmartLock(RoomID INTEGER,country_code TEXT,email TEXT,password TEXT)",
    "tbl_TuyaSmartLockDevice(RoomID INTEGER,lockID TEXT,cameraID TEXT)",
    "tbl_TuyaSmartLockTempPassword(RoomID INTEGER,tempID INTEGER,lockID TEXT,bDisposable INTEGER,invalidTime INTEGER,effectiveTime INTEGER,phase INTEGER,password TEXT,name TEXT)",
    "tbl_Tv(RoomID INTEGER,SubnetID INTEGER,DeviceID INTEGER,Channel INTEGER,ChannelType INTEGER,Status INTEGER,ButtonID INTEGER,Type INTEGER,FavIconName TEXT)",
    "tbl_Version(RoomID INTEGER,tv_version INTEGER,lock_version INTEGER,intercom_version INTEGER)",
    "tbl_WaterManager(WaterManagerID INTEGER,WaterManagerRemark TEXT,WaterTankType INTEGER,WaterTankMaxCapacity float,WaterTankUnit TEXT,WaterTankSubnetID INTEGER,WaterTankDeviceID INTEGER,WaterTankChannel INTEGER,WaterMeterSubnetID INTEGER,WaterMeterDeviceID INTEGER,WaterMeterChannel INTEGER,WaterTempSubnetID INTEGER,WaterTempDeviceID INTEGER,WaterTempChannel INTEGER,WaterTankMaxValue float,WaterTankMinValue float,ReverseControl INTEGER,WaterPumpSubnetID INTEGER,WaterPumpDeviceID INTEGER,WaterPumpChannel INTEGER,WaterTankMinCapacity float)",
    "tbl_Weather(RoomID INTEGER,SubnetID INTEGER,DeviceID INTEGER,server_subnetID INTEGER,server_deviceID INTEGER,type INTEGER,iP_port_mac TEXT,password TEXT,serverIP TEXT)",
    "tbl_Zigbee(SubnetID INTEGER,DeviceID INTEGER)",
};


// Every file below a folder with a hash of its content, one line each.
QStringList folderState(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        out << QDir(folder).relativeFilePath(path) + QLatin1Char(' ')
                + (info.isDir() ? QStringLiteral("<dir>")
                                : QString::fromLatin1(QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1).toHex()));
    }
    out.sort();
    return out;
}


// project.xml as python's ElementTree reads it: the root's children, each
// "tag: child=text,..." on one line.
QString readProjectList(const QString &path)
{
    return python(QStringLiteral(R"(
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print(root.tag)
for e in root:
    print(e.tag + ': ' + ','.join(c.tag + '=' + (c.text or '') for c in e))
)"),
                  {path});
}

QString readVersionFile(const QString &path)
{
    return python(QStringLiteral(R"(
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print(root.tag, [(e.tag, e.text) for e in root])
)"),
                  {path});
}

// Builds an SQLite file with python from statements separated by ";\n".


const char kTwoProjects[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<general>
    <project>
        <name>Home</name>
        <electricity_price>0.0</electricity_price>
        <country>Afghanistan</country>
        <city>Achin</city>
        <network_type>0</network_type>
        <db_version>7.1</db_version>
    </project>
    <current>
        <name>Home</name>
    </current>
    <project>
        <name>Villa</name>
        <electricity_price>0.3</electricity_price>
        <country>Greece</country>
        <city>Athens</city>
        <network_type>0</network_type>
        <db_version>7.1</db_version>
    </project>
</general>
)";

qint64 s_clockMs = 0;
qint64 fixedClock()
{
    return s_clockMs;
}

} // namespace

class TestAppProjectFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void firstStartPreparesFolderAndDatabase();
    void oldVersionConvertsCurrentProjectKeepingItsRows();
    void currentVersionChangesNothing_data();
    void currentVersionChangesNothing();
    void missingDbVersionIsAddedOnce();
    void projectListFunctions();
    void concurrentChangesAreNotLost();
    void newDatabaseOnlyAddsMissingTables();
    void notADatabaseIsLeftAlone();
    void clearingKeepsRowsOfExistingRooms();
    void clearingWithEmptyRoomTableKeepsHomepageRows();
    void flavour_data();
    void flavour();
    void conversionAtClockTime();
    void failedConversionKeepsOriginal_data();
    void failedConversionKeepsOriginal();
    void conversionOfCurrentLayoutKeepsContent();
    void projectNames_data();
    void projectNames();
    void pathsAndConfinedDeletes();

private:
    QString m_toolDir;
    QString m_dir; // this case's application folder
    QTemporaryDir *m_case = nullptr;
    QString db(const QString &name) { return m_dir + "/project/" + name + "/" + name + ".db3"; }
};

void TestAppProjectFiles::initTestCase()
{
    // The first start runs the whole start-up path in the test's own
    // application folder.
    voqtest::startCore();
    m_toolDir = gl_curPath;
}

void TestAppProjectFiles::cleanupTestCase()
{
    Clock::setSource(nullptr);
    gl_sqlite3db.close();
    gl_backupSqlite3db.close();
}

void TestAppProjectFiles::init()
{
    if (QString(QTest::currentTestFunction()) == QLatin1String("firstStartPreparesFolderAndDatabase")) {
        m_dir = m_toolDir;
        return;
    }
    m_case = new QTemporaryDir;
    m_dir = m_case->path();
    gl_curPath = m_dir;
    QVERIFY(QDir().mkpath(m_dir + "/database"));
    QVERIFY(QDir().mkpath(m_dir + "/project"));
    initDatabase();
}

void TestAppProjectFiles::cleanup()
{
    Clock::setSource(nullptr);
    gl_sqlite3db.close();
    gl_backupSqlite3db.close();
    delete m_case;
    m_case = nullptr;
}

void TestAppProjectFiles::firstStartPreparesFolderAndDatabase()
{
    QCOMPARE(gl_curPath, voqtest::appDir());
    const QString folder = m_dir + "/project";
    QCOMPARE(readProjectList(folder + "/project.xml"),
             QStringLiteral("general\n"
                            "project: name=Home,electricity_price=0.0,country=Afghanistan,city=Achin,network_type=0,db_version=7.2\n"
                            "current: name=Home"));
    QCOMPARE(readVersionFile(folder + "/version.xml"), QStringLiteral("general [('dbVersion', '7.2')]"));
    // The files are written with four spaces per level, text on the element's line.
    QVERIFY(fileBytes(folder + "/version.xml").contains("<general>\n    <dbVersion>7.2</dbVersion>\n</general>"));
    QVERIFY(fileBytes(folder + "/project.xml")
                .startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<general>\n    <project>\n        <name>Home</name>\n"));

    QStringList expected;
    for (const char *t : kAppLayout)
        expected << QString::fromLatin1(t);
    const QString layout = python(QStringLiteral(R"(
import sys, sqlite3
con = sqlite3.connect(sys.argv[1])
for name, sql in con.execute("select name, sql from sqlite_master where type='table' order by rowid"):
    cols = ','.join('%s %s' % (r[1], r[2]) for r in con.execute('PRAGMA table_info(%s)' % name))
    prefix = 'CREATE TABLE ' + name + '('
    print('%s(%s)' % (name, cols) + ('' if sql == prefix + cols + ')' else ' <create form: %s>' % sql))
)"),
                                  {db("Home")});
    QCOMPARE(layout.split('\n'), expected);
    QCOMPARE(voqtest::sqliteCli(db("Home"), "select sql from sqlite_master where name='tbl_Room'"),
             QStringLiteral("CREATE TABLE tbl_Room(RoomID INTEGER,ID INTEGER,IconName TEXT,RoomName TEXT,displayType INTEGER)"));
    QCOMPARE(voqtest::sqliteRows(db("Home"), "select RoomID,ID,displayType,IconName,RoomName from tbl_Room order by rowid"),
             (QStringList{"1|1|0|room_1|Living Room", "2|2|0|room_2|Kitchen", "3|3|0|room_3|Master Room",
                          "4|4|0|room_4|Kids Room", "5|5|0|room_5|Bath Room", "0|0|0|room_1|homepage"}));
    QCOMPARE(voqtest::sqliteRows(db("Home"), "select * from tbl_HomepageFunction"), QStringList{"1|1|1|1|1|1|1|1|1|1|1|1"});
    const QString counts = python(QStringLiteral(R"(
import sys, sqlite3
con = sqlite3.connect(sys.argv[1])
names = [r[0] for r in con.execute("select name from sqlite_master where type='table'")]
print(sum(con.execute('select count(*) from %s' % n).fetchone()[0] for n in names if n not in ('tbl_Room', 'tbl_HomepageFunction')))
)"),
                                  {db("Home")});
    QCOMPARE(counts, QStringLiteral("0"));

    // A second start changes nothing.
    const QStringList before = folderState(folder);
    voqtest::startCore();
    QCOMPARE(folderState(folder), before);
}

void TestAppProjectFiles::oldVersionConvertsCurrentProjectKeepingItsRows()
{
    const QString folder = m_dir + "/project";
    QVERIFY(writeFile(folder + "/project.xml", kTwoProjects));
    QVERIFY(writeFile(folder + "/version.xml", "<?xml version=\"1.0\"?>\n<general><dbVersion>7.1</dbVersion></general>\n"));
    QVERIFY(QDir().mkpath(folder + "/Home"));
    QVERIFY(QDir().mkpath(folder + "/Villa"));
    // An older layout: tbl_Room without displayType, an app-only table with a row.
    QVERIFY(runSql(db("Home"), "create table tbl_Zigbee(SubnetID INTEGER,DeviceID INTEGER);\n"
                                     "insert into tbl_Zigbee values(12,34);\n"
                                     "create table tbl_Room(RoomID INTEGER,ID INTEGER,IconName TEXT,RoomName TEXT);\n"
                                     "insert into tbl_Room values(7,1,'room_2','Loft');\n"));
    QVERIFY(runSql(db("Villa"), "create table tbl_Zigbee(SubnetID INTEGER,DeviceID INTEGER);\n"
                                      "insert into tbl_Zigbee values(1,2);\n"));
    const QByteArray villa = fileBytes(db("Villa"));

    preInitProjectForApp();

    QCOMPARE(voqtest::sqliteRows(db("Home"), "select * from tbl_Zigbee"), QStringList{"12|34"});
    QCOMPARE(voqtest::sqliteRows(db("Home"), "select RoomID,ID,IconName,RoomName,displayType from tbl_Room"),
             QStringList{"7|1|room_2|Loft|0"});
    QCOMPARE(voqtest::sqliteCli(db("Home"), "select count(*) from sqlite_master where type='table'"), QStringLiteral("46"));
    QCOMPARE(readProjectList(folder + "/project.xml"),
             QStringLiteral("general\n"
                            "project: name=Home,electricity_price=0.0,country=Afghanistan,city=Achin,network_type=0,db_version=7.2\n"
                            "current: name=Home\n"
                            "project: name=Villa,electricity_price=0.3,country=Greece,city=Athens,network_type=0,db_version=7.1"));
    QCOMPARE(readVersionFile(folder + "/version.xml"), QStringLiteral("general [('dbVersion', '7.2')]"));
    QCOMPARE(fileBytes(db("Villa")), villa);
    QCOMPARE(QDir(folder + "/Home").entryList(QDir::Files), QStringList{"Home.db3"});
}

void TestAppProjectFiles::currentVersionChangesNothing_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::newRow("7.2") << QByteArray("7.2");
    QTest::newRow("8.0") << QByteArray("8.0");
}

void TestAppProjectFiles::currentVersionChangesNothing()
{
    QFETCH(QByteArray, version);
    const QString folder = m_dir + "/project";
    QVERIFY(writeFile(folder + "/project.xml", kTwoProjects));
    QVERIFY(writeFile(folder + "/version.xml", "<?xml version=\"1.0\"?>\n<general><dbVersion>" + version + "</dbVersion></general>\n"));
    QVERIFY(QDir().mkpath(folder + "/Home"));
    QVERIFY(runSql(db("Home"), "create table tbl_Zigbee(SubnetID INTEGER,DeviceID INTEGER);\n"));
    const QStringList before = folderState(folder);
    preInitProjectForApp();
    QCOMPARE(folderState(folder), before);
}

void TestAppProjectFiles::missingDbVersionIsAddedOnce()
{
    const QString folder = m_dir + "/project";
    QByteArray xml(kTwoProjects);
    xml.replace("        <db_version>7.1</db_version>\n    </project>\n</general>", "    </project>\n</general>");
    QVERIFY(xml.count("db_version>") == 2);
    QVERIFY(writeFile(folder + "/project.xml", xml));
    QVERIFY(writeFile(folder + "/version.xml", "<?xml version=\"1.0\"?>\n<general><dbVersion>7.2</dbVersion></general>\n"));
    preInitProjectForApp();
    const QString expected = QStringLiteral(
        "general\n"
        "project: name=Home,electricity_price=0.0,country=Afghanistan,city=Achin,network_type=0,db_version=7.1\n"
        "current: name=Home\n"
        "project: name=Villa,electricity_price=0.3,country=Greece,city=Athens,network_type=0,db_version=7.2");
    QCOMPARE(readProjectList(folder + "/project.xml"), expected);
    const QByteArray once = fileBytes(folder + "/project.xml");
    preInitProjectForApp();
    QCOMPARE(fileBytes(folder + "/project.xml"), once);
}

void TestAppProjectFiles::projectListFunctions()
{
    const QString file = m_dir + "/project/project.xml";
    // Readers of a missing file say so and change nothing.
    QStringList list{"kept"};
    QString value = "unchanged";
    QVERIFY(!getProjectList(list));
    QVERIFY(!getCurrentProject(value));
    QCOMPARE(list, QStringList{"kept"});
    QCOMPARE(value, QStringLiteral("unchanged"));

    init_projectConfig();
    addProject("home", "7.1");
    addProject("Home", "6.0");
    list = QStringList{"kept"};
    QVERIFY(getProjectList(list));
    QCOMPARE(list, (QStringList{"kept", "Home", "home", "Home"}));
    QVERIFY(isProjectExist("home"));
    QVERIFY(!isProjectExist("HOME"));

    // Names that differ in case are different projects; a duplicate name
    // acts on the first project of that name only.
    QVERIFY(getProjectNode("home", "db_version", value));
    QCOMPARE(value, QStringLiteral("7.1"));
    QVERIFY(getProjectNode("Home", "db_version", value));
    QCOMPARE(value, QStringLiteral("7.2"));
    setProjectNode("Home", "city", "Kabul");
    value = "unchanged";
    QVERIFY(getProjectNode("Nowhere", "city", value));
    QCOMPARE(value, QStringLiteral("unchanged"));

    // An element the project does not have is not added.
    const QByteArray before = fileBytes(file);
    setProjectNode("Home", "altitude", "1000");
    QCOMPARE(fileBytes(file), before);

    deleteProject("Home");
    setCurrentProject("home");
    QCOMPARE(readProjectList(file),
             QStringLiteral("general\n"
                            "current: name=home\n"
                            "project: name=home,electricity_price=0.0,country=Afghanistan,city=Achin,network_type=0,db_version=7.1\n"
                            "project: name=Home,electricity_price=0.0,country=Afghanistan,city=Achin,network_type=0,db_version=6.0"));
    QVERIFY(getCurrentProject(value));
    QCOMPARE(value, QStringLiteral("home"));

    // An unreadable file is replaced at the next start.
    QVERIFY(writeFile(file, "<general><project>"));
    list.clear();
    QVERIFY(!getProjectList(list));
    preInitProjectForApp();
    QVERIFY(getProjectList(list));
    QCOMPARE(list, QStringList{"Home"});

    // The version file.
    QVERIFY(writeFile(m_dir + "/v.xml", "<?xml version=\"1.0\"?>\n<general><other/></general>"));
    value = "unchanged";
    QVERIFY(!getDatabaseVersion(m_dir + "/v.xml", value));
    QCOMPARE(value, QStringLiteral("unchanged"));
    QVERIFY(writeFile(m_dir + "/v.xml", "<?xml version=\"1.0\"?>\n<general><dbVersion>7.1</dbVersion><dbVersion>9</dbVersion></general>"));
    QVERIFY(getDatabaseVersion(m_dir + "/v.xml", value));
    QCOMPARE(value, QStringLiteral("7.1"));
}

void TestAppProjectFiles::concurrentChangesAreNotLost()
{
    // Both threads read, change and write the whole file: without one lock
    // around each cycle, one thread's project would overwrite the other's.
    init_projectConfig();
    constexpr int kEach = 40;
    auto adder = [](const QString &prefix) {
        for (int i = 0; i < kEach; ++i)
            addProject(prefix + QString::number(i), "7.2");
    };
    QThread *other = QThread::create(adder, QStringLiteral("B"));
    other->start();
    adder(QStringLiteral("A"));
    QVERIFY(other->wait(60000));
    delete other;
    QStringList list;
    QVERIFY(getProjectList(list));
    QCOMPARE(list.size(), 1 + 2 * kEach);
    for (int i = 0; i < kEach; ++i) {
        QVERIFY(list.contains("A" + QString::number(i)));
        QVERIFY(list.contains("B" + QString::number(i)));
    }
    // No temporary file stays behind.
    QCOMPARE(QDir(m_dir + "/project").entryList(QDir::Files | QDir::Hidden), QStringList{"project.xml"});
}

void TestAppProjectFiles::newDatabaseOnlyAddsMissingTables()
{
    const QString file = m_dir + "/partial.db3";
    // Everything but tbl_Room exists (made by the operation, then dropped),
    // and tbl_Light is of the other flavour with a row.
    QVERIFY(initNewProjectForApp(file));
    QVERIFY(runSql(file, "drop table tbl_Room;\n"
                               "delete from tbl_HomepageFunction;\n"
                               "drop table tbl_Light;\n"
                               "create table tbl_Light(SubnetID TEXT,DeviceID TEXT,Channel TEXT);\n"
                               "insert into tbl_Light values('1_2','3','4');\n"));
    QVERIFY(initNewProjectForApp(file));
    QCOMPARE(voqtest::sqliteRows(file, "select RoomID,RoomName from tbl_Room"),
             (QStringList{"1|Living Room", "2|Kitchen", "3|Master Room", "4|Kids Room", "5|Bath Room", "0|homepage"}));
    QCOMPARE(voqtest::sqliteCli(file, "select count(*) from tbl_HomepageFunction"), QStringLiteral("0"));
    QCOMPARE(voqtest::sqliteCli(file, "select * from tbl_Light"), QStringLiteral("1_2|3|4"));
    QCOMPARE(voqtest::sqliteCli(file, "select group_concat(type) from pragma_table_info('tbl_Light')"), QStringLiteral("TEXT,TEXT,TEXT"));
    // A second run changes nothing.
    const QByteArray once = fileBytes(file);
    QVERIFY(initNewProjectForApp(file));
    QCOMPARE(fileBytes(file), once);
}

void TestAppProjectFiles::notADatabaseIsLeftAlone()
{
    const QString file = m_dir + "/text.db3";
    const QByteArray text("These are the notes of the installer, not a database.\n");
    QVERIFY(writeFile(file, text));
    QVERIFY(!initNewProjectForApp(file));
    QVERIFY(!clearProjectForApp(file));
    QVERIFY(!isAndroidProjectDatabase(file));
    QCOMPARE(fileBytes(file), text);
}

void TestAppProjectFiles::clearingKeepsRowsOfExistingRooms()
{
    const QString file = m_dir + "/clear.db3";
    QVERIFY(runSql(file, "create table tbl_Music(RoomID INTEGER,Source INTEGER,FolderID INTEGER,FolderName TEXT,"
                               "MusicID INTEGER,MusicName TEXT);\n"
                               "insert into tbl_Music values(0,1,1,'a',1,'x');\n"
                               "insert into tbl_Music values(2,1,1,'b',2,'y');\n"
                               "insert into tbl_Music values(9,1,1,'c',3,'z');\n"
                               "insert into tbl_Music values(9,1,1,'d',4,'w');\n"
                               "create table tbl_DravonRemoteControl(mood01RoomID INTEGER,mood01MoodID INTEGER,"
                               "mood02RoomID INTEGER,mood02MoodID INTEGER,mood03RoomID INTEGER,mood03MoodID INTEGER,"
                               "tvOrTvBox04RoomID INTEGER,tvOrTvBox04Type INTEGER,dvd05RoomID INTEGER,dvd05Type INTEGER);\n"
                               "insert into tbl_DravonRemoteControl values(1,11,1,12,2,13,0,3,7,6);\n"
                               "insert into tbl_DravonRemoteControl values(1,21,1,22,2,23,0,3,3,6);\n"
                               "create table tbl_Kodi(roomID INTEGER,ip_address TEXT,port INTEGER,userName TEXT,password TEXT,"
                               "subnetID INTEGER,deviceID INTEGER,channel INTEGER,bSend INTEGER);\n"
                               "insert into tbl_Kodi(roomID,ip_address) values(5,'kept'),(6,'gone');\n"));
    QVERIFY(initNewProjectForApp(file));
    QVERIFY(runSql(file, "insert into tbl_Light(LightID,RoomID) values(1,1);\n"
                               "insert into tbl_Network(subnetID) values(3);\n"
                               "insert into tbl_Weather(RoomID) values(0);\n"
                               "insert into tbl_SipAccount(SipID,SipRemark) values(4,'door');\n"
                               "insert into tbl_Zigbee values(1,2);\n"));
    const QString untouched = "select (select group_concat(SipID||SipRemark) from tbl_SipAccount),"
                              "(select count(*) from tbl_HomepageFunction),(select count(*) from tbl_Zigbee)";
    QCOMPARE(voqtest::sqliteCli(file, untouched), QStringLiteral("4door|1|1"));

    QVERIFY(clearProjectForApp(file));

    QCOMPARE(voqtest::sqliteRows(file, "select RoomID,FolderName from tbl_Music"), (QStringList{"0|a", "2|b"}));
    QCOMPARE(voqtest::sqliteRows(file, "select mood01MoodID from tbl_DravonRemoteControl"), QStringList{"21"});
    QCOMPARE(voqtest::sqliteRows(file, "select ip_address from tbl_Kodi"), QStringList{"kept"});
    const QString exchanged = python(QStringLiteral(R"(
import sys, sqlite3
con = sqlite3.connect(sys.argv[1])
names = sys.argv[2].split(',')
print(sum(con.execute('select count(*) from %s' % n).fetchone()[0] for n in names))
)"),
                                     {file, "tbl_AirConditioner,tbl_Appliance,tbl_Audio,tbl_BMS,tbl_Curtain,tbl_HealthSensor,"
                                            "tbl_Light,tbl_Mood,tbl_MoodAirStatus,tbl_MoodAudioStatus,tbl_MoodCommand,"
                                            "tbl_MoodCurtainStatus,tbl_MoodLightStatus,tbl_Network,tbl_PowerMeter,"
                                            "tbl_RemoteControl,tbl_Room,tbl_Scene,tbl_Security,tbl_Sensor,tbl_Tv,"
                                            "tbl_WaterManager,tbl_Weather"});
    QCOMPARE(exchanged, QStringLiteral("0"));
    QCOMPARE(voqtest::sqliteCli(file, untouched), QStringLiteral("4door|1|1"));
}

void TestAppProjectFiles::clearingWithEmptyRoomTableKeepsHomepageRows()
{
    const QString file = m_dir + "/clear.db3";
    QVERIFY(initNewProjectForApp(file));
    QVERIFY(runSql(file, "insert into tbl_Music(RoomID,MusicName) values(0,'home'),(2,'kitchen');\n"
                               "insert into tbl_Schedule(RoomID,scheduleRemark) values(0,'morning');\n"));
    QVERIFY(gl_sqlite3db.execDML("delete from tbl_project_room"));
    QVERIFY(clearProjectForApp(file));
    QCOMPARE(voqtest::sqliteRows(file, "select MusicName from tbl_Music"), QStringList{"home"});
    QCOMPARE(voqtest::sqliteRows(file, "select scheduleRemark from tbl_Schedule"), QStringList{"morning"});
}

void TestAppProjectFiles::flavour_data()
{
    QTest::addColumn<QString>("statements");
    QTest::addColumn<bool>("otherFlavour");
    QTest::newRow("three text columns") << "create table tbl_Light(LightID INTEGER,SubnetID TEXT,DeviceID TEXT,Channel TEXT)" << true;
    QTest::newRow("varchar counts as text") << "create table tbl_Light(SubnetID varchar(8),DeviceID TEXT,Channel text)" << true;
    QTest::newRow("two text columns") << "create table tbl_Light(SubnetID TEXT,DeviceID TEXT,Channel INTEGER)" << false;
    QTest::newRow("current layout") << "create table tbl_Light(SubnetID INTEGER,DeviceID INTEGER,Channel INTEGER)" << false;
    QTest::newRow("a column missing") << "create table tbl_Light(SubnetID TEXT,DeviceID TEXT)" << false;
    QTest::newRow("no tbl_Light") << "create table tbl_Room(RoomID INTEGER)" << false;
}

void TestAppProjectFiles::flavour()
{
    QFETCH(QString, statements);
    QFETCH(bool, otherFlavour);
    QVERIFY(QDir().mkpath(m_dir + "/project/Home"));
    QVERIFY(runSql(db("Home"), statements));
    QCOMPARE(isAndroidProjectForApp("Home"), otherFlavour);
    // A project without a database is not of the other flavour, and the
    // test creates no file.
    QVERIFY(!isAndroidProjectForApp("Empty"));
    QVERIFY(!QFileInfo::exists(db("Empty")));
}

void TestAppProjectFiles::conversionAtClockTime()
{
    init_projectConfig();
    setProjectNode("Home", "db_version", "7.1");
    QVERIFY(QDir().mkpath(m_dir + "/project/Home"));
    QVERIFY(runSql(db("Home"), "create table tbl_Light(SubnetID INTEGER,DeviceID INTEGER,Channel INTEGER,LightRemark TEXT,"
                                     "Extra TEXT);\n"
                                     "insert into tbl_Light values(1,2,3,'Bob''s lamp','x');\n"
                                     "create table tbl_Zigbee(SubnetID INTEGER,DeviceID INTEGER);\n"
                                     "insert into tbl_Zigbee values(5,6);\n"));
    QVERIFY(projectNeedsConversion("Home"));
    s_clockMs = QDateTime(QDate::currentDate(), QTime(9, 5, 7)).toMSecsSinceEpoch();
    Clock::setSource(&fixedClock);
    QVERIFY(convertProjectForApp("Home"));
    QCOMPARE(QDir(m_dir + "/project/Home").entryList(QDir::Files | QDir::Hidden), QStringList{"Home.db3"});
    QCOMPARE(voqtest::sqliteRows(db("Home"), "select SubnetID,DeviceID,Channel,LightRemark,quote(RoomID),quote(IconNameOfLightOn) "
                                             "from tbl_Light"),
             QStringList{"1|2|3|Bob's lamp|0|''"});
    QCOMPARE(voqtest::sqliteRows(db("Home"), "select * from tbl_Zigbee"), QStringList{"5|6"});
    QCOMPARE(voqtest::sqliteCli(db("Home"), "select count(*) from sqlite_master where type='table'"), QStringLiteral("46"));
    // Tables the old layout lacked are created empty: no default rooms.
    QCOMPARE(voqtest::sqliteCli(db("Home"), "select count(*) from tbl_Room"), QStringLiteral("0"));
    QString version;
    QVERIFY(getProjectNode("Home", "db_version", version));
    QCOMPARE(version, QStringLiteral("7.2"));
    QVERIFY(!projectNeedsConversion("Home"));
}

void TestAppProjectFiles::failedConversionKeepsOriginal_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<bool>("textFile");
    // The new database's name taken by a folder: it cannot be created.
    QTest::newRow("new file cannot be made") << "Home_090507.db3" << false;
    // The old file is no database: nothing can be copied.
    QTest::newRow("old file unreadable") << QString() << true;
}

void TestAppProjectFiles::failedConversionKeepsOriginal()
{
    QFETCH(QString, blocker);
    QFETCH(bool, textFile);
    init_projectConfig();
    setProjectNode("Home", "db_version", "7.0");
    QVERIFY(QDir().mkpath(m_dir + "/project/Home"));
    if (textFile)
        QVERIFY(writeFile(db("Home"), "not a database"));
    else
        QVERIFY(runSql(db("Home"), "create table tbl_Zigbee(SubnetID INTEGER,DeviceID INTEGER);\n"
                                         "insert into tbl_Zigbee values(5,6);\n"));
    if (!blocker.isEmpty())
        QVERIFY(QDir().mkpath(m_dir + "/project/Home/" + blocker));
    const QStringList before = folderState(m_dir + "/project");
    s_clockMs = QDateTime(QDate::currentDate(), QTime(9, 5, 7)).toMSecsSinceEpoch();
    Clock::setSource(&fixedClock);
    QVERIFY(!convertProjectForApp("Home"));
    QCOMPARE(folderState(m_dir + "/project"), before);
    // At another time of day the same database converts.
    if (!blocker.isEmpty()) {
        s_clockMs += 1000;
        QVERIFY(convertProjectForApp("Home"));
        QCOMPARE(voqtest::sqliteRows(db("Home"), "select * from tbl_Zigbee"), QStringList{"5|6"});
    }
}

void TestAppProjectFiles::conversionOfCurrentLayoutKeepsContent()
{
    init_projectConfig();
    QVERIFY(QDir().mkpath(m_dir + "/project/Home"));
    QVERIFY(initNewProjectForApp(db("Home")));
    QVERIFY(runSql(db("Home"), "insert into tbl_BMS(ID,BMSRemark,BMSMeasureHigh) values(1,'Pump \"A\"',12.5);\n"
                                     "insert into tbl_Network(project_subnetID) values('186');\n"
                                     "delete from tbl_Room where RoomID=4;\n"));
    const QString dump = "select * from tbl_BMS; select quote(project_subnetID) from tbl_Network; "
                         "select RoomID from tbl_Room; select * from tbl_HomepageFunction";
    const QString before = voqtest::sqliteCli(db("Home"), dump);
    QVERIFY(convertProjectForApp("Home"));
    QCOMPARE(voqtest::sqliteCli(db("Home"), dump), before);
    QVERIFY(before.contains("'186'"));
}

void TestAppProjectFiles::projectNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "Home" << true;
    QTest::newRow("spaces and accents") << QString::fromUtf8("Villa Müller 2") << true;
    QTest::newRow("128 bytes") << QString(128, 'a') << true;
    QTest::newRow("129 bytes") << QString(129, 'a') << false;
    QTest::newRow("64 two-byte letters") << QString(64, QChar(0x00e9)) << true;
    QTest::newRow("65 two-byte letters") << QString(65, QChar(0x00e9)) << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("three dots") << "..." << true;
    QTest::newRow("slash inside") << "a/b" << false;
    QTest::newRow("absolute") << "/x" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("newline") << "Home\nx" << false;
    QTest::newRow("tab") << "Home\tx" << false;
    QTest::newRow("nul") << QString("Ho") + QChar(0) + "me" << false;
    QTest::newRow("delete char") << QString("Home") + QChar(0x7f) << false;
}

void TestAppProjectFiles::projectNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(isValidProjectName(name), valid);
    QCOMPARE(appProjectDir(name).isEmpty(), !valid);
    QCOMPARE(appProjectDatabasePath(name).isEmpty(), !valid);
    if (!valid) {
        // Nothing built from such a name reaches the disk.
        QVERIFY(!convertProjectForApp(name));
        QVERIFY(!isAndroidProjectForApp(name));
        QVERIFY(!removeAppProjectDir(name));
    }
}

void TestAppProjectFiles::pathsAndConfinedDeletes()
{
    QCOMPARE(appProjectDatabasePath("Home"), m_dir + "/project/Home/Home.db3");
    QCOMPARE(appProjectFolder(), m_dir + "/project");
    QVERIFY(isInsideAppProjectFolder(m_dir + "/project/Home/Home.db3"));
    QVERIFY(isInsideAppProjectFolder(m_dir + "/project/NotYet"));
    QVERIFY(!isInsideAppProjectFolder(m_dir + "/project"));
    QVERIFY(!isInsideAppProjectFolder(m_dir + "/project/../database"));

    // A project folder that is a link to a folder outside is not deleted
    // through, nor renamed.
    QVERIFY(QDir().mkpath(m_dir + "/outside"));
    QVERIFY(writeFile(m_dir + "/outside/keep.txt", "keep"));
    QVERIFY(QFile::link(m_dir + "/outside", m_dir + "/project/Linked"));
    QVERIFY(!isInsideAppProjectFolder(m_dir + "/project/Linked/keep.txt"));
    QVERIFY(!removeAppProjectDir("Linked"));
    QVERIFY(!renameAppProjectDir("Linked", "Other"));
    QCOMPARE(fileBytes(m_dir + "/outside/keep.txt"), QByteArray("keep"));

    // A real project folder is renamed with its database, and deleted.
    QVERIFY(QDir().mkpath(m_dir + "/project/Old"));
    QVERIFY(writeFile(m_dir + "/project/Old/Old.db3", "db"));
    QVERIFY(QFile::link(m_dir + "/outside/keep.txt", m_dir + "/project/Old/link.txt"));
    QVERIFY(!renameAppProjectDir("Old", "Linked"));
    QVERIFY(renameAppProjectDir("Old", "New"));
    QCOMPARE(fileBytes(m_dir + "/project/New/New.db3"), QByteArray("db"));
    QVERIFY(!QFileInfo::exists(m_dir + "/project/Old"));
    QVERIFY(removeAppProjectDir("New"));
    QVERIFY(!QFileInfo::exists(m_dir + "/project/New"));
    QCOMPARE(fileBytes(m_dir + "/outside/keep.txt"), QByteArray("keep"));
}

QTEST_MAIN(TestAppProjectFiles)
#include "tst_appproject_files.moc"
