// The network configuration (read back from tbl_network and
// tbl_ip_port_mac with the sqlite3 program and from the globals), the
// tool's own address (settings read back with python configparser, the
// next frame's source in the simulator's log) and the About box.
#include "BusDialogsTest.h"

#include "core/Config.h"
#include "mainwindow/AboutDlg.h"
#include "mainwindow/ConfigIdDlg.h"
#include "mainwindow/NetworkConfigDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>

using namespace busdialogs;

class TestNetworkDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void networkOk_data();
    void networkOk();
    void storedServerShown_data();
    void storedServerShown();
    void historyPasswordAndRemove();
    void failedWriteReported();
    void ownAddress_data();
    void ownAddress();
    void about();
};

void TestNetworkDialogs::initTestCase()
{
    voqtest::startCore();
    NetworkConfigDlg::setHostAddressSource([] { return QStringList{"192.168.1.20", "10.0.0.5"}; });
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_server_ip")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral(
        "insert into tbl_server_ip(alias,ip) values('VOQ Server AUS','203.0.113.10'),('VOQ Server ASIA','203.0.113.20')")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_domain")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_domain(domain) values('eu.relay.example'),('us.relay.example')")));
}

void TestNetworkDialogs::init()
{
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_ip_port_mac")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral(
        "update tbl_network set net_style=0,server_ip='',domain_name='',ip_port_mac='',password='',host_ip='192.168.1.20'")));
    gl_net_style = 0;
    gl_server_ip.clear();
    gl_domain_name.clear();
    gl_ip_port_mac.clear();
    gl_password.clear();
    gl_host_ip = QStringLiteral("192.168.1.20");
}

void TestNetworkDialogs::networkOk_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("byStaticIp");
    QTest::addColumn<QString>("server");      // static IP text, or domain index
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("router");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("network");     // the row of tbl_network
    QTest::addColumn<QString>("history");

    const QString mac = "01-02-03-04-05-06-07-08";
    QTest::newRow("cloud, empty password") << 1 << false << "1" << mac << "" << "" << ""
                                           << "1|us.relay.example||" + mac + "||192.168.1.20" << mac + "|";
    for (const char *pw : {"a", "ab", "abc"})
        QTest::newRow(qPrintable(QStringLiteral("cloud, password of %1").arg(strlen(pw))))
            << 1 << false << "0" << mac << pw << "" << "The length of password is 4 characters,please input again!"
            << "0|||||192.168.1.20" << "";
    QTest::newRow("cloud, password of 4") << 1 << false << "0" << mac << "ab'd" << "" << ""
                                          << "1|eu.relay.example||" + mac + "|ab'd|192.168.1.20" << mac + "|ab'd";
    QTest::newRow("cloud by alias") << 1 << true << "VOQ Server AUS" << mac << "1234" << "" << ""
                                    << "1|203.0.113.10||" + mac + "|1234|192.168.1.20" << mac + "|1234";
    QTest::newRow("cloud by typed address") << 1 << true << "198.51.100.7" << mac << "1234" << "" << ""
                                            << "1|198.51.100.7||" + mac + "|1234|192.168.1.20" << mac + "|1234";
    QTest::newRow("cloud, no server address") << 1 << true << "" << mac << "1234" << "" << "Please input server ip address!"
                                              << "0|||||192.168.1.20" << "";
    QTest::newRow("cloud without mac") << 1 << false << "0" << "" << "1234" << "" << "Please input mac address!"
                                       << "0|||||192.168.1.20" << "";
    QTest::newRow("cloud, mac of 7 groups") << 1 << false << "0" << "01-02-03-04-05-06-07" << "1234" << ""
                                            << "The mac address is invalid,please input again!" << "0|||||192.168.1.20" << "";
    QTest::newRow("dns without router") << 2 << false << "0" << mac << "12" << "" << "Please input domain name by router!"
                                        << "0|||||192.168.1.20" << "";
    QTest::newRow("dns, short password kept") << 2 << false << "0" << mac << "12" << "gw.example.test" << ""
                                              << "2|eu.relay.example|gw.example.test|" + mac + "|12|192.168.1.20" << mac + "|12";
    QTest::newRow("local, incomplete mac") << 0 << false << "0" << "01-02-03" << "" << "" << ""
                                           << "0|eu.relay.example||01-02-03-----||192.168.1.20" << "";
}

