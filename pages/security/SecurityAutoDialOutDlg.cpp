#include "SecurityAutoDialOutDlg.h"

#include "controls/NumericFieldRule.h"
#include "core/Globals.h"
#include "core/tasks/TaskInput.h"
#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadTableWidget.h"
#include "core/widgets/ThreadTimeEdit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace {
// The area's three records, read and saved in this order. A read answers
// the selector (area, and the alarm kind for the messages) and the record
// after the area; a save sends the area and the record. The save texts are
// shown as the module's own texts, untranslated.
struct Record {
    quint16 readOp;
    quint16 writeOp;
    int size;
    const char *name;
    const char *readTimeOut; // translated in the context "SecurityAutoDialOutDlg"
    const char *saveTimeOut;
    const char *saveFailed;
};
enum { Dial, Sms, Message, RecordCount };
const Record kRecords[RecordCount] = {
    {0x0254, 0x0256, 2, "dial", QT_TRANSLATE_NOOP("SecurityAutoDialOutDlg", "Get Auto Dial Target (Time Out)!"),
     "Save Auto Dial Out Target (Time Out)!", "Failed To Save Auto Dial Out Target!"},
    {0x0258, 0x025A, 2, "sms", QT_TRANSLATE_NOOP("SecurityAutoDialOutDlg", "Get SMS Module Address (Time Out)!"),
     "Save SMS Module Address(Time Out)!", "Failed To Save SMS Module Address!"},
    {0x025C, 0x025E, 25, "message", QT_TRANSLATE_NOOP("SecurityAutoDialOutDlg", "Get Message Module (Time Out)!"),
     "Save Message Module (Time Out)!", "Failed To Save Message Module!"},
};

// The alarm kinds of "Mode:", kind = position + 1.
const char *const kAlarmKinds[] = {
    QT_TRANSLATE_NOOP("SecurityTargetPage", "VACATION ALARM"),
    QT_TRANSLATE_NOOP("SecurityTargetPage", "AWAY ALARM"),
    QT_TRANSLATE_NOOP("SecurityTargetPage", "NIGHT ALARM"),
    QT_TRANSLATE_NOOP("SecurityTargetPage", "DAY ALARM"),
    QT_TRANSLATE_NOOP("SecurityTargetPage", "SIREN ALARM"),
    QT_TRANSLATE_NOOP("SecurityTargetPage", "POWER ALARM"),
    QT_TRANSLATE_NOOP("SecurityTargetPage", "FIRE ALARM GAS ALARM"),
    QT_TRANSLATE_NOOP("SecurityTargetPage", "PANIC ALARM"),
    QT_TRANSLATE_NOOP("SecurityTargetPage", "EMERGENCY ALARM"),
    QT_TRANSLATE_NOOP("SecurityTargetPage", "CURREN ALARM"),
};

// A message entry of the message record: on, number, start hour and
// minute, end hour and minute, entry k at 1 + 6k.
enum { EntrySize = 6 };
int entryAt(int row) { return 1 + EntrySize * row; }

NumericFieldRule fieldRule(int minimum, int maximum, const char *empty, int digits)
{
    NumericFieldRule rule;
    rule.minimum = minimum;
    rule.maximum = maximum;
    rule.emptyText = QString::fromLatin1(empty);
    rule.digits = digits;
    return rule;
}
const NumericFieldRule kDialRule = fieldRule(10, 180, "10", 3);
const NumericFieldRule kSmsRule = fieldRule(1, 255, "1", 3);
const NumericFieldRule kMessageNumberRule = fieldRule(0, 24, "0", 2);

const QString kAlarmKind = QStringLiteral("alarmKind");
const QString kDialOn = QStringLiteral("dial/on");
const QString kDialValueKey = QStringLiteral("dial/value");
const QString kSmsSubnet = QStringLiteral("sms/subnet");
const QString kSmsDevice = QStringLiteral("sms/device");
QString rowKey(int row, const char *what)
{
    return QStringLiteral("row%1/%2").arg(row).arg(QLatin1String(what));
}
} // namespace

SecurityAutoDialOutDlg::SecurityAutoDialOutDlg(QWidget *parent)
    : SecurityTargetPage("SecurityAutoDialOutDlg", parent)
{
    m_dialOn = new ThreadCheckBox(tr("Auto Dial Out Target From"), this);
    m_dialOn->setObjectName(QStringLiteral("checkBoxAutoDial"));
    m_dialValue = new ThreadLineEdit(this);
    m_dialValue->setObjectName(QStringLiteral("lineEditDialValue"));
    m_dialValue->setMaximumWidth(80);
    kDialRule.attach(m_dialValue);
    m_save = new QPushButton(tr("Save"), this);
    m_save->setObjectName(QStringLiteral("pushButtonSave"));

    Layout layout;
    layout.targetsTitle = tr("Device can automatically dial and send out sms when needed,automatic dialing can be set "
                             "up to 8 targets.");
    layout.rangeCaption = tr("Auto Dial Out Target From");
    layout.readOp = 0x0260;
    layout.writeOp = 0x0262;
    layout.maxTarget = MaxDialTarget;
    layout.targetsTask = TaskReadDialTargets;
    layout.kindByte = false;
    buildForm(layout, {m_dialOn, m_dialValue, m_save}, buildSettings(), nullptr);

    connect(m_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SecurityAutoDialOutDlg::comboBoxChange);
    connect(m_save, &QPushButton::clicked, this, &SecurityAutoDialOutDlg::pushButtonOk_clicked);
}

