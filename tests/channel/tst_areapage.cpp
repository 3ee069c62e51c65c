// The Area tab against simulated modules: the area and channel lists with
// the remark rules, the read failures and what each leaves, an area picked
// while a read runs, the app project's area rows of the DMX controller, and
// the area setup and area comment dialogs with their bytes and refusals.
#include "ChannelHarness.h"

#include "controls/EditListCtrl.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadListWidget.h"
#include "pages/channel/AreaCommentDlg.h"
#include "pages/channel/AreaSetupDlg.h"
#include "pages/channel/AreaTemplate0.h"

#include <QLineEdit>
#include <QMouseEvent>

#include "core/widgets/ThreadLabel.h"
#include <QPushButton>

using namespace chtest;

namespace {
const char kNotRead[] = "Data have not been read yet,it can not be modified,Please read again!";
constexpr int kDmx = 40;     // type 32, mirrored into tbl_project_area
constexpr int kRelay = 41;   // type 428

QJsonObject moduleMemory()
{
    // Channel 5 names area 5 of 3: it belongs to no area.
    return QJsonObject{
        {"sysconfig", sysconfig(3, {1, 1, 2, 0, 5, 3, 2, 1})},
        {"area_remarks", QJsonArray{remark("Bob's \"Den\"", '\xff'), remark(QByteArray("Kit\0chen", 8)), remark("")}},
        {"channel_remarks", QJsonArray{remark("Lamp A"), remark("Lamp B"), remark("Spot"), remark(""), remark("Fan"),
                                       remark("Hall"), remark("Oven"), remark("Strip")}},
        {"silent_area_remarks", QJsonArray()},
        {"silent_channel_remarks", QJsonArray()},
        {"write_result:area_setup", 0xF8},
        {"writes", QJsonArray()}};
}

QPushButton *buttonOf(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

QStringList items(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void tick(QListWidget *list, const QString &channel)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == channel)
            list->item(i)->setCheckState(Qt::Checked);
}
} // namespace

class TestAreaPage : public QObject, public PageFixture<AreaTemplate0>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsAreasAndChannels();
    void mirrorsAreasOfTheDmxControllerOnly();
    void readFailures_data();
    void readFailures();
    void moduleWithoutAreas();
    void areaPickedDuringReadIsListedAfterIt();
    void commentAndSetupNeedARead();
    void setupMovesAChannelAndRereads();
    void setupRefusals();
    void setupFailureKeepsThePage();
    void setupCloseQuestion();
    void commentSavesChangedRowsOnly();
    void commentTimeOutStopsTheSave();
    void failedMirrorIsReportedAndRolledBack();

private:
    AreaTemplate0 *open(int device, int type);
    void read();

};

void TestAreaPage::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kDmx, 32, "VOQ-DMX48 V1.00", moduleMemory()),
                                   device(1, kRelay, 428, "VOQ-R8 V4.13", moduleMemory())}));
    QVERIFY(connectTool(m_sim));
}

void TestAreaPage::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kDmx, moduleMemory());
    m_sim.setMemory(1, kRelay, moduleMemory());
    gl_sqlite3db.execDML(QStringLiteral("delete from tbl_project_area"));
    m_sim.clearLog();
    resetSeams();
}

void TestAreaPage::cleanup()
{
    finish();
}

AreaTemplate0 *TestAreaPage::open(int device, int type)
{
    return openPage<AreaTemplate0>(device, type, false);
}

void TestAreaPage::read()
{
    m_page->refresh();
    waitIdle(m_page.get());
}

