// The device search and the subnet filter list against simulated devices:
// the fast search (a device answering twice, an uncatalogued type, a device
// answering as 0/0 type 0), Add All read back with the sqlite3 program, the
// advanced and manual searches with the requests the simulator logged, the
// ID fields' clamping and the filter list's messages.
#include "BusDialogsTest.h"
#include "BusWaits.h"

#include "core/widgets/SortTableWidget.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "mainwindow/FilterSubnetDlg.h"
#include "mainwindow/SearchDlg.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

using namespace busdialogs;

namespace {

QJsonObject device(int subnet, int dev, int type, const char *remark, const QJsonObject &extra = {})
{
    QJsonObject p{{"subnet", subnet}, {"device", dev}, {"type", type}, {"remark", remark},
                  {"ops", QJsonArray{0x000E}}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

} // namespace

class TestDeviceSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fastSearchAndAddAll();
    void manualSearchKeepsStoredStatus();
    void advancedSearchRequests_data();
    void advancedSearchRequests();
    void manualSearchOfListedAddress();
    void remarkBytes_data();
    void remarkBytes();
    void idFieldsClamp_data();
    void idFieldsClamp();
    void closeQuestion_data();
    void closeQuestion();
    void filterListMessages_data();
    void filterListMessages();
    void filterListEdits();

private:
    SearchDlg *open();
    QStringList sentTargets(quint16 op);

    voqtest::BusSim m_sim;
    std::unique_ptr<SearchDlg> m_dlg;
    std::unique_ptr<Messages> m_messages;
};

void TestDeviceSearch::initTestCase()
{
    voqtest::startCore();
    const QJsonArray devices{
        device(1, 20, 428, "Hall", {{"memory", QJsonObject{}}}),
        device(1, 21, 0x1a2b, "Porch"),
        device(2, 5, 428, "Garage"),
        device(0, 0, 0, "nobody"),
    };
    QVERIFY2(openSimulatedBus(m_sim, devices), qPrintable(m_sim.error()));
    // 1/20 answers every request twice.
    QVERIFY(m_sim.setFaults(1, 20, QJsonObject{{"double", true}}));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("update tbl_map_type set model='VOQ-R8',desc='Relay' where type=428")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_map_type where type=6699")));   // 0x1a2b
}

void TestDeviceSearch::init()
{
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_online")));
    // A stored row of a found device (old data) and a stored silent device.
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral(
        "insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) values"
        "(0,1,20,428,'1-20-OLD','OLD','old',''),(1,3,7,600,'3-7-DIM','DIM','kept','d')")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_filter_subnet")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_filter_subnet(subnet_id) values(1),(255)")));
    m_sim.clearLog();
    m_messages = std::make_unique<Messages>();
}

void TestDeviceSearch::cleanup()
{
    if (m_dlg)
        waitIdle(m_dlg.get());
    m_dlg.reset();
}

SearchDlg *TestDeviceSearch::open()
{
    m_dlg = std::make_unique<SearchDlg>();
    m_messages->watch(m_dlg.get());
    m_dlg->show();
    return m_dlg.get();
}

QStringList TestDeviceSearch::sentTargets(quint16 op)
{
    QStringList out;
    for (const QByteArray &f : sentFrames(m_sim, op))
        out << QStringLiteral("%1/%2").arg(quint8(f[23])).arg(quint8(f[24]));
    out.removeDuplicates();     // a silent address is asked more than once
    return out;
}