void TestNetworkDialogs::networkOk()
{
    QFETCH(int, style);
    QFETCH(bool, byStaticIp);
    QFETCH(QString, server);
    QFETCH(QString, mac);
    QFETCH(QString, password);
    QFETCH(QString, router);
    QFETCH(QString, message);
    QFETCH(QString, network);
    QFETCH(QString, history);

    NetworkConfigDlg dlg;
    Messages messages;
    messages.watch(&dlg);
    dlg.initDlgCtrl();
    dlg.show();
    dlg.styleGroup->button(style)->click();
    if (byStaticIp) {
        dlg.radioByStaticIp->click();
        QVERIFY(dlg.serverCombo->isEnabled());
        QVERIFY(!dlg.domainCombo->isEnabled());
        const int alias = dlg.serverCombo->findText(server);
        if (alias >= 0)
            dlg.serverCombo->setCurrentIndex(alias);
        else
            dlg.serverCombo->setEditText(server);
    } else {
        dlg.domainCombo->setCurrentIndex(server.toInt());
    }
    dlg.macCombo->setEditText(mac);
    dlg.passwordEdit->setText(password);
    dlg.routerEdit->setText(router);
    dlg.pushButtonOk->click();

    QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(dlg.result(), message.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(sql("select net_style||'|'||server_ip||'|'||domain_name||'|'||ip_port_mac||'|'||password||'|'||host_ip from tbl_network"),
             network);
    QCOMPARE(sql("select ip_port_mac||'|'||password from tbl_ip_port_mac"), history);
    if (!history.isEmpty())
        QVERIFY(QRegularExpression("^20[0-9]{12}$").match(sql("select update_time from tbl_ip_port_mac")).hasMatch());
    if (message.isEmpty()) {
        QCOMPARE(QString::number(gl_net_style) + "|" + gl_server_ip + "|" + gl_domain_name + "|" + gl_ip_port_mac + "|"
                     + gl_password + "|" + gl_host_ip,
                 network);
    }
}

void TestNetworkDialogs::storedServerShown_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("byDomain");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a domain") << "us.relay.example" << true << "us.relay.example";
    QTest::newRow("an alias's address") << "203.0.113.20" << false << "VOQ Server ASIA";
    QTest::newRow("another address") << "198.51.100.9" << false << "198.51.100.9";
}

void TestNetworkDialogs::storedServerShown()
{
    QFETCH(QString, stored);
    QFETCH(bool, byDomain);
    QFETCH(QString, shown);
    gl_server_ip = stored;
    gl_net_style = 1;
    gl_host_ip = QStringLiteral("172.16.0.1");      // no longer the PC's: the first address
    NetworkConfigDlg dlg;
    dlg.initDlgCtrl();
    QVERIFY(dlg.radioCloud->isChecked());
    QCOMPARE(dlg.radioByDomain->isChecked(), byDomain);
    QCOMPARE(dlg.domainCombo->isEnabled(), byDomain);
    QCOMPARE(dlg.serverCombo->isEnabled(), !byDomain);
    QCOMPARE((byDomain ? dlg.domainCombo : dlg.serverCombo)->currentText(), shown);
    if (shown == stored && !byDomain)
        QCOMPARE(dlg.serverCombo->currentIndex(), dlg.serverCombo->count() - 1);
    QCOMPARE(dlg.hostCombo->currentText(), QStringLiteral("192.168.1.20"));
}

void TestNetworkDialogs::historyPasswordAndRemove()
{
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_ip_port_mac(ip_port_mac,password,update_time) values"
                                                "('aa-aa-aa-aa-aa-aa-aa-aa','pw1','20250101000000'),"
                                                "('bb-bb-bb-bb-bb-bb-bb-bb','pw2','20260101000000')")));
    gl_ip_port_mac = QStringLiteral("aa-aa-aa-aa-aa-aa-aa-aa");
    gl_password = QStringLiteral("glob");
    NetworkConfigDlg dlg;
    Messages messages;
    messages.watch(&dlg);
    QCOMPARE(dlg.macCombo->itemText(0), QStringLiteral("bb-bb-bb-bb-bb-bb-bb-bb"));     // newest first
    dlg.initDlgCtrl();
    QCOMPARE(dlg.macCombo->currentText(), QStringLiteral("aa-aa-aa-aa-aa-aa-aa-aa"));
    QCOMPARE(dlg.passwordEdit->text(), QStringLiteral("glob"));                         // not the history's
    dlg.macCombo->setCurrentIndex(0);
    QCOMPARE(dlg.passwordEdit->text(), QStringLiteral("pw2"));

    const struct {
        const char *mac;
        const char *message;
    } removals[] = {
        {"", "The mac address is empty!"},
        {"01-02-03", "The mac address is invalid!"},
        {"01-02-03-04-05-06-07-08", "The mac address has not been added yet!"},
        {"bb-bb-bb-bb-bb-bb-bb-bb", ""},
    };
    for (const auto &r : removals) {
        messages.shown.clear();
        dlg.macCombo->setEditText(QString::fromLatin1(r.mac));
        dlg.pushButtonRemove->click();
        QCOMPARE(messages.texts(), *r.message ? QStringList{r.message} : QStringList());
    }
    QCOMPARE(sql("select ip_port_mac from tbl_ip_port_mac"), QStringLiteral("aa-aa-aa-aa-aa-aa-aa-aa"));
    QCOMPARE(dlg.macCombo->findText("bb-bb-bb-bb-bb-bb-bb-bb"), -1);
    QCOMPARE(dlg.passwordEdit->text(), QString());
    QCOMPARE(dlg.macText(), QString());
}

