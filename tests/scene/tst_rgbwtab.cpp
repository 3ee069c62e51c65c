// The RGBW dimmer's sequence tab against a simulated dimmer: the read of a
// sequence (comment, cycle counts, paged steps), the firmware gates, the
// cycle count limits, Save, Run, Add/Modify with the colour scale, Delete
// with renumbering, the one-frame limit, read failures and what they leave,
// and a sequence chosen while a task runs.
#include "SceneHarness.h"

#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadGroupBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadSlider.h"
#include "pages/scene/rgbw/SequenceTemplate1.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using namespace sctest;

namespace {
constexpr int kDimmer = 60;
constexpr int kRgbwType = 32846;
const char kNotRead[] = "Data have not been read yet,it can not be modified,Please read again!";
const char kTooMany[] = "The number of steps can not be more than 6!";
const char kTooLong[] = "The sequence has too many steps to delete them in one request!";

// A step record as the dimmer keeps it.
QString rec(int sequence, int step, int flags, int r, int g, int b, int brightness, int stepMs, int fadeMs)
{
    const char bytes[] = {char(sequence), char(step), char(flags), char(r), char(g), char(b), char(brightness),
                          char(stepMs >> 8), char(stepMs & 0xFF), char(fadeMs >> 8), char(fadeMs & 0xFF)};
    return QString::fromLatin1(QByteArray(bytes, 11).toHex());
}

// Sequence 1 holds three steps, sequence 2 one.
QJsonArray standardSteps()
{
    return QJsonArray{rec(0, 0, 0x80, 78, 39, 0, 40, 2000, 1000), rec(0, 1, 0x00, 100, 0, 50, 100, 60000, 100),
                      rec(0, 2, 0x80, 0, 0, 100, 0, 100, 100), rec(1, 0, 0x80, 10, 20, 30, 50, 500, 400)};
}

QJsonArray manySteps(int sequence, int count)
{
    QJsonArray out;
    for (int i = 0; i < count; ++i)
        out << rec(sequence, i, 0x80, i, 0, 0, 10, 1000, 500);
    return out;
}

QJsonObject dimmer(const QJsonArray &steps = standardSteps())
{
    // Every knob at its default: the simulator merges what a test sets.
    QJsonObject memory{{"rgbw_steps", steps},
                       {"rgbw_comments", QJsonObject{{"0", remark("Evening")}, {"1", remark("Dawn", '\xff')}}},
                       {"rgbw_cycles", "0305000000000007"},
                       {"rgbw_page_size", 4},
                       {"rgbw_step_reads", QJsonArray()},
                       {"rgbw_silent", QJsonArray()},
                       {"writes", QJsonArray()}};
    for (const char *knob : {"rgbw_pages_announce", "rgbw_records_extra", "rgbw_cycle_announce", "rgbw_cut:44",
                             "rgbw_cut:58", "rgbw_cut:64", "rgbw_result:comment_read", "rgbw_result:comment_write",
                             "rgbw_result:cycle_read", "rgbw_result:cycle_write", "rgbw_result:step_read",
                             "rgbw_result:step_write"})
        memory.insert(QLatin1String(knob), QJsonValue());
    return memory;
}

class ColourPrompts : public AnsweringPrompts
{
public:
    QColor getColor(const QColor &initial, QWidget *, const QString &title) override
    {
        asked << initial;
        titles << title;
        return colour;
    }
    QColor colour;
    QList<QColor> asked;
    QStringList titles;
};
} // namespace

class TestRgbwTab : public QObject, public PageFixture<SequenceTemplate1>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readsTheChosenSequence();
    void firmwareGates_data();
    void firmwareGates();
    void cycleCountLimits_data();
    void cycleCountLimits();
    void timeFieldLimits_data();
    void timeFieldLimits();
    void saveWritesCommentAndCounts();
    void runIsOneTry();
    void addAndModifyKeepTheColour();
    void addAndModifyRefusals();
    void deleteRenumbersTheRest();
    void deleteFitsOneFrame_data();
    void deleteFitsOneFrame();
    void pagedReads_data();
    void pagedReads();
    void readFailures_data();
    void readFailures();
    void sequenceChosenDuringATask();

private:
    SequenceTemplate1 *openRead(const char *firmware = "VOQ-RGBW V1.21");
    void pickColour(SequenceTemplate1 *page, const QColor &colour);
    void click(QPushButton *button);

    std::unique_ptr<ColourPrompts> m_colours;
};

