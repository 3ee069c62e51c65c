// The main window's link, maintenance, font, language and menu commands
// end to end: the login outcome in the status bar against the login
// stand-in (relay server over TCP, gateway over UDP), the network
// configuration dialog after a failed login, a login asked for while the
// window's own task runs (it runs afterwards, or the status says it did
// not), format and reset of a simulated device through the context-menu
// slots, the "No Devices!" export of an empty list, and the editor, monitor
// and search commands with what they do to device windows and the list.
#include "BusSim.h"
#include "LoginStandIn.h"
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Config.h"
#include "core/DNSUnlockPasswordDlg.h"
#include "core/Globals.h"
#include "core/tasks/MyDialog.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/SortTableWidget.h"
#include "core/widgets/ThreadLabel.h"
#include "mainwindow/Developer.h"
#include "mainwindow/NetworkConfigDlg.h"
#include <QRadioButton>
#include <QComboBox>
#include "mainwindow/ProjectPlatform.h"
#include "mainwindow/SearchDlg.h"
#include "mainwindow/NetworkLogin.h"
#include "mainwindow/VOQNodescout.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

namespace {

constexpr int kOp = 0xA158;

class Answers : public PromptHandler
{
public:
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList dialogs;
    QStringList warnings;
    std::function<void(QDialog *)> onExec;

    QMessageBox::StandardButton warning(QWidget *, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        warnings << title + QLatin1Char('|') + text;
        return answer;
    }
    int exec(QDialog *dialog) override
    {
        dialogs << dialog->metaObject()->className();
        dialog->show();
        if (auto *unlock = qobject_cast<DNSUnlockPasswordDlg *>(dialog)) {
            unlock->passwordEdit->setText(unlockPassword());
            unlock->pushButtonOk->click();
        } else if (onExec) {
            onExec(dialog);
        }
        const int r = dialog->isVisible() ? QDialog::Rejected : dialog->result();
        dialog->hide();
        return r;
    }
};

// A dialog whose task holds the worker until it is stopped.
class BusyDialog : public MyDialog
{
public:
    using MyDialog::MyDialog;
    void threadWork() override
    {
        while (!stopRequested())
            QThread::msleep(2);
    }
};

struct Message {
    QString text;
    int type;
};

} // namespace

class TestLoginWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void serverLoginStatus_data();
    void serverLoginStatus();
    void gatewayLoginStatus();
    void acceptedConfigurationLogsInAgain();
    void loginAskedDuringTaskRunsAfterIt();
    void loginAskedDuringTaskStoppedByOtherWork();
    void formatAndReset_data();
    void formatAndReset();
    void exportWithEmptyList();
    void fontAndLanguageEntries();
    void editorClosesDeviceWindowsMonitorDoesNot();
    void searchAddAllReloadsList();

private:
    std::unique_ptr<VOQNodescout> makeWindow();
    void useServer();
    void useLocal();
    void putDevice(int subnet, int device);

    voqtest::LoginStandIn m_far;
    voqtest::BusSim m_sim;
    Answers m_answers;
    QList<Message> m_messages;
};

void TestLoginWindow::initTestCase()
{
    voqtest::startCore();
    QVERIFY(m_far.start());
    const QJsonArray devices{QJsonObject{{"subnet", 1}, {"device", 20}, {"type", 0x0258},
                                         {"echo_ops", QJsonArray{kOp}},
                                         {"memory", QJsonObject{{QStringLiteral("op:%1").arg(kOp), "f8"}}}}};
    QVERIFY2(m_sim.start(devices), qPrintable(m_sim.error()));
    BroadcastSocket::setTimeoutScale(0.05);
    Prompts::setHandler(&m_answers);
    gl_host_ip = QStringLiteral("127.0.0.1");
    gl_password = QStringLiteral("k7Q2");
    gl_ip_port_mac = QStringLiteral("01-02-03-04-05-06-07-08");
    gl_server_ip = QStringLiteral("127.0.0.1");
    gl_domain_name = QStringLiteral("127.0.0.1");
    setRegKey(QLatin1String(NetworkLogin::kMachineIdKey), QStringLiteral("ab12"));
}

