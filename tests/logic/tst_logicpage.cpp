// The logic page of the three-relay module against a simulated module
// (type 0x803B, firmware 1.05): listing by range, the condition read into
// the editor, live status texts, status, comment and flag comment saves,
// change notices, the condition staged for the logic it was edited on, the
// flags' app-project rows (read back with the sqlite3 program) and the
// command editor's key.
#include "BusWaits.h"
#include "channel/ChannelHarness.h"

#include "editors/EditFunctionDlg.h"
#include "pages/logic/ConditionKinds.h"
#include "pages/logic/LogicTemplate12.h"

#include "core/widgets/ThreadLabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace chtest;

namespace {
constexpr int kModule = 40;
constexpr int kType = 0x803B;

QString text20(const QByteArray &text)
{
    return QString::fromLatin1(text.leftJustified(20, '\0', true).toHex());
}

// Logic 1: relay 1 (On), flag A (210 On) and week checked, OR, delay 5 s,
// start Sunrise Before 0:30, end Time 23:59, Monday and Sunday.
const char *const kLogic1 = "130000010100" "840c" "00" "0005" "010000" "000000" "d201" "0000"
                            "0202001e" "0101059f" "03";

QJsonObject moduleMemory()
{
    QByteArray statuses(32, '\0');
    statuses[0] = 1;
    statuses[1] = 1;
    statuses[3] = 1;
    statuses[10] = 1;
    return QJsonObject{
        {"logic_statuses", QString::fromLatin1(statuses.toHex())},
        {"logic_comments", QJsonObject{{"1", text20("Hall")}, {"7", text20("Night")}}},
        {"logic_records", QJsonObject{{"1", kLogic1}}},
        {"flag_comments", QJsonObject{{"210", text20("Door")}}},
        {"live_status", QJsonObject{{"1", "004b" "010001" "000000" "d201" "dc00" "1a0c1f173b3a" "07"}}},
        {"commands", QJsonObject{{"56365/-/51/1", "3301590102640000ff"}}},
        {"logic_writes", QJsonArray()},
        // Knobs back to a sound module (the simulator merges memory).
        {"silent_logic_comments", QJsonArray()},
        {"logic_result:19", 0xF8},
        {"logic_result:24", 0xF8},
        {"logic_result:25", 0xF8},
    };
}

void exec(const QString &sql)
{
    QVERIFY2(gl_sqlite3db.execDML(sql), qPrintable(sql));
}

QStringList dataHex(const QList<QByteArray> &frames)
{
    QStringList out;
    for (const QByteArray &f : frames)
        out << QString::fromLatin1(dataOf(f).toHex());
    return out;
}

} // namespace

class TestLogicPage : public QObject, public PageFixture<LogicTemplate12>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsAndReadsTheFirstLogic();
    void rangeFields_data();
    void rangeFields();
    void listingStopsAtAFailedComment();
    void liveStatusWeekday_data();
    void liveStatusWeekday();
    void synchronousStatusSave();
    void failedStatusSaveKeepsStatuses();
    void statusSaveRefusedAfterFailedRead();
    void commentAndFlagCommentSaves();
    void saveLogicWritesTheRecord();
    void emptyFlagCommentRefused_data();
    void emptyFlagCommentRefused();
    void changeNotices_data();
    void changeNotices();
    void stagedConditionFollowsItsLogic();
    void failedStagedWriteKeepsTheSelection();
    void clickWhileRunningIsRefused();
    void sameFlagNumberGivesOneRow();
    void commandEditorUsesTheLogicKey();
    void flagNumberFieldClamps();
    void modeAndPositionChoices();

private:
    LogicTemplate12 *open()
    {
        auto *page = openPage<LogicTemplate12>(kModule, kType, true);
        m_page->setFocus();
        return page;
    }
    void click(LogicTemplate12 *page, int row)
    {
        page->logicTableWidgetItemClicked(page->logicTable()->QTableWidget::item(row, 0));
        waitIdle(page);
    }
    void press(LogicTemplate12 *page, const char *button)
    {
        QPushButton *b = page->button(QLatin1String(button));
        QVERIFY(b);
        b->click();
        waitIdle(page);
    }

    // The tests compare the exact frames a read or save sends: a device
    // that answers is waited for as on a real bus, so that a late answer on
    // a busy machine never makes the tool send a frame again. Parts where
    // the device stays silent on purpose shorten the waits.
    voqtest::TestBusWaits m_waits;
};

