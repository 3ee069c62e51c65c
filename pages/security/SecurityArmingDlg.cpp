#include "SecurityArmingDlg.h"

#include "core/tasks/TaskInput.h"
#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadRadioButton.h"
#include "core/widgets/ThreadTableWidget.h"
#include "core/widgets/ThreadTimeEdit.h"
#include "core/Globals.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace SecuritySchedule;

namespace {
const quint16 kReadEntry = 0x010E;
const quint16 kWriteEntry = 0x0110;
const quint16 kReadTrigger = 0x0264;
const quint16 kWriteTrigger = 0x0266;
// Kinds with a trigger status: "VACATION ARM" to "DAY ARM".
const int kLastTriggerKind = 5;

const char *const kModeTexts[ModeCount] = {QT_TRANSLATE_NOOP("SecurityArmingDlg", "Away"),
                                           QT_TRANSLATE_NOOP("SecurityArmingDlg", "Night"),
                                           QT_TRANSLATE_NOOP("SecurityArmingDlg", "Night With Guest"),
                                           QT_TRANSLATE_NOOP("SecurityArmingDlg", "Day")};

QString rowKey(int row, const char *what)
{
    return QStringLiteral("row%1/%2").arg(row).arg(QLatin1String(what));
}
const QString kMode = QStringLiteral("mode");
const QString kTrigger = QStringLiteral("trigger");
} // namespace

SecurityArmingDlg::SecurityArmingDlg(QWidget *parent)
    : SecurityTargetPage("SecurityArmingDlg", parent)
{
    m_save = new QPushButton(tr("Save"), this);
    m_save->setObjectName(QStringLiteral("pushButtonSave"));

    auto *delay = new QGroupBox(tr("Delay Setting"), this);
    delay->setObjectName(QStringLiteral("groupBoxDelay"));
    auto *grid = new QGridLayout(delay);
    m_mode = new ThreadComboBox(delay);
    m_mode->setObjectName(QStringLiteral("comboBoxMode"));
    m_mode->setEditable(false);
    m_mode->addItems({tr("Auto Arming"), tr("Auto Disarming")});
    grid->addWidget(new QLabel(tr("Mode:"), delay), 0, 0);
    grid->addWidget(m_mode, 0, 1);
    for (int r = 0; r < RowCount; ++r) {
        Row &row = m_rows[r];
        row.entry = new ThreadCheckBox(tr("Auto Arming"), delay);
        row.time = new ThreadTimeEdit(delay);
        row.time->setDisplayFormat(QStringLiteral("HH:mm"));
        grid->addWidget(row.entry, r + 1, 0);
        grid->addWidget(row.time, r + 1, 1);
        auto *group = new QButtonGroup(delay);
        group->setExclusive(true);
        for (int m = 0; m < ModeCount; ++m) {
            row.radios[m] = new ThreadRadioButton(tr(kModeTexts[m]), delay);
            group->addButton(row.radios[m], m);
            row.boxes[m] = new ThreadCheckBox(tr(kModeTexts[m]), delay);
            row.boxes[m]->QCheckBox::setVisible(false);
            grid->addWidget(row.radios[m], r + 1, 2 + m);
            grid->addWidget(row.boxes[m], r + 1, 2 + m);
        }
        row.radios[0]->QRadioButton::setChecked(true);
    }
    grid->setColumnStretch(2 + ModeCount, 1);
    grid->setRowStretch(RowCount + 1, 1);

    m_trigger = new ThreadCheckBox(tr("Trigger When Leaving"), this);
    m_trigger->setObjectName(QStringLiteral("checkBoxTrigger"));

    Layout layout;
    layout.targetsTitle =
        tr("Different types of arming can set different goals,each type can be set up to 32 targets.");
    layout.rangeCaption = tr("Arming Target From");
    layout.kinds = {
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "VACATION ARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "AWAY ARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "NIGHT ARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "NIGHT_G ARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "DAY ARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "DISARM ARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "ERROE ARM")},
    };
    layout.iconBase = 9;
    layout.readOp = 0x0268;
    layout.writeOp = 0x026A;
    buildForm(layout, {m_save}, delay, m_trigger);

    connect(m_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SecurityArmingDlg::comboBoxChange);
    connect(m_save, &QPushButton::clicked, this, &SecurityArmingDlg::pushButtonOk_clicked);
}

QList<QWidget *> SecurityArmingDlg::lockedDuringRead() const
{
    return {m_mode};
}

void SecurityArmingDlg::showMode(int mode)
{
    const QString text = mode > 0 ? tr("Auto Disarming") : tr("Auto Arming");
    for (Row &row : m_rows) {
        row.entry->setText(text);
        for (int m = 0; m < ModeCount; ++m) {
            row.radios[m]->setVisible(mode == 0);
            row.boxes[m]->setVisible(mode > 0);
        }
    }
}

