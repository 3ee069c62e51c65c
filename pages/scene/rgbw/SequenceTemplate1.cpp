#include "SequenceTemplate1.h"

#include "pages/channel/ModuleAreaReader.h"

#include "controls/CellText.h"
#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusTimeouts.h"
#include "core/bus/DeviceInfo.h"
#include "core/Globals.h"
#include "core/records/MuxReply.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadGroupBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadSlider.h"
#include "core/widgets/ThreadTableWidget.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVarLengthArray>
#include <QVBoxLayout>

using namespace RgbwSequence;

namespace {
const QString kSubnet = QStringLiteral("device/subnet");
const QString kDevice = QStringLiteral("device/device");
const QString kType = QStringLiteral("device/type");
const QString kSequence = QStringLiteral("sequence/index");
const QString kComment = QStringLiteral("sequence/comment");
const QString kCycleShown = QStringLiteral("cycle/shown");
const QString kCycleCounts = QStringLiteral("cycle/counts");
const QString kRequest = QStringLiteral("steps/request");
const QString kRecord = QStringLiteral("steps/record");
const QString kCells = QStringLiteral("steps/cells");

// Firmware versions from which the dimmer has a feature.
constexpr float kCycleFrom = 1.17f;
constexpr float kRunFrom = 1.21f;

// Cycle counts: 1-99 before the run came, then 0-255 with 0 looping for ever.
constexpr int kOldCycleMax = 99;
constexpr int kCycleMax = 255;

const char kStatusFormat[] = "RGBW(%d,%d,%d,%d)";

QString statusText(int red, int green, int blue, int brightness)
{
    return QStringLiteral("RGBW(%1,%2,%3,%4)").arg(red).arg(green).arg(blue).arg(brightness);
}

} // namespace

