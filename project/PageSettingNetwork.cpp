#include "PageSettingNetwork.h"

#include "AppProjectSwitch.h"
#include "ProjectForApp.h"
#include "SettingsPageParts.h"
#include "VOQMessageBox.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusTimeouts.h"
#include "core/bus/FrameAcceptor.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/records/GatewayServerRecords.h"
#include "core/tasks/Prompts.h"
#include "core/tasks/TaskInput.h"
#include "database/CppSQLite3DB.h"
#include "database/DatabaseInit.h"
#include "database/QueryHelpers.h"
#include "platform/QtMaterialComboBox.h"
#include "platform/QtMaterialFlatButton.h"
#include "platform/QtMaterialLabel.h"
#include "platform/QtMaterialLineEdit.h"
#include "platform/QtMaterialRadioButton.h"
#include "platform/QtMaterialToggle.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVarLengthArray>

#include <optional>

namespace Gw = GatewayServerRecords;

namespace {

constexpr quint16 kAnnouncement = 0x000F;
constexpr int kAnnouncementMinLength = 0x20;
// Data bytes 25-32 carry the gateway's MAC.
constexpr int kMacFirst = 25;
constexpr int kMacBytes = 8;
constexpr int kAnnouncementDataBytes = kMacFirst + kMacBytes;
constexpr quint16 kDefaultServerPort = 6000;

const char kIpv4Pattern[] =
    "\\b(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\b";

// Worker: one request to the gateway; the reply's data bytes when a reply
// echoing the first echo data bytes came.
std::optional<QByteArray> request(int subnet, int device, const QByteArray &data, unsigned int echo)
{
    QVarLengthArray<unsigned char, 64> bytes(data.size());
    for (int i = 0; i < data.size(); ++i)
        bytes[i] = quint8(data.at(i));
    if (!gl_socket.getCmdResult(quint8(11 + data.size()), Gw::kOp, quint8(subnet), quint8(device), bytes.data(),
                                unsigned(data.size()), echo, BusTimeout::StandardTries, BusTimeout::Standard,
                                0xFFFFFFFFu))
        return std::nullopt;
    return gl_socket.reply().data();
}

// The address behind a cloud server's alias; the text itself otherwise.
QString addressOfAlias(const QString &text, CppSQLite3DB &db)
{
    QString ip;
    if (!text.isEmpty()
        && getTextFromDb({QStringLiteral("select ip from tbl_server_ip where alias=?"), {text}}, QStringLiteral("ip"), ip,
                         db))
        return ip;
    return text;
}

const char kFormKey[] = "form.";

} // namespace

PageSettingNetwork::PageSettingNetwork(const QString &id, const QString &name, QWidget *parent)
    : ProjectDialog(id, name, parent)
{
    setUpForm("PageSettingNetwork");
    buildForm();

    for (QAbstractButton *b : m_modes->buttons())
        connect(b, &QAbstractButton::clicked, this, &PageSettingNetwork::radioButtonServerStyle_clicked);
    connect(m_project, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PageSettingNetwork::comboBoxChange);
    connect(m_mac, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PageSettingNetwork::comboBoxChange);
    connect(m_search, &QtMaterialLabel::signalsPressed, this, &PageSettingNetwork::labelSearch_pressed);
    connect(m_save, &QAbstractButton::clicked, this, &PageSettingNetwork::pushButtonSave_clicked);
    connect(&gl_socket, &BroadcastSocket::signalsPageEnter, this, &PageSettingNetwork::slotsPageEnter);
    FrameAcceptor::listen(this, FrameFilter().op(kAnnouncement).minDataLength(kAnnouncementDataBytes),
                          [this](const AcceptedFrame &frame) { announcement(frame); });
}

