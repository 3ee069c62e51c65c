// Menu commands of the main window: the single editor and monitor windows
// (closing device windows or not, brought to the front, created again after
// closing), the modal dialogs run through the dialog runner seam (search,
// address manager, network configuration with what they store, read back
// with the sqlite3 program) and the Excel export ("No Devices!", the
// suggested name, cancelling, the workbook read back with openpyxl).
#include "TestApp.h"

#include "core/Config.h"
#include "core/Globals.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/SortTableWidget.h"
#include "database/DatabaseInit.h"
#include "mainwindow/ConfigIdDlg.h"
#include "mainwindow/Developer.h"
#include "mainwindow/ExcelDlg.h"
#include "mainwindow/ManageAddressDlg.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/NetworkConfigDlg.h"
#include "mainwindow/ProjectPlatform.h"
#include "mainwindow/SearchDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString sqlite(const QString &sql)
{
    return voqtest::sqliteCli(toolDatabasePath(), sql).trimmed();
}

// Runs every dialog through a function of the test; records the save-file
// questions.
class Runner : public PromptHandler
{
public:
    Runner() { Prompts::setHandler(this); }
    ~Runner() override { Prompts::setHandler(nullptr); }

    std::function<void(QDialog *)> onExec;
    QString savePath;
    QStringList saveAsked;
    QStringList dialogsRun;

    int exec(QDialog *dialog) override
    {
        dialogsRun << dialog->metaObject()->className();
        dialog->show();
        if (onExec)
            onExec(dialog);
        const int r = dialog->isVisible() ? QDialog::Rejected : dialog->result();
        dialog->hide();
        return r;
    }
    QString getSaveFileName(QWidget *, const QString &caption, const QString &dir, const QString &filter) override
    {
        saveAsked << caption + QLatin1Char('|') + dir + QLatin1Char('|') + filter;
        return savePath;
    }
};

void addRow(SortTableWidget &table, const QStringList &cells)
{
    const int row = table.rowCount();
    table.insertRow(row);
    for (int c = 0; c < cells.size(); ++c)
        table.setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

} // namespace

class TestMenuCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void projectEditorWindow();
    void developerWindow();
    void searchDialog_data();
    void searchDialog();
    void addressManager_data();
    void addressManager();
    void networkConfig_data();
    void networkConfig();
    void modalDialogsRun();
    void softwareSubnetStored();
    void exportWithoutDevices();
    void exportSuggestedName();
    void exportCancelled();
    void exportWritesWorkbook();
};

void TestMenuCommands::initTestCase()
{
    voqtest::startCore();
}

void TestMenuCommands::projectEditorWindow()
{
    QWidget owner;
    ProjectPlatform *window = nullptr;
    int closed = 0;
    auto closeAll = [&] { ++closed; };

    ProjectPlatform *first = MenuCommands::openProjectEditor(&owner, window, closeAll);
    QVERIFY(first);
    QCOMPARE(window, first);
    QCOMPARE(closed, 1);
    QVERIFY(first->isVisible());
    QVERIFY(first->isWindow());
    QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));

    // Asked again: the same window, and the device windows closed again.
    QCOMPARE(MenuCommands::openProjectEditor(&owner, window, closeAll), first);
    QCOMPARE(closed, 2);

    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window, nullptr);

    ProjectPlatform *second = MenuCommands::openProjectEditor(&owner, window, closeAll);
    QVERIFY(second);
    QCOMPARE(window, second);
    QCOMPARE(closed, 3);
}

