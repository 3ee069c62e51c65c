// The sequence dialogs against a simulated relay module: the sequence setup
// dialog (0x0018 of changed rows only, in order, the step count before the
// repetitions, the step-count bound of the device type, codes no list
// names kept as read), the step setup dialog (0x0016, the 60-minute limit,
// scene numbers before the first hyphen, the scene list it must read
// first), and what the tab does after each dialog.
#include "SequenceHarness.h"

#include "controls/MultiListCtrl.h"
#include "controls/TimeCtrlEx.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "pages/scene/RemarkCommentDlg.h"
#include "pages/scene/SequenceSetupDlg.h"
#include "pages/scene/SequenceTemplate0.h"
#include "pages/scene/StepSetupDlg.h"

#include "controls/EditListCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace sqtest;

namespace {
const char kNotRead[] = "Data have not been read yet,it can not be modified,Please read again!";

QStringList dataOfOp(const QList<QByteArray> &frames, quint16 op)
{
    QStringList out;
    for (const QByteArray &f : framesOf(frames, op))
        out << hexOf(dataOf(f));
    return out;
}

// An entry chosen in the open combo-box editor of a cell.
void choose(MultiListCtrl *table, int row, int column, int index)
{
    auto *box = qobject_cast<QComboBox *>(table->cellWidget(row, column));
    QVERIFY(box);
    box->setCurrentIndex(index);
}

// A step time entered into the open editor of a step row.
void typeTime(StepSetupDlg *dialog, int row, const QString &text)
{
    auto *editor = qobject_cast<TimeCtrlEx *>(dialog->table()->cellWidget(row, 2));
    QVERIFY(editor);
    {
        const QSignalBlocker quiet(editor);
        editor->setText(text);
    }
    emit editor->timeCtrlExValueChanged();
}

void click(MultiListCtrl *table, int row)
{
    emit table->itemClicked(table->item(row, 0));
}

template<typename Dialog>
void save(Dialog *dialog)
{
    dialog->pushButtonOk_clicked();
    waitIdle(dialog);
}
} // namespace

class TestSequenceDialogs : public QObject, public PageFixture<SequenceTemplate0>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void setupWritesChangedSequencesInOrder();
    void setupKeepsCodesNoListNames();
    void setupStepCountBound_data();
    void setupStepCountBound();
    void setupWriteFailures();
    void stepWritesChangedSteps();
    void stepKeepsAnUnknownScene();
    void stepSceneListMustBeComplete();
    void commentUpdatesTheLabel();

private:
    SequenceTemplate0 *openRead(int area = 1);
};

void TestSequenceDialogs::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kRelay, kRelayType, "VOQ-R8 V4.13", sequenceModule()),
                                   device(1, kDmx, 32, "VOQ-DMX48 V1.00", sequenceModule())}));
    QVERIFY(connectTool(m_sim));
}

void TestSequenceDialogs::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kRelay, sequenceModule());
    m_sim.setMemory(1, kDmx, sequenceModule());
    setChannelCount(kRelayType, 12);
    m_sim.clearLog();
    resetSeams();
}

void TestSequenceDialogs::cleanup()
{
    finish();
}

SequenceTemplate0 *TestSequenceDialogs::openRead(int area)
{
    auto *page = openPage<SequenceTemplate0>(kRelay, kRelayType, true);
    if (area != 1) {
        page->areaSelector()->setCurrentIndex(area - 1);
        waitIdle(page);
    }
    m_sim.clearLog();
    m_messages.clear();
    return page;
}

