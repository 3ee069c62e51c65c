// App-project rows written after a saved comment: the curtain row of a
// curtain motor and the security rows of a security module. Each save is
// one transaction: the rows are read back with the sqlite3 shell, and a
// write that fails (a trigger refuses it) leaves every row as it was and
// reports the failure. The default codes come from the settings.
#include "TestApp.h"

#include "core/Config.h"
#include "core/Globals.h"
#include "database/CppSQLite3DB.h"
#include "pages/general/records/GeneralProjectRows.h"

#include <QProcess>
#include <QtTest>

using namespace GeneralProjectRows;

namespace {
// Rows of a query as the sqlite3 shell prints them ("a|b|c" lines).
QStringList shell(const QString &sql)
{
    return voqtest::sqliteRows(gl_sqlite3db.dbName(), sql);
}

void exec(const QString &sql)
{
    QVERIFY2(gl_sqlite3db.execDML(sql), qPrintable(sql));
}

const char kCurtainColumns[] = "curtain_id,curtain_type,curtain_remark,subnet_id,device_id,switch_no,switch_no_2,"
                               "switch_no_3,icon_name,reverse_control,percentage,original_type,version,tuya_id,"
                               "connect_stop,room_id";
} // namespace

class TestProjectRows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void rooms();
    void curtainSave_data();
    void curtainSave();
    void curtainIdReused();
    void curtainStored_data();
    void curtainStored();
    void curtainFailureRollsBack_data();
    void curtainFailureRollsBack();
    void securitySave_data();
    void securitySave();
    void securityFailureRollsBack_data();
    void securityFailureRollsBack();
    void securityRowAnyRoom();
    void defaultCodes_data();
    void defaultCodes();
};

void TestProjectRows::initTestCase()
{
    voqtest::startCore();
    QVERIFY(gl_sqlite3db.isOpen() || gl_sqlite3db.execDML("select 1"));
}

void TestProjectRows::init()
{
    exec("drop trigger if exists refuse");
    for (const char *t : {"tbl_project_curtain", "tbl_project_room", "tbl_project_security",
                          "tbl_project_security_easy_command"})
        exec(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    exec("insert into tbl_project_room(room_id,display_type,icon_name,room_name) values(0,0,'','Homepage')");
    exec("insert into tbl_project_room(room_id,display_type,icon_name,room_name) values(5,0,'','Bedroom')");
    exec("insert into tbl_project_room(room_id,display_type,icon_name,room_name) values(2,0,'','Living')");
    // Another motor (curtain 1), the same motor on another switch (curtain 3)
    // and its old row (curtain 2).
    exec(QStringLiteral("insert into tbl_project_curtain(%1) values(1,0,'other',1,30,1,0,0,'curtain_01',0,0,0,'','',0,2)")
             .arg(QLatin1String(kCurtainColumns)));
    exec(QStringLiteral("insert into tbl_project_curtain(%1) values(2,2,'old',1,20,1,0,0,'curtain_01',0,0,0,'','',0,5)")
             .arg(QLatin1String(kCurtainColumns)));
    exec(QStringLiteral("insert into tbl_project_curtain(%1) values(3,0,'second',1,20,2,0,0,'curtain_01',0,0,0,'','',0,5)")
             .arg(QLatin1String(kCurtainColumns)));
    // Module 1-30 on the homepage and in room 2; module 1-20 in room 5.
    exec("insert into tbl_project_security(room_id,subnet_id,device_id,area_no,unlock_pwd,security_pwd) values(0,1,30,2,1111,2222)");
    exec("insert into tbl_project_security(room_id,subnet_id,device_id,area_no,unlock_pwd,security_pwd) values(2,1,30,3,1111,2222)");
    exec("insert into tbl_project_security(room_id,subnet_id,device_id,area_no,unlock_pwd,security_pwd) values(5,1,20,4,3333,4444)");
    exec("insert into tbl_project_security_easy_command(security_id,remark,subnet_id,device_id) values(1,'thirty',1,30)");
    exec("insert into tbl_project_security_easy_command(security_id,remark,subnet_id,device_id) values(3,'twenty',1,20)");
    setConfig(QStringLiteral("project"), QStringLiteral("default_unlock_pwd"), QString());
    setConfig(QStringLiteral("project"), QStringLiteral("default_security_pwd"), QString());
}

void TestProjectRows::rooms()
{
    const QList<Room> list = GeneralProjectRows::rooms(gl_sqlite3db);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].id, 2);
    QCOMPARE(list[0].name, QStringLiteral("Living"));
    QCOMPARE(list[1].id, 5);
    QCOMPARE(list[1].name, QStringLiteral("Bedroom"));
}