void TestMenuCommands::developerWindow()
{
    const QStringList keys{"subId", "devId", "protocol_format", "operate_code", "data_type", "append_data"};
    const QStringList values{"7", "200", "1", "0031", "0", "01,02"};
    for (int i = 0; i < 6; ++i)
        setConfig(QStringLiteral("developer"), keys.at(i), values.at(i));
    QWidget owner;
    Developer *window = nullptr;

    Developer *first = MenuCommands::openDeveloper(&owner, window);
    QVERIFY(first);
    QCOMPARE(window, first);
    QVERIFY(first->isVisible());
    QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(first->subnetEdit->text(), values.at(0));
    QCOMPARE(first->deviceEdit->text(), values.at(1));
    QCOMPARE(first->protocolFormat(), 1);
    QCOMPARE(first->operateEdit->text(), values.at(3));
    QVERIFY(first->radioHex->isChecked());
    QCOMPARE(first->dataEdit->text(), values.at(5));

    QCOMPARE(MenuCommands::openDeveloper(&owner, window), first);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window, nullptr);
    QVERIFY(MenuCommands::openDeveloper(&owner, window) != nullptr);
}

void TestMenuCommands::searchDialog_data()
{
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("pressAddAll");
    QTest::addColumn<bool>("reload");
    QTest::newRow("nothing found") << false << true << false;
    QTest::newRow("found, add all") << true << true << true;
    QTest::newRow("found, closed") << true << false << false;
}

void TestMenuCommands::searchDialog()
{
    QFETCH(bool, found);
    QFETCH(bool, pressAddAll);
    QFETCH(bool, reload);

    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_search")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_online")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) "
                                                "values(1,9,9,1,'9-9-old','old','','')")));
    const QString onlineBefore = sqlite(QStringLiteral("select * from tbl_online order by subnet_id,dev_id"));

    Runner runner;
    QStringList messages;
    runner.onExec = [&](QDialog *d) {
        auto *dlg = qobject_cast<SearchDlg *>(d);
        QVERIFY(dlg);
        connect(dlg, &SearchDlg::signalsMessage, [&](QString t, InfoAudioType k) {
            QCOMPARE(int(k), int(InfoAudioError));
            messages << t;
        });
        if (found) {
            // Two answers of a search, as the worker hands them over.
            for (quint8 dev : {3, 4})
                dlg->addItem(600, 1, dev, QStringLiteral("r'1"));
        }
        if (pressAddAll)
            dlg->pushButtonAddAll->click();
    };
    QCOMPARE(MenuCommands::runSearch(nullptr), reload);

    if (found && pressAddAll) {
        QVERIFY(messages.isEmpty());
        QCOMPARE(sqlite(QStringLiteral("select * from tbl_online order by subnet_id,dev_id")),
                 sqlite(QStringLiteral("select * from tbl_search order by subnet_id,dev_id")));
    } else {
        QCOMPARE(messages, pressAddAll ? QStringList{QStringLiteral("No devices!")} : QStringList());
        QCOMPARE(sqlite(QStringLiteral("select * from tbl_online order by subnet_id,dev_id")), onlineBefore);
    }
}

void TestMenuCommands::addressManager_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("accept");
    QTest::newRow("changed, closed with the window's button") << true << false;
    QTest::newRow("changed, accepted") << true << true;
    QTest::newRow("nothing changed, accepted") << false << true;
}

void TestMenuCommands::addressManager()
{
    QFETCH(bool, changed);
    QFETCH(bool, accept);
    Runner runner;
    runner.onExec = [&](QDialog *d) {
        auto *dlg = qobject_cast<ManageAddressDlg *>(d);
        QVERIFY(dlg);
        QVERIFY(!dlg->addressChanged);   // false at construction
        dlg->addressChanged = changed;
        if (accept)
            dlg->accept();
        else
            dlg->close();
    };
    QCOMPARE(MenuCommands::runAddressManager(nullptr), changed);
}

void TestMenuCommands::networkConfig_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("cloud server") << 1 << "10.1.2.3" << "" << "01-02-03-04-05-06-07-08" << "ab'1" << true;
    QTest::newRow("dns server") << 2 << "" << "gw.example.test" << "aa-bb-cc-dd-ee-ff-00-11" << "1234" << true;
    QTest::newRow("local network") << 0 << "" << "" << "" << "" << true;
    QTest::newRow("cloud without server") << 1 << "" << "" << "01-02-03-04-05-06-07-08" << "abcd" << false;
    QTest::newRow("bad mac") << 1 << "10.1.2.3" << "" << "01-02-03-04-05-06-07" << "abcd" << false;
    QTest::newRow("short password") << 1 << "10.1.2.3" << "" << "01-02-03-04-05-06-07-08" << "abc" << false;
}