QWidget *SecurityAutoDialOutDlg::buildSettings()
{
    auto *settings = new QWidget(this);
    auto *row = new QHBoxLayout(settings);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);

    auto *sms = new QGroupBox(tr("SMS Module Address"), settings);
    sms->setObjectName(QStringLiteral("groupBoxSms"));
    auto *smsGrid = new QGridLayout(sms);
    m_smsSubnet = new ThreadLineEdit(sms);
    m_smsSubnet->setObjectName(QStringLiteral("lineEditSmsSubnet"));
    m_smsDevice = new ThreadLineEdit(sms);
    m_smsDevice->setObjectName(QStringLiteral("lineEditSmsDevice"));
    kSmsRule.attach(m_smsSubnet);
    kSmsRule.attach(m_smsDevice);
    smsGrid->addWidget(new QLabel(tr("Subnet ID Of SMS Module:"), sms), 0, 0);
    smsGrid->addWidget(m_smsSubnet, 0, 1);
    smsGrid->addWidget(new QLabel(tr("Device ID Of SMS Module:"), sms), 1, 0);
    smsGrid->addWidget(m_smsDevice, 1, 1);
    smsGrid->setRowStretch(2, 1);

    auto *messages = new QGroupBox(tr("Message Module"), settings);
    messages->setObjectName(QStringLiteral("groupBoxMessage"));
    auto *grid = new QGridLayout(messages);
    m_mode = new ThreadComboBox(messages);
    m_mode->setObjectName(QStringLiteral("comboBoxMode"));
    m_mode->setEditable(false);
    for (const char *kind : kAlarmKinds)
        m_mode->addItem(QCoreApplication::translate("SecurityTargetPage", kind));
    grid->addWidget(new QLabel(tr("Mode:"), messages), 0, 0);
    grid->addWidget(m_mode, 0, 1, 1, 4);
    for (int r = 0; r < MessageRows; ++r) {
        MessageRow &entry = m_rows[r];
        entry.on = new ThreadCheckBox(tr("Message NO"), messages);
        entry.number = new ThreadLineEdit(messages);
        entry.number->setMaximumWidth(60);
        kMessageNumberRule.attach(entry.number);
        entry.start = new ThreadTimeEdit(messages);
        entry.end = new ThreadTimeEdit(messages);
        for (ThreadTimeEdit *time : {entry.start, entry.end}) {
            time->setDisplayFormat(QStringLiteral("HH:mm"));
            time->setMinimumWidth(90);
        }
        grid->addWidget(entry.on, r + 1, 0);
        grid->addWidget(entry.number, r + 1, 1);
        grid->addWidget(entry.start, r + 1, 2);
        grid->addWidget(new QLabel(tr("To"), messages), r + 1, 3);
        grid->addWidget(entry.end, r + 1, 4);
    }
    grid->setColumnStretch(5, 1);

    row->addWidget(sms, 3);
    row->addWidget(messages, 7);
    return settings;
}

QList<QWidget *> SecurityAutoDialOutDlg::lockedDuringRead() const
{
    return {m_mode};
}

void SecurityAutoDialOutDlg::comboBoxChange(int index)
{
    if (sender() != m_mode) {
        SecurityTargetPage::comboBoxChange(index);
        return;
    }
    // The rows show the messages of the kind chosen, read again.
    if (takeOwnChoice(m_mode, index, m_rowsKind))
        startPageTask(TaskReadMessage, true);
}

void SecurityAutoDialOutDlg::pushButtonOk_clicked()
{
    if (targetTable()->rowCount() == 0) {
        showNotRead();
        return;
    }
    // Each record written must hold what the device keeps for this area
    // and alarm kind: a failed read leaves another kind's rows or defaults.
    for (const Record &record : kRecords)
        if (!requireRead(QLatin1String(record.name)))
            return;
    startPageTask(TaskSave, true);
}

void SecurityAutoDialOutDlg::resetOwnControls()
{
    m_dialOn->QCheckBox::setChecked(false);
    for (ThreadLineEdit *edit : {m_dialValue, m_smsSubnet, m_smsDevice})
        edit->QLineEdit::setText(QString());
    for (MessageRow &entry : m_rows) {
        entry.on->QCheckBox::setChecked(false);
        entry.number->QLineEdit::setText(QString());
        entry.start->QTimeEdit::setTime(QTime(0, 0));
        entry.end->QTimeEdit::setTime(QTime(0, 0));
    }
    readGuard.reset();
}

