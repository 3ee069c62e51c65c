#include "SequenceTemplate0.h"

#include "RemarkCommentDlg.h"
#include "SequenceModes.h"
#include "SequenceSetupDlg.h"
#include "SequenceSource.h"
#include "StepSetupDlg.h"
#include "records/SceneRecords.h"
#include "records/SequenceRecords.h"

#include "pages/channel/ModuleAreaReader.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusTimeouts.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadTableWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kArea = QStringLiteral("area/number");
const QString kMaxScene = QStringLiteral("scene/max");
const QString kSequence = QStringLiteral("sequence/number");
const QString kSteps = QStringLiteral("sequence/steps");

// A row whose cells carry codes (column -> code).
void appendCodedRow(ThreadTableWidget *table, const QStringList &texts, const QList<QPair<int, int>> &codes)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int c = 0; c < texts.size(); ++c) {
        auto *item = new QTableWidgetItem(texts.at(c));
        for (const auto &code : codes)
            if (code.first == c)
                item->setData(Qt::UserRole, code.second);
        table->setItem(row, c, item);
    }
}

// Worker: selects the remembered row of a table just read, or row 0 when it
// lies beyond the rows read; -1 without rows.
int selectReadRow(ThreadTableWidget *table, std::atomic<int> &remembered, int rows)
{
    if (rows == 0)
        return -1;
    int row = remembered;
    if (row < 0 || row >= rows)
        remembered = row = 0;
    table->selectRow(row);
    return row;
}
} // namespace

SequenceTemplate0::SequenceTemplate0(QWidget *parent)
    : SequenceTemplate0("SequenceTemplate0", std::make_unique<ModuleSequenceSource>(), parent)
{
}

SequenceTemplate0::SequenceTemplate0(const char *className, std::unique_ptr<SequenceSource> source,
                                     QWidget *parent)
    : AreaTabBase(className, parent)
    , m_source(std::move(source))
{
    build();
}

SequenceTemplate0::~SequenceTemplate0()
{
    // The worker fills the tables and the selector: end it while they exist.
    threadStop();
}

