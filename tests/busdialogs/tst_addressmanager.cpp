// The address manager against simulated devices: two devices at one address
// with different MACs (two yellow rows), the change by MAC (0xF005 with the
// MAC bytes and the new address, the hub signal, the marks cleared), an edit
// followed by a header sort, a time-out in the middle of three changes, the
// subnet filter of the search, and detection with its save question.
#include "BusDialogsTest.h"
#include "BusWaits.h"

#include "controls/EditListCtrl.h"
#include "core/widgets/ThreadLabel.h"
#include "mainwindow/ManageAddressDlg.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using namespace busdialogs;

namespace {

QJsonObject device(int subnet, int dev, const char *mac, const QJsonObject &memory = {})
{
    return QJsonObject{{"subnet", subnet}, {"device", dev}, {"type", 428}, {"mac", mac},
                       {"memory", memory}, {"ops", QJsonArray{0xF003, 0xF005, 0xE5F5, 0xE5F7}}};
}

struct Update {
    int newSubnet, newDevice, type, oldSubnet, oldDevice;
};

} // namespace

class TestAddressManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sharedAddressMovedByMac();
    void editBeforeHeaderSortIsSaved();
    void timeOutInTheMiddle();
    void searchSubnetFilter_data();
    void searchSubnetFilter();
    void saveWithoutEditsDoesNothing();
    void detectAndSave_data();
    void detectAndSave();
    void closeWithEdits();

private:
    ManageAddressDlg *open();
    void search(const QString &subnet = QStringLiteral("1"));
    int rowOfMac(const QString &mac) const;
    void edit(int row, int column, const QString &text);
    QStringList yellowRows() const;
    QList<Update> updates() const;

    voqtest::BusSim m_sim;
    std::unique_ptr<ManageAddressDlg> m_dlg;
    std::unique_ptr<Messages> m_messages;
    std::unique_ptr<QSignalSpy> m_updates;
};

void TestAddressManager::initTestCase()
{
    voqtest::startCore();
    QVERIFY2(openSimulatedBus(m_sim, {}), qPrintable(m_sim.error()));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("update tbl_map_type set model='VOQ-R8',desc='Relay' where type=428")));
}

void TestAddressManager::init()
{
    // A fresh bus for every case: the devices keep the addresses they are given.
    m_sim.stop();
    const QJsonArray devices{
        device(1, 30, "53430000000000a1"), device(1, 30, "53430000000000a2"), device(1, 31, "53430000000000b1"),
        device(1, 32, "53430000000000c1"), device(2, 40, "53430000000000d1"),
        device(3, 50, "53430000000000e1", QJsonObject{{"detect", true}}),
    };
    QVERIFY2(openSimulatedBus(m_sim, devices), qPrintable(m_sim.error()));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_filter_subnet")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_filter_subnet(subnet_id) values(1),(2),(255)")));
    m_messages = std::make_unique<Messages>();
    m_updates = std::make_unique<QSignalSpy>(&gl_socket, &BroadcastSocket::signalsUpdateAddress);
}

void TestAddressManager::cleanup()
{
    if (m_dlg)
        waitIdle(m_dlg.get());
    m_dlg.reset();
}

ManageAddressDlg *TestAddressManager::open()
{
    m_dlg = std::make_unique<ManageAddressDlg>();
    m_messages->watch(m_dlg.get());
    m_dlg->show();
    return m_dlg.get();
}

void TestAddressManager::search(const QString &subnet)
{
    m_dlg->subnetBox->setCurrentIndex(m_dlg->subnetBox->findText(subnet));
    QCOMPARE(m_dlg->subnetBox->currentText(), subnet);
    m_dlg->pushButtonSearch->click();
    QVERIFY(m_dlg->threadRunning());
    QVERIFY(m_dlg->pushButtonStop->isEnabled());
    QVERIFY(!m_dlg->pushButtonSave->isEnabled());
    waitIdle(m_dlg.get());
    m_sim.clearLog();
}

