// The editor's settings pages: the network page (local save, remembered
// gateways, the project list, the gateway search, read and write against
// the simulated gateway of bussim/ipgateway.py, whose log shows the bytes
// sent), the device address page, the project information page with its
// rename, and the public scenes. Stored rows are read back with the sqlite3
// shell; expected bytes and texts are written out here.
#include "BusSim.h"
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/records/GatewayServerRecords.h"
#include "core/tasks/Prompts.h"
#include "database/CppSQLite3DB.h"
#include "platform/QtMaterialComboBox.h"
#include "platform/QtMaterialFlatButton.h"
#include "platform/QtMaterialLabel.h"
#include "platform/QtMaterialLineEdit.h"
#include "platform/QtMaterialRadioButton.h"
#include "platform/QtMaterialToggle.h"
#include "project/AppProjectDatabase.h"
#include "project/ManagerItem.h"
#include "project/PageSettingChangeDeviceAddress.h"
#include "project/PageSettingNetwork.h"
#include "project/PageSettingProjectInformation.h"
#include "project/PageSettingPublicScene.h"
#include "project/ProjectForApp.h"
#include "project/ProjectPlatform.h"
#include "project/VOQMessageBox.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QtTest>

namespace {

constexpr int kGwSubnet = 1;
constexpr int kGwDevice = 250;

QString toolDb()
{
    return gl_curPath + QStringLiteral("/database/voq.db3");
}

QString sql(const QString &statement)
{
    return voqtest::sqliteCli(toolDb(), statement);
}

QString projectDb(const QString &name)
{
    return gl_curPath + QStringLiteral("/project/") + name + QLatin1Char('/') + name + QStringLiteral(".db3");
}

// Messages of the hub, in order.
class Messages : public QObject
{
public:
    Messages()
    {
        connect(&gl_socket, &BroadcastSocket::signalsInformation, this, [this](QString text) { lines << text; });
    }
    QStringList lines;
};

// Answers the save question with "Ok" or "Cancel" and runs other dialogs
// through a callback.
class Answer : public PromptHandler
{
public:
    explicit Answer(bool ok, std::function<int(QDialog *)> other = nullptr)
        : m_ok(ok)
        , m_other(std::move(other))
    {
        Prompts::setHandler(this);
    }
    ~Answer() override { Prompts::setHandler(nullptr); }
    int exec(QDialog *dialog) override
    {
        ++asked;
        if (auto *box = qobject_cast<VOQMessageBox *>(dialog)) {
            text = box->messageLabel()->text();
            (m_ok ? box->okButton() : box->cancelButton())->click();
            return box->result();
        }
        return m_other ? m_other(dialog) : QDialog::Rejected;
    }
    int asked = 0;
    QString text;

private:
    bool m_ok;
    std::function<int(QDialog *)> m_other;
};

// Data bytes of the frames the simulated gateway received with op 0x2024.
QList<QByteArray> gatewayRequests(voqtest::BusSim &sim)
{
    QList<QByteArray> out;
    for (const QByteArray &f : sim.frames(QStringLiteral("in"))) {
        if (f.size() > 27 && quint8(f.at(21)) == 0x20 && quint8(f.at(22)) == 0x24)
            out << f.mid(25, quint8(f.at(16)) - 11);
    }
    return out;
}

} // namespace

class TestSettingsPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void serverRecord_data();
    void serverRecord();
    void domainRecord_data();
    void domainRecord();
    void recordWrites();

    void networkFirstVisit();
    void idFields_data();
    void idFields();
    void cancelStoresLocallyAndRemembersTheGateway();
    void announcement_data();
    void announcement();
    void readShowsAliasAndDomain();
    void readFailures_data();
    void readFailures();
    void okChecks_data();
    void okChecks();
    void writeDomainMode();
    void writeAfterReadSendsThePortRead();
    void writeFailures_data();
    void writeFailures();
    void projectBoxSwitches();
    void projectBoxRefusedWhileTaskRuns();

    void deviceAddress();
    void projectInformationRename();
    void projectInformationRefusals_data();
    void projectInformationRefusals();
    void locationList();
    void publicScenes();

private:
    template<class Page>
    Page *open(ProjectPlatform &window, const char *id, const QString &prm1 = QString());
    PageSettingNetwork *enteredNetworkPage(ProjectPlatform &window);
    void waitIdle(ProjectDialog *page);
    void setGateway(const QJsonObject &memory);
    void announce(const QJsonObject &extra = {});

    voqtest::BusSim m_sim;
};