void SecurityAutoDialOutDlg::addOwnInput(TaskInput &input) const
{
    input.set(kAlarmKind, m_mode->QComboBox::currentIndex() + 1);
    input.checked(kDialOn, m_dialOn);
    input.text(kDialValueKey, m_dialValue);
    input.text(kSmsSubnet, m_smsSubnet);
    input.text(kSmsDevice, m_smsDevice);
    for (int r = 0; r < MessageRows; ++r) {
        const MessageRow &entry = m_rows[r];
        input.checked(rowKey(r, "on"), entry.on);
        input.text(rowKey(r, "number"), entry.number);
        const QTime start = entry.start->QTimeEdit::time();
        const QTime end = entry.end->QTimeEdit::time();
        input.set(rowKey(r, "startHour"), start.hour()).set(rowKey(r, "startMinute"), start.minute());
        input.set(rowKey(r, "endHour"), end.hour()).set(rowKey(r, "endMinute"), end.minute());
    }
}

// --------------------------------------------------------------- worker

std::optional<QByteArray> SecurityAutoDialOutDlg::readRecord(int which, std::initializer_list<int> selector)
{
    const Record &record = kRecords[which];
    readGuard.markUnread(QLatin1String(record.name));
    const bool ok = request(record.readOp, selector, unsigned(selector.size()))
        && gl_socket.reply().dataLength() >= 1 + record.size;
    if (!ok) {
        if (!stopRequested())
            say(tr(record.readTimeOut));
        return std::nullopt;
    }
    return gl_socket.reply().data().mid(1, record.size);
}

bool SecurityAutoDialOutDlg::readOwnSettings()
{
    return getAutoDialTarget() && getSMS() && getMessage();
}

bool SecurityAutoDialOutDlg::getAutoDialTarget()
{
    const std::optional<QByteArray> record = readRecord(Dial, {taskArea()});
    if (!record)
        return false;
    m_dialOn->setChecked(record->at(0) != 0);
    m_dialValue->setText(QString::number(quint8(record->at(1))));
    readGuard.markRead(QLatin1String(kRecords[Dial].name));
    return true;
}

bool SecurityAutoDialOutDlg::getSMS()
{
    const std::optional<QByteArray> record = readRecord(Sms, {taskArea()});
    if (!record)
        return false;
    m_smsSubnet->setText(QString::number(quint8(record->at(0))));
    m_smsDevice->setText(QString::number(quint8(record->at(1))));
    readGuard.markRead(QLatin1String(kRecords[Sms].name));
    return true;
}

bool SecurityAutoDialOutDlg::getMessage()
{
    const std::optional<QByteArray> record = readRecord(Message, {taskArea(), taskInput().number(kAlarmKind)});
    if (!record)
        return false;
    auto at = [&record](int row, int field) { return int(quint8(record->at(entryAt(row) + field))); };
    for (int r = 0; r < MessageRows; ++r) {
        MessageRow &entry = m_rows[r];
        entry.on->setChecked(at(r, 0) != 0);
        entry.number->setText(QString::number(at(r, 1)));
        // A time the clock cannot show stops at its last hour or minute.
        entry.start->setTime(QTime(qMin(at(r, 2), 23), qMin(at(r, 3), 59)));
        entry.end->setTime(QTime(qMin(at(r, 4), 23), qMin(at(r, 5), 59)));
    }
    readGuard.markRead(QLatin1String(kRecords[Message].name));
    return true;
}

void SecurityAutoDialOutDlg::runOwnTask(int code)
{
    if (code == TaskReadMessage)
        getMessage();
    else if (code == TaskSave)
        save();
}

void SecurityAutoDialOutDlg::save()
{
    const TaskInput &input = taskInput();
    QByteArray records[RecordCount];
    records[Dial] = bytes({input.flag(kDialOn) ? 1 : 0, input.number(kDialValueKey)});
    records[Sms] = bytes({input.number(kSmsSubnet), input.number(kSmsDevice)});
    records[Message] = bytes({input.number(kAlarmKind)});
    for (int r = 0; r < MessageRows; ++r)
        records[Message] += bytes({input.flag(rowKey(r, "on")) ? 1 : 0, input.number(rowKey(r, "number")),
                                   input.number(rowKey(r, "startHour")), input.number(rowKey(r, "startMinute")),
                                   input.number(rowKey(r, "endHour")), input.number(rowKey(r, "endMinute"))});
    // Each record only after the one before was accepted.
    for (int k = 0; k < RecordCount; ++k) {
        const Record &record = kRecords[k];
        if (!writeRecord(record.writeOp, bytes({taskArea()}) + records[k], record.saveTimeOut, record.saveFailed))
            return;
    }
    say(tr("Success!"), InfoAudioSuccess);
}
