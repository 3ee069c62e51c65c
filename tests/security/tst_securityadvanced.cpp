// The security module's Advanced and Auto Dial Out tabs against a simulated
// module: the defence record with its mode bits and clamps, the line
// selector, the dial-out, SMS and message records, their save order and
// failures, the input rules, choices refused while a read runs, saves
// refused after a failed read, and the target editor's frames.
#include "BusWaits.h"
#include "security/SecurityHarness.h"

#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadRadioButton.h"
#include "core/widgets/ThreadTimeEdit.h"
#include "controls/MultiListCtrl.h"
#include "pages/security/SecurityAdvancedDlg.h"
#include "pages/security/SecurityAutoDialOutDlg.h"
#include "pages/security/SecurityCommandDlg.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

using namespace sectest;

namespace {
QJsonObject moduleMemory()
{
    return QJsonObject{{"targets", QJsonObject()},        {"defence", QJsonObject()},
                       {"dial", QJsonObject()},           {"sms", QJsonObject()},
                       {"messages", QJsonObject()},       {"dial_targets", QJsonObject()},
                       {"silent_targets", QJsonArray()},  {"silent_ops", QJsonArray()},
                       {"results", QJsonObject()},        {"writes", QJsonArray()}};
}

QList<int> lengthsOf(const QList<QByteArray> &frames, quint16 op)
{
    QList<int> out;
    for (const QByteArray &f : framesOf(frames, op))
        out << lengthOf(f);
    return out;
}

// The operation codes of the frames sent, in order.
QList<int> opsOf(const QList<QByteArray> &frames)
{
    QList<int> out;
    for (const QByteArray &f : frames)
        out << opOf(f);
    return out;
}

// An operation code as the simulator's knobs name it.
QString opKey(int op)
{
    return QString::number(op);
}
} // namespace

class TestSecurityAdvanced : public QObject, public SecurityFixture
{
    Q_OBJECT
public:
    TestSecurityAdvanced() : SecurityFixture(51, moduleMemory()) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Advanced
    void defenceRead_data();
    void defenceRead();
    void delayTyping_data();
    void delayTyping();
    void enablingRule();
    void defenceSaveWritesTheReadRecordWithEdits();
    void defenceFailures();
    void lineSelector();
    void lineEditorWritesUnderTheLine();

    // Auto Dial Out
    void dialReadsItsRecordsThenTargets();
    void dialReadFailuresStopTheRead_data();
    void dialReadFailuresStopTheRead();
    void modePickerReadsOnlyTheMessages();
    void dialInputRules_data();
    void dialInputRules();
    void dialSaveWritesTheThreeRecords();
    void dialSaveStopsAtTheFirstFailure_data();
    void dialSaveStopsAtTheFirstFailure();
    void dialSaveRefusedAfterAFailedKindRead();
    void dialEditorWritesWithoutKindByte();

    // Both
    void choicesLockedDuringRead();

private:
    void clickSave(QPushButton *save)
    {
        m_sim.clearLog();
        m_messages.clear();
        save->click();
        waitIdle(m_page.get());
        QTest::qWait(20);
    }
    // Double-clicks row r of the page's table; in the editor, check runs,
    // then row r's device becomes device and the editor saves.
    void editDevice(SecurityTargetPage *page, int r, const QString &device,
                    const std::function<void(SecurityCommandDlg *)> &check)
    {
        int runs = 0;
        m_prompts->onExec = [&](QDialog *d) {
            ++runs;
            auto *dlg = qobject_cast<SecurityCommandDlg *>(d);
            QVERIFY(dlg);
            m_messages.watch(dlg);
            check(dlg);
            dlg->enterRow(r);
            qobject_cast<QLineEdit *>(dlg->table()->cellWidgetData[3].widget)->setText(device);
            dlg->enterRow(0);
            dlg->pushButtonOk_clicked();
            QTRY_VERIFY(!dlg->threadRunning());
            QTest::qWait(20);
            m_prompts->answer = QMessageBox::No;
            dlg->close();
        };
        page->commandTableWidgetItemDoubleClicked(page->targetTable()->item(r, 1));
        QCOMPARE(runs, 1);
    }
};

void TestSecurityAdvanced::initTestCase()
{
    QVERIFY(startModule());
}

void TestSecurityAdvanced::init()
{
    startFunction();
}

void TestSecurityAdvanced::cleanup()
{
    finish();
}

// ------------------------------------------------------------- Advanced