void TestSettingsPages::initTestCase()
{
    voqtest::startCore();
    const QJsonArray devices{QJsonObject{{"subnet", kGwSubnet}, {"device", kGwDevice}, {"type", 1024},
                                         {"firmware", "VOQ-IPGW V1.00"}}};
    QVERIFY2(m_sim.start(devices), qPrintable(m_sim.error()));
    BroadcastSocket::setTimeoutScale(0.05);
    gl_host_ip = QStringLiteral("127.0.0.1");
    QVERIFY(m_sim.openLink(gl_socket));
    // The simulator sends announcements to the peer it last heard.
    unsigned char none = 0;
    gl_socket.sendCommand(11, 0x000E, kGwSubnet, kGwDevice, &none, 0);
    QTRY_VERIFY(!m_sim.frames(QStringLiteral("in")).isEmpty());
}

void TestSettingsPages::init()
{
    for (const QString &name : QDir(gl_curPath + "/project").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QVERIFY(QDir(gl_curPath + "/project/" + name).removeRecursively());
    init_projectConfig();
    QVERIFY(QDir().mkpath(gl_curPath + "/project/Home"));
    QVERIFY(initNewProjectForApp(projectDb("Home")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_project_network")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_ip_port_mac")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_server_ip")));
    QVERIFY(gl_sqlite3db.execDML(
        QStringLiteral("insert into tbl_server_ip(alias,ip) values('Test Cloud','10.1.2.3'),('Other Cloud','10.9.9.9')")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_domain")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_domain(domain) values('cloud.example.net')")));
    m_sim.command({{"cmd", "faults"}, {"device", "all"}, {"faults", QJsonObject()}});
    setGateway({{"server_ip", "0.0.0.0"}, {"server_port", 6000}, {"server_password", ""}, {"server_mode", 0},
                {"domain", ""}, {"domain_plain", false}, {"result:server", 0xF8}, {"write_result:server", 0xF8},
                {"write_result:domain", 0xF8}});
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{kGwSubnet, kGwDevice}}, {"values", QJsonObject{{"memory",
                   QJsonObject{{"domain_raw", QJsonValue()}}}}}});
    m_sim.clearLog();
}

void TestSettingsPages::setGateway(const QJsonObject &memory)
{
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{kGwSubnet, kGwDevice}}, {"values", QJsonObject{{"memory", memory}}}});
}

void TestSettingsPages::announce(const QJsonObject &extra)
{
    QJsonObject cmd{{"cmd", "gateway_announce"}, {"device", QJsonArray{kGwSubnet, kGwDevice}},
                    {"mac", "001A2B3C4D5E6F70"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        cmd.insert(it.key(), it.value());
    QVERIFY(m_sim.command(cmd).value(QStringLiteral("ok")).toBool());
}

template<class Page>
Page *TestSettingsPages::open(ProjectPlatform &window, const char *id, const QString &prm1)
{
    emit gl_socket.signalsPageIdChanged(QString::fromLatin1(id), QString::fromLatin1(id), prm1, QString());
    return qobject_cast<Page *>(window.currentPage());
}

PageSettingNetwork *TestSettingsPages::enteredNetworkPage(ProjectPlatform &window)
{
    return open<PageSettingNetwork>(window, "Network Setting");
}

void TestSettingsPages::waitIdle(ProjectDialog *page)
{
    QTRY_VERIFY_WITH_TIMEOUT(!page->threadRunning(), 20000);
    QCoreApplication::processEvents();
}

// ---- records ------------------------------------------------------------

void TestSettingsPages::serverRecord_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("mode");
    QTest::newRow("success") << QByteArray::fromHex("08F8C0A8010A1F90616263640200") << true << "192.168.1.10" << 8080
                             << "abcd" << 2;
    QTest::newRow("13 bytes") << QByteArray::fromHex("08F80A0102031770777831320100").left(13) << true << "10.1.2.3"
                              << 6000 << "wx12" << 1;
    QTest::newRow("12 bytes, mode missing") << QByteArray::fromHex("08F80A010203177077783132") << false << "" << 0 << ""
                                            << 0;
    QTest::newRow("result F5") << QByteArray::fromHex("08F50A0102031770777831320100") << false << "" << 0 << "" << 0;
}

void TestSettingsPages::serverRecord()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, valid);
    const auto info = GatewayServerRecords::parseServerInformation(reply);
    QCOMPARE(bool(info), valid);
    if (!valid)
        return;
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(QString, password);
    QFETCH(int, mode);
    QCOMPARE(info->address, address);
    QCOMPARE(int(info->port), port);
    QCOMPARE(info->password, password);
    QCOMPARE(int(info->mode), mode);
}

void TestSettingsPages::domainRecord_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("domain");
    QByteArray field = QByteArray("gw.example.com").leftJustified(48, '\0');
    QTest::newRow("F8 then text") << QByteArray::fromHex("BC01F8") + field << "gw.example.com";
    QTest::newRow("text from byte 2") << QByteArray::fromHex("BC01") + field << "gw.example.com";
    QTest::newRow("trailing FF") << QByteArray::fromHex("BC01F8") + QByteArray("abc.net") + QByteArray(41, char(0xFF))
                                 << "abc.net";
    QTest::newRow("48 bytes, no zero") << QByteArray::fromHex("BC01F8") + QByteArray(48, 'x') << QString(48, 'x');
    QTest::newRow("no text") << QByteArray::fromHex("BC01") << "";
}

