// The touch panels' "Security" tab against simulated panels: the address
// gate by type and firmware, the key numbers of the remote keys, the
// command editor's offered types, the address fields' rules, a silent
// command, the address save and the app project's security modules.
#include "channel/ChannelHarness.h"
#include "security/HexText.h"

#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadGroupBox.h"
#include "core/widgets/ThreadLineEdit.h"
#include "editors/EditFunctionDlg.h"
#include "pages/security/SecurityTemplate0.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>

using namespace chtest;

namespace {
constexpr int k9010 = 9010;
constexpr int k802C = 0x802C;
constexpr int k8096 = 0x8096;
constexpr int kOther = 0x8144; // a panel of neither family

int deviceOf(int type)
{
    switch (type) {
    case k9010: return 60;
    case k802C: return 61;
    case k8096: return 62;
    default: return 63;
    }
}

QStringList dataOfOp(const QList<QByteArray> &frames, quint16 op)
{
    QStringList out;
    for (const QByteArray &f : framesOf(frames, op))
        out << QString::fromLatin1(dataOf(f).toHex());
    return out;
}

// The eight read requests [key, 1..8] of a key.
QStringList keyReads(int key)
{
    QStringList out;
    for (int n = 1; n <= 8; ++n)
        out << hexOf({key, n});
    return out;
}

void sql(const QString &statement)
{
    voqtest::sqliteCli(gl_sqlite3db.dbName(), statement);
}
} // namespace

class TestPanelSecurity : public QObject, public PageFixture<SecurityTemplate0>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void gateAndKeyNumbers_data();
    void gateAndKeyNumbers();
    void editorTypesAndKey_data();
    void editorTypesAndKey();
    void addressFields_data();
    void addressFields();
    void silentCommandKeepsEarlierRows();
    void addressReadFailures();
    void addressSave();
    void securityDevices();
    void keyChoiceDuringReadIsPutBack();

private:
    // The simulator merges memory: every key this test uses starts afresh.
    void setMemory(int type, const QJsonObject &extra)
    {
        QJsonObject memory{{"security_address", "000000"}, {"security_address_results", QJsonObject()},
                           {"security_address_writes", QJsonArray()}, {"commands", QJsonObject()},
                           {"command_writes", QJsonArray()}, {"silent_read_numbers", QJsonArray()}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            memory.insert(it.key(), it.value());
        m_sim.setMemory(1, deviceOf(type), memory);
    }
    SecurityTemplate0 *open(int type, const char *firmware, const QJsonObject &memory = {})
    {
        const int device = deviceOf(type);
        m_sim.setFirmware(1, device, firmware);
        setMemory(type, memory);
        m_sim.clearLog();
        return openPage<SecurityTemplate0>(device, type, false);
    }
    void read(SecurityTemplate0 *page)
    {
        page->refresh();
        waitIdle(page);
    }
    static void typeInto(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
    }
};

void TestPanelSecurity::initTestCase()
{
    QJsonArray devices;
    for (int type : {k9010, k802C, k8096, kOther})
        devices << device(1, deviceOf(type), type, "VOQ V1.00", QJsonObject());
    QVERIFY(m_sim.start(devices));
    QVERIFY(connectTool(m_sim));
}

void TestPanelSecurity::init()
{
    m_sim.clearFaults();
    sql("delete from tbl_project_security_easy_command");
    resetSeams();
}

void TestPanelSecurity::cleanup()
{
    finish();
}

