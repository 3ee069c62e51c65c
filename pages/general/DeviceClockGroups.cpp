#include "DeviceClockGroups.h"

#include "GeneralPageBase.h"
#include "GeneralRequest.h"

#include "core/tasks/Clock.h"
#include "core/records/ClockRecords.h"
#include "core/NumericHelpers.h"
#include "core/tasks/TaskInput.h"
#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadDateEdit.h"
#include "core/widgets/ThreadGroupBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadSpinBox.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

ThreadSpinBox *spinBox(QWidget *parent, const char *name, int minimum, int maximum, int value)
{
    auto *box = new ThreadSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->QSpinBox::setValue(value);
    return box;
}

} // namespace

// ------------------------------------------------------------ date and time

DeviceTimeGroup::DeviceTimeGroup(GeneralPageBase *page, int refreshTask, int saveTask)
    : GeneralGroup(page, "Date Time Of Logic Module", "Device Time")
    , m_date(new ThreadDateEdit(QDate::currentDate(), page))
    , m_weekday(new ThreadLabel(page))
    , m_pcTime(new QPushButton(text("Get PC Time"), page))
    , m_refresh(new QPushButton(text("Refresh"), page))
    , m_save(new QPushButton(text("Save"), page))
    , m_refreshTask(addTask(refreshTask))
    , m_saveTask(addTask(saveTask))
{
    box()->setObjectName(QStringLiteral("groupBoxLogicModule"));
    m_date->setObjectName(QStringLiteral("dateEditLogicModule"));
    m_date->setCalendarPopup(true);
    m_weekday->setObjectName(QStringLiteral("labelWeekday"));
    m_weekday->QLabel::setPalette(changeTextColor(page->palette().color(QPalette::Base), 0));
    m_pcTime->setObjectName(QStringLiteral("pushButtonGetPCTime"));
    m_refresh->setObjectName(QStringLiteral("pushButtonRefresh"));
    m_save->setObjectName(QStringLiteral("pushButtonLogicModule"));
    m_time << spinBox(page, "spinBoxHour", 0, 23, 0) << spinBox(page, "spinBoxMinute", 0, 59, 0)
           << spinBox(page, "spinBoxSecond", 0, 59, 0);

    grid()->addWidget(new QLabel(text("Date:"), box()), 0, 0);
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(m_date);
    dateRow->addWidget(m_weekday);
    dateRow->addStretch(1);
    grid()->addLayout(dateRow, 0, 1);
    grid()->addWidget(new QLabel(text("Time:"), box()), 1, 0);
    auto *timeRow = new QHBoxLayout;
    timeRow->addWidget(m_time[0]);
    timeRow->addWidget(new QLabel(QStringLiteral(":"), box()));
    timeRow->addWidget(m_time[1]);
    timeRow->addWidget(new QLabel(QStringLiteral(":"), box()));
    timeRow->addWidget(m_time[2]);
    timeRow->addWidget(new QLabel(text("(hh:mm:ss)"), box()));
    timeRow->addStretch(1);
    grid()->addLayout(timeRow, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_pcTime);
    buttons->addWidget(m_refresh);
    buttons->addWidget(m_save);
    buttons->addStretch(1);
    grid()->addLayout(buttons, 2, 1);

    connect(m_date, &QDateEdit::dateChanged, this, &DeviceTimeGroup::userDateChanged);
    connect(m_pcTime, &QPushButton::clicked, this, &DeviceTimeGroup::pushButtonGetPCTime_clicked);
    connect(m_refresh, &QPushButton::clicked, this, &DeviceTimeGroup::pushButtonRefresh_clicked);
    connect(m_save, &QPushButton::clicked, this, &DeviceTimeGroup::pushButtonLogicModule_clicked);
}

void DeviceTimeGroup::userDateChanged(const QDate &date)
{
    m_weekday->setText(text(ClockRecords::weekdayName(date)));
}

void DeviceTimeGroup::pushButtonGetPCTime_clicked()
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::msecsSinceEpoch()).toLocalTime();
    m_date->setDate(now.date());
    m_time[0]->setValue(now.time().hour());
    m_time[1]->setValue(now.time().minute());
    m_time[2]->setValue(now.time().second());
}

void DeviceTimeGroup::pushButtonRefresh_clicked()
{
    start(m_refreshTask);
}

void DeviceTimeGroup::pushButtonLogicModule_clicked()
{
    start(m_saveTask);
}

