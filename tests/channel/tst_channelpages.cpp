// The Channel tabs against simulated modules: the button gates by type and
// firmware (below, at and above each threshold), what the setting reads
// show (delays, load-type names, limits in percent and on the 0-255 scale),
// the read failures, and every setting dialog's write with its bytes,
// refusals and failure texts, and the channel-8 limit dialog; load-type
// names and header texts in Spanish and Greek.
#include "BusWaits.h"
#include "ChannelHarness.h"

#include "core/Config.h"
#include "core/Globals.h"
#include "database/CppSQLite3DB.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"
#include "pages/channel/Channel8LimitDlg.h"
#include "pages/channel/ChannelSettingDlg.h"
#include "pages/channel/ChannelTemplate0.h"
#include "pages/channel/ChannelTemplate1.h"

#include "controls/ScrollBar.h"
#include "controls/TimeCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTranslator>

using namespace chtest;

namespace {
constexpr int kModule = 60;

// Four channels: 1-3 in area 1, 4 in area 2.
QJsonObject relayMemory()
{
    return QJsonObject{{"sysconfig", sysconfig(2, {1, 1, 1, 2})},
                       {"area_remarks", QJsonArray{remark("Hall"), remark("Yard")}},
                       {"channel_remarks", QJsonArray{remark("A"), remark("B"), remark("C"), remark("D")}},
                       {"silent_area_remarks", QJsonArray()},
                       {"silent_channel_remarks", QJsonArray()},
                       {"load_types", "01040900"},
                       {"switch_on", "001900faffff0007"},
                       {"protection", "003c0501"},
                       {"lowest_limits", "0001020a"},
                       {"highest_limits", "32636464"},
                       {"write_result:load_types", 0xF8},
                       {"write_result:limits", 0xF8},
                       {"write_result:switch_on", 0xF8},
                       {"write_result:protection", 0xF8},
                       {"writes", QJsonArray()}};
}

QPushButton *dialogButton(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// Clicks a row of a setting dialog's table (opens its editor).
void pick(ChannelSettingDlg *dialog, int row)
{
    dialog->tableWidgetItemClicked(dialog->table()->item(row, 0));
}

QWidget *editor(ChannelSettingDlg *dialog)
{
    return dialog->table()->cellWidgetData[ChannelSettingDlg::ValueColumn].widget;
}

void saveAndWait(ChannelSettingDlg *dialog)
{
    QTest::mouseClick(dialogButton(dialog, "pushButtonOk"), Qt::LeftButton);
    QTRY_VERIFY(!dialog->threadRunning());
    QTest::qWait(20);
}
} // namespace

class TestChannelPages : public QObject, public PageFixture<ChannelPageBase>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void gates_data();
    void gates();
    void relayPageShowsTheSettings();
    void dimmerLimitScale_data();
    void dimmerLimitScale();
    void readFailures_data();
    void readFailures();
    void buttonsNeedAListedChannel();
    void loadTypeWrite();
    void loadTypeFailures_data();
    void loadTypeFailures();
    void loadTypeNamesTranslated_data();
    void loadTypeNamesTranslated();
    void headersWholeInTheLanguage_data();
    void headersWholeInTheLanguage();
    void limitWritesOnTheZeroToTenVoltModule();
    void limitCheckAndFailedReply();
    void dimmerLimitsWriteBackTheScale();
    void protectionDelayWithSynchronousModify();
    void switchOnDelayForms_data();
    void switchOnDelayForms();
    void closeQuestion();
    void channel8Limit();

private:
    template<typename Page>
    Page *open(int type, const char *firmware);
    void read();
    // The tests compare the exact frames a read or save sends: a device
    // that answers is waited for as on a real bus, so that a late answer on
    // a busy machine never makes the tool send a frame again.
    voqtest::TestBusWaits m_waits;

};

void TestChannelPages::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kModule, 428, "VOQ V4.13", relayMemory())}));
    QVERIFY(connectTool(m_sim));
}

void TestChannelPages::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kModule, relayMemory());
    setConfig(QStringLiteral("voq_name"), QStringLiteral("intenstiy_change_to_255"), QStringLiteral("0"));
    m_sim.clearLog();
    resetSeams();
    m_waits.answering();
}