void TestLogicPage::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kModule, kType, "VOQ V1.05", moduleMemory())}));
    QVERIFY(connectTool(m_sim));
}

void TestLogicPage::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kModule, moduleMemory());
    exec(QStringLiteral("delete from tbl_project_universal_switch"));
    exec(QStringLiteral("delete from tbl_project_room where room_id>0"));
    exec(QStringLiteral("insert into tbl_project_room(room_id,display_type,icon_name,room_name) values(3,0,'r','Kitchen')"));
    exec(QStringLiteral("insert into tbl_project_room(room_id,display_type,icon_name,room_name) values(5,0,'r','Bed')"));
    exec(QStringLiteral("insert into tbl_project_universal_switch(universal_switch_id,remark,subnet_id,device_id,"
                        "universal_switch_no,type,room_id) values(1,'Door',1,40,210,6,3)"));
    m_sim.clearLog();
    resetSeams();
    m_waits.answering();
}

void TestLogicPage::cleanup()
{
    finish();
    m_waits.end();
}

void TestLogicPage::listsAndReadsTheFirstLogic()
{
    LogicTemplate12 *page = open();
    const QTableWidget *t = page->logicTable();
    QCOMPARE(t->rowCount(), 5);
    QCOMPARE(row(t, 0), (QStringList{"1", "Hall", "Valid"}));
    QCOMPARE(row(t, 1), (QStringList{"2", "", "Valid"}));
    QCOMPARE(row(t, 2), (QStringList{"3", "", "Invalid"}));
    QCOMPARE(row(t, 3), (QStringList{"4", "", "Valid"}));
    QCOMPARE(row(t, 4), (QStringList{"5", "", "Invalid"}));
    QCOMPARE(page->selectedRow(), 0);
    QCOMPARE(page->commentEdit()->text(), QStringLiteral("Hall"));
    QCOMPARE(page->statusChoice()->currentText(), QStringLiteral("Valid"));

    // The record of logic 1 in the editor.
    auto *relay1 = qobject_cast<StateKind *>(page->kind("relay1"));
    QVERIFY(relay1->check()->isChecked());
    QCOMPARE(relay1->state()->currentText(), QStringLiteral("On"));
    QVERIFY(!page->kind("relay2")->check()->isChecked());
    QVERIFY(page->kind("week")->check()->isChecked());
    auto *week = qobject_cast<WeekKind *>(page->kind("week"));
    QVERIFY(week->day(0)->isChecked());    // Monday
    QVERIFY(!week->day(1)->isChecked());
    QVERIFY(week->day(6)->isChecked());    // Sunday
    FlagKind *a = page->flag("flagA");
    FlagKind *b = page->flag("flagB");
    QVERIFY(a->check()->isChecked());
    QCOMPARE(a->numberEdit()->text(), QStringLiteral("210"));
    QCOMPARE(a->state()->currentText(), QStringLiteral("On"));
    QCOMPARE(a->comment(), QStringLiteral("Door"));
    QCOMPARE(a->room(), 3);
    QCOMPARE(b->numberEdit()->text(), QStringLiteral("200"));   // 0 is shown as 200
    QCOMPARE(b->room(), -1);
    TimeKind *time = page->timeKind();
    QVERIFY(!time->check()->isChecked());
    QCOMPARE(time->start().mode->currentText(), QStringLiteral("Sunrise"));
    QCOMPARE(time->start().position->currentText(), QStringLiteral("Before"));
    QCOMPARE(time->start().hours->value(), 0);
    QCOMPARE(time->start().minutes->value(), 30);
    QCOMPARE(time->start().label->text(), QStringLiteral("Sunrise Before"));
    QCOMPARE(time->end().mode->currentText(), QStringLiteral("Time"));
    QCOMPARE(time->end().hours->value(), 23);
    QCOMPARE(time->end().minutes->value(), 59);
    QVERIFY(page->orChoice()->isChecked());
    QCOMPARE(page->delayField(2)->value(), 5);

    // Comment reads of the flags: 210, then 200 for the flag number 0.
    QCOMPARE(dataHex(framesOf(m_sim.sent(), 0xDB34)), (QStringList{"d2", "c8"}));

    // Live status and commands (key 51 for logic 1).
    QStringList labels;
    for (QLabel *l : page->statusLabels())
        labels << l->text();
    QCOMPARE(labels, (QStringList{"Running time is 75 seconds", "Relay 1 On", "Relay 2 Off", "Relay 3 On",
                                  "Flag A NO.210 is On", "Flag B NO.220 is Off",
                                  "Current time:2026-12-31 23:59:58,Sunday"}));
    QCOMPARE(dataHex(framesOf(m_sim.sent(), 0xDC2B)),
             (QStringList{"3301", "3302", "3303", "3304", "3305", "3306", "3307", "3308"}));
    QCOMPARE(page->commandTable()->rowCount(), 8);
    QCOMPARE(page->commandTable()->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(page->commandTable()->item(0, 2)->text(), QStringLiteral("1"));
    QCOMPARE(page->commandTable()->item(0, 3)->text(), QStringLiteral("2"));
    if (qEnvironmentVariableIsSet("VOQ_SCREENSHOT_DIR"))
        QVERIFY(page->grab().save(qEnvironmentVariable("VOQ_SCREENSHOT_DIR") + "/logic-page.png"));
}

void TestLogicPage::rangeFields_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("shownFrom");
    QTest::addColumn<QString>("shownTo");
    QTest::newRow("from 31") << "31" << "32" << "31" << "32";
    QTest::newRow("from 32") << "32" << "32" << "32" << "32";
    QTest::newRow("from 33") << "33" << "32" << "32" << "32";
    QTest::newRow("from 40") << "40" << "32" << "32" << "32";
    QTest::newRow("to 33") << "1" << "33" << "1" << "32";
    QTest::newRow("from empty") << "" << "5" << "1" << "5";
    QTest::newRow("from 0") << "0" << "5" << "1" << "5";
    QTest::newRow("from 1") << "1" << "5" << "1" << "5";
    QTest::newRow("from 10 to 4") << "10" << "4" << "4" << "4";
    QTest::newRow("from 4 to 4") << "4" << "4" << "4" << "4";
}

