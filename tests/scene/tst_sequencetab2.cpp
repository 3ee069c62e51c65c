// The Sequence tab of the DMX controller against a simulated one: the
// sequences of an area are the numbers its flags mark in use (only the flag
// bytes the reply carries count), steps reach scenes 1 to 99, and "Add" and
// "Delete" open the sequence-number dialogs and read the area again.
#include "BusWaits.h"
#include "SequenceHarness.h"

#include "core/widgets/ThreadComboBox.h"
#include "pages/scene/SequenceAddDlg.h"
#include "pages/scene/SequenceDeleteDlg.h"
#include "pages/scene/SequenceTemplate2.h"
#include "pages/scene/StepSetupDlg.h"

#include <QPushButton>

using namespace sqtest;

namespace {
const char kNotRead[] = "Data have not been read yet,it can not be modified,Please read again!";

// The DMX module: area 1 holds `count` numbers with these flag bytes.
QJsonObject dmxModule(int count, const QString &flags)
{
    QJsonObject memory = sequenceModule();
    memory.insert("sequence_numbers", QJsonObject{{"1", QJsonObject{{"count", count}, {"flags", flags}}}});
    memory.insert("sequence_space", 5);
    memory.insert("silent_sequence_ops", QJsonArray());
    return memory;
}
} // namespace

class TestSequenceTab2 : public QObject, public PageFixture<SequenceTemplate2>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsTheNumbersInUse_data();
    void listsTheNumbersInUse();
    void stepsReachScene99();
    void numbersNotRead();
    void addAndDeleteReadTheAreaAgain();

private:
    SequenceTemplate2 *openRead();
};

void TestSequenceTab2::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kDmx, 32, "VOQ-DMX48 V1.00", dmxModule(10, "0502"))}));
    QVERIFY(connectTool(m_sim));
}

void TestSequenceTab2::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kDmx, dmxModule(10, "0502"));
    m_sim.clearLog();
    resetSeams();
}

void TestSequenceTab2::cleanup()
{
    finish();
}

SequenceTemplate2 *TestSequenceTab2::openRead()
{
    return openPage<SequenceTemplate2>(kDmx, 32, true);
}

void TestSequenceTab2::listsTheNumbersInUse_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("n 10, 05 02") << 10 << "0502" << QStringList{"1", "3", "10"};
    QTest::newRow("n 10, 05 04: 11 beyond n") << 10 << "0504" << QStringList{"1", "3"};
    QTest::newRow("n 10, one flag byte short") << 10 << "05" << QStringList{"1", "3"};
    QTest::newRow("n 8, FF") << 8 << "ff" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
    QTest::newRow("n 9, FF 01") << 9 << "ff01" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    QTest::newRow("n 0") << 0 << "" << QStringList{};
}

void TestSequenceTab2::listsTheNumbersInUse()
{
    QFETCH(int, count);
    QFETCH(QString, flags);
    QFETCH(QStringList, listed);
    // The last number listed has one step.
    QJsonObject memory = dmxModule(count, flags);
    if (!listed.isEmpty())
        memory.insert("sequences",
                      QJsonObject{{QStringLiteral("1:%1").arg(listed.last()), QJsonObject{{"steps", 1}}}});
    m_sim.setMemory(1, kDmx, memory);
    SequenceTemplate2 *page = openRead();
    QCOMPARE(m_messages.texts(), QStringList());
    const QList<QByteArray> numbersRead = framesOf(m_sim.sent(), 0xF067);
    QCOMPARE(requests(numbersRead), QStringList{"f067:01"});
    QCOMPARE(lengthOf(numbersRead.first()), 12);
    QCOMPARE(column(page->sequenceTable(), 0), listed);
    QStringList infoReads;
    for (const QString &number : listed)
        infoReads << QStringLiteral("0012:01%1").arg(number.toInt(), 2, 16, QLatin1Char('0'));
    QCOMPARE(requests(framesOf(m_sim.sent(), 0x0012)), infoReads);
    QCOMPARE(page->sequenceCountText(), QString::number(listed.size()));
    if (listed.size() == 3)
        shoot(page, "sequence-tab-dmx.png");
    if (listed.isEmpty()) {
        QCOMPARE(page->stepTable()->rowCount(), 0);
        QCOMPARE(page->stepCountText(), QStringLiteral("0"));
        return;
    }
    // Run Now on the last row sends that row's number.
    const int last = listed.size() - 1;
    page->sequenceTableWidgetItemClicked(page->sequenceTable()->item(last, 0));
    waitIdle(page);
    m_sim.clearLog();
    QTest::mouseClick(page->runButton(), Qt::LeftButton);
    waitIdle(page);
    QCOMPARE(requests(m_sim.sent()),
             QStringList{QStringLiteral("001a:01%1").arg(listed.last().toInt(), 2, 16, QLatin1Char('0'))});
}

