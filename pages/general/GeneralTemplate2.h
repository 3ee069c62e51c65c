#pragma once

#include "GeneralPageBase.h"

class DimmingModeTable;
class ManualProgrammingGroup;
class WorkingStatusGroup;

// General page of the trailing-edge dimmers 7092 (two channels), 7094
// (four channels) and 33056 (eight channels): the framework with "Manual
// Programming", "Dimming Setting" and "Working Status". On 7092 and 7094
// the dimming modes need firmware 2.0 and the working status 2.05; the
// eight-channel type always has both.
class GeneralTemplate2 : public GeneralPageBase
{
    Q_OBJECT
public:
    enum Task { TaskSaveManualProgramming = 4, TaskSaveDimmingSetting = 5, TaskReadWorkingStatus = 6 };

    explicit GeneralTemplate2(QWidget *parent = nullptr);
    ~GeneralTemplate2() override;

    // The firmware gates, as the last firmware read decides them.
    static GeneralGate dimmingGate();
    static GeneralGate statusGate();
    bool isDimmingSetting() const;
    bool isWorkingStatus() const;

    ManualProgrammingGroup *manualProgramming() const { return m_manual; }
    DimmingModeTable *dimmingTable() const { return m_dimming; }
    WorkingStatusGroup *workingStatus() const { return m_status; }

private:
    ManualProgrammingGroup *m_manual;
    DimmingModeTable *m_dimming;
    WorkingStatusGroup *m_status;
};
