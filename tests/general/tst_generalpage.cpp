// The General pages against simulated devices of type 428 (8-channel relay
// module): the read chain and its order, comment and address changes with
// their device-list rows (read back with the sqlite3 tool), the device
// picker, the address fields' clamping and every framework message.
#include "BusSim.h"
#include "TestApp.h"
#include "worker/WorkerTestSeams.h"

#include "app/startup/Startup.h"
#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"
#include "database/DatabaseInit.h"
#include "device/MainPlatform.h"
#include "device/PageRegistry.h"
#include "mainwindow/ToolProjectAddress.h"
#include "pages/general/GeneralTemplate0.h"
#include "pages/general/GeneralTemplate1.h"
#include "pages/general/ManualProgrammingGroup.h"

#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const char kNotRead[] = "Data have not been read yet,it can not be modified,Please read again!";

QJsonObject relay(int device, const char *remark, const char *manual)
{
    return QJsonObject{{"subnet", 1},
                       {"device", device},
                       {"type", 428},
                       {"firmware", "VOQ-R8 V2.05"},
                       {"remark", remark},
                       {"mac", QStringLiteral("53430001020304%1").arg(device, 2, 16, QLatin1Char('0'))},
                       {"memory", QJsonObject{{"manual", manual}}},
                       // The write's reply carries nothing the page looks at.
                       {"replies", QJsonObject{{"0x0282", "f8"}}}};
}

quint16 opOf(const QByteArray &frame)
{
    return frame.size() > 22 ? quint16(quint8(frame[21]) << 8 | quint8(frame[22])) : 0;
}

QByteArray dataOf(const QByteArray &frame)
{
    return frame.size() >= 27 ? frame.mid(25, quint8(frame[16]) - 11) : QByteArray();
}

struct Message {
    QString text;
    int type;
};

enum Action { Read, SaveComment, SaveAddress, SaveManual, SaveAddressAfterMacFailure };

} // namespace

Q_DECLARE_METATYPE(Action)

class TestGeneralPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readChainInOrder();
    void manualFlagRead_data();
    void manualFlagRead();
    void manualFlagSave_data();
    void manualFlagSave();
    void commentSave_data();
    void commentSave();
    void addressChangeMovesRowAndRetitlesWindow();
    void pickerRefillNeverReads();
    void pickingAnotherDeviceReadsIt();
    void addressFieldClamping_data();
    void addressFieldClamping();
    void emptyAddressFieldRefused_data();
    void emptyAddressFieldRefused();
    void frameworkMessages_data();
    void frameworkMessages();
    void generalTemplate0HasNoGroups();
    void cleanupTestCase();

private:
    QString sql(const QString &query);
    GeneralTemplate1 *openPage(int device);
    void waitIdle(MyDialog *page);
    QList<quint16> sentOps();
    QList<QByteArray> sentFrames(quint16 op);
    QStringList messageTexts() const;

    voqtest::BusSim m_sim;
    std::unique_ptr<GeneralTemplate1> m_page;
    QList<Message> m_messages;
    std::unique_ptr<RecordingSound> m_sound;
};

void TestGeneralPage::initTestCase()
{
    voqtest::startCore();
    const QJsonArray devices{relay(20, "Hall", "00"), relay(21, "Stairs", "01"), relay(40, "Porch", "00"),
                             relay(41, "Garage", "00")};
    QVERIFY2(m_sim.start(devices), qPrintable(m_sim.error()));
    BroadcastSocket::setTimeoutScale(0.05);
    gl_net_style = 0;
    gl_host_ip = QStringLiteral("192.168.1.20");
    BusEndpoints e;
    e.bindPort = 0;
    e.udpPort = m_sim.udpPort();
    e.peerOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    gl_socket.setEndpoints(e);
    gl_socket.setId(1, 254);
    QVERIFY(gl_socket.createSocket());
    // The catalogue model of the type, which a moved device-list row takes.
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("update tbl_map_type set model='VOQ-R8' where type=428")));
}