void TestSequenceDialogs::setupWritesChangedSequencesInOrder()
{
    SequenceTemplate0 *page = openRead();
    runDialog<SequenceSetupDlg>(page->sequenceButton(), [&](SequenceSetupDlg *dialog) {
        QCOMPARE(row(dialog->table(), 0), row(page->sequenceTable(), 0));
        QVERIFY(m_sim.sent().isEmpty());
        // Nothing edited: nothing sent, nothing said.
        save(dialog);
        QVERIFY(m_sim.sent().isEmpty());
        QCOMPARE(m_messages.texts(), QStringList());

        // Sequence 1 backward; sequence 2 endless. Sequence 2's mode 4 goes
        // out as read, the step count before the repetitions.
        click(dialog->table(), 0);
        choose(dialog->table(), 0, 2, 1);
        click(dialog->table(), 1);
        choose(dialog->table(), 1, 3, 0);
        shoot(dialog, "sequence-setup.png");
        save(dialog);
        QCOMPARE(dataOfOp(m_sim.sent(), 0x0018), (QStringList{"0101010400", "0102040200"}));
        for (const QByteArray &f : framesOf(m_sim.sent(), 0x0018))
            QCOMPARE(lengthOf(f), 16);
        QCOMPARE(m_messages.texts(), QStringList{"Success!"});
        QCOMPARE(row(page->sequenceTable(), 0), (QStringList{"1", "Show", "Backward Mode", "Unlimited", "4"}));
        QCOMPARE(row(page->sequenceTable(), 1), (QStringList{"2", "", "Invalid", "Unlimited", "2"}));
        QVERIFY(!dialog->isChanged());
        QVERIFY(dialog->isSaved());

        // Five times for all: both rows now differ from the tab.
        m_sim.clearLog();
        dialog->syncTimesBox()->setChecked(true);
        click(dialog->table(), 1);
        choose(dialog->table(), 1, 3, 5);
        save(dialog);
        QCOMPARE(dataOfOp(m_sim.sent(), 0x0018), (QStringList{"0101010405", "0102040205"}));
        QCOMPARE(column(page->sequenceTable(), 3), (QStringList{"5", "5"}));

        // Ninety-nine steps typed on a relay module stop at 12.
        m_sim.clearLog();
        click(dialog->table(), 0);
        auto *edit = qobject_cast<QLineEdit *>(dialog->table()->cellWidget(0, 4));
        QVERIFY(edit);
        edit->setText(QStringLiteral("99"));
        QCOMPARE(edit->text(), QStringLiteral("12"));
        save(dialog);
        QCOMPARE(dataOfOp(m_sim.sent(), 0x0018), QStringList{"0101010c05"});
        m_sim.clearLog();
    });
    // Saved: the mode label follows and only the steps are read again.
    QCOMPARE(page->modeText(), QStringLiteral("Backward Mode"));
    waitIdle(page);
    QStringList expected;
    for (int step = 1; step <= 12; ++step)
        expected << QStringLiteral("0014:0101%1").arg(step, 2, 16, QLatin1Char('0'));
    QCOMPARE(requests(framesOf(m_sim.sent(), 0x0014)), expected);
    QCOMPARE(framesOf(m_sim.sent(), 0x0012).size(), 0);
    QCOMPARE(page->stepTable()->rowCount(), 12);
}

void TestSequenceDialogs::setupKeepsCodesNoListNames()
{
    // Area 2, sequence 1: mode 7 and 100 repetitions, which no list names.
    SequenceTemplate0 *page = openRead(2);
    runDialog<SequenceSetupDlg>(page->sequenceButton(), [&](SequenceSetupDlg *dialog) {
        click(dialog->table(), 0);
        QCOMPARE(qobject_cast<QComboBox *>(dialog->table()->cellWidget(0, 2))->currentText(),
                 QStringLiteral("Forward Mode"));
        QCOMPARE(qobject_cast<QComboBox *>(dialog->table()->cellWidget(0, 3))->currentText(),
                 QStringLiteral("Unlimited"));
        // Left untouched: the cells are back as read, nothing is written.
        click(dialog->table(), 1);
        QCOMPARE(row(dialog->table(), 0), (QStringList{"1", "", "Invalid", "", "0"}));
        save(dialog);
        QVERIFY(m_sim.sent().isEmpty());

        // Its step count changed: mode and repetitions go out as read.
        click(dialog->table(), 0);
        qobject_cast<QLineEdit *>(dialog->table()->cellWidget(0, 4))->setText(QStringLiteral("3"));
        save(dialog);
        QCOMPARE(dataOfOp(m_sim.sent(), 0x0018), QStringList{"0201070364"});
        QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    });
    QCOMPARE(m_sim.memory(1, kRelay).value("sequences").toObject().value("2:1").toObject(),
             (QJsonObject{{"mode", 7}, {"steps", 3}, {"repeats", 100}}));
}

void TestSequenceDialogs::setupStepCountBound_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("relay, 12") << kRelayType << kRelay << "12" << "12";
    QTest::newRow("relay, 13") << kRelayType << kRelay << "13" << "12";
    QTest::newRow("DMX, 98") << 32 << kDmx << "98" << "98";
    QTest::newRow("DMX, 99") << 32 << kDmx << "99" << "99";
    QTest::newRow("DMX, 100") << 32 << kDmx << "100" << "99";
}