void TestNetworkDialogs::failedWriteReported()
{
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral(
        "create trigger refuse_network before update on tbl_network begin select raise(abort,'refused'); end")));
    auto drop = qScopeGuard([] { gl_sqlite3db.execDML(QStringLiteral("drop trigger refuse_network")); });
    voqtest::LogCapture log;
    NetworkConfigDlg dlg;
    Messages messages;
    messages.watch(&dlg);
    dlg.initDlgCtrl();
    dlg.show();
    dlg.radioCloud->click();
    dlg.macCombo->setEditText("01-02-03-04-05-06-07-08");
    dlg.passwordEdit->setText("pq7z");
    dlg.pushButtonOk->click();
    QVERIFY(!log.lines().isEmpty());             // the refused statement is logged...
    QVERIFY(!log.lines().join('\n').contains("pq7z"));   // ...without the password
    QCOMPARE(messages.texts(), QStringList{"Failed To Save Network Configuration!"});
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(gl_net_style, 0);
    QCOMPARE(gl_password, QString());
    // The history row of the same Ok went back with it.
    QCOMPARE(sql("select count(*) from tbl_ip_port_mac"), QStringLiteral("0"));
}

void TestNetworkDialogs::ownAddress_data()
{
    QTest::addColumn<QString>("subnet");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("shownSubnet");
    QTest::addColumn<QString>("shownDevice");
    QTest::addColumn<QString>("frameSource");
    QTest::newRow("12/250") << "12" << "250" << "12" << "250" << "0cfa";
    QTest::newRow("300 shows 255") << "300" << "255" << "255" << "255" << "ffff";
    QTest::newRow("256 shows 255, 254") << "256" << "254" << "255" << "254" << "fffe";
    QTest::newRow("emptied shows 0") << "" << "1" << "0" << "1" << "0001";
    QTest::newRow("letters stay, read as 0") << "ab" << "3" << "ab" << "3" << "0003";
}

void TestNetworkDialogs::ownAddress()
{
    QFETCH(QString, subnet);
    QFETCH(QString, device);
    QFETCH(QString, shownSubnet);
    QFETCH(QString, shownDevice);
    QFETCH(QString, frameSource);
    voqtest::BusSim sim;
    QVERIFY2(openSimulatedBus(sim, QJsonArray{QJsonObject{{"subnet", 1}, {"device", 9}}}), qPrintable(sim.error()));
    gl_subId = "1";
    gl_devId = "254";
    ConfigIdDlg dlg;
    dlg.show();
    QCOMPARE(dlg.subnetEdit->text(), QStringLiteral("1"));
    QCOMPARE(dlg.deviceEdit->text(), QStringLiteral("254"));
    dlg.subnetEdit->setText(subnet);
    emit dlg.subnetEdit->editingFinished();
    dlg.deviceEdit->setText(device);
    emit dlg.deviceEdit->editingFinished();
    QCOMPARE(dlg.subnetEdit->text(), shownSubnet);
    QCOMPARE(dlg.deviceEdit->text(), shownDevice);
    dlg.pushButtonOk->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));

    const QString settingsFile = QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VOQ"),
                                           QStringLiteral("VOQNodescout")).fileName();
    QString out;
    const QString script = "import configparser, glob, os, sys\n"
                           "c = configparser.ConfigParser()\n"
                           "c.optionxform = str\n"
                           "c.read(sys.argv[1])\n"
                           "print(c['address']['subId'] + '|' + c['address']['devId'])\n";
    QVERIFY(voqtest::runPython(script, {settingsFile}, &out));
    QCOMPARE(out.trimmed(), shownSubnet + "|" + shownDevice);

    sim.clearLog();
    gl_socket.sendCommand(11, 0x000E, 1, 9, nullptr, 0);
    QTRY_VERIFY(!sentFrames(sim, 0x000E).isEmpty());
    QCOMPARE(sentFrames(sim, 0x000E).first().mid(17, 2).toHex(), frameSource.toLatin1());
    gl_socket.setId(1, 254);
}

void TestNetworkDialogs::about()
{
    AboutDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("About VOQ Configuration Software"));
    QVERIFY(dlg.findChild<QLabel *>("nameLabel")->text().endsWith(" 10.93"));
    QLabel *logo = dlg.findChild<QLabel *>("logoLabel");
    QVERIFY(logo->pixmap() && !logo->pixmap()->isNull());
    QVERIFY(dlg.findChild<QLabel *>("webLabel")->openExternalLinks());
}

QTEST_MAIN(TestNetworkDialogs)
#include "tst_networkdialogs.moc"