void TestSettingsPages::domainRecord()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, domain);
    QCOMPARE(GatewayServerRecords::domainFromReply(reply), domain);
}

void TestSettingsPages::recordWrites()
{
    // Writes: 47, 48 and 49 characters.
    const QByteArray w47 = GatewayServerRecords::domainNameWrite(QString(47, 'd'));
    QCOMPARE(w47.size(), 50);
    QCOMPARE(w47.left(2), QByteArray::fromHex("BD01"));
    QCOMPARE(w47.at(49), '\0');
    QCOMPARE(GatewayServerRecords::domainNameWrite(QString(48, 'd')), QByteArray::fromHex("BD01") + QByteArray(48, 'd'));
    QCOMPARE(GatewayServerRecords::domainNameWrite(QString(49, 'd')), QByteArray::fromHex("BD01") + QByteArray(48, 'd'));
    // Server writes: address parts are cut to 8 bits, unreadable parts are 0.
    QCOMPARE(GatewayServerRecords::serverInformationWrite("10.1.2.3", 6000, "ab", 1),
             QByteArray::fromHex("090A01020317706162000001"));
    QCOMPARE(GatewayServerRecords::serverInformationWrite("192.168.1.300", 0x1234, "", 0),
             QByteArray::fromHex("09C0A8012C12340000000000"));
    QCOMPARE(GatewayServerRecords::serverInformationWrite("", 6000, "abcd", 2),
             QByteArray::fromHex("090000000017706162636402"));
    QCOMPARE(GatewayServerRecords::ipv4Bytes("a.b.7.8"), QByteArray::fromHex("00000708"));
}

// ---- network page -------------------------------------------------------

void TestSettingsPages::networkFirstVisit()
{
    ProjectPlatform window;
    PageSettingNetwork *page = enteredNetworkPage(window);
    QVERIFY(page);
    QCOMPARE(sql("select subnet_id,device_id,ip_port_mac,priority,project_subnet_id,project_device_id,server_type,"
                 "typeof(project_subnet_id) from tbl_project_network"),
             QStringLiteral("0|0||1|186|186|0|text"));
    QCOMPARE(page->subnetEdit()->text(), QString());
    QCOMPARE(page->deviceEdit()->text(), QString());
    QCOMPARE(page->macBox()->currentIndex(), -1);
    QCOMPARE(page->passwordEdit()->text(), QString());
    QVERIFY(page->modeButton(0)->isChecked());
    QVERIFY(page->priorityButton(1)->isChecked());
    QVERIFY(page->protocolButton(0)->isChecked());
    QVERIFY(!page->cellularSwitch()->isChecked());
    QVERIFY(!page->serverBox()->isHidden());
    QVERIFY(!page->serverBox()->isEnabled());
    QCOMPARE(page->serverBox()->currentIndex(), -1);
    QCOMPARE(page->serverBox()->count(), 2);
    QVERIFY(page->domainBox()->isHidden());
    QCOMPARE(page->projectBox()->currentText(), QStringLiteral("Home"));
    QCOMPARE(page->passwordEdit()->echoMode(), QLineEdit::Password);

    // Mode display: Domain shows the domain box; Disable keeps it shown, disabled.
    page->modeButton(2)->click();
    QVERIFY(page->serverBox()->isHidden());
    QVERIFY(!page->domainBox()->isHidden() && page->domainBox()->isEnabled());
    page->modeButton(0)->click();
    QVERIFY(!page->domainBox()->isHidden() && !page->domainBox()->isEnabled());
    page->modeButton(1)->click();
    QVERIFY(!page->serverBox()->isHidden() && page->domainBox()->isHidden());
}

void TestSettingsPages::idFields_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("254") << "254" << "254";
    QTest::newRow("255") << "255" << "255";
    QTest::newRow("256") << "256" << "255";
    QTest::newRow("300") << "300" << "255";
}

void TestSettingsPages::idFields()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ProjectPlatform window;
    PageSettingNetwork *network = enteredNetworkPage(window);
    for (QLineEdit *edit : {static_cast<QLineEdit *>(network->subnetEdit()), static_cast<QLineEdit *>(network->deviceEdit())}) {
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
    }
    auto *address = open<PageSettingChangeDeviceAddress>(window, "Device Address");
    QVERIFY(address);
    for (QLineEdit *edit : {static_cast<QLineEdit *>(address->subnetEdit()), static_cast<QLineEdit *>(address->deviceEdit())}) {
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
    }
}