void TestProjectRows::curtainSave_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QStringList>("rows");    // the motor's rows, by switch_no

    QTest::newRow("N/A removes switch 1 only") << 32892 << -1 << 0 << "hall"
                                               << QStringList{"3|0|second|1|20|2|0|0|curtain_01|0|0|0|||0|5"};
    QTest::newRow("room, switch type") << 32892 << 2 << 0 << "hall"
                                       << QStringList{"2|0|hall|1|20|1|0|0|curtain_01|0|0|0|||0|2",
                                                      "3|0|second|1|20|2|0|0|curtain_01|0|0|0|||0|5"};
    QTest::newRow("room, feedback type") << 32784 << 5 << 1 << "x"
                                         << QStringList{"2|2|x|1|20|1|0|0|curtain_01|0|0|0|||0|5",
                                                        "3|0|second|1|20|2|0|0|curtain_01|0|0|0|||0|5"};
    QTest::newRow("roller blind is type 1") << 33040 << 5 << 1 << "blind"
                                            << QStringList{"2|1|blind|1|20|1|0|0|curtain_01|0|0|0|||0|5",
                                                           "3|0|second|1|20|2|0|0|curtain_01|0|0|0|||0|5"};
    QTest::newRow("quotes stored as typed") << 32892 << 2 << 0 << "a'b\"c;--"
                                            << QStringList{"2|0|a'b\"c;--|1|20|1|0|0|curtain_01|0|0|0|||0|2",
                                                           "3|0|second|1|20|2|0|0|curtain_01|0|0|0|||0|5"};
}

void TestProjectRows::curtainSave()
{
    QFETCH(int, deviceType);
    QFETCH(int, room);
    QFETCH(int, typeIndex);
    QFETCH(QString, comment);
    QFETCH(QStringList, rows);
    CurtainSave save;
    save.subnet = 1;
    save.device = 20;
    save.deviceType = deviceType;
    save.room = room;
    save.typeIndex = typeIndex;
    save.comment = comment;
    QVERIFY(saveCurtain(save, gl_sqlite3db));
    QCOMPARE(shell(QStringLiteral("select %1 from tbl_project_curtain where subnet_id=1 and device_id=20 order by switch_no")
                       .arg(QLatin1String(kCurtainColumns))),
             rows);
    // The other motor is untouched.
    QCOMPARE(shell("select curtain_id,curtain_remark from tbl_project_curtain where device_id=30"), QStringList{"1|other"});
    QCOMPARE(gl_sqlite3db.transactionDepth(), 0);
}

void TestProjectRows::curtainIdReused()
{
    // Curtain 1 goes away: the next save of 1-20 takes id 1.
    exec("delete from tbl_project_curtain where device_id=30");
    CurtainSave save;
    save.subnet = 1;
    save.device = 20;
    save.deviceType = 32892;
    save.room = 2;
    save.comment = "again";
    QVERIFY(saveCurtain(save, gl_sqlite3db));
    QCOMPARE(shell("select curtain_id from tbl_project_curtain where device_id=20 and switch_no=1"), QStringList{"1"});
    QCOMPARE(shell("select count(*) from tbl_project_curtain where device_id=20 and switch_no=1"), QStringList{"1"});
}

