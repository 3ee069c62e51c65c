#pragma once

#include "GeneralPageBase.h"

class AddToHomepageOption;
class BroadcastingTimeGroup;
class DaylightSavingGroup;
class DeviceTimeGroup;

// General page of the security module (type 3049): the framework with the
// module's clock ("Date Time Of Logic Module", tasks 4 refresh and 5
// save), "Daylight Saving Date" (task 6), "Broadcasting Time" (task 7,
// from firmware 2.01) and "Add To Homepage" in the comment group.
class GeneralTemplate12 : public GeneralPageBase
{
    Q_OBJECT
public:
    enum Task { TaskRefreshDeviceTime = 4, TaskSaveDeviceTime = 5, TaskSaveDaylightSaving = 6, TaskSaveBroadcastingTime = 7 };

    explicit GeneralTemplate12(QWidget *parent = nullptr);
    ~GeneralTemplate12() override;

    // Broadcasting time exists unless the device is a 3049 below 2.01.
    static GeneralGate broadcastingGate();

    DeviceTimeGroup *deviceTime() const { return m_time; }
    DaylightSavingGroup *daylightSaving() const { return m_daylight; }
    BroadcastingTimeGroup *broadcastingTime() const { return m_broadcast; }
    AddToHomepageOption *addToHomepage() const { return m_homepage; }

protected:
    void beforeRead(TaskInput &input) override;
    void beforeTaskStart(int task) override;
    void commentSaved(const GeneralTask &task, const QString &comment) override;

private:
    DeviceTimeGroup *m_time;
    DaylightSavingGroup *m_daylight;
    BroadcastingTimeGroup *m_broadcast;
    AddToHomepageOption *m_homepage;
};