void TestPanelSecurity::gateAndKeyNumbers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("keyIndex");
    QTest::addColumn<bool>("address");
    QTest::addColumn<int>("key");
    // Address gate: 0x802C from 2.07, 9010 from 3.15, every other type always.
    QTest::newRow("802C 2.06") << k802C << "VOQ V2.06" << 0 << false << 7;
    QTest::newRow("802C 2.07") << k802C << "VOQ V2.07" << 0 << true << 7;
    QTest::newRow("802C 2.08 DURESS") << k802C << "VOQ V2.08" << 5 << true << 12;
    QTest::newRow("9010 3.14") << k9010 << "VOQ V3.14" << 0 << false << 20;
    QTest::newRow("9010 3.15 AWAY") << k9010 << "VOQ V3.15" << 1 << true << 21;
    QTest::newRow("9010 3.16 DURESS") << k9010 << "VOQ V3.16" << 5 << true << 25;
    QTest::newRow("8096 1.00 NIGHT") << k8096 << "VOQ V1.00" << 2 << true << 9;
    QTest::newRow("8096 DURESS") << k8096 << "VOQ V1.00" << 5 << true << 12;
    QTest::newRow("other VACATION") << kOther << "VOQ V1.00" << 0 << true << 0;
    QTest::newRow("other DURESS") << kOther << "VOQ V1.00" << 5 << true << 5;
}

void TestPanelSecurity::gateAndKeyNumbers()
{
    QFETCH(int, type);
    QFETCH(QString, firmware);
    QFETCH(int, keyIndex);
    QFETCH(bool, address);
    QFETCH(int, key);
    // Row 3 of the key holds a command; the others read as zeros.
    const QString stored = hexOf({key, 3, 0x59, 1, 2, 100, 0, 0, 0});
    QJsonObject memory{{"security_address", "0a0b03"},
                       {"commands", QJsonObject{{QStringLiteral("56365/-/%1/3").arg(key), stored}}}};
    SecurityTemplate0 *page = open(type, firmware.toLatin1().constData(), memory);
    page->remoteKeyPicker()->setCurrentIndex(keyIndex); // reads that key's commands
    waitIdle(page);
    m_sim.clearLog();
    read(page);

    const QList<QByteArray> sent = m_sim.sent();
    const QStringList ops = requests(sent);
    QVERIFY2(!ops.isEmpty() && ops.first().startsWith("effd"), qPrintable(ops.join(' '))); // firmware first
    QCOMPARE(page->addressGroup()->isVisible(), address);
    QCOMPARE(dataOfOp(sent, 0x2024), address ? QStringList{"92"} : QStringList());
    QCOMPARE(dataOfOp(sent, 0xDC2B), keyReads(key));
    if (address) {
        // The address comes before the commands.
        QVERIFY(ops.indexOf(QRegularExpression("2024:.*")) < ops.indexOf(QRegularExpression("dc2b:.*")));
        QCOMPARE(page->subnetEdit()->text(), QStringLiteral("10"));
        QCOMPARE(page->deviceEdit()->text(), QStringLiteral("11"));
        QCOMPARE(page->areaEdit()->text(), QStringLiteral("3"));
    } else {
        QCOMPARE(page->subnetEdit()->text(), QString());
    }
    QCOMPARE(page->tableKey(), key);
    QCOMPARE(page->commandTable()->rowCount(), 8);
    QCOMPARE(column(page->commandTable(), 0), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    QCOMPARE(row(page->commandTable(), 2).mid(2, 2), (QStringList{"1", "2"}));
    QVERIFY(m_messages.texts().isEmpty());
}

void TestPanelSecurity::editorTypesAndKey_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("upb");
    QTest::addColumn<int>("key");
    QTest::newRow("9010 1.98") << k9010 << "VOQ V1.98" << false << 23;
    QTest::newRow("9010 1.99") << k9010 << "VOQ V1.99" << true << 23;
    QTest::newRow("9010 2.00") << k9010 << "VOQ V2.00" << true << 23;
    QTest::newRow("802C 1.00") << k802C << "VOQ V1.00" << true << 10;
    QTest::newRow("other") << kOther << "VOQ V1.00" << true << 3;
}