void TestMenuCommands::networkConfig()
{
    QFETCH(int, style);
    QFETCH(QString, server);
    QFETCH(QString, domain);
    QFETCH(QString, mac);
    QFETCH(QString, password);
    QFETCH(bool, accepted);

    NetworkConfigDlg::setHostAddressSource([] { return QStringList{QStringLiteral("192.168.7.7")}; });
    auto restore = qScopeGuard([] { NetworkConfigDlg::setHostAddressSource(nullptr); });
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("update tbl_network set net_style=0,server_ip='',domain_name='',"
                                                "ip_port_mac='09-09-09-09-09-09-09-09',password='zzzz'")));
    gl_ip_port_mac = QStringLiteral("09-09-09-09-09-09-09-09");
    const QString before = sqlite(QStringLiteral("select * from tbl_network"));
    Runner runner;
    QString shownMac;
    runner.onExec = [&](QDialog *d) {
        auto *dlg = qobject_cast<NetworkConfigDlg *>(d);
        QVERIFY(dlg);
        shownMac = dlg->macText();   // filled by initDlgCtrl from the settings
        QCOMPARE(dlg->passwordEdit->echoMode(), QLineEdit::Password);
        dlg->styleGroup->button(style)->click();
        dlg->radioByStaticIp->click();
        dlg->serverCombo->setEditText(server);
        dlg->routerEdit->setText(domain);
        dlg->macCombo->setEditText(mac);
        dlg->passwordEdit->setText(password);
        dlg->pushButtonOk->click();
    };
    QCOMPARE(MenuCommands::runNetworkConfig(nullptr), accepted);
    QCOMPARE(shownMac, QStringLiteral("09-09-09-09-09-09-09-09"));
    if (accepted) {
        QCOMPARE(sqlite(QStringLiteral("select net_style,server_ip,domain_name,ip_port_mac,password,host_ip from tbl_network")),
                 QStringLiteral("%1|%2|%3|%4|%5|192.168.7.7").arg(style).arg(server, domain, mac, password));
        QCOMPARE(gl_net_style, style);
        QCOMPARE(gl_password, password);
    } else {
        QCOMPARE(sqlite(QStringLiteral("select * from tbl_network")), before);
    }
}

void TestMenuCommands::modalDialogsRun()
{
    Runner runner;
    MenuCommands::runConfigId(nullptr);
    MenuCommands::runBackup(nullptr);
    MenuCommands::runRestore(nullptr);
    MenuCommands::runGatewayUpgrade(nullptr);
    MenuCommands::runAbout(nullptr);
    QCOMPARE(runner.dialogsRun, (QStringList{"ConfigIdDlg", "MenuBackupDlg", "MenuRestoreDlg", "ZigbeeGatewayDlg", "AboutDlg"}));
}

void TestMenuCommands::softwareSubnetStored()
{
    Runner runner;
    runner.onExec = [](QDialog *d) {
        auto *dlg = qobject_cast<ConfigIdDlg *>(d);
        QVERIFY(dlg);
        dlg->subnetEdit->setText(QStringLiteral("12"));
        dlg->deviceEdit->setText(QStringLiteral("250"));
        dlg->pushButtonOk->click();
    };
    MenuCommands::runConfigId(nullptr);
    QString sub, dev;
    getConfig(QStringLiteral("address"), QStringLiteral("subId"), sub);
    getConfig(QStringLiteral("address"), QStringLiteral("devId"), dev);
    QCOMPARE(sub, QStringLiteral("12"));
    QCOMPARE(dev, QStringLiteral("250"));
    QCOMPARE(gl_subId, QStringLiteral("12"));
    QCOMPARE(int(gl_socket.subId()), 12);
    QCOMPARE(int(gl_socket.devId()), 250);
    gl_subId = QStringLiteral("1");
    gl_devId = QStringLiteral("254");
    gl_socket.setId(1, 254);
}