void TestAreaPage::listsAreasAndChannels()
{
    AreaTemplate0 *page = open(kDmx, 32);
    read();
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(requests(m_sim.sent()), (QStringList{"effd:", "0004:", "f00a:01", "f00a:02", "f00a:03", "f00e:01",
                                                  "f00e:02", "f00e:08"}));
    for (const QByteArray &f : framesOf(m_sim.sent(), 0xF00A))
        QCOMPARE(lengthOf(f), 12);
    // 0xFF padding dropped, a NUL cuts the text, an empty remark stays empty.
    QCOMPARE(row(page->areaTable(), 0), (QStringList{"1", "Bob's \"Den\"", "3"}));
    QCOMPARE(row(page->areaTable(), 1), (QStringList{"2", "Kit", "2"}));
    QCOMPARE(row(page->areaTable(), 2), (QStringList{"3", "", "1"}));
    QCOMPARE(page->totalAreasText(), QStringLiteral("3"));
    QCOMPARE(page->currentAreaText(), QStringLiteral("1-Bob's \"Den\""));
    QCOMPARE(column(page->channelTable(), 0), (QStringList{"1", "2", "8"}));
    QCOMPARE(column(page->channelTable(), 1), (QStringList{"Lamp A", "Lamp B", "Strip"}));
    QCOMPARE(page->currentChannelText(), QStringLiteral("1-Lamp A"));

    // Another area: its channels only; channel 5 (area 5 of 3) is in none.
    m_sim.clearLog();
    QTest::mouseClick(page->areaTable()->viewport(), Qt::LeftButton, {},
                      page->areaTable()->visualItemRect(page->areaTable()->item(2, 0)).center());
    QCOMPARE(page->currentAreaText(), QStringLiteral("3-"));
    waitIdle(page);
    QCOMPARE(requests(m_sim.sent()), QStringList{"f00e:06"});
    QCOMPARE(column(page->channelTable(), 0), QStringList{"6"});
    QCOMPARE(page->currentChannelText(), QStringLiteral("6-Hall"));
    page->areaTableWidgetItemClicked(page->areaTable()->item(1, 0));
    waitIdle(page);
    QCOMPARE(column(page->channelTable(), 0), (QStringList{"3", "7"}));

    // The same area again sends nothing; a channel click sends nothing.
    m_sim.clearLog();
    page->areaTableWidgetItemClicked(page->areaTable()->item(1, 1));
    page->channelTableWidgetItemClicked(page->channelTable()->item(1, 0));
    waitIdle(page);
    QCOMPARE(page->currentChannelText(), QStringLiteral("7-Oven"));
    QVERIFY(m_sim.sent().isEmpty());

    // A re-read keeps the picked rows.
    read();
    QCOMPARE(page->currentAreaText(), QStringLiteral("2-Kit"));
    QCOMPARE(page->currentChannelText(), QStringLiteral("7-Oven"));

    // The help box: the page's info text as title.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page->helpIcon(), &press);
    QCOMPARE(m_prompts->informations.size(), 1);
    QVERIFY(m_prompts->informations.first().startsWith(QStringLiteral("1-40-VOQ|In the area settings, you will divide")));
    QVERIFY(m_prompts->informations.first().contains(QStringLiteral("separately.\r\n-\tDouble-click on any dimmer")));
    QVERIFY(m_prompts->informations.first().endsWith(QStringLiteral("then press Save and Exit.")));
}

void TestAreaPage::mirrorsAreasOfTheDmxControllerOnly()
{
    // A stale row of area 3, whose remark is now empty, is removed.
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_project_area(area_id,subnet_id,device_id,area_no,"
                                                "area_remark,scene_type) values(7,1,40,3,'Old',2)")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_project_area(area_id,subnet_id,device_id,area_no,"
                                                "area_remark,scene_type) values(1,9,9,1,'Other',2)")));
    open(kDmx, 32);
    read();
    QCOMPARE(shell("select area_id,subnet_id,device_id,area_no,area_remark,scene_type from tbl_project_area "
                   "order by subnet_id,area_no"),
             (QStringList{"2|1|40|1|Bob's \"Den\"|2", "3|1|40|2|Kit|2", "1|9|9|1|Other|2"}));

    // A relay module writes nothing.
    open(kRelay, 428);
    read();
    QCOMPARE(shell("select count(*) from tbl_project_area where device_id=41"), QStringList{"0"});
}