void TestProjectRows::curtainStored_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("type");
    QTest::newRow("stored row") << 20 << 5 << 2;
    QTest::newRow("other motor") << 30 << 2 << 0;
    QTest::newRow("no row") << 40 << 0 << 0;
}

void TestProjectRows::curtainStored()
{
    QFETCH(int, device);
    QFETCH(int, room);
    QFETCH(int, type);
    const StoredCurtain s = storedCurtain(1, device, gl_sqlite3db);
    QCOMPARE(s.room, room);
    QCOMPARE(s.type, type);
}

void TestProjectRows::curtainFailureRollsBack_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("room");
    QTest::newRow("insert refused") << "before insert on tbl_project_curtain" << 2;
    QTest::newRow("delete refused") << "before delete on tbl_project_curtain" << 2;
    QTest::newRow("delete refused, no room") << "before delete on tbl_project_curtain" << -1;
}

void TestProjectRows::curtainFailureRollsBack()
{
    QFETCH(QString, trigger);
    QFETCH(int, room);
    const QString all = QStringLiteral("select %1 from tbl_project_curtain order by rowid").arg(QLatin1String(kCurtainColumns));
    const QStringList before = shell(all);
    exec(QStringLiteral("create trigger refuse %1 begin select raise(abort, 'refused'); end").arg(trigger));
    CurtainSave save;
    save.subnet = 1;
    save.device = 20;
    save.deviceType = 32892;
    save.room = room;
    save.comment = "lost?";
    QVERIFY(!saveCurtain(save, gl_sqlite3db));
    QCOMPARE(gl_sqlite3db.transactionDepth(), 0);
    QCOMPARE(shell(all), before);
}

void TestProjectRows::securitySave_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("homepage");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("unlockSetting");
    QTest::addColumn<QString>("securitySetting");
    QTest::addColumn<QStringList>("security");   // room|subnet|device|area|unlock|security
    QTest::addColumn<QStringList>("easy");       // security_id|remark|subnet|device

    QTest::newRow("1-20 to the homepage, default codes")
        << 20 << true << "front" << "" << ""
        << QStringList{"0|1|20|1|5807|3162", "2|1|30|3|1111|2222"}
        << QStringList{"1|thirty|1|30", "2|front|1|20"};
    QTest::newRow("configured codes") << 20 << true << "front" << "1234" << "0042"
                                      << QStringList{"0|1|20|1|1234|42", "2|1|30|3|1111|2222"}
                                      << QStringList{"1|thirty|1|30", "2|front|1|20"};
    QTest::newRow("unchecked removes every room")
        << 20 << false << "front" << "" << ""
        << QStringList{"0|1|30|2|1111|2222", "2|1|30|3|1111|2222"}
        << QStringList{"1|thirty|1|30", "2|front|1|20"};
    QTest::newRow("homepage module unchecked") << 30 << false << "thirty" << "" << ""
                                               << QStringList{"5|1|20|4|3333|4444"}
                                               << QStringList{"1|thirty|1|30", "3|twenty|1|20"};
    QTest::newRow("empty comment: no easy command") << 20 << true << "" << "" << ""
                                                   << QStringList{"0|1|20|1|5807|3162", "2|1|30|3|1111|2222"}
                                                   << QStringList{"1|thirty|1|30"};
    QTest::newRow("quote stored unchanged") << 20 << false << "it's \"ours\"" << "" << ""
                                            << QStringList{"0|1|30|2|1111|2222", "2|1|30|3|1111|2222"}
                                            << QStringList{"1|thirty|1|30", "2|it's \"ours\"|1|20"};
}

