// The Sequence tab against a simulated relay module: the sequences of an
// area with their mode, repetition and step texts, the steps with their
// scene and time texts, the scene limit of a device type, read failures and
// what they leave, the run request and the buttons that need a read.
#include "BusWaits.h"
#include "SequenceHarness.h"

#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "pages/scene/SequenceTemplate0.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTranslator>

using namespace sqtest;

namespace {
const char kNotRead[] = "Data have not been read yet,it can not be modified,Please read again!";

QList<int> codes(const QTableWidget *table, int c)
{
    QList<int> out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << (table->item(r, c) ? table->item(r, c)->data(Qt::UserRole).toInt() : -1);
    return out;
}
} // namespace

class TestSequenceTab : public QObject, public PageFixture<SequenceTemplate0>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsSequencesAndSteps();
    void modeTextsStoredOrTranslated();
    void sceneLimitOfTheDeviceType_data();
    void sceneLimitOfTheDeviceType();
    void readFailures_data();
    void readFailures();
    void runNow();
    void sequenceClickWhileStepsAreRead();
    void buttonsNeedARead();

private:
    SequenceTemplate0 *openRead();
};

void TestSequenceTab::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kRelay, kRelayType, "VOQ-R8 V4.13", sequenceModule())}));
    QVERIFY(connectTool(m_sim));
}

void TestSequenceTab::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kRelay, sequenceModule());
    setChannelCount(kRelayType, 12);
    m_sim.clearLog();
    resetSeams();
}

void TestSequenceTab::cleanup()
{
    finish();
}

SequenceTemplate0 *TestSequenceTab::openRead()
{
    return openPage<SequenceTemplate0>(kRelay, kRelayType, true);
}

