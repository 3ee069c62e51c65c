// The security module's General page against a simulated module: the
// clock, daylight-saving and broadcasting reads with their texts (31 April
// and the other impossible dates show 18 May 2005), the broadcasting gate
// at 2.00 / 2.01, the bytes each save sends and its messages, and the
// app-project rows a comment save leaves (read with the sqlite3 shell),
// also when the device or the database refuses.
#include "PagesHarness.h"

#include "core/Config.h"
#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadDateEdit.h"
#include "core/widgets/ThreadGroupBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadSpinBox.h"
#include "pages/general/AddToHomepageOption.h"
#include "pages/general/DeviceClockGroups.h"
#include "pages/general/GeneralTemplate12.h"

#include <QDateTime>
#include <QPushButton>

using namespace gptest;

namespace {
QJsonObject baseMemory()
{
    return QJsonObject{{"clock", "18021d0d0509"}, {"dst", "01031f0a1b"}, {"broadcast", 1}};
}

QList<int> values(const QList<ThreadSpinBox *> &boxes)
{
    QList<int> out;
    for (ThreadSpinBox *b : boxes)
        out << b->value();
    return out;
}
} // namespace

class TestSecurityPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readShowsClock();
    void impossibleDates_data();
    void impossibleDates();
    void broadcastingGate_data();
    void broadcastingGate();
    void readStopsAtFailure_data();
    void readStopsAtFailure();
    void clockSave_data();
    void clockSave();
    void clockRefreshReadsClockOnly();
    void daylightSave();
    void broadcastingSave_data();
    void broadcastingSave();
    void pcTime();
    void commentRows_data();
    void commentRows();
    void commentRowsKeptOnFailure_data();
    void commentRowsKeptOnFailure();
    void homepageBoxFollowsDatabase();

private:
    GeneralTemplate12 *open(int device = 20);
    void read();
    void click(QPushButton *button);
    void seedRows();

    Sim m_sim;
    std::unique_ptr<GeneralTemplate12> m_page;
    Messages m_messages;
    std::unique_ptr<RecordingSound> m_sound;
};

void TestSecurityPage::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, 20, 3049, "VOQ-SEC V2.01", baseMemory(), "Alarm")}));
    QVERIFY(connectTool(m_sim));
}

void TestSecurityPage::init()
{
    m_sim.clearFaults();
    m_sim.setFirmware(1, 20, "VOQ-SEC V2.01");
    QJsonObject memory = baseMemory();
    for (const char *k : {"result:clock", "write_result:clock", "result:dst", "write_result:dst", "result:broadcast",
                          "write_result:broadcast"})
        memory.insert(k, 0xF8);
    memory.insert("refuse_remark", false);
    m_sim.setMemory(1, 20, memory);
    m_sim.clearLog();
    m_messages.clear();
    m_sound = std::make_unique<RecordingSound>();
    seedRows();
    setConfig(QStringLiteral("project"), QStringLiteral("default_unlock_pwd"), QString());
    setConfig(QStringLiteral("project"), QStringLiteral("default_security_pwd"), QString());
}

void TestSecurityPage::cleanup()
{
    if (m_page)
        waitIdle(m_page.get());
    m_page.reset();
    m_sim.settle();
}

void TestSecurityPage::seedRows()
{
    QVERIFY(gl_sqlite3db.execDML("drop trigger if exists refuse"));
    QVERIFY(gl_sqlite3db.execDML("delete from tbl_project_security"));
    QVERIFY(gl_sqlite3db.execDML("delete from tbl_project_security_easy_command"));
    // Module 1-30 is the homepage's; module 1-20 sits in room 4.
    QVERIFY(gl_sqlite3db.execDML("insert into tbl_project_security(room_id,subnet_id,device_id,area_no,unlock_pwd,security_pwd)"
                                 " values(0,1,30,2,1111,2222)"));
    QVERIFY(gl_sqlite3db.execDML("insert into tbl_project_security(room_id,subnet_id,device_id,area_no,unlock_pwd,security_pwd)"
                                 " values(4,1,20,3,1111,2222)"));
    QVERIFY(gl_sqlite3db.execDML("insert into tbl_project_security_easy_command(security_id,remark,subnet_id,device_id)"
                                 " values(1,'thirty',1,30)"));
    QVERIFY(gl_sqlite3db.execDML("insert into tbl_project_security_easy_command(security_id,remark,subnet_id,device_id)"
                                 " values(2,'Alarm',1,20)"));
}

