#pragma once

#include "core/tasks/MyDialog.h"

#include <QStringList>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Network Configuration": how the tool reaches the bus (local network,
// cloud server by domain name or by static IP, DNS server behind a router),
// the IP gateway's MAC address and password (with a history of MACs and
// their passwords in tbl_ip_port_mac) and the PC address used on the local
// network. initDlgCtrl puts the stored settings into the controls; Ok checks
// the input and stores the six network globals and the row of tbl_network
// (bound values); a failed write is reported and the dialog stays open.
// The password is shown only in its password field and never logged.
class NetworkConfigDlg : public MyDialog
{
    Q_OBJECT
public:
    enum Style { LocalNetwork = 0, CloudServer = 1, DnsServer = 2 };

    explicit NetworkConfigDlg(QWidget *parent = nullptr);

    void initDlgCtrl();
    void initHostIp();

    // The PC's IPv4 addresses offered (loopback and null left out); tests
    // replace the source. An empty function restores the system's list.
    using AddressSource = std::function<QStringList()>;
    static void setHostAddressSource(AddressSource source);
    static QStringList hostAddresses();

    QButtonGroup *styleGroup = nullptr;
    QRadioButton *radioLocal = nullptr;
    QRadioButton *radioCloud = nullptr;
    QRadioButton *radioDns = nullptr;
    QRadioButton *radioByDomain = nullptr;
    QRadioButton *radioByStaticIp = nullptr;
    QComboBox *macCombo = nullptr;
    QPushButton *pushButtonRemove = nullptr;
    QLineEdit *passwordEdit = nullptr;
    QComboBox *domainCombo = nullptr;
    QComboBox *serverCombo = nullptr;
    QLineEdit *routerEdit = nullptr;
    QComboBox *hostCombo = nullptr;
    QPushButton *pushButtonOk = nullptr;
    QPushButton *pushButtonCancel = nullptr;

    // The MAC field's text; the input mask's bare separators count as empty.
    QString macText() const;

public slots:
    void comboBoxChange(int index);
    void pushButtonRemove_clicked();
    void radioButtonServerStyle_clicked();
    void pushButtonOk_clicked();

private:
    bool hasHistory(const QString &mac) const;
    bool store(int style, const QString &mac, const QString &password, const QString &server);

    bool m_loading = false;
};