void TestGeneralPage::init()
{
    gl_sqlite3db.execDML(QStringLiteral("delete from tbl_online"));
    const QList<QVariantList> rows{{1, 20, 428, "1-20-VOQ-R8", "VOQ-R8"},
                                   {1, 21, 428, "1-21-VOQ-R8", "VOQ-R8"},
                                   {1, 40, 428, "1-40-VOQ-R8", "VOQ-R8"},
                                   {1, 41, 428, "1-41-VOQ-R8", "VOQ-R8"},
                                   {1, 5, 600, "1-5-VOQ-D6", "VOQ-D6"}};
    for (const QVariantList &row : rows)
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc)"
                                                    " values(0,?,?,?,?,?,'','')"),
                                     row));
    m_sim.command({{"cmd", "faults"}, {"device", "all"}, {"faults", QJsonObject()}});
    m_sim.clearLog();
    m_messages.clear();
    m_sound = std::make_unique<RecordingSound>();
}

void TestGeneralPage::cleanup()
{
    if (m_page)
        waitIdle(m_page.get());
    m_page.reset();
    m_sound.reset();
}

QString TestGeneralPage::sql(const QString &query)
{
    return voqtest::sqliteCli(toolDatabasePath(), query);
}

GeneralTemplate1 *TestGeneralPage::openPage(int device)
{
    m_page = std::make_unique<GeneralTemplate1>();
    m_page->setDeviceInfo(1, device, 428, QStringLiteral("1-%1-VOQ-R8").arg(device), QStringLiteral("VOQ-R8"), QString());
    connect(m_page.get(), &MyDialog::signalsMessage, this,
            [this](QString text, InfoAudioType type) { m_messages.append({text, int(type)}); });
    m_page->show();
    return m_page.get();
}

void TestGeneralPage::waitIdle(MyDialog *page)
{
    QTRY_VERIFY_WITH_TIMEOUT(!page->threadRunning(), 15000);
    QTest::qWait(30);   // queued signals of the task
}

QList<quint16> TestGeneralPage::sentOps()
{
    QList<quint16> ops;
    for (const QByteArray &frame : m_sim.frames(QStringLiteral("in")))
        ops << opOf(frame);
    return ops;
}

QList<QByteArray> TestGeneralPage::sentFrames(quint16 op)
{
    QList<QByteArray> out;
    for (const QByteArray &frame : m_sim.frames(QStringLiteral("in")))
        if (opOf(frame) == op)
            out << frame;
    return out;
}

QStringList TestGeneralPage::messageTexts() const
{
    QStringList texts;
    for (const Message &m : m_messages)
        texts << m.text;
    return texts;
}

void TestGeneralPage::readChainInOrder()
{
    GeneralTemplate1 *page = openPage(20);
    QSignalSpy reports(page, &MyDialog::tabWidgetChanged);
    page->updateDevlist();
    page->refresh();
    QVERIFY(page->threadRunning());
    QVERIFY(!page->commentSave()->isEnabled());
    QVERIFY(page->commentEdit()->isEnabled());
    waitIdle(page);

    QCOMPARE(sentOps(), (QList<quint16>{0xEFFD, 0x000E, 0xF003, 0x0280}));
    for (const QByteArray &frame : m_sim.frames(QStringLiteral("in")))
        QCOMPARE(QByteArray(frame.mid(23, 2)).toHex(), QByteArray("0114"));
    QCOMPARE(page->firmwareValue()->text(), QStringLiteral("VOQ-R8 V2.05"));
    QCOMPARE(page->commentEdit()->text(), QStringLiteral("Hall"));
    QCOMPARE(page->macEdit()->text(), QStringLiteral("53-43-00-01-02-03-04-14"));
    QCOMPARE(page->macBytes().toHex(), QByteArray("5343000102030414"));
    QCOMPARE(page->modelValue()->text(), QStringLiteral("VOQ-R8"));
    QCOMPARE(page->subnetValue()->text(), QStringLiteral("1"));
    QCOMPARE(page->deviceValue()->text(), QStringLiteral("20"));
    QVERIFY(page->manualProgramming()->enableBox()->isChecked());
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0][0].toString(), QStringLiteral("VOQ-R8 V2.05"));
    QCOMPARE(reports[0][1].value<float>(), 2.05f);
    QCOMPARE(reports[0][2].toInt(), 0);
    QCOMPARE(reports[0][3].toUInt(), 0u);
    QCOMPARE(page->firmwareVersion, 2.05f);
    QVERIFY2(m_messages.isEmpty(), qPrintable(messageTexts().join('|')));
    QVERIFY(page->commentSave()->isEnabled());
    QCOMPARE(sql("select status from tbl_online where subnet_id=1 and dev_id=20"), QStringLiteral("1"));
    QCOMPARE(sql("select remark from tbl_online where subnet_id=1 and dev_id=20"), QStringLiteral("Hall"));
}

