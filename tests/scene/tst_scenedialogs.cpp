// The scene dialogs against simulated modules: the scene setup dialog (reads,
// the writes of changed scenes only, the running-time limit, levels kept as
// read, on-site run), its dimmer twin on the 0-255 scale, the scene resume
// dialog and the scene remark dialog with the app project's scene rows.
#include "BusWaits.h"
#include "SceneHarness.h"

#include "controls/EditListCtrl.h"
#include "controls/MultiListCtrl.h"
#include "controls/ScrollBar.h"
#include "controls/TimeCtrl.h"
#include "core/widgets/ThreadComboBox.h"
#include "pages/scene/RemarkCommentDlg.h"
#include "pages/scene/SceneResumeDlg.h"
#include "pages/scene/SceneSetupDlg.h"
#include "pages/scene/SceneTemplate0.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QPushButton>

using namespace sctest;

namespace {
QJsonObject withKnob(const char *knob, const QJsonValue &value)
{
    QJsonObject memory = sceneModule();
    memory.insert(QLatin1String(knob), value);
    return memory;
}

QStringList dataOfOp(const QList<QByteArray> &frames, quint16 op)
{
    QStringList out;
    for (const QByteArray &f : framesOf(frames, op))
        out << hexOf(dataOf(f));
    return out;
}

// A running time entered into the open editor of a scene row.
void typeTime(SceneSetupDlg *dialog, int row, const QString &text)
{
    auto *editor = qobject_cast<TimeCtrl *>(dialog->sceneTable()->cellWidget(row, 2));
    QVERIFY(editor);
    {
        const QSignalBlocker quiet(editor);
        editor->setText(text);
    }
    emit editor->timeCtrlValueChanged();
}

// An entry chosen in the open combo-box editor of a cell.
void choose(MultiListCtrl *table, int row, int column, int index)
{
    auto *box = qobject_cast<QComboBox *>(table->cellWidget(row, column));
    QVERIFY(box);
    box->setCurrentIndex(index);
}

template<typename Dialog>
void save(Dialog *dialog)
{
    dialog->pushButtonOk_clicked();
    waitIdle(dialog);
}
} // namespace

class TestSceneDialogs : public QObject, public PageFixture<SceneTemplate0>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void setupWritesChangedScenesInOrder();
    void setupKeepsUneditedLevels();
    void setupRunningTimeLimit_data();
    void setupRunningTimeLimit();
    void setupNeverWritesAnUnreadScene();
    void setupWriteRefused();
    void setupOnSiteRun();
    void dimmerLevelsOnTheByteScale_data();
    void dimmerLevelsOnTheByteScale();
    void resumeReadsAndWritesBothArrays();
    void resumeReadFailures();
    void commentWritesChangedRemarks();
    void commentKeepsTheProjectScenesOfTheDmxController();
    void commentStopsAtTheFirstTimeOut();
    void commentProjectRowsAreOneTransaction();

private:
    SceneTemplate0 *openRead();
};

void TestSceneDialogs::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kRelay, kRelayType, "VOQ-R8 V4.13", sceneModule()),
                                   device(1, kDmx, 32, "VOQ-DMX48 V1.00", sceneModule())}));
    QVERIFY(connectTool(m_sim));
}

void TestSceneDialogs::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kRelay, sceneModule());
    m_sim.setMemory(1, kDmx, sceneModule());
    setChannelCount(kRelayType, 12);
    gl_sqlite3db.execDML(QStringLiteral("delete from tbl_project_scene"));
    m_sim.clearLog();
    resetSeams();
}

void TestSceneDialogs::cleanup()
{
    finish();
}

SceneTemplate0 *TestSceneDialogs::openRead()
{
    SceneTemplate0 *page = openPage<SceneTemplate0>(kRelay, kRelayType, true);
    m_sim.clearLog();
    return page;
}