void TestSecurityAdvanced::defenceRead_data()
{
    QTest::addColumn<QString>("record");  // the area's 10 bytes as the module keeps them
    QTest::addColumn<int>("line");        // 0 ninth, 1 tenth
    QTest::addColumn<bool>("alarmOn");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QList<bool>>("modes"); // Vacation, Night, Away, Day
    QTest::addColumn<bool>("panicOn");
    QTest::addColumn<QString>("seconds");
    using M = QList<bool>;
    QTest::newRow("0x0F all four") << "010c0f0178 0000000000" << 0 << true << "12" << M{1, 1, 1, 1} << true << "120";
    QTest::newRow("0x05 vacation away") << "0000000000 011d05003c" << 1 << true << "29" << M{1, 0, 1, 0} << false
                                        << "60";
    QTest::newRow("0x0A night day") << "07000a0200 0000000000" << 0 << true << "0" << M{0, 1, 0, 1} << true << "0";
    QTest::newRow("high bits ignored") << "0000f100b3 0000000000" << 0 << false << "0" << M{1, 0, 0, 0} << false
                                       << "179";
    QTest::newRow("minutes 30 seconds 180") << "0000000000 011e0001b4" << 1 << true << "30" << M{0, 0, 0, 0}
                                            << true << "180";
    QTest::newRow("minutes 31 seconds 181") << "011f0001b5 0000000000" << 0 << true << "30" << M{0, 0, 0, 0}
                                            << true << "180";
    QTest::newRow("minutes 45 seconds 200") << "0000000000 012d0001c8" << 1 << true << "30" << M{0, 0, 0, 0}
                                            << true << "180";
    QTest::newRow("minutes 255") << "01ff000000 0000000000" << 0 << true << "30" << M{0, 0, 0, 0} << false << "0";
}

void TestSecurityAdvanced::defenceRead()
{
    QFETCH(QString, record);
    QFETCH(int, line);
    QFETCH(bool, alarmOn);
    QFETCH(QString, minutes);
    QFETCH(QList<bool>, modes);
    QFETCH(bool, panicOn);
    QFETCH(QString, seconds);
    setMemory({{"defence", QJsonObject{{"3", record.remove(' ')}}}});
    auto *page = open<SecurityAdvancedDlg>();
    QVERIFY(!page->kindList());
    page->areaPicker()->setCurrentIndex(2);
    waitIdle(page);
    const QList<QByteArray> sent = m_sim.sent();
    QCOMPARE(dataOfOp(sent, 0x0120), QStringList{"03"});
    QCOMPARE(lengthsOf(sent, 0x0120), QList<int>{12});
    // Then the ninth line's targets 1 to 8 of area 3.
    QCOMPARE(dataOfOp(sent, 0x0270).first(), QStringLiteral("030101"));
    QCOMPARE(dataOfOp(sent, 0x0270).last(), QStringLiteral("030108"));
    QCOMPARE(lengthsOf(sent, 0x0270).first(), 14);
    QCOMPARE(page->targetTable()->rowCount(), 8);

    QCOMPARE(page->alarmBox(line)->QCheckBox::isChecked(), alarmOn);
    QCOMPARE(page->minutesEdit(line)->QLineEdit::text(), minutes);
    for (int m = 0; m < 4; ++m) {
        QCOMPARE(page->modeBox(line, m)->QCheckBox::isChecked(), modes.at(m));
        QCOMPARE(page->modeBox(line, m)->QCheckBox::isEnabled(), alarmOn);
    }
    QCOMPARE(page->minutesEdit(line)->QLineEdit::isEnabled(), alarmOn);
    QCOMPARE(page->panicBox(line)->QCheckBox::isChecked(), panicOn);
    QCOMPARE(page->secondsEdit(line)->QLineEdit::text(), seconds);
    QCOMPARE(page->secondsEdit(line)->QLineEdit::isEnabled(), panicOn);
    // The other line's record is all zeros.
    const int other = 1 - line;
    QVERIFY(!page->alarmBox(other)->QCheckBox::isChecked());
    QCOMPARE(page->minutesEdit(other)->QLineEdit::text(), QStringLiteral("0"));
    QCOMPARE(page->secondsEdit(other)->QLineEdit::text(), QStringLiteral("0"));
    QVERIFY(m_messages.texts().isEmpty());
}

void TestSecurityAdvanced::delayTyping_data()
{
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");    // while typing
    QTest::addColumn<QString>("finished"); // after Return
    QTest::newRow("minutes 29") << false << "29" << "29" << "29";
    QTest::newRow("minutes 30") << false << "30" << "30" << "30";
    QTest::newRow("minutes 31") << false << "31" << "30" << "30";
    QTest::newRow("minutes 45") << false << "45" << "30" << "30";
    QTest::newRow("minutes empty") << false << "" << "" << "0";
    QTest::newRow("minutes 0") << false << "0" << "0" << "0";
    QTest::newRow("minutes letters") << false << "ab" << "" << "0";
    QTest::newRow("seconds 179") << true << "179" << "179" << "179";
    QTest::newRow("seconds 180") << true << "180" << "180" << "180";
    QTest::newRow("seconds 181") << true << "181" << "180" << "180";
    QTest::newRow("seconds 200") << true << "200" << "180" << "180";
    QTest::newRow("seconds empty") << true << "" << "" << "0";
}