void TestGeneralPage::manualFlagRead_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("0 enabled") << "00" << true << QStringList();
    QTest::newRow("1 disabled") << "01" << false << QStringList();
    QTest::newRow("other disabled") << "7f" << false << QStringList();
    QTest::newRow("reply without the flag") << "" << false << QStringList{"Get Manual Programming (Time Out)!"};
}

void TestGeneralPage::manualFlagRead()
{
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    QFETCH(QStringList, messages);
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 41}}, {"values", QJsonObject{{"memory", QJsonObject{{"manual", stored}}}}}});
    GeneralTemplate1 *page = openPage(41);
    page->manualProgramming()->enableBox()->setChecked(true);   // the reset clears it
    page->refresh();
    QVERIFY(!page->manualProgramming()->enableBox()->isChecked());
    waitIdle(page);
    QCOMPARE(page->manualProgramming()->enableBox()->isChecked(), checked);
    QCOMPARE(messageTexts(), messages);
}

void TestGeneralPage::manualFlagSave_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("answer"); // the reply's data byte
    QTest::addColumn<QString>("message");
    QTest::newRow("failure byte") << true << QByteArray("00") << "f5"
                                  << "Failed To Save Manual Programming!";
    QTest::newRow("reply without data") << false << QByteArray("01") << "" << "Success!";
    QTest::newRow("enabled sends 0") << true << QByteArray("00") << "f8" << "Success!";
    QTest::newRow("disabled sends 1") << false << QByteArray("01") << "f8" << "Success!";
}

void TestGeneralPage::manualFlagSave()
{
    QFETCH(bool, checked);
    QFETCH(QByteArray, sent);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 20}},
                   {"values", QJsonObject{{"memory", QJsonObject{{"manual_result", answer}}}}}});
    const bool success = message == QLatin1String("Success!");
    GeneralTemplate1 *page = openPage(20);
    page->refresh();
    waitIdle(page);
    m_sim.clearLog();
    page->manualProgramming()->enableBox()->setChecked(checked);
    QTest::mouseClick(page->manualProgramming()->saveButton(), Qt::LeftButton);
    QVERIFY(page->threadRunning());
    QCOMPARE(page->taskCode.load(), 4);
    // Changing the box after the click does not change what is sent.
    page->manualProgramming()->enableBox()->setChecked(!checked);
    waitIdle(page);
    const QList<QByteArray> writes = sentFrames(0x0282);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(quint8(writes[0][16]), quint8(12));
    QCOMPARE(dataOf(writes[0]).toHex(), sent);
    QCOMPARE(messageTexts(), QStringList{message});
    QCOMPARE(m_messages[0].type, int(success ? InfoAudioSuccess : InfoAudioError));
    QCOMPARE(m_sound->played, QStringList{success ? ":/myFiles/audio/success.wav" : ":/myFiles/audio/failed.wav"});
}

void TestGeneralPage::commentSave_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain") << "Kitchen" << "Kitchen";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("quote") << "Bob's room; --" << "Bob's room; --";
    // 20 bytes at most, cut between whole characters.
    QTest::newRow("multi-byte") << QString::fromUtf8("Σαλόνι μεγάλο δωμάτιο") << QString::fromUtf8("Σαλόνι μεγ");
}

void TestGeneralPage::commentSave()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    GeneralTemplate1 *page = openPage(41);
    page->refresh();
    waitIdle(page);
    m_messages.clear();
    m_sim.clearLog();
    page->commentEdit()->setText(typed);
    QTest::mouseClick(page->commentSave(), Qt::LeftButton);
    waitIdle(page);

    QCOMPARE(sentOps(), QList<quint16>{0x0010});
    QCOMPARE(messageTexts(), QStringList{"Success!"});
    QByteArray field = kept.toUtf8();
    field.append(QByteArray(20 - field.size(), '\0'));
    QCOMPARE(m_sim.state(1, 41).value("remark").toString().toLatin1(), field.toHex());
    QCOMPARE(sql("select remark from tbl_online where subnet_id=1 and dev_id=41"), kept);
    QCOMPARE(page->commentEdit()->text(), kept);
}

