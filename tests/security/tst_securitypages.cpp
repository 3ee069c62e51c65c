// The security module's Arming and Alarm tabs against a simulated module:
// the kind lists, the target range and its reads, a silent target, the
// trigger status, the schedules with their mode bytes, choices refused
// while a read runs, and the target editor's writes.
#include "BusWaits.h"
#include "security/SecurityHarness.h"

#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadRadioButton.h"
#include "core/widgets/ThreadTimeEdit.h"
#include "controls/MultiListCtrl.h"
#include "pages/security/SecurityAlarmDlg.h"
#include "pages/security/SecurityArmingDlg.h"
#include "pages/security/SecurityCommandDlg.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace sectest;

namespace {
QJsonObject moduleMemory()
{
    return QJsonObject{{"targets", QJsonObject()}, {"schedules", QJsonObject()}, {"triggers", QJsonObject()},
                       {"silent_targets", QJsonArray()}, {"silent_ops", QJsonArray()}, {"silent_entries", QJsonArray()},
                       {"results", QJsonObject()}, {"writes", QJsonArray()}};
}
} // namespace

class TestSecurityPages : public QObject, public SecurityFixture
{
    Q_OBJECT
public:
    TestSecurityPages() : SecurityFixture(50, moduleMemory()) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void kindLists();
    void rangeFields_data();
    void rangeFields();
    void readsTheRangeOneRequestEach();
    void silentTargetKeepsEarlierRows();
    void triggerStatus();
    void schedulesRead_data();
    void schedulesRead();
    void scheduleSave_data();
    void scheduleSave();
    void disarmingBoxesFollowEachRead();
    void scheduleSaveStopsAtTheFirstFailure();
    void saveRefusals();
    void choicesDuringReadStartNothing();
    void alarmReadsItsKind();
    void editorWritesChangedRowsAndCopiesBack();
    void editorWithoutKindByte();

private:
    void clickKind(int row)
    {
        QTableWidgetItem *item = m_page->kindList()->item(row, 0);
        m_page->kindList()->selectRow(row);
        m_page->previewTableWidgetItemClicked(item);
    }
};

void TestSecurityPages::initTestCase()
{
    QVERIFY(startModule());
}

void TestSecurityPages::init()
{
    startFunction();
}

void TestSecurityPages::cleanup()
{
    finish();
}

void TestSecurityPages::kindLists()
{
    const QStringList arming{"VACATION ARM", "AWAY ARM", "NIGHT ARM", "NIGHT_G ARM", "DAY ARM", "DISARM ARM",
                             "ERROE ARM"};
    const QStringList alarm{"VACATION ALARM", "AWAY ALARM",  "NIGHT ALARM", "NIGHT_G ALARM", "DAY ALARM",
                            "SIREN ALARM",    "POWER ALARM", "TEMPE ALARM", "FIRE ALARM",    "GAS ALARM",
                            "PANIC ALARM",    "EMERGENCY ALARM", "CURREN ALARM", "ALARM RESET"};
    struct Case {
        bool alarmTab;
        QStringList texts;
        int firstIcon;
    };
    for (const Case &c : {Case{false, arming, 10}, Case{true, alarm, 17}}) {
        SecurityTargetPage *page = c.alarmTab ? static_cast<SecurityTargetPage *>(open<SecurityAlarmDlg>())
                                              : open<SecurityArmingDlg>();
        QCOMPARE(column(page->kindList(), 0), c.texts);
        QCOMPARE(page->selectedKind(), 0);
        QCOMPARE(page->kindList()->currentRow(), 0);
        QCOMPARE(page->targetTable()->rowCount(), 0);
        QCOMPARE(page->fromEdit()->text(), QStringLiteral("1"));
        QCOMPARE(page->toEdit()->text(), QStringLiteral("8"));
        QCOMPARE(page->areaPicker()->count(), 8);
        QCOMPARE(page->areaPicker()->itemText(7), QStringLiteral("8"));
        for (int k = 0; k < c.texts.size(); ++k) {
            const QString path = QStringLiteral(":/myImages/gif/security_module/icon%1.gif").arg(c.firstIcon + k);
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            QCOMPARE(page->kindList()->rowHeight(k), 48);
        }
        QVERIFY(m_sim.sent().isEmpty());
    }
}