void TestRgbwTab::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kDimmer, kRgbwType, "VOQ-RGBW V1.21", dimmer())}));
    QVERIFY(connectTool(m_sim));
}

void TestRgbwTab::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kDimmer, dimmer());
    m_sim.clearLog();
    resetSeams();
    m_colours = std::make_unique<ColourPrompts>();
}

void TestRgbwTab::cleanup()
{
    finish();
    m_colours.reset();
}

SequenceTemplate1 *TestRgbwTab::openRead(const char *firmware)
{
    m_sim.setFirmware(1, kDimmer, QString::fromLatin1(firmware));
    SequenceTemplate1 *page = openPage<SequenceTemplate1>(kDimmer, kRgbwType, true);
    m_sim.clearLog();
    return page;
}

void TestRgbwTab::pickColour(SequenceTemplate1 *page, const QColor &colour)
{
    m_colours->colour = colour;
    QTest::mouseClick(page->colourSwatch(), Qt::LeftButton);
}

void TestRgbwTab::click(QPushButton *button)
{
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    waitIdle(m_page.get());
}

void TestRgbwTab::readsTheChosenSequence()
{
    m_sim.setFirmware(1, kDimmer, QStringLiteral("VOQ-RGBW V1.21"));
    SequenceTemplate1 *page = openPage<SequenceTemplate1>(kDimmer, kRgbwType, true);
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(requests(m_sim.sent()), (QStringList{"effd:", "2024:3a0000", "2024:40", "2024:2cff00"}));
    QCOMPARE(page->commentField()->text(), QStringLiteral("Evening"));
    QCOMPARE(page->cycleField()->text(), QStringLiteral("3"));
    ThreadTableWidget *table = page->stepTable();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(row(table, 0), (QStringList{"1", "Enable", "RGBW(199,99,0,40)", "2000", "1000"}));
    QCOMPARE(row(table, 1), (QStringList{"2", "Disable", "RGBW(255,0,128,100)", "60000", "100"}));
    QCOMPARE(row(table, 2), (QStringList{"3", "Enable", "RGBW(0,0,255,0)", "100", "100"}));
    QCOMPARE(page->stepRecords().size(), 4);
    // The first step is shown in the Step group.
    QCOMPARE(page->selectedStep(), 0);
    QVERIFY(page->enableBox()->isChecked());
    QCOMPARE(page->brightnessSlider()->value(), 40);
    QCOMPARE(page->brightnessLabel()->text(), QStringLiteral("40%"));
    QCOMPARE(page->stepColor(), QColor(199, 99, 0));
    QCOMPARE(page->colourSwatch()->palette().color(QPalette::Window), QColor(199, 99, 0));
    QCOMPARE(page->stepTimeField()->text(), QStringLiteral("2000"));
    QCOMPARE(page->fadeTimeField()->text(), QStringLiteral("1000"));
    const QString shots = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        QVERIFY(page->grab().save(shots + QStringLiteral("/rgbw-sequence.png")));

    // Another step clicked.
    page->sequenceTableWidgetItemClicked(table->item(1, 2));
    QVERIFY(!page->enableBox()->isChecked());
    QCOMPARE(page->brightnessSlider()->value(), 100);
    QCOMPARE(page->stepColor(), QColor(255, 0, 128));
    QCOMPARE(page->stepTimeField()->text(), QStringLiteral("60000"));
    QCOMPARE(page->fadeTimeField()->text(), QStringLiteral("100"));

    // "Sequence 2": its comment (0xFF padded), its count, its one step.
    m_sim.clearLog();
    page->sequenceSelector()->setCurrentIndex(1);
    QCOMPARE(page->stepGroup()->title(), QStringLiteral("Sequence 2"));
    waitIdle(page);
    QCOMPARE(requests(m_sim.sent()), (QStringList{"2024:3a0100", "2024:40", "2024:2cff00"}));
    QCOMPARE(page->commentField()->text(), QStringLiteral("Dawn"));
    QCOMPARE(page->cycleField()->text(), QStringLiteral("5"));
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(row(table, 0), (QStringList{"1", "Enable", "RGBW(26,51,77,50)", "500", "400"}));
    QCOMPARE(page->shownSequence(), 1);
    QCOMPARE(m_messages.texts(), QStringList());

    // Reset clears the Step group and sends nothing.
    m_sim.clearLog();
    QTest::mouseClick(page->resetButton(), Qt::LeftButton);
    QVERIFY(!page->enableBox()->isChecked());
    QCOMPARE(page->brightnessSlider()->value(), 0);
    QCOMPARE(page->brightnessLabel()->text(), QStringLiteral("0%"));
    QCOMPARE(page->stepColor(), QColor(0, 0, 0));
    QCOMPARE(page->stepTimeField()->text(), QString());
    QCOMPARE(page->fadeTimeField()->text(), QString());
    QCOMPARE(m_sim.sent(), QList<QByteArray>());
}