int TestAddressManager::rowOfMac(const QString &mac) const
{
    for (int r = 0; r < m_dlg->table->rowCount(); ++r)
        if (m_dlg->table->item(r, ManageAddressDlg::ColMac)->text() == mac)
            return r;
    return -1;
}

void TestAddressManager::edit(int row, int column, const QString &text)
{
    // What the cell editor does when editing ends.
    m_dlg->table->item(row, column)->setText(text);
    emit m_dlg->table->listCtrlDataChanged(text, column);
}

QStringList TestAddressManager::yellowRows() const
{
    QStringList out;
    for (int r = 0; r < m_dlg->table->rowCount(); ++r) {
        QTableWidgetItem *status = m_dlg->table->item(r, 0);
        QTableWidgetItem *mac = m_dlg->table->item(r, ManageAddressDlg::ColMac);
        const bool marked = status->data(Qt::UserRole).toInt() == 1;
        const bool yellow = mac->background().color() == QColor(Qt::yellow);
        if (marked != yellow)
            return {QStringLiteral("mark and colour differ in row %1").arg(r)};
        if (marked)
            out << mac->text();
    }
    out.sort();
    return out;
}

QList<Update> TestAddressManager::updates() const
{
    QList<Update> out;
    for (const QList<QVariant> &args : *m_updates)
        out.append({args[0].toInt(), args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4].toInt()});
    return out;
}

void TestAddressManager::sharedAddressMovedByMac()
{
    ManageAddressDlg *dlg = open();
    search();
    QCOMPARE(dlg->table->rowCount(), 4);
    QCOMPARE(dlg->countLabel->text(), QStringLiteral("Total Devices: 4"));
    const int row = rowOfMac("53.43.00.00.00.00.00.A2");
    QVERIFY(row >= 0);
    QCOMPARE(dlg->table->item(row, ManageAddressDlg::ColModel)->text(), QStringLiteral("VOQ-R8"));
    QCOMPARE(dlg->table->item(row, ManageAddressDlg::ColDescription)->text(), QStringLiteral("Relay"));
    QCOMPARE(yellowRows(), (QStringList{"53.43.00.00.00.00.00.A1", "53.43.00.00.00.00.00.A2"}));

    edit(row, ManageAddressDlg::ColDevice, "45");
    QVERIFY(dlg->edited());
    // The writes are counted: the answering device is waited for as on a
    // real bus, so that a late answer never makes the tool write again.
    voqtest::RealBusWaits waits;
    dlg->pushButtonSave->click();
    waitIdle(dlg);

    const QList<QByteArray> sent = sentFrames(m_sim, 0xF005);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].mid(16, 1).toHex(), QByteArray("15"));                         // length byte 21
    QCOMPARE(sent[0].mid(23, 2).toHex(), QByteArray("011e"));                       // to 1/30
    QCOMPARE(dataOf(sent[0]).toHex(), QByteArray("53430000000000a2012d"));         // MAC, 1, 45
    QCOMPARE(updates().size(), 1);
    const Update u = updates().first();
    QCOMPARE((QList<int>{u.newSubnet, u.newDevice, u.type, u.oldSubnet, u.oldDevice}), (QList<int>{1, 45, 428, 1, 30}));
    QCOMPARE(m_sim.state(1, 45).value("mac").toString(), QStringLiteral("53430000000000a2"));
    QCOMPARE(m_messages->texts(), QStringList{"Success!"});
    QCOMPARE(m_messages->shown.first().type, int(InfoAudioSuccess));
    QCOMPARE(yellowRows(), QStringList());
    QVERIFY(dlg->addressChanged);
    QVERIFY(!dlg->edited());
}