void TestChannelPages::cleanup()
{
    finish();
    m_waits.end();
}

template<typename Page>
Page *TestChannelPages::open(int type, const char *firmware)
{
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, kModule}},
                   {"values", QJsonObject{{"type", type}, {"firmware", firmware}}}});
    return openPage<Page>(kModule, type, false);
}

void TestChannelPages::read()
{
    m_page->refresh();
    waitIdle(m_page.get());
}

void TestChannelPages::gates_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("firmware");
    // Visible: Load Type, Channel 8 Limit, Lowest/Highest Limit, Auto Release.
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("delay1");   // channel 1's switch-on delay as shown

    for (int type : {424, 426, 428, 440}) {
        const QByteArray t = QByteArray::number(type);
        QTest::newRow(t + " 4.09") << type << "VOQ V4.09" << "L----" << "0.0";
        QTest::newRow(t + " 4.1") << type << "VOQ V4.1" << "L---A" << "0.0";
        QTest::newRow(t + " 4.12") << type << "VOQ V4.12" << "L---A" << "0.0";
        QTest::newRow(t + " 4.13") << type << "VOQ V4.13" << "----A" << "2.5";
    }
    QTest::newRow("7098 0.99") << 7098 << "VOQ V0.99" << "L---A" << "0.0";
    QTest::newRow("7098 1.0") << 7098 << "VOQ V1.0" << "LC--A" << "0.0";
    QTest::newRow("7098 1.19") << 7098 << "VOQ V1.19" << "LC--A" << "0.0";
    QTest::newRow("7098 1.2") << 7098 << "VOQ V1.2" << "-C--A" << "2.5";
    QTest::newRow("32811 1.30") << 32811 << "VOQ V1.30" << "L----" << "0.0";
    QTest::newRow("32811 1.31") << 32811 << "VOQ V1.31" << "L---A" << "0.0";
    QTest::newRow("32813 1.30") << 32813 << "VOQ V1.30" << "L----" << "0.0";
    QTest::newRow("32813 1.31") << 32813 << "VOQ V1.31" << "L---A" << "0.0";
    QTest::newRow("7099 0.99") << 7099 << "VOQ V0.99" << "L----" << "0.0";
    QTest::newRow("7099 1.0") << 7099 << "VOQ V1.0" << "L-LH-" << "0.0";
}

void TestChannelPages::gates()
{
    QFETCH(int, type);
    QFETCH(QString, firmware);
    QFETCH(QString, buttons);
    QFETCH(QString, delay1);

    auto *page = open<ChannelTemplate0>(type, firmware.toLatin1().constData());
    read();
    QCOMPARE(m_messages.texts(), QStringList());
    QString shown;
    shown += page->button("pushButtonLoadType")->isVisible() ? 'L' : '-';
    shown += page->button("pushButtonChannel8Limit")->isVisible() ? 'C' : '-';
    shown += page->button("pushButtonLowestLimit")->isVisible() ? 'L' : '-';
    shown += page->button("pushButtonHighestLimit")->isVisible() ? 'H' : '-';
    shown += page->button("pushButtonAutoRelease")->isVisible() ? 'A' : '-';
    QCOMPARE(shown, buttons);
    for (const char *always : {"pushButtonComment", "pushButtonDelaySwitchOn", "pushButtonDelayProtection",
                               "pushButtonTest"})
        QVERIFY(page->button(always)->isVisible());
    QCOMPARE(page->channelTable()->item(0, 3)->text(), delay1);
    // Limits are read only where the buttons show.
    const bool limits = buttons.at(2) == 'L';
    QCOMPARE(framesOf(m_sim.sent(), 0xF016).size(), limits ? 2 : 0);
    // The load types are read (and shown) also where their button is hidden.
    QCOMPARE(page->channelTable()->item(0, 2)->text(), QStringLiteral("Incandescent Lamp"));

    // "Load Type" opens nothing where it is hidden.
    page->pushButtonLoadType_clicked();
    QCOMPARE(m_prompts->runs, buttons.at(0) == 'L' ? 1 : 0);
}