GeneralTemplate12 *TestSecurityPage::open(int dev)
{
    m_page = std::make_unique<GeneralTemplate12>();
    m_page->setDeviceInfo(1, dev, 3049, QStringLiteral("1-%1-VOQ-SEC").arg(dev), QStringLiteral("VOQ-SEC"), QString());
    m_messages.watch(m_page.get());
    m_page->show();
    return m_page.get();
}

void TestSecurityPage::read()
{
    m_page->refresh();
    waitIdle(m_page.get());
}

void TestSecurityPage::click(QPushButton *button)
{
    m_sim.clearLog();
    m_messages.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    waitIdle(m_page.get());
}

void TestSecurityPage::readShowsClock()
{
    GeneralTemplate12 *page = open();
    read();
    QCOMPARE(requests(m_sim.sent()), (QStringList{"effd:", "000e:", "f003:", "da00:", "da04:", "da40:"}));
    for (const QByteArray &f : m_sim.sent())
        QCOMPARE(lengthOf(f), 11);
    QCOMPARE(page->deviceTime()->dateEdit()->date(), QDate(2024, 2, 29));
    QCOMPARE(page->deviceTime()->weekdayLabel()->text(), QStringLiteral("Thursday"));
    QCOMPARE(values(page->deviceTime()->timeBoxes()), (QList<int>{13, 5, 9}));
    QVERIFY(page->daylightSaving()->enableBox()->isChecked());
    QCOMPARE(values(page->daylightSaving()->dayBoxes()), (QList<int>{3, 31, 10, 27}));
    for (ThreadSpinBox *b : page->daylightSaving()->dayBoxes())
        QVERIFY(b->isEnabled());
    QVERIFY(page->broadcastingTime()->broadcastBox()->isChecked());
    QVERIFY(m_messages.texts().isEmpty());
    // Unticking "Enable" disables the four boxes.
    page->daylightSaving()->enableBox()->setChecked(false);
    for (ThreadSpinBox *b : page->daylightSaving()->dayBoxes())
        QVERIFY(!b->isEnabled());
}

void TestSecurityPage::impossibleDates_data()
{
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<QList<int>>("time");
    QTest::newRow("31 April") << "18041f010203" << QDate(2005, 5, 18) << "Wednesday" << QList<int>{1, 2, 3};
    QTest::newRow("30 February") << "18021e0a0b0c" << QDate(2005, 5, 18) << "Wednesday" << QList<int>{10, 11, 12};
    QTest::newRow("month 13") << "180d01000000" << QDate(2005, 5, 18) << "Wednesday" << QList<int>{0, 0, 0};
    QTest::newRow("day 0") << "180500000000" << QDate(2005, 5, 18) << "Wednesday" << QList<int>{0, 0, 0};
    QTest::newRow("hour 30 clamps") << "180101" "1e" "50" "3b" << QDate(2024, 1, 1) << "Monday" << QList<int>{23, 59, 59};
}

void TestSecurityPage::impossibleDates()
{
    QFETCH(QString, clock);
    QFETCH(QDate, date);
    QFETCH(QString, weekday);
    QFETCH(QList<int>, time);
    m_sim.setMemory(1, 20, QJsonObject{{"clock", clock}});
    GeneralTemplate12 *page = open();
    page->deviceTime()->dateEdit()->setDate(QDate(2020, 6, 6));
    read();
    QCOMPARE(page->deviceTime()->dateEdit()->date(), date);
    QCOMPARE(page->deviceTime()->weekdayLabel()->text(), weekday);
    QCOMPARE(values(page->deviceTime()->timeBoxes()), time);
    QVERIFY(m_messages.texts().isEmpty());
}

void TestSecurityPage::broadcastingGate_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("open");
    QTest::newRow("2.00") << "VOQ-SEC V2.00" << false;
    QTest::newRow("2.0") << "VOQ-SEC V2.0" << false;
    QTest::newRow("2.01") << "VOQ-SEC V2.01" << true;
    QTest::newRow("2.02") << "VOQ-SEC V2.02" << true;
    QTest::newRow("1.50") << "VOQ-SEC V1.50" << false;
}