void TestSettingsPages::cancelStoresLocallyAndRemembersTheGateway()
{
    ProjectPlatform window;
    PageSettingNetwork *page = enteredNetworkPage(window);
    Messages messages;
    page->deviceEdit()->setText("7");
    page->macBox()->setEditText("00-1A-2B-3C-4D-5E-6F-70");
    page->passwordEdit()->setText("ab12");
    page->modeButton(1)->click();
    page->serverBox()->setCurrentIndex(page->serverBox()->findText("Test Cloud"));
    page->routerDomainEdit()->setText("router.o'local");
    page->cellularSwitch()->setChecked(true);
    page->priorityButton(3)->setChecked(true);
    page->protocolButton(1)->setChecked(true);
    {
        Answer cancel(false);
        page->saveButton()->click();
        QCOMPARE(cancel.text, QStringLiteral("This save will also synchronize the modification of information in the device"));
    }
    QCOMPARE(messages.lines, QStringList{"Save successfully"});
    QCOMPARE(sql("select subnet_id,device_id,ip_port_mac,password,server_ip,domain_name,celluar_data_switch,priority,"
                 "priority_server,server_type,static_server_ip from tbl_project_network"),
             QStringLiteral("0|7|00-1A-2B-3C-4D-5E-6F-70|ab12|10.1.2.3|router.o'local|1|3|1|1|10.1.2.3"));
    QCOMPARE(sql("select ip_port_mac,password,length(update_time) from tbl_ip_port_mac"),
             QStringLiteral("00-1A-2B-3C-4D-5E-6F-70|ab12|14"));
    QVERIFY(gatewayRequests(m_sim).isEmpty());
    QCOMPARE(window.currentPage()->getId(), QStringLiteral("Setting"));

    // A second gateway, then back: the stored row shows, the remembered MAC
    // recalls its password.
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_ip_port_mac(ip_port_mac,password,update_time) "
                                                "values('11-22-33-44-55-66-77-88','zz99','20000101000000')")));
    page = enteredNetworkPage(window);
    QCOMPARE(page->macBox()->itemText(0), QStringLiteral("00-1A-2B-3C-4D-5E-6F-70"));
    QCOMPARE(page->macBox()->currentText(), QStringLiteral("00-1A-2B-3C-4D-5E-6F-70"));
    QCOMPARE(page->serverBox()->currentText(), QStringLiteral("Test Cloud"));
    QCOMPARE(page->deviceEdit()->text(), QStringLiteral("7"));
    QCOMPARE(page->subnetEdit()->text(), QString());
    QVERIFY(page->modeButton(1)->isChecked() && page->priorityButton(3)->isChecked() && page->protocolButton(1)->isChecked());
    page->macBox()->setCurrentIndex(1);
    QCOMPARE(page->passwordEdit()->text(), QStringLiteral("zz99"));

    // A MAC of fewer than eight groups is stored empty; the gateways stay.
    page->macBox()->setEditText("00-1A-2B");
    {
        Answer cancel(false);
        page->saveButton()->click();
    }
    QCOMPARE(sql("select ip_port_mac from tbl_project_network"), QString());
    QCOMPARE(sql("select count(*) from tbl_ip_port_mac"), QStringLiteral("2"));
}

void TestSettingsPages::announcement_data()
{
    QTest::addColumn<QJsonObject>("frame");
    QTest::addColumn<bool>("searching");
    QTest::addColumn<bool>("taken");
    QTest::newRow("FB") << QJsonObject{{"kind", 0xFB}} << true << true;
    QTest::newRow("FC") << QJsonObject{{"kind", 0xFC}} << true << true;
    QTest::newRow("FD") << QJsonObject{{"kind", 0xFD}} << true << false;
    QTest::newRow("op 000E") << QJsonObject{{"op", 0x000E}} << true << false;
    QTest::newRow("not searching") << QJsonObject{} << false << false;
    QTest::newRow("32 data bytes") << QJsonObject{{"size", 32}} << true << false;
    QTest::newRow("33 data bytes") << QJsonObject{{"size", 33}} << true << true;
}

void TestSettingsPages::announcement()
{
    QFETCH(QJsonObject, frame);
    QFETCH(bool, searching);
    QFETCH(bool, taken);
    ProjectPlatform window;
    PageSettingNetwork *page = enteredNetworkPage(window);
    Messages messages;
    if (searching)
        page->searchIcon()->signalsPressed();
    QCOMPARE(page->isSearching(), searching);
    announce(frame);
    if (taken) {
        QTRY_COMPARE(page->macBox()->currentText(), QStringLiteral("00-1A-2B-3C-4D-5E-6F-70"));
        QCOMPARE(page->subnetEdit()->text(), QStringLiteral("1"));
        QCOMPARE(page->deviceEdit()->text(), QStringLiteral("250"));
        QVERIFY(!page->isSearching());
        waitIdle(page);
        // The next one is ignored until the icon is pressed again.
        page->subnetEdit()->clear();
        announce(frame);
        QTest::qWait(100);
        QCOMPARE(page->subnetEdit()->text(), QString());
    } else {
        QTest::qWait(200);
        QCOMPARE(page->subnetEdit()->text(), QString());
        QCOMPARE(page->macBox()->currentIndex(), -1);
        QVERIFY(!page->threadRunning());
        QVERIFY(gatewayRequests(m_sim).isEmpty());
    }
}