void TestLogicPage::rangeFields()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, shownFrom);
    QFETCH(QString, shownTo);
    LogicTemplate12 *page = openPage<LogicTemplate12>(kModule, kType, false);
    page->fromEdit()->setText(from);
    page->toEdit()->setText(to);
    emit page->fromEdit()->editingFinished();
    QCOMPARE(page->fromEdit()->text(), shownFrom);
    QCOMPARE(page->toEdit()->text(), shownTo);
}

void TestLogicPage::listingStopsAtAFailedComment()
{
    LogicTemplate12 *page = open();
    QJsonObject memory = moduleMemory();
    memory.insert("silent_logic_comments", QJsonArray{3});
    m_sim.setMemory(1, kModule, memory);
    page->toEdit()->setText("8");
    press(page, "pushButtonConfirm");
    QCOMPARE(page->logicTable()->rowCount(), 2);
    QVERIFY(m_messages.texts().contains("Get 3th Logic Comment (Time Out)!"));
}

void TestLogicPage::liveStatusWeekday_data()
{
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0") << "00" << "Sunday";
    QTest::newRow("1") << "01" << "Monday";
    QTest::newRow("6") << "06" << "Saturday";
    QTest::newRow("7") << "07" << "Sunday";
}

void TestLogicPage::liveStatusWeekday()
{
    QFETCH(QString, weekday);
    QFETCH(QString, shown);
    LogicTemplate12 *page = open();
    QJsonObject memory = moduleMemory();
    memory.insert("live_status", QJsonObject{{"1", "0000" "000000" "000000" "c800" "c800" "1a01020304" "05" + weekday}});
    m_sim.setMemory(1, kModule, memory);
    press(page, "pushButtonRefreshSensorStatus");
    QCOMPARE(page->statusLabels().at(0)->text(), QStringLiteral("Running time is 0 seconds"));
    QCOMPARE(page->statusLabels().at(6)->text(), QStringLiteral("Current time:2026-01-02 03:04:05,") + shown);
}