void TestSequenceTab::listsSequencesAndSteps()
{
    SequenceTemplate0 *page = openRead();
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(requests(m_sim.sent()),
             (QStringList{"effd:", "0004:", "f00a:01", "f00a:02", "f028:0101", "0012:0101", "f028:0102", "0012:0102",
                          "0014:010101", "f024:0101", "0014:010102", "f024:0102", "0014:010103", "0014:010104"}));
    for (quint16 op : {quint16(0x0012), quint16(0xF028), quint16(0xF024)})
        for (const QByteArray &f : framesOf(m_sim.sent(), op))
            QCOMPARE(lengthOf(f), 13);
    for (const QByteArray &f : framesOf(m_sim.sent(), 0x0014))
        QCOMPARE(lengthOf(f), 14);
    QCOMPARE(page->totalAreasText(), QStringLiteral("2"));
    // Mode 3, repetitions 0; mode 4 as stored, repetitions 99.
    QCOMPARE(row(page->sequenceTable(), 0), (QStringList{"1", "Show", "Random Mode", "Unlimited", "4"}));
    QCOMPARE(row(page->sequenceTable(), 1), (QStringList{"2", "", "Invalid", "99", "2"}));
    QCOMPARE(codes(page->sequenceTable(), 2), (QList<int>{3, 4}));
    QCOMPARE(codes(page->sequenceTable(), 3), (QList<int>{0, 99}));
    QCOMPARE(page->sequenceCountText(), QStringLiteral("2"));
    QCOMPARE(page->currentSequenceText(), QStringLiteral("1-Show"));
    QCOMPARE(page->modeText(), QStringLiteral("Random Mode"));
    // Times 02 F2, 8C A0, FF FF and 00 00; scenes 30 (above 24) and 0 are invalid.
    QCOMPARE(row(page->stepTable(), 0), (QStringList{"1", "1-Bright", "1:15:4"}));
    QCOMPARE(row(page->stepTable(), 1), (QStringList{"2", "2-Party-Night", "60:0:0"}));
    QCOMPARE(row(page->stepTable(), 2), (QStringList{"3", "Invalid", "60:0:0"}));
    QCOMPARE(row(page->stepTable(), 3), (QStringList{"4", "Invalid", "0:0:0"}));
    QCOMPARE(codes(page->stepTable(), 1), (QList<int>{1, 2, 30, 0}));
    QCOMPARE(page->stepCountText(), QStringLiteral("4"));
    QCOMPARE(page->currentStepText(), QStringLiteral("1"));
    shoot(page, "sequence-tab.png");

    // A step click reads nothing; the same sequence again reads nothing.
    m_sim.clearLog();
    page->stepTableWidgetItemClicked(page->stepTable()->item(2, 1));
    QCOMPARE(page->currentStepText(), QStringLiteral("3"));
    page->sequenceTableWidgetItemClicked(page->sequenceTable()->item(0, 2));
    waitIdle(page);
    QVERIFY(m_sim.sent().isEmpty());

    // Another sequence: its steps only, the first step selected.
    page->sequenceTableWidgetItemClicked(page->sequenceTable()->item(1, 0));
    QCOMPARE(page->currentSequenceText(), QStringLiteral("2-"));
    QCOMPARE(page->modeText(), QStringLiteral("Invalid"));
    waitIdle(page);
    QCOMPARE(requests(m_sim.sent()), (QStringList{"0014:010201", "f024:0101", "0014:010202", "f024:0102"}));
    QCOMPARE(column(page->stepTable(), 2), (QStringList{"0:1:0", "0:2:0"}));
    QCOMPARE(page->currentStepText(), QStringLiteral("1"));
    QCOMPARE(page->stepCountText(), QStringLiteral("2"));

    // Another area: the selected row stays; 100 repetitions show nothing,
    // no steps.
    m_sim.clearLog();
    page->areaSelector()->setCurrentIndex(1);
    waitIdle(page);
    QCOMPARE(requests(m_sim.sent()), (QStringList{"f028:0201", "0012:0201", "f028:0202", "0012:0202"}));
    QCOMPARE(row(page->sequenceTable(), 0), (QStringList{"1", "", "Invalid", "", "0"}));
    QCOMPARE(row(page->sequenceTable(), 1), (QStringList{"2", "", "Forward Mode", "Unlimited", "0"}));
    QCOMPARE(codes(page->sequenceTable(), 2), (QList<int>{7, 0}));
    QCOMPARE(codes(page->sequenceTable(), 3), (QList<int>{100, 0}));
    QCOMPARE(page->currentSequenceText(), QStringLiteral("2-"));
    QCOMPARE(page->stepTable()->rowCount(), 0);
    QCOMPARE(page->stepCountText(), QStringLiteral("0"));

    // The help box: the device's info text as title, the quoted parts.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page->helpIcon(), &press);
    QCOMPARE(m_prompts->informations.size(), 1);
    const QString help = m_prompts->informations.first();
    QVERIFY(help.startsWith(QStringLiteral("1-41-VOQ|")));
    QVERIFY(help.contains(QStringLiteral("\r\n -\t")));
    QVERIFY(help.contains(QStringLiteral("Forward: will run the scene sequence from first to last\r\n\n-\t")));
    QVERIFY(help.contains(QStringLiteral("minutes,seconds,and milliseconds")));
    QVERIFY(help.endsWith(QStringLiteral("\r\nMost sequences can only run in 1 area at the same time.")));
    QCOMPARE(help.count(QStringLiteral("\r\n")), 18);
    QCOMPARE(help.count(QStringLiteral("\r\n\n")), 2);
}

void TestSequenceTab::modeTextsStoredOrTranslated()
{
    // A mode the list has shows its stored text; any other the translated
    // "Invalid".
    QTranslator spanish;
    QVERIFY(spanish.load(QStringLiteral(":/myImages/language/spanish.qm")));
    QCoreApplication::installTranslator(&spanish);
    const QString invalid = QCoreApplication::translate("SequenceRecords", "Invalid");
    QVERIFY(invalid != QLatin1String("Invalid"));
    QJsonObject memory = sequenceModule();
    memory.insert("sequences", QJsonObject{{"1:1", QJsonObject{{"mode", 4}}}, {"1:2", QJsonObject{{"mode", 7}}}});
    m_sim.setMemory(1, kRelay, memory);
    SequenceTemplate0 *page = openRead();
    QCoreApplication::removeTranslator(&spanish);
    QCOMPARE(column(page->sequenceTable(), 2), (QStringList{"Invalid", invalid}));
    QCOMPARE(codes(page->sequenceTable(), 2), (QList<int>{4, 7}));
}