void TestSceneDialogs::setupWritesChangedScenesInOrder()
{
    // The frames sent are counted: the answering device is waited for as on
    // a real bus, so that a late answer never makes the tool send again.
    voqtest::RealBusWaits waits;
    SceneTemplate0 *page = openRead();
    runDialog<SceneSetupDlg>(page->setupButton(), [&](SceneSetupDlg *dialog) {
        // Every listed scene is read again on opening.
        QCOMPARE(requests(m_sim.sent()), (QStringList{"0000:0101", "0000:0102", "0000:0103"}));
        QCOMPARE(dialog->currentSceneText(), QStringLiteral("1"));
        QCOMPARE(column(dialog->channelTable(), 2), (QStringList{"Off", "On"}));

        // Nothing edited: nothing sent, nothing said.
        m_sim.clearLog();
        m_messages.clear();
        save(dialog);
        QVERIFY(m_sim.sent().isEmpty());
        QCOMPARE(m_messages.texts(), QStringList());

        // Scene 2 only: 90 s and its channels 1 and 2 as read (100, 0).
        dialog->sceneTableWidgetItemClicked(dialog->sceneTable()->item(1, 0));
        typeTime(dialog, 1, QStringLiteral("1:30"));
        save(dialog);
        QCOMPARE(dataOfOp(m_sim.sent(), 0x0008), QStringList{"0102005a6400"});
        QCOMPARE(lengthOf(framesOf(m_sim.sent(), 0x0008).first()), 15 + 2);
        QCOMPARE(m_messages.texts(), QStringList{"Success!"});
        QCOMPARE(column(page->sceneTable(), 2), (QStringList{"0:59", "1:30", "1092:15"}));
        QVERIFY(!dialog->isChanged());

        // One change for all: every scene written, one request each, in table order.
        m_sim.clearLog();
        dialog->syncTimeBox()->setChecked(true);
        dialog->sceneTableWidgetItemClicked(dialog->sceneTable()->item(2, 0));
        typeTime(dialog, 2, QStringLiteral("0:7"));
        save(dialog);
        QCOMPARE(dataOfOp(m_sim.sent(), 0x0008), (QStringList{"010100070001", "010200076400", "010300070000"}));
        QCOMPARE(column(page->sceneTable(), 2), (QStringList{"0:7", "0:7", "0:7"}));
    });
    QCOMPARE(m_sim.memory(1, kRelay).value("scenes").toObject().value("1:2").toObject().value("time").toInt(), 7);
}

void TestSceneDialogs::setupKeepsUneditedLevels()
{
    // Channel 2 of scene 1 came as 1: it shows On and goes back as 1; the
    // edited channel 1 goes out as 100.
    SceneTemplate0 *page = openRead();
    runDialog<SceneSetupDlg>(page->setupButton(), [&](SceneSetupDlg *dialog) {
        dialog->sceneTableWidgetItemClicked(dialog->sceneTable()->item(0, 0));
        dialog->channelTableWidgetItemClicked(dialog->channelTable()->item(0, 0));
        choose(dialog->channelTable(), 0, 2, 1);
        m_sim.clearLog();
        save(dialog);
        QCOMPARE(dataOfOp(m_sim.sent(), 0x0008), QStringList{"0101003b6401"});
        // The page's scene is scene 1: its channel states follow.
        QCOMPARE(column(page->channelTable(), 2), (QStringList{"On", "On"}));

        // All channels off at once, scene 2 untouched.
        dialog->syncLevelBox()->setChecked(true);
        dialog->channelTableWidgetItemClicked(dialog->channelTable()->item(1, 0));
        choose(dialog->channelTable(), 1, 2, 0);
        m_sim.clearLog();
        save(dialog);
        QCOMPARE(dataOfOp(m_sim.sent(), 0x0008), QStringList{"0101003b0000"});
        QCOMPARE(column(page->channelTable(), 2), (QStringList{"Off", "Off"}));
    });
}

void TestSceneDialogs::setupRunningTimeLimit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("sentTime");   // bytes 2-3 of the write
    QTest::newRow("59:59") << "59:59" << "" << "0e0f";
    QTest::newRow("60:0") << "60:0" << "" << "0e10";
    QTest::newRow("60:1") << "60:1" << "Over allowable time 60 minute" << "0e10";
    QTest::newRow("60:59") << "60:59" << "Over allowable time 60 minute" << "0e10";
}

void TestSceneDialogs::setupRunningTimeLimit()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, sentTime);
    SceneTemplate0 *page = openRead();
    runDialog<SceneSetupDlg>(page->setupButton(), [&](SceneSetupDlg *dialog) {
        dialog->sceneTableWidgetItemClicked(dialog->sceneTable()->item(0, 0));
        m_messages.clear();
        typeTime(dialog, 0, typed);
        QCOMPARE(m_messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        m_sim.clearLog();
        save(dialog);
        const QStringList sent = dataOfOp(m_sim.sent(), 0x0008);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().mid(4, 4), sentTime);
        if (!message.isEmpty())
            QCOMPARE(page->sceneTable()->item(0, 2)->text(), QStringLiteral("60:0"));
    });
}