void TestSecurityPages::rangeFields_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("fromAfter");
    QTest::addColumn<QString>("toAfter");
    QTest::newRow("to 31") << "1" << "31" << "1" << "31";
    QTest::newRow("to 32") << "1" << "32" << "1" << "32";
    QTest::newRow("to 33") << "1" << "33" << "1" << "32";
    QTest::newRow("to 40") << "1" << "40" << "1" << "32";
    QTest::newRow("to empty") << "1" << "" << "1" << "1";
    QTest::newRow("to 0") << "1" << "0" << "1" << "1";
    QTest::newRow("from 9 to 4") << "9" << "4" << "4" << "4";
    QTest::newRow("from 4 to 4") << "4" << "4" << "4" << "4";
    QTest::newRow("from 3 to 5") << "3" << "5" << "3" << "5";
}

void TestSecurityPages::rangeFields()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, fromAfter);
    QFETCH(QString, toAfter);
    SecurityArmingDlg *page = open<SecurityArmingDlg>();
    typeInto(page->fromEdit(), from);
    QTest::keyClick(page->fromEdit(), Qt::Key_Tab);
    typeInto(page->toEdit(), to);
    QTest::keyClick(page->toEdit(), Qt::Key_Return);
    QCOMPARE(page->fromEdit()->text(), fromAfter);
    QCOMPARE(page->toEdit()->text(), toAfter);

    // A cleared From turns into "1" when left.
    typeInto(page->fromEdit(), QString());
    QTest::keyClick(page->fromEdit(), Qt::Key_Return);
    QCOMPARE(page->fromEdit()->text(), QStringLiteral("1"));
}

void TestSecurityPages::readsTheRangeOneRequestEach()
{
    setMemory({{"targets", QJsonObject{{"616/2/3/4", "0203040a0b0c01020304"}, {"616/2/3/5", "020305ee000000000000"}}}});
    SecurityArmingDlg *page = open<SecurityArmingDlg>();
    page->areaPicker()->setCurrentIndex(1); // area 2: a read, as a picker change does
    waitIdle(page);
    page->fromEdit()->setText("3");
    page->toEdit()->setText("5");
    clickKind(2); // "NIGHT ARM"
    waitIdle(page);
    const QList<QByteArray> sent = m_sim.sent();
    QCOMPARE(dataOfOp(sent, 0x0264).mid(1), QStringList{"0203"});
    const QList<QByteArray> reads = framesOf(sent, 0x0268);
    QCOMPARE(dataOfOp(sent, 0x0268).mid(dataOfOp(sent, 0x0268).size() - 3),
             (QStringList{"020303", "020304", "020305"}));
    for (const QByteArray &f : reads)
        QCOMPARE(lengthOf(f), 14);
    QCOMPARE(column(page->targetTable(), 0), (QStringList{"3", "4", "5"}));
    // Type 238 has no name in the compact numbering: the presets stay.
    QCOMPARE(row(page->targetTable(), 2), (QStringList{"5", "Invalid Switch", "0", "0", "N/A", "N/A", "N/A", "N/A"}));
    QCOMPARE(row(page->targetTable(), 1).mid(2, 2), (QStringList{"11", "12"}));

    const QString shots = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        page->grab().save(shots + QStringLiteral("/security-arming.png"));

    // The kind already selected reads nothing.
    m_sim.clearLog();
    clickKind(2);
    waitIdle(page);
    QVERIFY(m_sim.sent().isEmpty());
}

void TestSecurityPages::silentTargetKeepsEarlierRows()
{
    setMemory({{"silent_targets", QJsonArray{6}}});
    SecurityArmingDlg *page = open<SecurityArmingDlg>();
    read();
    QCOMPARE(column(page->targetTable(), 0), (QStringList{"1", "2", "3", "4", "5"}));
    QCOMPARE(m_messages.texts(), QStringList{"Get 6th Command (Time Out)!"});
    QCOMPARE(m_messages.kinds(), QList<int>{int(InfoAudioError)});
    QCOMPARE(dataOfOp(m_sim.sent(), 0x0268).last(), QStringLiteral("010106"));
    QVERIFY(!dataOfOp(m_sim.sent(), 0x0268).contains(QStringLiteral("010107")));
}