void TestChannelPages::relayPageShowsTheSettings()
{
    auto *page = open<ChannelTemplate0>(428, "VOQ V4.13");
    read();
    QCOMPARE(requests(m_sim.sent()), (QStringList{"effd:", "0004:", "f00a:01", "f00a:02", "f012:", "f04d:", "f03f:",
                                                  "f00e:01", "f00e:02", "f00e:03"}));
    // Codes without a name of their own show "Undefined"; delays in tenths.
    QCOMPARE(row(page->channelTable(), 0), (QStringList{"1", "A", "Incandescent Lamp", "2.5", "0"}));
    QCOMPARE(row(page->channelTable(), 1), (QStringList{"2", "B", "Fluorescent Lamp", "25.0", "60"}));
    QCOMPARE(row(page->channelTable(), 2), (QStringList{"3", "C", "Undefined", "6553.5", "5"}));
    QCOMPARE(*page->settingList(ChannelPageBase::SwitchOnDelay), (QStringList{"2.5", "25.0", "6553.5", "0.7"}));
    QCOMPARE(page->currentChannelText(), QStringLiteral("1-A"));

    // Replies shorter than the module: only whole values, the rest empty.
    m_sim.setMemory(1, kModule, QJsonObject{{"load_types", "0104"}, {"switch_on", "001900fa07"}});
    read();
    QCOMPARE(row(page->channelTable(), 1), (QStringList{"2", "B", "Fluorescent Lamp", "25.0", "60"}));
    QCOMPARE(row(page->channelTable(), 2), (QStringList{"3", "C", "", "", ""}));
    QCOMPARE(*page->settingList(ChannelPageBase::SwitchOnDelay), (QStringList{"2.5", "25.0"}));

    // The help box.
    QEvent press(QEvent::MouseButtonPress);
    page->eventFilter(page->helpIcon(), &press);
    QCOMPARE(m_prompts->informations.size(), 1);
    const QString help = m_prompts->informations.first();
    QVERIFY(help.startsWith(QStringLiteral("1-60-VOQ|You can edit channel comments more quickly.")));
    QVERIFY(help.contains(QStringLiteral("(in minutes).\r\n\nDouble-click on any relay module")));
    QVERIFY(help.contains(QStringLiteral("you can set the lowest limit below")));
    QVERIFY(help.endsWith(QStringLiteral("(0~60 minutes).\r\n")));
}

void TestChannelPages::dimmerLimitScale_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("patch");
    const QStringList bytes{"0", "1", "2", "10", "50", "99", "100"};
    QTest::newRow("DMX, 0-255") << 32 << "1" << QStringList{"0", "3", "5", "26", "128", "253", "255"} << true;
    QTest::newRow("DMX, percent") << 32 << "0" << bytes << true;
    QTest::newRow("DMX, no number") << 32 << "x" << bytes << true;
    QTest::newRow("dimmer ignores the setting") << 7094 << "1" << bytes << false;
}

void TestChannelPages::dimmerLimitScale()
{
    QFETCH(int, type);
    QFETCH(QString, setting);
    QFETCH(QStringList, shown);
    QFETCH(bool, patch);
    setConfig(QStringLiteral("voq_name"), QStringLiteral("intenstiy_change_to_255"), setting);
    m_sim.setMemory(1, kModule, QJsonObject{{"sysconfig", sysconfig(1, {1, 1, 1, 1, 1, 1, 1})},
                                           {"load_types", "01010101010101"},
                                           {"lowest_limits", "0001020a326364"},
                                           {"highest_limits", "64646464646464"}});
    auto *page = open<ChannelTemplate1>(type, "VOQ V1.00");
    read();
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(column(page->channelTable(), 3), shown);
    QCOMPARE(requests(m_sim.sent()).mid(3, 3), (QStringList{"f012:", "f016:00", "f016:01"}));
    QCOMPARE(page->button("pushButtonPatch")->isVisible(), patch);
    QCOMPARE(page->channelTable()->horizontalHeaderItem(3)->text(), QStringLiteral("Lowest Limit"));
}