void SecurityArmingDlg::comboBoxChange(int index)
{
    if (sender() != m_mode) {
        SecurityTargetPage::comboBoxChange(index);
        return;
    }
    if (!takeOwnChoice(m_mode, index, m_rowsMode))
        return;
    showMode(index);
    startPageTask(TaskReadDelay, true);
}

void SecurityArmingDlg::resetOwnControls()
{
    m_trigger->setChecked(false);
    for (Row &row : m_rows) {
        row.entry->setChecked(false);
        row.time->setTime(QTime(0, 0));
        for (ThreadCheckBox *box : row.boxes)
            box->setChecked(false);
    }
    m_delayRead = false;
}

void SecurityArmingDlg::addOwnInput(TaskInput &input) const
{
    input.set(kMode, m_mode->currentIndex());
    input.checked(kTrigger, m_trigger);
    for (int r = 0; r < RowCount; ++r) {
        const Row &row = m_rows[r];
        input.checked(rowKey(r, "on"), row.entry);
        input.set(rowKey(r, "hour"), row.time->QTimeEdit::time().hour());
        input.set(rowKey(r, "minute"), row.time->QTimeEdit::time().minute());
        int radio = 0;
        for (int m = 0; m < ModeCount; ++m) {
            if (row.radios[m]->QRadioButton::isChecked())
                radio = m;
            input.checked(rowKey(r, "box") + QString::number(m), row.boxes[m]);
        }
        input.set(rowKey(r, "radio"), radio);
    }
}

void SecurityArmingDlg::pushButtonOk_clicked()
{
    // The rows must hold what the device keeps for the mode shown.
    if (targetTable()->rowCount() == 0 || !m_delayRead) {
        showNotRead();
        return;
    }
    startPageTask(TaskSave, true);
}

// --------------------------------------------------------------- worker

void SecurityArmingDlg::runOwnTask(int code)
{
    if (code == TaskReadDelay)
        getDelay();
    else if (code == TaskSave)
        save();
}

bool SecurityArmingDlg::getDelay()
{
    m_delayRead = false;
    const int area = taskArea();
    const int mode = taskInput().number(kMode);
    for (int r = 0; r < RowCount; ++r) {
        const int entry = entryNumber(mode, r);
        const bool ok = request(kReadEntry, {area, entry}, 2)
            && gl_socket.reply().dataLength() >= 6;
        if (!ok) {
            if (!stopRequested())
                say(tr("Get Delay Setting (Time Out)!"));
            return false;
        }
        const ReplyView reply = gl_socket.reply();
        Row &row = m_rows[r];
        row.entry->setChecked(reply.byteOr(2, 0) != 0);
        row.time->setTime(QTime(reply.byteOr(3, 0), reply.byteOr(4, 0)));
        const quint8 modes = reply.byteOr(5, 0);
        if (mode == AutoArming) {
            row.radios[armingIndex(modes)]->setChecked(true);
        } else {
            // Every box from its bit: nothing of an earlier record stays.
            for (int m = 0; m < ModeCount; ++m)
                row.boxes[m]->setChecked(disarmingBit(modes, m));
        }
    }
    m_delayRead = true;
    return true;
}

bool SecurityArmingDlg::readKindStatus(int area, int kind)
{
    if (kind > kLastTriggerKind) {
        m_trigger->setVisible(false);
        return true;
    }
    const bool ok = request(kReadTrigger, {area, kind}, 2) && gl_socket.reply().dataLength() >= 3;
    if (!ok) {
        if (!stopRequested())
            say(tr("Get Trigger Status (Time Out)!"));
        return false;
    }
    m_trigger->setChecked(gl_socket.reply().byteOr(2, 1) == 0);
    m_trigger->setVisible(true);
    return true;
}

void SecurityArmingDlg::save()
{
    const TaskInput &input = taskInput();
    const int area = taskArea();
    const int kind = taskKind() + 1;
    if (kind >= 1 && kind <= kLastTriggerKind) {
        const int status = input.flag(kTrigger) ? 0 : 1;
        if (!writeRecord(kWriteTrigger, bytes({area, kind, status}), "Save Trigger Status (Time Out)!",
                   "Failed To Save Trigger Status!"))
            return;
    }
    const int mode = input.number(kMode);
    for (int r = 0; r < RowCount; ++r) {
        quint8 modes = 0;
        if (mode == AutoArming) {
            modes = armingByte(input.number(rowKey(r, "radio")));
        } else {
            bool ticked[ModeCount];
            for (int m = 0; m < ModeCount; ++m)
                ticked[m] = input.flag(rowKey(r, "box") + QString::number(m));
            modes = disarmingByte(ticked);
        }
        if (!writeRecord(kWriteEntry,
                         bytes({area, entryNumber(mode, r), input.flag(rowKey(r, "on")) ? 1 : 0,
                                input.number(rowKey(r, "hour")), input.number(rowKey(r, "minute")), modes}),
                         "Save Delay Setting (Time Out)!", "Failed To Save Delay Setting!"))
            return;
    }
    say(tr("Success!"), InfoAudioSuccess);
}
