// The Scene tab of dimmer modules and the DMX controller against simulated
// modules: levels in percent or on the 0-255 scale, the scene limit of 99,
// the app project's area and scene rows of the DMX controller (checked with
// the sqlite3 shell), a failed database write, and the dimmer setup dialog.
#include "SceneHarness.h"

#include "controls/MultiListCtrl.h"
#include "core/Config.h"
#include "core/widgets/ThreadComboBox.h"
#include "pages/scene/SceneSetupDlg.h"
#include "pages/scene/SceneTemplate1.h"

#include <QLineEdit>
#include <QPushButton>

using namespace sctest;

namespace {
constexpr int kDimmer = 42;
constexpr int kDimmerType = 600;

// Area 1 holds channels 1-5, area 2 channel 6, area 3 nothing; scene 1 of
// area 1 has the levels 0, 1, 2, 50, 100.
QJsonObject levelModule()
{
    QJsonObject memory = sceneModule();
    memory.insert("sysconfig", sysconfig(3, {1, 1, 1, 1, 1, 2}));
    memory.insert("area_remarks", QJsonArray{remark("Hall"), remark(""), remark("Bar")});
    QJsonArray channels;
    for (int c = 1; c <= 6; ++c)
        channels.append(remark("Ch" + QByteArray::number(c)));
    memory.insert("channel_remarks", channels);
    memory.insert("scene_remarks", QJsonObject{{"1:1", remark("Bright")}, {"1:2", remark("")},
                                               {"1:3", remark("Relax")}});
    memory.insert("scenes", QJsonObject{{"1:1", QJsonObject{{"time", 5}, {"levels", "0001023264"}}}});
    return memory;
}

bool insertArea(int id, int device, int area, const QString &remark)
{
    return gl_sqlite3db.execDML(QStringLiteral("insert into tbl_project_area(area_id,subnet_id,device_id,area_no,"
                                               "area_remark,scene_type) values(?,1,?,?,?,2)"),
                                {id, device, area, remark});
}

bool insertScene(int id, int device, int area, int scene, const QString &remark, int type = 2)
{
    return gl_sqlite3db.execDML(QStringLiteral("insert into tbl_project_scene(scene_id,subnet_id,device_id,area_no,"
                                               "scene_no,scene_remark,scene_type) values(?,1,?,?,?,?,?)"),
                                {id, device, area, scene, remark, type});
}

QStringList projectScenes()
{
    return shell(QStringLiteral("select scene_id,area_no,scene_no,scene_remark,scene_type from tbl_project_scene "
                                "where subnet_id=1 and device_id=%1 order by area_no,scene_no,scene_type")
                     .arg(kDmx));
}

QStringList projectAreas()
{
    return shell(QStringLiteral("select area_id,area_no,area_remark,scene_type from tbl_project_area "
                                "where subnet_id=1 and device_id=%1 order by area_no")
                     .arg(kDmx));
}
} // namespace

class TestSceneTab1 : public QObject, public PageFixture<SceneTemplate1>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void levelsOnTheChosenScale_data();
    void levelsOnTheChosenScale();
    void sceneLimit();
    void dmxReadKeepsTheAppProjectRows();
    void dmxReadStoppedAtAScene();
    void dmxFailedWriteIsReported();
    void dimmerWritesNothing();
    void setupOpensTheDimmerDialog();

private:
    SceneTemplate1 *openRead(int device, int type);
};

void TestSceneTab1::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kDmx, 32, "VOQ-DMX48 V1.00", levelModule()),
                                   device(1, kDimmer, kDimmerType, "VOQ-D6 V2.00", levelModule())}));
    QVERIFY(connectTool(m_sim));
}

void TestSceneTab1::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kDmx, levelModule());
    m_sim.setMemory(1, kDimmer, levelModule());
    setChannelCount(kDimmerType, 6);
    setConfig(QStringLiteral("voq_name"), QStringLiteral("intenstiy_change_to_255"), QStringLiteral("0"));
    gl_sqlite3db.execDML(QStringLiteral("delete from tbl_project_scene"));
    gl_sqlite3db.execDML(QStringLiteral("delete from tbl_project_area"));
    m_sim.clearLog();
    resetSeams();
}