void TestDeviceSearch::fastSearchAndAddAll()
{
    Answers answers;
    SearchDlg *dlg = open();
    dlg->pushButtonFastSearch->click();
    QVERIFY(dlg->threadRunning());
    QVERIFY(!dlg->pushButtonAddAll->isEnabled());
    QVERIFY(dlg->pushButtonStopSearch->isEnabled());
    dlg->pushButtonManualSearch_clicked();      // refused while the search runs
    waitIdle(dlg);

    QCOMPARE(sentTargets(0x000E), QStringList{"255/255"});
    QCOMPARE(dlg->resultTable->rowCount(), 3);
    QStringList rows;
    for (int r = 0; r < 3; ++r)
        rows << QStringList{dlg->resultTable->item(r, 1)->text(), dlg->resultTable->item(r, 2)->text(),
                            dlg->resultTable->item(r, 3)->text(), dlg->resultTable->item(r, 4)->text(),
                            dlg->resultTable->item(r, 5)->text()}.join('|');
    rows.sort();
    QCOMPARE(rows, (QStringList{"1|20|VOQ-R8|Hall|Relay", "1|21|0X1A2B|Porch|", "2|5|VOQ-R8|Garage|Relay"}));
    QCOMPARE(dlg->countLabel->text(), QStringLiteral("Total Devices: 3"));
    QCOMPARE(m_messages->texts(), QStringList{"Working...,please wait for moment!"});

    const QString searchOrder = sql("select subnet_id||'-'||dev_id from tbl_search order by rowid");
    dlg->pushButtonAddAll->click();
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    // The found devices in the order they answered, then the kept one.
    QCOMPARE(searchOrder.split('\n').size(), 3);
    QCOMPARE(sql("select subnet_id||'-'||dev_id from tbl_online order by rowid"), searchOrder + "\n3-7");
    QCOMPARE(sql("select status||'|'||model||'|'||remark||'|'||info from tbl_online where subnet_id=1 and dev_id=20"),
             QStringLiteral("1|VOQ-R8|Hall|1-20-VOQ-R8"));
    QCOMPARE(sql("select status||'|'||model||'|'||info||'|'||desc from tbl_online where subnet_id=1 and dev_id=21"),
             QStringLiteral("1|0X1A2B|1-21-0X1A2B|"));
    QCOMPARE(sql("select status||'|'||remark from tbl_online where subnet_id=3 and dev_id=7"), QStringLiteral("0|kept"));
    QCOMPARE(sql("select count(*) from tbl_online where subnet_id=0"), QStringLiteral("0"));
    QVERIFY(answers.asked.isEmpty());
}

void TestDeviceSearch::manualSearchKeepsStoredStatus()
{
    SearchDlg *dlg = open();
    dlg->manualSubnetEdit->setText("1");
    dlg->manualDeviceEdit->setText("21");
    dlg->pushButtonManualSearch->click();
    waitIdle(dlg);
    QCOMPARE(sentTargets(0x000E), QStringList{"1/21"});
    QCOMPARE(dlg->resultTable->rowCount(), 1);
    // A silent address: the message, no row.
    dlg->manualDeviceEdit->setText("99");
    dlg->pushButtonManualSearch->click();
    waitIdle(dlg);
    QCOMPARE(m_messages->texts(), QStringList{"The device is not on-line, you can not add!"});
    QCOMPARE(dlg->resultTable->rowCount(), 1);
    dlg->pushButtonAddAll->click();
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QCOMPARE(sql("select subnet_id||'-'||dev_id||'|'||status from tbl_online order by rowid"),
             QStringLiteral("1-21|1\n1-20|0\n3-7|1"));
}

void TestDeviceSearch::advancedSearchRequests_data()
{
    QTest::addColumn<QString>("subnet");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("rows");
    QTest::newRow("10 to 10") << "1" << "10" << "10" << QStringList{"1/10"} << QStringList() << 0;
    QTest::newRow("20 to 21") << "1" << "20" << "21" << QStringList{"1/20", "1/21"} << QStringList() << 2;
    QTest::newRow("20 to 19") << "1" << "20" << "19" << QStringList() << QStringList{"Invalid device id range!"} << 0;
    QTest::newRow("20 to 10") << "1" << "20" << "10" << QStringList() << QStringList{"Invalid device id range!"} << 0;
    QTest::newRow("no last id") << "1" << "20" << "" << QStringList() << QStringList{"Please input device id!"} << 0;
    QTest::newRow("subnet 255: fast search") << "255" << "" << "" << QStringList{"255/255"} << QStringList() << 3;
    QTest::newRow("empty subnet list") << "" << "1" << "2" << QStringList() << QStringList{"Please add subnet id firstly!"} << 0;
}

void TestDeviceSearch::advancedSearchRequests()
{
    QFETCH(QString, subnet);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QStringList, targets);
    QFETCH(QStringList, messages);
    QFETCH(int, rows);
    // Each address gets five short tries: on a busy machine the simulated
    // device's answer could come after all of them. The real waits count
    // the same tries and rows.
    voqtest::RealBusWaits waits;
    if (subnet.isEmpty())
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_filter_subnet")));
    SearchDlg *dlg = open();
    if (!subnet.isEmpty())
        dlg->subnetBox->setCurrentIndex(dlg->subnetBox->findText(subnet));
    QCOMPARE(dlg->subnetBox->currentText(), subnet);
    dlg->firstIdEdit->setText(first);
    dlg->lastIdEdit->setText(last);
    dlg->pushButtonAdvancedSearch->click();
    waitIdle(dlg);
    QCOMPARE(sentTargets(0x000E), targets);
    QCOMPARE(m_messages->texts(), messages);
    QCOMPARE(dlg->resultTable->rowCount(), rows);
    if (QByteArray(QTest::currentDataTag()) == "10 to 10")
        QCOMPARE(sentFrames(m_sim, 0x000E).size(), 5);     // a silent address: 5 tries
}