void TestRgbwTab::firmwareGates_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("cycle");
    QTest::addColumn<bool>("run");
    QTest::newRow("1.16") << "VOQ-RGBW V1.16" << false << false;
    QTest::newRow("1.17") << "VOQ-RGBW V1.17" << true << false;
    QTest::newRow("1.18") << "VOQ-RGBW V1.18" << true << false;
    QTest::newRow("1.20") << "VOQ-RGBW V1.20" << true << false;
    QTest::newRow("1.21") << "VOQ-RGBW V1.21" << true << true;
    QTest::newRow("1.22") << "VOQ-RGBW V1.22" << true << true;
}

void TestRgbwTab::firmwareGates()
{
    QFETCH(QString, firmware);
    QFETCH(bool, cycle);
    QFETCH(bool, run);
    m_sim.setFirmware(1, kDimmer, firmware);
    SequenceTemplate1 *page = openPage<SequenceTemplate1>(kDimmer, kRgbwType, true);
    QCOMPARE(page->isSequenceCycle(), cycle);
    QCOMPARE(page->isRun(), run);
    QCOMPARE(page->cycleCaption()->isVisible(), cycle);
    QCOMPARE(page->cycleField()->isVisible(), cycle);
    QCOMPARE(page->loopHint()->isVisible(), run);
    QCOMPARE(page->runButton()->isVisible(), run);
    QCOMPARE(requests(m_sim.sent()).contains(QStringLiteral("2024:40")), cycle);
    QCOMPARE(page->stepTable()->rowCount(), 3);

    // Save writes the comment, and the counts only where the dimmer has them.
    m_sim.clearLog();
    page->commentField()->setText(QStringLiteral("Party"));
    page->cycleField()->setText(QStringLiteral("9"));
    click(page->saveButton());
    QCOMPARE(m_messages.texts().last(), QStringLiteral("Success!"));
    QStringList expected{"2024:3b00010100" + hexOf(QByteArray("Party").leftJustified(20, '\0'))};
    if (cycle)
        expected << "2024:4108" "0905000000000007";
    QCOMPARE(requests(m_sim.sent()), expected);

    // Run does nothing below 1.21.
    m_sim.clearLog();
    page->pushButtonRun_clicked();
    waitIdle(page);
    QCOMPARE(framesOf(m_sim.sent(), 0x001A).size(), run ? 1 : 0);
}

void TestRgbwTab::cycleCountLimits_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leave");
    QTest::addColumn<QString>("shown");
    const QString old = QStringLiteral("VOQ-RGBW V1.20");
    const QString run = QStringLiteral("VOQ-RGBW V1.21");
    QTest::newRow("1.20 typed 98") << old << "98" << false << "98";
    QTest::newRow("1.20 typed 99") << old << "99" << false << "99";
    QTest::newRow("1.20 typed 100") << old << "100" << false << "99";
    QTest::newRow("1.20 typed 150") << old << "150" << false << "99";
    QTest::newRow("1.20 left at 0") << old << "0" << true << "1";
    QTest::newRow("1.20 left empty") << old << "" << true << "1";
    QTest::newRow("1.20 left at 1") << old << "1" << true << "1";
    QTest::newRow("1.21 typed 254") << run << "254" << false << "254";
    QTest::newRow("1.21 typed 255") << run << "255" << false << "255";
    QTest::newRow("1.21 typed 256") << run << "256" << false << "255";
    QTest::newRow("1.21 typed 300") << run << "300" << false << "255";
    QTest::newRow("1.21 typed a long number") << run << "99999999999" << false << "255";
    QTest::newRow("1.21 left empty") << run << "" << true << "0";
    QTest::newRow("1.21 left at 0") << run << "0" << true << "0";
}

void TestRgbwTab::cycleCountLimits()
{
    QFETCH(QString, firmware);
    QFETCH(QString, typed);
    QFETCH(bool, leave);
    QFETCH(QString, shown);
    SequenceTemplate1 *page = openRead(firmware.toLatin1().constData());
    ThreadLineEdit *field = page->cycleField();
    field->clear();
    field->setFocus();
    QTest::keyClicks(field, typed);
    if (leave)
        emit field->editingFinished();
    QCOMPARE(field->text(), shown);
}