void TestSecurityPages::triggerStatus()
{
    setMemory({{"triggers", QJsonObject{{"1/1", 0}, {"1/2", 1}, {"1/3", 7}}}});
    SecurityArmingDlg *page = open<SecurityArmingDlg>();
    read();
    QVERIFY(page->triggerBox()->QCheckBox::isChecked());     // status 0: on
    QVERIFY(page->triggerBox()->QCheckBox::isVisible());
    clickKind(1);
    waitIdle(page);
    QVERIFY(!page->triggerBox()->QCheckBox::isChecked());    // 1: off
    clickKind(2);
    waitIdle(page);
    QVERIFY(!page->triggerBox()->QCheckBox::isChecked());    // any other value: off
    m_sim.clearLog();
    clickKind(5); // "DISARM ARM": no status
    waitIdle(page);
    QVERIFY(!page->triggerBox()->QCheckBox::isVisible());
    QVERIFY(dataOfOp(m_sim.sent(), 0x0264).isEmpty());
    QCOMPARE(page->targetTable()->rowCount(), 8);

    // No status reply: no target is read and the table stays empty.
    setMemory({{"silent_ops", QJsonArray{0x0264}}});
    clickKind(0);
    waitIdle(page);
    QCOMPARE(page->targetTable()->rowCount(), 0);
    QCOMPARE(m_messages.texts().last(), QStringLiteral("Get Trigger Status (Time Out)!"));
    m_sim.clearLog();
    clickKind(3);
    waitIdle(page);
    QVERIFY(dataOfOp(m_sim.sent(), 0x0268).isEmpty());
}

void TestSecurityPages::schedulesRead_data()
{
    QTest::addColumn<QString>("record");   // on, hour, minute, modes of entry 1
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("radio");        // Away, Night, Night With Guest, Day
    QTest::newRow("away") << "01070f01" << true << "07:15" << 0;
    QTest::newRow("night") << "00000002" << false << "00:00" << 1;
    QTest::newRow("guest") << "05173b04" << true << "23:59" << 2;
    QTest::newRow("day") << "07090008" << true << "09:00" << 3;
    QTest::newRow("3 is away") << "01010103" << true << "01:01" << 0;
    QTest::newRow("16 is away") << "01010110" << true << "01:01" << 0;
}

void TestSecurityPages::schedulesRead()
{
    QFETCH(QString, record);
    QFETCH(bool, on);
    QFETCH(QString, time);
    QFETCH(int, radio);
    setMemory({{"schedules", QJsonObject{{"1/1", record.remove(' ')}}}});
    SecurityArmingDlg *page = open<SecurityArmingDlg>();
    read();
    QCOMPARE(dataOfOp(m_sim.sent(), 0x010E), (QStringList{"0101", "0102", "0103"}));
    for (const QByteArray &f : framesOf(m_sim.sent(), 0x010E))
        QCOMPARE(lengthOf(f), 13);
    QCOMPARE(page->entryBox(0)->QCheckBox::isChecked(), on);
    QCOMPARE(page->timeEdit(0)->QTimeEdit::time().toString("HH:mm"), time);
    for (int m = 0; m < 4; ++m)
        QCOMPARE(page->radio(0, m)->QRadioButton::isChecked(), m == radio);
}

void TestSecurityPages::scheduleSave_data()
{
    QTest::addColumn<int>("mode");        // 0 arming, 1 disarming
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("ticks"); // radio or boxes of the row
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("modeByte");
    QTest::newRow("arming guest row 1") << 0 << 0 << QList<int>{2} << 1 << 4;
    QTest::newRow("arming day row 3") << 0 << 2 << QList<int>{3} << 3 << 8;
    QTest::newRow("arming night row 2") << 0 << 1 << QList<int>{1} << 2 << 2;
    QTest::newRow("arming away row 1") << 0 << 0 << QList<int>{0} << 1 << 1;
    QTest::newRow("disarming night+day row 2") << 1 << 1 << QList<int>{1, 3} << 5 << 10;
    QTest::newRow("disarming all row 3") << 1 << 2 << QList<int>{0, 1, 2, 3} << 6 << 15;
    QTest::newRow("disarming none row 1") << 1 << 0 << QList<int>{} << 4 << 0;
}