void TestSecurityAdvanced::delayTyping()
{
    QFETCH(bool, seconds);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, finished);
    auto *page = open<SecurityAdvancedDlg>();
    for (int line = 0; line < 2; ++line) {
        ThreadCheckBox *box = seconds ? page->panicBox(line) : page->alarmBox(line);
        QLineEdit *edit = seconds ? page->secondsEdit(line) : page->minutesEdit(line);
        box->QCheckBox::setChecked(true);
        typeInto(edit, typed);
        QCOMPARE(edit->text(), shown);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), finished);
    }
}

void TestSecurityAdvanced::enablingRule()
{
    auto *page = open<SecurityAdvancedDlg>();
    // Built with every delay field and mode box disabled.
    for (int line = 0; line < 2; ++line) {
        QVERIFY(!page->minutesEdit(line)->QLineEdit::isEnabled());
        QVERIFY(!page->secondsEdit(line)->QLineEdit::isEnabled());
        for (int m = 0; m < 4; ++m)
            QVERIFY(!page->modeBox(line, m)->QCheckBox::isEnabled());
    }
    struct Case {
        int line;
        bool panic;
        bool on;
        // expected: minutes, modes, seconds of the ninth, then of the tenth line
        QList<bool> enabled;
    };
    const Case cases[] = {
        {0, false, true, {true, true, false, false, false, false}},
        {0, true, true, {true, true, true, false, false, false}},
        {1, true, true, {true, true, true, false, false, true}},
        {0, false, false, {false, false, true, false, false, true}}, // alarm off: not the seconds
        {1, false, true, {false, false, true, true, true, true}},
        {1, true, false, {false, false, true, true, true, false}},
    };
    for (const Case &c : cases) {
        (c.panic ? page->panicBox(c.line) : page->alarmBox(c.line))->QCheckBox::setChecked(c.on);
        QList<bool> enabled;
        for (int line = 0; line < 2; ++line) {
            bool modes = page->modeBox(line, 0)->QCheckBox::isEnabled();
            for (int m = 1; m < 4; ++m)
                QCOMPARE(page->modeBox(line, m)->QCheckBox::isEnabled(), modes);
            enabled << page->minutesEdit(line)->QLineEdit::isEnabled() << modes
                    << page->secondsEdit(line)->QLineEdit::isEnabled();
        }
        QCOMPARE(enabled, c.enabled);
    }
}

void TestSecurityAdvanced::defenceSaveWritesTheReadRecordWithEdits()
{
    // Ninth line: on byte 7, 45 minutes (shown as 30), modes 0x05, panic on
    // 200 seconds (shown as 180); tenth line: alarm off, 10 minutes, Day,
    // panic on 15 seconds.
    setMemory({{"defence", QJsonObject{{"2", "072d0501c8" "000a08010f"}}}});
    auto *page = open<SecurityAdvancedDlg>();
    page->areaPicker()->setCurrentIndex(1);
    waitIdle(page);
    QCOMPARE(page->minutesEdit(0)->QLineEdit::text(), QStringLiteral("30"));
    QCOMPARE(page->secondsEdit(0)->QLineEdit::text(), QStringLiteral("180"));

    // Edits: ninth line ticks "Night", tenth line's alarm on with "Away" and
    // its minutes emptied, its panic off.
    page->modeBox(0, 1)->QCheckBox::setChecked(true);
    page->alarmBox(1)->QCheckBox::setChecked(true);
    page->modeBox(1, 2)->QCheckBox::setChecked(true);
    typeInto(page->minutesEdit(1), QString());
    page->panicBox(1)->QCheckBox::setChecked(false);

    const QString shots = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        page->grab().save(shots + QStringLiteral("/security-advanced.png"));

    clickSave(page->saveButton());
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(m_messages.kinds(), QList<int>{int(InfoAudioSuccess)});
    QCOMPARE(lengthsOf(m_sim.sent(), 0x0122), QList<int>{22});
    QCOMPARE(dataOfOp(m_sim.sent(), 0x0122), QStringList{"02" "011e0701b4" "01000c000f"});
    // The module now keeps the record read, clamped and edited.
    QCOMPARE(memoryOf("defence").value("2").toString(), QStringLiteral("011e0701b401000c000f"));
}

