#include "SecurityAdvancedDlg.h"

#include "controls/NumericFieldRule.h"
#include "core/Globals.h"
#include "core/tasks/TaskInput.h"
#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadRadioButton.h"
#include "core/widgets/ThreadTableWidget.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const quint8 kOk = 0xF8;
const quint16 kReadDefence = 0x0120;
const quint16 kWriteDefence = 0x0122;
const QString kDefenceRecord = QStringLiteral("defence");

// The check box texts of the two lines.
const char *const kLineTexts[SecurityAdvancedDlg::LineCount] = {
    QT_TRANSLATE_NOOP("SecurityAdvancedDlg", "9th line of defence activate after"),
    QT_TRANSLATE_NOOP("SecurityAdvancedDlg", "10th line of defence activate after")};
const char *const kLineButtons[SecurityAdvancedDlg::LineCount] = {
    QT_TRANSLATE_NOOP("SecurityAdvancedDlg", "9th Defence"), QT_TRANSLATE_NOOP("SecurityAdvancedDlg", "10th Defence")};
// The arming modes of a line, box k standing for bit k of its mode byte.
const char *const kModeTexts[SecurityAdvancedDlg::ModeCount] = {
    QT_TRANSLATE_NOOP("SecurityAdvancedDlg", "Vacation"), QT_TRANSLATE_NOOP("SecurityAdvancedDlg", "Night"),
    QT_TRANSLATE_NOOP("SecurityAdvancedDlg", "Away"), QT_TRANSLATE_NOOP("SecurityAdvancedDlg", "Day")};

// Where a line's fields sit in the defence record: line L at 5 x L on.
enum Field { AlarmOn, Minutes, Modes, PanicOn, Seconds, FieldCount };
int offset(int line, Field field) { return FieldCount * line + field; }

NumericFieldRule delayRule(int maximum)
{
    NumericFieldRule rule;
    rule.maximum = maximum;
    rule.emptyText = QStringLiteral("0");
    rule.digits = 3;
    return rule;
}
const int kMaxMinutes = 30;
const int kMaxSeconds = 180;

QString key(int line, const char *what)
{
    return QStringLiteral("line%1/%2").arg(line).arg(QLatin1String(what));
}
QString modeKey(int line, int mode)
{
    return key(line, "mode") + QString::number(mode);
}
} // namespace

SecurityAdvancedDlg::SecurityAdvancedDlg(QWidget *parent)
    : SecurityTargetPage("SecurityAdvancedDlg", parent)
{
    m_save = new QPushButton(tr("Save"), this);
    m_save->setObjectName(QStringLiteral("pushButtonSave"));

    auto *selector = new QWidget(this);
    auto *selectorRow = new QHBoxLayout(selector);
    selectorRow->setContentsMargins(0, 0, 0, 0);
    auto *group = new QButtonGroup(selector);
    group->setExclusive(true);
    for (int l = 0; l < LineCount; ++l) {
        m_lineButtons[l] = new ThreadRadioButton(tr(kLineButtons[l]), selector);
        m_lineButtons[l]->setObjectName(QStringLiteral("radioButtonDefence%1").arg(l + 9));
        group->addButton(m_lineButtons[l], l);
        selectorRow->addWidget(m_lineButtons[l]);
        connect(m_lineButtons[l], &QAbstractButton::clicked, this, &SecurityAdvancedDlg::radioButtonAdvanced_clicked);
    }
    m_lineButtons[0]->QRadioButton::setChecked(true);
    selectKind(0);

    Layout layout;
    layout.targetsTitle = tr("When all settings before still can not help you out of danger,you can start the ninth "
                             "and tenth grade level protection,each level can be set to 32 goals.");
    layout.rangeCaption = tr("Target From");
    layout.leftPart = buildLines();
    layout.readOp = 0x0270;
    layout.writeOp = 0x0272;
    buildForm(layout, {m_save}, nullptr, selector);

    connect(m_save, &QPushButton::clicked, this, &SecurityAdvancedDlg::pushButtonOk_clicked);
}

QGroupBox *SecurityAdvancedDlg::delayGroup(QWidget *parent, int line, const QString &unit, int maximum,
                                           ThreadCheckBox *&on, ThreadLineEdit *&delay)
{
    auto *group = new QGroupBox(parent);
    auto *grid = new QGridLayout(group);
    on = new ThreadCheckBox(tr(kLineTexts[line]), group);
    delay = new ThreadLineEdit(group);
    delay->setMaximumWidth(60);
    delay->QLineEdit::setEnabled(false);
    delayRule(maximum).attach(delay);
    grid->addWidget(on, 0, 0);
    grid->addWidget(delay, 0, 1);
    grid->addWidget(new QLabel(unit, group), 0, 2);
    grid->setColumnStretch(3, 1);
    connect(on, &QCheckBox::toggled, this, &SecurityAdvancedDlg::checkBoxAdvanced_toggled);
    return group;
}

QWidget *SecurityAdvancedDlg::buildLines()
{
    auto *left = new QWidget(this);
    auto *stack = new QVBoxLayout(left);
    stack->setContentsMargins(0, 0, 0, 0);
    for (int l = 0; l < LineCount; ++l) {
        Line &line = m_lines[l];
        QGroupBox *alarm = delayGroup(left, l, tr("M of alarm"), kMaxMinutes, line.alarmOn, line.minutes);
        auto *modeRow = new QHBoxLayout;
        modeRow->addWidget(new QLabel(tr("When alarm in"), alarm));
        for (int m = 0; m < ModeCount; ++m) {
            line.modes[m] = new ThreadCheckBox(tr(kModeTexts[m]), alarm);
            line.modes[m]->QCheckBox::setEnabled(false);
            modeRow->addWidget(line.modes[m]);
        }
        modeRow->addStretch(1);
        static_cast<QGridLayout *>(alarm->layout())->addLayout(modeRow, 1, 0, 1, 4);
        QGroupBox *panic = delayGroup(left, l, tr("S of panic"), kMaxSeconds, line.panicOn, line.seconds);
        stack->addWidget(alarm);
        stack->addWidget(panic);
    }
    stack->addStretch(1);
    return left;
}

