#pragma once

#include "SecurityTargetPage.h"
#include "SecuritySchedule.h"

#include <atomic>

class QPushButton;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadRadioButton;
class ThreadTimeEdit;

// "Arming": per arming kind of an area the targets sent when the area is
// armed that way, the kind's "Trigger When Leaving" status, and the area's
// three automatic arming and three automatic disarming times.
class SecurityArmingDlg : public SecurityTargetPage
{
    Q_OBJECT
public:
    enum { TaskReadDelay = 3, TaskSave = 4 };

    explicit SecurityArmingDlg(QWidget *parent = nullptr);

    // GUI thread.
    ThreadComboBox *modePicker() const { return m_mode; }
    ThreadCheckBox *triggerBox() const { return m_trigger; }
    QPushButton *saveButton() const { return m_save; }
    ThreadCheckBox *entryBox(int row) const { return m_rows[row].entry; }
    ThreadTimeEdit *timeEdit(int row) const { return m_rows[row].time; }
    ThreadRadioButton *radio(int row, int mode) const { return m_rows[row].radios[mode]; }
    ThreadCheckBox *modeBox(int row, int mode) const { return m_rows[row].boxes[mode]; }

public slots:
    void pushButtonOk_clicked();
    void comboBoxChange(int index) override;

protected:
    void addOwnInput(TaskInput &input) const override;
    void resetOwnControls() override;
    QList<QWidget *> lockedDuringRead() const override;
    bool readOwnSettings() override { return getDelay(); }
    bool readKindStatus(int area, int kind) override;
    void runOwnTask(int code) override;

private:
    struct Row {
        ThreadCheckBox *entry = nullptr;
        ThreadTimeEdit *time = nullptr;
        ThreadRadioButton *radios[SecuritySchedule::ModeCount] = {};
        ThreadCheckBox *boxes[SecuritySchedule::ModeCount] = {};
    };
    // Worker: the three entries of the snapshot's mode into the rows.
    bool getDelay();
    void save();
    void showMode(int mode);

    ThreadComboBox *m_mode = nullptr;
    ThreadCheckBox *m_trigger = nullptr;
    QPushButton *m_save = nullptr;
    Row m_rows[SecuritySchedule::RowCount];
    // The mode whose entries the rows hold (or are being read into).
    int m_rowsMode = 0;
    // The rows hold a complete read of their mode.
    std::atomic<bool> m_delayRead{false};
};