SequenceTemplate1::SequenceTemplate1(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("SequenceTemplate1"));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));

    auto button = [&](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    auto field = [&](const char *name) {
        auto *f = new ThreadLineEdit(this);
        f->setObjectName(QLatin1String(name));
        return f;
    };
    auto selector = [&](const char *name) {
        auto *c = new ThreadComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setEditable(false);
        c->setMinimumWidth(200);
        return c;
    };

    // Left half: device, sequence, comment, cycle counts; the steps.
    m_picker = selector("comboBoxDevice");
    m_sequence = selector("comboBoxSequence");
    for (int i = 1; i <= kSequences; ++i)
        m_sequence->QComboBox::addItem(tr("Sequence %1").arg(i));
    m_sequence->QComboBox::setCurrentIndex(0);
    m_save = button(tr("Save"), "pushButtonSequence");
    m_comment = field("lineEditComment");
    m_comment->setMaxLength(kCommentBytes);
    m_run = button(tr("Run"), "pushButtonRun");
    m_cycleCaption = new QLabel(tr("Cycle Counts:"), this);
    m_cycle = field("lineEditCycle");
    m_loopHint = new QLabel(tr("(0:Infinite Loop)"), this);
    m_loopHint->setPalette(redPalette);

    auto *selectBox = new QGroupBox(tr("Select Devices"), this);
    auto *selectGrid = new QGridLayout(selectBox);
    selectGrid->addWidget(new QLabel(tr("Device:"), this), 0, 0);
    selectGrid->addWidget(m_picker, 0, 1);
    selectGrid->addWidget(new QLabel(tr("Sequence:"), this), 1, 0);
    selectGrid->addWidget(m_sequence, 1, 1);
    selectGrid->addWidget(m_save, 1, 2);
    selectGrid->addWidget(new QLabel(tr("Comment:"), this), 2, 0);
    selectGrid->addWidget(m_comment, 2, 1);
    selectGrid->addWidget(m_run, 2, 2);
    selectGrid->addWidget(m_cycleCaption, 3, 0);
    selectGrid->addWidget(m_cycle, 3, 1);
    selectGrid->addWidget(m_loopHint, 3, 2);
    selectGrid->setColumnStretch(3, 1);

    m_table = new ThreadTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidgetSequence"));
    m_table->setColumnCount(5);
    m_table->setHorizontalHeaderLabels(
        {tr("Step NO."), tr("Enable/Disable"), tr("Status"), tr("Step Time(ms)"), tr("Fade Time(ms)")});
    const int widths[] = {150, 200, 150, 150};
    for (int c = 0; c < 4; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setDynamicSort(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stepBox = new ThreadGroupBox(m_sequence->currentText(), this);
    (new QVBoxLayout(m_stepBox))->addWidget(m_table);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(selectBox, 0, 0);
    left->addWidget(m_stepBox, 1, 0);
    left->setRowStretch(1, 1);

    // Right half: the step being edited.
    m_enable = new ThreadCheckBox(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("checkBoxEnable"));
    m_brightness = new ThreadSlider(Qt::Horizontal, this);
    m_brightness->setObjectName(QStringLiteral("sliderBrightness"));
    m_brightness->QSlider::setRange(0, 100);
    m_brightness->QSlider::setValue(0);
    m_brightnessText = new ThreadLabel(QStringLiteral("0%"), this);
    m_brightnessText->setObjectName(QStringLiteral("labelBrightness"));
    m_brightnessText->setTextFormat(Qt::PlainText);
    m_brightnessText->setMinimumWidth(48);
    m_brightnessText->QLabel::setPalette(changeTextColor(palette().color(QPalette::Base), 0));
    m_swatch = new ThreadLabel(this);
    m_swatch->setObjectName(QStringLiteral("labelColor"));
    m_swatch->setFixedSize(36, 36);
    m_swatch->setAutoFillBackground(true);
    m_swatch->QLabel::setPalette(blackBackgroundPalette);
    m_swatch->setCursor(Qt::PointingHandCursor);
    m_swatch->installEventFilter(this);

    auto *statusBox = new QGroupBox(tr("Status"), this);
    auto *statusGrid = new QGridLayout(statusBox);
    statusGrid->addWidget(new QLabel(tr("Brightness:"), this), 0, 0);
    statusGrid->addWidget(m_brightness, 0, 1);
    statusGrid->addWidget(m_brightnessText, 0, 2);
    statusGrid->addWidget(new QLabel(tr("RGB Color:"), this), 1, 0);
    statusGrid->addWidget(m_swatch, 1, 1, Qt::AlignLeft);
    statusGrid->setColumnStretch(1, 1);

    auto timeBox = [&](const QString &title, const QString &caption, ThreadLineEdit *edit) {
        auto *box = new QGroupBox(title, this);
        auto *row = new QHBoxLayout(box);
        row->addWidget(new QLabel(caption, this));
        row->addWidget(edit, 1);
        row->addWidget(new QLabel(tr("ms(100ms~60000ms)"), this));
        return box;
    };
    m_stepTime = field("lineEditStepTime");
    m_fadeTime = field("lineEditFadeTime");

    m_reset = button(tr("Reset"), "pushButtonReset");
    m_add = button(tr("Add"), "pushButtonAdd");
    m_modify = button(tr("Modify"), "pushButtonModify");
    m_delete = button(tr("Delete"), "pushButtonDelete");
    m_deleteAll = button(tr("Delete All"), "pushButtonDeleteAll");
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_reset, m_add, m_modify, m_delete, m_deleteAll})
        buttons->addWidget(b);

    auto *stepGroup = new QGroupBox(tr("Step"), this);
    auto *stepLayout = new QVBoxLayout(stepGroup);
    stepLayout->setSpacing(20);
    stepLayout->addWidget(m_enable);
    stepLayout->addWidget(statusBox);
    stepLayout->addWidget(timeBox(tr("Step Time"), tr("Step Time:"), m_stepTime));
    stepLayout->addWidget(timeBox(tr("Fade Time"), tr("Fade Time:"), m_fadeTime));
    stepLayout->addLayout(buttons);
    stepLayout->addStretch(1);

    auto *halves = new QHBoxLayout(this);
    halves->setSpacing(20);
    halves->addLayout(left, 1);
    halves->addWidget(stepGroup, 1);

    connect(m_picker, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SequenceTemplate1::comboBoxChange);
    connect(m_sequence, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SequenceTemplate1::comboBoxChange);
    for (ThreadLineEdit *f : {m_stepTime, m_fadeTime, m_cycle}) {
        connect(f, &QLineEdit::textChanged, this, &SequenceTemplate1::textChanged);
        connect(f, &QLineEdit::editingFinished, this, &SequenceTemplate1::editingFinished);
    }
    connect(m_brightness, &QSlider::valueChanged, this, &SequenceTemplate1::valueChanged);
    connect(m_table, &QTableWidget::itemClicked, this, &SequenceTemplate1::sequenceTableWidgetItemClicked);
    connect(m_save, &QPushButton::clicked, this, &SequenceTemplate1::pushButtonSequence_clicked);
    connect(m_run, &QPushButton::clicked, this, &SequenceTemplate1::pushButtonRun_clicked);
    connect(m_reset, &QPushButton::clicked, this, &SequenceTemplate1::pushButtonReset_clicked);
    connect(m_add, &QPushButton::clicked, this, &SequenceTemplate1::pushButtonAdd_clicked);
    connect(m_modify, &QPushButton::clicked, this, &SequenceTemplate1::pushButtonModify_clicked);
    connect(m_delete, &QPushButton::clicked, this, &SequenceTemplate1::pushButtonDelete_clicked);
    connect(m_deleteAll, &QPushButton::clicked, this, &SequenceTemplate1::pushButtonDeleteAll_clicked);
    connect(this, &MyDialog::dlgChanged, this, &SequenceTemplate1::setDlgChanged);
    setDlgChanged();
}

