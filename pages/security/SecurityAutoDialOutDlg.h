#pragma once

#include "SecurityTargetPage.h"

#include <optional>

class QPushButton;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadLineEdit;
class ThreadTimeEdit;

// "Auto Dial Out": how an area reaches out when an alarm occurs. Its
// auto-dial switch and dial-out value, the bus address of the SMS module,
// per alarm kind ("Mode:") four messages with their daily time windows, and
// up to 8 dial-out targets (one list per area, records without kind byte).
class SecurityAutoDialOutDlg : public SecurityTargetPage
{
    Q_OBJECT
public:
    enum { TaskReadMessage = 2, TaskReadDialTargets = 3, TaskSave = 4 };
    enum { MessageRows = 4, MaxDialTarget = 8 };

    explicit SecurityAutoDialOutDlg(QWidget *parent = nullptr);

    // GUI thread.
    QPushButton *saveButton() const { return m_save; }
    ThreadCheckBox *dialBox() const { return m_dialOn; }
    ThreadLineEdit *dialValueEdit() const { return m_dialValue; }
    ThreadLineEdit *smsSubnetEdit() const { return m_smsSubnet; }
    ThreadLineEdit *smsDeviceEdit() const { return m_smsDevice; }
    ThreadComboBox *modePicker() const { return m_mode; }
    ThreadCheckBox *messageBox(int row) const { return m_rows[row].on; }
    ThreadLineEdit *messageNumberEdit(int row) const { return m_rows[row].number; }
    ThreadTimeEdit *startEdit(int row) const { return m_rows[row].start; }
    ThreadTimeEdit *endEdit(int row) const { return m_rows[row].end; }

public slots:
    void comboBoxChange(int index) override;
    void pushButtonOk_clicked();

protected:
    void addOwnInput(TaskInput &input) const override;
    void resetOwnControls() override;
    QList<QWidget *> lockedDuringRead() const override;
    bool readOwnSettings() override;
    void runOwnTask(int code) override;

private:
    struct MessageRow {
        ThreadCheckBox *on = nullptr;
        ThreadLineEdit *number = nullptr;
        ThreadTimeEdit *start = nullptr;
        ThreadTimeEdit *end = nullptr;
    };
    QWidget *buildSettings();
    // Worker: record `which` (dial, SMS, message) of the selector; nullopt,
    // and its message, without a reply holding the whole record.
    std::optional<QByteArray> readRecord(int which, std::initializer_list<int> selector);
    // Worker: each record into its controls; false (and the message)
    // without a whole reply.
    bool getAutoDialTarget();
    bool getSMS();
    bool getMessage();
    void save();

    QPushButton *m_save = nullptr;
    ThreadCheckBox *m_dialOn = nullptr;
    ThreadLineEdit *m_dialValue = nullptr;
    ThreadLineEdit *m_smsSubnet = nullptr;
    ThreadLineEdit *m_smsDevice = nullptr;
    ThreadComboBox *m_mode = nullptr;
    MessageRow m_rows[MessageRows];
    // The alarm kind whose messages the rows hold (or are being read into).
    int m_rowsKind = 0;
};
