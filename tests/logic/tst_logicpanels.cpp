// The logic pages of the thermostat panels (12-byte records) and of the bus
// converter (20-byte records) against simulated devices: the editor each
// builds, record reads and writes as they travel on the bus, live status
// texts, commands read up to a silent one, values read beyond what the
// fields show written back unchanged, the app project's flag rows (read
// with the sqlite3 program), and the three-relay page's "Set Function".
#include "BusWaits.h"
#include "channel/ChannelHarness.h"

#include "pages/logic/ConditionKinds.h"
#include "pages/logic/LogicTemplate12.h"
#include "pages/logic/LogicTemplate13.h"
#include "pages/logic/LogicTemplate2.h"
#include "pages/logic/setfunction/SetFunctionDialogs.h"

#include "core/widgets/ThreadLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace chtest;

namespace {
constexpr int kPanel = 20;
constexpr int kPanelType = 0x8027;
constexpr int kConverter = 30;
constexpr int kConverterType = 0x8054;
constexpr int kRelayModule = 40;
constexpr int kRelayType = 0x803B;

QString text20(const QByteArray &text)
{
    return QString::fromLatin1(text.leftJustified(20, '\0', true).toHex());
}

QString statuses(std::initializer_list<int> valid)
{
    QByteArray bytes(32, '\0');
    for (int n : valid)
        bytes[n - 1] = 1;
    return QString::fromLatin1(bytes.toHex());
}

// Panel logic 1: time (Time, At Point, 7:05) and week (Saturday) checked.
// Logic 2: 1500 minutes (25:00), Sunset After.
QJsonObject panelMemory()
{
    return QJsonObject{
        {"logic_statuses", statuses({1, 2})},
        {"logic_comments", QJsonObject{{"1", text20("Morning")}}},
        {"logic_records", QJsonObject{{"1", "130000010100" "83" "01" "01" "01a9" "40"},
                                      {"2", "130100010101" "02" "03" "03" "05dc" "01"}}},
        {"live_status", QJsonObject{{"1", "1a0c1f173b3a" "03"}}},
        {"commands", QJsonObject{{"56365/-/51/1", "3301590102640000ff"}}},
        {"logic_writes", QJsonArray()},
        {"silent_read_numbers", QJsonArray()},
        {"logic_result:19", 0xF8},
    };
}

// Converter logic 1: flag A 210 on and week checked, OR, delay 65535 s (18
// hours and more), Sunset Before 1:15, Monday.
QJsonObject converterMemory()
{
    return QJsonObject{
        {"logic_statuses", statuses({1})},
        {"logic_records", QJsonObject{{"1", "130000010100" "8009" "00" "ffff" "d201" "dc00" "0302004b" "02"}}},
        {"flag_comments", QJsonObject{{"210", text20("Door")}}},
        {"live_status", QJsonObject{{"1", "0102" "d301" "e400" "1a0c1f173b3a" "00"}}},
        {"logic_writes", QJsonArray()},
    };
}

QStringList dataHex(const QList<QByteArray> &frames)
{
    QStringList out;
    for (const QByteArray &f : frames)
        out << QString::fromLatin1(dataOf(f).toHex());
    return out;
}

QStringList labelTexts(const LogicPageBase *page)
{
    QStringList out;
    for (QLabel *l : page->statusLabels())
        out << l->text();
    return out;
}

void exec(const QString &sql)
{
    QVERIFY2(gl_sqlite3db.execDML(sql), qPrintable(sql));
}

} // namespace

class TestLogicPanels : public QObject, public PageFixture<LogicPageBase>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void panelEditorAndLiveStatus();
    void panelRecordOnTheBus();
    void panelCommandTimeOutKeepsRows();
    void panelLeavesTheFlagRowsAlone();
    void panelChangeNotices_data();
    void panelChangeNotices();
    void valuesReadAreWrittenBackUnchanged_data();
    void valuesReadAreWrittenBackUnchanged();
    void converterEditorAndLiveStatus();
    void converterSavesRecordFlagsAndRows();
    void converterChangeNotices_data();
    void converterChangeNotices();
    void setFunctionOpensItsDialog();