void TestSecurityPages::scheduleSave()
{
    // The frames sent are counted: the answering device is waited for as on
    // a real bus, so that a late answer never makes the tool send again.
    voqtest::RealBusWaits waits;
    QFETCH(int, mode);
    QFETCH(int, row);
    QFETCH(QList<int>, ticks);
    QFETCH(int, entry);
    QFETCH(int, modeByte);
    // Entry records as read: on byte 7 counts as on and is written as 1.
    setMemory({{"schedules", QJsonObject{{"4/1", "07081e01"}, {"4/4", "07081e00"}}}});
    SecurityArmingDlg *page = open<SecurityArmingDlg>();
    page->areaPicker()->setCurrentIndex(3);
    waitIdle(page);
    if (mode == 1) {
        page->modePicker()->setCurrentIndex(1);
        waitIdle(page);
        QCOMPARE(page->entryBox(0)->text(), QStringLiteral("Auto Disarming"));
        QVERIFY(page->modeBox(0, 0)->QCheckBox::isVisible());
        QVERIFY(!page->radio(0, 0)->QRadioButton::isVisible());
    }
    for (int m = 0; m < 4; ++m) {
        if (mode == 0 && ticks.contains(m))
            page->radio(row, m)->QRadioButton::setChecked(true);
        if (mode == 1)
            page->modeBox(row, m)->QCheckBox::setChecked(ticks.contains(m));
    }
    page->triggerBox()->QCheckBox::setChecked(true);
    m_sim.clearLog();
    m_messages.clear();
    page->saveButton()->click();
    waitIdle(page);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    const QList<QByteArray> sent = m_sim.sent();
    QCOMPARE(dataOfOp(sent, 0x0266), QStringList{"040100"}); // ticked: 0
    QCOMPARE(lengthOf(framesOf(sent, 0x0266).value(0)), 14);
    const QStringList entries = dataOfOp(sent, 0x0110);
    QCOMPARE(entries.size(), 3);
    for (const QByteArray &f : framesOf(sent, 0x0110))
        QCOMPARE(lengthOf(f), 17);
    const QString expected = QStringLiteral("04%1").arg(entry, 2, 16, QLatin1Char('0'));
    QCOMPARE(entries.at(row).left(4), expected);
    QCOMPARE(entries.at(row).right(2).toInt(nullptr, 16), modeByte);
    QCOMPARE(entries.at(0).mid(4, 6), QStringLiteral("01081e"));
    QCOMPARE(entries.at(1).mid(4, 6), QStringLiteral("000000"));
}

void TestSecurityPages::disarmingBoxesFollowEachRead()
{
    setMemory({{"schedules", QJsonObject{{"1/4", "0100000f"}}}});
    SecurityArmingDlg *page = open<SecurityArmingDlg>();
    read();
    page->modePicker()->setCurrentIndex(1);
    waitIdle(page);
    for (int m = 0; m < 4; ++m)
        QVERIFY(page->modeBox(0, m)->QCheckBox::isChecked());
    setMemory({{"schedules", QJsonObject{{"1/4", "01000002"}}}});
    page->modePicker()->setCurrentIndex(0);
    waitIdle(page);
    page->modePicker()->setCurrentIndex(1);
    waitIdle(page);
    QCOMPARE(dataOfOp(m_sim.sent(), 0x010E).mid(dataOfOp(m_sim.sent(), 0x010E).size() - 3),
             (QStringList{"0104", "0105", "0106"}));
    for (int m = 0; m < 4; ++m)
        QCOMPARE(page->modeBox(0, m)->QCheckBox::isChecked(), m == 1);
}

void TestSecurityPages::scheduleSaveStopsAtTheFirstFailure()
{
    SecurityArmingDlg *page = open<SecurityArmingDlg>();
    read();
    struct Case {
        QJsonObject memory;
        QStringList written; // entries sent, in order
        QString message;
    };
    const Case cases[] = {
        {QJsonObject{{"silent_entries", QJsonArray{2}}}, {"0101", "0102", "0102", "0102"},
         "Save Delay Setting (Time Out)!"},
        {QJsonObject{{"results", QJsonObject{{QString::number(0x0110), 0xF5}}}}, {"0101"},
         "Failed To Save Delay Setting!"},
        {QJsonObject{{"silent_ops", QJsonArray{0x0266}}}, {}, "Save Trigger Status (Time Out)!"},
    };
    for (const Case &c : cases) {
        setMemory(c.memory);
        m_sim.clearLog();
        m_messages.clear();
        page->saveButton()->click();
        waitIdle(page);
        QStringList written;
        for (const QString &d : dataOfOp(m_sim.sent(), 0x0110))
            written << d.left(4);
        QCOMPARE(written, c.written);
        QCOMPARE(m_messages.texts(), QStringList{c.message});
    }
}

