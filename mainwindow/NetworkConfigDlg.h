#pragma once

#include "core/tasks/MyDialog.h"

class QComboBox;
class QLineEdit;

// The connection of the bus link: "Local Network" (UDP broadcast),
// "Cloud Server" (relay server over TCP) or "DNS Server" (IP gateway behind
// a router found by domain name), with the gateway's MAC address and its
// 4-character password. initDlgCtrl fills the fields from the stored
// settings (tbl_network) and must run before exec. OK checks the input,
// stores the connection in tbl_network (bound values) and in the network
// globals, and accepts. The password is shown masked and never logged.
class NetworkConfigDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit NetworkConfigDlg(QWidget *parent = nullptr);

    void initDlgCtrl();

    QComboBox *styleCombo = nullptr;
    QLineEdit *serverEdit = nullptr;
    QLineEdit *domainEdit = nullptr;
    QLineEdit *macEdit = nullptr;
    QLineEdit *passwordEdit = nullptr;

    // "hh-hh-hh-hh-hh-hh-hh-hh": eight two-digit hexadecimal groups.
    static bool isValidMac(const QString &mac);

public slots:
    void onOk();
};