void TestRgbwTab::timeFieldLimits_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("fade");
    QTest::addColumn<QString>("shownStep");
    QTest::addColumn<QString>("shownFade");
    QTest::newRow("step 50") << "50" << "100" << "100" << "100";
    QTest::newRow("step 99") << "99" << "100" << "100" << "100";
    QTest::newRow("step 100") << "100" << "100" << "100" << "100";
    QTest::newRow("step 101") << "101" << "100" << "101" << "100";
    QTest::newRow("step letters") << "abc" << "100" << "100" << "100";
    QTest::newRow("step 60000") << "60000" << "100" << "60000" << "100";
    QTest::newRow("step 60001") << "60001" << "100" << "60000" << "100";
    QTest::newRow("fade above step") << "2000" << "3000" << "3000" << "3000";
    QTest::newRow("fade 0") << "2000" << "0" << "2000" << "100";
    QTest::newRow("fade 70000") << "2000" << "70000" << "60000" << "60000";
}

void TestRgbwTab::timeFieldLimits()
{
    QFETCH(QString, step);
    QFETCH(QString, fade);
    QFETCH(QString, shownStep);
    QFETCH(QString, shownFade);
    SequenceTemplate1 *page = openRead();
    page->stepTimeField()->clear();
    // The fade time first: leaving it raises an empty or lower step time.
    for (auto pair : {qMakePair(page->fadeTimeField(), fade), qMakePair(page->stepTimeField(), step)}) {
        pair.first->setText(pair.second);
        emit pair.first->editingFinished();
    }
    QCOMPARE(page->stepTimeField()->text(), shownStep);
    QCOMPARE(page->fadeTimeField()->text(), shownFade);
}

void TestRgbwTab::saveWritesCommentAndCounts()
{
    SequenceTemplate1 *page = openRead();
    page->commentField()->setText(QString::fromUtf8("Κόκκινο πρωί"));
    page->cycleField()->setText(QStringLiteral("0"));
    click(page->saveButton());
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    const QList<QByteArray> frames = m_sim.sent();
    QCOMPARE(frames.size(), 2);
    // The comment: 25 data bytes, frame length 36.
    QCOMPARE(lengthOf(frames.at(0)), 36);
    QCOMPARE(dataOf(frames.at(0)).size(), 25);
    // Cut at a character boundary: 19 bytes of letters, one zero byte.
    QCOMPARE(dataOf(frames.at(0)).mid(5), QString::fromUtf8("Κόκκινο πρ").toUtf8() + '\0');
    // The counts of all eight sequences, frame length 21.
    QCOMPARE(lengthOf(frames.at(1)), 21);
    QCOMPARE(hexOf(dataOf(frames.at(1))), QStringLiteral("41080005000000000007"));
    QCOMPARE(page->cycleCounts()[0], quint8(0));

    // A refused write is reported and ends the task.
    m_sim.clearLog();
    m_messages.clear();
    QJsonObject memory = dimmer();
    memory.insert("rgbw_result:comment_write", 0xF5);
    m_sim.setMemory(1, kDimmer, memory);
    click(page->saveButton());
    QCOMPARE(m_messages.texts(), QStringList{"Failed To Save Comment!"});
    QCOMPARE(m_sim.sent().size(), 1);
    memory.insert("rgbw_result:comment_write", QJsonValue());
    memory.insert("rgbw_silent", QJsonArray{0x41});
    m_sim.setMemory(1, kDimmer, memory);
    m_messages.clear();
    click(page->saveButton());
    QCOMPARE(m_messages.texts(), QStringList{"Save Sequence Cycle Counts (Time Out)!"});
}

void TestRgbwTab::runIsOneTry()
{
    SequenceTemplate1 *page = openRead();
    page->sequenceSelector()->setCurrentIndex(4);
    waitIdle(page);
    m_sim.clearLog();
    click(page->runButton());
    QList<QByteArray> runs = framesOf(m_sim.sent(), 0x001A);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(lengthOf(runs.at(0)), 15);
    QCOMPARE(hexOf(dataOf(runs.at(0))), QStringLiteral("01040000"));
    QCOMPARE(m_messages.texts().last(), QStringLiteral("Success!"));

    // An answer not addressed to the tool still counts.
    m_sim.setFaults(1, kDimmer, QJsonObject{{"not_to_tool", 1}});
    m_messages.clear();
    click(page->runButton());
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});

    // Without an answer: one try, then the time-out.
    m_sim.setFaults(1, kDimmer, QJsonObject{{"silent", true}});
    m_sim.clearLog();
    m_messages.clear();
    click(page->runButton());
    QCOMPARE(framesOf(m_sim.sent(), 0x001A).size(), 1);
    QCOMPARE(m_messages.texts(), QStringList{"Run (Time Out)!"});
    QCOMPARE(m_messages.kinds(), QList<int>{InfoAudioError});
}