void TestSecurityPages::saveRefusals()
{
    SecurityArmingDlg *page = open<SecurityArmingDlg>();
    // Nothing read yet: "Save" and "Confirm" send nothing.
    page->saveButton()->click();
    page->confirmButton()->click();
    QTest::qWait(30);
    QCOMPARE(m_messages.texts(), (QStringList{kNotRead, kNotRead}));
    QVERIFY(m_sim.sent().isEmpty());

    // "DISARM ARM" writes no trigger status.
    read();
    clickKind(5);
    waitIdle(page);
    m_sim.clearLog();
    page->triggerBox()->QCheckBox::setChecked(false);
    page->saveButton()->click();
    waitIdle(page);
    QVERIFY(dataOfOp(m_sim.sent(), 0x0266).isEmpty());
    QCOMPARE(dataOfOp(m_sim.sent(), 0x0110).size(), 3);

    // "NIGHT ARM" unticked writes 1; a refused trigger write stops the save.
    clickKind(2);
    waitIdle(page);
    page->triggerBox()->QCheckBox::setChecked(false);
    m_sim.clearLog();
    setMemory({{"results", QJsonObject{{QString::number(0x0266), 0xF5}}}});
    m_messages.clear();
    page->saveButton()->click();
    waitIdle(page);
    QCOMPARE(dataOfOp(m_sim.sent(), 0x0266), QStringList{"010301"});
    QVERIFY(dataOfOp(m_sim.sent(), 0x0110).isEmpty());
    QCOMPARE(m_messages.texts(), QStringList{"Failed To Save Trigger Status!"});

    // A schedule read that failed after a mode switch: the rows are not the
    // device's, so "Save" refuses.
    setMemory({{"silent_ops", QJsonArray{0x010E}}});
    page->modePicker()->setCurrentIndex(1);
    waitIdle(page);
    m_sim.clearLog();
    m_messages.clear();
    page->saveButton()->click();
    QTest::qWait(30);
    QCOMPARE(m_messages.texts(), QStringList{kNotRead});
    QVERIFY(m_sim.sent().isEmpty());
}

void TestSecurityPages::choicesDuringReadStartNothing()
{
    setMemory({{"silent_targets", QJsonArray{8}}});
    m_sim.setFaults(1, m_module, QJsonObject{{"delay_ms", 40}});
    SecurityArmingDlg *page = open<SecurityArmingDlg>();
    page->refresh();
    QTRY_VERIFY(page->targetTable()->rowCount() >= 1);
    QVERIFY(page->threadRunning());
    QVERIFY(!page->kindList()->isEnabled());
    QVERIFY(!page->areaPicker()->isEnabled());
    QVERIFY(!page->modePicker()->isEnabled());
    clickKind(3);
    page->areaPicker()->setCurrentIndex(4);
    page->modePicker()->setCurrentIndex(1);
    QCOMPARE(page->selectedKind(), 0);
    QCOMPARE(page->areaPicker()->currentIndex(), 0);
    QCOMPARE(page->modePicker()->currentIndex(), 0);
    waitIdle(page);
    QCOMPARE(column(page->targetTable(), 0), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    // Every request of the read was for area 1, kind 1; nothing else started.
    for (const QString &d : dataOfOp(m_sim.sent(), 0x0268))
        QVERIFY2(d.startsWith(QLatin1String("0101")), qPrintable(d));
    // Targets 1 to 7 once, the silent target 8 three times.
    QCOMPARE(dataOfOp(m_sim.sent(), 0x0268).size(), 10);
    QCOMPARE(dataOfOp(m_sim.sent(), 0x010E), (QStringList{"0101", "0102", "0103"}));
    QVERIFY(page->kindList()->isEnabled());
    QVERIFY(page->areaPicker()->isEnabled());
}

void TestSecurityPages::alarmReadsItsKind()
{
    SecurityAlarmDlg *page = open<SecurityAlarmDlg>();
    read();
    // No own settings and no status: firmware, then the targets at once.
    QVERIFY(dataOfOp(m_sim.sent(), 0x010E).isEmpty());
    QVERIFY(dataOfOp(m_sim.sent(), 0x0264).isEmpty());
    QCOMPARE(dataOfOp(m_sim.sent(), 0x026C).size(), 8);
    page->areaPicker()->setCurrentIndex(2);
    waitIdle(page);
    page->fromEdit()->setText("1");
    page->toEdit()->setText("2");
    m_sim.clearLog();
    clickKind(13); // "ALARM RESET"
    waitIdle(page);
    QCOMPARE(dataOfOp(m_sim.sent(), 0x026C), (QStringList{"030e01", "030e02"}));
    QCOMPARE(column(page->targetTable(), 0), (QStringList{"1", "2"}));
}

void TestSecurityPages::editorWritesChangedRowsAndCopiesBack()
{
    // The writes are counted: the answering device is waited for as on a
    // real bus, so that a late answer never makes the editor write again.
    voqtest::RealBusWaits waits;
    setMemory({{"targets", QJsonObject{{"620/1/9/1", "0109010a0b0c01020304"}}}});
    SecurityAlarmDlg *page = open<SecurityAlarmDlg>();
    clickKind(8); // "FIRE ALARM"
    waitIdle(page);
    QCOMPARE(page->targetTable()->rowCount(), 8);
    const QStringList before = row(page->targetTable(), 1);
    m_sim.clearLog();
    int runs = 0;
    m_prompts->onExec = [&](QDialog *d) {
        ++runs;
        auto *dlg = qobject_cast<SecurityCommandDlg *>(d);
        QVERIFY(dlg);
        m_messages.watch(dlg);
        QCOMPARE(dlg->writeOperation, quint16(0x026E));
        QCOMPARE(dlg->kindText, QStringLiteral("9"));
        QCOMPARE(dlg->areaText, QStringLiteral("1"));
        QCOMPARE(dlg->currentKeyLabel()->text(), QStringLiteral("1"));
        QCOMPARE(dlg->findChild<QLabel *>("labelCurrentStatus")->text(), QStringLiteral("9"));
        QCOMPARE(dlg->table()->rowCount(), 8);
        const QString shots = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            dlg->grab().save(shots + QStringLiteral("/security-editor.png"));
        dlg->enterRow(1);
        qobject_cast<QLineEdit *>(dlg->table()->cellWidgetData[3].widget)->setText("77");
        dlg->enterRow(0);
        dlg->pushButtonOk_clicked();
        QTRY_VERIFY(!dlg->threadRunning());
        QTest::qWait(30);
        m_prompts->answer = QMessageBox::No;
        dlg->close();
    };
    page->commandTableWidgetItemDoubleClicked(page->targetTable()->item(1, 2));
    QCOMPARE(runs, 1);
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0x026E);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(lengthOf(writes.at(0)), 21);
    // area 1, kind 9, number 2, type, subnet 0, device 77, four parameters.
    QCOMPARE(dataOf(writes.at(0)).left(3).toHex(), QByteArray("010902"));
    QCOMPARE(quint8(dataOf(writes.at(0)).at(5)), quint8(77));
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QStringList after = before;
    after[3] = "77";
    QCOMPARE(row(page->targetTable(), 1), after);
}