void SequenceTemplate0::build()
{
    auto captionRow = [&](const QList<QPair<QString, ThreadLabel *>> &pairs) {
        auto *grid = new QGridLayout;
        int column = 0;
        for (const auto &pair : pairs) {
            grid->addWidget(new QLabel(pair.first, this), 0, column++);
            grid->addWidget(pair.second, 0, column++);
        }
        grid->setColumnStretch(column, 1);
        grid->setSizeConstraint(QLayout::SetNoConstraint);
        return grid;
    };

    // Left column: device, current sequence and mode, sequences.
    QGroupBox *selectBox = deviceGroup(false);

    m_currentSequence = valueLabel("labelCurrentSequence", QString());
    m_mode = valueLabel("labelMode", QString());
    m_sequenceTable = table("tableWidgetSequence",
                            {tr("Sequence NO."), tr("Comment"), tr("Mode"), tr("Times"), tr("QTY Of Steps")},
                            {150, 250, 150, 150});
    auto *sequenceBox = new QGroupBox(tr("Sequence Information"), this);
    (new QVBoxLayout(sequenceBox))->addWidget(m_sequenceTable);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(selectBox, 0, 0);
    left->addLayout(captionRow({{tr("Current Sequence:"), m_currentSequence}, {tr("Mode:"), m_mode}}), 1, 0);
    left->addWidget(sequenceBox, 2, 0);
    left->setRowStretch(2, 1);

    // Middle column: area, current step, steps.
    QGroupBox *areaBox = areaGroup(false);

    m_currentStep = valueLabel("labelCurrentStep", QString());
    m_stepTable = table("tableWidgetStep", {tr("Step NO."), tr("Scene NO."), tr("Step Time(mm:ss:ms)")}, {150, 150});
    auto *stepBox = new QGroupBox(tr("Steps Of Current Sequence"), this);
    (new QVBoxLayout(stepBox))->addWidget(m_stepTable);

    auto *middle = new QGridLayout;
    middle->setSpacing(20);
    middle->addWidget(areaBox, 0, 0);
    middle->addLayout(captionRow({{tr("Current Step:"), m_currentStep}}), 1, 0);
    middle->addWidget(stepBox, 2, 0);
    middle->setRowStretch(2, 1);

    // Right column: run, counts, the dialogs.
    m_totalAreas = valueLabel("labelTotalAreas", QStringLiteral("0"));
    m_run = pushButton(tr("Run Now"), "pushButtonSequenceRun");
    auto *runBox = new QGroupBox(tr("Run Sequence"), this);
    auto *runGrid = new QGridLayout(runBox);
    runGrid->addWidget(new QLabel(tr("Total Areas:"), this), 0, 0);
    runGrid->addWidget(m_totalAreas, 0, 1);
    runGrid->addWidget(m_run, 1, 0, 1, 2);

    m_sequenceCount = valueLabel("labelSequenceCount", QStringLiteral("0"));
    m_stepCount = valueLabel("labelStepCount", QStringLiteral("0"));
    auto *countBox = new QGroupBox(tr("Sequence Information"), this);
    auto *countGrid = new QGridLayout(countBox);
    countGrid->addWidget(new QLabel(tr("QTY Of Sequences:"), this), 0, 0);
    countGrid->addWidget(m_sequenceCount, 0, 1);
    countGrid->addWidget(new QLabel(tr("QTY Of Steps:"), this), 1, 0);
    countGrid->addWidget(m_stepCount, 1, 1);

    m_comment = pushButton(tr("Comment"), "pushButtonComment");
    m_sequence = pushButton(tr("Sequence..."), "pushButtonSequence");
    auto *modifyBox = new QGroupBox(tr("Sequence Modification"), this);
    m_modifyLayout = new QVBoxLayout(modifyBox);
    m_modifyLayout->addWidget(m_comment);
    m_modifyLayout->addWidget(m_sequence);

    m_step = pushButton(tr("Step..."), "pushButtonStep");
    auto *stepModifyBox = new QGroupBox(tr("Step Modification"), this);
    (new QVBoxLayout(stepModifyBox))->addWidget(m_step);

    auto *right = new QGridLayout;
    right->setSpacing(20);
    right->addWidget(runBox, 0, 0);
    right->addWidget(countBox, 1, 0);
    right->addWidget(modifyBox, 2, 0);
    right->addWidget(stepModifyBox, 3, 0);
    right->setRowStretch(4, 1);

    QHBoxLayout *row = columns(left, middle, right);
    for (QLayout *layout : findChildren<QLayout *>())
        layout->setSizeConstraint(QLayout::SetNoConstraint);
    for (QLayout *layout : {static_cast<QLayout *>(left), static_cast<QLayout *>(middle),
                            static_cast<QLayout *>(right)})
        layout->setSizeConstraint(QLayout::SetNoConstraint);
    row->setSizeConstraint(QLayout::SetNoConstraint);

    connect(m_sequenceTable, &QTableWidget::itemClicked, this, &SequenceTemplate0::sequenceTableWidgetItemClicked);
    connect(m_sequenceTable, &QTableWidget::itemDoubleClicked, this,
            &SequenceTemplate0::sequenceTableWidgetItemDoubleClicked);
    connect(m_stepTable, &QTableWidget::itemClicked, this, &SequenceTemplate0::stepTableWidgetItemClicked);
    connect(m_stepTable, &QTableWidget::itemDoubleClicked, this,
            &SequenceTemplate0::stepTableWidgetItemDoubleClicked);
    connect(m_run, &QPushButton::clicked, this, &SequenceTemplate0::pushButtonSequenceRun_clicked);
    connect(m_comment, &QPushButton::clicked, this, &SequenceTemplate0::pushButtonComment_clicked);
    connect(m_sequence, &QPushButton::clicked, this, &SequenceTemplate0::pushButtonSequence_clicked);
    connect(m_step, &QPushButton::clicked, this, &SequenceTemplate0::pushButtonStep_clicked);
}

QPushButton *SequenceTemplate0::addModificationButton(const QString &text, const char *objectName)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(objectName));
    m_modifyLayout->insertWidget(m_modifyLayout->indexOf(m_comment), b);
    return b;
}

QString SequenceTemplate0::currentSequenceText() const { return m_currentSequence->text(); }
QString SequenceTemplate0::modeText() const { return m_mode->text(); }
QString SequenceTemplate0::currentStepText() const { return m_currentStep->text(); }
QString SequenceTemplate0::sequenceCountText() const { return m_sequenceCount->text(); }
QString SequenceTemplate0::stepCountText() const { return m_stepCount->text(); }