void TestGeneralPage::addressChangeMovesRowAndRetitlesWindow()
{
    PageRegistry registry = buildPageRegistry();
    registry.set(QStringLiteral("GeneralTemplate1"), [](QWidget *parent) { return new GeneralTemplate1(parent); });
    auto window = std::make_unique<MainPlatform>();
    window->setPageRegistry(&registry);
    window->subnetId = 1;
    window->deviceId = 40;
    window->deviceType = 428;
    window->info = QStringLiteral("1-40-VOQ-R8");
    window->model = QStringLiteral("VOQ-R8");
    window->initTabWidget();
    window->show();
    auto *page = qobject_cast<GeneralTemplate1 *>(window->pageAt(0));
    QVERIFY(page);
    // The main window's part of an address change, as its slot does it.
    const QList<MainPlatform *> windows{window.get()};
    const QMetaObject::Connection mainWindow = connect(
        &gl_socket, &BroadcastSocket::signalsUpdateAddress, this,
        [&windows](int newSubnet, int newDevice, quint16 type, int oldSubnet, int oldDevice) {
            propagateAddressChange(gl_backupSqlite3db, {newSubnet, newDevice, type, oldSubnet, oldDevice}, windows,
                                   [](int, int) {});
        });
    auto unwire = qScopeGuard([&] { disconnect(mainWindow); });
    connect(page, &MyDialog::signalsMessage, this,
            [this](QString text, InfoAudioType type) { m_messages.append({text, int(type)}); });
    waitIdle(page);     // the window refreshed its first tab
    QCOMPARE(page->macEdit()->text(), QStringLiteral("53-43-00-01-02-03-04-28"));
    QVERIFY(window->windowTitle().contains(QStringLiteral("Firmware Version:VOQ-R8 V2.05")));

    m_sim.clearLog();
    QTest::keyClicks(page->newSubnetEdit(), QStringLiteral("2"));
    QTest::keyClicks(page->newDeviceEdit(), QStringLiteral("42"));
    QTest::mouseClick(page->addressSave(), Qt::LeftButton);
    waitIdle(page);

    const QList<QByteArray> writes = sentFrames(0xF005);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(QByteArray(writes[0].mid(23, 2)).toHex(), QByteArray("0128"));   // to the old address
    QCOMPARE(dataOf(writes[0]).toHex(), QByteArray("5343000102030428022a"));
    QCOMPARE(messageTexts(), QStringList{"Success!"});
    QCOMPARE(m_sim.state(2, 42).value("device").toInt(), 42);
    QCOMPARE(sql("select subnet_id||'|'||dev_id||'|'||info from tbl_online where subnet_id=2 and dev_id=42"),
             QStringLiteral("2|42|2-42-VOQ-R8"));
    QCOMPARE(sql("select count(*) from tbl_online where subnet_id=1 and dev_id=40"), QStringLiteral("0"));
    QCOMPARE(page->subnetId, 2);
    QCOMPARE(page->deviceId, 42);
    QCOMPARE(page->info, QStringLiteral("2-42-VOQ-R8"));
    QCOMPARE(page->subnetValue()->text(), QStringLiteral("2"));
    QCOMPARE(page->deviceValue()->text(), QStringLiteral("42"));
    QCOMPARE(page->devicePicker()->currentText(), QStringLiteral("2-42-VOQ-R8"));
    QCOMPARE(window->windowTitle(), QStringLiteral("2-42-VOQ-R8"));
    QCOMPARE(window->subnetId, 2);
    QCOMPARE(window->deviceId, 42);
    // The comment and MAC fields keep what they showed; no read started.
    QCOMPARE(page->commentEdit()->text(), QStringLiteral("Porch"));
    QVERIFY(!page->threadRunning());
    QCOMPARE(sentOps(), QList<quint16>{0xF005});

    // Back to where it was, so the simulated device list stays as set up.
    m_sim.clearLog();
    page->refresh();
    waitIdle(page);
    page->newSubnetEdit()->setText(QStringLiteral("1"));
    page->newDeviceEdit()->setText(QStringLiteral("40"));
    page->pushButtonAddress_clicked();
    waitIdle(page);
    QCOMPARE(m_sim.state(1, 40).value("device").toInt(), 40);
    QCOMPARE(window->windowTitle(), QStringLiteral("1-40-VOQ-R8"));
    window.reset();
}