void TestSecurityAdvanced::defenceFailures()
{
    struct Case {
        QJsonObject memory;
        QString message;
    };
    // Reads: no defence record, no targets.
    const Case reads[] = {
        {QJsonObject{{"silent_ops", QJsonArray{0x0120}}}, "Get Defence Setting (Time Out)!"},
        {QJsonObject{{"results", QJsonObject{{opKey(0x0120), 0xF5}}}}, "Failed To Get Defence Setting!"},
        {QJsonObject{{"results", QJsonObject{{opKey(0x0120), 0x00}}}}, "Failed To Get Defence Setting!"},
    };
    auto *page = open<SecurityAdvancedDlg>();
    for (const Case &c : reads) {
        setMemory(c.memory);
        m_sim.clearLog();
        m_messages.clear();
        read();
        QCOMPARE(m_messages.texts(), QStringList{c.message});
        QVERIFY(dataOfOp(m_sim.sent(), 0x0270).isEmpty());
        QCOMPARE(page->targetTable()->rowCount(), 0);
        // Nothing read: "Save" and "Confirm" send nothing.
        clickSave(page->saveButton());
        page->confirmButton()->click();
        QCOMPARE(m_messages.texts(), (QStringList{kNotRead, kNotRead}));
        QVERIFY(m_sim.sent().isEmpty());
    }

    // Saves: the module's own texts, the controls as they were.
    const Case saves[] = {
        {QJsonObject{{"silent_ops", QJsonArray{0x0122}}}, "Save Defence Setting (Time Out)!"},
        {QJsonObject{{"results", QJsonObject{{opKey(0x0122), 0xF5}}}}, "Failed To Save Defence Setting!"},
    };
    setMemory({{"defence", QJsonObject{{"1", "0105010203" "0000000000"}}}});
    read();
    for (const Case &c : saves) {
        QJsonObject memory = c.memory;
        memory.insert("defence", QJsonObject{{"1", "0105010203"
                                                   "0000000000"}});
        setMemory(memory);
        clickSave(page->saveButton());
        QCOMPARE(m_messages.texts(), QStringList{c.message});
        QCOMPARE(m_messages.kinds(), QList<int>{int(InfoAudioError)});
        QCOMPARE(page->minutesEdit(0)->QLineEdit::text(), QStringLiteral("5"));
        QVERIFY(page->alarmBox(0)->QCheckBox::isChecked());
    }
}

void TestSecurityAdvanced::lineSelector()
{
    auto *page = open<SecurityAdvancedDlg>();
    QVERIFY(page->lineButton(0)->QRadioButton::isChecked());
    // Before any read: refused, "10th Defence" stays on, nothing is sent.
    QTest::mouseClick(page->lineButton(1), Qt::LeftButton);
    QTest::qWait(20);
    QCOMPARE(m_messages.texts(), QStringList{kNotRead});
    QVERIFY(page->lineButton(1)->QRadioButton::isChecked());
    QVERIFY(m_sim.sent().isEmpty());
    // The next read reads the tenth line.
    read();
    QCOMPARE(dataOfOp(m_sim.sent(), 0x0270).first(), QStringLiteral("010201"));

    // With rows: the ninth line of the same area and range, table and
    // buttons disabled while it runs.
    page->areaPicker()->setCurrentIndex(4);
    waitIdle(page);
    page->fromEdit()->setText("2");
    page->toEdit()->setText("4");
    m_sim.clearLog();
    QTest::mouseClick(page->lineButton(0), Qt::LeftButton);
    QVERIFY(!page->targetTable()->isEnabled());
    QVERIFY(!page->saveButton()->isEnabled());
    waitIdle(page);
    QCOMPARE(dataOfOp(m_sim.sent(), 0x0270), (QStringList{"050102", "050103", "050104"}));
    QVERIFY(dataOfOp(m_sim.sent(), 0x0120).isEmpty());
    QCOMPARE(column(page->targetTable(), 0), (QStringList{"2", "3", "4"}));
    // The line already on reads again.
    m_sim.clearLog();
    QTest::mouseClick(page->lineButton(0), Qt::LeftButton);
    waitIdle(page);
    QCOMPARE(dataOfOp(m_sim.sent(), 0x0270), (QStringList{"050102", "050103", "050104"}));
}

void TestSecurityAdvanced::lineEditorWritesUnderTheLine()
{
    setMemory({{"targets", QJsonObject{{"624/1/2/3", "0102030a0b0c01020304"}}}});
    auto *page = open<SecurityAdvancedDlg>();
    read();
    QTest::mouseClick(page->lineButton(1), Qt::LeftButton);
    waitIdle(page);
    QCOMPARE(row(page->targetTable(), 2).mid(2, 2), (QStringList{"11", "12"}));
    m_sim.clearLog();
    editDevice(page, 2, "77", [](SecurityCommandDlg *dlg) {
        QCOMPARE(dlg->writeOperation, quint16(0x0272));
        QVERIFY(!dlg->noKindByte);
        QCOMPARE(dlg->findChild<QLabel *>("labelCurrentStatus")->text(), QStringLiteral("2"));
        QCOMPARE(dlg->currentKeyLabel()->text(), QStringLiteral("1"));
    });
    QCOMPARE(lengthsOf(m_sim.sent(), 0x0272), QList<int>{21});
    QCOMPARE(dataOfOp(m_sim.sent(), 0x0272).value(0).left(6), QStringLiteral("010203"));
    QCOMPARE(memoryOf("targets").value("624/1/2/3").toString().mid(10, 2), QStringLiteral("4d"));
}

// -------------------------------------------------------- Auto Dial Out