void TestSettingsPages::readShowsAliasAndDomain()
{
    setGateway({{"server_ip", "10.1.2.3"}, {"server_port", 9000}, {"server_password", "pw34"}, {"server_mode", 2},
                {"domain", "gw.example.com"}});
    ProjectPlatform window;
    PageSettingNetwork *page = enteredNetworkPage(window);
    page->searchIcon()->signalsPressed();
    announce();
    QTRY_COMPARE(page->domainBox()->currentText(), QStringLiteral("gw.example.com"));
    waitIdle(page);
    QCOMPARE(page->serverBox()->currentText(), QStringLiteral("Test Cloud"));
    QCOMPARE(page->passwordEdit()->text(), QStringLiteral("pw34"));
    QVERIFY(page->modeButton(2)->isChecked());
    QVERIFY(!page->domainBox()->isHidden());
    QCOMPARE(page->serverPort(), quint16(9000));
    QCOMPARE(gatewayRequests(m_sim), (QList<QByteArray>{QByteArray::fromHex("08"), QByteArray::fromHex("BC01")}));
    // Nothing stored yet.
    QCOMPARE(sql("select server_type,password from tbl_project_network"), QStringLiteral("0|"));

    // An address unknown to the server list is added to it; a reply
    // without F8 before the domain text is read from byte 2.
    setGateway({{"server_ip", "172.16.0.9"}, {"domain_plain", true}, {"domain", "plain.example"}});
    page = enteredNetworkPage(window);
    page->searchIcon()->signalsPressed();
    announce();
    QTRY_COMPARE(page->domainBox()->currentText(), QStringLiteral("plain.example"));
    QCOMPARE(page->serverBox()->currentText(), QStringLiteral("172.16.0.9"));
    QCOMPARE(page->serverBox()->count(), 3);
    waitIdle(page);
}

void TestSettingsPages::readFailures_data()
{
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("port");
    QTest::newRow("silent") << QJsonObject{} << QJsonObject{{"silent", true}, {"ops", QJsonArray{0x2024}}}
                            << "Get Server Information (Time Out)!" << 6000;
    QTest::newRow("F5") << QJsonObject{{"result:server", 0xF5}} << QJsonObject{} << "Failed To Get Server Information!"
                        << 6000;
}

void TestSettingsPages::readFailures()
{
    QFETCH(QJsonObject, memory);
    QFETCH(QJsonObject, faults);
    QFETCH(QString, message);
    QFETCH(int, port);
    setGateway(memory);
    if (!faults.isEmpty())
        QVERIFY(m_sim.setFaults(kGwSubnet, kGwDevice, faults));
    ProjectPlatform window;
    PageSettingNetwork *page = enteredNetworkPage(window);
    Messages messages;
    page->searchIcon()->signalsPressed();
    announce();
    QTRY_VERIFY(page->threadRunning() || messages.lines.contains(message));
    waitIdle(page);
    QCOMPARE(messages.lines.last(), message);
    QCOMPARE(page->macBox()->currentText(), QStringLiteral("00-1A-2B-3C-4D-5E-6F-70"));
    QCOMPARE(page->subnetEdit()->text(), QStringLiteral("1"));
    QCOMPARE(int(page->serverPort()), port);
}

void TestSettingsPages::okChecks_data()
{
    QTest::addColumn<QString>("subnet");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::newRow("no subnet") << "" << 0 << "abcd" << "Please input subnet id and device id!";
    QTest::newRow("server mode, no server") << "1" << 1 << "abcd" << "Please input server ip address!";
    QTest::newRow("domain mode, no domain") << "1" << 2 << "abcd" << "Please input domain name!";
    QTest::newRow("password 3") << "1" << 0 << "abc" << "The length of password is 4 characters,please input again!";
    QTest::newRow("password 1") << "1" << 0 << "a" << "The length of password is 4 characters,please input again!";
}

void TestSettingsPages::okChecks()
{
    QFETCH(QString, subnet);
    QFETCH(int, mode);
    QFETCH(QString, password);
    QFETCH(QString, message);
    ProjectPlatform window;
    PageSettingNetwork *page = enteredNetworkPage(window);
    Messages messages;
    page->subnetEdit()->setText(subnet);
    page->deviceEdit()->setText("250");
    page->passwordEdit()->setText(password);
    page->modeButton(mode)->click();
    {
        Answer ok(true);
        page->saveButton()->click();
    }
    QCOMPARE(messages.lines, QStringList{message});
    QVERIFY(!page->threadRunning());
    QVERIFY(gatewayRequests(m_sim).isEmpty());
    QCOMPARE(sql("select device_id from tbl_project_network"), QStringLiteral("0"));
}