void TestLogicPage::synchronousStatusSave()
{
    LogicTemplate12 *page = open();
    page->synchronousBox()->setChecked(true);
    page->statusChoice()->setCurrentIndex(0);   // Invalid
    press(page, "pushButtonLogicStatus");
    QByteArray expected(32, '\0');
    expected[10] = 1;   // logic 11 is not listed: kept
    QCOMPARE(m_sim.memory(1, kModule).value("logic_statuses").toString(), QString::fromLatin1(expected.toHex()));
    QCOMPARE(column(page->logicTable(), 2), (QStringList{"Invalid", "Invalid", "Invalid", "Invalid", "Invalid"}));
    QCOMPARE(page->statusBytes().toHex(), expected.toHex());
    QCOMPARE(m_messages.texts().last(), QStringLiteral("Success!"));
}

void TestLogicPage::failedStatusSaveKeepsStatuses()
{
    LogicTemplate12 *page = open();
    const QByteArray before = page->statusBytes();
    m_sim.setMemory(1, kModule, QJsonObject{{"logic_result:25", 0xF5}});
    page->statusChoice()->setCurrentIndex(0);
    press(page, "pushButtonLogicStatus");
    QCOMPARE(m_messages.texts().last(), QStringLiteral("Failed To Save Logic Status!"));
    QCOMPARE(page->statusBytes().toHex(), before.toHex());
    QCOMPARE(row(page->logicTable(), 0).at(2), QStringLiteral("Valid"));

    m_sim.setFaults(1, kModule, QJsonObject{{"silent", true}, {"ops", QJsonArray{0x2024}}});
    m_waits.silent();
    press(page, "pushButtonLogicStatus");
    QCOMPARE(m_messages.texts().last(), QStringLiteral("Save Logic Status (Time Out)!"));
    QCOMPARE(page->statusBytes().toHex(), before.toHex());
}

void TestLogicPage::statusSaveRefusedAfterFailedRead()
{
    LogicTemplate12 *page = open();
    m_sim.setMemory(1, kModule, QJsonObject{{"logic_result:24", 0xF5}});
    press(page, "pushButtonRefreshCommand");   // commands stay, the listing below fails
    press(page, "pushButtonConfirm");
    QVERIFY(m_messages.texts().contains("Failed To Get Logic Status!"));
    m_sim.clearLog();
    page->statusChoice()->setCurrentIndex(1);
    press(page, "pushButtonLogicStatus");
    QCOMPARE(m_messages.texts().last(),
             QStringLiteral("Data have not been read yet,it can not be modified,Please read again!"));
    QVERIFY(framesOf(m_sim.sent(), 0x2024).isEmpty());
}

void TestLogicPage::commentAndFlagCommentSaves()
{
    LogicTemplate12 *page = open();
    m_sim.clearLog();
    page->commentEdit()->setText(QStringLiteral("Küche"));
    press(page, "pushButtonComment");
    QCOMPARE(row(page->logicTable(), 0).at(1), QStringLiteral("Küche"));
    page->flag("flagA")->commentEdit()->setText("Gate");
    page->flag("flagA")->saveComment()->click();
    waitIdle(page);
    const QStringList writes = dataHex(framesOf(m_sim.sent(), 0x2024)) + dataHex(framesOf(m_sim.sent(), 0xDB36));
    QCOMPARE(writes, (QStringList{"1700" + text20("Küche"), "d2" + text20("Gate")}));
    // The saved flag comment counts as read: no change is reported.
    m_messages.clear();
    QVERIFY(!page->datachanged());
}