void TestChannelPages::readFailures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("rows");

    auto silent = [](int op) { return QJsonObject{{"silent", true}, {"ops", QJsonArray{op}}}; };
    QTest::newRow("load types") << 428 << silent(0xF012) << "Refresh Load Type (Time Out)" << 0;
    QTest::newRow("switch-on delays") << 428 << silent(0xF04D) << "Refresh Switch_On Delay (Time Out)" << 0;
    QTest::newRow("protection delays") << 428 << silent(0xF03F) << "Refresh Protection Delay (Time Out)" << 0;
    QTest::newRow("limits, 0-10 V module") << 7099 << silent(0xF016) << "Refresh Lowest Limit (Time Out)" << 0;
    QTest::newRow("limits, other relay") << 428 << silent(0xF016) << "" << 3;
}

void TestChannelPages::readFailures()
{
    QFETCH(int, type);
    QFETCH(QJsonObject, faults);
    QFETCH(QString, message);
    QFETCH(int, rows);
    m_sim.setFaults(1, kModule, faults);
    m_waits.silentIf(faults);
    auto *page = open<ChannelTemplate0>(type, "VOQ V4.13");
    read();
    QCOMPARE(m_messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(page->channelTable()->rowCount(), rows);
    if (rows == 0)
        QVERIFY(framesOf(m_sim.sent(), 0xF00E).isEmpty());
}

void TestChannelPages::buttonsNeedAListedChannel()
{
    m_sim.setFaults(1, kModule, QJsonObject{{"silent", true}, {"ops", QJsonArray{0xF012}}});
    m_waits.silent();
    auto *page = open<ChannelTemplate0>(7098, "VOQ V1.0");
    read();
    m_messages.clear();
    for (const char *name : {"pushButtonComment", "pushButtonLoadType", "pushButtonChannel8Limit",
                             "pushButtonDelaySwitchOn", "pushButtonDelayProtection"})
        QTest::mouseClick(page->button(name), Qt::LeftButton);
    QStringList expected;
    for (int i = 0; i < 5; ++i)
        expected << QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");
    QCOMPARE(m_messages.texts(), expected);
    QCOMPARE(m_prompts->runs, 0);
}

void TestChannelPages::loadTypeWrite()
{
    auto *page = open<ChannelTemplate1>(7094, "VOQ V1.00");
    read();
    m_sim.clearLog();
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<ChannelSettingDlg *>(d);
        m_messages.watch(dialog);
        QCOMPARE(column(dialog->table(), 2), (QStringList{"Incandescent Lamp", "Fluorescent Lamp", "Undefined"}));
        pick(dialog, 1);
        auto *box = qobject_cast<QComboBox *>(editor(dialog));
        QVERIFY(box);
        QCOMPARE(box->count(), 8);
        QCOMPARE(box->currentText(), QStringLiteral("Fluorescent Lamp"));
        QVERIFY(!dialog->dataChanged());
        box->setCurrentIndex(box->findText(QStringLiteral("Test")));
        QVERIFY(dialog->dataChanged());
        saveAndWait(dialog);
        QVERIFY(!dialog->dataChanged());
        dialog->close();
        QVERIFY(!dialog->isVisible());
    };
    QTest::mouseClick(page->button("pushButtonLoadType"), Qt::LeftButton);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0xF014);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(lengthOf(writes.first()), 15);
    // Channel 3's unknown code 9 showed "Undefined" and goes back as 0;
    // channel 4 (another area) as read.
    QCOMPARE(dataOf(writes.first()).toHex(), QByteArray("01070000"));
    QCOMPARE(column(page->channelTable(), 2), (QStringList{"Incandescent Lamp", "Test", "Undefined"}));
    QCOMPARE(page->settingList(ChannelPageBase::LoadType)->at(1), QStringLiteral("Test"));
}

void TestChannelPages::loadTypeFailures_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QString>("message");
    QTest::newRow("time-out") << QJsonObject{{"silent", true}, {"ops", QJsonArray{0xF014}}} << QJsonObject()
                              << "Save Load Type (Time Out)!";
    QTest::newRow("0xF5") << QJsonObject() << QJsonObject{{"write_result:load_types", 0xF5}}
                          << "Failed To Save Load Type!";
}