void TestSecurityPage::broadcastingGate()
{
    QFETCH(QString, firmware);
    QFETCH(bool, open);
    m_sim.setFirmware(1, 20, firmware);
    GeneralTemplate12 *page = this->open();
    QVERIFY(page->broadcastingTime()->box()->isVisible());
    // Before any firmware read the version is 0: the Save starts nothing.
    click(page->broadcastingTime()->saveButton());
    QVERIFY(m_sim.sent().isEmpty());
    m_sim.clearLog();
    read();
    QCOMPARE(page->broadcastingTime()->box()->isVisible(), open);
    QCOMPARE(requests(m_sim.sent()).contains("da40:"), open);
    QVERIFY(m_messages.texts().isEmpty());
    QCOMPARE(page->broadcastingTime()->broadcastBox()->isChecked(), open);
    click(page->broadcastingTime()->saveButton());
    QCOMPARE(requests(m_sim.sent()), open ? QStringList{"da42:01"} : QStringList());
    QCOMPARE(m_messages.texts(), open ? QStringList{"Success!"} : QStringList());
}

void TestSecurityPage::readStopsAtFailure_data()
{
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("message");
    QTest::newRow("clock silent") << QJsonObject() << QJsonObject{{"silent", true}, {"ops", QJsonArray{0xDA00}}}
                                  << QStringList{"da00:"} << "Get Device Time (Time Out)!";
    QTest::newRow("clock refused") << QJsonObject{{"result:clock", 0xF5}} << QJsonObject() << QStringList{"da00:"}
                                   << "Failed To Get Device Time!";
    QTest::newRow("daylight silent") << QJsonObject() << QJsonObject{{"silent", true}, {"ops", QJsonArray{0xDA04}}}
                                     << QStringList{"da00:", "da04:"} << "Get Daylight Saving Date (Time Out)!";
    QTest::newRow("daylight refused") << QJsonObject{{"result:dst", 0x00}} << QJsonObject() << QStringList{"da00:", "da04:"}
                                      << "Failed To Get Daylight Saving Date!";
    QTest::newRow("broadcast silent") << QJsonObject() << QJsonObject{{"silent", true}, {"ops", QJsonArray{0xDA40}}}
                                      << QStringList{"da00:", "da04:", "da40:"} << "Get Broadcasting Time (Time Out)!";
    QTest::newRow("broadcast refused") << QJsonObject{{"result:broadcast", 0xF5}} << QJsonObject()
                                       << QStringList{"da00:", "da04:", "da40:"} << "Failed To Get Broadcasting Time!";
}

void TestSecurityPage::readStopsAtFailure()
{
    QFETCH(QJsonObject, memory);
    QFETCH(QJsonObject, faults);
    QFETCH(QStringList, sent);
    QFETCH(QString, message);
    m_sim.setMemory(1, 20, memory);
    m_sim.setFaults(1, 20, faults);
    open();
    read();
    QStringList clockRequests;
    for (const QString &r : requests(m_sim.sent()))
        if (r.startsWith("da"))
            clockRequests << r;
    clockRequests.removeDuplicates();
    QCOMPARE(clockRequests, sent);
    QCOMPARE(m_messages.texts(), QStringList{message});
}

void TestSecurityPage::clockSave_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QList<int>>("time");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QString>("message");
    QTest::newRow("31 December 2031") << QDate(2031, 12, 31) << QList<int>{23, 59, 59} << "1f0c1f173b3b03" << QJsonObject()
                                      << QJsonObject() << "Success!";
    QTest::newRow("sunday") << QDate(2024, 3, 3) << QList<int>{8, 0, 0} << "18030308000000" << QJsonObject() << QJsonObject()
                            << "Success!";
    QTest::newRow("refused") << QDate(2024, 3, 3) << QList<int>{8, 0, 0} << "18030308000000"
                             << QJsonObject{{"write_result:clock", 0xF5}} << QJsonObject() << "Failed To Save Device Time!";
    QTest::newRow("no reply") << QDate(2024, 3, 3) << QList<int>{8, 0, 0} << "18030308000000" << QJsonObject()
                              << QJsonObject{{"silent", true}} << "Save Device Time (Time Out)!";
}

void TestSecurityPage::clockSave()
{
    QFETCH(QDate, date);
    QFETCH(QList<int>, time);
    QFETCH(QString, data);
    QFETCH(QJsonObject, memory);
    QFETCH(QJsonObject, faults);
    QFETCH(QString, message);
    GeneralTemplate12 *page = open();
    read();
    m_sim.setMemory(1, 20, memory);
    m_sim.setFaults(1, 20, faults);
    page->deviceTime()->dateEdit()->setDate(date);
    for (int i = 0; i < 3; ++i)
        page->deviceTime()->timeBoxes()[i]->setValue(time[i]);
    click(page->deviceTime()->saveButton());
    const QList<QByteArray> sent = m_sim.sent();
    QVERIFY(!sent.isEmpty());
    QCOMPARE(QString::fromLatin1(dataOf(sent[0]).toHex()), data);
    QCOMPARE(opOf(sent[0]), quint16(0xDA02));
    QCOMPARE(lengthOf(sent[0]), 18);
    QCOMPARE(m_messages.texts(), QStringList{message});
}