void TestLogicPage::saveLogicWritesTheRecord()
{
    LogicTemplate12 *page = open();
    m_sim.clearLog();
    page->kind("relay2")->check()->setChecked(true);
    page->delayField(0)->setValue(17);
    page->delayField(1)->setValue(59);
    page->delayField(2)->setValue(59);
    page->findChild<QRadioButton *>("radioButtonAnd")->setChecked(true);
    press(page, "pushButtonLogic");
    QCOMPARE(m_messages.texts().last(), QStringLiteral("Success!"));
    // Enable: valid, relay 1, relay 2, flag A, week; AND; 17:59:59.
    QCOMPARE(dataHex(framesOf(m_sim.sent(), 0x2024)),
             QStringList{"130000010100" "850c" "01" "fd1f" "010000" "000000" "d201" "c800" "0202001e" "0101059f" "03"});
    QCOMPARE(dataHex(framesOf(m_sim.sent(), 0xDB36)), (QStringList{"d2" + text20("Door"), "c8" + text20("")}));
    m_messages.clear();
    QVERIFY(!page->datachanged());
}

void TestLogicPage::emptyFlagCommentRefused_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("sent");
    QTest::newRow("valid logic") << 0 << false;
    QTest::newRow("invalid logic") << 2 << true;
}

void TestLogicPage::emptyFlagCommentRefused()
{
    QFETCH(int, row);
    QFETCH(bool, sent);
    LogicTemplate12 *page = open();
    if (row != 0)
        click(page, row);
    FlagKind *a = page->flag("flagA");
    a->check()->setChecked(true);
    a->numberEdit()->setText("215");
    a->setRoom(5);
    a->commentEdit()->clear();
    m_sim.clearLog();
    m_messages.clear();
    press(page, "pushButtonLogic");
    QCOMPARE(framesOf(m_sim.sent(), 0x2024).size(), sent ? 1 : 0);
    QCOMPARE(m_messages.texts().contains("The comment of flagA can not be empty!"), !sent);
}

void TestLogicPage::changeNotices_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("notice");
    QTest::newRow("relay 1 state") << "relay1" << "The relay 1 has been changed!";
    QTest::newRow("relay 1 and time") << "relay1+time" << "The relay 1 has been changed!";
    QTest::newRow("relay 3 checked") << "relay3" << "The relay 3 has been changed!";
    QTest::newRow("flag A comment") << "flagAcomment" << "The flag A has been changed!";
    QTest::newRow("flag B number") << "flagBnumber" << "The flag B has been changed!";
    QTest::newRow("time minutes") << "time" << "The time has been changed!";
    QTest::newRow("end mode") << "endmode" << "The time has been changed!";
    QTest::newRow("a weekday") << "week" << "The week has been changed!";
    QTest::newRow("delay seconds") << "delay" << "The relation has been changed!";
    QTest::newRow("AND") << "and" << "The relation has been changed!";
    QTest::newRow("flag A room only") << "room" << "";
    QTest::newRow("nothing") << "" << "";
}