void TestChannelPages::loadTypeFailures()
{
    QFETCH(QJsonObject, faults);
    QFETCH(QJsonObject, memory);
    QFETCH(QString, message);
    auto *page = open<ChannelTemplate1>(7094, "VOQ V1.00");
    read();
    m_sim.setFaults(1, kModule, faults);
    m_waits.silentIf(faults);
    m_sim.setMemory(1, kModule, memory);
    bool changed = false;
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<ChannelSettingDlg *>(d);
        m_messages.watch(dialog);
        pick(dialog, 0);
        auto *box = qobject_cast<QComboBox *>(editor(dialog));
        box->setCurrentIndex(box->findText(QStringLiteral("Test")));
        saveAndWait(dialog);
        changed = dialog->dataChanged();
        m_prompts->answer = QMessageBox::No;
        dialog->close();
    };
    QTest::mouseClick(page->button("pushButtonLoadType"), Qt::LeftButton);
    QVERIFY(changed);
    QCOMPARE(m_messages.texts(), QStringList{message});
    QCOMPARE(page->channelTable()->item(0, 2)->text(), QStringLiteral("Incandescent Lamp"));
    QCOMPARE(page->settingList(ChannelPageBase::LoadType)->at(0), QStringLiteral("Incandescent Lamp"));
}

void TestChannelPages::loadTypeNamesTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("test");
    QTest::newRow("spanish") << "spanish"
                             << QStringList{QStringLiteral("Incandescente"),
                                            QStringLiteral("Fluorescente"), QStringLiteral("Sin definir")}
                             << "Prueba";
    QTest::newRow("greek") << "greek"
                           << QStringList{QString::fromUtf8("Πυράκτωσης"),
                                          QString::fromUtf8("Φθορισμού"),
                                          QString::fromUtf8("Απροσδιόριστο")}
                           << QString::fromUtf8("Δοκιμή");
}

// The names are shown in the language; a name picked in it is saved as its
// code, and the stored names stay as they are.
void TestChannelPages::loadTypeNamesTranslated()
{
    QFETCH(QString, language);
    QFETCH(QStringList, shown);
    QFETCH(QString, test);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/myImages/language/%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    auto *page = open<ChannelTemplate1>(7094, "VOQ V1.00");
    read();
    QCOMPARE(column(page->channelTable(), 2), shown);
    m_sim.clearLog();
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<ChannelSettingDlg *>(d);
        m_messages.watch(dialog);
        pick(dialog, 1);
        auto *box = qobject_cast<QComboBox *>(editor(dialog));
        QVERIFY(box);
        QCOMPARE(box->currentText(), shown.at(1));
        QVERIFY(box->findText(QStringLiteral("Test")) < 0);
        box->setCurrentIndex(box->findText(test));
        saveAndWait(dialog);
        dialog->close();
    };
    QTest::mouseClick(page->button("pushButtonLoadType"), Qt::LeftButton);
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0xF014);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(dataOf(writes.first()).toHex(), QByteArray("01070000"));
    QCOMPARE(column(page->channelTable(), 2), (QStringList{shown.at(0), test, shown.at(2)}));
    SqlCursor stored = gl_sqlite3db.execQuery(
        QStringLiteral("select item from tbl_mode_data where type=3 and value=?"), {7});
    QVERIFY(stored.next());
    const QString item = stored.value(0).toString();
    stored.finish();
    QCOMPARE(item, QStringLiteral("Test"));
}

void TestChannelPages::headersWholeInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("spanish") << "spanish";
    QTest::newRow("greek") << "greek";
}

// Every header text of the area and channel tables is whole on a page as
// wide as a device window on a 1366 px screen.
void TestChannelPages::headersWholeInTheLanguage()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/myImages/language/%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    auto *page = open<ChannelTemplate0>(428, "VOQ V4.13");
    page->resize(1310, 720);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    read();
    QTest::qWait(50);
    for (QTableWidget *table : {static_cast<QTableWidget *>(page->areaTable()),
                                static_cast<QTableWidget *>(page->channelTable())}) {
        QVERIFY(table->horizontalHeaderItem(1)->text() != QLatin1String("Comment"));
        const QFontMetrics metrics(table->horizontalHeader()->font());
        for (int c = 0; c < table->columnCount(); ++c) {
            const QString title = table->horizontalHeaderItem(c)->text();
            QVERIFY2(table->columnWidth(c) >= metrics.horizontalAdvance(title) + 8,
                     qPrintable(QStringLiteral("%1: %2").arg(title).arg(table->columnWidth(c))));
        }
    }
    // The area table's three headers side by side, none scrolled away.
    QCOMPARE(page->areaTable()->horizontalScrollBar()->maximum(), 0);
}