void TestPanelSecurity::editorTypesAndKey()
{
    QFETCH(int, type);
    QFETCH(QString, firmware);
    QFETCH(bool, upb);
    QFETCH(int, key);
    SecurityTemplate0 *page = open(type, firmware.toLatin1().constData());
    page->remoteKeyPicker()->setCurrentIndex(3); // "DISARM"
    waitIdle(page);
    read(page);
    QCOMPARE(page->commandTable()->rowCount(), 8);
    m_sim.clearLog();

    int runs = 0;
    m_prompts->onExec = [&](QDialog *d) {
        ++runs;
        auto *dlg = qobject_cast<EditFunctionDlg *>(d);
        QVERIFY(dlg);
        m_messages.watch(dlg);
        QCOMPARE(dlg->currentKey, key);
        QCOMPARE(dlg->writeOpcode, quint16(0xDC2D));
        QCOMPARE(int(dlg->recordLength), 9);
        QCOMPARE(dlg->commandNoOffset, 0);
        QVERIFY(!dlg->checkResult);
        QVERIFY(dlg->allowAudioPlayer);
        const QStringList types = dlg->initType();
        QCOMPARE(types.contains("UPB Channel"), upb);
        QCOMPARE(types.contains("UPB Scene"), upb);
        QVERIFY(!types.contains("Broadcast Scene"));
        QVERIFY(!types.contains("Broadcast Channel"));
        QVERIFY2(types.size() > 5, qPrintable(types.join('|')));
        // One changed row goes out under the key shown.
        dlg->enterRow(4);
        qobject_cast<QLineEdit *>(dlg->table()->cellWidgetData[2].widget)->setText("33");
        dlg->pushButtonOk_clicked();
        QTRY_VERIFY(!dlg->threadRunning());
        QTest::qWait(30);
        m_prompts->answer = QMessageBox::No;
        dlg->close();
    };
    page->commandTableWidgetItemDoubleClicked(page->commandTable()->item(4, 1));
    QCOMPARE(runs, 1);
    const QStringList writes = dataOfOp(m_sim.sent(), 0xDC2D);
    QCOMPARE(writes.size(), 1);
    QVERIFY2(writes.first().startsWith(hexOf({key, 5})), qPrintable(writes.first()));
    QCOMPARE(lengthOf(framesOf(m_sim.sent(), 0xDC2D).first()), 20);
    QCOMPARE(page->commandTable()->item(4, 2)->text(), QStringLiteral("33"));
    // The panel keeps it under that key.
    const QJsonObject commands = m_sim.memory(1, deviceOf(type)).value("commands").toObject();
    QVERIFY(commands.contains(QStringLiteral("56365/-/%1/5").arg(key)));
}

void TestPanelSecurity::addressFields_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whileTyping");
    QTest::addColumn<QString>("finished");
    QTest::newRow("254") << "254" << "254" << "254";
    QTest::newRow("255") << "255" << "255" << "255";
    QTest::newRow("256") << "256" << "255" << "255";
    QTest::newRow("300") << "300" << "255" << "255";
    QTest::newRow("1") << "1" << "1" << "1";
    QTest::newRow("0") << "0" << "0" << "1";
    QTest::newRow("empty") << "" << "" << "1";
}

void TestPanelSecurity::addressFields()
{
    QFETCH(QString, typed);
    QFETCH(QString, whileTyping);
    QFETCH(QString, finished);
    SecurityTemplate0 *page = open(kOther, "VOQ V1.00");
    for (ThreadLineEdit *edit : {page->subnetEdit(), page->deviceEdit(), page->areaEdit()}) {
        typeInto(edit, typed);
        QCOMPARE(edit->text(), whileTyping);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), finished);
    }
}