void TestRgbwTab::addAndModifyKeepTheColour()
{
    SequenceTemplate1 *page = openRead();
    page->enableBox()->setChecked(true);
    pickColour(page, QColor(200, 100, 0));
    QCOMPARE(m_colours->asked.last(), QColor(199, 99, 0));   // the shown step's colour
    QCOMPARE(m_colours->titles.last(), QString());
    QCOMPARE(page->stepColor(), QColor(200, 100, 0));
    QCOMPARE(page->colourSwatch()->palette().color(QPalette::Window), QColor(200, 100, 0));
    page->brightnessSlider()->setValue(40);
    QCOMPARE(page->brightnessLabel()->text(), QStringLiteral("40%"));
    page->stepTimeField()->setText(QStringLiteral("2000"));
    page->fadeTimeField()->setText(QStringLiteral("1000"));
    click(page->addButton());
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    // Sequence 0, step 3, enabled, 78 39 0 %, brightness 40, 2000 ms, 1000 ms.
    const QString added = QStringLiteral("0003804e27002807d003e8");
    QCOMPARE(requests(m_sim.sent()), QStringList{"2024:2d000101" + added});
    ThreadTableWidget *table = page->stepTable();
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(row(table, 3), (QStringList{"4", "Enable", "RGBW(200,100,0,40)", "2000", "1000"}));
    QCOMPARE(page->selectedStep(), 3);
    QCOMPARE(table->currentRow(), 3);
    QCOMPARE(page->stepRecords().size(), 5);

    // Re-read: the percent comes back to the nearest component, and an
    // unedited Modify sends the step as it was read.
    page->refresh();
    waitIdle(page);
    QCOMPARE(row(table, 3), (QStringList{"4", "Enable", "RGBW(199,99,0,40)", "2000", "1000"}));
    page->sequenceTableWidgetItemClicked(table->item(3, 0));
    QCOMPARE(page->stepColor(), QColor(199, 99, 0));
    m_sim.clearLog();
    m_messages.clear();
    click(page->modifyButton());
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(requests(m_sim.sent()), QStringList{"2024:2d000101" + added});

    // Modify of step 2: disabled, another colour and times; the row changes
    // in place and stays selected.
    page->sequenceTableWidgetItemClicked(table->item(1, 0));
    page->enableBox()->setChecked(false);
    pickColour(page, QColor(255, 255, 255));
    page->brightnessSlider()->setValue(100);
    page->stepTimeField()->setText(QStringLiteral("60000"));
    page->fadeTimeField()->setText(QStringLiteral("60000"));
    m_sim.clearLog();
    m_messages.clear();
    click(page->modifyButton());
    QCOMPARE(requests(m_sim.sent()), QStringList{"2024:2d000101" "00010064646464ea60ea60"});
    QCOMPARE(row(table, 1), (QStringList{"2", "Disable", "RGBW(255,255,255,100)", "60000", "60000"}));
    QCOMPARE(page->selectedStep(), 1);
    QCOMPARE(table->rowCount(), 4);

    // A refused write changes nothing; Modify reports the texts of Add.
    QJsonObject memory = m_sim.memory(1, kDimmer);
    memory.insert("rgbw_result:step_write", 0xF5);
    m_sim.setMemory(1, kDimmer, memory);
    m_messages.clear();
    page->brightnessSlider()->setValue(1);
    click(page->modifyButton());
    QCOMPARE(m_messages.texts(), QStringList{"Failed To Add Step (Time Out)!"});
    QCOMPARE(row(table, 1).at(2), QStringLiteral("RGBW(255,255,255,100)"));
    memory.insert("rgbw_silent", QJsonArray{0x2D});
    m_sim.setMemory(1, kDimmer, memory);
    m_messages.clear();
    click(page->addButton());
    QCOMPARE(m_messages.texts(), QStringList{"Add Step (Time Out)!"});
    QCOMPARE(table->rowCount(), 4);
}