QString SequenceTemplate0::helpText() const
{
    // Every piece ends its line; the mode list and the step instructions end
    // with an empty line.
    const QString end = QStringLiteral("\r\n");
    const QString gap = QStringLiteral("\r\n\n");
    return tr("Sequences play scenes one after another to make light shows, mostly through DMX control.") + end
        + tr("They also serve some other industrial uses, such as security.") + end
        + tr("Setting up a sequence:") + end
        + tr(" -\tOpen the Sequence tab, press the Sequence... button and select the mode:") + end
        + tr("Invalid: not used") + end
        + tr("Random: will run the sequence scenes randomly") + end
        + tr("Forward and backward: will run the scenes from first scene to last and then from last to first") + end
        + tr("Backward: will run the scene sequence from last to first") + end
        + tr("Forward: will run the scene sequence from first to last") + gap
        + tr("-\tTimes: the sequence runs without end (\"Unlimited\") or from 1 to 99 times.") + end
        + tr("-\tQTY Of Steps: the number of scene steps in the sequence.") + end
        + tr("-\tThen press Save and Exit.") + end
        + tr("-\tPress Comment to edit the name of the sequence, then Save and Exit.") + end
        + tr("-\tPress Step... to edit every step of the sequence.") + end
        + tr("-\tGive each step its scene number and its step time (minutes,seconds,and milliseconds).") + end
        + tr("-\tClick a step to edit it; tick the boxes to give every step the same value.") + end
        + tr("-\tThen press Save and Exit.") + gap
        + tr("Remark: some relay modules and some room control units do not support the sequence function.") + end
        + tr("Most sequences can only run in 1 area at the same time.");
}

// ------------------------------------------------------------- GUI side

void SequenceTemplate0::refresh()
{
    if (threadRunning())
        return;
    resetDlgCtrl();
    m_maxSceneNo = m_source->maxSceneNo(deviceType);
    startRead(TaskReadAll);
}

void SequenceTemplate0::resetDlgCtrl()
{
    resetAreas();
    m_currentSequence->setText(QString());
    m_mode->setText(QString());
    m_currentStep->setText(QString());
    m_sequenceCount->setText(QStringLiteral("0"));
    m_stepCount->setText(QStringLiteral("0"));
    m_sequenceTable->setRowCount(0);
    m_stepTable->setRowCount(0);
}

void SequenceTemplate0::startRead(int task)
{
    keepTablesEnabled(task == TaskReadSteps);
    TaskInput input = deviceInput();
    input.set(kArea, areaNumber()).set(kMaxScene, m_maxSceneNo);
    const int row = m_currentSequenceRow;
    if (row >= 0 && row < m_sequenceTable->rowCount()) {
        input.set(kSequence, cellText(m_sequenceTable, row, ColNumber).toInt());
        input.set(kSteps, cellText(m_sequenceTable, row, ColSteps).toInt());
    }
    startTask(task, input);
}

void SequenceTemplate0::areaChanged()
{
    rereadArea();
}

void SequenceTemplate0::rereadArea()
{
    if (threadRunning())
        return;
    m_sequenceTable->setRowCount(0);
    m_stepTable->setRowCount(0);
    // What the labels named belongs to the area left.
    m_currentSequence->setText(QString());
    m_mode->setText(QString());
    m_currentStep->setText(QString());
    startRead(TaskReadArea);
}

QString SequenceTemplate0::cellText(const ThreadTableWidget *table, int row, int column) const
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

void SequenceTemplate0::sequenceTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item ? item->row() : -1;
    if (row < 0 || row == m_currentSequenceRow)
        return;
    if (threadRunning()) {
        // The steps shown are being read for the selected sequence: the
        // selection stays with them.
        if (m_currentSequenceRow >= 0 && m_currentSequenceRow < m_sequenceTable->rowCount())
            m_sequenceTable->selectRow(m_currentSequenceRow);
        return;
    }
    m_currentStepRow = -1;
    m_currentSequenceRow = row;
    m_currentSequence->setText(QStringLiteral("%1-%2").arg(cellText(m_sequenceTable, row, ColNumber),
                                                         cellText(m_sequenceTable, row, ColRemark)));
    m_mode->setText(cellText(m_sequenceTable, row, ColMode));
    startRead(TaskReadSteps);
}