void TestPanelSecurity::silentCommandKeepsEarlierRows()
{
    SecurityTemplate0 *page = open(k802C, "VOQ V2.07", {{"silent_read_numbers", QJsonArray{5}}});
    read(page);
    QCOMPARE(page->commandTable()->rowCount(), 4);
    QCOMPARE(column(page->commandTable(), 0), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(m_messages.texts(), QStringList{"Get 5th Command (Time Out)!"});
    QCOMPARE(dataOfOp(m_sim.sent(), 0xDC2B).mid(0, 4), keyReads(7).mid(0, 4));
    QVERIFY(dataOfOp(m_sim.sent(), 0xDC2B).last() == "0705"); // then nothing further
}

void TestPanelSecurity::addressReadFailures()
{
    struct Case {
        QJsonObject memory;
        QJsonObject faults;
        QString message;
    };
    const Case cases[] = {
        {QJsonObject{{"security_address_results", QJsonObject{{"read", 0xF5}}}}, QJsonObject(),
         "Failed To Get Security Address Setting!"},
        {QJsonObject(), QJsonObject{{"silent", true}, {"ops", QJsonArray{0x2024}}},
         "Get Security Address Setting (Time Out)!"},
    };
    for (const Case &c : cases) {
        SecurityTemplate0 *page = open(k8096, "VOQ V1.00", c.memory);
        m_sim.setFaults(1, deviceOf(k8096), c.faults);
        read(page);
        QCOMPARE(m_messages.texts(), QStringList{c.message});
        QCOMPARE(page->subnetEdit()->text(), QString());
        QCOMPARE(page->commandTable()->rowCount(), 0);
        QVERIFY(dataOfOp(m_sim.sent(), 0xDC2B).isEmpty());
        m_messages.clear();
        m_sim.clearFaults();
        finish();
        resetSeams();
    }
}

void TestPanelSecurity::addressSave()
{
    SecurityTemplate0 *page = open(k8096, "VOQ V1.00", {{"security_address", "010203"}});
    read(page);
    // Refusals: nothing is sent.
    m_sim.clearLog();
    m_messages.clear();
    page->deviceEdit()->setText(QString());
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    page->deviceEdit()->setText("2");
    page->areaEdit()->setText(QString());
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    QCOMPARE(m_messages.texts(), (QStringList{"Please input subnet id and device id!", "Please input area no!"}));
    QVERIFY(m_sim.sent().isEmpty());

    struct Case {
        int result;
        bool silent;
        QString message;
    };
    const Case cases[] = {{0xF8, false, "Success!"},
                          {0xF5, false, "Failed To Save Security Address Setting!"},
                          {0xF8, true, "Save Security Address Setting (Time Out)!"}};
    for (const Case &c : cases) {
        setMemory(k8096, {{"security_address", "010203"},
                         {"security_address_results", QJsonObject{{"write", c.result}}}});
        m_sim.setFaults(1, deviceOf(k8096),
                        c.silent ? QJsonObject{{"silent", true}, {"ops", QJsonArray{0x2024}}} : QJsonObject());
        m_sim.clearLog();
        m_messages.clear();
        page->subnetEdit()->setText("12");
        page->deviceEdit()->setText("300"); // shown as 255
        page->areaEdit()->setText("7");
        QCOMPARE(page->deviceEdit()->text(), QStringLiteral("255"));
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        waitIdle(page);
        const QList<QByteArray> writes = framesOf(m_sim.sent(), 0x2024);
        QVERIFY(!writes.isEmpty());
        QCOMPARE(QString::fromLatin1(dataOf(writes.first()).toHex()), QStringLiteral("930cff07"));
        QCOMPARE(lengthOf(writes.first()), 15);
        QVERIFY(framesOf(m_sim.sent(), 0x000E).isEmpty()); // no firmware read
        QCOMPARE(m_messages.texts(), QStringList{c.message});
        QCOMPARE(m_sim.memory(1, deviceOf(k8096)).value("security_address").toString(),
                 c.result == 0xF8 && !c.silent ? QStringLiteral("0cff07") : QStringLiteral("010203"));
        QCOMPARE(page->areaEdit()->text(), QStringLiteral("7"));
    }
    m_sim.clearFaults();

    // Below the gate the button does nothing.
    SecurityTemplate0 *gated = open(k802C, "VOQ V2.06");
    read(gated);
    m_sim.clearLog();
    gated->subnetEdit()->setText("1");
    gated->deviceEdit()->setText("2");
    gated->areaEdit()->setText("3");
    gated->pushButtonSecurityAddress_clicked();
    waitIdle(gated);
    QVERIFY(m_sim.sent().isEmpty());
}

void TestPanelSecurity::securityDevices()
{
    // Fixture rows in this order: two modules at 1-50 (the first one in the
    // table decides), one at 1-51.
    sql("insert into tbl_project_security_easy_command (id, security_id, remark, subnet_id, device_id) values "
        "(1, 3, 'Main', 1, 50), (2, 1, 'Garage', 1, 51), (3, 2, 'Twin', 1, 50)");
    SecurityTemplate0 *page = open(kOther, "VOQ V1.00", {{"security_address", "013204"}});
    read(page);
    ThreadComboBox *picker = page->securityDevicePicker();
    QCOMPARE(picker->count(), 3);
    QCOMPARE(QStringList({picker->itemText(0), picker->itemText(1), picker->itemText(2)}),
             (QStringList{"Garage", "Twin", "Main"})); // by security_id
    QCOMPARE(picker->itemData(2).toInt(), 3);
    QCOMPARE(picker->currentText(), QStringLiteral("Main"));
    QCOMPARE(page->subnetEdit()->text(), QStringLiteral("1"));
    QCOMPARE(page->deviceEdit()->text(), QStringLiteral("50"));
    QCOMPARE(page->areaEdit()->text(), QStringLiteral("4"));
    const QString shots = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        QVERIFY(page->grab().save(shots + QStringLiteral("/panel-security.png")));

    // Choosing an entry changes subnet and device only, and sends nothing.
    m_sim.clearLog();
    picker->setCurrentIndex(0);
    QCOMPARE(page->subnetEdit()->text(), QStringLiteral("1"));
    QCOMPARE(page->deviceEdit()->text(), QStringLiteral("51"));
    QCOMPARE(page->areaEdit()->text(), QStringLiteral("4"));
    QTest::qWait(30);
    QVERIFY(m_sim.sent().isEmpty());

    // An address no row matches leaves the selector empty; the fields show it.
    setMemory(kOther, {{"security_address", "090807"}});
    read(page);
    QCOMPARE(picker->count(), 3);
    QCOMPARE(picker->currentIndex(), -1);
    QCOMPARE(page->subnetEdit()->text(), QStringLiteral("9"));
    QCOMPARE(page->deviceEdit()->text(), QStringLiteral("8"));
    QCOMPARE(page->commandTable()->rowCount(), 8);

    // No modules in the app project: an empty selector, the rest as usual.
    sql("delete from tbl_project_security_easy_command");
    setMemory(kOther, {{"security_address", "013204"}});
    read(page);
    QCOMPARE(picker->count(), 0);
    QCOMPARE(page->deviceEdit()->text(), QStringLiteral("50"));
    QCOMPARE(page->commandTable()->rowCount(), 8);
    QVERIFY(m_messages.texts().isEmpty());
}

void TestPanelSecurity::keyChoiceDuringReadIsPutBack()
{
    SecurityTemplate0 *page = open(k9010, "VOQ V3.15");
    m_sim.setFaults(1, deviceOf(k9010), {{"delay_ms", 30}});
    page->refresh();
    QVERIFY(page->threadRunning());
    QVERIFY(!page->remoteKeyPicker()->isEnabled());
    page->remoteKeyPicker()->setCurrentIndex(4); // as a user's choice arriving anyway
    QCOMPARE(page->remoteKeyPicker()->currentIndex(), 0);
    waitIdle(page);
    m_sim.clearFaults();
    QVERIFY(page->remoteKeyPicker()->isEnabled());
    QCOMPARE(page->tableKey(), 20);
    QCOMPARE(dataOfOp(m_sim.sent(), 0xDC2B), keyReads(20));
}

QTEST_MAIN(TestPanelSecurity)
#include "tst_panelsecurity.moc"