SequenceTemplate1::~SequenceTemplate1()
{
    // The worker's commits name the page's widgets: end it while they exist.
    threadStop();
}

bool SequenceTemplate1::gateOpen(int type, float version, float threshold)
{
    return type != kDeviceType || meets(version, threshold);
}

bool SequenceTemplate1::isSequenceCycle() const
{
    return gateOpen(deviceType, firmwareVersion, kCycleFrom);
}

bool SequenceTemplate1::isRun() const
{
    return gateOpen(deviceType, firmwareVersion, kRunFrom);
}

// ------------------------------------------------------------- GUI side

void SequenceTemplate1::refresh()
{
    if (threadRunning())
        return;
    readSequence(TaskReadAll);
}

void SequenceTemplate1::updateDevlist()
{
    resetCmbContent(m_picker);
}

void SequenceTemplate1::disableDlgCtrl(bool disable)
{
    MyDialog::disableDlgCtrl(disable);
    if (!disable && m_reloadPending) {
        // A sequence was chosen while the last task ran: show it now.
        m_reloadPending = false;
        QTimer::singleShot(0, this, [this] {
            if (!threadRunning())
                readSequence(TaskReadSequence);
        });
    }
}

void SequenceTemplate1::resetDlgCtrl()
{
    m_cycleCounts.fill(0);
    m_comment->setText(QString());
    m_cycle->setText(QString());
    m_table->setRowCount(0);
    m_records.clear();
    m_shownSequence = -1;
    readGuard.reset();
    pushButtonReset_clicked();
    m_brightnessText->setText(QStringLiteral("0"));
}

void SequenceTemplate1::readSequence(int task)
{
    resetDlgCtrl();
    // From here on the page shows (and writes) this sequence.
    m_shownSequence = qBound(0, m_sequence->currentIndex(), kSequences - 1);
    TaskInput input;
    input.set(kSubnet, subnetId).set(kDevice, deviceId).set(kType, deviceType);
    input.set(kSequence, m_shownSequence);
    input.set(kCycleShown, isSequenceCycle());
    startTask(task, input);
}

void SequenceTemplate1::comboBoxChange(int index)
{
    if (index < 0 || devicePicked(m_picker))
        return;
    if (sender() == m_sequence) {
        m_stepBox->setTitle(m_sequence->currentText());
        if (threadRunning())
            m_reloadPending = true;
        else
            readSequence(TaskReadSequence);
    }
}

void SequenceTemplate1::setDlgChanged()
{
    const bool cycle = isSequenceCycle();
    const bool run = isRun();
    m_cycleCaption->setVisible(cycle);
    m_cycle->setVisible(cycle);
    m_loopHint->setVisible(run);
    m_run->setVisible(run);
}

void SequenceTemplate1::textChanged(const QString &text)
{
    auto *f = qobject_cast<QLineEdit *>(sender());
    if (!f)
        return;
    const int max = f == m_cycle ? (isRun() ? kCycleMax : kOldCycleMax) : kMaxTime;
    // A run of digits too long for an int still counts as too large.
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    const bool tooLong = !ok && text.trimmed().size() > 9 && text.trimmed().at(0).isDigit();
    if ((ok && value > max) || tooLong)
        f->setText(QString::number(max));
}