void TestLoginWindow::init()
{
    m_far.clear();
    m_far.resultCode = 0;
    m_far.answerOn = 1;
    m_far.decoys = false;
    m_answers.answer = QMessageBox::Yes;
    m_answers.dialogs.clear();
    m_answers.warnings.clear();
    m_answers.onExec = nullptr;
    m_messages.clear();
    gl_password = QStringLiteral("k7Q2");
    gl_ip_port_mac = QStringLiteral("01-02-03-04-05-06-07-08");
    gl_server_ip = QStringLiteral("127.0.0.1");
    gl_domain_name = QStringLiteral("127.0.0.1");
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_online")));
    QVERIFY(m_sim.settle());
    QVERIFY(m_sim.setFaults(1, 20, {}));
    m_sim.clearLog();
    useLocal();
}

void TestLoginWindow::cleanup()
{
    gl_socket.closeSocket();
}

void TestLoginWindow::useServer()
{
    gl_net_style = 1;
    BusEndpoints e;
    e.bindPort = 0;
    e.tcpPort = m_far.tcpPort();
    gl_socket.setEndpoints(e);
}

void TestLoginWindow::useLocal()
{
    gl_net_style = 0;
    BusEndpoints e;
    e.bindPort = 0;
    e.udpPort = m_sim.udpPort();
    e.peerOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    gl_socket.setEndpoints(e);
}

void TestLoginWindow::putDevice(int subnet, int device)
{
    QVERIFY(gl_sqlite3db.execDML(
        QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) values(1,?,?,600,?,'DIM','','')"),
        {subnet, device, QStringLiteral("%1-%2-DIM").arg(subnet).arg(device)}));
}

std::unique_ptr<VOQNodescout> TestLoginWindow::makeWindow()
{
    auto w = std::make_unique<VOQNodescout>();
    connect(w.get(), &VOQNodescout::signalsMessage, this,
            [this](QString text, InfoAudioType type) { m_messages.append({text, int(type)}); });
    w->show();
    return w;
}

void TestLoginWindow::serverLoginStatus_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("answerOn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sends");
    QTest::addColumn<bool>("configOpened");

    QTest::newRow("code 0") << 0 << 1 << "Success" << 1 << false;
    QTest::newRow("code 3") << 3 << 1 << "Password Error" << 1 << true;
    QTest::newRow("silence") << 0 << 0 << "Failed To Connect Server" << 10 << true;
}

void TestLoginWindow::serverLoginStatus()
{
    QFETCH(int, code);
    QFETCH(int, answerOn);
    QFETCH(QString, text);
    QFETCH(int, sends);
    QFETCH(bool, configOpened);

    useServer();
    m_far.resultCode = code;
    m_far.answerOn = answerOn;
    auto w = makeWindow();
    QTRY_COMPARE_WITH_TIMEOUT(w->networkStatusText(), text, 5000);
    QTRY_VERIFY(w->isEnabled());
    QCOMPARE(m_far.requests().size(), sends);
    QCOMPARE(m_far.requests().first().size(), NetworkLogin::ServerRequestSize);
    QTRY_COMPARE(m_answers.dialogs.contains(QStringLiteral("NetworkConfigDlg")), configOpened);
    QTest::qWait(50);
    QCOMPARE(m_answers.dialogs.count(QStringLiteral("NetworkConfigDlg")), configOpened ? 1 : 0);
    QCOMPARE(w->networkIconLabel->pixmap(Qt::ReturnByValue).toImage(),
             QPixmap(code == 0 && answerOn ? ":/myImages/icons/green.ico" : ":/myImages/icons/red.ico").toImage());
}

void TestLoginWindow::gatewayLoginStatus()
{
    gl_net_style = 2;
    BusEndpoints e;
    e.bindPort = 0;
    e.udpPort = m_far.udpPort();
    e.peerOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    gl_socket.setEndpoints(e);
    m_far.resultCode = 1;
    m_far.answerOn = 2;
    // The PC address the dialog offers is the one the stand-in answers.
    NetworkConfigDlg::setHostAddressSource([] { return QStringList{gl_host_ip}; });
    auto restoreSource = qScopeGuard([] { NetworkConfigDlg::setHostAddressSource(nullptr); });
    auto w = makeWindow();
    QTRY_COMPARE_WITH_TIMEOUT(w->networkStatusText(), QStringLiteral("Success"), 5000);
    QCOMPARE(m_far.requests().size(), 2);
    QCOMPARE(m_far.requests().first(), NetworkLogin::gatewayRequest(gl_password, gl_ip_port_mac));
    QVERIFY(!m_answers.dialogs.contains(QStringLiteral("NetworkConfigDlg")));
}