void TestSecurityAdvanced::dialReadsItsRecordsThenTargets()
{
    setMemory({{"dial", QJsonObject{{"1", "052d"}}},
               {"sms", QJsonObject{{"1", "0c22"}}},
               // entry 1: on, 5, 08:15-17:45; entry 2 off; entry 3 on 30,
               // 22:30-06:00; entry 4 a time the clock cannot show.
               {"messages", QJsonObject{{"1/1", "0105080f112d" "000000000000" "011e161e0600" "00001e3c1800"}}},
               {"dial_targets", QJsonObject{{"1/2", "0102030a0b01020304"}}}});
    auto *page = open<SecurityAutoDialOutDlg>();
    QVERIFY(!page->kindList());
    QCOMPARE(page->modePicker()->count(), 10);
    const QStringList kinds{"VACATION ALARM", "AWAY ALARM", "NIGHT ALARM", "DAY ALARM", "SIREN ALARM",
                            "POWER ALARM", "FIRE ALARM GAS ALARM", "PANIC ALARM", "EMERGENCY ALARM", "CURREN ALARM"};
    for (int k = 0; k < kinds.size(); ++k)
        QCOMPARE(page->modePicker()->itemText(k), kinds.at(k));
    read();
    const QList<QByteArray> sent = m_sim.sent();
    QList<int> ops;
    for (int op : opsOf(sent))
        if (op >= 0x0254 && op <= 0x0262) // not the firmware version
            ops << op;
    QCOMPARE(ops.mid(0, 3), (QList<int>{0x0254, 0x0258, 0x025C}));
    QCOMPARE(ops.mid(3), QVector<int>(8, 0x0260).toList());
    QCOMPARE(dataOfOp(sent, 0x0254), QStringList{"01"});
    QCOMPARE(dataOfOp(sent, 0x0258), QStringList{"01"});
    QCOMPARE(dataOfOp(sent, 0x025C), QStringList{"0101"});
    QCOMPARE(lengthsOf(sent, 0x0254), QList<int>{12});
    QCOMPARE(lengthsOf(sent, 0x025C), QList<int>{13});
    QCOMPARE(dataOfOp(sent, 0x0260).first(), QStringLiteral("0101"));
    QCOMPARE(dataOfOp(sent, 0x0260).last(), QStringLiteral("0108"));
    QCOMPARE(lengthsOf(sent, 0x0260).first(), 13);

    QVERIFY(page->dialBox()->QCheckBox::isChecked());
    QCOMPARE(page->dialValueEdit()->QLineEdit::text(), QStringLiteral("45"));
    QCOMPARE(page->smsSubnetEdit()->QLineEdit::text(), QStringLiteral("12"));
    QCOMPARE(page->smsDeviceEdit()->QLineEdit::text(), QStringLiteral("34"));
    struct Row {
        bool on;
        QString number, start, end;
    };
    const Row rows[] = {{true, "5", "08:15", "17:45"},
                        {false, "0", "00:00", "00:00"},
                        {true, "24", "22:30", "06:00"}, // 30 shown as 24
                        {false, "0", "23:59", "23:00"}};
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(page->messageBox(r)->QCheckBox::isChecked(), rows[r].on);
        QCOMPARE(page->messageNumberEdit(r)->QLineEdit::text(), rows[r].number);
        QCOMPARE(page->startEdit(r)->QTimeEdit::time().toString("HH:mm"), rows[r].start);
        QCOMPARE(page->endEdit(r)->QTimeEdit::time().toString("HH:mm"), rows[r].end);
    }
    // The 9-byte record: type 3, subnet 10, device 11, parameters 1 to 4.
    QCOMPARE(column(page->targetTable(), 0), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    QCOMPARE(row(page->targetTable(), 1).mid(2, 2), (QStringList{"10", "11"}));
    QVERIFY(m_messages.texts().isEmpty());

    const QString shots = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        page->grab().save(shots + QStringLiteral("/security-autodial.png"));

    // A dial-out value above 180 read is shown as "180".
    setMemory({{"dial", QJsonObject{{"1", "01c8"}}}});
    read();
    QCOMPARE(page->dialValueEdit()->QLineEdit::text(), QStringLiteral("180"));
}

void TestSecurityAdvanced::dialReadFailuresStopTheRead_data()
{
    QTest::addColumn<int>("silentOp");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<int>>("notSent");
    QTest::newRow("auto dial") << 0x0254 << "Get Auto Dial Target (Time Out)!"
                               << QList<int>{0x0258, 0x025C, 0x0260};
    QTest::newRow("sms") << 0x0258 << "Get SMS Module Address (Time Out)!" << QList<int>{0x025C, 0x0260};
    QTest::newRow("message") << 0x025C << "Get Message Module (Time Out)!" << QList<int>{0x0260};
}

