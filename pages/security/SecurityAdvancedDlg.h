#pragma once

#include "SecurityTargetPage.h"

class QGroupBox;
class QPushButton;
class ThreadCheckBox;
class ThreadLineEdit;
class ThreadRadioButton;

// "Advanced": the ninth and tenth lines of defence of an area. Each line
// starts after a delay once an alarm goes off in one of the ticked arming
// modes (minutes), or after a panic alarm (seconds), and has its own list
// of targets; the radio buttons "9th Defence" and "10th Defence" choose the
// list the table shows (line 1 or 2 in the kind byte of the target records).
class SecurityAdvancedDlg : public SecurityTargetPage
{
    Q_OBJECT
public:
    enum { TaskSave = 3 };
    enum { LineCount = 2, ModeCount = 4, RecordSize = 10 };

    explicit SecurityAdvancedDlg(QWidget *parent = nullptr);

    // GUI thread.
    QPushButton *saveButton() const { return m_save; }
    ThreadRadioButton *lineButton(int line) const { return m_lineButtons[line]; }
    ThreadCheckBox *alarmBox(int line) const { return m_lines[line].alarmOn; }
    ThreadLineEdit *minutesEdit(int line) const { return m_lines[line].minutes; }
    ThreadCheckBox *modeBox(int line, int mode) const { return m_lines[line].modes[mode]; }
    ThreadCheckBox *panicBox(int line) const { return m_lines[line].panicOn; }
    ThreadLineEdit *secondsEdit(int line) const { return m_lines[line].seconds; }

public slots:
    void radioButtonAdvanced_clicked();
    void checkBoxAdvanced_toggled(bool checked);
    void pushButtonOk_clicked();

protected:
    void addOwnInput(TaskInput &input) const override;
    void resetOwnControls() override;
    QList<QWidget *> lockedDuringRead() const override;
    bool readOwnSettings() override { return getDefence(); }
    void runOwnTask(int code) override;

private:
    struct Line {
        ThreadCheckBox *alarmOn = nullptr;
        ThreadLineEdit *minutes = nullptr;
        ThreadCheckBox *modes[ModeCount] = {};
        ThreadCheckBox *panicOn = nullptr;
        ThreadLineEdit *seconds = nullptr;
    };
    QWidget *buildLines();
    // One group of a line: its check box, the delay edit (up to maximum,
    // disabled until the box is ticked) and the unit text.
    QGroupBox *delayGroup(QWidget *parent, int line, const QString &unit, int maximum, ThreadCheckBox *&on,
                          ThreadLineEdit *&delay);
    // Worker: the area's defence record into the controls.
    bool getDefence();
    void save();

    QPushButton *m_save = nullptr;
    ThreadRadioButton *m_lineButtons[LineCount] = {};
    Line m_lines[LineCount];
};
