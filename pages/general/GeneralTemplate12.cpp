#include "GeneralTemplate12.h"

#include "GeneralPageTeardown.h"

#include "AddToHomepageOption.h"
#include "DeviceClockGroups.h"
#include "GeneralProjectMessages.h"

GeneralGate GeneralTemplate12::broadcastingGate()
{
    return !(GeneralGate::types({3049}) && GeneralGate::below(2.01f));
}

GeneralTemplate12::GeneralTemplate12(QWidget *parent)
    : GeneralPageBase(staticMetaObject, parent)
    , m_time(new DeviceTimeGroup(this, TaskRefreshDeviceTime, TaskSaveDeviceTime))
    , m_daylight(new DaylightSavingGroup(this, TaskSaveDaylightSaving))
    , m_broadcast(new BroadcastingTimeGroup(this, TaskSaveBroadcastingTime))
    , m_homepage(new AddToHomepageOption(this))
{
    m_broadcast->setGate(broadcastingGate());
    addGroup(m_time);
    addGroup(m_daylight);
    addGroup(m_broadcast);
    // "Success!" only once the app-project rows are written too.
    setCommentSuccessShown(false);
}

void GeneralTemplate12::beforeRead(TaskInput &)
{
    m_homepage->refresh(subnetId, deviceId);
}

void GeneralTemplate12::beforeTaskStart(int task)
{
    if (task == TaskSaveComment)
        m_homepage->capture();
}

void GeneralTemplate12::commentSaved(const GeneralTask &task, const QString &comment)
{
    GeneralProjectMessages::showRowsSaved(this, m_homepage->save(task.subnet, task.device, comment));
}

GeneralTemplate12::~GeneralTemplate12()
{
    GeneralPageTeardown::detachEdits(this);
}