void SequenceTemplate0::sequenceTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonSequence_clicked();
}

void SequenceTemplate0::stepTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item ? item->row() : -1;
    if (row < 0 || row == m_currentStepRow)
        return;
    m_currentStepRow = row;
    m_currentStep->setText(cellText(m_stepTable, row, ColStep));
}

void SequenceTemplate0::stepTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonStep_clicked();
}

bool SequenceTemplate0::areaListed()
{
    if (m_area->count() > 0)
        return true;
    showNotRead();
    return false;
}

bool SequenceTemplate0::sequenceSelected() const
{
    const int rows = m_sequenceTable->rowCount();
    return m_area->count() > 0 && rows > 0 && m_currentSequenceRow >= 0 && m_currentSequenceRow < rows;
}

bool SequenceTemplate0::stepSelected() const
{
    const int rows = m_stepTable->rowCount();
    return sequenceSelected() && rows > 0 && m_currentStepRow >= 0 && m_currentStepRow < rows;
}

template<typename Dialog>
void SequenceTemplate0::handOver(Dialog &dialog, ThreadTableWidget *owner) const
{
    handOverDevice(dialog);
    dialog.ownerTable = owner;
    dialog.currentArea = areaText();
    dialog.areaNo = areaNumber();
}

void SequenceTemplate0::runModal(MyDialog &dialog)
{
    Prompts::exec(&dialog);
}

void SequenceTemplate0::pushButtonSequenceRun_clicked()
{
    if (!stepSelected()) {
        showNotRead();
        return;
    }
    if (!threadRunning())
        startRead(TaskRun);
}

void SequenceTemplate0::pushButtonComment_clicked()
{
    if (!sequenceSelected()) {
        showNotRead();
        return;
    }
    SequenceCommentDlg dialog(this);
    handOver(dialog, m_sequenceTable);
    dialog.initDlgCtrl();
    runModal(dialog);
    const int row = m_currentSequenceRow;
    if (row >= 0 && row < m_sequenceTable->rowCount())
        m_currentSequence->setText(QStringLiteral("%1-%2").arg(cellText(m_sequenceTable, row, ColNumber),
                                                             cellText(m_sequenceTable, row, ColRemark)));
}

void SequenceTemplate0::pushButtonSequence_clicked()
{
    if (!sequenceSelected()) {
        showNotRead();
        return;
    }
    SequenceSetupDlg dialog(this);
    handOver(dialog, m_sequenceTable);
    dialog.initDlgCtrl();
    runModal(dialog);
    if (!dialog.isSaved())
        return;
    const int row = m_currentSequenceRow;
    if (row >= 0 && row < m_sequenceTable->rowCount())
        m_mode->setText(cellText(m_sequenceTable, row, ColMode));
    // The number of steps may have changed.
    if (!threadRunning()) {
        m_stepTable->setRowCount(0);
        startRead(TaskReadSteps);
    }
}

void SequenceTemplate0::pushButtonStep_clicked()
{
    if (!stepSelected()) {
        showNotRead();
        return;
    }
    StepSetupDlg dialog(this);
    handOver(dialog, m_stepTable);
    dialog.currentSequence = m_currentSequence->text();
    dialog.sceneCount = m_maxSceneNo;
    dialog.initDlgCtrl();
    runModal(dialog);
}

// --------------------------------------------------------------- worker

void SequenceTemplate0::threadWork()
{
    const TaskInput &in = taskInput();
    int area = in.number(kArea);
    switch (taskCode) {
    case TaskReadAll:
        if (!readAreaList(area))
            return;
        Q_FALLTHROUGH();
    case TaskReadArea:
        if (!areasHaveChannels())
            return;
        refreshSequenceList(area);
        break;
    case TaskReadSteps:
        if (in.contains(kSequence))
            refreshStepList(area, in.number(kSequence), in.number(kSteps));
        break;
    case TaskRun:
        if (in.contains(kSequence))
            runSequence(area, in.number(kSequence));
        break;
    default:
        break;
    }
}

bool SequenceTemplate0::readRemark(quint16 op, int area, int number, QString &remark) const
{
    const auto reply = ModuleRequest::send(taskSubnet(), taskDevice(), op,
                                           SceneRecords::areaAndNumber(area, number), 2);
    if (!reply)
        return false;
    remark = SceneRecords::remarkFromReply(*reply, 2);
    return true;
}