void TestSequenceTab::sceneLimitOfTheDeviceType_data()
{
    QTest::addColumn<int>("channels");   // -1: no row
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("scenes");   // steps naming scenes 0, 8, 9, 24, 25
    QTest::addColumn<QStringList>("remarksRead");
    QTest::newRow("4 channels") << 4 << 8 << QStringList{"Invalid", "8-", "Invalid", "Invalid", "Invalid"}
                                << QStringList{"f024:0108"};
    QTest::newRow("12 channels") << 12 << 24 << QStringList{"Invalid", "8-", "9-", "24-", "Invalid"}
                                 << QStringList{"f024:0108", "f024:0109", "f024:0118"};
    QTest::newRow("13 channels") << 13 << 24 << QStringList{"Invalid", "8-", "9-", "24-", "Invalid"}
                                 << QStringList{"f024:0108", "f024:0109", "f024:0118"};
    QTest::newRow("no row") << -1 << 0 << QStringList{"Invalid", "Invalid", "Invalid", "Invalid", "Invalid"}
                            << QStringList{};
}

void TestSequenceTab::sceneLimitOfTheDeviceType()
{
    QFETCH(int, channels);
    QFETCH(int, limit);
    QFETCH(QStringList, scenes);
    QFETCH(QStringList, remarksRead);
    setChannelCount(kRelayType, channels);
    QJsonObject memory = sequenceModule();
    memory.insert("sequences", QJsonObject{{"1:1", QJsonObject{{"steps", 5}}}});
    QJsonObject steps;
    const int named[5] = {0, 8, 9, 24, 25};
    for (int i = 0; i < 5; ++i)
        steps.insert(QStringLiteral("1:1:%1").arg(i + 1), QJsonObject{{"scene", named[i]}, {"time", 1}});
    memory.insert("steps", steps);
    m_sim.setMemory(1, kRelay, memory);
    SequenceTemplate0 *page = openRead();
    QCOMPARE(page->maxSceneNo(), limit);
    QCOMPARE(column(page->stepTable(), 1), scenes);
    QCOMPARE(requests(framesOf(m_sim.sent(), 0xF024)), remarksRead);
}

void TestSequenceTab::readFailures_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("sequenceRows");
    QTest::addColumn<int>("stepRows");
    QTest::addColumn<QString>("sequences");   // "QTY Of Sequences:"
    QTest::addColumn<QString>("steps");       // "QTY Of Steps:"
    QTest::newRow("sequence 2 not read") << "silent_sequences" << QJsonValue(QJsonArray{"1:2"})
                                         << "Get 2th Sequence (Time Out)!" << 1 << 0 << "0" << "0";
    QTest::newRow("sequence 1 remark not read") << "silent_sequence_remarks" << QJsonValue(QJsonArray{"1:1"})
                                                << "Get 1th Sequence (Time Out)!" << 0 << 0 << "0" << "0";
    QTest::newRow("step 3 not read") << "silent_steps" << QJsonValue(QJsonArray{"1:1:3"})
                                     << "Get 3th Step (Time Out)!" << 2 << 2 << "2" << "0";
    QTest::newRow("scene remark of step 2 not read") << "silent_scene_remarks" << QJsonValue(QJsonArray{"1:2"})
                                                     << "Get 2th Step (Time Out)!" << 2 << 1 << "2" << "0";
    QTest::newRow("area 2 remark not read") << "silent_area_remarks" << QJsonValue(QJsonArray{2})
                                            << "Get 2th Area Comment (Time Out)!" << 0 << 0 << "0" << "0";
    QTest::newRow("no channel in an area") << "sysconfig" << QJsonValue(sysconfig(2, {0, 0, 0, 0}))
                                           << "There is no channels existing in the current area." << 0 << 0 << "0"
                                           << "0";
}

void TestSequenceTab::readFailures()
{
    QFETCH(QString, knob);
    QFETCH(QJsonValue, value);
    QFETCH(QString, message);
    QFETCH(int, sequenceRows);
    QFETCH(int, stepRows);
    QFETCH(QString, sequences);
    QFETCH(QString, steps);
    m_sim.setMemory(1, kRelay, withSequenceKnob(knob.toLatin1().constData(), value));
    SequenceTemplate0 *page = openRead();
    QCOMPARE(m_messages.texts(), QStringList{message});
    QCOMPARE(page->sequenceTable()->rowCount(), sequenceRows);
    QCOMPARE(page->stepTable()->rowCount(), stepRows);
    QCOMPARE(page->sequenceCountText(), sequences);
    QCOMPARE(page->stepCountText(), steps);
    // A failed step read stops there: step 4 is never asked for.
    QVERIFY(!requests(m_sim.sent()).contains(QStringLiteral("0014:010104")));
}