private:
    template<typename Page>
    Page *open(int device, int type)
    {
        auto *page = openPage<Page>(device, type, true);
        page->setFocus();
        return page;
    }
    void press(LogicPageBase *page, const char *button)
    {
        QPushButton *b = page->button(QLatin1String(button));
        QVERIFY(b);
        b->click();
        waitIdle(page);
    }
    static WeekKind *week(LogicPageBase *page) { return qobject_cast<WeekKind *>(page->kind("week")); }
};

void TestLogicPanels::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kPanel, kPanelType, "VOQ V2.01", panelMemory()),
                                   device(1, kConverter, kConverterType, "VOQ V1.02", converterMemory()),
                                   device(1, kRelayModule, kRelayType, "VOQ V1.05", QJsonObject())}));
    QVERIFY(connectTool(m_sim));
}

void TestLogicPanels::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kPanel, panelMemory());
    m_sim.setMemory(1, kConverter, converterMemory());
    exec(QStringLiteral("delete from tbl_project_universal_switch"));
    exec(QStringLiteral("delete from tbl_project_room where room_id>0"));
    exec(QStringLiteral("insert into tbl_project_room(room_id,display_type,icon_name,room_name) values(3,0,'r','Kitchen')"));
    m_sim.clearLog();
    resetSeams();
}

void TestLogicPanels::cleanup()
{
    finish();
}

void TestLogicPanels::panelEditorAndLiveStatus()
{
    auto *page = open<LogicTemplate2>(kPanel, kPanelType);
    QCOMPARE(page->objectName(), QStringLiteral("LogicTemplate2"));
    QCOMPARE(row(page->logicTable(), 0), (QStringList{"1", "Morning", "Valid"}));
    QCOMPARE(row(page->logicTable(), 2), (QStringList{"3", "", "Invalid"}));
    // Time and week only: no flags, relays, relation, delay or Set Function.
    QVERIFY(!page->kind("flagA") && !page->kind("relay1"));
    QVERIFY(!page->orChoice()->isVisibleTo(page));
    QVERIFY(!page->button("pushButtonSetFunction"));
    TimeKind *time = page->timeKind();
    QCOMPARE(time->pointCount(), 1);
    QVERIFY(time->check()->isChecked());
    QCOMPARE(time->start().mode->currentText(), QStringLiteral("Time"));
    QCOMPARE(time->start().position->currentText(), QStringLiteral("At Point"));
    QCOMPARE(time->start().hours->value(), 7);
    QCOMPARE(time->start().minutes->value(), 5);
    QVERIFY(week(page)->check()->isChecked());
    QVERIFY(week(page)->day(5)->isChecked());   // Saturday
    QVERIFY(!week(page)->day(6)->isChecked());
    // The panel's clock on two lines: the time untranslated, then the day.
    QCOMPARE(labelTexts(page), (QStringList{"Current Time:2026-12-31 23:59:58", "Wednesday"}));
    QCOMPARE(page->commandTable()->rowCount(), 8);
    m_messages.clear();
    QVERIFY(!page->datachanged());
    if (qEnvironmentVariableIsSet("VOQ_SCREENSHOT_DIR"))
        QVERIFY(page->grab().save(qEnvironmentVariable("VOQ_SCREENSHOT_DIR") + "/logic-panel.png"));
}

void TestLogicPanels::panelRecordOnTheBus()
{
    auto *page = open<LogicTemplate2>(kPanel, kPanelType);
    // Logic 1: Sunrise Before 0:30, Time and Week, Monday and Sunday, valid.
    TimeKind *time = page->timeKind();
    time->start().mode->setCurrentIndex(1);
    time->start().position->setCurrentIndex(1);
    time->start().hours->setValue(0);
    time->start().minutes->setValue(30);
    for (int d = 0; d < 7; ++d)
        week(page)->day(d)->setChecked(d == 0 || d == 6);
    m_sim.clearLog();
    press(page, "pushButtonLogic");
    QCOMPARE(m_messages.texts().last(), QStringLiteral("Success!"));
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0x2024);
    QCOMPARE(writes.size(), 1);
    const QByteArray &frame = writes.first();
    QCOMPARE(dataOf(frame).toHex(), QByteArray("130000010100830202001e03"));
    QCOMPARE(lengthOf(frame), 23);
    // The datagram the panel received: tool 1/254 (0xFFFE) to 1/20, then the
    // CRC (the length byte counts it).
    QCOMPARE(frame.size(), 16 + 23);
    QCOMPARE(frame.mid(16, 9).toHex(), QByteArray("1701fefffe20240114"));
    QCOMPARE(frame.mid(16 + 23 - 2).toHex(), QByteArray("8512"));
    QCOMPARE(m_sim.memory(1, kPanel).value("logic_records").toObject().value("1").toString(),
             QStringLiteral("130000010100830202001e03"));
    m_messages.clear();
    QVERIFY(!page->datachanged());
}