void TestAreaPage::readFailures_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("areaRemarks");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<QString>("currentChannel");

    QTest::newRow("firmware") << QJsonObject{{"silent", true}, {"ops", QJsonArray{0xEFFD}}} << QJsonObject()
                              << "Get Firmware Version (Time Out)!" << QStringList() << "" << QStringList() << "";
    QTest::newRow("system configuration") << QJsonObject{{"silent", true}, {"ops", QJsonArray{0x0004}}} << QJsonObject()
                                          << "Get System Configuration (Time Out)!" << QStringList() << ""
                                          << QStringList() << "";
    QTest::newRow("area 3 of 5") << QJsonObject()
                                 << QJsonObject{{"sysconfig", sysconfig(5, {1, 2, 3, 4, 5})},
                                                {"silent_area_remarks", QJsonArray{3}}}
                                 << "Get 3th Area Comment (Time Out)!" << QStringList{"Bob's \"Den\"", "Kit"} << ""
                                 << QStringList() << "";
    QTest::newRow("channel 2 of area 1") << QJsonObject() << QJsonObject{{"silent_channel_remarks", QJsonArray{2}}}
                                         << "Get 2th Channel Comment (Time Out)!"
                                         << QStringList{"Bob's \"Den\"", "Kit", ""} << "3" << QStringList{"1"} << "";
}

void TestAreaPage::readFailures()
{
    QFETCH(QJsonObject, faults);
    QFETCH(QJsonObject, memory);
    QFETCH(QString, message);
    QFETCH(QStringList, areaRemarks);
    QFETCH(QString, total);
    QFETCH(QStringList, channels);
    QFETCH(QString, currentChannel);

    m_sim.setFaults(1, kRelay, faults);
    m_sim.setMemory(1, kRelay, memory);
    AreaTemplate0 *page = open(kRelay, 428);
    read();
    QCOMPARE(m_messages.texts(), QStringList{message});
    QCOMPARE(m_messages.kinds(), QList<int>{int(InfoAudioError)});
    QCOMPARE(column(page->areaTable(), 1), areaRemarks);
    QCOMPARE(page->totalAreasText(), total);
    QCOMPARE(column(page->channelTable(), 0), channels);
    QCOMPARE(page->currentChannelText(), currentChannel);
    if (channels.isEmpty() && message != QLatin1String("Get 2th Channel Comment (Time Out)!"))
        QVERIFY(framesOf(m_sim.sent(), 0xF00E).isEmpty());
}

void TestAreaPage::moduleWithoutAreas()
{
    m_sim.setMemory(1, kRelay, QJsonObject{{"sysconfig", sysconfig(0, {0, 0, 0})}});
    AreaTemplate0 *page = open(kRelay, 428);
    read();
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(page->areaTable()->rowCount(), 0);
    QCOMPARE(page->totalAreasText(), QStringLiteral("0"));
    QCOMPARE(page->currentAreaText(), QString());
    QCOMPARE(requests(m_sim.sent()), (QStringList{"effd:", "0004:"}));
}

void TestAreaPage::areaPickedDuringReadIsListedAfterIt()
{
    AreaTemplate0 *page = open(kRelay, 428);
    read();
    // Each channel remark now comes late: the read of area 2 takes a while.
    m_sim.setFaults(1, kRelay, QJsonObject{{"delay_ms", 20}, {"ops", QJsonArray{0xF00E}}});
    page->areaTableWidgetItemClicked(page->areaTable()->item(1, 0));
    QVERIFY(page->threadRunning());
    QCOMPARE(page->currentAreaText(), QStringLiteral("2-Kit"));
    page->areaTableWidgetItemClicked(page->areaTable()->item(2, 0));
    // Still the area whose channels are being listed.
    QCOMPARE(page->currentAreaText(), QStringLiteral("2-Kit"));
    QTRY_COMPARE_WITH_TIMEOUT(page->currentAreaText(), QStringLiteral("3-"), 10000);
    waitIdle(page);
    QCOMPARE(column(page->channelTable(), 0), QStringList{"6"});
    QCOMPARE(page->currentAreaRow(), 2);
    QCOMPARE(m_messages.texts(), QStringList());
}