void TestLoginWindow::acceptedConfigurationLogsInAgain()
{
    useServer();
    m_far.resultCode = 3;
    bool first = true;
    m_answers.onExec = [&](QDialog *d) {
        auto *dlg = qobject_cast<NetworkConfigDlg *>(d);
        if (!dlg || !first)
            return;
        first = false;
        // The user corrects the password; the far end now accepts.
        m_far.resultCode = 0;
        dlg->radioCloud->click();
        dlg->radioByStaticIp->click();
        dlg->serverCombo->setEditText(QStringLiteral("127.0.0.1"));
        dlg->macCombo->setEditText(QStringLiteral("01-02-03-04-05-06-07-08"));
        dlg->passwordEdit->setText(QStringLiteral("good"));
        dlg->pushButtonOk->click();
    };
    // The PC address the dialog offers is the one the stand-in answers.
    NetworkConfigDlg::setHostAddressSource([] { return QStringList{gl_host_ip}; });
    auto restoreSource = qScopeGuard([] { NetworkConfigDlg::setHostAddressSource(nullptr); });
    auto w = makeWindow();
    QTRY_COMPARE_WITH_TIMEOUT(w->networkStatusText(), QStringLiteral("Success"), 5000);
    QCOMPARE(m_far.requests().size(), 2);
    QCOMPARE(m_far.requests().at(1).mid(8, 4), QByteArray("good"));
    QCOMPARE(gl_password, QStringLiteral("good"));
}

void TestLoginWindow::loginAskedDuringTaskRunsAfterIt()
{
    putDevice(1, 30);   // nobody answers there: the reset runs its three tries
    auto w = makeWindow();
    QTRY_COMPARE(w->networkStatusText(), QStringLiteral("Success"));
    QTRY_VERIFY(w->isEnabled());
    w->deviceList()->selectRow(0);
    BroadcastSocket::setTimeoutScale(0.1);   // the reset holds the worker for about 600 ms
    w->onContextMenuResetDevice();
    QVERIFY(w->threadRunning());

    useServer();
    w->slotOpenNetwork();
    QTest::qWait(50);
    QVERIFY(m_far.requests().isEmpty());   // not while the reset runs
    QTRY_COMPARE_WITH_TIMEOUT(w->networkStatusText(), QStringLiteral("Success"), 5000);
    QCOMPARE(m_far.requests().size(), 1);
    QTRY_VERIFY(w->isEnabled());
    BroadcastSocket::setTimeoutScale(0.05);
    QVERIFY(std::any_of(m_messages.begin(), m_messages.end(),
                        [](const Message &m) { return m.text == QLatin1String("Reset Device (Time Out)!"); }));
}

void TestLoginWindow::loginAskedDuringTaskStoppedByOtherWork()
{
    putDevice(1, 30);
    auto w = makeWindow();
    QTRY_COMPARE(w->networkStatusText(), QStringLiteral("Success"));
    QTRY_VERIFY(w->isEnabled());
    w->deviceList()->selectRow(0);
    BroadcastSocket::setTimeoutScale(1.0);
    w->onContextMenuResetDevice();
    QVERIFY(w->threadRunning());
    useServer();
    w->slotOpenNetwork();

    // Another window starts bus work: the reset is stopped and the kept
    // login cannot take the worker; the status says so.
    BusyDialog other;
    QVERIFY(other.startTask(1));
    QTRY_COMPARE(w->networkStatusText(), QStringLiteral("Login Not Run (Another Task Was Running)"));
    QVERIFY(other.threadRunning());
    QVERIFY(m_far.requests().isEmpty());
    other.threadStop();
    BroadcastSocket::setTimeoutScale(0.05);
}

void TestLoginWindow::formatAndReset_data()
{
    QTest::addColumn<bool>("format");
    QTest::addColumn<QString>("result");   // "silent" for no answer
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::newRow("format ok") << true << "f8" << "Success!" << int(InfoAudioSuccess);
    QTest::newRow("format refused") << true << "f5" << "Failed To Format To Factory Settings!" << int(InfoAudioError);
    QTest::newRow("format silent") << true << "silent" << "Format To Factory Settings (Time Out)!" << int(InfoAudioError);
    QTest::newRow("reset ok") << false << "f8" << "Success!" << int(InfoAudioSuccess);
    QTest::newRow("reset refused") << false << "f5" << "Failed To Reset Device!" << int(InfoAudioError);
    QTest::newRow("reset silent") << false << "silent" << "Reset Device (Time Out)!" << int(InfoAudioError);
}