void TestSequenceDialogs::setupStepCountBound()
{
    QFETCH(int, type);
    QFETCH(int, device);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ThreadTableWidget sequences;
    sequences.setColumnCount(5);
    sequences.appendRow({"1", "", "Forward Mode", "Unlimited", "0"});
    SequenceSetupDlg dialog;
    dialog.setDeviceInfo(1, device, type, QStringLiteral("1-%1-VOQ").arg(device), QStringLiteral("VOQ"), QString());
    m_messages.watch(&dialog);
    dialog.ownerTable = &sequences;
    dialog.areaNo = 1;
    dialog.show();
    dialog.initDlgCtrl();
    QCOMPARE(dialog.maxSteps(), type == 32 ? 99 : 12);
    click(dialog.table(), 0);
    auto *edit = qobject_cast<QLineEdit *>(dialog.table()->cellWidget(0, 4));
    QVERIFY(edit);
    edit->setText(typed);
    QCOMPARE(edit->text(), shown);
    m_sim.clearLog();
    save(&dialog);
    // A cell without a mode code is looked up by its text.
    QCOMPARE(dataOfOp(m_sim.sent(), 0x0018),
             QStringList{QStringLiteral("010100") + QStringLiteral("%1").arg(shown.toInt(), 2, 16, QLatin1Char('0'))
                         + QStringLiteral("00")});
}

void TestSequenceDialogs::setupWriteFailures()
{
    SequenceTemplate0 *page = openRead();
    runDialog<SequenceSetupDlg>(page->sequenceButton(), [&](SequenceSetupDlg *dialog) {
        dialog->syncModeBox()->setChecked(true);
        click(dialog->table(), 0);
        choose(dialog->table(), 0, 2, 2);
        m_sim.setMemory(1, kRelay, withSequenceKnob("silent_sequence_writes", QJsonArray{"1:2"}));
        save(dialog);
        QCOMPARE(m_messages.texts(), QStringList{"Save 2th Sequence (Time Out)!"});
        QCOMPARE(framesOf(m_sim.sent(), 0x0018).size(), 1 + 3);
        QCOMPARE(column(page->sequenceTable(), 2), (QStringList{"Forward And Backward Mode", "Invalid"}));
        QVERIFY(dialog->isChanged());

        // A refusal stops it as well; the sequence number is the row's own.
        m_sim.setMemory(1, kRelay, withSequenceKnob("write_result:sequence", 0xF5));
        m_messages.clear();
        m_sim.clearLog();
        save(dialog);
        QCOMPARE(m_messages.texts(), QStringList{"Failed To Save 2th Sequence!"});
        QCOMPARE(dataOfOp(m_sim.sent(), 0x0018), QStringList{"0102020263"});
        QVERIFY(dialog->isChanged());
    });
}

void TestSequenceDialogs::stepWritesChangedSteps()
{
    SequenceTemplate0 *page = openRead();
    runDialog<StepSetupDlg>(page->stepButton(), [&](StepSetupDlg *dialog) {
        // The area's 24 scene remarks are the choices.
        QStringList remarks;
        for (int scene = 1; scene <= 24; ++scene)
            remarks << QStringLiteral("f024:01%1").arg(scene, 2, 16, QLatin1Char('0'));
        QCOMPARE(requests(m_sim.sent()), remarks);
        QCOMPARE(dialog->sceneList().size(), 25);
        QCOMPARE(dialog->sceneList().mid(0, 3), (QStringList{"Invalid", "1-Bright", "2-Party-Night"}));
        QCOMPARE(dialog->currentSequenceText(), QStringLiteral("1-Show"));

        // Step 1: the scene with a hyphen in its remark, 60:30:0 cut to 60:0:0.
        m_sim.clearLog();
        click(dialog->table(), 0);
        choose(dialog->table(), 0, 1, 2);
        typeTime(dialog, 0, QStringLiteral("60:30:0"));
        QCOMPARE(m_messages.texts(), QStringList{"Over allowable time 60 minute"});
        QCOMPARE(qobject_cast<TimeCtrlEx *>(dialog->table()->cellWidget(0, 2))->getText(), QStringLiteral("60:0:0"));
        shoot(dialog, "step-setup.png");
        // Step 4: 0:0:1.
        click(dialog->table(), 3);
        typeTime(dialog, 3, QStringLiteral("0:0:1"));
        m_messages.clear();
        save(dialog);
        QCOMPARE(dataOfOp(m_sim.sent(), 0x0016), (QStringList{"010101028ca0", "010104000001"}));
        for (const QByteArray &f : framesOf(m_sim.sent(), 0x0016))
            QCOMPARE(lengthOf(f), 17);
        QCOMPARE(m_messages.texts(), QStringList{"Success!"});
        QCOMPARE(row(page->stepTable(), 0), (QStringList{"1", "2-Party-Night", "60:0:0"}));
        QCOMPARE(row(page->stepTable(), 3), (QStringList{"4", "Invalid", "0:0:1"}));

        // Every step to scene "Invalid", written as 0.
        m_sim.clearLog();
        dialog->syncSceneBox()->setChecked(true);
        click(dialog->table(), 1);
        choose(dialog->table(), 1, 1, 0);
        save(dialog);
        QCOMPARE(dataOfOp(m_sim.sent(), 0x0016),
                 (QStringList{"010101008ca0", "010102008ca0", "010103008ca0"}));

        // A step write not answered.
        m_sim.setMemory(1, kRelay, withSequenceKnob("silent_step_writes", QJsonArray{"1:1:2"}));
        m_messages.clear();
        click(dialog->table(), 2);
        choose(dialog->table(), 2, 1, 1);
        save(dialog);
        QCOMPARE(m_messages.texts(), QStringList{"Save 2th Step (Time Out)!"});
        QVERIFY(dialog->isChanged());
    });
    // The step dialog changes the tab's table itself; the tab reads nothing.
    m_sim.clearLog();
    waitIdle(page);
    QVERIFY(m_sim.sent().isEmpty());
}