void TestAreaPage::commentAndSetupNeedARead()
{
    m_sim.setFaults(1, kRelay, QJsonObject{{"silent", true}, {"ops", QJsonArray{0x0004}}});
    AreaTemplate0 *page = open(kRelay, 428);
    read();
    m_messages.clear();
    page->pushButtonComment_clicked();
    QCOMPARE(m_messages.texts(), QStringList{kNotRead});
    QCOMPARE(m_prompts->runs, 0);

    // The setup opens anyway, with the single area "1-" and no channels;
    // its Save sends nothing.
    m_sim.clearLog();
    QStringList picker;
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<AreaSetupDlg *>(d);
        m_messages.watch(dialog);
        for (int i = 0; i < dialog->areaPicker()->count(); ++i)
            picker << dialog->areaPicker()->itemText(i);
        QVERIFY(items(dialog->waitingList()).isEmpty());
        QVERIFY(items(dialog->currentList()).isEmpty());
        dialog->pushButtonOk_clicked();
        QTRY_VERIFY(!dialog->threadRunning());
        dialog->close();
    };
    QTest::mouseClick(page->setupButton(), Qt::LeftButton);
    QCOMPARE(m_prompts->runs, 1);
    QCOMPARE(picker, QStringList{"1-"});
    QVERIFY(m_sim.sent().isEmpty());
}

void TestAreaPage::setupMovesAChannelAndRereads()
{
    AreaTemplate0 *page = open(kDmx, 32);
    read();
    m_sim.clearLog();
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<AreaSetupDlg *>(d);
        m_messages.watch(dialog);
        QCOMPARE(dialog->areaPicker()->itemText(0), QStringLiteral("1-Bob's \"Den\""));
        QCOMPARE(dialog->areaPicker()->count(), 3);
        QCOMPARE(items(dialog->waitingList()), (QStringList{"4", "5"}));
        QCOMPARE(items(dialog->currentList()), (QStringList{"1", "2", "8"}));
        dialog->areaPicker()->setCurrentIndex(1);
        QCOMPARE(items(dialog->currentList()), (QStringList{"3", "7"}));
        // A press ticks a channel; ">>" moves the ticked ones only.
        emit dialog->waitingList()->itemPressed(dialog->waitingList()->item(1));
        QTest::mouseClick(buttonOf(dialog, "pushButtonRight"), Qt::LeftButton);
        QCOMPARE(items(dialog->waitingList()), QStringList{"4"});
        QCOMPARE(items(dialog->currentList()), (QStringList{"3", "5", "7"}));
        QTest::mouseClick(buttonOf(dialog, "pushButtonOk"), Qt::LeftButton);
        QTRY_VERIFY(!dialog->threadRunning());
        QVERIFY(dialog->setupSaved);
        // Saved: closing asks nothing.
        dialog->close();
        QVERIFY(!dialog->isVisible());
    };
    QTest::mouseClick(page->setupButton(), Qt::LeftButton);
    QVERIFY(m_prompts->warnings.isEmpty());
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0x0006);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(lengthOf(writes.first()), 22);
    QCOMPARE(dataOf(writes.first()).toHex(), QByteArray("0128030101020002030201"));
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    // The page reads everything again.
    waitIdle(page);
    QCOMPARE(requests(m_sim.sent()).mid(1, 2), (QStringList{"effd:", "0004:"}));
    QCOMPARE(column(page->areaTable(), 2), (QStringList{"3", "3", "1"}));
}