void TestLogicPage::changeNotices()
{
    QFETCH(QString, edit);
    QFETCH(QString, notice);
    LogicTemplate12 *page = open();
    if (edit.startsWith("relay1"))
        qobject_cast<StateKind *>(page->kind("relay1"))->state()->setCurrentIndex(0);
    if (edit.endsWith("time"))
        page->timeKind()->start().minutes->setValue(31);
    if (edit == "relay3")
        page->kind("relay3")->check()->setChecked(true);
    if (edit == "flagAcomment")
        page->flag("flagA")->commentEdit()->setText("door");
    if (edit == "flagBnumber")
        page->flag("flagB")->numberEdit()->setText("201");
    if (edit == "endmode")
        page->timeKind()->end().mode->setCurrentIndex(2);
    if (edit == "week")
        qobject_cast<WeekKind *>(page->kind("week"))->day(3)->setChecked(true);
    if (edit == "delay")
        page->delayField(2)->setValue(6);
    if (edit == "and")
        page->findChild<QRadioButton *>("radioButtonAnd")->setChecked(true);
    if (edit == "room")
        page->flag("flagA")->setRoom(5);
    m_messages.clear();
    QCOMPARE(page->datachanged(), !notice.isEmpty());
    QCOMPARE(m_messages.texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
    if (!notice.isEmpty())
        QCOMPARE(m_messages.kinds(), QList<int>{0});
}

void TestLogicPage::stagedConditionFollowsItsLogic()
{
    LogicTemplate12 *page = open();
    page->toEdit()->setText("8");
    press(page, "pushButtonConfirm");
    QCOMPARE(page->logicTable()->rowCount(), 8);
    click(page, 2);                               // logic 3
    QCOMPARE(page->selectedRow(), 2);
    page->kind("relay2")->check()->setChecked(true);
    m_sim.clearLog();
    m_prompts->answer = QMessageBox::Yes;
    click(page, 6);                               // logic 7
    QCOMPARE(m_prompts->warnings, QStringList{"warning|The data has been changed,do you want to save it?"});
    const QStringList sent = dataHex(framesOf(m_sim.sent(), 0x2024));
    QVERIFY(!sent.isEmpty());
    // Logic 3 (index 2), invalid, relay 2 checked; then logic 7 is read.
    QVERIFY2(sent.first().startsWith("130200010102" "0100"), qPrintable(sent.first()));
    QVERIFY(sent.contains("1206"));
    QCOMPARE(page->selectedRow(), 6);
    QCOMPARE(page->commentEdit()->text(), QStringLiteral("Night"));
    QVERIFY(!page->pending());
}

void TestLogicPage::failedStagedWriteKeepsTheSelection()
{
    LogicTemplate12 *page = open();
    click(page, 1);                               // logic 2
    page->kind("relay3")->check()->setChecked(true);
    m_sim.setMemory(1, kModule, QJsonObject{{"logic_result:19", 0xF5}});
    m_sim.clearLog();
    m_prompts->answer = QMessageBox::Yes;
    click(page, 3);                               // logic 4
    QCOMPARE(m_messages.texts().last(), QStringLiteral("Failed To Save Logic!"));
    QCOMPARE(page->selectedRow(), 1);
    QCOMPARE(page->logicTable()->currentRow(), 1);
    const QStringList sent = dataHex(framesOf(m_sim.sent(), 0x2024));
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent.first().startsWith("130100010101"));
    // The edits are still on the editor of logic 2.
    QVERIFY(page->kind("relay3")->check()->isChecked());
}

void TestLogicPage::clickWhileRunningIsRefused()
{
    LogicTemplate12 *page = open();
    m_sim.setFaults(1, kModule, QJsonObject{{"delay_ms", 30}, {"ops", QJsonArray{0xDC2B}}});
    page->button("pushButtonRefreshCommand")->click();
    QVERIFY(page->threadRunning());
    page->logicTableWidgetItemClicked(page->logicTable()->QTableWidget::item(3, 0));
    QCOMPARE(page->selectedRow(), 0);
    waitIdle(page);
    QCOMPARE(page->selectedRow(), 0);
    QCOMPARE(page->commentEdit()->text(), QStringLiteral("Hall"));
}

void TestLogicPage::sameFlagNumberGivesOneRow()
{
    LogicTemplate12 *page = open();
    FlagKind *a = page->flag("flagA");
    FlagKind *b = page->flag("flagB");
    a->check()->setChecked(true);
    a->setRoom(3);
    b->check()->setChecked(true);
    b->numberEdit()->setText("210");
    b->commentEdit()->setText("Door");
    b->setRoom(5);
    press(page, "pushButtonLogic");
    QCOMPARE(m_messages.texts().last(), QStringLiteral("Success!"));
    QCOMPARE(shell("select remark, subnet_id, device_id, universal_switch_no, type, room_id "
                   "from tbl_project_universal_switch order by rowid"),
             QStringList{"Door|1|40|210|6|3"});
    QCOMPARE(b->room(), 3);

    // Unchecking flag A and making the logic invalid removes the row.
    page->statusChoice()->setCurrentIndex(0);
    press(page, "pushButtonLogicStatus");
    QCOMPARE(shell("select count(*) from tbl_project_universal_switch"), QStringList{"0"});
    QCOMPARE(a->room(), -1);
}

