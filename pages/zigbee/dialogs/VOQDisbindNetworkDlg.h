#pragma once

#include "core/tasks/MyDialog.h"

class QPushButton;

// Asks before the gateway disbands its Zigbee network (every sub-device
// leaves it) and sends the request on "Continue". The opener hands over the
// gateway's identity (setDeviceInfo) and firmware version, runs the dialog
// modally and reads succeeded afterwards.
class VOQDisbindNetworkDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit VOQDisbindNetworkDlg(QWidget *parent = nullptr);
    ~VOQDisbindNetworkDlg() override;

    enum Task { TaskDisband = 1 };

    void threadWork() override;

    // True once the gateway confirmed the disband.
    bool succeeded = false;

    QPushButton *continueButton() const { return m_continue; }
    QPushButton *exitButton() const { return m_exit; }

private slots:
    void pushButtonContinue_clicked();

private:
    QPushButton *m_continue = nullptr;
    QPushButton *m_exit = nullptr;
};