void TestSceneDialogs::setupNeverWritesAnUnreadScene()
{
    SceneTemplate0 *page = openRead();
    m_sim.setMemory(1, kRelay, withKnob("silent_scenes", QJsonArray{"1:2"}));
    runDialog<SceneSetupDlg>(page->setupButton(), [&](SceneSetupDlg *dialog) {
        QCOMPARE(m_messages.texts(), QStringList{"Get 2th Scene Channel Status (Time Out)!"});
        // The reading stopped at scene 2: scene 3 was not asked for.
        QCOMPARE(requests(m_sim.sent()), (QStringList{"0000:0101", "0000:0102", "0000:0102", "0000:0102"}));
        dialog->syncTimeBox()->setChecked(true);
        dialog->sceneTableWidgetItemClicked(dialog->sceneTable()->item(0, 0));
        typeTime(dialog, 0, QStringLiteral("0:9"));
        m_sim.clearLog();
        m_messages.clear();
        save(dialog);
        // Scene 1 written; scene 2, whose levels are unknown, is not, and the
        // save ends there.
        QCOMPARE(dataOfOp(m_sim.sent(), 0x0008), QStringList{"010100090001"});
        QCOMPARE(m_messages.texts().size(), 1);
        QVERIFY(m_messages.texts().first().contains(QStringLiteral("2th Scene")));
        QVERIFY(dialog->isChanged());
        QCOMPARE(column(page->sceneTable(), 2), (QStringList{"0:9", "60:0", "1092:15"}));
    });
    QCOMPARE(m_sim.memory(1, kRelay).value("scenes").toObject().value("1:2").toObject().value("levels").toString(),
             QStringLiteral("64000000"));
}

void TestSceneDialogs::setupWriteRefused()
{
    SceneTemplate0 *page = openRead();
    runDialog<SceneSetupDlg>(page->setupButton(), [&](SceneSetupDlg *dialog) {
        dialog->syncTimeBox()->setChecked(true);
        dialog->sceneTableWidgetItemClicked(dialog->sceneTable()->item(0, 0));
        typeTime(dialog, 0, QStringLiteral("0:4"));
        m_sim.setMemory(1, kRelay, withKnob("silent_scene_writes", QJsonArray{"1:2"}));
        m_messages.clear();
        m_sim.clearLog();
        save(dialog);
        QCOMPARE(m_messages.texts(), QStringList{"Save 2th Scene Setup (Time Out)!"});
        QCOMPARE(framesOf(m_sim.sent(), 0x0008).size(), 1 + 3);   // scene 1, then three tries of scene 2
        QCOMPARE(column(page->sceneTable(), 2), (QStringList{"0:4", "60:0", "1092:15"}));

        // A refusal byte stops it as well; a second save starts at the scenes still marked.
        m_sim.setMemory(1, kRelay, withKnob("write_result:scene", 0xF5));
        m_messages.clear();
        m_sim.clearLog();
        save(dialog);
        QCOMPARE(m_messages.texts(), QStringList{"Failed To Save 2th Scene Setup (Time Out)!"});
        QCOMPARE(dataOfOp(m_sim.sent(), 0x0008), QStringList{"010200046400"});
        m_sim.setMemory(1, kRelay, sceneModule());
        m_messages.clear();
        m_sim.clearLog();
        save(dialog);
        QCOMPARE(dataOfOp(m_sim.sent(), 0x0008), (QStringList{"010200046400", "010300040000"}));
        QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    });
}

void TestSceneDialogs::setupOnSiteRun()
{
    SceneTemplate0 *page = openRead();
    runDialog<SceneSetupDlg>(page->setupButton(), [&](SceneSetupDlg *dialog) {
        m_sim.clearLog();
        dialog->onSiteBox()->setChecked(true);
        waitIdle(dialog);
        // Channel 1 off, channel 2 on (read as 1): 0 and 100.
        QCOMPARE(dataOfOp(m_sim.sent(), 0xF074), QStringList{"01010064"});
        QCOMPARE(lengthOf(framesOf(m_sim.sent(), 0xF074).first()), 13 + 2);
        dialog->sceneTableWidgetItemClicked(dialog->sceneTable()->item(1, 0));
        dialog->onSiteBox()->setChecked(false);
        waitIdle(dialog);
        QCOMPARE(dataOfOp(m_sim.sent(), 0xF076), QStringList{"0102"});
        QCOMPARE(lengthOf(framesOf(m_sim.sent(), 0xF076).first()), 13);
        m_sim.setMemory(1, kRelay, withKnob("write_result:onsite", 0x00));
        m_messages.clear();
        dialog->onSiteBox()->setChecked(true);
        waitIdle(dialog);
        QCOMPARE(m_messages.texts(), QStringList{"Failed To On-Site Run Scene!"});
        QVERIFY(!dialog->isChanged());
    });
}