void TestGeneralPage::pickerRefillNeverReads()
{
    GeneralTemplate1 *page = openPage(21);
    QSignalSpy changes(page, &MyDialog::deviceChanged);
    page->updateDevlist();
    page->updateDevlist();
    QCOMPARE(page->devicePicker()->count(), 4);
    QCOMPARE(page->devicePicker()->itemText(0), QStringLiteral("1-20-VOQ-R8"));
    QCOMPARE(page->devicePicker()->itemText(3), QStringLiteral("1-41-VOQ-R8"));
    QCOMPARE(page->devicePicker()->currentText(), QStringLiteral("1-21-VOQ-R8"));
    QVERIFY(!page->threadRunning());
    QCOMPARE(changes.size(), 0);
    QCOMPARE(page->deviceId, 21);

    // The page's own device missing from the list: no current item, and a
    // read still goes to the page's device.
    page->setDeviceInfo(1, 99, 428, QStringLiteral("1-99-VOQ-R8"), QStringLiteral("VOQ-R8"), QString());
    page->updateDevlist();
    QCOMPARE(page->devicePicker()->currentIndex(), -1);
    QCOMPARE(page->deviceId, 99);
    QTest::qWait(50);
    QVERIFY(!page->threadRunning());
    QCOMPARE(m_sim.frames(QStringLiteral("in")).size(), 0);
    page->refresh();
    waitIdle(page);
    const QList<QByteArray> sent = m_sim.frames(QStringLiteral("in"));
    QVERIFY(!sent.isEmpty());
    for (const QByteArray &frame : sent)
        QCOMPARE(QByteArray(frame.mid(23, 2)).toHex(), QByteArray("0163"));
    QCOMPARE(messageTexts(), QStringList{"Get Firmware Version (Time Out)!"});

    // A type without rows: an empty picker, the record unchanged.
    page->setDeviceInfo(1, 20, 0x7777, QStringLiteral("1-20-X"), QStringLiteral("X"), QString());
    page->updateDevlist();
    QCOMPARE(page->devicePicker()->count(), 0);
    QCOMPARE(page->deviceId, 20);
}

void TestGeneralPage::pickingAnotherDeviceReadsIt()
{
    GeneralTemplate1 *page = openPage(20);
    page->updateDevlist();
    page->refresh();
    waitIdle(page);
    QSignalSpy changes(page, &MyDialog::deviceChanged);
    m_sim.clearLog();
    page->devicePicker()->setCurrentIndex(1);   // as a pick by the user
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0][0].toString(), QStringLiteral("1-21-VOQ-R8"));
    QCOMPARE(page->deviceId, 21);
    waitIdle(page);
    QCOMPARE(sentOps(), (QList<quint16>{0xEFFD, 0x000E, 0xF003, 0x0280}));
    QCOMPARE(page->commentEdit()->text(), QStringLiteral("Stairs"));
    QVERIFY(!page->manualProgramming()->enableBox()->isChecked());
}

void TestGeneralPage::addressFieldClamping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("afterFinish");
    QTest::newRow("above 255") << "300" << "255" << "255";
    QTest::newRow("256") << "256" << "255" << "255";
    QTest::newRow("255 stays") << "255" << "255" << "255";
    QTest::newRow("zero") << "0" << "0" << "0";
    QTest::newRow("empty") << "" << "" << "0";
    QTest::newRow("letters refused") << "1a2" << "12" << "12";
    QTest::newRow("sign refused") << "-7" << "7" << "7";
    QTest::newRow("three digits at most") << "0012" << "001" << "001";
}