void TestAreaPage::setupRefusals()
{
    AreaTemplate0 *page = open(kRelay, 428);
    read();
    m_messages.clear();
    m_sim.clearLog();
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<AreaSetupDlg *>(d);
        m_messages.watch(dialog);
        // Clear All answered No changes nothing.
        m_prompts->answer = QMessageBox::No;
        QTest::mouseClick(buttonOf(dialog, "pushButtonClearAll"), Qt::LeftButton);
        QCOMPARE(items(dialog->currentList()), (QStringList{"1", "2", "8"}));
        // Yes: one area left, every channel waiting.
        m_prompts->answer = QMessageBox::Yes;
        QTest::mouseClick(buttonOf(dialog, "pushButtonClearAll"), Qt::LeftButton);
        QCOMPARE(dialog->areaPicker()->count(), 1);
        QCOMPARE(items(dialog->waitingList()).size(), 8);
        QTest::mouseClick(buttonOf(dialog, "pushButtonClearAll"), Qt::LeftButton);
        QTest::mouseClick(buttonOf(dialog, "pushButtonLeft"), Qt::LeftButton);
        QTest::mouseClick(buttonOf(dialog, "pushButtonAreaCreate"), Qt::LeftButton);
        // Everything ticked and moved: nothing waits any more.
        QTest::mouseClick(buttonOf(dialog, "pushButtonChannelWaitingSelectAll"), Qt::LeftButton);
        QTest::mouseClick(buttonOf(dialog, "pushButtonRight"), Qt::LeftButton);
        QTest::mouseClick(buttonOf(dialog, "pushButtonRight"), Qt::LeftButton);
        QTest::mouseClick(buttonOf(dialog, "pushButtonAreaCreate"), Qt::LeftButton);
        QCOMPARE(dialog->areaPicker()->count(), 1);
        m_prompts->answer = QMessageBox::No;
        dialog->close();
    };
    QTest::mouseClick(page->setupButton(), Qt::LeftButton);
    QCOMPARE(m_messages.texts(),
             (QStringList{"Empty area,don't need to clear again!", "Channel in current area does not exist!",
                          "Channel in current area does not exist!", "Channel for allocation does not exist!",
                          "Channel for allocation does not exist!"}));
    QCOMPARE(m_prompts->warnings,
             (QStringList{"warning|Are you sure to clear all previous area?",
                          "warning|Are you sure to clear all previous area?",
                          "warning|The data has been changed,do you want to save it?"}));
    // Closed with No: nothing sent, no re-read.
    QVERIFY(m_sim.sent().isEmpty());
    QCOMPARE(*page->sysConfig(), (QStringList{"3", "1", "1", "2", "0", "0", "3", "2", "1"}));
}

void TestAreaPage::setupFailureKeepsThePage()
{
    m_sim.setMemory(1, kRelay, QJsonObject{{"write_result:area_setup", 0xF5}});
    AreaTemplate0 *page = open(kRelay, 428);
    read();
    m_messages.clear();
    m_sim.clearLog();
    bool saved = true;
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<AreaSetupDlg *>(d);
        m_messages.watch(dialog);
        tick(dialog->currentList(), QStringLiteral("2"));
        QTest::mouseClick(buttonOf(dialog, "pushButtonLeft"), Qt::LeftButton);
        dialog->pushButtonOk_clicked();
        QTRY_VERIFY(!dialog->threadRunning());
        saved = dialog->setupSaved;
        m_prompts->answer = QMessageBox::No;
        dialog->close();
    };
    QTest::mouseClick(page->setupButton(), Qt::LeftButton);
    QVERIFY(!saved);
    QCOMPARE(m_messages.texts(), QStringList{"Failed To Save Area Setup!"});
    QCOMPARE(requests(m_sim.sent()), QStringList{"0006:012903010002000003020" "1"});
    QCOMPARE(*page->sysConfig(), (QStringList{"3", "1", "1", "2", "0", "0", "3", "2", "1"}));
    QCOMPARE(m_sim.memory(1, kRelay).value("sysconfig").toString(), sysconfig(3, {1, 1, 2, 0, 5, 3, 2, 1}));
}