void TestSceneTab1::cleanup()
{
    finish();
}

SceneTemplate1 *TestSceneTab1::openRead(int device, int type)
{
    return openPage<SceneTemplate1>(device, type, true);
}

void TestSceneTab1::levelsOnTheChosenScale_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("levels");
    const QStringList percent{"0", "1", "2", "50", "100"};
    QTest::newRow("DMX, 0-255") << kDmx << 32 << "1" << QStringList{"0", "3", "5", "128", "255"};
    QTest::newRow("DMX, percent") << kDmx << 32 << "0" << percent;
    QTest::newRow("DMX, no setting") << kDmx << 32 << "" << percent;
    QTest::newRow("dimmer, setting ignored") << kDimmer << kDimmerType << "1" << percent;
}

void TestSceneTab1::levelsOnTheChosenScale()
{
    QFETCH(int, device);
    QFETCH(int, type);
    QFETCH(QString, setting);
    QFETCH(QStringList, levels);
    setConfig(QStringLiteral("voq_name"), QStringLiteral("intenstiy_change_to_255"), setting);
    SceneTemplate1 *page = openRead(device, type);
    QCOMPARE(page->objectName(), QStringLiteral("SceneTemplate1"));
    QCOMPARE(page->channelTable()->horizontalHeaderItem(2)->text(), QStringLiteral("Intensity%"));
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(column(page->channelTable(), 0), (QStringList{"1", "2", "3", "4", "5"}));
    QCOMPARE(column(page->channelTable(), 2), levels);
    QCOMPARE(page->intensityChangeTo255(), setting == QLatin1String("1") && type == 32);
    const QString shots = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!shots.isEmpty() && page->intensityChangeTo255())
        page->grab().save(shots + QStringLiteral("/scene-dmx.png"));
}

void TestSceneTab1::sceneLimit()
{
    SceneTemplate1 *page = openRead(kDmx, 32);
    QCOMPARE(page->maxSceneNo(), 99);
    for (const auto &typed : QList<QPair<QString, QString>>{{"98", "98"}, {"99", "99"}, {"100", "99"}, {"150", "99"}}) {
        page->toField()->setText(typed.first);
        QCOMPARE(page->toField()->text(), typed.second);
    }
    page = openRead(kDimmer, kDimmerType);
    QCOMPARE(page->maxSceneNo(), 12);
    page->toField()->setText(QStringLiteral("13"));
    QCOMPARE(page->toField()->text(), QStringLiteral("12"));
}

void TestSceneTab1::dmxReadKeepsTheAppProjectRows()
{
    // Ids 1 and 3 taken by another device; old rows of this controller:
    // area 2 (now unnamed), scene 2 (now unnamed), scenes 4 and 5 (not read).
    QVERIFY(insertArea(1, 99, 1, "Other") && insertArea(3, 99, 2, "Other") && insertArea(7, kDmx, 2, "Old"));
    QVERIFY(insertScene(1, 99, 1, 1, "Other") && insertScene(8, kDmx, 1, 2, "Old")
            && insertScene(9, kDmx, 1, 4, "Four") && insertScene(10, kDmx, 1, 5, "Five")
            && insertScene(11, kDmx, 1, 1, "Public", 0));
    SceneTemplate1 *page = openRead(kDmx, 32);
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(page->sceneTable()->rowCount(), 3);
    // One row per named area, under the smallest free ids.
    QCOMPARE(projectAreas(), (QStringList{"2|1|Hall|2", "4|3|Bar|2"}));
    // Scenes 1 and 3 rewritten, 2 gone, 4 and 5 untouched, the public
    // scene (type 0) of the same numbers kept.
    QCOMPARE(projectScenes(), (QStringList{"11|1|1|Public|0", "2|1|1|Bright|2", "3|1|3|Relax|2", "9|1|4|Four|2",
                                           "10|1|5|Five|2"}));
    QCOMPARE(shell("select count(*) from tbl_project_scene where device_id=99"), QStringList{"1"});

    // Area 2 gets a remark: the next read adds its row.
    QJsonObject memory = levelModule();
    memory.insert("area_remarks", QJsonArray{remark("Hall"), remark("Lobby"), remark("Bar")});
    m_sim.setMemory(1, kDmx, memory);
    page->refresh();
    waitIdle(page);
    // Area 1 takes id 2 again, area 2 the smallest id then free (5), area 3
    // its old 4.
    QCOMPARE(projectAreas(), (QStringList{"2|1|Hall|2", "5|2|Lobby|2", "4|3|Bar|2"}));
}

