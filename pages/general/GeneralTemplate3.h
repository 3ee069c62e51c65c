#pragma once

#include "GeneralPageBase.h"

class KeyConfigurationGroup;
class ManualProgrammingGroup;

// General page of the room control unit with 24 relays and 20 inputs
// (type 32811): the framework with "Manual Programming" (task 4) and "Key
// Configuration" (task 5).
class GeneralTemplate3 : public GeneralPageBase
{
    Q_OBJECT
public:
    enum Task { TaskSaveManualProgramming = 4, TaskSaveKeyConfiguration = 5 };

    explicit GeneralTemplate3(QWidget *parent = nullptr);
    ~GeneralTemplate3() override;

    ManualProgrammingGroup *manualProgramming() const { return m_manual; }
    KeyConfigurationGroup *keyConfiguration() const { return m_keys; }

private:
    ManualProgrammingGroup *m_manual;
    KeyConfigurationGroup *m_keys;
};