void TestAreaPage::setupCloseQuestion()
{
    AreaTemplate0 *page = open(kRelay, 428);
    read();
    m_sim.clearLog();
    bool stayed = false;
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<AreaSetupDlg *>(d);
        m_messages.watch(dialog);
        // A channel moved out and back is no change.
        tick(dialog->currentList(), QStringLiteral("8"));
        QTest::mouseClick(buttonOf(dialog, "pushButtonLeft"), Qt::LeftButton);
        tick(dialog->waitingList(), QStringLiteral("8"));
        QTest::mouseClick(buttonOf(dialog, "pushButtonRight"), Qt::LeftButton);
        dialog->pushButtonOk_clicked();
        QTRY_VERIFY(!dialog->threadRunning());
        QVERIFY(m_prompts->warnings.isEmpty());
        // A real move: closing asks; Yes saves and keeps the dialog open.
        tick(dialog->currentList(), QStringLiteral("8"));
        QTest::mouseClick(buttonOf(dialog, "pushButtonLeft"), Qt::LeftButton);
        m_prompts->answer = QMessageBox::Yes;
        dialog->close();
        stayed = dialog->isVisible();
        QTRY_VERIFY(!dialog->threadRunning());
        dialog->close();
    };
    QTest::mouseClick(page->setupButton(), Qt::LeftButton);
    QVERIFY(stayed);
    QCOMPARE(m_prompts->warnings, QStringList{"warning|The data has been changed,do you want to save it?"});
    QCOMPARE(framesOf(m_sim.sent(), 0x0006).size(), 1);
    QCOMPARE(dataOf(framesOf(m_sim.sent(), 0x0006).first()).toHex(), QByteArray("0129030101020000030200"));
}

void TestAreaPage::commentSavesChangedRowsOnly()
{
    AreaTemplate0 *page = open(kDmx, 32);
    read();
    m_messages.clear();
    m_sim.clearLog();
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<AreaCommentDlg *>(d);
        m_messages.watch(dialog);
        EditListCtrl *table = dialog->remarkTable();
        QCOMPARE(column(table, 1), (QStringList{"Bob's \"Den\"", "Kit", ""}));
        // Area 2 renamed; area 1 typed back unchanged.
        table->cellDoubleClicked(1, 1);
        qobject_cast<QLineEdit *>(table->cellWidget(1, 1))->setText(QStringLiteral("Kitchen"));
        table->cellDoubleClicked(0, 1);
        qobject_cast<QLineEdit *>(table->cellWidget(0, 1))->setText(QStringLiteral("Bob's \"Den\""));
        // A text over 20 bytes is cut on a character boundary.
        table->cellDoubleClicked(2, 1);
        qobject_cast<QLineEdit *>(table->cellWidget(2, 1))->setText(QString::fromUtf8("ΚαθιστικόΑΒΓ"));
        QVERIFY(dialog->commentChanged());
        dialog->pushButtonOk_clicked();
        QTRY_VERIFY(!dialog->threadRunning());
        QVERIFY(!dialog->commentChanged());
        dialog->close();
        QVERIFY(!dialog->isVisible());
    };
    QTest::mouseClick(page->commentButton(), Qt::LeftButton);
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0xF00C);
    QCOMPARE(writes.size(), 2);
    for (const QByteArray &f : writes)
        QCOMPARE(lengthOf(f), 32);
    QCOMPARE(dataOf(writes.at(0)).toHex(), QByteArray("024b69746368656e") + QByteArray(26, '0'));
    // 10 Greek letters fill the 20 bytes (no terminating zero); the next
    // letter would not fit.
    QCOMPARE(dataOf(writes.at(1)), QByteArray(1, '\3') + QString::fromUtf8("ΚαθιστικόΑ").toUtf8());
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(column(page->areaTable(), 1),
             (QStringList{"Bob's \"Den\"", "Kitchen", QString::fromUtf8("ΚαθιστικόΑ")}));
    QCOMPARE(page->currentAreaText(), QStringLiteral("1-Bob's \"Den\""));
    QCOMPARE(shell("select area_no,area_remark from tbl_project_area where device_id=40 order by area_no"),
             (QStringList{"1|Bob's \"Den\"", "2|Kitchen", QString::fromUtf8("3|ΚαθιστικόΑ")}));
}