void DeviceTimeGroup::reset()
{
    m_weekday->setText(QString());
    for (ThreadSpinBox *box : m_time)
        box->setValue(0);
}

bool DeviceTimeGroup::read(const GeneralTask &task)
{
    const auto reply = GeneralRequest::send(task, ClockOp::DeviceTimeRead, QByteArray(), 0);
    if (!reply) {
        show(StepMessage::ReadTimeOut);
        return false;
    }
    ClockRecords::DeviceTime time;
    if (ClockRecords::decodeDeviceTime(*reply, time) != ClockRecords::Reply::Ok) {
        show(StepMessage::ReadFailed);
        return false;
    }
    m_date->setDate(time.date);
    m_weekday->setText(text(ClockRecords::weekdayName(time.date)));
    m_time[0]->setValue(time.hour);
    m_time[1]->setValue(time.minute);
    m_time[2]->setValue(time.second);
    return true;
}

void DeviceTimeGroup::snapshot(int task, TaskInput &input) const
{
    if (task != m_saveTask)
        return;
    input.set(key("date"), m_date->date());
    input.value(key("hour"), m_time[0]).value(key("minute"), m_time[1]).value(key("second"), m_time[2]);
}

void DeviceTimeGroup::run(const GeneralTask &task)
{
    if (task.code == m_refreshTask) {
        read(task);
        return;
    }
    const QByteArray data = ClockRecords::encodeDeviceTime(task.in().get(key("date")).toDate(), task.in().number(key("hour")),
                                                           task.in().number(key("minute")),
                                                           task.in().number(key("second")));
    if (data.isEmpty()) {
        show(StepMessage::SaveFailed);
        return;
    }
    const auto reply = GeneralRequest::send(task, ClockOp::DeviceTimeWrite, data, 0);
    if (!reply)
        show(StepMessage::SaveTimeOut);
    else
        show(ClockRecords::confirmed(*reply) ? StepMessage::Success : StepMessage::SaveFailed);
}

// ---------------------------------------------------------- daylight saving

DaylightSavingGroup::DaylightSavingGroup(GeneralPageBase *page, int saveTask)
    : GeneralGroup(page, "Daylight Saving Date", "Daylight Saving Date")
    , m_enable(new ThreadCheckBox(text("Enable"), page))
    , m_save(new QPushButton(text("Save"), page))
    , m_saveTask(addTask(saveTask))
{
    box()->setObjectName(QStringLiteral("groupBoxDayLightSavingDate"));
    m_enable->setObjectName(QStringLiteral("checkBoxDayLightSavingDate"));
    m_save->setObjectName(QStringLiteral("pushButtonDayLightSavingDate"));
    m_days << spinBox(page, "spinBoxStartMonth", 1, 12, 1) << spinBox(page, "spinBoxStartDay", 1, 31, 1)
           << spinBox(page, "spinBoxEndMonth", 1, 12, 1) << spinBox(page, "spinBoxEndDay", 1, 31, 1);
    for (ThreadSpinBox *box : m_days)
        box->QSpinBox::setEnabled(false);
    grid()->addWidget(m_enable, 0, 0);
    grid()->addWidget(m_save, 0, 4, Qt::AlignRight | Qt::AlignTop);
    const char *captions[] = {"Start Date:", "End Date::"};
    for (int row = 0; row < 2; ++row) {
        grid()->addWidget(new QLabel(text(captions[row]), box()), 1 + row, 0);
        grid()->addWidget(m_days[2 * row], 1 + row, 1);
        auto *slash = new QLabel(QStringLiteral("/"), box());
        slash->setFixedWidth(10);
        grid()->addWidget(slash, 1 + row, 2);
        grid()->addWidget(m_days[2 * row + 1], 1 + row, 3);
    }
    grid()->setColumnStretch(4, 1);
    connect(m_enable, &QCheckBox::toggled, this, &DaylightSavingGroup::checkBoxDayLightSavingDate_toggled);
    connect(m_save, &QPushButton::clicked, this, &DaylightSavingGroup::pushButtonDayLightSavingDate_clicked);
}

void DaylightSavingGroup::checkBoxDayLightSavingDate_toggled(bool checked)
{
    for (ThreadSpinBox *box : m_days)
        box->setEnabled(checked);
}

