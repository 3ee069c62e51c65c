#pragma once

// The "Security" tab of the touch panels: the address of the security
// module area the panel reports to (subnet, device, area; 0x2024 [0x92]
// read, [0x93, subnet, device, area] write, behind the firmware gate
// isSecurityAddress), a pick list of the app project's security modules
// that fills subnet and device, and the eight command rows of each of the
// six security remote keys (0xDC2B by key number), edited with
// EditFunctionDlg (0xDC2D, 9-byte records).
//
// The table always holds the rows of the key it was read for (tableKey):
// while a read runs the remote-key selector is disabled and a change is put
// back, and the editor writes under the key of the rows it shows.

#include "core/tasks/MyDialog.h"

class QGroupBox;
class QPushButton;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadGroupBox;
class ThreadLineEdit;
class ThreadTableWidget;

class SecurityTemplate0 : public MyDialog
{
    Q_OBJECT
public:
    enum Task { TaskReadAll = 1, TaskReadCommands = 2, TaskSaveAddress = 3 };
    enum { KeyCount = 6, CommandsPerKey = 8 };

    explicit SecurityTemplate0(QWidget *parent = nullptr);
    ~SecurityTemplate0() override;

    void refresh() override;
    void updateDevlist() override;
    void threadWork() override;
    void disableDlgCtrl(bool disable, bool tables) override;
    void disableDlgCtrl(bool disable) override;

    // The first key number of the remote keys on a device type.
    static int commandShift(int deviceType);
    // The panel keeps a security address from this firmware on.
    static bool hasSecurityAddress(int deviceType, float version);
    // The command editor offers the UPB command types.
    static bool offersUPB(int deviceType, float version);
    int getCommandShift() const { return commandShift(deviceType); }
    bool isSecurityAddress() const { return hasSecurityAddress(deviceType, firmwareVersion); }
    // The key number of the rows in the table (or being read into it).
    int tableKey() const { return m_tableKey; }

    // GUI thread.
    ThreadComboBox *devicePicker() const { return m_devicePicker; }
    ThreadComboBox *remoteKeyPicker() const { return m_keyPicker; }
    ThreadComboBox *securityDevicePicker() const { return m_securityPicker; }
    ThreadLineEdit *subnetEdit() const { return m_subnet; }
    ThreadLineEdit *deviceEdit() const { return m_device; }
    ThreadLineEdit *areaEdit() const { return m_area; }
    ThreadGroupBox *addressGroup() const { return m_addressGroup; }
    ThreadTableWidget *commandTable() const { return m_commandTable; }
    QPushButton *saveButton() const { return m_save; }

public slots:
    void comboBoxChange(int index);
    void textChanged(const QString &text);
    void editingFinished();
    void pushButtonSecurityAddress_clicked();
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void setDlgChanged();

private:
    bool startPageTask(int code);
    void resetDlgCtrl();
    void loadSecurityDevices();
    // Worker.
    bool getSecurityAddress(float version);
    bool refreshCommandList();
    bool request(quint16 op, const QByteArray &data, unsigned echo);
    // GUI thread: selects the pick-list entry of a security id without
    // acting on the choice.
    void selectSecurityDevice(int securityId);

    ThreadComboBox *m_devicePicker = nullptr;
    ThreadComboBox *m_keyPicker = nullptr;
    ThreadComboBox *m_securityPicker = nullptr;
    ThreadLineEdit *m_subnet = nullptr;
    ThreadLineEdit *m_device = nullptr;
    ThreadLineEdit *m_area = nullptr;
    ThreadGroupBox *m_addressGroup = nullptr;
    ThreadTableWidget *m_commandTable = nullptr;
    QPushButton *m_save = nullptr;
    int m_tableKeyIndex = 0;
    int m_tableKey = 0;
};