void TestMenuCommands::exportWithoutDevices()
{
    Runner runner;
    runner.savePath = QStringLiteral("/tmp/never.xlsx");
    SortTableWidget table;
    table.setColumnCount(6);
    QStringList messages;
    QList<int> kinds;
    MenuCommands::exportExcel(nullptr, &table, [&](const QString &t, InfoAudioType k) {
        messages << t;
        kinds << int(k);
    });
    QCOMPARE(messages, QStringList{QStringLiteral("No Devices!")});
    QCOMPARE(kinds, QList<int>{int(InfoAudioError)});
    QVERIFY(runner.saveAsked.isEmpty());
    QVERIFY(runner.dialogsRun.isEmpty());
}

void TestMenuCommands::exportSuggestedName()
{
    const QDateTime t(QDate(2026, 3, 4), QTime(5, 6, 7));
    QCOMPARE(MenuCommands::suggestedExportName(t), QStringLiteral("20260304050607.xlsx"));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{14}\\.xlsx$"))
                .match(MenuCommands::suggestedExportName(QDateTime::currentDateTime())).hasMatch());
}

void TestMenuCommands::exportCancelled()
{
    Runner runner;   // savePath empty: cancelled
    SortTableWidget table;
    table.setColumnCount(6);
    addRow(table, {"", "1", "2", "M", "c", "d"});
    QStringList messages;
    MenuCommands::exportExcel(nullptr, &table, [&](const QString &t, InfoAudioType) { messages << t; });
    QCOMPARE(runner.saveAsked.size(), 1);
    const QStringList parts = runner.saveAsked.first().split(QLatin1Char('|'));
    QCOMPARE(parts.at(0), QStringLiteral("Save As"));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{14}\\.xlsx$")).match(parts.at(1)).hasMatch());
    QCOMPARE(parts.at(2), QStringLiteral("Excel Files(*.xlsx *.xls)"));
    QVERIFY(messages.isEmpty());
    QVERIFY(runner.dialogsRun.isEmpty());
}

void TestMenuCommands::exportWritesWorkbook()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("devices.xlsx"));
    Runner runner;
    runner.savePath = path;
    SortTableWidget table;
    table.setColumnCount(6);
    addRow(table, {"", "1", "20", "DIM-4", "=1+1", "Lobby dimmer"});
    addRow(table, {"", "3", "254", "PANEL", QString::fromUtf8("Σαλόνι <&>"), ""});
    QStringList messages;
    runner.onExec = [&](QDialog *d) {
        auto *dlg = qobject_cast<ExcelDlg *>(d);
        QVERIFY(dlg);
        // The rows were copied when the export started: changing the live
        // list now does not reach the file.
        table.item(0, 3)->setText(QStringLiteral("CHANGED"));
        // The dialog closes itself once the workbook is written.
        QTRY_VERIFY_WITH_TIMEOUT(dlg->saved() && !dlg->threadRunning(), 10000);
    };
    MenuCommands::exportExcel(nullptr, &table, [&](const QString &t, InfoAudioType) { messages << t; });
    QCOMPARE(runner.dialogsRun, QStringList{QStringLiteral("ExcelDlg")});
    QVERIFY(messages.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("devices.xlsx")});

    QString out;
    QVERIFY(voqtest::runPython(QStringLiteral("import openpyxl,sys,json\n"
                                              "ws=openpyxl.load_workbook(sys.argv[1])['All devices']\n"
                                              "print(json.dumps([[c.value for c in r] for r in ws.iter_rows()]))"),
                               {path}, &out));
    const QJsonArray rows = QJsonDocument::fromJson(out.toUtf8()).array();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).toArray(), (QJsonArray{"Subnet ID", "Device ID", "Model", "Comment", "Description"}));
    QCOMPARE(rows.at(1).toArray(), (QJsonArray{"1", "20", "DIM-4", "=1+1", "Lobby dimmer"}));
    QCOMPARE(rows.at(2).toArray().at(3).toString(), QString::fromUtf8("Σαλόνι <&>"));
}

QTEST_MAIN(TestMenuCommands)
#include "tst_menucommands.moc"