void TestLogicPanels::panelCommandTimeOutKeepsRows()
{
    auto *page = open<LogicTemplate2>(kPanel, kPanelType);
    QJsonObject memory = panelMemory();
    memory.insert("silent_read_numbers", QJsonArray{3});
    m_sim.setMemory(1, kPanel, memory);
    m_messages.clear();
    press(page, "pushButtonRefreshCommand");
    QCOMPARE(m_messages.texts(), QStringList{"Get 3th Command (Time Out)!"});
    QCOMPARE(page->commandTable()->rowCount(), 2);
    QCOMPARE(page->commandTable()->item(0, 2)->text(), QStringLiteral("1"));
}

void TestLogicPanels::panelLeavesTheFlagRowsAlone()
{
    exec(QStringLiteral("insert into tbl_project_universal_switch(universal_switch_id,remark,subnet_id,device_id,"
                        "universal_switch_no,type,room_id) values(7,'Gate',1,20,210,6,3)"));
    const QString query = QStringLiteral("select universal_switch_id, remark, subnet_id, device_id, "
                                         "universal_switch_no, type, room_id from tbl_project_universal_switch");
    const QStringList before = shell(query);
    QCOMPARE(before, QStringList{"7|Gate|1|20|210|6|3"});
    auto *page = open<LogicTemplate2>(kPanel, kPanelType);
    page->statusChoice()->setCurrentIndex(0);   // Invalid
    press(page, "pushButtonLogicStatus");
    QCOMPARE(m_messages.texts().last(), QStringLiteral("Success!"));
    QCOMPARE(row(page->logicTable(), 0).at(2), QStringLiteral("Invalid"));
    press(page, "pushButtonLogic");
    QCOMPARE(m_messages.texts().last(), QStringLiteral("Success!"));
    // The status cell says invalid: bit 7 clear, time and week kept.
    QCOMPARE(m_sim.memory(1, kPanel).value("logic_records").toObject().value("1").toString(),
             QStringLiteral("130000010100" "03" "01" "01" "01a9" "40"));
    QCOMPARE(shell(query), before);
    QVERIFY(framesOf(m_sim.sent(), 0xDB36).isEmpty());
}

void TestLogicPanels::panelChangeNotices_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("notice");
    QTest::newRow("minutes") << "minutes" << "The time has been changed!";
    QTest::newRow("time unchecked") << "timecheck" << "The time has been changed!";
    QTest::newRow("Sunday alone") << "sunday" << "The week has been changed!";
    QTest::newRow("relation, not on this page") << "or" << "";
    QTest::newRow("nothing") << "" << "";
}

