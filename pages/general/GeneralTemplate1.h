#pragma once

#include "GeneralPageBase.h"

class ManualProgrammingGroup;

// General page of the basic relay and dimmer modules and of the room
// control unit with 8 inputs and 8 outputs: the framework with
// "Manual Programming" (one flag, saved as task 4).
class GeneralTemplate1 : public GeneralPageBase
{
    Q_OBJECT
public:
    enum { TaskSaveManualProgramming = 4 };

    explicit GeneralTemplate1(QWidget *parent = nullptr);

    ManualProgrammingGroup *manualProgramming() const { return m_manual; }

private:
    ManualProgrammingGroup *m_manual;
};