void TestGeneralPage::addressFieldClamping()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, afterFinish);
    GeneralTemplate1 *page = openPage(20);
    for (ThreadLineEdit *edit : {page->newSubnetEdit(), page->newDeviceEdit()}) {
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), afterFinish);
    }
    // A text set by code passes the same clamp while it is set.
    page->newSubnetEdit()->setText(QStringLiteral("999"));
    QCOMPARE(page->newSubnetEdit()->text(), QStringLiteral("255"));
    // Return finishes the edit and presses no Save button; Escape keeps
    // the page shown.
    QTest::keyClick(page->newDeviceEdit(), Qt::Key_Escape);
    QVERIFY(page->isVisible());
    QVERIFY(!page->threadRunning());
    QTest::qWait(20);
    QCOMPARE(m_sim.frames(QStringLiteral("in")).size(), 0);
}

void TestGeneralPage::emptyAddressFieldRefused_data()
{
    QTest::addColumn<QString>("subnet");
    QTest::addColumn<QString>("device");
    QTest::newRow("subnet empty") << "" << "5";
    QTest::newRow("device empty") << "5" << "";
    QTest::newRow("both empty") << "" << "";
}

void TestGeneralPage::emptyAddressFieldRefused()
{
    QFETCH(QString, subnet);
    QFETCH(QString, device);
    GeneralTemplate1 *page = openPage(20);
    page->refresh();
    waitIdle(page);
    m_sim.clearLog();
    m_messages.clear();
    page->newSubnetEdit()->setText(subnet);
    page->newDeviceEdit()->setText(device);
    QTest::mouseClick(page->addressSave(), Qt::LeftButton);
    QVERIFY(!page->threadRunning());
    QCOMPARE(messageTexts(), QStringList{"Please input subnet id and device id!"});
    QCOMPARE(m_messages[0].type, int(InfoAudioError));

    // Shown while a task runs too (the check comes first).
    m_sim.setFaults(1, 20, QJsonObject{{"delay_ms", 200}});
    page->refresh();
    QVERIFY(page->threadRunning());
    page->pushButtonAddress_clicked();
    QCOMPARE(messageTexts().count("Please input subnet id and device id!"), 2);
    waitIdle(page);
    QVERIFY(sentFrames(0xF005).isEmpty());
}

void TestGeneralPage::frameworkMessages_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("faultOp");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("message");
    QTest::newRow("firmware") << Read << 0xEFFD << false << "Get Firmware Version (Time Out)!";
    QTest::newRow("comment") << Read << 0x000E << false << "Get Comment (Time Out)!";
    QTest::newRow("mac") << Read << 0xF003 << false << "Get MAC (Time Out)!";
    QTest::newRow("manual") << Read << 0x0280 << false << "Get Manual Programming (Time Out)!";
    QTest::newRow("save comment silent") << SaveComment << 0x0010 << false << "Save Comment (Time Out)!";
    QTest::newRow("save comment refused") << SaveComment << 0 << true << "Save Comment (Time Out)!";
    QTest::newRow("save address silent") << SaveAddress << 0xF005 << false << "Save Address (Time Out)!";
    QTest::newRow("save manual silent") << SaveManual << 0x0282 << false << "Save Manual Programming (Time Out)!";
    QTest::newRow("address before a read") << SaveAddressAfterMacFailure << 0xF003 << false << kNotRead;
}