void TestAreaPage::commentTimeOutStopsTheSave()
{
    AreaTemplate0 *page = open(kRelay, 428);
    read();
    page->areaTableWidgetItemClicked(page->areaTable()->item(1, 0));
    waitIdle(page);
    m_messages.clear();
    m_sim.clearLog();
    m_sim.setFaults(1, kRelay, QJsonObject{{"silent", true}, {"ops", QJsonArray{0xF00C}}});
    bool stillChanged = false;
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<AreaCommentDlg *>(d);
        m_messages.watch(dialog);
        EditListCtrl *table = dialog->remarkTable();
        table->cellDoubleClicked(1, 1);
        qobject_cast<QLineEdit *>(table->cellWidget(1, 1))->setText(QStringLiteral("Kitchen"));
        dialog->pushButtonOk_clicked();
        QTRY_VERIFY(!dialog->threadRunning());
        stillChanged = dialog->commentChanged();
        m_prompts->answer = QMessageBox::No;
        dialog->close();
    };
    QTest::mouseClick(page->commentButton(), Qt::LeftButton);
    QVERIFY(stillChanged);
    QCOMPARE(m_messages.texts(), QStringList{"Save the 2th Comment(Time Out)!"});
    QCOMPARE(framesOf(m_sim.sent(), 0xF00C).size(), 3);
    QCOMPARE(column(page->areaTable(), 1), (QStringList{"Bob's \"Den\"", "Kit", ""}));
    QCOMPARE(page->currentAreaText(), QStringLiteral("2-Kit"));
}

void TestAreaPage::failedMirrorIsReportedAndRolledBack()
{
    AreaTemplate0 *page = open(kDmx, 32);
    read();
    // From now on the app project refuses new area rows.
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("create trigger refuse_area before insert on tbl_project_area "
                                                "begin select raise(abort, 'refused'); end")));
    m_messages.clear();
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<AreaCommentDlg *>(d);
        m_messages.watch(dialog);
        EditListCtrl *table = dialog->remarkTable();
        table->cellDoubleClicked(1, 1);
        qobject_cast<QLineEdit *>(table->cellWidget(1, 1))->setText(QStringLiteral("Kitchen"));
        dialog->pushButtonOk_clicked();
        QTRY_VERIFY(!dialog->threadRunning());
        dialog->close();
    };
    QTest::mouseClick(page->commentButton(), Qt::LeftButton);
    QCOMPARE(m_messages.texts(),
             QStringList{"The comments were saved, but the app project areas could not be updated!"});
    // Each area's delete was rolled back with its insert.
    QCOMPARE(shell("select area_no,area_remark from tbl_project_area where device_id=40 order by area_no"),
             (QStringList{"1|Bob's \"Den\"", "2|Kit"}));

    m_messages.clear();
    read();
    QCOMPARE(m_messages.texts(), QStringList{"The app project areas could not be updated!"});
    QCOMPARE(column(page->areaTable(), 1), (QStringList{"Bob's \"Den\"", "Kitchen", ""}));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("drop trigger refuse_area")));
}

QTEST_MAIN(TestAreaPage)
#include "tst_areapage.moc"