void PageSettingNetwork::buildForm()
{
    auto radio = [this](const QString &text, QButtonGroup *group, int id) {
        auto *b = new QtMaterialRadioButton(text, this);
        group->addButton(b, id);
        return b;
    };

    auto *title = new QtMaterialLabel(tr("Project Network Options"), this);
    m_search = new QtMaterialLabel(this);
    m_search->setFixedSize(32, 32);
    m_search->setPixmap(QPixmap(QStringLiteral(":/myImages/png/project/icon-search.png")));
    m_search->setScaledContents(true);
    m_search->setToolTip(tr("Enable device join,you need to press the PRG button on the module for 7 seconds to allow "
                            "the new network setting to be saved by the software!"));
    m_save = SettingsPageParts::saveButton(this);

    m_project = new QtMaterialComboBox(this);
    m_subnet = new QtMaterialLineEdit(this);
    m_device = new QtMaterialLineEdit(this);
    SettingsPageParts::makeByteIdField(m_subnet);
    SettingsPageParts::makeByteIdField(m_device);

    m_mac = new QtMaterialComboBox(this);
    m_mac->setEditable(true);
    m_mac->setMinimumWidth(300);
    m_mac->setInsertPolicy(QComboBox::NoInsert);
    m_mac->lineEdit()->setInputMask(QStringLiteral("hh-hh-hh-hh-hh-hh-hh-hh"));

    m_password = new QtMaterialLineEdit(this);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(Gw::kPasswordBytes);

    m_modes = new QButtonGroup(this);
    QtMaterialRadioButton *disable = radio(tr("Disable"), m_modes, Gw::Disabled);
    QtMaterialRadioButton *byServer = radio(tr("Server IP"), m_modes, Gw::StaticServer);
    QtMaterialRadioButton *byDomain = radio(tr("Domain"), m_modes, Gw::Domain);
    disable->setChecked(true);

    m_server = new QtMaterialComboBox(this);
    m_server->setEditable(true);
    m_server->setInsertPolicy(QComboBox::NoInsert);
    m_server->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(kIpv4Pattern)), m_server));
    m_server->setEnabled(false);
    m_domain = new QtMaterialComboBox(this);
    m_domain->setEditable(true);
    m_domain->setInsertPolicy(QComboBox::NoInsert);
    m_domain->lineEdit()->setMaxLength(Gw::kDomainBytes);
    m_domain->setEnabled(false);
    m_domain->setVisible(false);

    m_routerDomain = new QtMaterialLineEdit(this);
    m_cellular = new QtMaterialToggle(tr("allows to connect via moblie network"), this);
    m_cellular->setTextColor(Qt::white);

    m_priorities = new QButtonGroup(this);
    QtMaterialRadioButton *autoPriority = radio(tr("Auto"), m_priorities, 0);
    QtMaterialRadioButton *newPriority = radio(tr("New"), m_priorities, 1);
    QtMaterialRadioButton *oldPriority = radio(tr("Old"), m_priorities, 2);
    autoPriority->setChecked(true);

    m_protocols = new QButtonGroup(this);
    QtMaterialRadioButton *tcp = radio(tr("TCP"), m_protocols, 0);
    QtMaterialRadioButton *udp = radio(tr("UDP"), m_protocols, 1);
    tcp->setChecked(true);

    auto row = [](std::initializer_list<QWidget *> widgets) {
        auto *box = new QHBoxLayout;
        box->setSpacing(20);
        for (QWidget *w : widgets)
            box->addWidget(w);
        box->addStretch(1);
        return box;
    };

    // Title, then the search icon and "Save" at the right edge.
    auto *head = new QHBoxLayout;
    head->setSpacing(20);
    head->addWidget(title);
    head->addStretch(1);
    head->addWidget(m_search);
    head->addWidget(m_save);

    QGridLayout *ids = SettingsPageParts::grid();
    ids->addWidget(new QtMaterialLabel(tr("Subnet ID"), this), 0, 0);
    ids->addWidget(new QtMaterialLabel(tr("Device ID"), this), 0, 1);
    ids->addWidget(m_subnet, 1, 0);
    ids->addWidget(m_device, 1, 1);

    auto *servers = new QHBoxLayout;
    servers->addWidget(m_server);
    servers->addWidget(m_domain);

    QGridLayout *page = SettingsPageParts::grid();
    int r = 0;
    page->addLayout(head, r++, 0);
    page->addWidget(new QtMaterialLabel(tr("Project Name"), this), r++, 0);
    page->addWidget(m_project, r++, 0);
    page->addLayout(ids, r++, 0);
    page->addWidget(new QtMaterialLabel(tr("MAC Address:"), this), r++, 0);
    page->addWidget(m_mac, r++, 0);
    page->addWidget(new QtMaterialLabel(tr("Password"), this), r++, 0);
    page->addWidget(m_password, r++, 0);
    page->addLayout(row({disable, byServer, byDomain}), r++, 0);
    page->addLayout(servers, r++, 0);
    page->addWidget(new QtMaterialLabel(tr("Domain Name(By Router)"), this), r++, 0);
    page->addWidget(m_routerDomain, r++, 0);
    page->addWidget(m_cellular, r++, 0);
    page->addWidget(new QtMaterialLabel(tr("Device refresh network connection options"), this), r++, 0);
    page->addLayout(row({autoPriority, newPriority, oldPriority}), r++, 0);
    page->addWidget(new QtMaterialLabel(tr("Server request options"), this), r++, 0);
    page->addLayout(row({udp, tcp}), r++, 0);
    page->setRowStretch(r, 1);
    setLayout(page);
}