void SequenceTemplate1::editingFinished()
{
    auto *f = qobject_cast<QLineEdit *>(sender());
    if (!f)
        return;
    if (f == m_cycle) {
        bool ok = false;
        const int value = f->text().trimmed().toInt(&ok);
        if (!isRun() && value <= 0)
            f->setText(QStringLiteral("1"));
        else if (isRun() && !ok)
            f->setText(QStringLiteral("0"));
        return;
    }
    if (f->text().trimmed().toInt() <= 99)
        f->setText(QString::number(kMinTime));
    if (m_stepTime->text().toInt() < m_fadeTime->text().toInt())
        m_stepTime->setText(m_fadeTime->text());
}

void SequenceTemplate1::valueChanged(int value)
{
    m_brightnessText->setText(QStringLiteral("%1%").arg(value));
}

void SequenceTemplate1::sequenceTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item ? item->row() : -1;
    if (row < 0 || row == m_selectedStep)
        return;
    m_selectedStep = row;
    updateStepStatus();
}

void SequenceTemplate1::refuse(const QString &text)
{
    emit signalsMessage(text, InfoAudioError);
}

bool SequenceTemplate1::timesGiven()
{
    if (m_stepTime->text().isEmpty()) {
        refuse(tr("The step time can not be null!"));
        return false;
    }
    if (m_fadeTime->text().isEmpty()) {
        refuse(tr("The fade time can not be null!"));
        return false;
    }
    return true;
}

bool SequenceTemplate1::validSelection() const
{
    const int rows = m_table->rowCount();
    return rows > 0 && m_selectedStep >= 0 && m_selectedStep < rows && m_shownSequence >= 0;
}

void SequenceTemplate1::pushButtonSequence_clicked()
{
    if (threadRunning())
        return;
    const bool cycle = isSequenceCycle();
    // Without a read the write would put an empty comment, or zero counts
    // of the other sequences, on the device.
    if (!requireRead(QStringLiteral("comment")) || (cycle && !requireRead(QStringLiteral("cycle")))
        || m_shownSequence < 0)
        return;
    std::array<quint8, kSequences> counts = m_cycleCounts;
    counts[size_t(m_shownSequence)] = quint8(m_cycle->text().trimmed().toInt() & 0xFF);
    TaskInput input = writeInput();
    input.text(kComment, m_comment).set(kCycleShown, cycle);
    input.set(kCycleCounts, QByteArray(reinterpret_cast<const char *>(counts.data()), kSequences));
    startTask(TaskSave, input);
}

void SequenceTemplate1::pushButtonRun_clicked()
{
    if (!isRun() || threadRunning())
        return;
    TaskInput input;
    input.set(kSubnet, subnetId).set(kDevice, deviceId).set(kSequence, qMax(0, m_sequence->currentIndex()));
    startTask(TaskRun, input);
}

RgbwStepRecord SequenceTemplate1::recordFromStepGroup(int step) const
{
    RgbwStepRecord r;
    r.sequence = quint8(m_shownSequence);
    r.step = quint8(step);
    r.flags = m_enable->isChecked() ? RgbwStepRecord::kEnabledBit : 0;
    r.red = quint8(percentFromComponent(m_stepColor.red()));
    r.green = quint8(percentFromComponent(m_stepColor.green()));
    r.blue = quint8(percentFromComponent(m_stepColor.blue()));
    r.brightness = quint8(qBound(0, m_brightness->value(), 100));
    const int fade = timeFromText(m_fadeTime->text());
    r.stepTime = quint16(qMax(timeFromText(m_stepTime->text()), fade));
    r.fadeTime = quint16(fade);
    return r;
}

QStringList SequenceTemplate1::rowCells(const RgbwStepRecord &record) const
{
    return {record.enabled() ? tr("Enable") : tr("Disable"),
            statusText(m_stepColor.red(), m_stepColor.green(), m_stepColor.blue(), record.brightness),
            QString::number(record.stepTime), QString::number(record.fadeTime)};
}

TaskInput SequenceTemplate1::writeInput() const
{
    TaskInput input;
    input.set(kSubnet, subnetId).set(kDevice, deviceId).set(kSequence, m_shownSequence);
    return input;
}

int SequenceTemplate1::selectedStepIndex() const
{
    QTableWidgetItem *number = m_table->item(m_selectedStep, 0);
    return (number ? number->text().toInt() : 0) - 1;
}

void SequenceTemplate1::startStepWrite(int task, int step)
{
    const RgbwStepRecord record = recordFromStepGroup(step);
    TaskInput input = writeInput();
    input.set(kRecord, record.bytes()).set(kCells, rowCells(record));
    input.set(kRequest, stepWriteRequest({record}));
    startTask(task, input);
}