void DaylightSavingGroup::pushButtonDayLightSavingDate_clicked()
{
    start(m_saveTask);
}

void DaylightSavingGroup::reset()
{
    m_enable->setChecked(false);
    for (ThreadSpinBox *box : m_days)
        box->setValue(1);
}

bool DaylightSavingGroup::read(const GeneralTask &task)
{
    const auto reply = GeneralRequest::send(task, ClockOp::DaylightSavingRead, QByteArray(), 0);
    if (!reply) {
        show(StepMessage::ReadTimeOut);
        return false;
    }
    ClockRecords::DaylightSaving value;
    if (ClockRecords::decodeDaylightSaving(*reply, value) != ClockRecords::Reply::Ok) {
        show(StepMessage::ReadFailed);
        return false;
    }
    m_enable->setChecked(value.enabled);
    m_days[0]->setValue(value.startMonth);
    m_days[1]->setValue(value.startDay);
    m_days[2]->setValue(value.endMonth);
    m_days[3]->setValue(value.endDay);
    return true;
}

void DaylightSavingGroup::snapshot(int, TaskInput &input) const
{
    input.checked(key("enable"), m_enable)
        .value(key("startMonth"), m_days[0])
        .value(key("startDay"), m_days[1])
        .value(key("endMonth"), m_days[2])
        .value(key("endDay"), m_days[3]);
}

void DaylightSavingGroup::run(const GeneralTask &task)
{
    ClockRecords::DaylightSaving value;
    value.enabled = task.in().flag(key("enable"));
    value.startMonth = task.in().number(key("startMonth"));
    value.startDay = task.in().number(key("startDay"));
    value.endMonth = task.in().number(key("endMonth"));
    value.endDay = task.in().number(key("endDay"));
    const auto reply = GeneralRequest::send(task, ClockOp::DaylightSavingWrite, ClockRecords::encodeDaylightSaving(value), 0);
    if (!reply)
        show(StepMessage::SaveTimeOut);
    else
        show(ClockRecords::confirmed(*reply) ? StepMessage::Success : StepMessage::SaveFailed);
}

// ------------------------------------------------------ time broadcasting

BroadcastingTimeGroup::BroadcastingTimeGroup(GeneralPageBase *page, int saveTask)
    : GeneralGroup(page, "Broadcasting Time", "Broadcasting Time")
    , m_broadcast(new ThreadCheckBox(text("Broadcasting Time"), page))
    , m_save(new QPushButton(text("Save"), page))
    , m_saveTask(addTask(saveTask))
{
    box()->setObjectName(QStringLiteral("groupBoxBroadcastTime"));
    m_broadcast->setObjectName(QStringLiteral("checkBoxBroadcastTime"));
    m_save->setObjectName(QStringLiteral("pushButtonBroadcastTime"));
    grid()->addWidget(m_broadcast, 0, 0);
    grid()->addWidget(m_save, 0, 1, Qt::AlignRight);
    connect(m_save, &QPushButton::clicked, this, &BroadcastingTimeGroup::pushButtonBroadcastTime_clicked);
}

void BroadcastingTimeGroup::pushButtonBroadcastTime_clicked()
{
    start(m_saveTask);
}

void BroadcastingTimeGroup::reset()
{
    m_broadcast->setChecked(false);
}

bool BroadcastingTimeGroup::read(const GeneralTask &task)
{
    const auto reply = GeneralRequest::send(task, ClockOp::BroadcastingTimeRead, QByteArray(), 0);
    if (!reply) {
        show(StepMessage::ReadTimeOut);
        return false;
    }
    bool on = false;
    if (ClockRecords::decodeBroadcastingTime(*reply, on) != ClockRecords::Reply::Ok) {
        show(StepMessage::ReadFailed);
        return false;
    }
    m_broadcast->setChecked(on);
    return true;
}

void BroadcastingTimeGroup::snapshot(int, TaskInput &input) const
{
    input.checked(key("on"), m_broadcast);
}

void BroadcastingTimeGroup::run(const GeneralTask &task)
{
    const auto reply = GeneralRequest::send(task, ClockOp::BroadcastingTimeWrite,
                                            ClockRecords::encodeBroadcastingTime(task.in().flag(key("on"))), 0);
    if (!reply)
        show(StepMessage::SaveTimeOut);
    else
        show(ClockRecords::confirmed(*reply) ? StepMessage::Success : StepMessage::SaveFailed);
}