void TestSecurityAdvanced::dialReadFailuresStopTheRead()
{
    QFETCH(int, silentOp);
    QFETCH(QString, message);
    QFETCH(QList<int>, notSent);
    setMemory({{"silent_ops", QJsonArray{silentOp}}});
    auto *page = open<SecurityAutoDialOutDlg>();
    read();
    QCOMPARE(m_messages.texts(), QStringList{message});
    QCOMPARE(m_messages.kinds(), QList<int>{int(InfoAudioError)});
    QCOMPARE(framesOf(m_sim.sent(), quint16(silentOp)).size(), 3); // three tries
    for (int op : notSent)
        QVERIFY2(framesOf(m_sim.sent(), quint16(op)).isEmpty(), qPrintable(QString::number(op, 16)));
    QCOMPARE(page->targetTable()->rowCount(), 0);
}

void TestSecurityAdvanced::modePickerReadsOnlyTheMessages()
{
    setMemory({{"messages", QJsonObject{{"1/8", "01030102030400000000000000000000000000000000"
                                                "0000"}}}});
    auto *page = open<SecurityAutoDialOutDlg>();
    read();
    page->messageNumberEdit(1)->QLineEdit::setText("7");
    m_sim.clearLog();
    page->modePicker()->setCurrentIndex(7); // "PANIC ALARM"
    waitIdle(page);
    QCOMPARE(requests(m_sim.sent()), QStringList{"025c:0108"});
    QVERIFY(page->messageBox(0)->QCheckBox::isChecked());
    QCOMPARE(page->messageNumberEdit(0)->QLineEdit::text(), QStringLiteral("3"));
    QCOMPARE(page->startEdit(0)->QTimeEdit::time().toString("HH:mm"), QStringLiteral("01:02"));
    QCOMPARE(page->messageNumberEdit(1)->QLineEdit::text(), QStringLiteral("0"));
    QCOMPARE(page->targetTable()->rowCount(), 8);
}

void TestSecurityAdvanced::dialInputRules_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");    // while typing
    QTest::addColumn<QString>("finished"); // after Return
    QTest::newRow("dial 5") << "lineEditDialValue" << "5" << "5" << "10";
    QTest::newRow("dial 9") << "lineEditDialValue" << "9" << "9" << "10";
    QTest::newRow("dial 10") << "lineEditDialValue" << "10" << "10" << "10";
    QTest::newRow("dial 11") << "lineEditDialValue" << "11" << "11" << "11";
    QTest::newRow("dial empty") << "lineEditDialValue" << "" << "" << "10";
    QTest::newRow("dial 180") << "lineEditDialValue" << "180" << "180" << "180";
    QTest::newRow("dial 181") << "lineEditDialValue" << "181" << "180" << "180";
    QTest::newRow("dial 200") << "lineEditDialValue" << "200" << "180" << "180";
    QTest::newRow("subnet 0") << "lineEditSmsSubnet" << "0" << "0" << "1";
    QTest::newRow("subnet 1") << "lineEditSmsSubnet" << "1" << "1" << "1";
    QTest::newRow("subnet 255") << "lineEditSmsSubnet" << "255" << "255" << "255";
    QTest::newRow("subnet 256") << "lineEditSmsSubnet" << "256" << "255" << "255";
    QTest::newRow("device 0") << "lineEditSmsDevice" << "0" << "0" << "1";
    QTest::newRow("device 300") << "lineEditSmsDevice" << "300" << "255" << "255";
    QTest::newRow("message 23") << "message" << "23" << "23" << "23";
    QTest::newRow("message 24") << "message" << "24" << "24" << "24";
    QTest::newRow("message 25") << "message" << "25" << "24" << "24";
    QTest::newRow("message empty") << "message" << "" << "" << "0";
    QTest::newRow("to 7") << "lineEditTo" << "7" << "7" << "7";
    QTest::newRow("to 8") << "lineEditTo" << "8" << "8" << "8";
    QTest::newRow("to 9") << "lineEditTo" << "9" << "8" << "8";
    QTest::newRow("to 12") << "lineEditTo" << "12" << "8" << "8";
    QTest::newRow("to 0") << "lineEditTo" << "0" << "0" << "1";
}

void TestSecurityAdvanced::dialInputRules()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, finished);
    auto *page = open<SecurityAutoDialOutDlg>();
    QLineEdit *field = edit == "message" ? page->messageNumberEdit(2) : page->findChild<QLineEdit *>(edit);
    QVERIFY(field);
    typeInto(field, typed);
    QCOMPARE(field->text(), shown);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->text(), finished);
}