void TestSceneTab1::dmxReadStoppedAtAScene()
{
    QVERIFY(insertScene(8, kDmx, 1, 3, "Old"));
    QJsonObject memory = levelModule();
    memory.insert("silent_scene_remarks", QJsonArray{"1:2"});
    m_sim.setMemory(1, kDmx, memory);
    SceneTemplate1 *page = openRead(kDmx, 32);
    QCOMPARE(m_messages.texts(), QStringList{"Get 2th Scene (Time Out)!"});
    QCOMPARE(page->sceneTable()->rowCount(), 1);
    // Scene 1 written; scene 3, not reached, as it was.
    QCOMPARE(shell("select scene_no,scene_remark from tbl_project_scene where device_id=40 order by scene_no"),
             (QStringList{"1|Bright", "3|Old"}));
}

void TestSceneTab1::dmxFailedWriteIsReported()
{
    QVERIFY(insertScene(8, kDmx, 1, 1, "Old"));
    gl_sqlite3db.execDML(QStringLiteral("create trigger refuse_scene_3 before insert on tbl_project_scene "
                                        "when new.scene_no=3 begin select raise(abort,'refused'); end"));
    gl_sqlite3db.execDML(QStringLiteral("create trigger refuse_area_3 before insert on tbl_project_area "
                                        "when new.area_no=3 begin select raise(abort,'refused'); end"));
    SceneTemplate1 *page = openRead(kDmx, 32);
    gl_sqlite3db.execDML(QStringLiteral("drop trigger refuse_scene_3"));
    gl_sqlite3db.execDML(QStringLiteral("drop trigger refuse_area_3"));
    QCOMPARE(m_messages.texts(), (QStringList{"The app project area 3 could not be updated!",
                                              "The app project scenes of area 1 could not be updated!"}));
    // The read went on; the scenes of area 1 stayed as they were (one
    // transaction), area 1's row was written.
    QCOMPARE(column(page->channelTable(), 2), (QStringList{"0", "1", "2", "50", "100"}));
    QCOMPARE(shell("select scene_no,scene_remark from tbl_project_scene where device_id=40"), QStringList{"1|Old"});
    QCOMPARE(shell("select area_no from tbl_project_area where device_id=40"), QStringList{"1"});
}

void TestSceneTab1::dimmerWritesNothing()
{
    openRead(kDimmer, kDimmerType);
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(shell("select count(*) from tbl_project_area"), QStringList{"0"});
    QCOMPARE(shell("select count(*) from tbl_project_scene"), QStringList{"0"});
}

void TestSceneTab1::setupOpensTheDimmerDialog()
{
    setConfig(QStringLiteral("voq_name"), QStringLiteral("intenstiy_change_to_255"), QStringLiteral("1"));
    SceneTemplate1 *page = openRead(kDmx, 32);
    m_sim.clearLog();
    runDialog<SceneDimmerSetupDlg>(page->setupButton(), [&](SceneDimmerSetupDlg *dialog) {
        QVERIFY(dialog->intensityChangeTo255);
        QCOMPARE(dialog->objectName(), QStringLiteral("SceneDimmerSetupDlg"));
        QCOMPARE(column(dialog->channelTable(), 2), (QStringList{"0", "3", "5", "128", "255"}));
    });
}

QTEST_MAIN(TestSceneTab1)
#include "tst_scenetab1.moc"