void TestSecurityPages::editorWithoutKindByte()
{
    struct Case {
        bool noKind;
        int length;
        QByteArray head;
        int result;
        QString message;
    };
    const Case cases[] = {{false, 21, "0305", 0xF8, "Success!"},
                          {true, 20, "03", 0xF8, "Success!"},
                          {false, 21, "0305", 0xF5, "Failed To Save 4th Command!"},
                          {false, 21, "0305", 0x00, "Failed To Save 4th Command!"}};
    for (const Case &c : cases) {
        setMemory({{"results", QJsonObject{{QString::number(0x026A), c.result}}}});
        m_sim.clearLog();
        ThreadTableWidget opener(0, 8);
        opener.appendRow({"4", "Invalid Switch", "1", "2", "N/A", "N/A", "N/A", "N/A"});
        SecurityCommandDlg dlg;
        dlg.setDeviceInfo(1, m_module, kType, QStringLiteral("1-50-SEC"), QStringLiteral("SEC"), QString());
        dlg.writeOperation = 0x026A;
        dlg.commandTable = &opener;
        dlg.areaText = "3";
        dlg.kindText = "5";
        dlg.noKindByte = c.noKind;
        dlg.initDlgCtrl();
        m_messages.clear();
        m_messages.watch(&dlg);
        dlg.enterRow(0);
        qobject_cast<QLineEdit *>(dlg.table()->cellWidgetData[2].widget)->setText("9");
        dlg.enterRow(0);
        dlg.pushButtonOk_clicked();
        QTRY_VERIFY(!dlg.threadRunning());
        QTest::qWait(30);
        const QList<QByteArray> writes = framesOf(m_sim.sent(), 0x026A);
        QCOMPARE(writes.size(), 1);
        QCOMPARE(lengthOf(writes.at(0)), c.length);
        QVERIFY(dataOf(writes.at(0)).toHex().startsWith(c.head + "04"));
        QCOMPARE(m_messages.texts(), QStringList{c.message});
        QCOMPARE(opener.item(0, 2)->text(), c.result == 0xF8 ? QStringLiteral("9") : QStringLiteral("1"));
        dlg.modified = false;
    }
}

QTEST_MAIN(TestSecurityPages)
#include "tst_securitypages.moc"