void TestLoginWindow::formatAndReset()
{
    QFETCH(bool, format);
    QFETCH(QString, result);
    QFETCH(QString, text);
    QFETCH(int, type);

    putDevice(1, 20);
    if (result == QLatin1String("silent")) {
        QVERIFY(m_sim.setFaults(1, 20, {{"silent", true}}));
        BroadcastSocket::setTimeoutScale(0.005);
    } else {
        m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 20}},
                       {"values", QJsonObject{{"memory", QJsonObject{{QStringLiteral("op:%1").arg(kOp), result}}}}}});
    }
    auto w = makeWindow();
    QTRY_COMPARE(w->networkStatusText(), QStringLiteral("Success"));
    QTRY_VERIFY(w->isEnabled());
    m_messages.clear();
    w->deviceList()->selectRow(0);
    if (format)
        w->onContextMenuFormatToFactorySettings();
    else
        w->onContextMenuResetDevice();
    QCOMPARE(m_answers.dialogs.contains(QStringLiteral("DNSUnlockPasswordDlg")), format);
    QVERIFY(!w->isEnabled());   // disabled while the task runs
    QTRY_VERIFY_WITH_TIMEOUT(w->isEnabled(), 5000);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().text, text);
    QCOMPARE(m_messages.first().type, type);
    BroadcastSocket::setTimeoutScale(0.05);
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 20}},
                   {"values", QJsonObject{{"memory", QJsonObject{{QStringLiteral("op:%1").arg(kOp), "f8"}}}}}});
}

void TestLoginWindow::exportWithEmptyList()
{
    auto w = makeWindow();
    QTRY_VERIFY(w->isEnabled());
    m_messages.clear();
    QCOMPARE(w->deviceList()->rowCount(), 0);
    w->onExportExcel();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().text, QStringLiteral("No Devices!"));
    QCOMPARE(m_messages.first().type, int(InfoAudioError));
}

void TestLoginWindow::fontAndLanguageEntries()
{
    auto w = makeWindow();
    QTRY_VERIFY(w->isEnabled());
    w->fontDefaultAction->setChecked(false);   // a click on the checked entry
    w->onFontDefault();
    QVERIFY(w->fontDefaultAction->isChecked());
    QVERIFY(!w->fontCustomizeAction->isChecked());
    QString stored;
    getConfig(QStringLiteral("project"), QStringLiteral("font_pointSize"), stored);
    QCOMPARE(stored, QStringLiteral("10"));

    gl_language = QStringLiteral("english");
    w->englishAction->setChecked(false);
    w->onLanguageEnglish();
    QVERIFY(w->englishAction->isChecked());
    QVERIFY(m_answers.warnings.isEmpty());   // no restart question for the current language
}

void TestLoginWindow::editorClosesDeviceWindowsMonitorDoesNot()
{
    putDevice(1, 20);
    auto w = makeWindow();
    QTRY_VERIFY(w->isEnabled());
    w->openDeviceWindow(1, 20);
    QCOMPARE(w->openDeviceWindows().size(), 1);

    w->onDeveloperCommand();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(w->openDeviceWindows().size(), 1);
    QCOMPARE(w->findChildren<Developer *>().size(), 1);
    w->onDeveloperCommand();
    QCOMPARE(w->findChildren<Developer *>().size(), 1);

    w->onVOQNodescoutProjectConfig();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(w->openDeviceWindows().size(), 0);
    QCOMPARE(w->findChildren<ProjectPlatform *>().size(), 1);
    w->openDeviceWindow(1, 20);
    w->onVOQNodescoutProjectConfig();   // already open: brought to the front, device windows closed again
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(w->openDeviceWindows().size(), 0);
    QCOMPARE(w->findChildren<ProjectPlatform *>().size(), 1);
}

void TestLoginWindow::searchAddAllReloadsList()
{
    putDevice(1, 20);
    auto w = makeWindow();
    QTRY_VERIFY(w->isEnabled());
    w->openDeviceWindow(1, 20);
    m_answers.onExec = [](QDialog *d) {
        if (auto *search = qobject_cast<SearchDlg *>(d)) {
            for (quint8 dev : {5, 6})
                search->addItem(600, 2, dev, QString());
            search->pushButtonAddAll->click();
        }
    };
    w->onVOQNodescoutProjectSearchDevice();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(w->openDeviceWindows().size(), 0);
    // The two found devices and the stored one that did not answer.
    QCOMPARE(w->deviceList()->rowCount(), 3);
    QCOMPARE(w->deviceList()->item(1, 1)->text() + "-" + w->deviceList()->item(1, 2)->text(), QStringLiteral("2-5"));
}

QTEST_MAIN(TestLoginWindow)
#include "tst_loginwindow.moc"