void SequenceTemplate1::pushButtonAdd_clicked()
{
    if (!timesGiven())
        return;
    if (m_table->rowCount() >= kMaxSteps) {
        refuse(tr("The number of steps can not be more than 6!"));
        return;
    }
    // The new step's index is the number of steps read: without a read it
    // would overwrite the device's first step.
    if (threadRunning() || !requireRead(QStringLiteral("steps")))
        return;
    startStepWrite(TaskAdd, m_table->rowCount());
}

void SequenceTemplate1::pushButtonModify_clicked()
{
    if (!timesGiven())
        return;
    if (!validSelection()) {
        refuse(tr("Data have not been read yet,it can not be modified,Please read again!"));
        return;
    }
    // The page keeps six steps at most; a sequence reporting more is not one
    // the page can change safely.
    if (m_table->rowCount() > kMaxSteps) {
        refuse(tr("The number of steps can not be more than 6!"));
        return;
    }
    if (!threadRunning())
        startStepWrite(TaskModify, selectedStepIndex());
}

void SequenceTemplate1::startDelete(int task)
{
    if (!validSelection()) {
        refuse(tr("Data have not been read yet,it can not be modified,Please read again!"));
        return;
    }
    if (threadRunning())
        return;
    const QList<RgbwStepRecord> plan = task == TaskDelete
                                           ? deletePlan(m_records, m_shownSequence, selectedStepIndex())
                                           : deleteAllPlan(m_records, m_shownSequence);
    // One request must carry the whole plan: half of it would leave the
    // sequence with holes.
    if (plan.size() > maxRecordsPerWrite()) {
        refuse(tr("The sequence has too many steps to delete them in one request!"));
        return;
    }
    TaskInput input = writeInput();
    input.set(kRequest, stepWriteRequest(plan));
    startTask(task, input);
}

void SequenceTemplate1::pushButtonDelete_clicked()
{
    startDelete(TaskDelete);
}

void SequenceTemplate1::pushButtonDeleteAll_clicked()
{
    startDelete(TaskDeleteAll);
}

void SequenceTemplate1::pushButtonReset_clicked()
{
    m_enable->setChecked(false);
    m_brightness->setValue(0);
    m_brightnessText->setText(QStringLiteral("0%"));
    m_stepColor = QColor(0, 0, 0);
    m_swatch->setPalette(blackBackgroundPalette);
    m_stepTime->setText(QString());
    m_fadeTime->setText(QString());
}

void SequenceTemplate1::paintSwatch()
{
    QPalette p = m_swatch->palette();
    p.setColor(QPalette::Window, m_stepColor);
    m_swatch->setPalette(p);
}

void SequenceTemplate1::updateStepStatus()
{
    pushButtonReset_clicked();
    const int rows = m_table->rowCount();
    if (rows == 0 || m_selectedStep < 0 || m_selectedStep >= rows || m_records.isEmpty())
        return;
    auto cell = [&](int c) {
        QTableWidgetItem *item = m_table->item(m_selectedStep, c);
        return item ? item->text() : QString();
    };
    const int number = cell(0).toInt();
    QVector<long long> rgbw;
    CellText::scan(cell(2).toUtf8(), kStatusFormat, &rgbw);
    rgbw.resize(4);
    for (const RgbwStepRecord &r : qAsConst(m_records)) {
        if (r.sequence != m_shownSequence || r.step + 1 != number)
            continue;
        m_enable->setChecked(r.enabled());
        const int brightness = int(qBound(0LL, rgbw[3], 100LL));
        m_brightness->setValue(brightness);
        m_brightnessText->setText(QStringLiteral("%1%").arg(brightness));
        m_stepColor = QColor(int(qBound(0LL, rgbw[0], 255LL)), int(qBound(0LL, rgbw[1], 255LL)),
                             int(qBound(0LL, rgbw[2], 255LL)));
        paintSwatch();
        m_stepTime->setText(QString::number(r.stepTime));
        m_fadeTime->setText(QString::number(r.fadeTime));
        break;
    }
}