void TestSecurityPage::clockRefreshReadsClockOnly()
{
    GeneralTemplate12 *page = open();
    read();
    m_sim.setMemory(1, 20, QJsonObject{{"clock", "19071e010203"}, {"dst", "0002020303"}});
    click(page->deviceTime()->refreshButton());
    QCOMPARE(requests(m_sim.sent()), QStringList{"da00:"});
    QCOMPARE(page->deviceTime()->dateEdit()->date(), QDate(2025, 7, 30));
    QCOMPARE(page->deviceTime()->weekdayLabel()->text(), QStringLiteral("Wednesday"));
    QCOMPARE(values(page->daylightSaving()->dayBoxes()), (QList<int>{3, 31, 10, 27}));
    QVERIFY(m_messages.texts().isEmpty());
}

void TestSecurityPage::daylightSave()
{
    GeneralTemplate12 *page = open();
    read();
    page->daylightSaving()->enableBox()->setChecked(false);
    const QList<int> shown{4, 5, 6, 7};
    for (int i = 0; i < 4; ++i)
        page->daylightSaving()->dayBoxes()[i]->setValue(shown[i]);
    click(page->daylightSaving()->saveButton());
    const QList<QByteArray> sent = m_sim.sent();
    QCOMPARE(requests(sent), QStringList{"da06:0004050607"});
    QCOMPARE(lengthOf(sent[0]), 16);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    m_sim.setMemory(1, 20, QJsonObject{{"write_result:dst", 0xF5}});
    click(page->daylightSaving()->saveButton());
    QCOMPARE(m_messages.texts(), QStringList{"Failed To Save Daylight Saving Date!"});
    m_sim.setFaults(1, 20, QJsonObject{{"silent", true}});
    click(page->daylightSaving()->saveButton());
    QCOMPARE(m_messages.texts(), QStringList{"Save Daylight Saving Date (Time Out)!"});
}

void TestSecurityPage::broadcastingSave_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("message");
    QTest::newRow("on") << true << QJsonObject() << "da42:01" << "Success!";
    QTest::newRow("off") << false << QJsonObject() << "da42:00" << "Success!";
    QTest::newRow("refused") << false << QJsonObject{{"write_result:broadcast", 0xF5}} << "da42:00"
                             << "Failed To Save Broadcasting Time!";
}

void TestSecurityPage::broadcastingSave()
{
    QFETCH(bool, on);
    QFETCH(QJsonObject, memory);
    QFETCH(QString, request);
    QFETCH(QString, message);
    GeneralTemplate12 *page = open();
    read();
    m_sim.setMemory(1, 20, memory);
    page->broadcastingTime()->broadcastBox()->setChecked(on);
    click(page->broadcastingTime()->saveButton());
    const QList<QByteArray> sent = m_sim.sent();
    QCOMPARE(requests(sent), QStringList{request});
    QCOMPARE(lengthOf(sent[0]), 12);
    QCOMPARE(m_messages.texts(), QStringList{message});
}

void TestSecurityPage::pcTime()
{
    GeneralTemplate12 *page = open();
    const QDateTime before = QDateTime::currentDateTime();
    QTest::mouseClick(page->deviceTime()->pcTimeButton(), Qt::LeftButton);
    const QDateTime after = QDateTime::currentDateTime();
    const QList<int> t = values(page->deviceTime()->timeBoxes());
    const QDateTime shown(page->deviceTime()->dateEdit()->date(), QTime(t[0], t[1], t[2]));
    QVERIFY(shown >= before.addSecs(-1) && shown <= after.addSecs(1));
    QVERIFY(m_sim.sent().isEmpty());
}