void TestSettingsPages::writeDomainMode()
{
    ProjectPlatform window;
    PageSettingNetwork *page = enteredNetworkPage(window);
    Messages messages;
    voqtest::LogCapture log;
    const QString domain = QStringLiteral("a234567890b234567890c234567890d234567890e2345678");   // 48
    page->subnetEdit()->setText("1");
    page->deviceEdit()->setText("250");
    page->passwordEdit()->setText("k9x2");
    page->modeButton(2)->click();
    page->serverBox()->setCurrentIndex(page->serverBox()->findText("Other Cloud"));
    page->domainBox()->setEditText(domain);
    {
        Answer ok(true);
        page->saveButton()->click();
    }
    waitIdle(page);
    QCOMPARE(messages.lines, QStringList{"Synchronize successfully"});
    // Server information with the default port 6000 (no search before),
    // then the domain: 48 bytes, no terminator.
    QCOMPARE(gatewayRequests(m_sim),
             (QList<QByteArray>{QByteArray::fromHex("090A0909091770") + "k9x2" + QByteArray::fromHex("02"),
                                QByteArray::fromHex("BD01") + domain.toLatin1()}));
    QCOMPARE(sql("select subnet_id,device_id,password,server_ip,server_type,static_server_ip,static_domain "
                 "from tbl_project_network"),
             QStringLiteral("1|250|k9x2|") + domain + QStringLiteral("|2|10.9.9.9|") + domain);
    QCOMPARE(window.currentPage()->getId(), QStringLiteral("Setting"));
    // The password shows nowhere but in its field.
    QVERIFY(!log.contains(QStringLiteral("k9x2")));
}

void TestSettingsPages::writeAfterReadSendsThePortRead()
{
    setGateway({{"server_ip", "10.1.2.3"}, {"server_port", 0x1F91}, {"server_password", ""}, {"server_mode", 0}});
    ProjectPlatform window;
    PageSettingNetwork *page = enteredNetworkPage(window);
    page->searchIcon()->signalsPressed();
    announce();
    QTRY_COMPARE(page->serverBox()->currentText(), QStringLiteral("Test Cloud"));
    waitIdle(page);
    m_sim.clearLog();
    {
        Answer ok(true);
        page->saveButton()->click();
    }
    waitIdle(page);
    // Disable mode, empty password: only the server record, four zero bytes.
    QCOMPARE(gatewayRequests(m_sim), QList<QByteArray>{QByteArray::fromHex("090A0102031F910000000000")});
    // Entering again sets the port back to 6000.
    page = enteredNetworkPage(window);
    QCOMPARE(page->serverPort(), quint16(6000));
}

void TestSettingsPages::writeFailures_data()
{
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("requests");
    QTest::newRow("silent") << QJsonObject{} << QJsonObject{{"silent", true}, {"ops", QJsonArray{0x2024}}}
                            << "Save Server Information (Time Out)!" << 3;
    QTest::newRow("server F5") << QJsonObject{{"write_result:server", 0xF5}} << QJsonObject{}
                               << "Failed To Save Server Information!" << 1;
    QTest::newRow("domain F5") << QJsonObject{{"write_result:domain", 0xF5}} << QJsonObject{}
                               << "Failed To Save Domain Name!" << 2;
}

void TestSettingsPages::writeFailures()
{
    QFETCH(QJsonObject, memory);
    QFETCH(QJsonObject, faults);
    QFETCH(QString, message);
    QFETCH(int, requests);
    setGateway(memory);
    if (!faults.isEmpty())
        QVERIFY(m_sim.setFaults(kGwSubnet, kGwDevice, faults));
    ProjectPlatform window;
    PageSettingNetwork *page = enteredNetworkPage(window);
    const QString before = sql("select * from tbl_project_network");
    Messages messages;
    page->subnetEdit()->setText("1");
    page->deviceEdit()->setText("250");
    page->modeButton(2)->click();
    page->domainBox()->setEditText("x.example");
    {
        Answer ok(true);
        page->saveButton()->click();
    }
    waitIdle(page);
    QCOMPARE(messages.lines, QStringList{message});
    QCOMPARE(gatewayRequests(m_sim).size(), requests);
    QCOMPARE(sql("select * from tbl_project_network"), before);
    QCOMPARE(window.currentPage()->getId(), QStringLiteral("Network Setting"));
}

void TestSettingsPages::projectBoxSwitches()
{
    QVERIFY(QDir().mkpath(gl_curPath + "/project/Office"));
    QVERIFY(initNewProjectForApp(projectDb("Office")));
    addProject(QStringLiteral("Office"), QStringLiteral("7.2"));
    ProjectPlatform window;
    PageSettingNetwork *page = enteredNetworkPage(window);
    Messages messages;
    QSignalSpy state(&gl_socket, &BroadcastSocket::signalsProjectStateChanged);
    page->projectBox()->setCurrentIndex(page->projectBox()->findText("Office"));
    waitIdle(page);
    QTRY_VERIFY(messages.lines.contains("Change project successfully"));
    QString current;
    QVERIFY(getCurrentProject(current));
    QCOMPARE(current, QStringLiteral("Office"));
    QCOMPARE(state.first().first().toString(), QStringLiteral("Office"));
    QCOMPARE(page->projectBox()->currentText(), QStringLiteral("Office"));
}