void TestRgbwTab::addAndModifyRefusals()
{
    // Before a read: Add would overwrite the first step, Modify has no step.
    SequenceTemplate1 *page = openPage<SequenceTemplate1>(kDimmer, kRgbwType, false);
    page->stepTimeField()->setText(QStringLiteral("1000"));
    page->fadeTimeField()->setText(QStringLiteral("500"));
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QTest::mouseClick(page->modifyButton(), Qt::LeftButton);
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    QTest::mouseClick(page->deleteAllButton(), Qt::LeftButton);
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    QCOMPARE(m_messages.texts(), (QStringList{kNotRead, kNotRead, kNotRead, kNotRead, kNotRead}));
    QCOMPARE(m_sim.sent(), QList<QByteArray>());

    // Empty time fields.
    page = openRead();
    m_messages.clear();
    page->stepTimeField()->setText(QString());
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    page->stepTimeField()->setText(QStringLiteral("100"));
    page->fadeTimeField()->setText(QString());
    QTest::mouseClick(page->modifyButton(), Qt::LeftButton);
    QCOMPARE(m_messages.texts(),
             (QStringList{"The step time can not be null!", "The fade time can not be null!"}));

    // Six steps: no seventh. Seven reported: neither Add nor Modify.
    for (int count : {6, 7}) {
        m_sim.setMemory(1, kDimmer, dimmer(manySteps(0, count)));
        page->refresh();
        waitIdle(page);
        QCOMPARE(page->stepTable()->rowCount(), count);
        m_sim.clearLog();
        m_messages.clear();
        QTest::mouseClick(page->addButton(), Qt::LeftButton);
        QTest::mouseClick(page->modifyButton(), Qt::LeftButton);
        waitIdle(page);
        const QString modify = count == 6 ? QStringLiteral("Success!") : QString::fromLatin1(kTooMany);
        QCOMPARE(m_messages.texts(), (QStringList{kTooMany, modify}));
        QCOMPARE(framesOf(m_sim.sent(), 0x2024).size(), count == 6 ? 1 : 0);
    }
}

void TestRgbwTab::deleteRenumbersTheRest()
{
    SequenceTemplate1 *page = openRead();
    ThreadTableWidget *table = page->stepTable();
    page->sequenceTableWidgetItemClicked(table->item(1, 0));
    click(page->deleteButton());
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    const QStringList sent = requests(m_sim.sent());
    QCOMPARE(sent.size(), 2);
    // Steps 1 and 2 marked deleted, then the former 0 and 2 as 0 and 1.
    QCOMPARE(sent.at(0), QStringLiteral("2024:2d000104") + rec(0, 1, 0xFF, 100, 0, 50, 100, 60000, 100)
                             + rec(0, 2, 0xFF, 0, 0, 100, 0, 100, 100) + rec(0, 0, 0x80, 78, 39, 0, 40, 2000, 1000)
                             + rec(0, 1, 0x80, 0, 0, 100, 0, 100, 100));
    QCOMPARE(sent.at(1), QStringLiteral("2024:2cff00"));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(column(table, 2), (QStringList{"RGBW(199,99,0,40)", "RGBW(0,0,255,0)"}));
    QCOMPARE(column(table, 0), (QStringList{"1", "2"}));

    // Delete All: every step of the sequence marked, then the re-read.
    m_sim.clearLog();
    m_messages.clear();
    click(page->deleteAllButton());
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(requests(m_sim.sent()),
             (QStringList{"2024:2d000102" + rec(0, 0, 0xFF, 78, 39, 0, 40, 2000, 1000)
                              + rec(0, 1, 0xFF, 0, 0, 100, 0, 100, 100),
                          "2024:2cff00"}));
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(page->stepRecords().size(), 1);   // sequence 2 keeps its step

    // A refused delete is reported and nothing is re-read.
    m_sim.setMemory(1, kDimmer, dimmer());
    page->refresh();
    waitIdle(page);
    QJsonObject memory = dimmer();
    memory.insert("rgbw_result:step_write", 0xF5);
    m_sim.setMemory(1, kDimmer, memory);
    m_sim.clearLog();
    m_messages.clear();
    click(page->deleteButton());
    QCOMPARE(m_messages.texts(), QStringList{"Failed To Delete Step!"});
    QCOMPARE(m_sim.sent().size(), 1);
    QCOMPARE(table->rowCount(), 3);
    m_messages.clear();
    click(page->deleteAllButton());
    QCOMPARE(m_messages.texts(), QStringList{"Failed To Delete All Steps!"});
}