void SequenceTemplate1::showSteps(int sequence, const Records &records)
{
    m_records = records;
    m_shownSequence = sequence;
    m_table->setRowCount(0);
    for (const RgbwStepRecord &r : records) {
        if (r.sequence != sequence)
            continue;
        m_table->appendRow({QString::number(r.step + 1), r.enabled() ? tr("Enable") : tr("Disable"),
                            statusText(componentFromPercent(r.red), componentFromPercent(r.green),
                                       componentFromPercent(r.blue), r.brightness),
                            QString::number(r.stepTime), QString::number(r.fadeTime)});
    }
    const int rows = m_table->rowCount();
    if (rows > 0) {
        if (m_selectedStep < 0 || m_selectedStep >= rows)
            m_selectedStep = 0;
        m_table->selectRow(m_selectedStep);
    }
    readGuard.markRead(QStringLiteral("steps"));
    updateStepStatus();
}

void SequenceTemplate1::stepWritten(const RgbwStepRecord &record, const QStringList &cells, bool added)
{
    if (record.sequence != m_shownSequence)
        return;
    if (added) {
        m_records << record;
        m_table->appendRow(QStringList{QString::number(record.step + 1)} + cells);
        m_selectedStep = m_table->rowCount() - 1;
    } else {
        for (RgbwStepRecord &r : m_records)
            if (r.sequence == record.sequence && r.step == record.step)
                r = record;
        for (int c = 0; c < cells.size(); ++c)
            m_table->setItemText(m_selectedStep, c + 1, cells.at(c));
    }
    m_table->selectRow(m_selectedStep);
}

bool SequenceTemplate1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_swatch && event->type() == QEvent::MouseButtonPress) {
        const QColor chosen = Prompts::getColor(m_stepColor, this, QString());
        if (chosen.isValid()) {
            m_stepColor = chosen;
            paintSwatch();
        }
    }
    return MyDialog::eventFilter(watched, event);
}

// --------------------------------------------------------------- worker

void SequenceTemplate1::say(const QString &text)
{
    emit signalsMessage(text, InfoAudioError);
}