void TestSecurityPage::commentRows_data()
{
    QTest::addColumn<bool>("homepage");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("unlock");
    QTest::addColumn<QStringList>("security");
    QTest::addColumn<QStringList>("easy");
    QTest::newRow("to the homepage, default codes")
        << true << "Front" << "" << QStringList{"0|1|20|1|5807|3162"} << QStringList{"1|thirty|1|30", "2|Front|1|20"};
    QTest::newRow("configured code") << true << "Front" << "4321" << QStringList{"0|1|20|1|4321|3162"}
                                     << QStringList{"1|thirty|1|30", "2|Front|1|20"};
    QTest::newRow("unticked: every room") << false << "Front" << "" << QStringList{"0|1|30|2|1111|2222"}
                                          << QStringList{"1|thirty|1|30", "2|Front|1|20"};
    QTest::newRow("empty comment") << false << "" << "" << QStringList{"0|1|30|2|1111|2222"}
                                   << QStringList{"1|thirty|1|30"};
    QTest::newRow("quote") << false << "Bob's \"alarm\"" << "" << QStringList{"0|1|30|2|1111|2222"}
                           << QStringList{"1|thirty|1|30", "2|Bob's \"alarm\"|1|20"};
}

void TestSecurityPage::commentRows()
{
    QFETCH(bool, homepage);
    QFETCH(QString, comment);
    QFETCH(QString, unlock);
    QFETCH(QStringList, security);
    QFETCH(QStringList, easy);
    setConfig(QStringLiteral("project"), QStringLiteral("default_unlock_pwd"), unlock);
    voqtest::LogCapture log;
    GeneralTemplate12 *page = open();
    read();
    QVERIFY(page->addToHomepage()->checkBox()->isChecked());   // 1-20 has a row in room 4
    page->addToHomepage()->checkBox()->setChecked(homepage);
    page->commentEdit()->setText(comment);
    click(page->commentSave());
    // The box changed after the click does not change the save.
    QCOMPARE(requests(m_sim.sent()).value(0).left(5), QStringLiteral("0010:"));
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(shell("select room_id,subnet_id,device_id,area_no,unlock_pwd,security_pwd from tbl_project_security "
                   "order by room_id,device_id"),
             security);
    QCOMPARE(shell("select security_id,remark,subnet_id,device_id from tbl_project_security_easy_command "
                   "order by security_id"),
             easy);
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains("5807") && !line.contains("3162") && !line.contains("4321"), qPrintable(line));
}

void TestSecurityPage::commentRowsKeptOnFailure_data()
{
    QTest::addColumn<bool>("deviceRefuses");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("message");
    QTest::newRow("device refuses the comment") << true << "" << "Save Comment (Time Out)!";
    QTest::newRow("easy command insert fails") << false << "before insert on tbl_project_security_easy_command"
                                               << "The comment was saved, but the app project could not be updated!";
    QTest::newRow("homepage insert fails") << false << "before insert on tbl_project_security"
                                           << "The comment was saved, but the app project could not be updated!";
}

void TestSecurityPage::commentRowsKeptOnFailure()
{
    QFETCH(bool, deviceRefuses);
    QFETCH(QString, trigger);
    QFETCH(QString, message);
    m_sim.setMemory(1, 20, QJsonObject{{"refuse_remark", deviceRefuses}});
    if (!trigger.isEmpty())
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("create trigger refuse %1 begin select raise(abort, 'refused'); end").arg(trigger)));
    const QString a = "select * from tbl_project_security order by rowid";
    const QString b = "select * from tbl_project_security_easy_command order by rowid";
    const QStringList beforeA = shell(a);
    const QStringList beforeB = shell(b);
    GeneralTemplate12 *page = open();
    read();
    page->addToHomepage()->checkBox()->setChecked(true);
    page->commentEdit()->setText("Front");
    click(page->commentSave());
    QCOMPARE(m_messages.texts(), QStringList{message});
    QCOMPARE(m_messages.kinds(), QList<int>{int(InfoAudioError)});
    QCOMPARE(shell(a), beforeA);
    QCOMPARE(shell(b), beforeB);
}

void TestSecurityPage::homepageBoxFollowsDatabase()
{
    QVERIFY(gl_sqlite3db.execDML("delete from tbl_project_security where device_id=20"));
    GeneralTemplate12 *page = open();
    page->addToHomepage()->checkBox()->setChecked(true);
    read();
    QVERIFY(!page->addToHomepage()->checkBox()->isChecked());
    QVERIFY(gl_sqlite3db.execDML("insert into tbl_project_security(room_id,subnet_id,device_id,area_no,unlock_pwd,security_pwd)"
                                 " values(7,1,20,1,0,0)"));
    read();
    QVERIFY(page->addToHomepage()->checkBox()->isChecked());
}

QTEST_MAIN(TestSecurityPage)
#include "tst_gp_securitypage.moc"