void TestChannelPages::limitWritesOnTheZeroToTenVoltModule()
{
    auto *page = open<ChannelTemplate0>(7099, "VOQ V1.0");
    read();
    m_sim.clearLog();
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<ChannelSettingDlg *>(d);
        m_messages.watch(dialog);
        QCOMPARE(column(dialog->table(), 2), (QStringList{"50", "99", "100"}));
        pick(dialog, 0);
        auto *edit = qobject_cast<QLineEdit *>(editor(dialog));
        edit->setText(QStringLiteral("150"));   // held at the maximum
        QCOMPARE(edit->text(), QStringLiteral("100"));
        edit->setText(QStringLiteral("80"));
        saveAndWait(dialog);
        dialog->close();
    };
    QTest::mouseClick(page->button("pushButtonHighestLimit"), Qt::LeftButton);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0xF018);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(lengthOf(writes.first()), 16);
    QCOMPARE(dataOf(writes.first()).toHex(), QByteArray("0150636464"));
    // The list follows; the table has no limit column to change.
    QCOMPARE(*page->settingList(ChannelPageBase::HighestLimit), (QStringList{"80", "99", "100", "100"}));
    QCOMPARE(row(page->channelTable(), 0), (QStringList{"1", "A", "Incandescent Lamp", "0.0", "0"}));
}

void TestChannelPages::limitCheckAndFailedReply()
{
    auto *page = open<ChannelTemplate1>(7094, "VOQ V1.00");
    m_sim.setMemory(1, kModule, QJsonObject{{"highest_limits", "32323232"}});
    read();
    m_sim.clearLog();
    QStringList afterCheck;
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<ChannelSettingDlg *>(d);
        m_messages.watch(dialog);
        pick(dialog, 2);
        qobject_cast<QLineEdit *>(editor(dialog))->setText(QStringLiteral("60"));
        saveAndWait(dialog);
        afterCheck = m_messages.texts();
        // Equal limits pass; the module answers 0xF5 after the selector.
        m_sim.setMemory(1, kModule, QJsonObject{{"write_result:limits", 0xF5}});
        pick(dialog, 2);
        qobject_cast<QLineEdit *>(editor(dialog))->setText(QStringLiteral("50"));
        saveAndWait(dialog);
        QVERIFY(dialog->dataChanged());
        m_prompts->answer = QMessageBox::No;
        dialog->close();
    };
    QTest::mouseClick(page->button("pushButtonLowestLimit"), Qt::LeftButton);
    QCOMPARE(afterCheck, QStringList{"channel no 3 #minimum value cannot be greater than maximum value"});
    QCOMPARE(m_messages.texts().mid(1), QStringList{"Failed To Save Lowest Limit!"});
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0xF018);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(dataOf(writes.first()).toHex(), QByteArray("000001320a"));
    QCOMPARE(page->channelTable()->item(2, 3)->text(), QStringLiteral("2"));
}

void TestChannelPages::dimmerLimitsWriteBackTheScale()
{
    setConfig(QStringLiteral("voq_name"), QStringLiteral("intenstiy_change_to_255"), QStringLiteral("1"));
    m_sim.setMemory(1, kModule, QJsonObject{{"sysconfig", sysconfig(1, {1, 1, 1, 1, 1, 1, 2})},
                                           {"load_types", "01010101010101"},
                                           {"lowest_limits", "00000000000002"},
                                           {"highest_limits", "64646464646464"}});
    auto *page = open<ChannelTemplate1>(32, "VOQ V1.00");
    read();
    m_sim.clearLog();
    // Typed 0-255 values: 255, 254, 128, 5, 2, 1 go out as 100, 100, 50, 2,
    // 1, 0 %; channel 7 (another area, shown 5) goes back as read (2 %).
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<ChannelSettingDlg *>(d);
        m_messages.watch(dialog);
        const QStringList typed{"255", "254", "128", "5", "2", "1"};
        for (int r = 0; r < typed.size(); ++r) {
            pick(dialog, r);
            qobject_cast<QLineEdit *>(editor(dialog))->setText(typed.at(r));
        }
        saveAndWait(dialog);
        dialog->close();
    };
    QTest::mouseClick(page->button("pushButtonHighestLimit"), Qt::LeftButton);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(dataOf(framesOf(m_sim.sent(), 0xF018).value(0)).toHex(), QByteArray("0164643202010064"));
    QCOMPARE(column(page->channelTable(), 4), (QStringList{"255", "254", "128", "5", "2", "1"}));
}