void TestLogicPanels::panelChangeNotices()
{
    QFETCH(QString, edit);
    QFETCH(QString, notice);
    auto *page = open<LogicTemplate2>(kPanel, kPanelType);
    if (edit == "minutes")
        page->timeKind()->start().minutes->setValue(6);
    if (edit == "timecheck")
        page->timeKind()->check()->setChecked(false);
    if (edit == "sunday")
        week(page)->day(6)->setChecked(true);
    if (edit == "or")
        page->orChoice()->setChecked(true);
    m_messages.clear();
    QCOMPARE(page->datachanged(), !notice.isEmpty());
    QCOMPARE(m_messages.texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
}

void TestLogicPanels::valuesReadAreWrittenBackUnchanged_data()
{
    QTest::addColumn<bool>("converter");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("written");
    // Panel logic 2: 1500 minutes show 23:00; a save of the week keeps 1500.
    QTest::newRow("panel, week edited") << false << "week"
                                        << "130100010101" "82" "03" "03" "05dc" "03";
    QTest::newRow("panel, hours edited") << false << "hours"
                                         << "130100010101" "82" "03" "03" "0528" "01";
    QTest::newRow("panel, hours edited and back") << false << "hoursback"
                                                  << "130100010101" "82" "03" "03" "05dc" "01";
    // Converter logic 1: a delay of 65535 s shows 17:12:15; a save of the
    // week keeps it.
    QTest::newRow("converter, week edited")
        << true << "week" << "130000010100" "8009" "00" "ffff" "d201" "dc00" "0302004b" "03";
    QTest::newRow("converter, delay seconds edited")
        << true << "seconds" << "130000010100" "8009" "00" "f1ee" "d201" "dc00" "0302004b" "02";
}

void TestLogicPanels::valuesReadAreWrittenBackUnchanged()
{
    // The frames sent are counted: the answering device is waited for as on
    // a real bus, so that a late answer never makes the tool send again.
    voqtest::RealBusWaits waits;
    QFETCH(bool, converter);
    QFETCH(QString, edit);
    QFETCH(QString, written);
    LogicPageBase *page = converter ? static_cast<LogicPageBase *>(open<LogicTemplate13>(kConverter, kConverterType))
                                    : open<LogicTemplate2>(kPanel, kPanelType);
    if (!converter) {
        page->logicTableWidgetItemClicked(page->logicTable()->QTableWidget::item(1, 0));
        waitIdle(page);
        QCOMPARE(page->timeKind()->start().hours->value(), 23);
        QCOMPARE(page->timeKind()->start().minutes->value(), 0);
        QCOMPARE(page->timeKind()->start().label->text(), QStringLiteral("Sunset After"));
    } else {
        QCOMPARE(page->delayField(0)->value(), 17);
        QCOMPARE(page->delayField(1)->value(), 12);   // 65535 s: 18:12:15 shown as 17:12:15
        QCOMPARE(page->delayField(2)->value(), 15);
    }
    if (edit == "week") {
        week(page)->day(0)->setChecked(true);   // Monday
        week(page)->day(6)->setChecked(true);   // Sunday
    }
    if (edit == "hours")
        page->timeKind()->start().hours->setValue(22);
    if (edit == "hoursback") {
        page->timeKind()->start().hours->setValue(22);
        page->timeKind()->start().hours->setValue(23);
    }
    if (edit == "seconds")
        page->delayField(2)->setValue(14);
    m_sim.clearLog();
    press(page, "pushButtonLogic");
    QCOMPARE(m_messages.texts().last(), QStringLiteral("Success!"));
    QCOMPARE(dataHex(framesOf(m_sim.sent(), 0x2024)), QStringList{written});
}

void TestLogicPanels::converterEditorAndLiveStatus()
{
    auto *page = open<LogicTemplate13>(kConverter, kConverterType);
    QCOMPARE(page->objectName(), QStringLiteral("LogicTemplate13"));
    QVERIFY(!page->kind("relay1") && !page->button("pushButtonSetFunction"));
    QVERIFY(page->orChoice()->isVisibleTo(page));
    FlagKind *a = page->flag("flagA");
    QVERIFY(a->check()->isChecked());
    QCOMPARE(a->numberEdit()->text(), QStringLiteral("210"));
    QCOMPARE(a->comment(), QStringLiteral("Door"));
    QCOMPARE(page->flag("flagB")->numberEdit()->text(), QStringLiteral("220"));
    TimeKind *time = page->timeKind();
    QCOMPARE(time->pointCount(), 1);
    QVERIFY(!time->check()->isChecked());
    QCOMPARE(time->start().label->text(), QStringLiteral("Sunset Before"));
    QCOMPARE(time->start().hours->value(), 1);
    QCOMPARE(time->start().minutes->value(), 15);
    QVERIFY(week(page)->day(0)->isChecked());
    QVERIFY(page->orChoice()->isChecked());
    // Four lines: running time, the flags from bytes 5-8, the clock with a
    // weekday byte of 0 shown as Sunday.
    QCOMPARE(labelTexts(page), (QStringList{"Running time is 258 seconds", "Flag A NO.211 is On",
                                            "Flag B NO.228 is Off", "Current time:2026-12-31 23:59:58,Sunday"}));
    // Flag comments of 210 and of 220.
    QCOMPARE(dataHex(framesOf(m_sim.sent(), 0xDB34)), (QStringList{"d2", "dc"}));
    if (qEnvironmentVariableIsSet("VOQ_SCREENSHOT_DIR"))
        QVERIFY(page->grab().save(qEnvironmentVariable("VOQ_SCREENSHOT_DIR") + "/logic-converter.png"));
}

void TestLogicPanels::converterSavesRecordFlagsAndRows()
{
    auto *page = open<LogicTemplate13>(kConverter, kConverterType);
    FlagKind *a = page->flag("flagA");
    a->setRoom(3);
    page->timeKind()->check()->setChecked(true);
    page->findChild<QRadioButton *>("radioButtonAnd")->setChecked(true);
    page->delayField(0)->setValue(17);
    page->delayField(1)->setValue(59);
    page->delayField(2)->setValue(59);
    m_sim.clearLog();
    press(page, "pushButtonLogic");
    QCOMPARE(m_messages.texts().last(), QStringLiteral("Success!"));
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0x2024);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(lengthOf(writes.first()), 31);
    // Valid, flag A, time, week; AND; 17:59:59; Sunset Before 1:15; Monday.
    QCOMPARE(dataOf(writes.first()).toHex(),
             QByteArray("130000010100" "800d" "01" "fd1f" "d201" "dc00" "0302004b" "02"));
    QCOMPARE(dataHex(framesOf(m_sim.sent(), 0xDB36)), (QStringList{"d2" + text20("Door"), "dc" + text20("")}));
    QCOMPARE(shell("select remark, subnet_id, device_id, universal_switch_no, type, room_id "
                   "from tbl_project_universal_switch"),
             QStringList{"Door|1|30|210|6|3"});
}