QList<QWidget *> SecurityAdvancedDlg::lockedDuringRead() const
{
    return {m_lineButtons[0], m_lineButtons[1]};
}

void SecurityAdvancedDlg::checkBoxAdvanced_toggled(bool checked)
{
    for (Line &line : m_lines) {
        if (sender() == line.alarmOn) {
            line.minutes->QLineEdit::setEnabled(checked);
            for (ThreadCheckBox *box : line.modes)
                box->QCheckBox::setEnabled(checked);
        } else if (sender() == line.panicOn) {
            line.seconds->QLineEdit::setEnabled(checked);
        }
    }
}

void SecurityAdvancedDlg::radioButtonAdvanced_clicked()
{
    const int line = sender() == m_lineButtons[1] ? 1 : 0;
    if (threadRunning()) {
        // The running read is for the line it started with.
        m_lineButtons[qBound(0, tableKind(), LineCount - 1)]->QRadioButton::setChecked(true);
        return;
    }
    // The next read is for the line shown, even when this one is refused.
    selectKind(line);
    if (targetTable()->rowCount() == 0) {
        showNotRead();
        return;
    }
    startPageTask(TaskReadTargets, true);
}

void SecurityAdvancedDlg::pushButtonOk_clicked()
{
    if (targetTable()->rowCount() == 0) {
        showNotRead();
        return;
    }
    // The controls must hold the area's record as read, never its defaults.
    if (!requireRead(kDefenceRecord))
        return;
    startPageTask(TaskSave, true);
}

void SecurityAdvancedDlg::resetOwnControls()
{
    for (Line &line : m_lines) {
        line.alarmOn->QCheckBox::setChecked(false);
        line.panicOn->QCheckBox::setChecked(false);
        for (ThreadCheckBox *box : line.modes)
            box->QCheckBox::setChecked(false);
        line.minutes->QLineEdit::setText(QString());
        line.seconds->QLineEdit::setText(QString());
    }
    readGuard.reset();
}

void SecurityAdvancedDlg::addOwnInput(TaskInput &input) const
{
    for (int l = 0; l < LineCount; ++l) {
        const Line &line = m_lines[l];
        input.checked(key(l, "alarm"), line.alarmOn);
        input.text(key(l, "minutes"), line.minutes);
        input.checked(key(l, "panic"), line.panicOn);
        input.text(key(l, "seconds"), line.seconds);
        for (int m = 0; m < ModeCount; ++m)
            input.checked(modeKey(l, m), line.modes[m]);
    }
}

// --------------------------------------------------------------- worker

void SecurityAdvancedDlg::runOwnTask(int code)
{
    if (code == TaskSave)
        save();
}

bool SecurityAdvancedDlg::getDefence()
{
    readGuard.markUnread(kDefenceRecord);
    if (!request(kReadDefence, {taskArea()}, 0)) {
        if (!stopRequested())
            say(tr("Get Defence Setting (Time Out)!"));
        return false;
    }
    // Result byte, one byte not used, then the record.
    const ReplyView reply = gl_socket.reply();
    if (reply.byteOr(0, 0) != kOk || reply.dataLength() < 2 + RecordSize) {
        say(tr("Failed To Get Defence Setting!"));
        return false;
    }
    auto field = [&reply](int line, Field f) { return reply.byteOr(2 + offset(line, f), 0); };
    for (int l = 0; l < LineCount; ++l) {
        Line &line = m_lines[l];
        line.alarmOn->setChecked(field(l, AlarmOn) != 0);
        line.minutes->setText(QString::number(field(l, Minutes)));
        for (int m = 0; m < ModeCount; ++m)
            line.modes[m]->setChecked((field(l, Modes) >> m) & 1);
        line.panicOn->setChecked(field(l, PanicOn) != 0);
        line.seconds->setText(QString::number(field(l, Seconds)));
    }
    readGuard.markRead(kDefenceRecord);
    return true;
}

void SecurityAdvancedDlg::save()
{
    const TaskInput &input = taskInput();
    QByteArray record(RecordSize, '\0');
    for (int l = 0; l < LineCount; ++l) {
        int modes = 0;
        for (int m = 0; m < ModeCount; ++m)
            modes |= input.flag(modeKey(l, m)) ? 1 << m : 0;
        record[offset(l, AlarmOn)] = char(input.flag(key(l, "alarm")) ? 1 : 0);
        record[offset(l, Minutes)] = char(quint8(input.number(key(l, "minutes"))));
        record[offset(l, Modes)] = char(modes);
        record[offset(l, PanicOn)] = char(input.flag(key(l, "panic")) ? 1 : 0);
        record[offset(l, Seconds)] = char(quint8(input.number(key(l, "seconds"))));
    }
    if (!writeRecord(kWriteDefence, bytes({taskArea()}) + record, "Save Defence Setting (Time Out)!",
                     "Failed To Save Defence Setting!"))
        return;
    say(tr("Success!"), InfoAudioSuccess);
}