void TestAddressManager::editBeforeHeaderSortIsSaved()
{
    ManageAddressDlg *dlg = open();
    search();
    const int row = rowOfMac("53.43.00.00.00.00.00.B1");
    edit(row, ManageAddressDlg::ColSubnet, "9");
    // A header click sorts by device ID descending the second time.
    dlg->table->horizontalHeader()->sectionClicked(ManageAddressDlg::ColDevice);
    QTest::qWait(150);
    dlg->table->horizontalHeader()->sectionClicked(ManageAddressDlg::ColMac);
    QTest::qWait(150);
    QCOMPARE(rowOfMac("53.43.00.00.00.00.00.B1") >= 0, true);
    // The writes are counted: the answering device is waited for as on a
    // real bus, so that a late answer never makes the tool write again.
    voqtest::RealBusWaits waits;
    dlg->pushButtonSave->click();
    waitIdle(dlg);
    const QList<QByteArray> sent = sentFrames(m_sim, 0xF005);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].mid(23, 2).toHex(), QByteArray("011f"));                       // known address 1/31
    QCOMPARE(dataOf(sent[0]).toHex(), QByteArray("53430000000000b1091f"));
    QCOMPARE(m_messages->texts(), QStringList{"Success!"});
    const int moved = rowOfMac("53.43.00.00.00.00.00.B1");
    QCOMPARE(dlg->table->item(moved, ManageAddressDlg::ColSubnet)->data(ManageAddressDlg::KnownRole).toInt(), 9);
}

void TestAddressManager::timeOutInTheMiddle()
{
    ManageAddressDlg *dlg = open();
    search();
    QVERIFY(m_sim.setFaults(1, 31, QJsonObject{{"silent", true}}));
    const int a = rowOfMac("53.43.00.00.00.00.00.A1");
    const int b = rowOfMac("53.43.00.00.00.00.00.B1");
    const int c = rowOfMac("53.43.00.00.00.00.00.C1");
    // Rows in table order: the change of the middle changed row times out.
    QList<int> order{a, b, c};
    std::sort(order.begin(), order.end());
    QCOMPARE(order, (QList<int>{a, b, c}));
    edit(a, ManageAddressDlg::ColDevice, "60");
    edit(b, ManageAddressDlg::ColDevice, "61");
    edit(c, ManageAddressDlg::ColDevice, "62");
    dlg->pushButtonSave->click();
    waitIdle(dlg);

    QStringList targets;
    for (const QByteArray &f : sentFrames(m_sim, 0xF005))
        targets << QString::number(quint8(f[24]));
    QCOMPARE(targets, (QStringList{"30", "31", "31", "31"}));      // 3 tries to the silent one, none to 1/32
    QCOMPARE(m_messages->texts(), QStringList{"Change Device Address 1-31 To 1-61 (Time Out)!"});
    QCOMPARE(updates().size(), 1);
    QCOMPARE(updates().first().newDevice, 60);
    QCOMPARE(dlg->table->item(a, ManageAddressDlg::ColDevice)->text(), QStringLiteral("60"));
    QCOMPARE(dlg->table->item(b, ManageAddressDlg::ColDevice)->text(), QStringLiteral("31"));
    QCOMPARE(dlg->table->item(c, ManageAddressDlg::ColDevice)->text(), QStringLiteral("62"));
    QVERIFY(!dlg->addressChanged);
    QVERIFY(dlg->edited());
}

void TestAddressManager::searchSubnetFilter_data()
{
    QTest::addColumn<QString>("subnet");
    QTest::addColumn<int>("rows");
    QTest::newRow("subnet 1") << "1" << 4;
    QTest::newRow("subnet 2") << "2" << 1;
    QTest::newRow("255: every subnet") << "255" << 6;
}

void TestAddressManager::searchSubnetFilter()
{
    QFETCH(QString, subnet);
    QFETCH(int, rows);
    ManageAddressDlg *dlg = open();
    search(subnet);
    QCOMPARE(dlg->table->rowCount(), rows);
}