QtMaterialRadioButton *PageSettingNetwork::modeButton(int mode) const
{
    return static_cast<QtMaterialRadioButton *>(m_modes->button(mode));
}

QtMaterialRadioButton *PageSettingNetwork::priorityButton(int priority) const
{
    return static_cast<QtMaterialRadioButton *>(m_priorities->button(priority - 1));
}

QtMaterialRadioButton *PageSettingNetwork::protocolButton(int protocol) const
{
    return static_cast<QtMaterialRadioButton *>(m_protocols->button(protocol));
}

void PageSettingNetwork::selectOrAppend(QtMaterialComboBox *box, const QString &text)
{
    int at = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0) {
        box->addItem(text);
        at = box->count() - 1;
    }
    box->setCurrentIndex(at);
}

void PageSettingNetwork::showServer(QtMaterialComboBox *box, const QString &address, CppSQLite3DB &db)
{
    QString alias;
    if (getTextFromDb({QStringLiteral("select alias from tbl_server_ip where ip=?"), {address}}, QStringLiteral("alias"),
                      alias, db)) {
        box->setCurrentIndex(box->findText(alias, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    selectOrAppend(box, address);
}

void PageSettingNetwork::slotsPageEnter()
{
    if (!isVisible())
        return;
    initializing = true;
    m_searching = false;
    m_serverPort = kDefaultServerPort;

    m_project->clear();
    QStringList projects;
    getProjectList(projects);
    m_project->addItems(projects);
    QString current;
    getCurrentProject(current);
    const int currentAt = m_project->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (currentAt >= 0)
        m_project->setCurrentIndex(currentAt);

    m_subnet->clear();
    m_device->clear();
    m_password->clear();
    m_routerDomain->clear();
    modeButton(Gw::Disabled)->setChecked(true);
    m_cellular->setChecked(false);
    priorityButton(1)->setChecked(true);
    protocolButton(0)->setChecked(true);

    CppSQLite3DB &db = gl_backupSqlite3db;
    QStringList texts;
    m_mac->clear();
    getTextsFromDb("select ip_port_mac from tbl_ip_port_mac order by update_time desc", QStringLiteral("ip_port_mac"),
                   texts, db);
    m_mac->addItems(texts);
    m_mac->setCurrentIndex(-1);
    texts.clear();
    m_server->clear();
    getTextsFromDb("select alias from tbl_server_ip", QStringLiteral("alias"), texts, db);
    m_server->addItems(texts);
    m_server->setCurrentIndex(-1);
    texts.clear();
    m_domain->clear();
    getTextsFromDb("select domain from tbl_domain", QStringLiteral("domain"), texts, db);
    m_domain->addItems(texts);
    m_domain->setCurrentIndex(-1);

    restoreProjectNetworkRow(db);
    const char *row = "select * from tbl_project_network";
    QString mac, password, routerDomain, staticServer, staticDomain;
    getTextFromDb(row, QStringLiteral("ip_port_mac"), mac, db);
    getTextFromDb(row, QStringLiteral("password"), password, db);
    getTextFromDb(row, QStringLiteral("domain_name"), routerDomain, db);
    getTextFromDb(row, QStringLiteral("static_server_ip"), staticServer, db);
    getTextFromDb(row, QStringLiteral("static_domain"), staticDomain, db);
    const int subnet = getValueFromDb(row, QStringLiteral("subnet_id"), db);
    const int device = getValueFromDb(row, QStringLiteral("device_id"), db);
    const int cellular = getValueFromDb(row, QStringLiteral("celluar_data_switch"), db);
    const int priority = getValueFromDb(row, QStringLiteral("priority"), db);
    const int protocol = getValueFromDb(row, QStringLiteral("priority_server"), db);
    const int serverType = getValueFromDb(row, QStringLiteral("server_type"), db);

    if (subnet > 0)
        m_subnet->setText(QString::number(subnet));
    if (device > 0)
        m_device->setText(QString::number(device));
    if (!mac.isEmpty())
        selectOrAppend(m_mac, mac);
    m_password->setText(password);
    modeButton(serverType == Gw::Domain || serverType == Gw::StaticServer ? serverType : int(Gw::Disabled))
        ->setChecked(true);
    if (!staticServer.isEmpty())
        showServer(m_server, staticServer, db);
    if (!staticDomain.isEmpty())
        selectOrAppend(m_domain, staticDomain);
    m_routerDomain->setText(routerDomain);
    m_cellular->setChecked(cellular > 0);
    priorityButton(priority == 3 || priority == 2 ? priority : 1)->setChecked(true);
    protocolButton(protocol == 1 ? 1 : 0)->setChecked(true);

    radioButtonServerStyle_clicked();
    initializing = false;
}

void PageSettingNetwork::radioButtonServerStyle_clicked()
{
    const bool byServer = modeButton(Gw::StaticServer)->isChecked();
    const bool byDomain = modeButton(Gw::Domain)->isChecked();
    if (byServer || byDomain) {
        m_server->setVisible(byServer);
        m_domain->setVisible(byDomain);
    }
    m_server->setEnabled(byServer);
    m_domain->setEnabled(byDomain);
}

void PageSettingNetwork::comboBoxChange(int index)
{
    if (index < 0 || initializing)
        return;
    if (sender() == m_project) {
        QString current;
        getCurrentProject(current);
        if (threadRunning()) {
            // The running task keeps its project names; the box shows the
            // project that is current.
            initializing = true;
            const int at = m_project->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (at >= 0)
                m_project->setCurrentIndex(at);
            initializing = false;
            emit gl_socket.signalsInformation(tr("Please wait until the current work has finished"));
            return;
        }
        const QString chosen = m_project->currentText();
        if (chosen == current)
            return;
        m_previousProject = current;
        m_newProject = chosen;
        setCurrentProject(m_newProject);
        emit gl_socket.signalsProjectStateChanged(m_newProject);
        startTask(SwitchProject, TaskInput()
                                     .set(QStringLiteral("left"), m_previousProject)
                                     .set(QStringLiteral("opened"), m_newProject));
    } else if (sender() == m_mac) {
        const QString mac = m_mac->currentText();
        QString password;
        if (!mac.isEmpty()
            && getTextFromDb({QStringLiteral("select password from tbl_ip_port_mac where ip_port_mac=?"), {mac}},
                             QStringLiteral("password"), password, gl_backupSqlite3db))
            m_password->setText(password);
    }
}

PageSettingNetwork::Form PageSettingNetwork::form() const
{
    Form f;
    f.subnet = m_subnet->text();
    f.device = m_device->text();
    f.mac = m_mac->currentText();
    f.password = m_password->text();
    f.server = m_server->currentText();
    f.domain = m_domain->currentText();
    f.routerDomain = m_routerDomain->text();
    f.cellular = m_cellular->isChecked();
    f.priority = priorityButton(3)->isChecked() ? 3 : priorityButton(2)->isChecked() ? 2 : 1;
    f.protocol = protocolButton(1)->isChecked() ? 1 : 0;
    f.serverMode = modeButton(Gw::StaticServer)->isChecked() ? 1 : modeButton(Gw::Domain)->isChecked() ? 2 : 0;
    return f;
}

namespace {

TaskInput &putForm(TaskInput &input, const PageSettingNetwork::Form &f)
{
    const QString k = QLatin1String(kFormKey);
    return input.set(k + "subnet", f.subnet)
        .set(k + "device", f.device)
        .set(k + "mac", f.mac)
        .set(k + "password", f.password)
        .set(k + "server", f.server)
        .set(k + "domain", f.domain)
        .set(k + "routerDomain", f.routerDomain)
        .set(k + "cellular", f.cellular)
        .set(k + "priority", f.priority)
        .set(k + "protocol", f.protocol)
        .set(k + "serverMode", f.serverMode);
}

PageSettingNetwork::Form takeForm(const TaskInput &input)
{
    const QString k = QLatin1String(kFormKey);
    PageSettingNetwork::Form f;
    f.subnet = input.string(k + "subnet");
    f.device = input.string(k + "device");
    f.mac = input.string(k + "mac");
    f.password = input.string(k + "password");
    f.server = input.string(k + "server");
    f.domain = input.string(k + "domain");
    f.routerDomain = input.string(k + "routerDomain");
    f.cellular = input.flag(k + "cellular");
    f.priority = input.number(k + "priority", 1);
    f.protocol = input.number(k + "protocol");
    f.serverMode = input.number(k + "serverMode");
    return f;
}

} // namespace

bool PageSettingNetwork::save_config(const Form &f, CppSQLite3DB &db)
{
    const QString staticServer = addressOfAlias(f.server, db);
    const QString effective = f.serverMode == 1 ? staticServer : f.serverMode == 2 ? f.domain : QString();
    bool ok = true;
    QString mac;
    if (!f.mac.isEmpty() && isValidIpMacAddress(f.mac)) {
        mac = f.mac;
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
        if (isRecordExist({QStringLiteral("select id from tbl_ip_port_mac where ip_port_mac=?"), {mac}}, db))
            ok = db.execDML(QStringLiteral("update tbl_ip_port_mac set password=?,update_time=? where ip_port_mac=?"),
                            {f.password, now, mac});
        else
            ok = db.execDML(QStringLiteral("insert into tbl_ip_port_mac(ip_port_mac,password,update_time) values(?,?,?)"),
                            {mac, f.password, now});
    }
    restoreProjectNetworkRow(db);
    ok = db.execDML(QStringLiteral("update tbl_project_network set subnet_id=?,device_id=?,ip_port_mac=?,password=?,"
                                   "server_ip=?,domain_name=?,celluar_data_switch=?,priority=?,priority_server=?,"
                                   "server_type=?,static_server_ip=?,static_domain=?"),
                    {f.subnet.toInt(), f.device.toInt(), mac, f.password, effective, f.routerDomain,
                     f.cellular ? 1 : 0, f.priority, f.protocol, f.serverMode, staticServer, f.domain})
        && ok;
    return ok;
}

void PageSettingNetwork::pushButtonSave_clicked()
{
    VOQMessageBox box(tr("This save will also synchronize the modification of information in the device"), 500, 160,
                      VOQMessageBox::CancelOk);
    if (Prompts::exec(&box) == QDialog::Accepted) {
        synchronize();
        return;
    }
    if (!save_config(form(), gl_backupSqlite3db)) {
        emit gl_socket.signalsInformation(tr("Failed to save the network setting"));
        return;
    }
    emit gl_socket.signalsInformation(tr("Save successfully"));
    SettingsPageParts::returnToSetting();
}

void PageSettingNetwork::synchronize()
{
    const Form f = form();
    QString refusal;
    if (f.subnet.isEmpty() || f.device.isEmpty())
        refusal = tr("Please input subnet id and device id!");
    else if (f.serverMode == 1 && f.server.isEmpty())
        refusal = tr("Please input server ip address!");
    else if (f.serverMode == 2 && f.domain.isEmpty())
        refusal = tr("Please input domain name!");
    else if (!f.password.isEmpty() && f.password.size() != Gw::kPasswordBytes)
        refusal = tr("The length of password is 4 characters,please input again!");
    if (!refusal.isEmpty()) {
        emit gl_socket.signalsInformation(refusal);
        return;
    }
    TaskInput input;
    putForm(input, f).set(QStringLiteral("port"), int(m_serverPort.load()));
    startTask(WriteGateway, input);
}

void PageSettingNetwork::labelSearch_pressed()
{
    m_searching = true;
    emit gl_socket.signalsInformation(tr("Enable device join,you need to press the PRG button on the module for 7 "
                                         "seconds to allow the new network setting to be saved by the software!"));
}

void PageSettingNetwork::announcement(const AcceptedFrame &frame)
{
    if (!isVisible() || !m_searching || frame.view().length() < kAnnouncementMinLength)
        return;
    const quint8 kind = frame.data(20).value_or(0);
    if (kind != 0xFB && kind != 0xFC)
        return;
    m_searching = false;
    initializing = true;
    m_subnet->setText(QString::number(frame.sourceSubnet()));
    m_device->setText(QString::number(frame.sourceDevice()));
    QString mac;
    for (int i = 0; i < kMacBytes; ++i)
        mac += QString::asprintf(i ? "-%02X" : "%02X", frame.data(kMacFirst + i).value_or(0));
    selectOrAppend(m_mac, mac);
    initializing = false;
    if (!threadRunning())
        startTask(ReadGateway, TaskInput()
                                   .set(QStringLiteral("subnet"), int(frame.sourceSubnet()))
                                   .set(QStringLiteral("device"), int(frame.sourceDevice())));
}

void PageSettingNetwork::slotsUpdateConfig(quint8 style, QString server_ip, QString password, QString domain_name)
{
    initializing = true;
    m_password->setText(password);
    modeButton(style == Gw::Domain || style == Gw::StaticServer ? style : int(Gw::Disabled))->setChecked(true);
    showServer(m_server, server_ip, gl_backupSqlite3db);
    selectOrAppend(m_domain, domain_name);
    radioButtonServerStyle_clicked();
    initializing = false;
}

void PageSettingNetwork::threadWork()
{
    switch (taskCode.load()) {
    case SwitchProject:
        switchProject();
        break;
    case ReadGateway:
        readGateway(taskInput());
        break;
    case WriteGateway:
        writeGateway(taskInput());
        break;
    default:
        break;
    }
}

void PageSettingNetwork::switchProject()
{
    const AppProjectSwitch::Result result = AppProjectSwitch::run(taskInput().string(QStringLiteral("left")),
                                                                  taskInput().string(QStringLiteral("opened")));
    // The hub lives in the GUI thread: these arrive there queued.
    if (!result.ok)
        emit gl_socket.signalsProjectStateChanged(result.current);
    emit gl_socket.signalsPageEnter(QString(), QString());
    emit gl_socket.signalsInformation(result.message);
}

void PageSettingNetwork::readGateway(const TaskInput &input)
{
    const int subnet = input.number(QStringLiteral("subnet"));
    const int device = input.number(QStringLiteral("device"));
    const std::optional<QByteArray> server = request(subnet, device, Gw::serverInformationRequest(), 1);
    if (!server) {
        emit gl_socket.signalsInformation(tr("Get Server Information (Time Out)!"));
        return;
    }
    const std::optional<Gw::ServerInformation> info = Gw::parseServerInformation(*server);
    if (!info) {
        emit gl_socket.signalsInformation(tr("Failed To Get Server Information!"));
        return;
    }
    m_serverPort = info->port;
    const std::optional<QByteArray> domain = request(subnet, device, Gw::domainNameRequest(), 2);
    if (!domain) {
        emit gl_socket.signalsInformation(tr("Get Domain Name (Time Out)!"));
        return;
    }
    QMetaObject::invokeMethod(this, "slotsUpdateConfig", Qt::QueuedConnection, Q_ARG(quint8, info->mode),
                              Q_ARG(QString, info->address), Q_ARG(QString, info->password),
                              Q_ARG(QString, Gw::domainFromReply(*domain)));
}

void PageSettingNetwork::writeGateway(const TaskInput &input)
{
    const Form f = takeForm(input);
    const int subnet = f.subnet.toInt();
    const int device = f.device.toInt();
    const QString address = addressOfAlias(f.server, gl_sqlite3db);
    const quint16 port = quint16(input.number(QStringLiteral("port"), kDefaultServerPort));
    const std::optional<QByteArray> server = request(
        subnet, device, Gw::serverInformationWrite(address, port, f.password, quint8(f.serverMode)), 1);
    if (!server) {
        emit gl_socket.signalsInformation(tr("Save Server Information (Time Out)!"));
        return;
    }
    if (!Gw::serverWriteAccepted(*server)) {
        emit gl_socket.signalsInformation(tr("Failed To Save Server Information!"));
        return;
    }
    if (f.serverMode == Gw::Domain) {
        const std::optional<QByteArray> domain = request(subnet, device, Gw::domainNameWrite(f.domain), 2);
        if (!domain) {
            emit gl_socket.signalsInformation(tr("Save Domain Name (Time Out)!"));
            return;
        }
        if (!Gw::domainWriteAccepted(*domain)) {
            emit gl_socket.signalsInformation(tr("Failed To Save Domain Name!"));
            return;
        }
    }
    if (!save_config(f, gl_sqlite3db)) {
        emit gl_socket.signalsInformation(tr("Failed to save the network setting"));
        return;
    }
    emit gl_socket.signalsInformation(tr("Synchronize successfully"));
    SettingsPageParts::returnToSetting();
}