void TestChannelPages::protectionDelayWithSynchronousModify()
{
    auto *page = open<ChannelTemplate0>(428, "VOQ V4.13");
    read();
    m_sim.clearLog();
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<ChannelSettingDlg *>(d);
        m_messages.watch(dialog);
        pick(dialog, 0);
        auto *bar = qobject_cast<ScrollBar *>(editor(dialog));
        QVERIFY(bar);
        bar->setValue(7);                       // before the box: row 0 only
        dialog->syncBox()->setChecked(true);
        bar->setValue(12);
        QCOMPARE(dialog->table()->item(1, 2)->text(), QStringLiteral("12"));
        QCOMPARE(dialog->table()->item(2, 2)->text(), QStringLiteral("12"));
        saveAndWait(dialog);
        dialog->close();
    };
    QTest::mouseClick(page->button("pushButtonDelayProtection"), Qt::LeftButton);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0xF041);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(lengthOf(writes.first()), 15);
    QCOMPARE(dataOf(writes.first()).toHex(), QByteArray("0c0c0c01"));
    QCOMPARE(column(page->channelTable(), 4), (QStringList{"12", "12", "12"}));
}

void TestChannelPages::switchOnDelayForms_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("frameLength");
    QTest::addColumn<QByteArray>("data");
    // 8-bit form at 4.12: 4 channels as bytes; 16-bit from 4.13, high byte first.
    QTest::newRow("8-bit 12.5") << "VOQ V4.12" << "12.5" << "12.5" << 15 << QByteArray("7dfa0000");
    QTest::newRow("8-bit 25.9") << "VOQ V4.12" << "25.9" << "25.0" << 15 << QByteArray("fafa0000");
    QTest::newRow("16-bit 12.5") << "VOQ V4.13" << "12.5" << "12.5" << 19 << QByteArray("007d00faffff0007");
    QTest::newRow("16-bit 6553.9") << "VOQ V4.13" << "6553.9" << "6553.0" << 19 << QByteArray("fffa00faffff0007");
}

void TestChannelPages::switchOnDelayForms()
{
    QFETCH(QString, firmware);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, frameLength);
    QFETCH(QByteArray, data);
    if (firmware.endsWith(QLatin1String("4.12")))
        m_sim.setMemory(1, kModule, QJsonObject{{"switch_on", "00fa0000"}});
    auto *page = open<ChannelTemplate0>(426, firmware.toLatin1().constData());
    read();
    m_sim.clearLog();
    int secondsMaximum = 0;
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<ChannelSettingDlg *>(d);
        m_messages.watch(dialog);
        pick(dialog, 0);
        auto *time = qobject_cast<TimeCtrl *>(editor(dialog));
        QVERIFY(time);
        int minimum = 0;
        time->getSpinRange(0, minimum, secondsMaximum);
        time->setText(typed);
        saveAndWait(dialog);
        dialog->close();
    };
    QTest::mouseClick(page->button("pushButtonDelaySwitchOn"), Qt::LeftButton);
    QCOMPARE(secondsMaximum, frameLength == 19 ? 6553 : 25);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0xF04F);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(lengthOf(writes.first()), frameLength);
    QCOMPARE(dataOf(writes.first()).toHex(), data);
    QCOMPARE(page->channelTable()->item(0, 3)->text(), shown);
}