void TestSequenceTab::runNow()
{
    SequenceTemplate0 *page = openRead();
    page->sequenceTableWidgetItemClicked(page->sequenceTable()->item(1, 0));
    waitIdle(page);
    // A reply addressed elsewhere is taken.
    m_sim.setFaults(1, kRelay, QJsonObject{{"not_to_tool", 1}, {"ops", QJsonArray{0x001A}}});
    m_sim.clearLog();
    m_messages.clear();
    {
        // The frames sent are counted: the answering device is waited for
        // as on a real bus, so that a late answer never makes the tool send
        // again.
        voqtest::RealBusWaits waits;
        QTest::mouseClick(page->runButton(), Qt::LeftButton);
        waitIdle(page);
    }
    QCOMPARE(requests(m_sim.sent()), QStringList{"001a:0102"});
    QCOMPARE(lengthOf(m_sim.sent().first()), 13);
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(m_sim.memory(1, kRelay).value("runs").toArray(), (QJsonArray{"1:2"}));

    // No reply: three tries, then the message.
    m_sim.setFaults(1, kRelay, QJsonObject{{"silent", true}, {"ops", QJsonArray{0x001A}}});
    m_sim.clearLog();
    QTest::mouseClick(page->runButton(), Qt::LeftButton);
    waitIdle(page);
    QCOMPARE(requests(m_sim.sent()), (QStringList{"001a:0102", "001a:0102", "001a:0102"}));
    QCOMPARE(m_messages.texts(), QStringList{"Run Now (Time Out)!"});
}

void TestSequenceTab::sequenceClickWhileStepsAreRead()
{
    // The steps being read belong to the sequence selected: another click
    // meanwhile leaves selection and labels with them.
    SequenceTemplate0 *page = openRead();
    page->sequenceTableWidgetItemClicked(page->sequenceTable()->item(1, 0));
    QVERIFY(page->threadRunning());
    page->sequenceTableWidgetItemClicked(page->sequenceTable()->item(0, 0));
    QCOMPARE(page->currentSequenceRow(), 1);
    QCOMPARE(page->currentSequenceText(), QStringLiteral("2-"));
    waitIdle(page);
    QCOMPARE(column(page->stepTable(), 2), (QStringList{"0:1:0", "0:2:0"}));
    QCOMPARE(page->currentSequenceRow(), 1);
}

void TestSequenceTab::buttonsNeedARead()
{
    SequenceTemplate0 *page = openPage<SequenceTemplate0>(kRelay, kRelayType, false);
    for (QPushButton *button : {page->runButton(), page->commentButton(), page->sequenceButton(), page->stepButton()}) {
        m_messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(m_messages.texts(), QStringList{kNotRead});
    }
    QCOMPARE(m_prompts->runs, 0);

    // A sequence without steps: Run Now and Step... refuse, the sequence
    // dialogs open.
    QJsonObject memory = sequenceModule();
    memory.insert("sequences", QJsonObject());
    m_sim.setMemory(1, kRelay, memory);
    page->refresh();
    waitIdle(page);
    QCOMPARE(page->sequenceTable()->rowCount(), 2);
    QCOMPARE(page->stepTable()->rowCount(), 0);
    m_sim.clearLog();
    m_messages.clear();
    QTest::mouseClick(page->runButton(), Qt::LeftButton);
    QTest::mouseClick(page->stepButton(), Qt::LeftButton);
    QCOMPARE(m_messages.texts(), (QStringList{kNotRead, kNotRead}));
    QVERIFY(m_sim.sent().isEmpty());
    m_prompts->onExec = [](QDialog *dialog) { dialog->close(); };
    QTest::mouseClick(page->commentButton(), Qt::LeftButton);
    QTest::mouseClick(page->sequenceButton(), Qt::LeftButton);
    QCOMPARE(m_prompts->runs, 2);
}

QTEST_MAIN(TestSequenceTab)
#include "tst_sequencetab.moc"
