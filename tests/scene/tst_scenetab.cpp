// The Scene tab against a simulated relay module: the area selector, the
// scene list with remarks and running times, the channel states, the scene
// limit of a device type, the read failures and what each leaves, and the
// buttons that need a read first.
#include "SceneHarness.h"

#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "pages/scene/SceneTemplate0.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

using namespace sctest;

namespace {
const char kNotRead[] = "Data have not been read yet,it can not be modified,Please read again!";
} // namespace

class TestSceneTab : public QObject, public PageFixture<SceneTemplate0>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsAreasScenesAndChannels();
    void sceneLimitOfTheDeviceType_data();
    void sceneLimitOfTheDeviceType();
    void readFailures_data();
    void readFailures();
    void buttonsNeedARead();

private:
    SceneTemplate0 *openRead();
};

void TestSceneTab::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kRelay, kRelayType, "VOQ-R8 V4.13", sceneModule())}));
    QVERIFY(connectTool(m_sim));
}

void TestSceneTab::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kRelay, sceneModule());
    setChannelCount(kRelayType, 12);
    m_sim.clearLog();
    resetSeams();
}

void TestSceneTab::cleanup()
{
    finish();
}

SceneTemplate0 *TestSceneTab::openRead()
{
    return openPage<SceneTemplate0>(kRelay, kRelayType, true);
}

void TestSceneTab::listsAreasScenesAndChannels()
{
    SceneTemplate0 *page = openRead();
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(requests(m_sim.sent()),
             (QStringList{"effd:", "0004:", "f00a:01", "f00a:02", "f024:0101", "0000:0101", "f024:0102", "0000:0102",
                          "f024:0103", "0000:0103", "0000:0101", "f00e:01", "f00e:02"}));
    for (quint16 op : {quint16(0x0000), quint16(0xF024)})
        for (const QByteArray &f : framesOf(m_sim.sent(), op))
            QCOMPARE(lengthOf(f), 13);
    QCOMPARE(itemsOf(page->areaSelector()), (QStringList{"1-Hall", "2-"}));
    QCOMPARE(page->totalAreasText(), QStringLiteral("2"));
    // Running times 59, 3600 and 65535 seconds; 0xFF padding of a remark dropped.
    QCOMPARE(row(page->sceneTable(), 0), (QStringList{"1", "Bright", "0:59"}));
    QCOMPARE(row(page->sceneTable(), 1), (QStringList{"2", "", "60:0"}));
    QCOMPARE(row(page->sceneTable(), 2), (QStringList{"3", "", "1092:15"}));
    QCOMPARE(page->currentSceneText(), QStringLiteral("1"));
    QCOMPARE(page->startSceneText(), QStringLiteral("1"));
    QCOMPARE(page->endSceneText(), QStringLiteral("3"));
    // Level 0 is off, any other value on.
    QCOMPARE(row(page->channelTable(), 0), (QStringList{"1", "Lamp", "Off"}));
    QCOMPARE(row(page->channelTable(), 1), (QStringList{"2", "Spot", "On"}));
    QCOMPARE(page->currentChannelText(), QStringLiteral("1-Lamp"));

    // Another scene: its states only; a reply without channel bytes leaves
    // the third cells empty.
    m_sim.clearLog();
    page->sceneTableWidgetItemClicked(page->sceneTable()->item(2, 1));
    QCOMPARE(page->currentSceneText(), QStringLiteral("3"));
    waitIdle(page);
    QCOMPARE(requests(m_sim.sent()), (QStringList{"0000:0103", "f00e:01", "f00e:02"}));
    QCOMPARE(page->channelTable()->rowCount(), 2);
    QVERIFY(!page->channelTable()->item(0, 2));
    QVERIFY(!page->channelTable()->item(1, 2));
    // The same row again reads nothing; a channel click reads nothing.
    m_sim.clearLog();
    page->sceneTableWidgetItemClicked(page->sceneTable()->item(2, 0));
    page->channelTableWidgetItemClicked(page->channelTable()->item(1, 0));
    waitIdle(page);
    QVERIFY(m_sim.sent().isEmpty());
    QCOMPARE(page->currentChannelText(), QStringLiteral("2-Spot"));

    // Another area: the same range, the current scene row kept.
    m_sim.clearLog();
    page->areaSelector()->setCurrentIndex(1);
    waitIdle(page);
    QCOMPARE(requests(m_sim.sent()),
             (QStringList{"f024:0201", "0000:0201", "f024:0202", "0000:0202", "f024:0203", "0000:0203", "0000:0203",
                          "f00e:03"}));
    QCOMPARE(page->currentSceneText(), QStringLiteral("3"));
    QCOMPARE(row(page->sceneTable(), 0), (QStringList{"1", "", "0:5"}));
    QCOMPARE(column(page->channelTable(), 0), QStringList{"3"});

    // The help box: the device's info text as title, the two parts.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page->helpIcon(), &press);
    QCOMPARE(m_prompts->informations.size(), 1);
    const QString help = m_prompts->informations.first();
    QVERIFY(help.startsWith(QStringLiteral("1-41-VOQ|Scene Resume\r\n")));
    QVERIFY(help.contains(QStringLiteral("\r\n\r\nScene Setting\r\n")));
    QVERIFY(help.contains(QStringLiteral("Select Area")));
}