void TestSecurityAdvanced::dialSaveWritesTheThreeRecords()
{
    // Values below the editing minimum read from the module go back as read.
    setMemory({{"dial", QJsonObject{{"2", "0105"}}}, {"sms", QJsonObject{{"2", "0000"}}}});
    auto *page = open<SecurityAutoDialOutDlg>();
    page->areaPicker()->setCurrentIndex(1);
    waitIdle(page);
    QCOMPARE(page->dialValueEdit()->QLineEdit::text(), QStringLiteral("5"));
    page->modePicker()->setCurrentIndex(3); // "DAY ALARM"
    waitIdle(page);
    page->messageBox(1)->QCheckBox::setChecked(true);
    typeInto(page->messageNumberEdit(1), "12");
    page->startEdit(1)->QTimeEdit::setTime(QTime(22, 30));
    page->endEdit(1)->QTimeEdit::setTime(QTime(6, 0));
    page->dialBox()->QCheckBox::setChecked(false);
    clickSave(page->saveButton());
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    const QList<QByteArray> sent = m_sim.sent();
    QCOMPARE(opsOf(sent), (QList<int>{0x0256, 0x025A, 0x025E}));
    QCOMPARE(dataOfOp(sent, 0x0256), QStringList{"020005"});
    QCOMPARE(dataOfOp(sent, 0x025A), QStringList{"020000"});
    QCOMPARE(dataOfOp(sent, 0x025E),
             QStringList{"0204" "000000000000" "010c161e0600" "000000000000" "000000000000"});
    QCOMPARE(lengthsOf(sent, 0x0256), QList<int>{14});
    QCOMPARE(lengthsOf(sent, 0x025A), QList<int>{14});
    QCOMPARE(lengthsOf(sent, 0x025E), QList<int>{37});
    QCOMPARE(memoryOf("messages").value("2/4").toString(),
             QStringLiteral("000000000000010c161e0600000000000000000000000000"));
}

void TestSecurityAdvanced::dialSaveStopsAtTheFirstFailure_data()
{
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("dialAfter"); // the module's auto dial record afterwards
    const QList<int> dial3{0x0256, 0x0256, 0x0256};
    QTest::newRow("dial silent") << QJsonObject{{"silent_ops", QJsonArray{0x0256}}} << dial3
                                 << "Save Auto Dial Out Target (Time Out)!" << "0014";
    QTest::newRow("dial refused") << QJsonObject{{"results", QJsonObject{{opKey(0x0256), 0xF5}}}}
                                  << QList<int>{0x0256} << "Failed To Save Auto Dial Out Target!" << "013c";
    QTest::newRow("sms silent") << QJsonObject{{"silent_ops", QJsonArray{0x025A}}}
                                << QList<int>{0x0256, 0x025A, 0x025A, 0x025A} << "Save SMS Module Address(Time Out)!" << "013c";
    QTest::newRow("sms refused") << QJsonObject{{"results", QJsonObject{{opKey(0x025A), 0xF5}}}}
                                 << QList<int>{0x0256, 0x025A} << "Failed To Save SMS Module Address!" << "013c";
    QTest::newRow("message refused") << QJsonObject{{"results", QJsonObject{{opKey(0x025E), 0x00}}}}
                                     << QList<int>{0x0256, 0x025A, 0x025E} << "Failed To Save Message Module!" << "013c";
    QTest::newRow("message silent") << QJsonObject{{"silent_ops", QJsonArray{0x025E}}}
                                    << QList<int>{0x0256, 0x025A, 0x025E, 0x025E, 0x025E}
                                    << "Save Message Module (Time Out)!" << "013c";
}

void TestSecurityAdvanced::dialSaveStopsAtTheFirstFailure()
{
    QFETCH(QJsonObject, memory);
    QFETCH(QList<int>, sent);
    QFETCH(QString, message);
    QFETCH(QString, dialAfter);
    auto *page = open<SecurityAutoDialOutDlg>();
    read();
    page->dialBox()->QCheckBox::setChecked(true);
    page->dialValueEdit()->QLineEdit::setText("60");
    memory.insert("dial", QJsonObject{{"1", "0014"}});
    setMemory(memory);
    clickSave(page->saveButton());
    QCOMPARE(opsOf(m_sim.sent()), sent);
    QCOMPARE(m_messages.texts(), QStringList{message});
    QCOMPARE(m_messages.kinds(), QList<int>{int(InfoAudioError)});
    // A record written before the failure stays written.
    QCOMPARE(memoryOf("dial").value("1").toString(), dialAfter);
}

void TestSecurityAdvanced::dialSaveRefusedAfterAFailedKindRead()
{
    setMemory({{"messages", QJsonObject{{"1/1", "010300000000000000000000000000000000000000000000"}}}});
    auto *page = open<SecurityAutoDialOutDlg>();
    read();
    // The read of another kind fails: the rows still show kind 1's messages.
    setMemory({{"silent_ops", QJsonArray{0x025C}}});
    page->modePicker()->setCurrentIndex(4);
    waitIdle(page);
    QCOMPARE(m_messages.texts().last(), QStringLiteral("Get Message Module (Time Out)!"));
    QCOMPARE(page->messageNumberEdit(0)->QLineEdit::text(), QStringLiteral("3"));
    QCOMPARE(page->targetTable()->rowCount(), 8);
    clickSave(page->saveButton());
    QCOMPARE(m_messages.texts(), QStringList{kNotRead});
    QVERIFY(m_sim.sent().isEmpty());

    // Read again: "Save" writes the new kind's record.
    setMemory({});
    page->modePicker()->setCurrentIndex(1);
    waitIdle(page);
    clickSave(page->saveButton());
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(dataOfOp(m_sim.sent(), 0x025E).value(0).left(4), QStringLiteral("0102"));

    // A failed refresh of another area refuses the save as well.
    setMemory({{"silent_ops", QJsonArray{0x0258}}});
    page->areaPicker()->setCurrentIndex(2);
    waitIdle(page);
    clickSave(page->saveButton());
    QCOMPARE(m_messages.texts(), QStringList{kNotRead});
    QVERIFY(m_sim.sent().isEmpty());
}