void TestSceneDialogs::dimmerLevelsOnTheByteScale_data()
{
    QTest::addColumn<bool>("to255");
    QTest::addColumn<QString>("deviceLevels");   // channels 1 and 2 as the module keeps them
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("setChannel2");
    QTest::addColumn<QString>("sentLevels");
    QTest::newRow("0-255: 2 and 50") << true << "0232" << QStringList{"5", "128"} << 255 << "0264";
    QTest::newRow("0-255: 1 and 100") << true << "0164" << QStringList{"3", "255"} << 128 << "0132";
    QTest::newRow("percent") << false << "0232" << QStringList{"2", "50"} << 51 << "0233";
}

void TestSceneDialogs::dimmerLevelsOnTheByteScale()
{
    QFETCH(bool, to255);
    QFETCH(QString, deviceLevels);
    QFETCH(QStringList, shown);
    QFETCH(int, setChannel2);
    QFETCH(QString, sentLevels);
    QJsonObject memory = sceneModule();
    memory.insert("scenes", QJsonObject{{"1:1", QJsonObject{{"time", 5}, {"levels", deviceLevels}}}});
    m_sim.setMemory(1, kDmx, memory);
    m_sim.clearLog();

    ThreadTableWidget scenes;
    scenes.setColumnCount(3);
    scenes.appendRow({"1", "", "0:5"});
    ThreadTableWidget channels;
    channels.setColumnCount(3);
    channels.appendRow({"1", "", ""});
    channels.appendRow({"2", "", ""});
    SceneDimmerSetupDlg dialog;
    dialog.setDeviceInfo(1, kDmx, 32, QStringLiteral("1-40-VOQ"), QStringLiteral("VOQ"), QString());
    m_messages.watch(&dialog);
    dialog.ownerSceneTable = &scenes;
    dialog.ownerChannelTable = &channels;
    dialog.areaNo = 1;
    dialog.sceneRow = 0;
    dialog.channelRow = 0;
    dialog.intensityChangeTo255 = to255;
    dialog.show();
    dialog.initDlgCtrl();
    waitIdle(&dialog);
    QCOMPARE(column(dialog.channelTable(), 2), shown);

    // Channel 2 edited, channel 1 left alone: channel 1 goes back as read.
    dialog.channelTableWidgetItemClicked(dialog.channelTable()->item(1, 0));
    auto *bar = qobject_cast<ScrollBar *>(dialog.channelTable()->cellWidget(1, 2));
    QVERIFY(bar);
    bar->setValue(setChannel2);
    m_sim.clearLog();
    save(&dialog);
    QCOMPARE(dataOfOp(m_sim.sent(), 0x0008), QStringList{"01010005" + sentLevels});
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
}

void TestSceneDialogs::resumeReadsAndWritesBothArrays()
{
    SceneTemplate0 *page = openRead();
    runDialog<SceneResumeDlg>(page->resumeButton(), [&](SceneResumeDlg *dialog) {
        QCOMPARE(requests(m_sim.sent()), (QStringList{"f051:", "f055:"}));
        QCOMPARE(row(dialog->areaTable(), 0),
                 (QStringList{"1", "Resume the same scene as before power off", "Scene before power off"}));
        QCOMPARE(row(dialog->areaTable(), 1), (QStringList{"2", "Specify Scene", "5"}));

        // A scene typed into area 2; area 1 (mode 0) keeps its scene byte 7.
        dialog->areaTableWidgetItemClicked(dialog->areaTable()->item(1, 0));
        auto *edit = qobject_cast<QLineEdit *>(dialog->areaTable()->cellWidget(1, 2));
        QVERIFY(edit);
        edit->setText(QStringLiteral("9"));
        QVERIFY(dialog->isChanged());
        m_sim.clearLog();
        save(dialog);
        QCOMPARE(requests(m_sim.sent()), (QStringList{"f053:0001", "f057:0709"}));
        QCOMPARE(lengthOf(framesOf(m_sim.sent(), 0xF053).first()), 11 + 2);
        QCOMPARE(m_messages.texts(), QStringList{"Success!"});

        // "Specify Scene" for area 1 starts it at scene 0 and sends mode 1.
        dialog->areaTableWidgetItemClicked(dialog->areaTable()->item(0, 0));
        choose(dialog->areaTable(), 0, 1, 1);
        m_sim.clearLog();
        save(dialog);
        QCOMPARE(requests(m_sim.sent()), (QStringList{"f053:0101", "f057:0009"}));

        // Every area back to the scene before power off, at once.
        dialog->syncBox()->setChecked(true);
        dialog->areaTableWidgetItemClicked(dialog->areaTable()->item(1, 0));
        choose(dialog->areaTable(), 1, 1, 0);
        m_sim.clearLog();
        save(dialog);
        QCOMPARE(requests(m_sim.sent()), (QStringList{"f053:0000", "f057:0705"}));
    });
}