void TestRgbwTab::deleteFitsOneFrame_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("records");   // 0: refused
    QTest::newRow("first of 10") << 10 << false << 19;
    QTest::newRow("first of 11") << 11 << false << 21;
    QTest::newRow("first of 12") << 12 << false << 0;
    QTest::newRow("all of 21") << 21 << true << 21;
    QTest::newRow("all of 22") << 22 << true << 0;
}

void TestRgbwTab::deleteFitsOneFrame()
{
    QFETCH(int, steps);
    QFETCH(bool, all);
    QFETCH(int, records);
    m_sim.setMemory(1, kDimmer, dimmer(manySteps(0, steps)));
    SequenceTemplate1 *page = openRead();
    QCOMPARE(page->stepTable()->rowCount(), steps);
    QTest::mouseClick(all ? page->deleteAllButton() : page->deleteButton(), Qt::LeftButton);
    waitIdle(page);
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0x2024);
    if (records == 0) {
        QCOMPARE(m_messages.texts(), QStringList{kTooLong});
        QCOMPARE(writes.size(), 0);
        QCOMPARE(page->stepTable()->rowCount(), steps);
        return;
    }
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(int(quint8(dataOf(writes.at(0)).at(3))), records);
    QCOMPARE(lengthOf(writes.at(0)), 15 + 11 * records);
    QCOMPARE(page->stepTable()->rowCount(), all ? 0 : steps - 1);
}

void TestRgbwTab::pagedReads_data()
{
    QTest::addColumn<QJsonObject>("knobs");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<int>("rows");
    QTest::newRow("one page") << QJsonObject() << QList<int>{0} << 3;
    QTest::newRow("two pages of 2") << QJsonObject{{"rgbw_page_size", 2}} << QList<int>{0, 1} << 3;
    QTest::newRow("three pages announced") << QJsonObject{{"rgbw_pages_announce", 3}} << QList<int>{0, 1, 2} << 3;
    QTest::newRow("no pages announced") << QJsonObject{{"rgbw_page_size", 2}, {"rgbw_pages_announce", 0}}
                                        << QList<int>{0} << 2;
    // More records announced than sent: only the whole ones count.
    QTest::newRow("count beyond the reply") << QJsonObject{{"rgbw_records_extra", 5}} << QList<int>{0} << 3;
    QTest::newRow("last record cut") << QJsonObject{{"rgbw_cut:44", 12}} << QList<int>{0} << 2;
}

void TestRgbwTab::pagedReads()
{
    QFETCH(QJsonObject, knobs);
    QFETCH(QList<int>, pages);
    QFETCH(int, rows);
    QJsonObject memory = dimmer();
    for (auto it = knobs.begin(); it != knobs.end(); ++it)
        memory.insert(it.key(), it.value());
    m_sim.setMemory(1, kDimmer, memory);
    SequenceTemplate1 *page = openRead();
    QList<int> asked;
    for (const QJsonValue &v : m_sim.memory(1, kDimmer).value(QStringLiteral("rgbw_step_reads")).toArray())
        asked << v.toInt();
    QCOMPARE(asked, pages);
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(page->stepTable()->rowCount(), rows);
}