void TestLogicPage::commandEditorUsesTheLogicKey()
{
    LogicTemplate12 *page = open();
    // Logic 1: its first command's DevID edited and written under key 51.
    m_prompts->onExec = [&](QDialog *d) {
        auto *editor = qobject_cast<EditFunctionDlg *>(d);
        QVERIFY(editor);
        editor->enterRow(0);
        auto *devId = qobject_cast<QLineEdit *>(editor->table()->cellWidgetData[3].widget);
        QVERIFY(devId);
        devId->setText("44");
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!editor->threadRunning(), 15000);
        QTest::qWait(30);
    };
    m_sim.clearLog();
    press(page, "pushButtonCommand");
    const QStringList writes = dataHex(framesOf(m_sim.sent(), 0xDC2D));
    QCOMPARE(writes, QStringList{"330159012c640000ff"});
    QCOMPARE(page->commandTable()->item(0, 3)->text(), QStringLiteral("44"));

    // Logic 4: key 54, 9-byte records of 0xDC2D, the UPB types offered.
    click(page, 3);
    EditFunctionDlg *seen = nullptr;
    int key = 0, length = 0;
    quint16 op = 0;
    bool upb = false;
    ThreadTableWidget *table = nullptr;
    m_prompts->onExec = [&](QDialog *d) {
        seen = qobject_cast<EditFunctionDlg *>(d);
        if (!seen)
            return;
        key = seen->currentKey;
        op = seen->writeOpcode;
        length = seen->recordLength;
        upb = seen->allowUPB;
        table = seen->commandTable;
    };
    press(page, "pushButtonCommand");
    QVERIFY(seen);
    QCOMPARE(key, 54);
    QCOMPARE(op, quint16(0xDC2D));
    QCOMPARE(length, 9);
    QVERIFY(upb);
    QCOMPARE(table, page->commandTable());
}

void TestLogicPage::flagNumberFieldClamps()
{
    LogicTemplate12 *page = open();
    FlagKind *b = page->flag("flagB");
    QLineEdit *number = b->numberEdit();
    const QList<QPair<QString, QString>> typed = {{"239", "239"}, {"240", "240"}, {"241", "240"}, {"255", "240"}};
    for (const auto &t : typed) {
        number->setText(t.first);
        QCOMPARE(number->text(), t.second);
    }
    const QList<QPair<QString, QString>> finished = {{"199", "200"}, {"200", "200"}, {"201", "201"}, {"150", "200"}};
    for (const auto &t : finished) {
        number->setText(t.first);
        emit number->editingFinished();
        QCOMPARE(number->text(), t.second);
        waitIdle(page);
    }
    // The last finish read the comment of switch 200.
    QCOMPARE(dataHex(framesOf(m_sim.sent(), 0xDB34)).last(), QStringLiteral("c8"));
    // Unchecking flag A disables its fields but not its "Save Comment".
    FlagKind *a = page->flag("flagA");
    a->check()->setChecked(false);
    QVERIFY(!a->state()->isEnabled() && !a->numberEdit()->isEnabled() && !a->commentEdit()->isEnabled()
            && !a->roomChoice()->isEnabled());
    QVERIFY(a->saveComment()->isEnabled());
}

void TestLogicPage::modeAndPositionChoices()
{
    LogicTemplate12 *page = open();
    page->timeKind()->check()->setChecked(true);
    const TimeKind::Point &start = page->timeKind()->start();
    start.mode->setCurrentIndex(0);
    start.mode->setCurrentIndex(1);               // Sunrise
    QCOMPARE(start.position->currentText(), QStringLiteral("At Point"));
    QVERIFY(start.position->isEnabled());
    QVERIFY(start.hours->isHidden());
    start.position->setCurrentIndex(1);           // Before
    QVERIFY(!start.hours->isHidden());
    QCOMPARE(start.label->text(), QStringLiteral("Sunrise Before"));
    start.mode->setCurrentIndex(0);               // Time
    QVERIFY(!start.position->isEnabled());
    QCOMPARE(start.label->text(), QStringLiteral("Time"));
    QVERIFY(!start.hours->isHidden());
}

QTEST_MAIN(TestLogicPage)
#include "tst_logicpage.moc"