void TestLogicPanels::converterChangeNotices_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("notice");
    QTest::newRow("flag A state") << "flagA" << "The flag A has been changed!";
    QTest::newRow("flag B number") << "flagB" << "The flag B has been changed!";
    QTest::newRow("time mode") << "mode" << "The time has been changed!";
    QTest::newRow("week") << "week" << "The week has been changed!";
    QTest::newRow("AND") << "and" << "The relation has been changed!";
    QTest::newRow("flag A state and AND") << "flagA+and" << "The flag A has been changed!";
    QTest::newRow("nothing") << "" << "";
}

void TestLogicPanels::converterChangeNotices()
{
    QFETCH(QString, edit);
    QFETCH(QString, notice);
    auto *page = open<LogicTemplate13>(kConverter, kConverterType);
    if (edit.startsWith("flagA"))
        page->flag("flagA")->state()->setCurrentIndex(0);
    if (edit == "flagB")
        page->flag("flagB")->numberEdit()->setText("221");
    if (edit == "mode")
        page->timeKind()->start().mode->setCurrentIndex(0);
    if (edit == "week")
        week(page)->day(6)->setChecked(true);
    if (edit.endsWith("and"))
        page->findChild<QRadioButton *>("radioButtonAnd")->setChecked(true);
    m_messages.clear();
    QCOMPARE(page->datachanged(), !notice.isEmpty());
    QCOMPARE(m_messages.texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
}

void TestLogicPanels::setFunctionOpensItsDialog()
{
    auto *page = openPage<LogicTemplate12>(kRelayModule, kRelayType, false);
    QPushButton *button = page->button("pushButtonSetFunction");
    QVERIFY(button);
    // Before any read: the dialog opens with the page's device.
    page->firmwareVersion = 1.05f;
    QString seen;
    int subnet = 0, deviceId = 0, type = 0;
    float version = 0;
    QStringList header;
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<SetFunctionTemplate0 *>(d);
        QVERIFY(dialog);
        seen = dialog->objectName();
        subnet = dialog->subnetId;
        deviceId = dialog->deviceId;
        type = dialog->deviceType;
        version = dialog->firmwareVersion;
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->threadRunning(), 15000);
        for (QLabel *l : dialog->headerValues())
            header << l->text();
    };
    button->click();
    QCOMPARE(m_prompts->runs, 1);
    QCOMPARE(seen, QStringLiteral("SetFunctionTemplate0"));
    QCOMPARE(subnet, 1);
    QCOMPARE(deviceId, kRelayModule);
    QCOMPARE(type, kRelayType);
    QCOMPARE(version, 1.05f);
    QCOMPARE(header.mid(0, 3), (QStringList{"1", "40", "VOQ"}));
    QVERIFY(!framesOf(m_sim.sent(), 0xD994).isEmpty());
}

QTEST_MAIN(TestLogicPanels)
#include "tst_logicpanels.moc"