void TestSceneTab::sceneLimitOfTheDeviceType_data()
{
    QTest::addColumn<int>("channels");   // -1: no row
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("typedTo");
    QTest::addColumn<QString>("shownTo");
    QTest::newRow("5 channels") << 5 << 10 << "30" << "10";
    QTest::newRow("11 channels") << 11 << 22 << "23" << "22";
    QTest::newRow("12 channels") << 12 << 24 << "24" << "24";
    QTest::newRow("12 channels, 25 typed") << 12 << 24 << "25" << "24";
    QTest::newRow("13 channels") << 13 << 24 << "30" << "24";
    QTest::newRow("20 channels") << 20 << 24 << "30" << "24";
    QTest::newRow("no row") << -1 << 0 << "7" << "0";
}

void TestSceneTab::sceneLimitOfTheDeviceType()
{
    QFETCH(int, channels);
    QFETCH(int, limit);
    QFETCH(QString, typedTo);
    QFETCH(QString, shownTo);
    setChannelCount(kRelayType, channels);
    SceneTemplate0 *page = openRead();
    QCOMPARE(page->maxSceneNo(), limit);
    page->toField()->setText(typedTo);
    QCOMPARE(page->toField()->text(), shownTo);
    // A cleared field left empty becomes 1.
    page->fromField()->clear();
    emit page->fromField()->editingFinished();
    QCOMPARE(page->fromField()->text(), QStringLiteral("1"));
    page->fromField()->setText(QStringLiteral("0"));
    emit page->fromField()->editingFinished();
    QCOMPARE(page->fromField()->text(), QStringLiteral("1"));
}

void TestSceneTab::readFailures_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("totalAreas");
    QTest::addColumn<int>("sceneRows");
    QTest::addColumn<int>("channelRows");
    QTest::newRow("scene 2 not read") << "silent_scenes" << QJsonValue(QJsonArray{"1:2"}) << "1" << "3"
                                      << "Get 2th Scene (Time Out)!" << "2" << 1 << 0;
    QTest::newRow("scene 2 remark not read") << "silent_scene_remarks" << QJsonValue(QJsonArray{"1:2"}) << "1" << "3"
                                             << "Get 2th Scene (Time Out)!" << "2" << 1 << 0;
    QTest::newRow("area 2 remark not read") << "silent_area_remarks" << QJsonValue(QJsonArray{2}) << "1" << "3"
                                            << "Get 2th Area Comment (Time Out)!" << "0" << 0 << 0;
    QTest::newRow("channel 2 remark not read") << "silent_channel_remarks" << QJsonValue(QJsonArray{2}) << "1" << "3"
                                               << "Get 2th Channel Comment (Time Out)!" << "2" << 3 << 1;
    QTest::newRow("no channel in an area") << "sysconfig" << QJsonValue(sysconfig(2, {0, 0, 0, 0})) << "1" << "3"
                                           << "There is no channels existing in the current area." << "2" << 0 << 0;
    QTest::newRow("no area at all") << "sysconfig" << QJsonValue(sysconfig(0, {1, 1})) << "1" << "3"
                                    << "There is no channels existing in the current area." << "0" << 0 << 0;
    QTest::newRow("To below From") << "" << QJsonValue() << "5" << "3" << "Please input correct scene no." << "2" << 0
                                   << 0;
    QTest::newRow("From equals To") << "" << QJsonValue() << "3" << "3" << "" << "2" << 1 << 2;
}

void TestSceneTab::readFailures()
{
    QFETCH(QString, knob);
    QFETCH(QJsonValue, value);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    QFETCH(QString, totalAreas);
    QFETCH(int, sceneRows);
    QFETCH(int, channelRows);
    SceneTemplate0 *page = openRead();
    QJsonObject memory = sceneModule();
    if (!knob.isEmpty())
        memory.insert(knob, value);
    m_sim.setMemory(1, kRelay, memory);
    page->fromField()->setText(from);
    page->toField()->setText(to);
    m_messages.clear();
    page->refresh();
    waitIdle(page);
    QCOMPARE(m_messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(page->totalAreasText(), totalAreas);
    QCOMPARE(page->sceneTable()->rowCount(), sceneRows);
    QCOMPARE(page->channelTable()->rowCount(), channelRows);
}

void TestSceneTab::buttonsNeedARead()
{
    SceneTemplate0 *page = openPage<SceneTemplate0>(kRelay, kRelayType, false);
    for (QPushButton *button : {page->resumeButton(), page->commentButton(), page->setupButton()}) {
        m_messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(m_messages.texts(), QStringList{kNotRead});
    }
    QCOMPARE(m_prompts->runs, 0);

    // Areas listed but no scene read: Scene Resume opens, the others refuse.
    QJsonObject memory = sceneModule();
    memory.insert("silent_scene_remarks", QJsonArray{"1:1"});
    m_sim.setMemory(1, kRelay, memory);
    page->refresh();
    waitIdle(page);
    QCOMPARE(page->sceneTable()->rowCount(), 0);
    m_messages.clear();
    QTest::mouseClick(page->commentButton(), Qt::LeftButton);
    QTest::mouseClick(page->setupButton(), Qt::LeftButton);
    QCOMPARE(m_messages.texts(), (QStringList{kNotRead, kNotRead}));
    m_prompts->onExec = [](QDialog *dialog) { dialog->close(); };
    QTest::mouseClick(page->resumeButton(), Qt::LeftButton);
    QCOMPARE(m_prompts->runs, 1);
}

QTEST_MAIN(TestSceneTab)
#include "tst_scenetab.moc"
