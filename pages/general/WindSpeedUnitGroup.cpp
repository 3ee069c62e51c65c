#include "WindSpeedUnitGroup.h"

#include "GeneralPageBase.h"
#include "GeneralRequest.h"
#include "records/SettingRecords.h"

#include "core/tasks/TaskInput.h"
#include "core/widgets/ThreadGroupBox.h"
#include "core/widgets/ThreadRadioButton.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>

WindSpeedUnitGroup::WindSpeedUnitGroup(GeneralPageBase *page, int saveTask)
    : GeneralGroup(page, "Wind Speed Unit", "Wind Speed Unit")
    , m_kmh(new ThreadRadioButton(text("km/h"), page))
    , m_mph(new ThreadRadioButton(text("mph"), page))
    , m_buttons(new QButtonGroup(this))
    , m_save(new QPushButton(text("Save"), page))
    , m_saveTask(addTask(saveTask))
{
    box()->setObjectName(QStringLiteral("groupBoxWindSpeedUnit"));
    m_kmh->setObjectName(QStringLiteral("radioButtonKmh"));
    m_mph->setObjectName(QStringLiteral("radioButtonMph"));
    m_save->setObjectName(QStringLiteral("pushButtonWindSpeedUnit"));
    m_buttons->addButton(m_kmh, 0);
    m_buttons->addButton(m_mph, 1);
    m_buttons->setExclusive(true);
    m_kmh->QRadioButton::setChecked(true);
    grid()->addWidget(m_kmh, 0, 0);
    grid()->addWidget(m_mph, 0, 1);
    grid()->addWidget(m_save, 0, 2, Qt::AlignRight);
    grid()->setColumnStretch(2, 1);
    connect(m_save, &QPushButton::clicked, this, &WindSpeedUnitGroup::pushButtonWindSpeedUnit_clicked);
}

void WindSpeedUnitGroup::pushButtonWindSpeedUnit_clicked()
{
    start(m_saveTask);
}

bool WindSpeedUnitGroup::read(const GeneralTask &task)
{
    const auto reply = GeneralRequest::send(task, MuxOp::SensorSetting, MuxReply::readRequest(WindUnitRecord::Read), 1);
    if (!reply) {
        show(StepMessage::ReadTimeOut);
        return false;
    }
    const auto mph = MuxReply::result(*reply, WindUnitRecord::Read) == MuxReply::Result::Ok
        ? WindUnitRecord::decodeMph(*reply)
        : std::nullopt;
    if (!mph) {
        show(StepMessage::ReadFailed);
        return false;
    }
    (*mph ? m_mph : m_kmh)->setChecked(true);
    return true;
}

void WindSpeedUnitGroup::snapshot(int, TaskInput &input) const
{
    input.checked(key("mph"), m_mph);
}

void WindSpeedUnitGroup::run(const GeneralTask &task)
{
    const auto reply = GeneralRequest::send(task, MuxOp::SensorSetting, WindUnitRecord::encode(task.in().flag(key("mph"))), 1);
    if (!reply)
        show(StepMessage::SaveTimeOut);
    else if (MuxReply::result(*reply, WindUnitRecord::Write) == MuxReply::Result::Ok)
        show(StepMessage::Success);
    else
        show(StepMessage::SaveFailed);
}