void TestProjectRows::securitySave()
{
    QFETCH(int, device);
    QFETCH(bool, homepage);
    QFETCH(QString, comment);
    QFETCH(QString, unlockSetting);
    QFETCH(QString, securitySetting);
    QFETCH(QStringList, security);
    QFETCH(QStringList, easy);
    setConfig(QStringLiteral("project"), QStringLiteral("default_unlock_pwd"), unlockSetting);
    setConfig(QStringLiteral("project"), QStringLiteral("default_security_pwd"), securitySetting);
    voqtest::LogCapture log;
    SecuritySave save;
    save.subnet = 1;
    save.device = device;
    save.addToHomepage = homepage;
    save.comment = comment;
    save.codes = defaultSecurityCodes();
    QVERIFY(saveSecurity(save, gl_sqlite3db));
    QCOMPARE(shell("select room_id,subnet_id,device_id,area_no,unlock_pwd,security_pwd from tbl_project_security "
                   "order by room_id,device_id"),
             security);
    QCOMPARE(shell("select security_id,remark,subnet_id,device_id from tbl_project_security_easy_command order by security_id"),
             easy);
    QCOMPARE(shell("select count(*) from tbl_project_security where room_id=0").value(0).toInt() <= 1, true);
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains("5807") && !line.contains("3162") && !line.contains("1234"), qPrintable(line));
}

void TestProjectRows::securityFailureRollsBack_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("homepage");
    QTest::newRow("easy command insert refused") << "before insert on tbl_project_security_easy_command" << true;
    QTest::newRow("homepage insert refused") << "before insert on tbl_project_security" << true;
    QTest::newRow("easy command delete refused") << "before delete on tbl_project_security_easy_command" << false;
}

void TestProjectRows::securityFailureRollsBack()
{
    QFETCH(QString, trigger);
    QFETCH(bool, homepage);
    const QString a = "select * from tbl_project_security order by rowid";
    const QString b = "select * from tbl_project_security_easy_command order by rowid";
    const QStringList beforeA = shell(a);
    const QStringList beforeB = shell(b);
    QCOMPARE(beforeA.size(), 3);
    exec(QStringLiteral("create trigger refuse %1 begin select raise(abort, 'refused'); end").arg(trigger));
    SecuritySave save;
    save.subnet = 1;
    save.device = 20;
    save.addToHomepage = homepage;
    save.comment = "front";
    QVERIFY(!saveSecurity(save, gl_sqlite3db));
    QCOMPARE(gl_sqlite3db.transactionDepth(), 0);
    QCOMPARE(shell(a), beforeA);
    QCOMPARE(shell(b), beforeB);
}

void TestProjectRows::securityRowAnyRoom()
{
    QVERIFY(hasSecurityRow(1, 20, gl_sqlite3db));    // room 5 only
    QVERIFY(hasSecurityRow(1, 30, gl_sqlite3db));
    QVERIFY(!hasSecurityRow(1, 40, gl_sqlite3db));
    QVERIFY(!hasSecurityRow(2, 20, gl_sqlite3db));
}

void TestProjectRows::defaultCodes_data()
{
    QTest::addColumn<QString>("unlock");
    QTest::addColumn<QString>("security");
    QTest::addColumn<int>("unlockCode");
    QTest::addColumn<int>("securityCode");
    QTest::newRow("missing") << "" << "" << 5807 << 3162;
    QTest::newRow("configured") << "1234" << "9999" << 1234 << 9999;
    QTest::newRow("leading zeros") << "0007" << "0000" << 7 << 0;
    QTest::newRow("not numbers") << "abcd" << "12a4" << 5807 << 3162;
    QTest::newRow("too long, negative") << "12345" << "-1" << 5807 << 3162;
}

void TestProjectRows::defaultCodes()
{
    QFETCH(QString, unlock);
    QFETCH(QString, security);
    QFETCH(int, unlockCode);
    QFETCH(int, securityCode);
    setConfig(QStringLiteral("project"), QStringLiteral("default_unlock_pwd"), unlock);
    setConfig(QStringLiteral("project"), QStringLiteral("default_security_pwd"), security);
    const SecurityCodes codes = defaultSecurityCodes();
    QCOMPARE(codes.unlock, unlockCode);
    QCOMPARE(codes.security, securityCode);
}

QTEST_MAIN(TestProjectRows)
#include "tst_gp_projectrows.moc"