void TestSceneDialogs::resumeReadFailures()
{
    SceneTemplate0 *page = openRead();
    // More bytes than areas: as many rows as areas; the shorter list counts.
    m_sim.setMemory(1, kRelay, withKnob("resume_modes", "010101"));
    runDialog<SceneResumeDlg>(page->resumeButton(), [&](SceneResumeDlg *dialog) {
        QCOMPARE(dialog->areaTable()->rowCount(), 2);
    });
    m_prompts->runs = 0;
    m_sim.setMemory(1, kRelay, withKnob("resume_scenes", "07"));
    runDialog<SceneResumeDlg>(page->resumeButton(), [&](SceneResumeDlg *dialog) {
        QCOMPARE(dialog->areaTable()->rowCount(), 1);
    });
    m_prompts->runs = 0;
    m_sim.setFaults(1, kRelay, QJsonObject{{"silent", true}, {"ops", QJsonArray{0xF055}}});
    m_messages.clear();
    runDialog<SceneResumeDlg>(page->resumeButton(), [&](SceneResumeDlg *dialog) {
        QCOMPARE(m_messages.texts(), QStringList{"Get Scene NO (Time Out)!"});
        QCOMPARE(dialog->areaTable()->rowCount(), 0);
    });
}

void TestSceneDialogs::commentWritesChangedRemarks()
{
    SceneTemplate0 *page = openRead();
    runDialog<SceneCommentDlg>(page->commentButton(), [&](SceneCommentDlg *dialog) {
        QCOMPARE(column(dialog->remarkTable(), 1), (QStringList{"Bright", "", ""}));
        // Seven two-byte characters: 14 bytes and 6 zeros; a case change is a change.
        dialog->remarkTable()->item(1, 1)->setText(QString::fromUtf8("αβγδεζη"));
        dialog->remarkTable()->item(0, 1)->setText(QStringLiteral("bright"));
        dialog->listCtrlDataChanged();
        save(dialog);
        const QList<QByteArray> writes = framesOf(m_sim.sent(), 0xF026);
        QCOMPARE(writes.size(), 2);
        QCOMPARE(hexOf(dataOf(writes.at(0))), QStringLiteral("0101") + hexOf(QByteArray("bright").leftJustified(20, '\0')));
        QCOMPARE(hexOf(dataOf(writes.at(1))),
                 QStringLiteral("0102") + hexOf(QString::fromUtf8("αβγδεζη").toUtf8()) + QStringLiteral("000000000000"));
        for (const QByteArray &f : writes)
            QCOMPARE(lengthOf(f), 33);
        QCOMPARE(m_messages.texts(), QStringList{"Success!"});
        QCOMPARE(column(page->sceneTable(), 1), (QStringList{"bright", QString::fromUtf8("αβγδεζη"), ""}));
        QVERIFY(!dialog->isChanged());
    });
    // Not the DMX controller: no app-project rows.
    QCOMPARE(shell("select count(*) from tbl_project_scene"), QStringList{"0"});
}