void TestSettingsPages::projectBoxRefusedWhileTaskRuns()
{
    QVERIFY(QDir().mkpath(gl_curPath + "/project/Office"));
    QVERIFY(initNewProjectForApp(projectDb("Office")));
    addProject(QStringLiteral("Office"), QStringLiteral("7.2"));
    QVERIFY(m_sim.setFaults(kGwSubnet, kGwDevice, {{"silent", true}, {"ops", QJsonArray{0x2024}}}));
    ProjectPlatform window;
    PageSettingNetwork *page = enteredNetworkPage(window);
    page->searchIcon()->signalsPressed();
    announce();
    QTRY_VERIFY(page->threadRunning());
    page->projectBox()->setCurrentIndex(page->projectBox()->findText("Office"));
    QCOMPARE(page->projectBox()->currentText(), QStringLiteral("Home"));
    QString current;
    QVERIFY(getCurrentProject(current));
    QCOMPARE(current, QStringLiteral("Home"));
    waitIdle(page);
    QVERIFY(getCurrentProject(current));
    QCOMPARE(current, QStringLiteral("Home"));
}

// ---- device address -----------------------------------------------------

void TestSettingsPages::deviceAddress()
{
    ProjectPlatform window;
    auto *page = open<PageSettingChangeDeviceAddress>(window, "Device Address");
    QVERIFY(page);
    QCOMPARE(page->subnetEdit()->text(), QStringLiteral("186"));
    QCOMPARE(page->deviceEdit()->text(), QStringLiteral("186"));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("update tbl_project_network set password='keep'")));
    Messages messages;
    page->deviceEdit()->clear();
    page->saveButton()->click();
    QCOMPARE(messages.lines, QStringList{"Please input the complete content"});
    QCOMPARE(sql("select project_device_id from tbl_project_network"), QStringLiteral("186"));

    page->subnetEdit()->setText("1");
    page->deviceEdit()->setText("20");
    page->saveButton()->click();
    QCOMPARE(messages.lines.last(), QStringLiteral("Change successfully"));
    QCOMPARE(sql("select project_subnet_id,typeof(project_subnet_id),project_device_id,typeof(project_device_id),password "
                 "from tbl_project_network"),
             QStringLiteral("1|text|20|text|keep"));
    QCOMPARE(window.currentPage()->getId(), QStringLiteral("Setting"));
}

// ---- project information -----------------------------------------------

void TestSettingsPages::projectInformationRename()
{
    QVERIFY(QDir().mkpath(gl_curPath + "/project/A"));
    QVERIFY(initNewProjectForApp(projectDb("A")));
    addProject(QStringLiteral("A"), QStringLiteral("7.1"));
    ProjectPlatform window;
    auto *page = open<PageSettingProjectInformation>(window, "Project Information", "A");
    QVERIFY(page);
    QCOMPARE(page->nameEdit()->text(), QStringLiteral("A"));
    QCOMPARE(page->countryBox()->currentText(), QStringLiteral("Afghanistan"));
    QCOMPARE(page->cityBox()->currentText(), QStringLiteral("Achin"));
    QSignalSpy state(&gl_socket, &BroadcastSocket::signalsProjectStateChanged);
    page->nameEdit()->setText("B");
    page->priceEdit()->setText("0.25");
    page->saveButton()->click();
    QVERIFY(!QFile::exists(projectDb("A")));
    QVERIFY(!QDir(gl_curPath + "/project/A").exists());
    QVERIFY(QFile::exists(projectDb("B")));
    QStringList projects;
    QVERIFY(getProjectList(projects));
    QCOMPARE(projects, (QStringList{"Home", "B"}));
    QString value;
    QVERIFY(getProjectNode("B", "db_version", value));
    QCOMPARE(value, QStringLiteral("7.1"));
    QVERIFY(getProjectNode("B", "electricity_price", value));
    QCOMPARE(value, QStringLiteral("0.25"));
    QVERIFY(getCurrentProject(value));
    QCOMPARE(value, QStringLiteral("Home"));
    QCOMPARE(state.size(), 0);
    QCOMPARE(window.currentPage()->getId(), QStringLiteral("Project Setting"));

    // The current project renamed: the mark follows.
    page = open<PageSettingProjectInformation>(window, "Project Information", "Home");
    page->nameEdit()->setText("home");
    page->saveButton()->click();
    QVERIFY(getCurrentProject(value));
    QCOMPARE(value, QStringLiteral("home"));
    QCOMPARE(state.size(), 1);
    QVERIFY(QFile::exists(projectDb("home")));
}