void TestSecurityAdvanced::dialEditorWritesWithoutKindByte()
{
    setMemory({{"dial_targets", QJsonObject{{"1/3", "0103030a0b01020304"}}}});
    auto *page = open<SecurityAutoDialOutDlg>();
    read();
    m_sim.clearLog();
    editDevice(page, 2, "99", [](SecurityCommandDlg *dlg) {
        QCOMPARE(dlg->writeOperation, quint16(0x0262));
        QVERIFY(dlg->noKindByte);
        QCOMPARE(dlg->findChild<QLabel *>("labelCurrentStatus")->text(), QString());
        QCOMPARE(dlg->table()->rowCount(), 8);
    });
    QCOMPARE(lengthsOf(m_sim.sent(), 0x0262), QList<int>{20});
    // area 1, number 3, type, subnet 10, device 99, four parameters.
    const QString written = dataOfOp(m_sim.sent(), 0x0262).value(0);
    QCOMPARE(written.left(4), QStringLiteral("0103"));
    QCOMPARE(written.mid(6, 4), QStringLiteral("0a63"));
    QCOMPARE(memoryOf("dial_targets").value("1/3").toString(), written);
    QCOMPARE(row(page->targetTable(), 2).mid(2, 2), (QStringList{"10", "99"}));
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
}

// ----------------------------------------------------------------- both

void TestSecurityAdvanced::choicesLockedDuringRead()
{
    // The frames sent are counted: the answering device is waited for as on
    // a real bus, so that a late answer never makes the tool send again.
    voqtest::RealBusWaits waits;
    for (bool dial : {false, true}) {
        init();
        setMemory({{"silent_targets", QJsonArray{8}}});
        m_sim.setFaults(1, m_module, QJsonObject{{"delay_ms", 40}});
        SecurityTargetPage *page = dial ? static_cast<SecurityTargetPage *>(open<SecurityAutoDialOutDlg>())
                                        : open<SecurityAdvancedDlg>();
        auto *advanced = qobject_cast<SecurityAdvancedDlg *>(page);
        auto *autoDial = qobject_cast<SecurityAutoDialOutDlg *>(page);
        page->refresh();
        QTRY_VERIFY(page->targetTable()->rowCount() >= 1);
        QVERIFY(page->threadRunning());
        QVERIFY(!page->areaPicker()->isEnabled());
        if (advanced) {
            QVERIFY(!advanced->lineButton(0)->isEnabled());
            QVERIFY(!advanced->lineButton(1)->isEnabled());
            // A click that reaches the selector anyway is put back.
            advanced->lineButton(1)->QRadioButton::setChecked(true);
            emit advanced->lineButton(1)->clicked(true);
            QVERIFY(advanced->lineButton(0)->QRadioButton::isChecked());
        } else {
            QVERIFY(!autoDial->modePicker()->isEnabled());
            autoDial->modePicker()->setCurrentIndex(7);
            QCOMPARE(autoDial->modePicker()->currentIndex(), 0);
        }
        page->areaPicker()->setCurrentIndex(4);
        QCOMPARE(page->areaPicker()->currentIndex(), 0);
        waitIdle(page);
        QCOMPARE(page->targetTable()->rowCount(), 7);
        // Every request was for area 1 (and line or kind 1).
        const quint16 targetOp = dial ? 0x0260 : 0x0270;
        for (const QString &d : dataOfOp(m_sim.sent(), targetOp))
            QVERIFY2(d.startsWith(dial ? QLatin1String("01") : QLatin1String("0101")), qPrintable(d));
        QCOMPARE(dataOfOp(m_sim.sent(), targetOp).size(), 10);
        if (dial)
            QCOMPARE(dataOfOp(m_sim.sent(), 0x025C), QStringList{"0101"});
        else
            QCOMPARE(dataOfOp(m_sim.sent(), 0x0120), QStringList{"01"});
        QVERIFY(page->areaPicker()->isEnabled());
        if (advanced)
            QVERIFY(advanced->lineButton(1)->isEnabled());
        else
            QVERIFY(autoDial->modePicker()->isEnabled());
        cleanup();
    }
}

QTEST_MAIN(TestSecurityAdvanced)
#include "tst_securityadvanced.moc"