void TestSceneDialogs::commentKeepsTheProjectScenesOfTheDmxController()
{
    gl_sqlite3db.execDML(QStringLiteral("insert into tbl_project_scene(scene_id,subnet_id,device_id,area_no,scene_no,"
                                        "scene_remark,scene_type) values(1,1,40,1,3,'Old',2),(2,1,40,1,3,'Public',0)"));
    ThreadTableWidget scenes;
    scenes.setColumnCount(3);
    scenes.appendRow({"1", "Warm", "0:5"});
    scenes.appendRow({"2", "", "0:5"});
    scenes.appendRow({"3", "Old", "0:5"});
    SceneCommentDlg dialog;
    dialog.setDeviceInfo(1, kDmx, 32, QStringLiteral("1-40-VOQ"), QStringLiteral("VOQ"), QString());
    m_messages.watch(&dialog);
    dialog.ownerTable = &scenes;
    dialog.currentArea = QStringLiteral("1-Hall");
    dialog.areaNo = 1;
    dialog.show();
    dialog.initDlgCtrl();
    dialog.remarkTable()->item(1, 1)->setText(QStringLiteral("Cool"));
    dialog.remarkTable()->item(2, 1)->setText(QString());
    dialog.listCtrlDataChanged();
    save(&dialog);
    // Cleared remark: 20 zero bytes.
    QCOMPARE(dataOfOp(m_sim.sent(), 0xF026),
             (QStringList{"0102" + hexOf(QByteArray("Cool").leftJustified(20, '\0')), "0103" + hexOf(QByteArray(20, '\0'))}));
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    // One row per named scene of the area; none for the cleared one; the public scene kept.
    QCOMPARE(shell("select area_no,scene_no,scene_remark,scene_type from tbl_project_scene where device_id=40 "
                   "order by scene_type,scene_no"),
             (QStringList{"1|3|Public|0", "1|1|Warm|2", "1|2|Cool|2"}));
}

void TestSceneDialogs::commentStopsAtTheFirstTimeOut()
{
    SceneTemplate0 *page = openRead();
    m_sim.setMemory(1, kRelay, withKnob("silent_scene_writes", QJsonArray{"1:2"}));
    runDialog<SceneCommentDlg>(page->commentButton(), [&](SceneCommentDlg *dialog) {
        for (int r = 0; r < 3; ++r)
            dialog->remarkTable()->item(r, 1)->setText(QStringLiteral("Scene %1").arg(r + 1));
        dialog->listCtrlDataChanged();
        save(dialog);
        QCOMPARE(m_messages.texts(), QStringList{"Save the 2th Comment (Time Out)!"});
        QCOMPARE(column(page->sceneTable(), 1), (QStringList{"Scene 1", "", ""}));
        QVERIFY(dialog->isChanged());
        // Again, with the module answering: the rows still differing only.
        m_sim.setMemory(1, kRelay, sceneModule());
        m_sim.clearLog();
        m_messages.clear();
        save(dialog);
        QCOMPARE(dataOfOp(m_sim.sent(), 0xF026).size(), 2);
        QCOMPARE(column(page->sceneTable(), 1), (QStringList{"Scene 1", "Scene 2", "Scene 3"}));
        QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    });
}

void TestSceneDialogs::commentProjectRowsAreOneTransaction()
{
    gl_sqlite3db.execDML(QStringLiteral("insert into tbl_project_scene(scene_id,subnet_id,device_id,area_no,scene_no,"
                                        "scene_remark,scene_type) values(1,1,40,1,1,'Warm',2)"));
    gl_sqlite3db.execDML(QStringLiteral("create trigger refuse_scene_2 before insert on tbl_project_scene "
                                        "when new.scene_no=2 begin select raise(abort,'refused'); end"));
    ThreadTableWidget scenes;
    scenes.setColumnCount(3);
    scenes.appendRow({"1", "Warm", "0:5"});
    scenes.appendRow({"2", "", "0:5"});
    SceneCommentDlg dialog;
    dialog.setDeviceInfo(1, kDmx, 32, QStringLiteral("1-40-VOQ"), QStringLiteral("VOQ"), QString());
    m_messages.watch(&dialog);
    dialog.ownerTable = &scenes;
    dialog.areaNo = 1;
    dialog.show();
    dialog.initDlgCtrl();
    dialog.remarkTable()->item(0, 1)->setText(QStringLiteral("Cold"));
    dialog.remarkTable()->item(1, 1)->setText(QStringLiteral("Cool"));
    dialog.listCtrlDataChanged();
    save(&dialog);
    gl_sqlite3db.execDML(QStringLiteral("drop trigger refuse_scene_2"));
    // The module took both remarks; the app project kept its rows as they were.
    QCOMPARE(dataOfOp(m_sim.sent(), 0xF026).size(), 2);
    QCOMPARE(m_messages.texts(),
             QStringList{"The comments were saved, but the app project scenes could not be updated!"});
    QCOMPARE(shell("select scene_no,scene_remark from tbl_project_scene where device_id=40"), QStringList{"1|Warm"});
}

QTEST_MAIN(TestSceneDialogs)
#include "tst_scenedialogs.moc"