void TestAddressManager::saveWithoutEditsDoesNothing()
{
    ManageAddressDlg *dlg = open();
    dlg->pushButtonSave->click();
    search();
    dlg->pushButtonSave->click();
    QTest::qWait(50);
    QVERIFY(!dlg->threadRunning());
    QCOMPARE(m_messages->texts(), QStringList());
    QCOMPARE(sentFrames(m_sim, 0xF005).size(), 0);
    // Without a subnet in the box the search is refused; detection is not.
    dlg->subnetBox->clear();
    dlg->pushButtonSearch->click();
    QCOMPARE(m_messages->texts(), QStringList{"Please add subnet id firstly!"});
}

void TestAddressManager::detectAndSave_data()
{
    QTest::addColumn<int>("reply");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("cell");
    QTest::newRow("Yes, accepted") << int(QMessageBox::Yes) << "f8" << QStringList{"Success!"} << "70";
    QTest::newRow("Yes, refused") << int(QMessageBox::Yes) << "f5"
                                  << QStringList{"Failed To Change Detect Address 3-50 To 3-70!"} << "50";
    QTest::newRow("No restores the cell") << int(QMessageBox::No) << "f8" << QStringList() << "50";
}

void TestAddressManager::detectAndSave()
{
    QFETCH(int, reply);
    QFETCH(QString, result);
    QFETCH(QStringList, messages);
    QFETCH(QString, cell);
    QVERIFY(m_sim.command({{"cmd", "set"}, {"device", QJsonArray{3, 50}},
                           {"values", QJsonObject{{"memory", QJsonObject{{"detect", true}, {"detect_result", result}}}}}})
                .value("ok").toBool());
    Answers answers;
    answers.reply = QMessageBox::StandardButton(reply);
    ManageAddressDlg *dlg = open();
    dlg->pushButtonDetectAddress->click();
    waitIdle(dlg);
    QCOMPARE(sentFrames(m_sim, 0xE5F5).size(), 1);
    QCOMPARE(dlg->table->rowCount(), 1);
    QCOMPARE(dlg->table->item(0, ManageAddressDlg::ColMac)->text(), QString());
    edit(0, ManageAddressDlg::ColDevice, "70");
    dlg->pushButtonSave->click();
    waitIdle(dlg);
    QCOMPARE(answers.asked,
             QStringList{"warning|This will modify the Subnet ID/Device ID address of the device,do you want to save it?"});
    const QList<QByteArray> sent = sentFrames(m_sim, 0xE5F7);
    QCOMPARE(sent.size(), reply == QMessageBox::Yes ? 1 : 0);
    if (!sent.isEmpty()) {
        QCOMPARE(sent[0].mid(16, 1).toHex(), QByteArray("0d"));
        QCOMPARE(sent[0].mid(23, 2).toHex(), QByteArray("ffff"));
        QCOMPARE(dataOf(sent[0]).toHex(), QByteArray("0346"));
    }
    QCOMPARE(m_messages->texts(), messages);
    QCOMPARE(dlg->table->item(0, ManageAddressDlg::ColDevice)->text(), cell);
    QCOMPARE(updates().size(), messages == QStringList{"Success!"} ? 1 : 0);
    QCOMPARE(dlg->edited(), result != "f8" && reply == QMessageBox::Yes);
}

void TestAddressManager::closeWithEdits()
{
    Answers answers;
    ManageAddressDlg *dlg = open();
    search();
    edit(rowOfMac("53.43.00.00.00.00.00.C1"), ManageAddressDlg::ColDevice, "80");
    answers.reply = QMessageBox::Yes;
    dlg->pushButtonExit->click();
    QCOMPARE(answers.asked, QStringList{QString::fromUtf8("warning|The data has been changed, do you want to save it\xEF\xBC\x9F")});
    QVERIFY(dlg->isVisible());          // stays open while the save runs
    waitIdle(dlg);
    QCOMPARE(sentFrames(m_sim, 0xF005).size(), 1);
    QVERIFY(dlg->addressChanged);
    dlg->pushButtonExit->click();       // nothing left to save: closes without a question
    QCOMPARE(answers.asked.size(), 1);
    QVERIFY(!dlg->isVisible());
}

QTEST_MAIN(TestAddressManager)
#include "tst_addressmanager.moc"
