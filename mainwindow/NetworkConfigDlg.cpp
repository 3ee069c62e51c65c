#include "NetworkConfigDlg.h"

#include "core/Globals.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpression>

NetworkConfigDlg::NetworkConfigDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("NetworkConfigDlg"));
    setWindowTitle(tr("Network Configuration"));
    styleCombo = new QComboBox(this);
    styleCombo->setObjectName(QStringLiteral("styleCombo"));
    styleCombo->addItems({tr("Local Network"), tr("Cloud Server"), tr("DNS Server")});
    serverEdit = new QLineEdit(this);
    serverEdit->setObjectName(QStringLiteral("serverEdit"));
    domainEdit = new QLineEdit(this);
    domainEdit->setObjectName(QStringLiteral("domainEdit"));
    macEdit = new QLineEdit(this);
    macEdit->setObjectName(QStringLiteral("macEdit"));
    macEdit->setPlaceholderText(QStringLiteral("hh-hh-hh-hh-hh-hh-hh-hh"));
    passwordEdit = new QLineEdit(this);
    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setMaxLength(4);

    auto *form = new QFormLayout(this);
    form->addRow(tr("Network"), styleCombo);
    form->addRow(tr("Server IP"), serverEdit);
    form->addRow(tr("Domain Name"), domainEdit);
    form->addRow(tr("MAC"), macEdit);
    form->addRow(tr("Password"), passwordEdit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &NetworkConfigDlg::onOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void NetworkConfigDlg::initDlgCtrl()
{
    int style = gl_net_style;
    QString server = gl_server_ip, domain = gl_domain_name, mac = gl_ip_port_mac, password = gl_password;
    SqlCursor rows = gl_backupSqlite3db.execQuery(
        QStringLiteral("select net_style,server_ip,domain_name,ip_port_mac,password from tbl_network"));
    if (rows.next()) {
        style = rows.value(0).toInt();
        server = rows.value(1).toString();
        domain = rows.value(2).toString();
        mac = rows.value(3).toString();
        password = rows.value(4).toString();
    }
    rows.finish();
    styleCombo->setCurrentIndex(style >= 0 && style <= 2 ? style : 0);
    serverEdit->setText(server);
    domainEdit->setText(domain);
    macEdit->setText(mac);
    passwordEdit->setText(password);
}

bool NetworkConfigDlg::isValidMac(const QString &mac)
{
    static const QRegularExpression re(QStringLiteral("^[0-9A-Fa-f]{2}(-[0-9A-Fa-f]{2}){7}$"));
    return re.match(mac).hasMatch();
}

void NetworkConfigDlg::onOk()
{
    const int style = styleCombo->currentIndex();
    const QString server = serverEdit->text().trimmed();
    const QString domain = domainEdit->text().trimmed();
    const QString mac = macEdit->text().trimmed();
    const QString password = passwordEdit->text();
    if (style == 1 && server.isEmpty()) {
        emit signalsMessage(tr("invalid server ip or domain name!"), InfoAudioError);
        return;
    }
    if (style == 2 && domain.isEmpty()) {
        emit signalsMessage(tr("invalid domain name by router!"), InfoAudioError);
        return;
    }
    if (style != 0 && !isValidMac(mac)) {
        emit signalsMessage(tr("invalid mac address!"), InfoAudioError);
        return;
    }
    if (style != 0 && password.size() != 4) {
        emit signalsMessage(tr("The password must be 4 characters!"), InfoAudioError);
        return;
    }

    const bool stored = gl_backupSqlite3db.transaction([&] {
        SqlCursor count = gl_backupSqlite3db.execQuery(QStringLiteral("select count(*) from tbl_network"));
        const bool hasRow = count.next() && count.value(0).toInt() > 0;
        count.finish();
        if (hasRow)
            return gl_backupSqlite3db.execDML(
                QStringLiteral("update tbl_network set net_style=?,server_ip=?,domain_name=?,ip_port_mac=?,password=?"),
                {style, server, domain, mac, password});
        return gl_backupSqlite3db.execDML(
            QStringLiteral("insert into tbl_network(net_style,server_ip,domain_name,ip_port_mac,password,host_ip) "
                           "values(?,?,?,?,?,?)"),
            {style, server, domain, mac, password, gl_host_ip});
    });
    if (!stored) {
        emit signalsMessage(tr("Failed To Save Network Configuration!"), InfoAudioError);
        return;
    }
    gl_net_style = style;
    gl_server_ip = server;
    gl_domain_name = domain;
    gl_ip_port_mac = mac;
    gl_password = password;
    accept();
}