bool SequenceTemplate0::refreshSequenceList(int area)
{
    m_sequenceTable->setRowCount(0);
    if (area < 1) {
        say(tr("Please select area firstly."));
        return false;
    }
    QList<int> numbers;
    QString failure;
    if (!m_source->sequenceNumbers(taskSubnet(), taskDevice(), area, numbers, failure)) {
        say(failure);
        return false;
    }
    struct Row {
        int number;
        QString remark;
        QString mode;
        int steps;
    };
    QList<Row> rows;
    for (int number : numbers) {
        if (stopRequested())
            return false;
        QString remark;
        const bool remarkRead = readRemark(SceneRecords::SequenceRemarkRead, area, number, remark);
        const auto reply = remarkRead ? ModuleRequest::send(taskSubnet(), taskDevice(),
                                                            SequenceRecords::SequenceInfoRead,
                                                            SceneRecords::areaAndNumber(area, number), 2)
                                      : std::nullopt;
        const auto sequence = reply ? SequenceRecords::sequenceInfoFromReply(*reply) : std::nullopt;
        if (!sequence) {
            say(tr("Get %1th Sequence (Time Out)!").arg(number));
            return false;
        }
        const QString mode = SequenceModes::text(gl_sqlite3db, sequence->mode);
        appendCodedRow(m_sequenceTable,
                       {QString::number(number), remark, mode, SequenceRecords::repeatsText(sequence->repeats),
                        QString::number(sequence->steps)},
                       {{ColMode, sequence->mode}, {ColTimes, sequence->repeats}});
        rows.append({number, remark, mode, sequence->steps});
    }
    const int row = selectReadRow(m_sequenceTable, m_currentSequenceRow, rows.size());
    if (row >= 0) {
        m_currentSequence->setText(QStringLiteral("%1-%2").arg(rows.at(row).number).arg(rows.at(row).remark));
        m_mode->setText(rows.at(row).mode);
    }
    m_sequenceCount->setText(QString::number(rows.size()));
    if (rows.isEmpty())
        return true;
    const Row &current = rows.at(row);
    return refreshStepList(area, current.number, current.steps);
}

bool SequenceTemplate0::refreshStepList(int area, int sequence, int steps)
{
    const TaskInput &in = taskInput();
    const int maxScene = in.number(kMaxScene);
    m_stepTable->setRowCount(0);
    QStringList numbers;
    for (int step = 1; step <= steps; ++step) {
        if (stopRequested())
            return false;
        const auto reply = ModuleRequest::send(taskSubnet(), taskDevice(), SequenceRecords::StepRead,
                                               SceneRecords::areaAndNumber(area, sequence) + char(quint8(step)), 3);
        const auto info = reply ? SequenceRecords::stepFromReply(*reply) : std::nullopt;
        const SequenceRecords::StepInfo read = info.value_or(SequenceRecords::StepInfo());
        QString scene = SequenceRecords::invalidText();
        bool ok = bool(info);
        if (ok && read.scene >= 1 && read.scene <= maxScene) {
            QString remark;
            ok = readRemark(SceneRecords::SceneRemarkRead, area, read.scene, remark);
            scene = SequenceRecords::sceneText(read.scene, remark);
        }
        if (!ok) {
            say(tr("Get %1th Step (Time Out)!").arg(step));
            return false;
        }
        appendCodedRow(m_stepTable, {QString::number(step), scene, SequenceRecords::stepTimeText(read.tenths)},
                       {{ColScene, read.scene}});
        numbers << QString::number(step);
    }
    const int row = selectReadRow(m_stepTable, m_currentStepRow, numbers.size());
    if (row >= 0)
        m_currentStep->setText(numbers.at(row));
    m_stepCount->setText(QString::number(numbers.size()));
    return true;
}

void SequenceTemplate0::runSequence(int area, int sequence)
{
    unsigned char data[2] = {quint8(area), quint8(sequence)};
    // The module answers a run from wherever it is addressed: every check
    // but the reply's target.
    if (!gl_socket.getCmdResult(13, SequenceRecords::SequenceRun, quint8(taskSubnet()),
                                quint8(taskDevice()), data, 2, 0, BusTimeout::StandardTries, BusTimeout::Short,
                                0xFFFFFFFDu))
        say(tr("Run Now (Time Out)!"));
}