void TestSequenceDialogs::stepKeepsAnUnknownScene()
{
    SequenceTemplate0 *page = openRead();
    runDialog<StepSetupDlg>(page->stepButton(), [&](StepSetupDlg *dialog) {
        m_sim.clearLog();
        // Step 3 names scene 30, beyond the list: "Invalid" in the editor.
        click(dialog->table(), 2);
        QCOMPARE(qobject_cast<QComboBox *>(dialog->table()->cellWidget(2, 1))->currentText(),
                 QStringLiteral("Invalid"));
        click(dialog->table(), 0);
        save(dialog);
        QVERIFY(m_sim.sent().isEmpty());
        // Only its time changed: scene 30 goes out as read.
        click(dialog->table(), 2);
        typeTime(dialog, 2, QStringLiteral("0:5:0"));
        save(dialog);
        QCOMPARE(dataOfOp(m_sim.sent(), 0x0016), QStringList{"0101031e0032"});
    });
    QCOMPARE(page->stepTable()->item(2, 1)->data(Qt::UserRole).toInt(), 30);
}

void TestSequenceDialogs::stepSceneListMustBeComplete()
{
    SequenceTemplate0 *page = openRead();
    m_sim.setMemory(1, kRelay, withSequenceKnob("silent_scene_remarks", QJsonArray{"1:5"}));
    runDialog<StepSetupDlg>(page->stepButton(), [&](StepSetupDlg *dialog) {
        QCOMPARE(m_messages.texts(), QStringList{"Get 5th Scene Comment (Time Out)!"});
        QCOMPARE(dialog->sceneList().size(), 5);
        m_messages.clear();
        click(dialog->table(), 1);
        QCOMPARE(m_messages.texts(), QStringList{kNotRead});
        QVERIFY(!dialog->table()->cellWidget(1, 1));
        // Read again once the module answers: editing works.
        m_sim.setMemory(1, kRelay, sequenceModule());
        dialog->refresh();
        waitIdle(dialog);
        QCOMPARE(dialog->sceneList().size(), 25);
        m_messages.clear();
        click(dialog->table(), 1);
        QCOMPARE(m_messages.texts(), QStringList());
        QVERIFY(dialog->table()->cellWidget(1, 1));
    });
}

void TestSequenceDialogs::commentUpdatesTheLabel()
{
    SequenceTemplate0 *page = openRead();
    runDialog<SequenceCommentDlg>(page->commentButton(), [&](SequenceCommentDlg *dialog) {
        dialog->remarkTable()->setItemText(0, 1, QStringLiteral("Evening"));
        dialog->listCtrlDataChanged();
        save(dialog);
        QCOMPARE(dataOfOp(m_sim.sent(), 0xF030).size(), 1);
    });
    QCOMPARE(page->currentSequenceText(), QStringLiteral("1-Evening"));
    QCOMPARE(m_sim.memory(1, kRelay).value("sequence_remarks").toObject().value("1:1").toString(),
             remark("Evening"));
}

QTEST_MAIN(TestSequenceDialogs)
#include "tst_sequencedialogs.moc"
