#pragma once

#include "GeneralGroup.h"

class QPushButton;
class ThreadCheckBox;

// "Manual Programming", one-flag form: whether the device may be programmed
// by hand. Read at the end of the read chain (operation 0x0280, reply data
// byte 0: 0 enabled, anything else disabled); written by the group's "Save"
// (operation 0x0282 with one byte, 0 when "Enable" is checked, else 1; the
// reply's content is not examined).
class ManualProgrammingGroup : public GeneralGroup
{
    Q_OBJECT
public:
    // saveTask: the task number of the group's "Save" (0: the next free).
    explicit ManualProgrammingGroup(GeneralPageBase *page, int saveTask = 0);

    // A failed read shows nothing and the chain goes on (pages that treat
    // the flag as optional).
    void setSilentReadFailure(bool on) { m_silentReadFailure = on; }

    ThreadCheckBox *enableBox() const { return m_enable; }
    QPushButton *saveButton() const { return m_save; }
    int saveTask() const { return m_saveTask; }

    void reset() override;
    bool read(const GeneralTask &task) override;
    void snapshot(int task, TaskInput &input) const override;
    void run(const GeneralTask &task) override;

public slots:
    void pushButtonManualProgramming_clicked();

private:
    ThreadCheckBox *m_enable;
    QPushButton *m_save;
    int m_saveTask;
    bool m_silentReadFailure = false;
};