void TestSettingsPages::projectInformationRefusals_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("message");
    QTest::newRow("in the list") << "Home" << "The project name has existed";
    QTest::newRow("folder on disk") << "C" << "The project name has existed";
    QTest::newRow("not a folder name") << "x/y" << "The project name can not be used as a folder name";
    QTest::newRow("empty") << "" << "Please input the complete content!";
}

void TestSettingsPages::projectInformationRefusals()
{
    QFETCH(QString, newName);
    QFETCH(QString, message);
    QVERIFY(QDir().mkpath(gl_curPath + "/project/A"));
    QVERIFY(initNewProjectForApp(projectDb("A")));
    addProject(QStringLiteral("A"), QStringLiteral("7.2"));
    QVERIFY(QDir().mkpath(gl_curPath + "/project/C"));
    QFile list(gl_curPath + "/project/project.xml");
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray before = list.readAll();
    list.close();
    ProjectPlatform window;
    auto *page = open<PageSettingProjectInformation>(window, "Project Information", "A");
    Messages messages;
    page->nameEdit()->setText(newName);
    page->priceEdit()->setText("9");
    page->saveButton()->click();
    QCOMPARE(messages.lines, QStringList{message});
    QVERIFY(QFile::exists(projectDb("A")));
    QVERIFY(QDir(gl_curPath + "/project/C").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(), before);
    QCOMPARE(window.currentPage()->getId(), QStringLiteral("Project Information"));
}

void TestSettingsPages::locationList()
{
    QStringList countries;
    PageSettingProjectInformation::getCountryList(countries);
    QVERIFY(countries.contains("Afghanistan"));
    QStringList sorted = countries;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(countries, sorted);
    QCOMPARE(countries.removeDuplicates(), 0);
    QStringList cities;
    PageSettingProjectInformation::getCityList("Afghanistan", cities);
    QVERIFY(cities.contains("Achin"));
    QVERIFY(cities.contains("Kabul"));
    // A country change selects its first city.
    ProjectPlatform window;
    auto *page = open<PageSettingProjectInformation>(window, "Project Information", "Home");
    page->countryBox()->setCurrentIndex(page->countryBox()->findText("Afghanistan") + 1);
    QStringList next;
    PageSettingProjectInformation::getCityList(page->countryBox()->currentText(), next);
    QVERIFY(!next.isEmpty());
    QCOMPARE(page->cityBox()->currentText(), next.first());
}

// ---- public scenes ------------------------------------------------------

void TestSettingsPages::publicScenes()
{
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_project_scene")));
    for (int n = 1; n <= 24; ++n)
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_project_scene(scene_id,subnet_id,device_id,area_no,"
                                                    "scene_no,scene_remark,scene_type) values(?,210,210,1,?,?,0)"),
                                     {n, 25 - n, QString::asprintf("Scene-%02d", 25 - n)}));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_project_scene(scene_id,subnet_id,device_id,area_no,"
                                                "scene_no,scene_remark,scene_type) values(30,1,2,1,5,'Device five',1)")));
    ProjectPlatform window;
    auto *page = open<PageSettingPublicScene>(window, "Public Scene");
    QVERIFY(page);
    QCOMPARE(page->tiles().size(), 24);
    QCOMPARE(page->tiles().first()->getTitle(), QStringLiteral("Scene-01"));
    QCOMPARE(page->tiles().last()->getTitle(), QStringLiteral("Scene-24"));
    QCOMPARE(page->tiles().at(4)->getId(), 5);

    // A second public row with number 5: both renamed, the device scene not.
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_project_scene(scene_id,subnet_id,device_id,area_no,"
                                                "scene_no,scene_remark,scene_type) values(31,3,4,1,5,'Scene-05b',0)")));
    page->updatelist();
    QCOMPARE(page->tiles().size(), 25);
    QString shown;
    Answer rename(true, [&](QDialog *dialog) {
        auto *dlg = qobject_cast<PublicSceneDlg *>(dialog);
        if (!dlg)
            return int(QDialog::Rejected);
        shown = dlg->remarkEdit()->text();
        dlg->remarkEdit()->clear();
        dlg->okButton()->click();
        if (dlg->result() == QDialog::Accepted)
            return int(QDialog::Accepted);
        dlg->remarkEdit()->setText("Dinner's ready");
        dlg->okButton()->click();
        return dlg->result();
    });
    page->tiles().at(4)->slotsPressed();
    QCOMPARE(shown, QStringLiteral("Scene-05"));
    QCOMPARE(sql("select scene_id,scene_remark from tbl_project_scene where scene_no=5 order by scene_id"),
             QStringLiteral("20|Dinner's ready\n30|Device five\n31|Dinner's ready"));
    QCOMPARE(sql("select count(*) from tbl_project_scene where scene_remark like 'Scene-%'"), QStringLiteral("23"));
    QCOMPARE(page->tiles().at(4)->getTitle(), QStringLiteral("Dinner's ready"));
}

QTEST_MAIN(TestSettingsPages)
#include "tst_settingspages.moc"