void TestDeviceSearch::manualSearchOfListedAddress()
{
    SearchDlg *dlg = open();
    dlg->pushButtonFastSearch->click();
    waitIdle(dlg);
    m_sim.clearLog();
    dlg->manualSubnetEdit->setText("2");
    dlg->manualDeviceEdit->setText("5");
    dlg->pushButtonManualSearch->click();
    QCOMPARE(m_messages->texts(), QStringList{"The device has existed!"});
    QVERIFY(!dlg->threadRunning());
    QTest::qWait(50);
    QCOMPARE(sentTargets(0x000E), QStringList());
    // Empty fields, in the order they are checked.
    dlg->manualSubnetEdit->clear();
    dlg->pushButtonManualSearch->click();
    dlg->manualSubnetEdit->setText("2");
    dlg->manualDeviceEdit->clear();
    dlg->pushButtonManualSearch->click();
    QCOMPARE(m_messages->texts(),
             (QStringList{"The device has existed!", "Please input subnet id!", "Please input device id!"}));
}

void TestDeviceSearch::remarkBytes_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("remark");
    QTest::newRow("trailing 0xFF") << QByteArray("Hall\xff\xff\xff", 7) << "Hall";
    QTest::newRow("zero ends it") << QByteArray("Ki\0tchen", 8) << "Ki";
    QTest::newRow("short reply") << QByteArray("Abc") << "Abc";
    QTest::newRow("20 bytes") << QByteArray("ABCDEFGHIJKLMNOPQRST") << "ABCDEFGHIJKLMNOPQRST";
    QTest::newRow("21 bytes: the 21st is not taken") << QByteArray("ABCDEFGHIJKLMNOPQRSTU") << "ABCDEFGHIJKLMNOPQRST";
    QTest::newRow("utf-8") << QString::fromUtf8("Σαλόνι").toUtf8() << QString::fromUtf8("Σαλόνι");
}

void TestDeviceSearch::remarkBytes()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, remark);
    const quint8 ip[4] = {127, 0, 0, 1};
    const QByteArray frame = BusFrame::buildStandard(ip, 1, 2, 428, 0x000F, 1, 254, data);
    QCOMPARE(SearchDlg::remarkOf(ReplyView(reinterpret_cast<const quint8 *>(frame.constData()), frame.size())), remark);
}

void TestDeviceSearch::idFieldsClamp_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("afterLeaving");
    QTest::newRow("254") << "254" << "254" << "254";
    QTest::newRow("255") << "255" << "255" << "255";
    QTest::newRow("256") << "256" << "255" << "255";
    QTest::newRow("300") << "300" << "255" << "255";
    QTest::newRow("emptied") << "" << "" << "0";
    QTest::newRow("letters stay") << "ab" << "ab" << "ab";
}

void TestDeviceSearch::idFieldsClamp()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, afterLeaving);
    SearchDlg *dlg = open();
    for (QLineEdit *edit : {dlg->firstIdEdit, dlg->lastIdEdit, dlg->manualSubnetEdit, dlg->manualDeviceEdit}) {
        edit->setText("7");
        edit->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
        emit edit->editingFinished();
        QCOMPARE(edit->text(), afterLeaving);
    }
}

void TestDeviceSearch::closeQuestion_data()
{
    QTest::addColumn<bool>("search");
    QTest::addColumn<int>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("online");
    QTest::newRow("no results: no question") << false << int(QMessageBox::Yes) << int(QDialog::Rejected) << "1-20|0\n3-7|1";
    QTest::newRow("No keeps the list") << true << int(QMessageBox::No) << int(QDialog::Rejected) << "1-20|0\n3-7|1";
    QTest::newRow("Yes adds them") << true << int(QMessageBox::Yes) << int(QDialog::Accepted) << "1-21|1\n1-20|0\n3-7|1";
}

