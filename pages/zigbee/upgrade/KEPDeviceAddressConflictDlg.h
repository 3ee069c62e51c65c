#pragma once

#include "core/records/ZigbeeRecords.h"
#include "core/tasks/MyDialog.h"

class QPushButton;
class ThreadLabel;
class ThreadLineEdit;

// Gives a KEP device that shares its bus address with another KEP device of
// the gateway a new subnet ID and device ID. The change goes to the gateway
// (which names the device by its record number). The opener hands over the
// gateway's identity (setDeviceInfo), its firmware version and a copy of the
// KEP record, calls initDlgCtrl, runs the dialog modally and then reads the
// record and addressChanged back. The dialog stays open after a change.
class KEPDeviceAddressConflictDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit KEPDeviceAddressConflictDlg(QWidget *parent = nullptr);
    ~KEPDeviceAddressConflictDlg() override;

    enum Task { TaskSaveAddress = 1 };

    tagVOQKEP record{};
    // True once the gateway took a new address.
    bool addressChanged = false;

    void initDlgCtrl();
    void threadWork() override;

    ThreadLineEdit *subnetEdit() const { return m_subnet; }
    ThreadLineEdit *deviceEdit() const { return m_device; }
    ThreadLabel *offlineLabel() const { return m_offline; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *exitButton() const { return m_exit; }

public slots:
    void textChanged(const QString &text);
    void editingFinished();
    void pushButtonOk_clicked();

private:
    ThreadLineEdit *m_subnet = nullptr;
    ThreadLineEdit *m_device = nullptr;
    ThreadLabel *m_offline = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_exit = nullptr;
};
