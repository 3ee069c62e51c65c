#pragma once

#include "ProjectDialog.h"

#include <QString>

#include <atomic>

class AcceptedFrame;
class CppSQLite3DB;
class QButtonGroup;
class QtMaterialComboBox;
class QtMaterialFlatButton;
class QtMaterialLabel;
class QtMaterialLineEdit;
class QtMaterialRadioButton;
class QtMaterialToggle;
class TaskInput;

// The page "Network Setting": the project's network row (the IP gateway's
// address, MAC and password, how it reaches a cloud server, the router's
// domain, mobile network, refresh priority and request protocol), the
// gateways saved before with their passwords, and the current project,
// which its project list switches. The search icon waits for a gateway's
// announcement, then reads that gateway's server settings; "Ok" in the save
// question writes them into the gateway and stores the row only when the
// gateway took them.
class PageSettingNetwork : public ProjectDialog
{
    Q_OBJECT
public:
    enum Task { SwitchProject = 1, ReadGateway = 2, WriteGateway = 3 };

    PageSettingNetwork(const QString &id, const QString &name, QWidget *parent = nullptr);

    void threadWork() override;

    // The controls' values as the local save stores them.
    struct Form {
        QString subnet, device, mac, password, server, domain, routerDomain;
        bool cellular = false;
        int priority = 1;         // 1 auto, 2 new, 3 old
        int protocol = 0;         // 0 TCP, 1 UDP
        int serverMode = 0;       // 0 disabled, 1 server IP, 2 domain
    };
    Form form() const;
    // Stores the form into the network row (and the saved gateways); false
    // when a statement failed.
    static bool save_config(const Form &form, CppSQLite3DB &db);

    bool isSearching() const { return m_searching; }
    quint16 serverPort() const { return m_serverPort.load(); }

    QtMaterialLabel *searchIcon() const { return m_search; }
    QtMaterialFlatButton *saveButton() const { return m_save; }
    QtMaterialComboBox *projectBox() const { return m_project; }
    QtMaterialLineEdit *subnetEdit() const { return m_subnet; }
    QtMaterialLineEdit *deviceEdit() const { return m_device; }
    QtMaterialComboBox *macBox() const { return m_mac; }
    QtMaterialLineEdit *passwordEdit() const { return m_password; }
    QtMaterialRadioButton *modeButton(int mode) const;
    QtMaterialComboBox *serverBox() const { return m_server; }
    QtMaterialComboBox *domainBox() const { return m_domain; }
    QtMaterialLineEdit *routerDomainEdit() const { return m_routerDomain; }
    QtMaterialToggle *cellularSwitch() const { return m_cellular; }
    QtMaterialRadioButton *priorityButton(int priority) const;   // 1 auto, 2 new, 3 old
    QtMaterialRadioButton *protocolButton(int protocol) const;   // 0 TCP, 1 UDP

public slots:
    void slotsPageEnter();
    void radioButtonServerStyle_clicked();
    void comboBoxChange(int index);
    void labelSearch_pressed();
    void pushButtonSave_clicked();
    void slotsUpdateConfig(quint8 style, QString server_ip, QString password, QString domain_name);

private:
    void buildForm();
    void announcement(const AcceptedFrame &frame);
    // The "Ok" answer: checks, then task 3.
    void synchronize();
    static void selectOrAppend(QtMaterialComboBox *box, const QString &text);
    // Shows a stored or read server address by its alias when it has one.
    static void showServer(QtMaterialComboBox *box, const QString &address, CppSQLite3DB &db);
    void switchProject();
    void readGateway(const TaskInput &input);
    void writeGateway(const TaskInput &input);

    QtMaterialLabel *m_search = nullptr;
    QtMaterialFlatButton *m_save = nullptr;
    QtMaterialComboBox *m_project = nullptr;
    QtMaterialLineEdit *m_subnet = nullptr;
    QtMaterialLineEdit *m_device = nullptr;
    QtMaterialComboBox *m_mac = nullptr;
    QtMaterialLineEdit *m_password = nullptr;
    QButtonGroup *m_modes = nullptr;
    QtMaterialComboBox *m_server = nullptr;
    QtMaterialComboBox *m_domain = nullptr;
    QtMaterialLineEdit *m_routerDomain = nullptr;
    QtMaterialToggle *m_cellular = nullptr;
    QButtonGroup *m_priorities = nullptr;
    QButtonGroup *m_protocols = nullptr;

    bool m_searching = false;
    std::atomic<quint16> m_serverPort{6000};
    QString m_previousProject;
    QString m_newProject;
};