void TestDeviceSearch::closeQuestion()
{
    QFETCH(bool, search);
    QFETCH(int, reply);
    QFETCH(int, result);
    QFETCH(QString, online);
    Answers answers;
    answers.reply = QMessageBox::StandardButton(reply);
    SearchDlg *dlg = open();
    if (search) {
        dlg->manualSubnetEdit->setText("1");
        dlg->manualDeviceEdit->setText("21");
        dlg->pushButtonManualSearch->click();
        waitIdle(dlg);
    }
    dlg->pushButtonExit->click();
    QCOMPARE(answers.asked, search ? QStringList{"warning|The devices are not on the list of online devices. Do you want to add them now?"}
                                   : QStringList());
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->result(), result);
    QCOMPARE(sql("select subnet_id||'-'||dev_id||'|'||status from tbl_online order by rowid"), online);
}

void TestDeviceSearch::filterListMessages_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectRow");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("changed");
    // The list holds 1 and 255 (rows 0 and 1).
    QTest::newRow("add empty") << "add" << "" << -1 << "Please input subnet id!" << "1,255" << false;
    QTest::newRow("add stored") << "add" << "255" << -1 << "Subnet ID has been existed!" << "1,255" << false;
    QTest::newRow("add new") << "add" << "7" << -1 << "" << "1,7,255" << true;
    QTest::newRow("add 0") << "add" << "0" << -1 << "" << "0,1,255" << true;
    QTest::newRow("edit without selection") << "edit" << "9" << -1 << "Please select subnet firstly" << "1,255" << false;
    QTest::newRow("edit empty") << "edit" << "" << 0 << "Please input subnet id!" << "1,255" << false;
    QTest::newRow("edit to another stored") << "edit" << "255" << 0 << "Subnet ID has been existed!" << "1,255" << false;
    QTest::newRow("edit to its own value") << "edit" << "1" << 0 << "" << "1,255" << true;
    QTest::newRow("edit to a new value") << "edit" << "9" << 0 << "" << "9,255" << true;
    QTest::newRow("delete without selection") << "delete" << "" << -1 << "Please select the subnet you want to delete" << "1,255" << false;
    QTest::newRow("delete") << "delete" << "" << 1 << "" << "1" << true;
}

void TestDeviceSearch::filterListMessages()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(int, selectRow);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    QFETCH(bool, changed);
    Answers answers;
    FilterSubnetDlg dlg;
    Messages messages;
    messages.watch(&dlg);
    dlg.show();
    QCOMPARE(dlg.list->rowCount(), 2);
    if (selectRow >= 0)
        dlg.list->selectRow(selectRow);
    dlg.subnetEdit->setText(text);
    QPushButton *button = action == "add" ? dlg.pushButtonAdd : action == "edit" ? dlg.pushButtonEdit : dlg.pushButtonDelete;
    button->click();
    QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(sql("select group_concat(subnet_id) from (select subnet_id from tbl_filter_subnet order by subnet_id)"), stored);
    QCOMPARE(dlg.changed, changed);
    if (action == "delete" && selectRow >= 0)
        QCOMPARE(answers.asked, QStringList{"Warning|You try to delete the selected subnet,are you sure?"});
    QCOMPARE(dlg.list->rowCount(), stored.split(',').size());
}

void TestDeviceSearch::filterListEdits()
{
    // "300" shows "255", an emptied field "0"; a click copies the row.
    FilterSubnetDlg dlg;
    dlg.show();
    dlg.subnetEdit->setText("300");
    QCOMPARE(dlg.subnetEdit->text(), QStringLiteral("255"));
    dlg.subnetEdit->clear();
    emit dlg.subnetEdit->editingFinished();
    QCOMPARE(dlg.subnetEdit->text(), QStringLiteral("0"));
    dlg.itemClicked(dlg.list->item(1, 0));
    QCOMPARE(dlg.subnetEdit->text(), QStringLiteral("255"));

    // The opener refills its box after an add, first entry selected.
    Answers answers;
    answers.onExec = [](QDialog *d) {
        auto *filter = qobject_cast<FilterSubnetDlg *>(d);
        QVERIFY(filter);
        filter->subnetEdit->setText("0");
        filter->pushButtonAdd->click();
        filter->pushButtonExit->click();
    };
    SearchDlg *search = open();
    QCOMPARE(search->subnetBox->count(), 2);
    search->subnetBox->setCurrentIndex(1);
    search->pushButtonSubnet->click();
    QCOMPARE(answers.dialogs, QStringList{"FilterSubnetDlg"});
    QCOMPARE(search->subnetBox->count(), 3);
    QCOMPARE(search->subnetBox->currentText(), QStringLiteral("0"));
}

QTEST_MAIN(TestDeviceSearch)
#include "tst_devicesearch.moc"