void TestChannelPages::closeQuestion()
{
    auto *page = open<ChannelTemplate0>(428, "VOQ V4.13");
    read();
    m_sim.clearLog();
    bool stayed = false;
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<ChannelSettingDlg *>(d);
        // Save without a change sends nothing and says nothing.
        saveAndWait(dialog);
        pick(dialog, 1);
        qobject_cast<ScrollBar *>(editor(dialog))->setValue(3);
        m_prompts->answer = QMessageBox::Yes;
        dialog->close();          // Yes: the open edit is saved, the dialog stays
        stayed = dialog->isVisible();
        QTRY_VERIFY(!dialog->threadRunning());
        QTest::qWait(20);
        dialog->close();          // saved: no question
    };
    QTest::mouseClick(page->button("pushButtonDelayProtection"), Qt::LeftButton);
    QVERIFY(stayed);
    QCOMPARE(m_prompts->warnings, QStringList{"warning|The data has been changed,do you want to save it?"});
    QCOMPARE(requests(m_sim.sent()), QStringList{"f041:00030501"});
}

void TestChannelPages::channel8Limit()
{
    m_sim.setMemory(1, kModule, QJsonObject{{"sysconfig", sysconfig(1, {1, 1, 1, 1, 1, 1, 1, 1})},
                                           {"load_types", "0000000000000000"},
                                           {"lowest_limits", "0000000000000007"},
                                           {"highest_limits", "6464646464646458"}});
    auto *page = open<ChannelTemplate0>(7098, "VOQ V1.0");
    read();
    m_messages.clear();
    page->button("pushButtonChannel8Limit")->click();
    QCOMPARE(m_messages.texts(), QStringList{"Please select channel 8!"});
    QCOMPARE(m_prompts->runs, 0);

    page->channelTableWidgetItemClicked(page->channelTable()->item(7, 0));
    m_messages.clear();
    m_sim.clearLog();
    QStringList readBack;
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<Channel8LimitDlg *>(d);
        m_messages.watch(dialog);
        QTRY_VERIFY(!dialog->threadRunning());
        QTest::qWait(20);
        readBack << dialog->fromEdit()->text() << dialog->toEdit()->text();
        // Typed values stay within 0-100; an empty field becomes 0.
        dialog->toEdit()->setText(QStringLiteral("150"));
        readBack << dialog->toEdit()->text();
        dialog->fromEdit()->setText(QStringLiteral("-1"));
        readBack << dialog->fromEdit()->text();
        dialog->fromEdit()->setText(QString());
        emit dialog->fromEdit()->editingFinished();
        readBack << dialog->fromEdit()->text();
        dialog->fromEdit()->setText(QStringLiteral("30"));
        dialog->toEdit()->setText(QStringLiteral("20"));
        dialog->pushButtonOk_clicked();
        QVERIFY(!dialog->threadRunning());
        dialog->fromEdit()->setText(QStringLiteral("40"));
        dialog->toEdit()->setText(QStringLiteral("40"));
        dialog->pushButtonOk_clicked();
        QTRY_VERIFY(!dialog->threadRunning());
        QTest::qWait(20);
        // A failure result after the selector is no success.
        m_sim.setMemory(1, kModule, QJsonObject{{"write_result:limits", 0xF5}});
        dialog->pushButtonOk_clicked();
        QTRY_VERIFY(!dialog->threadRunning());
        QTest::qWait(20);
        dialog->close();
    };
    page->button("pushButtonChannel8Limit")->click();
    QCOMPARE(readBack, (QStringList{"7", "88", "100", "0", "0"}));
    QCOMPARE(m_messages.texts(), (QStringList{"The Lowest Limit Can Not Be More Than Highest Limit!", "Success!",
                                              "Failed To Save Lowest Limit!"}));
    QCOMPARE(requests(m_sim.sent()).mid(0, 4),
             (QStringList{"f016:00", "f016:01", "f018:000000000000000028", "f018:016464646464646428"}));
    for (const QByteArray &f : framesOf(m_sim.sent(), 0xF018))
        QCOMPARE(lengthOf(f), 20);
    QCOMPARE(framesOf(m_sim.sent(), 0xF018).size(), 3);
}

QTEST_MAIN(TestChannelPages)
#include "tst_channelpages.moc"