void TestRgbwTab::readFailures_data()
{
    QTest::addColumn<QJsonObject>("knobs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("saves");
    QTest::newRow("comment silent") << QJsonObject{{"rgbw_silent", QJsonArray{0x3A}}}
                                    << "Get Sequence Comment (Time Out)!" << "" << "" << 0 << false;
    QTest::newRow("comment refused") << QJsonObject{{"rgbw_result:comment_read", 0xF5}}
                                     << "Failed To Get Sequence Comment!" << "" << "" << 0 << false;
    QTest::newRow("comment cut") << QJsonObject{{"rgbw_cut:58", 1}} << "Failed To Get Sequence Comment!" << ""
                                 << "" << 0 << false;
    QTest::newRow("cycle silent") << QJsonObject{{"rgbw_silent", QJsonArray{0x40}}}
                                  << "Get Sequence Cycle (Time Out)!" << "Evening" << "" << 0 << false;
    QTest::newRow("cycle refused") << QJsonObject{{"rgbw_result:cycle_read", 0xF5}}
                                   << "Failed To Get Sequence Cycle!" << "Evening" << "" << 0 << false;
    QTest::newRow("cycle without count") << QJsonObject{{"rgbw_cut:64", 9}} << "Failed To Get Sequence Cycle!"
                                         << "Evening" << "" << 0 << false;
    QTest::newRow("steps silent") << QJsonObject{{"rgbw_silent", QJsonArray{0x2C}}} << "Get Schedule (Time Out)!"
                                  << "Evening" << "3" << 0 << true;
    QTest::newRow("steps refused") << QJsonObject{{"rgbw_result:step_read", 0xF5}} << "Failed To Get Schedule!"
                                   << "Evening" << "3" << 0 << true;
    QTest::newRow("steps without count") << QJsonObject{{"rgbw_cut:44", 45}} << "Failed To Get Schedule!"
                                         << "Evening" << "3" << 0 << true;
    // Nine sequences announced: the counts stay unknown and are not saved.
    QTest::newRow("nine counts") << QJsonObject{{"rgbw_cycle_announce", 9}} << "" << "Evening" << "" << 3 << false;
    // Eight announced, two sent: those two are known, the rest zero.
    QTest::newRow("two of eight counts") << QJsonObject{{"rgbw_cut:64", 6}} << "" << "Evening" << "3" << 3 << true;
}

void TestRgbwTab::readFailures()
{
    QFETCH(QJsonObject, knobs);
    QFETCH(QString, message);
    QFETCH(QString, comment);
    QFETCH(QString, cycle);
    QFETCH(int, rows);
    QFETCH(bool, saves);
    QJsonObject memory = dimmer();
    for (auto it = knobs.begin(); it != knobs.end(); ++it)
        memory.insert(it.key(), it.value());
    m_sim.setMemory(1, kDimmer, memory);
    SequenceTemplate1 *page = openRead();
    QCOMPARE(m_messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(m_messages.kinds(), QList<int>{InfoAudioError});
    QCOMPARE(page->commentField()->text(), comment);
    QCOMPARE(page->cycleField()->text(), cycle);
    QCOMPARE(page->stepTable()->rowCount(), rows);
    if (cycle.isEmpty())
        for (quint8 c : page->cycleCounts())
            QCOMPARE(c, quint8(0));

    // Save never writes a comment or counts that were not read.
    m_messages.clear();
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    waitIdle(page);
    QCOMPARE(m_messages.texts(), QStringList{saves ? QStringLiteral("Success!") : QString::fromLatin1(kNotRead)});
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0x2024);
    QCOMPARE(writes.size(), saves ? 2 : 0);
    if (saves && knobs.contains("rgbw_cut:64"))
        QCOMPARE(hexOf(dataOf(writes.at(1))), QStringLiteral("41080305000000000000"));
}

void TestRgbwTab::sequenceChosenDuringATask()
{
    SequenceTemplate1 *page = openRead();
    m_sim.setFaults(1, kDimmer, QJsonObject{{"delay_ms", 20}});
    page->refresh();
    QVERIFY(page->threadRunning());
    // Buttons and the table wait; the selectors and fields stay usable.
    QVERIFY(!page->saveButton()->isEnabled());
    QVERIFY(!page->stepTable()->isEnabled());
    QVERIFY(page->sequenceSelector()->isEnabled());
    QVERIFY(page->commentField()->isEnabled());
    QVERIFY(page->brightnessSlider()->isEnabled());
    page->sequenceSelector()->setCurrentIndex(1);
    QCOMPARE(page->stepGroup()->title(), QStringLiteral("Sequence 2"));
    // The running read ends with sequence 1; then sequence 2 is read.
    QTRY_COMPARE_WITH_TIMEOUT(page->shownSequence(), 1, 15000);
    waitIdle(page);
    QCOMPARE(requests(m_sim.sent()).filter(QStringLiteral("2024:3a")),
             (QStringList{"2024:3a0000", "2024:3a0100"}));
    QCOMPARE(page->commentField()->text(), QStringLiteral("Dawn"));
    QCOMPARE(page->stepTable()->rowCount(), 1);
    QCOMPARE(row(page->stepTable(), 0).at(2), QStringLiteral("RGBW(26,51,77,50)"));

    // A Modify now goes to sequence 2's step.
    m_sim.clearFaults();
    m_sim.clearLog();
    click(page->modifyButton());
    QCOMPARE(requests(m_sim.sent()), QStringList{"2024:2d000101" + rec(1, 0, 0x80, 10, 20, 30, 50, 500, 400)});
}

QTEST_MAIN(TestRgbwTab)
#include "tst_rgbwtab.moc"
