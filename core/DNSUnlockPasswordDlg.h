#pragma once

#include "core/tasks/MyDialog.h"

class QLineEdit;
class QPushButton;

// Asks for the unlock password before an operation that can cut a device
// off the network or damage it. Accepted only after the configured password
// (setting dnsUnlock/password) was typed; "Exit", closing and Escape reject.
class DNSUnlockPasswordDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit DNSUnlockPasswordDlg(QWidget *parent = nullptr);

    // Runs the prompt modally over parent (through the prompt seam) and
    // returns true when it was accepted.
    static bool confirm(QWidget *parent);

    QLineEdit *passwordEdit = nullptr;
    QPushButton *pushButtonOk = nullptr;
    QPushButton *pushButtonExit = nullptr;

private slots:
    void pushButtonOk_clicked();
};
