#include "NetworkConfigDlg.h"

#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "database/CppSQLite3DB.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

NetworkConfigDlg::AddressSource &addressSource()
{
    static NetworkConfigDlg::AddressSource source;
    return source;
}

const char kMacMask[] = "hh-hh-hh-hh-hh-hh-hh-hh";
const char kIpPattern[] = "\\b(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.){3}"
                          "(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\b";

QStringList texts(const QString &query, const QVariantList &values = {})
{
    QStringList out;
    SqlCursor rows = gl_backupSqlite3db.execQuery(query, values);
    while (rows.next())
        out << rows.value(0).toString();
    rows.finish();
    return out;
}

} // namespace

NetworkConfigDlg::NetworkConfigDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("NetworkConfigDlg"));
    setWindowTitle(tr("Network Configuration"));

    auto *typeBox = new QGroupBox(tr("Connection Type"), this);
    radioLocal = new QRadioButton(tr("Local Network"), typeBox);
    radioCloud = new QRadioButton(tr("Cloud Server"), typeBox);
    radioDns = new QRadioButton(tr("DNS Server"), typeBox);
    styleGroup = new QButtonGroup(this);
    styleGroup->addButton(radioLocal, LocalNetwork);
    styleGroup->addButton(radioCloud, CloudServer);
    styleGroup->addButton(radioDns, DnsServer);
    radioLocal->setChecked(true);
    auto *typeRow = new QHBoxLayout(typeBox);
    for (QRadioButton *r : {radioLocal, radioCloud, radioDns})
        typeRow->addWidget(r);

    auto *serverBox = new QGroupBox(tr("Server Information"), this);
    radioByDomain = new QRadioButton(tr("Access Server By DomainName"), serverBox);
    radioByStaticIp = new QRadioButton(tr("Access Server By Static IP"), serverBox);
    auto *serverStyle = new QButtonGroup(this);
    serverStyle->addButton(radioByDomain);
    serverStyle->addButton(radioByStaticIp);
    radioByDomain->setChecked(true);
    macCombo = new QComboBox(serverBox);
    macCombo->setObjectName(QStringLiteral("macCombo"));
    macCombo->setEditable(true);
    macCombo->lineEdit()->setInputMask(QString::fromLatin1(kMacMask));
    macCombo->addItems(texts(QStringLiteral("select ip_port_mac from tbl_ip_port_mac order by update_time desc")));
    pushButtonRemove = new QPushButton(tr("Remove"), serverBox);
    passwordEdit = new QLineEdit(serverBox);
    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setMaxLength(4);
    domainCombo = new QComboBox(serverBox);
    domainCombo->setObjectName(QStringLiteral("domainCombo"));
    domainCombo->addItems(texts(QStringLiteral("select domain from tbl_domain order by id")));
    serverCombo = new QComboBox(serverBox);
    serverCombo->setObjectName(QStringLiteral("serverCombo"));
    serverCombo->setEditable(true);
    serverCombo->addItems(texts(QStringLiteral("select alias from tbl_server_ip order by id")));
    serverCombo->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(kIpPattern)), serverCombo));
    serverCombo->setEnabled(false);
    routerEdit = new QLineEdit(serverBox);
    routerEdit->setObjectName(QStringLiteral("routerEdit"));

    auto *grid = new QGridLayout(serverBox);
    auto *styleRow = new QHBoxLayout;
    styleRow->addWidget(radioByDomain);
    styleRow->addWidget(radioByStaticIp);
    grid->addLayout(styleRow, 0, 0, 1, 3);
    grid->addWidget(new QLabel(tr("MAC Address:"), serverBox), 1, 0);
    grid->addWidget(macCombo, 1, 1);
    grid->addWidget(pushButtonRemove, 1, 2);
    grid->addWidget(new QLabel(tr("Password:"), serverBox), 2, 0);
    grid->addWidget(passwordEdit, 2, 1);
    grid->addWidget(new QLabel(tr("Domain Name:"), serverBox), 3, 0);
    grid->addWidget(domainCombo, 3, 1);
    grid->addWidget(new QLabel(tr("Server IP Address:"), serverBox), 4, 0);
    grid->addWidget(serverCombo, 4, 1);
    grid->addWidget(new QLabel(tr("Domain Name By Router:"), serverBox), 5, 0);
    grid->addWidget(routerEdit, 5, 1);

    auto *addressBox = new QGroupBox(tr("Network Address"), this);
    hostCombo = new QComboBox(addressBox);
    hostCombo->setObjectName(QStringLiteral("hostCombo"));
    auto *addressRow = new QHBoxLayout(addressBox);
    addressRow->addWidget(new QLabel(tr("IP Address:"), addressBox));
    addressRow->addWidget(hostCombo, 1);

    pushButtonOk = new QPushButton(tr("Ok"), this);
    pushButtonCancel = new QPushButton(tr("Cancel"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(typeBox);
    layout->addWidget(serverBox);
    layout->addWidget(addressBox);
    layout->addLayout(buttons);
    setFixedSize(550, 400);

    connect(macCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &NetworkConfigDlg::comboBoxChange);
    connect(pushButtonRemove, &QPushButton::clicked, this, &NetworkConfigDlg::pushButtonRemove_clicked);
    connect(radioByDomain, &QRadioButton::clicked, this, &NetworkConfigDlg::radioButtonServerStyle_clicked);
    connect(radioByStaticIp, &QRadioButton::clicked, this, &NetworkConfigDlg::radioButtonServerStyle_clicked);
    connect(pushButtonOk, &QPushButton::clicked, this, &NetworkConfigDlg::pushButtonOk_clicked);
    connect(pushButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void NetworkConfigDlg::setHostAddressSource(AddressSource source)
{
    addressSource() = std::move(source);
}

QStringList NetworkConfigDlg::hostAddresses()
{
    if (addressSource())
        return addressSource()();
    QStringList out;
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.isNull() || address.protocol() != QAbstractSocket::IPv4Protocol
            || address == QHostAddress(QHostAddress::LocalHost))
            continue;
        out << address.toString();
    }
    return out;
}

void NetworkConfigDlg::initHostIp()
{
    hostCombo->clear();
    hostCombo->addItems(hostAddresses());
}

QString NetworkConfigDlg::macText() const
{
    const QString text = macCombo->currentText();
    return QString(text).remove(QLatin1Char('-')).isEmpty() ? QString() : text;
}

void NetworkConfigDlg::initDlgCtrl()
{
    m_loading = true;
    initHostIp();
    if (QAbstractButton *style = styleGroup->button(gl_net_style))
        style->setChecked(true);
    if (!gl_ip_port_mac.isEmpty()) {
        int index = macCombo->findText(gl_ip_port_mac, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) {
            macCombo->addItem(gl_ip_port_mac);
            index = macCombo->count() - 1;
        }
        macCombo->setCurrentIndex(index);
    }
    passwordEdit->setText(gl_password);
    if (!gl_server_ip.isEmpty()) {
        bool byDomain = false;
        const int domain = domainCombo->findText(gl_server_ip, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (domain >= 0) {
            domainCombo->setCurrentIndex(domain);
            byDomain = true;
        } else {
            const QStringList alias = texts(QStringLiteral("select alias from tbl_server_ip where ip=? order by id"),
                                            {gl_server_ip});
            int server = alias.isEmpty() ? -1 : serverCombo->findText(alias.first(), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (server < 0) {
                serverCombo->addItem(gl_server_ip);
                server = serverCombo->count() - 1;
            }
            serverCombo->setCurrentIndex(server);
        }
        (byDomain ? radioByDomain : radioByStaticIp)->setChecked(true);
        radioButtonServerStyle_clicked();
    }
    routerEdit->setText(gl_domain_name);
    const int host = hostCombo->findText(gl_host_ip, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (host >= 0)
        hostCombo->setCurrentIndex(host);
    m_loading = false;
}

bool NetworkConfigDlg::hasHistory(const QString &mac) const
{
    return !texts(QStringLiteral("select id from tbl_ip_port_mac where ip_port_mac=?"), {mac}).isEmpty();
}

void NetworkConfigDlg::comboBoxChange(int index)
{
    if (sender() != macCombo || index < 0 || m_loading)
        return;
    const QString mac = macText();
    if (mac.isEmpty())
        return;
    const QStringList password = texts(QStringLiteral("select password from tbl_ip_port_mac where ip_port_mac=? order by id"),
                                       {mac});
    if (!password.isEmpty())
        passwordEdit->setText(password.first());
}

void NetworkConfigDlg::radioButtonServerStyle_clicked()
{
    domainCombo->setEnabled(radioByDomain->isChecked());
    serverCombo->setEnabled(radioByStaticIp->isChecked());
}

void NetworkConfigDlg::pushButtonRemove_clicked()
{
    const QString mac = macText();
    if (mac.isEmpty()) {
        emit signalsMessage(tr("The mac address is empty!"), InfoAudioError);
        return;
    }
    if (!isValidIpMacAddress(mac)) {
        emit signalsMessage(tr("The mac address is invalid!"), InfoAudioError);
        return;
    }
    if (!hasHistory(mac)) {
        emit signalsMessage(tr("The mac address has not been added yet!"), InfoAudioError);
        return;
    }
    if (!gl_backupSqlite3db.execDML(QStringLiteral("delete from tbl_ip_port_mac where ip_port_mac=?"), {mac})) {
        emit signalsMessage(tr("Failed To Remove The Mac Address!"), InfoAudioError);
        return;
    }
    const int index = macCombo->findText(mac, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        macCombo->removeItem(index);
    macCombo->setCurrentIndex(-1);
    macCombo->clearEditText();
    passwordEdit->clear();
}

bool NetworkConfigDlg::store(int style, const QString &mac, const QString &password, const QString &server)
{
    return gl_backupSqlite3db.transaction([&] {
        if (!mac.isEmpty() && isValidIpMacAddress(mac)) {
            const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
            const bool ok = hasHistory(mac)
                ? gl_backupSqlite3db.execDML(
                      QStringLiteral("update tbl_ip_port_mac set password=?,update_time=? where ip_port_mac=?"),
                      {password, now, mac})
                : gl_backupSqlite3db.execDML(
                      QStringLiteral("insert into tbl_ip_port_mac(ip_port_mac,password,update_time) values(?,?,?)"),
                      {mac, password, now});
            if (!ok)
                return false;
        }
        const QVariantList values{style, server, routerEdit->text(), mac, password, hostCombo->currentText()};
        if (texts(QStringLiteral("select id from tbl_network")).isEmpty())
            return gl_backupSqlite3db.execDML(
                QStringLiteral("insert into tbl_network(net_style,server_ip,domain_name,ip_port_mac,password,host_ip) "
                               "values(?,?,?,?,?,?)"),
                values);
        return gl_backupSqlite3db.execDML(
            QStringLiteral("update tbl_network set net_style=?,server_ip=?,domain_name=?,ip_port_mac=?,password=?,host_ip=?"),
            values);
    });
}

void NetworkConfigDlg::pushButtonOk_clicked()
{
    const int style = styleGroup->checkedId() < 0 ? LocalNetwork : styleGroup->checkedId();
    const QString mac = macText();
    const QString password = passwordEdit->text();
    if (style == CloudServer) {
        if (mac.isEmpty()) {
            emit signalsMessage(tr("Please input mac address!"), InfoAudioError);
            return;
        }
        if (!isValidIpMacAddress(mac)) {
            emit signalsMessage(tr("The mac address is invalid,please input again!"), InfoAudioError);
            return;
        }
        if (!password.isEmpty() && password.size() != 4) {
            emit signalsMessage(tr("The length of password is 4 characters,please input again!"), InfoAudioError);
            return;
        }
        if (radioByStaticIp->isChecked() && serverCombo->currentText().isEmpty()) {
            emit signalsMessage(tr("Please input server ip address!"), InfoAudioError);
            return;
        }
        if (radioByDomain->isChecked() && domainCombo->currentText().isEmpty()) {
            emit signalsMessage(tr("Please select domain name!"), InfoAudioError);
            return;
        }
    }
    if (style == DnsServer && routerEdit->text().isEmpty()) {
        emit signalsMessage(tr("Please input domain name by router!"), InfoAudioError);
        return;
    }
    if (hostCombo->currentText().isEmpty()) {
        emit signalsMessage(tr("Please input host ip!"), InfoAudioError);
        return;
    }

    QString server = domainCombo->currentText();
    if (radioByStaticIp->isChecked()) {
        server = serverCombo->currentText();
        const QStringList ip = texts(QStringLiteral("select ip from tbl_server_ip where alias=? order by id"), {server});
        if (!ip.isEmpty())
            server = ip.first();
    }
    if (!store(style, mac, password, server)) {
        emit signalsMessage(tr("Failed To Save Network Configuration!"), InfoAudioError);
        return;
    }
    gl_net_style = style;
    gl_ip_port_mac = mac;
    gl_password = password;
    gl_server_ip = server;
    gl_domain_name = routerEdit->text();
    gl_host_ip = hostCombo->currentText();
    accept();
}