void TestSequenceTab2::stepsReachScene99()
{
    QJsonObject memory = dmxModule(1, "01");
    memory.insert("sequences", QJsonObject{{"1:1", QJsonObject{{"steps", 4}}}});
    memory.insert("steps", QJsonObject{{"1:1:1", QJsonObject{{"scene", 99}}},
                                       {"1:1:2", QJsonObject{{"scene", 100}}},
                                       {"1:1:3", QJsonObject{{"scene", 0}}},
                                       {"1:1:4", QJsonObject{{"scene", 30}}}});
    m_sim.setMemory(1, kDmx, memory);
    // The type's channel count plays no part.
    setChannelCount(32, 1);
    SequenceTemplate2 *page = openRead();
    QCOMPARE(page->maxSceneNo(), 99);
    QCOMPARE(column(page->stepTable(), 1), (QStringList{"99-", "Invalid", "Invalid", "30-"}));
    QCOMPARE(requests(framesOf(m_sim.sent(), 0xF024)), (QStringList{"f024:0163", "f024:011e"}));

    // The step dialog offers the 99 scenes.
    runDialog<StepSetupDlg>(page->stepButton(), [&](StepSetupDlg *dialog) {
        QCOMPARE(dialog->sceneCount, 99);
        QCOMPARE(dialog->sceneList().size(), 100);
    });
}

void TestSequenceTab2::numbersNotRead()
{
    QJsonObject memory = dmxModule(10, "0502");
    memory.insert("silent_sequence_ops", QJsonArray{"f067"});
    m_sim.setMemory(1, kDmx, memory);
    SequenceTemplate2 *page = openRead();
    QCOMPARE(m_messages.texts(), QStringList{"Get the number of sequence (Time Out)!"});
    QCOMPARE(page->sequenceTable()->rowCount(), 0);
    QCOMPARE(framesOf(m_sim.sent(), 0xF067).size(), 3);
    QCOMPARE(framesOf(m_sim.sent(), 0x0012).size(), 0);
}

void TestSequenceTab2::addAndDeleteReadTheAreaAgain()
{
    // The frames sent are counted: the answering device is waited for as on
    // a real bus, so that a late answer never makes the tool send again.
    voqtest::RealBusWaits waits;
    SequenceTemplate2 *page = openPage<SequenceTemplate2>(kDmx, 32, false);
    for (QPushButton *button : {page->addButton(), page->deleteButton()}) {
        m_messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(m_messages.texts(), QStringList{kNotRead});
    }
    QCOMPARE(m_prompts->runs, 0);

    page->refresh();
    waitIdle(page);
    // The add dialog gets the area; closed with "Exit", the area is read
    // again all the same.
    runDialog<SequenceAddDlg>(page->addButton(), [&](SequenceAddDlg *dialog) {
        QCOMPARE(dialog->areaNo, 1);
        QCOMPARE(dialog->currentArea, QStringLiteral("1-Hall"));
        m_sim.clearLog();
    });
    waitIdle(page);
    QCOMPARE(requests(framesOf(m_sim.sent(), 0xF067)), QStringList{"f067:01"});
    QCOMPARE(column(page->sequenceTable(), 0), (QStringList{"1", "3", "10"}));

    m_prompts->runs = 0;
    m_sim.setMemory(1, kDmx, dmxModule(10, "0702"));
    runDialog<SequenceDeleteDlg>(page->deleteButton(), [&](SequenceDeleteDlg *dialog) {
        QCOMPARE(dialog->areaNo, 1);
        m_sim.clearLog();
    });
    waitIdle(page);
    QCOMPARE(requests(framesOf(m_sim.sent(), 0xF067)), QStringList{"f067:01"});
    QCOMPARE(column(page->sequenceTable(), 0), (QStringList{"1", "2", "3", "10"}));
}

QTEST_MAIN(TestSequenceTab2)
#include "tst_sequencetab2.moc"