void SequenceTemplate1::commit(std::function<void()> fn)
{
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void SequenceTemplate1::threadWork()
{
    const TaskInput &in = taskInput();
    const int subnet = in.number(kSubnet);
    const int device = in.number(kDevice);
    const int sequence = in.number(kSequence);
    switch (taskCode) {
    case TaskReadAll: {
        QString firmware;
        float version = 0;
        if (!getFirmwareVersion(subnet, device, unsigned(in.number(kType)), firmware, version)) {
            say(tr("Get Firmware Version (Time Out)!"));
            return;
        }
        commit([this, version] { firmwareVersion = version; });
        emit tabWidgetChanged(firmware, version, 0, 0);
        emit dlgChanged();
        if (getSequenceComment(sequence) && getSequenceCycle(sequence, gateOpen(in.number(kType), version, kCycleFrom)))
            getSequence(sequence);
        break;
    }
    case TaskReadSequence:
        if (getSequenceComment(sequence) && getSequenceCycle(sequence, in.flag(kCycleShown)))
            getSequence(sequence);
        break;
    case TaskSave: {
        if (!write(commentWriteRequest(sequence, in.string(kComment)), 2, tr("Save Comment (Time Out)!"),
                   tr("Failed To Save Comment!")))
            return;
        if (in.flag(kCycleShown)) {
            const QByteArray bytes = in.get(kCycleCounts).toByteArray();
            std::array<quint8, kSequences> counts{};
            for (int i = 0; i < kSequences && i < bytes.size(); ++i)
                counts[size_t(i)] = quint8(bytes.at(i));
            if (!write(cycleWriteRequest(counts), 1, tr("Save Sequence Cycle Counts (Time Out)!"),
                       tr("Failed To Save Sequence Cycle Counts!")))
                return;
            commit([this, counts] { m_cycleCounts = counts; });
        }
        emit signalsMessage(tr("Success!"), InfoAudioSuccess);
        break;
    }
    case TaskRun: {
        const QByteArray data = runRequest(sequence);
        QVarLengthArray<unsigned char, 8> bytes(data.size());
        for (int i = 0; i < data.size(); ++i)
            bytes[i] = quint8(data.at(i));
        // The module answers the run without addressing the answer to the
        // tool; one try, a run must not start twice.
        if (gl_socket.getCmdResult(quint8(11 + data.size()), RunOp, quint8(subnet), quint8(device), bytes.data(),
                                   unsigned(data.size()), 2, 1, BusTimeout::Standard, 0xFFFFFFFDu))
            emit signalsMessage(tr("Success!"), InfoAudioSuccess);
        else
            say(tr("Run (Time Out)!"));
        break;
    }
    case TaskAdd:
    case TaskModify: {
        if (!write(in.get(kRequest).toByteArray(), 2, tr("Add Step (Time Out)!"),
                   tr("Failed To Add Step (Time Out)!")))
            return;
        const auto record = RgbwStepRecord::fromBytes(in.get(kRecord).toByteArray());
        const QStringList cells = in.get(kCells).toStringList();
        const bool added = taskCode == TaskAdd;
        if (record)
            commit([this, r = *record, cells, added] { stepWritten(r, cells, added); });
        emit signalsMessage(tr("Success!"), InfoAudioSuccess);
        break;
    }
    case TaskDelete:
    case TaskDeleteAll: {
        const bool one = taskCode == TaskDelete;
        const QByteArray request = in.get(kRequest).toByteArray();
        if (!request.isEmpty()
            && !write(request, 2, one ? tr("Delete Step (Time Out)!") : tr("Delete All Steps (Time Out)!"),
                      one ? tr("Failed To Delete Step!") : tr("Failed To Delete All Steps!")))
            return;
        if (getSequence(sequence))
            emit signalsMessage(tr("Success!"), InfoAudioSuccess);
        break;
    }
    default:
        break;
    }
}

std::optional<QByteArray> SequenceTemplate1::ask(const QByteArray &request, unsigned int echo,
                                                 const QString &timeOut)
{
    const auto reply = ModuleRequest::send(taskInput().number(kSubnet), taskInput().number(kDevice), MuxOp::Setting,
                                           request, echo);
    if (!reply)
        say(timeOut);
    return reply;
}

bool SequenceTemplate1::write(const QByteArray &request, unsigned int echo, const QString &timeOut,
                              const QString &failed)
{
    const auto reply = ask(request, echo, timeOut);
    if (!reply)
        return false;
    if (!writeAccepted(*reply, request, int(echo))) {
        say(failed);
        return false;
    }
    return true;
}

bool SequenceTemplate1::getSequenceComment(int sequence)
{
    const auto reply = ask(commentReadRequest(sequence), 2, tr("Get Sequence Comment (Time Out)!"));
    if (!reply)
        return false;
    const CommentReply comment = commentFromReply(*reply, sequence);
    if (!comment.ok) {
        say(tr("Failed To Get Sequence Comment!"));
        return false;
    }
    commit([this, text = comment.comment] {
        m_comment->setText(text);
        readGuard.markRead(QStringLiteral("comment"));
    });
    return true;
}

bool SequenceTemplate1::getSequenceCycle(int sequence, bool cycleShown)
{
    if (!cycleShown)
        return true;
    const auto reply = ask(cycleReadRequest(), 1, tr("Get Sequence Cycle (Time Out)!"));
    if (!reply)
        return false;
    const CycleReply cycle = cycleFromReply(*reply);
    if (!cycle.ok) {
        say(tr("Failed To Get Sequence Cycle!"));
        return false;
    }
    // A reply announcing more sequences than the dimmer has changes nothing;
    // the counts stay unread, so Save cannot write zeros over them.
    if (!cycle.known)
        return true;
    commit([this, sequence, counts = cycle.counts] {
        m_cycleCounts.fill(0);
        for (int i = 0; i < counts.size() && i < kSequences; ++i)
            m_cycleCounts[size_t(i)] = counts.at(i);
        m_cycle->setText(QString::number(m_cycleCounts[size_t(qBound(0, sequence, kSequences - 1))]));
        readGuard.markRead(QStringLiteral("cycle"));
    });
    return true;
}

bool SequenceTemplate1::getSequence(int sequence)
{
    commit([this] {
        m_table->setRowCount(0);
        m_records.clear();
        readGuard.markUnread(QStringLiteral("steps"));
    });
    Records records;
    int pages = 1;
    for (int page = 0; page < pages; ++page) {
        if (stopRequested())
            return false;
        const auto reply = ask(stepPageRequest(page), 2, tr("Get Schedule (Time Out)!"));
        if (!reply)
            return false;
        const StepPage stepPage = stepPageFromReply(*reply, page);
        if (!stepPage.ok) {
            say(tr("Failed To Get Schedule!"));
            return false;
        }
        records += stepPage.records;
        pages = stepPage.pages;
    }
    commit([this, sequence, records] { showSteps(sequence, records); });
    return true;
}