void TestGeneralPage::frameworkMessages()
{
    QFETCH(Action, action);
    QFETCH(int, faultOp);
    QFETCH(bool, refuse);
    QFETCH(QString, message);
    auto *page = openPage(20);
    QSignalSpy reports(page, &MyDialog::tabWidgetChanged);
    auto setFault = [&] {
        if (faultOp)
            QVERIFY(m_sim.setFaults(1, 20, QJsonObject{{"silent", true}, {"ops", QJsonArray{faultOp}}}));
    };
    const bool saving = action != Read && action != SaveAddressAfterMacFailure;
    if (saving) {
        page->refresh();
        waitIdle(page);
        QVERIFY(m_messages.isEmpty());
    }
    setFault();
    if (refuse)
        m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 20}}, {"values", QJsonObject{{"memory", QJsonObject{{"refuse_remark", true}}}}}});
    m_sim.clearLog();

    switch (action) {
    case Read:
        page->refresh();
        break;
    case SaveComment:
        page->commentEdit()->setText(QStringLiteral("Refused"));
        QTest::mouseClick(page->commentSave(), Qt::LeftButton);
        break;
    case SaveAddress:
        page->newSubnetEdit()->setText(QStringLiteral("3"));
        page->newDeviceEdit()->setText(QStringLiteral("33"));
        QTest::mouseClick(page->addressSave(), Qt::LeftButton);
        break;
    case SaveManual:
        QTest::mouseClick(page->manualProgramming()->saveButton(), Qt::LeftButton);
        break;
    case SaveAddressAfterMacFailure:
        page->refresh();
        waitIdle(page);
        QCOMPARE(messageTexts(), QStringList{"Get MAC (Time Out)!"});
        m_messages.clear();
        m_sim.clearLog();
        page->newSubnetEdit()->setText(QStringLiteral("3"));
        page->newDeviceEdit()->setText(QStringLiteral("33"));
        QTest::mouseClick(page->addressSave(), Qt::LeftButton);
        QVERIFY(!page->threadRunning());
        break;
    }
    waitIdle(page);
    if (refuse)
        m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 20}}, {"values", QJsonObject{{"memory", QJsonObject{{"refuse_remark", false}}}}}});

    QCOMPARE(messageTexts(), QStringList{message});
    QCOMPARE(m_messages[0].type, int(InfoAudioError));
    QVERIFY(m_sound->played.contains(QStringLiteral(":/myFiles/audio/failed.wav")));

    const QList<quint16> ops = sentOps();
    switch (action) {
    case Read: {
        // The chain stops at the failed step, after its three tries.
        QCOMPARE(ops.count(quint16(faultOp)), 3);
        QCOMPARE(ops.last(), quint16(faultOp));
        const bool firmwareFailed = faultOp == 0xEFFD;
        QCOMPARE(reports.size(), firmwareFailed ? 0 : 1);
        QCOMPARE(page->firmwareValue()->text().isEmpty(), firmwareFailed);
        QCOMPARE(page->commentEdit()->text().isEmpty(), faultOp == 0xEFFD || faultOp == 0x000E);
        QCOMPARE(page->macEdit()->text().isEmpty(), faultOp != 0x0280);
        QVERIFY(!page->manualProgramming()->enableBox()->isChecked());
        if (firmwareFailed)
            QCOMPARE(sql("select status from tbl_online where subnet_id=1 and dev_id=20"), QStringLiteral("0"));
        break;
    }
    case SaveComment:
        QCOMPARE(sql("select remark from tbl_online where subnet_id=1 and dev_id=20"), QStringLiteral("Hall"));
        QCOMPARE(m_sim.state(1, 20).value("remark").toString().left(8), QStringLiteral("48616c6c"));
        break;
    case SaveAddress:
        QCOMPARE(page->info, QStringLiteral("1-20-VOQ-R8"));
        QCOMPARE(page->subnetValue()->text(), QStringLiteral("1"));
        QCOMPARE(sql("select count(*) from tbl_online where subnet_id=1 and dev_id=20"), QStringLiteral("1"));
        break;
    case SaveManual:
        QCOMPARE(ops.count(quint16(0x0282)), 3);
        break;
    case SaveAddressAfterMacFailure:
        QVERIFY(ops.isEmpty());
        break;
    }
}

void TestGeneralPage::generalTemplate0HasNoGroups()
{
    GeneralTemplate0 page;
    page.setDeviceInfo(1, 20, 428, QStringLiteral("1-20-VOQ-R8"), QStringLiteral("VOQ-R8"), QString());
    QCOMPARE(page.objectName(), QStringLiteral("GeneralTemplate0"));
    QVERIFY(page.groups().isEmpty());
    QVERIFY(!qobject_cast<GeneralTemplate0 *>(m_page ? static_cast<QObject *>(m_page.get()) : new GeneralTemplate1(&page)));
    page.refresh();
    waitIdle(&page);
    QCOMPARE(sentOps(), (QList<quint16>{0xEFFD, 0x000E, 0xF003}));
    QCOMPARE(page.commentEdit()->text(), QStringLiteral("Hall"));
}

void TestGeneralPage::cleanupTestCase()
{
    m_page.reset();
    m_sim.stop();
    shutDown();
}

QTEST_MAIN(TestGeneralPage)
#include "tst_generalpage.moc"
