// The gateway tab's actions on its sub-devices: the class tables' menus and
// the page menu, removal with its confirmation, battery refresh, the OTA and
// KEP upgrade openers, the row press, the settings dialog chosen for a
// double-clicked row and what is taken back from it, the KEP double click
// and the KEP address-conflict dialog against the simulated gateway
// (bussim/zigbee.py).
#include "busdialogs/BusDialogsTest.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadRadioButton.h"
#include "core/widgets/ThreadTableWidget.h"
#include "pages/zigbee/ZigbeeDeviceTemplate1.h"
#include "pages/zigbee/dialogs/ZigbeeSubDeviceDlg.h"
#include "pages/zigbee/upgrade/KEPDeviceAddressConflictDlg.h"
#include "pages/zigbee/upgrade/KEPUpgradeDlg.h"
#include "pages/zigbee/upgrade/OTAUpgradeDlg.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>

namespace {

const char kRecordsScript[] = R"PY(
import json, sys
sys.path.insert(0, sys.argv[1])
from zigbee_wire import *
listed = {
  0x11: [record(0x11, 5, lighting(3, 1, 1, 75), type="1105", comment="Hall", address="00158D0001A2B3C4"),
         record(0x11, 6, lighting(4, 1, 0, 10), type="1105", address="00158D0001A2B3C4", endpoint=2),
         record(0x11, 300, lighting(9, 1, 0, 10), type="1105", address="00158D0000000300")],
  0x12: [record(0x12, 30, security(zone=7), type="1207", address="CCCC000000000003")],
  0x16: [record(0x16, 4, kep(1, 1, 20, 0x01AB), address="6666000000000001", type="1601"),
         record(0x16, 9, kep(1, 1, 20, 0x01AB), address="6666000000000002", type="1601")],
  0x17: [record(0x17, 50, environment(6, 1), address="EEEE000000000001", type="1319")],
}
print(json.dumps({str(k): [x.hex() for x in v] for k, v in listed.items()}))
)PY";

QJsonObject g_listed;

using busdialogs::dataOf;
using busdialogs::opOf;

// Answers the tab's questions, menus and dialog runs.
class Answers : public PromptHandler
{
public:
    QStringList warnings;           // title + "|" + text
    QMessageBox::StandardButton answer = QMessageBox::No;
    QStringList menuTexts;
    QObject *menuParent = nullptr;
    QString choose;                 // menu entry to pick
    QStringList opened;             // object names of the dialogs run
    std::function<void(QDialog *)> onExec;

    QMessageBox::StandardButton warning(QWidget *, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        warnings << title + QLatin1Char('|') + text;
        return answer;
    }
    QAction *popup(QMenu *menu, const QPoint &) override
    {
        menuTexts.clear();
        menuParent = menu->parent();
        QAction *picked = nullptr;
        for (QAction *a : menu->actions()) {
            menuTexts << a->text();
            if (a->text() == choose)
                picked = a;
        }
        return picked;
    }
    int exec(QDialog *dialog) override
    {
        opened << dialog->objectName();
        if (onExec)
            onExec(dialog);
        return QDialog::Rejected;
    }
};

template<typename Record>
Record makeRecord(int number, const char *type, int classNumber = 1)
{
    Record r{};
    r.recordNo = quint16(number);
    std::memcpy(r.type, type, 4);
    std::memcpy(r.address, "ABCD000000000001", 16);
    r.endpointId = 1;
    if constexpr (std::is_same_v<Record, tagVOQLighting> || std::is_same_v<Record, tagVOQPowerManagement>)
        r.channelNo = quint8(classNumber);
    if constexpr (std::is_same_v<Record, tagVOQSecurity>)
        r.zoneNo = quint8(classNumber);
    if constexpr (std::is_same_v<Record, tagVOQFanTemperature>)
        r.acNo = quint8(classNumber);
    if constexpr (std::is_same_v<Record, tagVOQCurtain>)
        r.curtainNo = quint8(classNumber);
    if constexpr (std::is_same_v<Record, tagVOQSceneSwitch>)
        r.keyNo = quint8(classNumber);
    if constexpr (std::is_same_v<Record, tagVOQEnvironment>)
        r.environmentNo = quint8(classNumber);
    return r;
}

QString plain(QWidget *w)
{
    auto *label = qobject_cast<QLabel *>(w);
    return label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : QStringLiteral("<no label>");
}

} // namespace

class TestZigbeeActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tableMenus_data();
    void tableMenus();
    void pageMenuRereads();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void deleteByRecordNoNeverAsks();
    void nothingSelected_data();
    void nothingSelected();
    void batteryRefreshOfSelectedRow();
    void otaNeedsExactlyOneRow();
    void kepUpgradeAddress();
    void rowPressTogglesSelection();
    void dialogChoice_data();
    void dialogChoice();
    void powerOnFlagByFirmware_data();
    void powerOnFlagByFirmware();
    void takenBack_data();
    void takenBack();
    void kepDoubleClick_data();
    void kepDoubleClick();
    void conflictDialogForm();
    void conflictDialogSave_data();
    void conflictDialogSave();

private:
    ZigbeeDeviceTemplate1 *openPage(int type = 0x80AF, float version = 1.06f);
    void firstRead(int classIndex);
    void waitIdle(MyDialog *dlg);
    void selectRows(int classIndex, const QList<int> &rows);
    QList<QByteArray> requests(quint8 selector);
    template<typename Record> void show(int classIndex, const QList<Record> &list);

    voqtest::BusSim m_sim;
    Answers m_answers;
    std::unique_ptr<ZigbeeDeviceTemplate1> m_page;
    QStringList m_messages;
};

void TestZigbeeActions::initTestCase()
{
    voqtest::startCore();
    QString out;
    QString err;
    QVERIFY2(voqtest::runPython(QString::fromLatin1(kRecordsScript), {QStringLiteral(VOQ_TEST_SOURCE_DIR "/zigbee")}, &out,
                                &err),
             qPrintable(err));
    g_listed = QJsonDocument::fromJson(out.toUtf8()).object();
    QVERIFY(!g_listed.isEmpty());
    QVERIFY2(m_sim.start(QJsonArray{QJsonObject{{"subnet", 1}, {"device", 100}, {"type", 0x80AF},
                                                {"firmware", "VQ-ZGW V1.06"}}}),
             qPrintable(m_sim.error()));
    BroadcastSocket::setTimeoutScale(0.05);
    gl_net_style = 0;
    gl_host_ip = QStringLiteral("192.168.1.20");
    QVERIFY(m_sim.openLink(gl_socket));
    Prompts::setHandler(&m_answers);
}

void TestZigbeeActions::init()
{
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 100}},
                   {"values", QJsonObject{{"memory", QJsonObject{{"zigbee", QJsonObject{{"records", g_listed}}}}}}}});
    m_sim.clearLog();
    m_messages.clear();
    m_answers = Answers();
}

void TestZigbeeActions::cleanup()
{
    if (m_page)
        waitIdle(m_page.get());
    m_page.reset();
    QMutexLocker lock(&zigbeeListLock());
    gl_voqLightingList.clear();
    gl_voqSecurityList.clear();
    gl_voqEnvironmentList.clear();
}

ZigbeeDeviceTemplate1 *TestZigbeeActions::openPage(int type, float version)
{
    m_page = std::make_unique<ZigbeeDeviceTemplate1>();
    m_page->setDeviceInfo(1, 100, type, QStringLiteral("1-100-VQ-ZGW04"), QStringLiteral("VQ-ZGW04"), QString());
    m_page->firmwareVersion = version;
    connect(m_page.get(), &MyDialog::signalsMessage, this, [this](QString text, InfoAudioType) { m_messages << text; });
    m_page->resize(1400, 700);
    m_page->show();
    return m_page.get();
}

void TestZigbeeActions::waitIdle(MyDialog *dlg)
{
    QTRY_VERIFY_WITH_TIMEOUT(!dlg->threadRunning(), 20000);
    QTest::qWait(40);   // the task's queued signals
}

void TestZigbeeActions::firstRead(int classIndex)
{
    m_page->radioButton(classIndex)->setChecked(true);
    m_page->radioButtonType_clicked();
    waitIdle(m_page.get());
    QVERIFY(m_page->readFlag[size_t(classIndex)]);
    m_sim.clearLog();
    m_messages.clear();
}

void TestZigbeeActions::selectRows(int classIndex, const QList<int> &rows)
{
    ThreadTableWidget *t = m_page->table(classIndex);
    t->setSelectionMode(QAbstractItemView::MultiSelection);
    t->clearSelection();
    for (int row : rows)
        t->selectRow(row);
    QCoreApplication::processEvents();
}

QList<QByteArray> TestZigbeeActions::requests(quint8 selector)
{
    QList<QByteArray> out;
    for (const QByteArray &f : m_sim.frames(QStringLiteral("in")))
        if (!f.startsWith("\xCC\xCC") && opOf(f) == 0x2024 && dataOf(f).startsWith(char(selector)))
            out << dataOf(f);
    return out;
}

template<typename Record>
void TestZigbeeActions::show(int classIndex, const QList<Record> &list)
{
    {
        QMutexLocker lock(&zigbeeListLock());
        if constexpr (std::is_same_v<Record, tagVOQLighting>)
            gl_voqLightingList = list;
        else if constexpr (std::is_same_v<Record, tagVOQSecurity>)
            gl_voqSecurityList = list;
        else if constexpr (std::is_same_v<Record, tagVOQEnvironment>)
            gl_voqEnvironmentList = list;
        else if constexpr (std::is_same_v<Record, tagVOQPowerManagement>)
            m_page->powerManagementList = list;
        else if constexpr (std::is_same_v<Record, tagVOQCurtain>)
            m_page->curtainList = list;
        else if constexpr (std::is_same_v<Record, tagVOQFanTemperature>)
            m_page->fanTemperatureList = list;
        else if constexpr (std::is_same_v<Record, tagVOQSceneSwitch>)
            m_page->sceneSwitchList = list;
        else if constexpr (std::is_same_v<Record, tagVOQKEP>)
            m_page->kepList = list;
        else
            m_page->unknownList = list;
    }
    m_page->radioButton(classIndex)->setChecked(true);
    m_page->slotsUpdateList();
    QCOMPARE(m_page->table(classIndex)->rowCount(), list.size());
}

// ---- menus -------------------------------------------------------------------------------

namespace {
const QString kByAddress = QStringLiteral("&Delete Selected Devices By Address");
const QString kByRecordNo = QStringLiteral("&Delete Selected Devices By Record NO");
const QString kBattery = QStringLiteral("&Refresh Device Battery Info");
const QString kOta = QStringLiteral("&OTA Upgrade");
const QString kKep = QStringLiteral("&KEP Upgrade");
} // namespace

void TestZigbeeActions::tableMenus_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("version");
    QTest::addColumn<int>("classIndex");
    QTest::addColumn<QStringList>("entries");
    using C = QStringList;
    QTest::newRow("0x80AF 1.05 lighting") << 0x80AF << 1.05f << int(ZigbeeClassIndex::Lighting) << C{kByAddress, kOta};
    QTest::newRow("0x80AF 1.06 lighting") << 0x80AF << 1.06f << int(ZigbeeClassIndex::Lighting)
                                          << C{kByAddress, kByRecordNo, kOta};
    QTest::newRow("0x80AF 1.07 power") << 0x80AF << 1.07f << int(ZigbeeClassIndex::PowerManagement)
                                       << C{kByAddress, kByRecordNo, kOta};
    QTest::newRow("0x80B5 1.00 curtain") << 0x80B5 << 1.0f << int(ZigbeeClassIndex::Curtain)
                                         << C{kByAddress, kByRecordNo, kOta};
    QTest::newRow("0x80AF 1.05 security") << 0x80AF << 1.05f << int(ZigbeeClassIndex::Security)
                                          << C{kByAddress, kBattery, kOta};
    QTest::newRow("0x80AF 1.06 security") << 0x80AF << 1.06f << int(ZigbeeClassIndex::Security)
                                          << C{kByAddress, kByRecordNo, kBattery, kOta};
    QTest::newRow("environment") << 0x80B5 << 2.0f << int(ZigbeeClassIndex::Environment)
                                 << C{kByAddress, kByRecordNo, kBattery, kOta};
    QTest::newRow("fan") << 0x80B5 << 2.0f << int(ZigbeeClassIndex::FanTemperature) << C{kByAddress, kByRecordNo, kOta};
    QTest::newRow("scene") << 0x80B5 << 2.0f << int(ZigbeeClassIndex::SceneSwitch) << C{kByAddress, kByRecordNo, kOta};
    QTest::newRow("kep 1.06") << 0x80AF << 1.06f << int(ZigbeeClassIndex::KEP) << C{kByAddress, kByRecordNo, kKep};
    QTest::newRow("kep 1.05") << 0x80AF << 1.05f << int(ZigbeeClassIndex::KEP) << C{kByAddress, kKep};
    QTest::newRow("unknown") << 0x80B5 << 2.0f << int(ZigbeeClassIndex::Unknown) << C{kByAddress, kByRecordNo, kOta};
}

void TestZigbeeActions::tableMenus()
{
    QFETCH(int, type);
    QFETCH(float, version);
    QFETCH(int, classIndex);
    QFETCH(QStringList, entries);
    ZigbeeDeviceTemplate1 *page = openPage(type, version);
    page->radioButton(classIndex)->setChecked(true);
    emit page->table(classIndex)->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(m_answers.menuTexts, entries);
    QCOMPARE(m_answers.menuParent, static_cast<QObject *>(page->table(classIndex)));
    // The gate is asked each time the menu is built.
    page->firmwareVersion = type == 0x80AF && version < 1.06f ? 1.06f : version;
    emit page->table(classIndex)->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(m_answers.menuTexts.contains(kByRecordNo));
}

void TestZigbeeActions::pageMenuRereads()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Lighting);
    m_answers.choose = QStringLiteral("&Refresh(Clear Buffer Memory Data,Reread Data From Device)");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), page->mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(page, &event);
    QCOMPARE(m_answers.menuTexts, QStringList{m_answers.choose});
    QCOMPARE(page->contextMenuPolicy(), Qt::DefaultContextMenu);
    waitIdle(page);
    // The lighting class was listed again from the gateway.
    bool listed = false;
    for (const QByteArray &f : m_sim.frames(QStringLiteral("in")))
        listed = listed || f.startsWith("\xCC\xCC") || (opOf(f) == 0x2024 && dataOf(f).startsWith('\x7A'));
    QVERIFY(listed);
    QVERIFY(page->readFlag[ZigbeeClassIndex::Lighting]);
    // Not chosen: nothing read.
    m_sim.clearLog();
    m_answers.choose.clear();
    QCoreApplication::sendEvent(page, &event);
    QTest::qWait(100);
    QVERIFY(m_sim.frames(QStringLiteral("in")).isEmpty());
}

// ---- removal -----------------------------------------------------------------------------

void TestZigbeeActions::deleteAsksFirst_data()
{
    QTest::addColumn<int>("classIndex");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("sent");   // data of the 0x74 requests, hex
    const QString many = QStringLiteral("You try to delete the address(%1),there may be many items,are you sure?");
    const QString a = QStringLiteral("74") + QString::fromLatin1(QByteArray("00158D0001A2B3C4").toHex());
    const QString b = QStringLiteral("74") + QString::fromLatin1(QByteArray("00158D0000000300").toHex());
    const QString c = QStringLiteral("74") + QString::fromLatin1(QByteArray("CCCC000000000003").toHex());
    const QString k = QStringLiteral("74") + QString::fromLatin1(QByteArray("6666000000000001").toHex());
    QTest::newRow("security, no") << int(ZigbeeClassIndex::Security) << QList<int>{0} << false
                                  << QStringLiteral("You try to delete the address(CCCC000000000003),are you sure?")
                                  << QStringList();
    QTest::newRow("security, yes") << int(ZigbeeClassIndex::Security) << QList<int>{0} << true
                                   << QStringLiteral("You try to delete the address(CCCC000000000003),are you sure?")
                                   << QStringList{c};
    QTest::newRow("lighting, two endpoints and another, no")
        << int(ZigbeeClassIndex::Lighting) << QList<int>{0, 1, 2} << false
        << many.arg(QStringLiteral("00158D0001A2B3C4,00158D0000000300")) << QStringList();
    QTest::newRow("lighting, yes") << int(ZigbeeClassIndex::Lighting) << QList<int>{2, 0} << true
                                   << many.arg(QStringLiteral("00158D0000000300,00158D0001A2B3C4")) << QStringList{b, a};
    QTest::newRow("kep, yes") << int(ZigbeeClassIndex::KEP) << QList<int>{0} << true
                              << many.arg(QStringLiteral("6666000000000001")) << QStringList{k};
}

void TestZigbeeActions::deleteAsksFirst()
{
    QFETCH(int, classIndex);
    QFETCH(QList<int>, rows);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(QStringList, sent);
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(classIndex);
    selectRows(classIndex, rows);
    m_answers.answer = yes ? QMessageBox::Yes : QMessageBox::No;
    m_answers.choose = kByAddress;
    emit page->table(classIndex)->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(m_answers.warnings, QStringList{QStringLiteral("warning|") + question});
    waitIdle(page);
    QStringList got;
    for (const QByteArray &d : requests(0x74))
        got << QString::fromLatin1(d.toHex()).toUpper();
    for (QString &s : sent)
        s = s.toUpper();
    QCOMPARE(got, sent);
    if (!yes) {
        QVERIFY(m_messages.isEmpty());
        return;
    }
    QCOMPARE(m_messages, QStringList{QStringLiteral("Success!")});
    // Every row of a removed address is gone.
    ThreadTableWidget *t = page->table(classIndex);
    for (int row = 0; row < t->rowCount(); ++row)
        for (const QString &s : sent)
            QVERIFY(!s.contains(QString::fromLatin1(t->item(row, 4)->text().toLatin1().toHex()).toUpper()));
    if (classIndex == ZigbeeClassIndex::Lighting)
        QCOMPARE(t->rowCount(), 0);
}

void TestZigbeeActions::deleteByRecordNoNeverAsks()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Lighting);
    selectRows(ZigbeeClassIndex::Lighting, {2});
    m_answers.choose = kByRecordNo;
    emit page->table(ZigbeeClassIndex::Lighting)->customContextMenuRequested(QPoint(5, 5));
    waitIdle(page);
    QVERIFY(m_answers.warnings.isEmpty());
    QCOMPARE(requests(0x74), QList<QByteArray>{QByteArray::fromHex("74012c")});
    QCOMPARE(page->table(ZigbeeClassIndex::Lighting)->rowCount(), 2);
}

void TestZigbeeActions::nothingSelected_data()
{
    QTest::addColumn<int>("classIndex");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");
    QTest::newRow("by address") << int(ZigbeeClassIndex::Lighting) << kByAddress
                                << QStringLiteral("Please select device you want to delete!");
    QTest::newRow("by record number") << int(ZigbeeClassIndex::Lighting) << kByRecordNo
                                      << QStringLiteral("Please select device you want to delete!");
    QTest::newRow("battery") << int(ZigbeeClassIndex::Security) << kBattery
                             << QStringLiteral("Please select device you want to refresh!");
    QTest::newRow("ota") << int(ZigbeeClassIndex::Lighting) << kOta
                         << QStringLiteral("Please select device to upgrade one by one!");
}

void TestZigbeeActions::nothingSelected()
{
    QFETCH(int, classIndex);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(classIndex);
    page->table(classIndex)->clearSelection();
    m_answers.choose = entry;
    m_answers.answer = QMessageBox::Yes;
    emit page->table(classIndex)->customContextMenuRequested(QPoint(5, 5));
    waitIdle(page);
    QCOMPARE(m_messages, QStringList{message});
    QVERIFY(m_answers.warnings.isEmpty());
    QVERIFY(m_answers.opened.isEmpty());
    QVERIFY(m_sim.frames(QStringLiteral("in")).isEmpty());
}

void TestZigbeeActions::batteryRefreshOfSelectedRow()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Security);
    selectRows(ZigbeeClassIndex::Security, {0});
    m_answers.choose = kBattery;
    emit page->table(ZigbeeClassIndex::Security)->customContextMenuRequested(QPoint(5, 5));
    waitIdle(page);
    QCOMPARE(requests(0x79), QList<QByteArray>{QByteArray("\x79") + QByteArray("CCCC000000000003")});
    QCOMPARE(m_messages, QStringList{QStringLiteral("Success!")});
}

// ---- upgrade openers -------------------------------------------------------------------------

void TestZigbeeActions::otaNeedsExactlyOneRow()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Lighting);
    m_answers.choose = kOta;
    selectRows(ZigbeeClassIndex::Lighting, {0, 2});
    emit page->table(ZigbeeClassIndex::Lighting)->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(m_messages, QStringList{QStringLiteral("Please select device to upgrade one by one!")});
    QVERIFY(m_answers.opened.isEmpty());

    QStringList texts;
    m_answers.onExec = [&texts](QDialog *d) {
        auto *ota = qobject_cast<OTAUpgradeDlg *>(d);
        if (ota)
            texts = QStringList{ota->commentText, ota->modelIdText, ota->addressText, ota->endpointIdText,
                                QString::number(ota->subnetId), QString::number(ota->deviceId)};
    };
    selectRows(ZigbeeClassIndex::Lighting, {1});
    emit page->table(ZigbeeClassIndex::Lighting)->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(m_answers.opened, QStringList{QStringLiteral("OTAUpgradeDlg")});
    QCOMPARE(texts, (QStringList{"", "", "00158D0001A2B3C4", "2", "1", "100"}));
    selectRows(ZigbeeClassIndex::Lighting, {0});
    emit page->table(ZigbeeClassIndex::Lighting)->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(texts.mid(0, 4), (QStringList{"Hall", "", "00158D0001A2B3C4", "1"}));
}

void TestZigbeeActions::kepUpgradeAddress()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::KEP);
    {
        QMutexLocker lock(&zigbeeListLock());
        page->kepList[1].subnetId = 3;
        page->kepList[1].deviceId = 44;
    }
    QList<int> address;
    m_answers.onExec = [&address](QDialog *d) {
        if (auto *kep = qobject_cast<KEPUpgradeDlg *>(d))
            address = {kep->kepSubnetId(), kep->kepDeviceId()};
    };
    m_answers.choose = kKep;
    const struct {
        QList<int> rows;
        QList<int> expected;
    } cases[] = {{{}, {254, 254}}, {{0}, {1, 20}}, {{1}, {3, 44}}, {{0, 1}, {254, 254}}};
    for (const auto &c : cases) {
        selectRows(ZigbeeClassIndex::KEP, c.rows);
        address.clear();
        emit page->table(ZigbeeClassIndex::KEP)->customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(address, c.expected);
    }
    QCOMPARE(m_answers.opened.size(), 4);
    QCOMPARE(m_answers.opened.first(), QStringLiteral("KEPUpgradeDlg"));
}

// ---- row press ----------------------------------------------------------------------------------

void TestZigbeeActions::rowPressTogglesSelection()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Lighting);
    ThreadTableWidget *t = page->table(ZigbeeClassIndex::Lighting);
    auto press = [&](int row, Qt::MouseButton button) {
        const QRect r = t->visualItemRect(t->item(row, 1));
        QTest::mousePress(t->viewport(), button, Qt::NoModifier, r.center());
        QTest::mouseRelease(t->viewport(), button, Qt::NoModifier, r.center());
    };
    auto marks = [&] {
        QList<int> out;
        for (int row = 0; row < t->rowCount(); ++row)
            out << t->item(row, 0)->data(Qt::UserRole).toInt();
        return out;
    };
    press(1, Qt::LeftButton);
    QCOMPARE(t->selectedRows(), QList<int>{1});
    QCOMPARE(marks(), (QList<int>{0, 1, 0}));
    press(1, Qt::LeftButton);
    QCOMPARE(t->selectedRows(), QList<int>());
    QCOMPARE(marks(), (QList<int>{0, 0, 0}));
    // With nothing selected, the OTA upgrade refuses.
    m_answers.choose = kOta;
    emit t->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(m_messages, QStringList{QStringLiteral("Please select device to upgrade one by one!")});
    press(2, Qt::LeftButton);
    QCOMPARE(t->selectedRows(), QList<int>{2});
    press(0, Qt::LeftButton);
    QCOMPARE(t->selectedRows(), QList<int>{0});
    QCOMPARE(marks(), (QList<int>{1, 0, 0}));
    // A right press marks its row and leaves the others as they are.
    t->leftButtonPressed = false;
    page->tableItemPressed(ZigbeeClassIndex::Lighting, t->item(2, 3));
    QCOMPARE(marks(), (QList<int>{1, 0, 1}));
    QCOMPARE(t->selectedRows(), QList<int>{0});
}

// ---- settings dialogs --------------------------------------------------------------------------

void TestZigbeeActions::dialogChoice_data()
{
    QTest::addColumn<int>("classIndex");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("dialog");   // empty: nothing opens
    const int L = ZigbeeClassIndex::Lighting;
    const int S = ZigbeeClassIndex::Security;
    const int F = ZigbeeClassIndex::FanTemperature;
    const struct {
        int cls;
        const char *type;
        const char *dialog;
    } rows[] = {
        {L, "1104", "VOQLightOnOffDlg"},      {L, "1105", "VOQLightDimmerDlg"},    {L, "1106", "VOQLightDimmerDlg"},
        {L, "1107", "VOQLightDimmerDlg"},     {L, "1108", "VOQLightDimmerDlg"},    {L, "1109", "VOQLightTemperatureDlg"},
        {L, "1110", "VOQLightColorDimmerDlg"}, {L, "1111", "VOQLightOnOffDlg"},    {L, "1123", "VOQLightOnOffDlg"},
        {L, "1124", "VOQLightDimmerDlg"},     {L, "1125", "VOQLightDimmerDlg"},    {L, "1126", "VOQLightOnOffDlg"},
        {L, "x105", "VOQLightOnOffDlg"},      {S, "1200", "VOQSecurityDlg"},       {S, "1201", "VOQSecurityAlarmDlg"},
        {S, "1202", "VOQSecurityDlg"},        {S, "1203", "VOQSecurityLockDlg"},   {S, "1204", "VOQSecuritySensorDlg"},
        {S, "1205", "VOQSecuritySensorDlg"},  {S, "1206", "VOQSecurityDlg"},       {S, "1207", "VOQSecurityDlg"},
        {S, "1208", "VOQSecuritySensorDlg"},  {S, "1209", "VOQSecuritySensorDlg"}, {S, "1210", "VOQSecurityDlg"},
        {F, "1301", "VOQTemperatureAirConditionerDlg"}, {F, "1304", "VOQTemperatureAirConditionerDlg"},
        {F, "1305", ""}, {F, "1306", "VOQTemperatureAirConditionerDlg"}, {F, "1349", "VOQTemperatureAirConditionerDlg"},
        {F, "1350", ""}, {F, "1351", ""}, {F, "1352", "VOQTemperatureAirConditionerDlg"},
        {ZigbeeClassIndex::PowerManagement, "1001", "VOQPowerManagementDlg"},
        {ZigbeeClassIndex::Curtain, "1401", "VOQCurtainDlg"},
        {ZigbeeClassIndex::SceneSwitch, "1501", "VOQSceneSwitchDlg"},
        {ZigbeeClassIndex::Environment, "1319", "VOQEnvironmentDlg"},
        {ZigbeeClassIndex::Unknown, "9001", ""},
    };
    for (const auto &r : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(r.cls).arg(QLatin1String(r.type))))
            << r.cls << QString::fromLatin1(r.type) << QString::fromLatin1(r.dialog);
}

void TestZigbeeActions::dialogChoice()
{
    QFETCH(int, classIndex);
    QFETCH(QString, type);
    QFETCH(QString, dialog);
    ZigbeeDeviceTemplate1 *page = openPage(0x80B5, 2.0f);
    const QByteArray t = type.toLatin1();
    switch (classIndex) {
    case ZigbeeClassIndex::Lighting:
        show(classIndex, QList<tagVOQLighting>{makeRecord<tagVOQLighting>(8, t.constData())});
        break;
    case ZigbeeClassIndex::Security:
        show(classIndex, QList<tagVOQSecurity>{makeRecord<tagVOQSecurity>(8, t.constData())});
        break;
    case ZigbeeClassIndex::FanTemperature:
        show(classIndex, QList<tagVOQFanTemperature>{makeRecord<tagVOQFanTemperature>(8, t.constData())});
        break;
    case ZigbeeClassIndex::PowerManagement:
        show(classIndex, QList<tagVOQPowerManagement>{makeRecord<tagVOQPowerManagement>(8, t.constData())});
        break;
    case ZigbeeClassIndex::Curtain:
        show(classIndex, QList<tagVOQCurtain>{makeRecord<tagVOQCurtain>(8, t.constData())});
        break;
    case ZigbeeClassIndex::SceneSwitch:
        show(classIndex, QList<tagVOQSceneSwitch>{makeRecord<tagVOQSceneSwitch>(8, t.constData())});
        break;
    case ZigbeeClassIndex::Environment:
        show(classIndex, QList<tagVOQEnvironment>{makeRecord<tagVOQEnvironment>(8, t.constData())});
        break;
    default:
        show(classIndex, QList<tagVOQUnknown>{makeRecord<tagVOQUnknown>(8, t.constData())});
        break;
    }
    QString recordType;
    int gatewayDevice = 0;
    m_answers.onExec = [&](QDialog *d) {
        auto *sub = qobject_cast<ZigbeeSubDeviceDlg *>(d);
        QVERIFY(sub);
        gatewayDevice = sub->deviceId;
        QCOMPARE(sub->firmwareVersion, 2.0f);
    };
    page->tableItemDoubleClicked(classIndex, page->table(classIndex)->item(0, 2));
    QCOMPARE(m_answers.opened, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    if (!dialog.isEmpty())
        QCOMPARE(gatewayDevice, 100);
    // A row whose record has gone opens nothing.
    {
        QMutexLocker lock(&zigbeeListLock());
        gl_voqLightingList.clear();
        gl_voqSecurityList.clear();
        gl_voqEnvironmentList.clear();
        page->powerManagementList.clear();
        page->curtainList.clear();
        page->fanTemperatureList.clear();
        page->sceneSwitchList.clear();
        page->unknownList.clear();
    }
    m_answers.opened.clear();
    page->tableItemDoubleClicked(classIndex, page->table(classIndex)->item(0, 2));
    QVERIFY(m_answers.opened.isEmpty());
}

void TestZigbeeActions::powerOnFlagByFirmware_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("version");
    QTest::addColumn<int>("classIndex");
    QTest::addColumn<bool>("shown");
    QTest::newRow("0x80AF 1.04 light") << 0x80AF << 1.04f << int(ZigbeeClassIndex::Lighting) << false;
    QTest::newRow("0x80AF 1.05 light") << 0x80AF << 1.05f << int(ZigbeeClassIndex::Lighting) << true;
    QTest::newRow("0x80AF 1.06 power") << 0x80AF << 1.06f << int(ZigbeeClassIndex::PowerManagement) << true;
    QTest::newRow("0x80AF 1.04 power") << 0x80AF << 1.04f << int(ZigbeeClassIndex::PowerManagement) << false;
    QTest::newRow("0x80B5 1.00 light") << 0x80B5 << 1.0f << int(ZigbeeClassIndex::Lighting) << true;
    QTest::newRow("0x80B5 curtain") << 0x80B5 << 2.0f << int(ZigbeeClassIndex::Curtain) << false;
}

void TestZigbeeActions::powerOnFlagByFirmware()
{
    QFETCH(int, type);
    QFETCH(float, version);
    QFETCH(int, classIndex);
    QFETCH(bool, shown);
    ZigbeeDeviceTemplate1 *page = openPage(type, version);
    if (classIndex == ZigbeeClassIndex::Lighting)
        show(classIndex, QList<tagVOQLighting>{makeRecord<tagVOQLighting>(8, "1105")});
    else if (classIndex == ZigbeeClassIndex::PowerManagement)
        show(classIndex, QList<tagVOQPowerManagement>{makeRecord<tagVOQPowerManagement>(8, "1001")});
    else
        show(classIndex, QList<tagVOQCurtain>{makeRecord<tagVOQCurtain>(8, "1401")});
    bool flag = !shown;
    bool visible = !shown;
    m_answers.onExec = [&](QDialog *d) {
        auto *sub = qobject_cast<ZigbeeSubDeviceDlg *>(d);
        flag = sub->powerOnStatus;
        visible = !sub->powerOnGroup()->isHidden();
        const QString shot = qEnvironmentVariable("VOQ_ZIGBEE_SUBDEVICE_SCREENSHOT");
        if (!shot.isEmpty() && flag) {
            sub->show();
            QTest::qWait(300);
            QVERIFY(sub->grab().save(shot));
        }
    };
    page->tableItemDoubleClicked(classIndex, page->table(classIndex)->item(0, 0));
    QCOMPARE(flag, shown);
    QCOMPARE(visible, shown);
}

void TestZigbeeActions::takenBack_data()
{
    QTest::addColumn<int>("classIndex");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("whole");        // the other fields come back too
    QTest::addColumn<bool>("stateRedrawn");
    QTest::addColumn<int>("usedCount");     // pairs handed over
    QTest::newRow("light dimmer") << int(ZigbeeClassIndex::Lighting) << "1105" << true << true << 3;
    QTest::newRow("security sensor") << int(ZigbeeClassIndex::Security) << "1204" << true << true << 2;
    QTest::newRow("door lock") << int(ZigbeeClassIndex::Security) << "1203" << false << false << 2;
    QTest::newRow("air conditioner") << int(ZigbeeClassIndex::FanTemperature) << "1301" << false << false << 1;
    QTest::newRow("scene switch") << int(ZigbeeClassIndex::SceneSwitch) << "1501" << false << true << 1;
}

void TestZigbeeActions::takenBack()
{
    QFETCH(int, classIndex);
    QFETCH(QString, type);
    QFETCH(bool, whole);
    QFETCH(bool, stateRedrawn);
    QFETCH(int, usedCount);
    ZigbeeDeviceTemplate1 *page = openPage(0x80B5, 2.0f);
    const QByteArray t = type.toLatin1();
    int usedGot = -1;
    // The dialog changes the class number to 9, the comment, and the online
    // state (a field only a whole copy brings back).
    auto change = [](auto &r) {
        std::memcpy(r.comment, "Changed\0", 8);
        r.online = 1;
    };
    m_answers.onExec = [&](QDialog *d) {
        auto *sub = qobject_cast<ZigbeeSubDeviceDlg *>(d);
        usedGot = sub->usedNumbers.size();
        if (auto *x = dynamic_cast<ZigbeeRecordDlg<tagVOQLighting> *>(sub)) { change(x->record); x->record.channelNo = 9; x->record.level = 55; }
        if (auto *x = dynamic_cast<ZigbeeRecordDlg<tagVOQSecurity> *>(sub)) { change(x->record); x->record.zoneNo = 9; }
        if (auto *x = dynamic_cast<ZigbeeRecordDlg<tagVOQFanTemperature> *>(sub)) { change(x->record); x->record.acNo = 9; }
        if (auto *x = dynamic_cast<ZigbeeRecordDlg<tagVOQSceneSwitch> *>(sub)) {
            change(x->record);
            x->record.keyNo = 9;
            x->record.onOffStatusReverse = 1;
        }
    };
    // Two records of the class; the one opened is offline (online 0).
    auto prepare = [](auto r) {
        r.online = 0;
        return r;
    };
    int stateColumn = 7;
    QString stateBefore;
    switch (classIndex) {
    case ZigbeeClassIndex::Lighting:
        show(classIndex, QList<tagVOQLighting>{prepare(makeRecord<tagVOQLighting>(8, t.constData(), 2)),
                                               makeRecord<tagVOQLighting>(9, "1105", 3)});
        {
            QMutexLocker lock(&zigbeeListLock());
            page->powerManagementList = {makeRecord<tagVOQPowerManagement>(1, "1001", 4)};
        }
        break;
    case ZigbeeClassIndex::Security:
        show(classIndex, QList<tagVOQSecurity>{prepare(makeRecord<tagVOQSecurity>(8, t.constData(), 2)),
                                               makeRecord<tagVOQSecurity>(9, "1207", 3)});
        break;
    case ZigbeeClassIndex::FanTemperature:
        show(classIndex, QList<tagVOQFanTemperature>{prepare(makeRecord<tagVOQFanTemperature>(8, t.constData(), 2))});
        break;
    default:
        show(classIndex, QList<tagVOQSceneSwitch>{prepare(makeRecord<tagVOQSceneSwitch>(8, t.constData(), 2))});
        break;
    }
    ThreadTableWidget *table = page->table(classIndex);
    auto *label = qobject_cast<QLabel *>(table->cellWidget(0, stateColumn));
    QVERIFY(label);
    label->setText(QStringLiteral("old state"));
    page->tableItemDoubleClicked(classIndex, table->item(0, 1));
    QCOMPARE(m_answers.opened.size(), 1);
    QCOMPARE(usedGot, usedCount);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Changed"));
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("9"));
    QCOMPARE(label->text() != QStringLiteral("old state"), stateRedrawn);
    QMutexLocker lock(&zigbeeListLock());
    switch (classIndex) {
    case ZigbeeClassIndex::Lighting:
        QCOMPARE(gl_voqLightingList[0].channelNo, quint8(9));
        QCOMPARE(gl_voqLightingList[0].level, quint8(55));
        QCOMPARE(gl_voqLightingList[0].online, quint8(1));
        QCOMPARE(gl_voqLightingList[1].channelNo, quint8(3));
        break;
    case ZigbeeClassIndex::Security:
        QCOMPARE(gl_voqSecurityList[0].zoneNo, quint8(9));
        QCOMPARE(gl_voqSecurityList[0].online, quint8(whole ? 1 : 0));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(gl_voqSecurityList[0].comment), 7), QByteArray("Changed"));
        break;
    case ZigbeeClassIndex::FanTemperature:
        QCOMPARE(page->fanTemperatureList[0].acNo, quint8(9));
        QCOMPARE(page->fanTemperatureList[0].online, quint8(0));
        break;
    default:
        QCOMPARE(page->sceneSwitchList[0].keyNo, quint8(9));
        QCOMPARE(page->sceneSwitchList[0].onOffStatusReverse, quint8(1));
        QCOMPARE(page->sceneSwitchList[0].online, quint8(0));
        break;
    }
}

// ---- KEP -------------------------------------------------------------------------------------------

void TestZigbeeActions::kepDoubleClick_data()
{
    QTest::addColumn<float>("version");
    QTest::addColumn<bool>("save");         // a new address is saved in the conflict dialog
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QList<int>>("opened");   // subnet, device, type of signalsOpen; empty: none
    QTest::newRow("1.05: the device window at once") << 1.05f << false << 0 << QList<int>{1, 20, 0x01AB};
    QTest::newRow("1.06: exit without a change") << 1.06f << false << 1 << QList<int>();
    QTest::newRow("1.06: a new address, then the window") << 1.06f << true << 1 << QList<int>{2, 33, 0x01AB};
}

void TestZigbeeActions::kepDoubleClick()
{
    QFETCH(float, version);
    QFETCH(bool, save);
    QFETCH(int, dialogs);
    QFETCH(QList<int>, opened);
    ZigbeeDeviceTemplate1 *page = openPage(0x80AF, version);
    firstRead(ZigbeeClassIndex::KEP);
    page->firmwareVersion = version;
    QSignalSpy open(&gl_socket, &BroadcastSocket::signalsOpen);
    m_answers.onExec = [&](QDialog *d) {
        auto *dlg = qobject_cast<KEPDeviceAddressConflictDlg *>(d);
        QVERIFY(dlg);
        QCOMPARE(int(dlg->record.recordNo), 9);
        if (!save)
            return;
        dlg->subnetEdit()->setText(QStringLiteral("2"));
        dlg->deviceEdit()->setText(QStringLiteral("33"));
        dlg->pushButtonOk_clicked();
        waitIdle(dlg);
        QVERIFY(dlg->addressChanged);
        const QString shot = qEnvironmentVariable("VOQ_ZIGBEE_CONFLICT_SCREENSHOT");
        if (!shot.isEmpty()) {
            dlg->show();
            QTest::qWait(300);
            QVERIFY(dlg->grab().save(shot));
        }
    };
    ThreadTableWidget *t = page->table(ZigbeeClassIndex::KEP);
    QCOMPARE(t->rowCount(), 2);
    page->tableItemDoubleClicked(ZigbeeClassIndex::KEP, t->item(1, 3));
    QCOMPARE(m_answers.opened.size(), dialogs);
    if (opened.isEmpty()) {
        QCOMPARE(open.count(), 0);
    } else {
        QCOMPARE(open.count(), 1);
        const QList<QVariant> args = open.first();
        QCOMPARE((QList<int>{args[0].toInt(), args[1].toInt(), args[2].toInt()}), opened);
    }
    if (save) {
        QCOMPARE(requests(0xF6), QList<QByteArray>{QByteArray::fromHex("f600090114" "0221")});
        QMutexLocker lock(&zigbeeListLock());
        QCOMPARE(int(page->kepList[1].subnetId), 2);
        QCOMPARE(int(page->kepList[1].deviceId), 33);
        QCOMPARE(int(page->kepList[0].deviceId), 20);
    }
}

void TestZigbeeActions::conflictDialogForm()
{
    KEPDeviceAddressConflictDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Device Address Conflict"));
    QVERIFY(!dlg.addressChanged);
    dlg.setDeviceInfo(1, 100, 0x80AF, QString(), QString(), QString());
    dlg.record.recordNo = 4;
    dlg.record.subnetId = 1;
    dlg.record.deviceId = 20;
    dlg.record.online = 0;
    dlg.initDlgCtrl();
    dlg.show();
    QCOMPARE(dlg.subnetEdit()->text(), QStringLiteral("1"));
    QCOMPARE(dlg.deviceEdit()->text(), QStringLiteral("20"));
    QVERIFY(dlg.offlineLabel()->isVisible());
    QCOMPARE(dlg.offlineLabel()->text(), QStringLiteral("Device is offline and can not be modified."));
    QVERIFY(!dlg.saveButton()->isEnabled());
    QTest::mouseClick(dlg.saveButton(), Qt::LeftButton);
    QTest::qWait(100);
    QVERIFY(m_sim.frames(QStringLiteral("in")).isEmpty());

    dlg.record.online = 1;
    dlg.initDlgCtrl();
    QVERIFY(!dlg.offlineLabel()->isVisible());
    QVERIFY(dlg.saveButton()->isEnabled());
    // Typing: above 255 shows 255; 255 itself stays.
    for (const auto &c : {std::pair<const char *, const char *>{"254", "254"}, {"255", "255"}, {"256", "255"}, {"300", "255"}}) {
        dlg.subnetEdit()->clear();
        QTest::keyClicks(dlg.subnetEdit(), QString::fromLatin1(c.first));
        QCOMPARE(dlg.subnetEdit()->text(), QString::fromLatin1(c.second));
    }
    // Leaving an empty edit turns it into 0.
    dlg.deviceEdit()->clear();
    emit dlg.deviceEdit()->editingFinished();
    QCOMPARE(dlg.deviceEdit()->text(), QStringLiteral("0"));
    // An empty edit when saving.
    QStringList messages;
    connect(&dlg, &MyDialog::signalsMessage, this, [&messages](QString text, InfoAudioType) { messages << text; });
    dlg.subnetEdit()->clear();
    dlg.pushButtonOk_clicked();
    QCOMPARE(messages, QStringList{QStringLiteral("Please input subnet id and device id!")});
    QVERIFY(!dlg.threadRunning());
    QVERIFY(m_sim.frames(QStringLiteral("in")).isEmpty());
}

void TestZigbeeActions::conflictDialogSave_data()
{
    QTest::addColumn<QString>("answer");   // the simulated gateway's answer
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("changed");
    QTest::newRow("success") << "f8" << "Success!" << true;
    QTest::newRow("refused") << "f5" << "Failed To Save Address!" << false;
    QTest::newRow("silence") << "none" << "Save Address (Time Out)!" << false;
}

void TestZigbeeActions::conflictDialogSave()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(bool, changed);
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 100}},
                   {"values", QJsonObject{{"memory", QJsonObject{{"zigbee", QJsonObject{
                        {"records", g_listed},
                        {"answers", QJsonObject{{"246", QJsonArray{answer, answer, answer}}}}}}}}}}});
    KEPDeviceAddressConflictDlg dlg;
    QStringList messages;
    connect(&dlg, &MyDialog::signalsMessage, this, [&messages](QString text, InfoAudioType) { messages << text; });
    dlg.setDeviceInfo(1, 100, 0x80AF, QString(), QString(), QString());
    dlg.record.recordNo = 0x0109;
    dlg.record.subnetId = 1;
    dlg.record.deviceId = 20;
    dlg.record.online = 1;
    dlg.initDlgCtrl();
    dlg.subnetEdit()->setText(QStringLiteral("0"));
    dlg.deviceEdit()->setText(QStringLiteral("255"));
    dlg.pushButtonOk_clicked();
    waitIdle(&dlg);
    const QList<QByteArray> sent = requests(0xF6);
    QCOMPARE(sent.size(), answer == "none" ? 3 : 1);
    QCOMPARE(sent.first(), QByteArray::fromHex("f601090114" "00ff"));
    QCOMPARE(messages, QStringList{message});
    QCOMPARE(dlg.addressChanged, changed);
    QCOMPARE(int(dlg.record.subnetId), changed ? 0 : 1);
    QCOMPARE(int(dlg.record.deviceId), changed ? 255 : 20);
    if (!changed)
        return;
    // The next save names the new address as the current one.
    m_sim.clearLog();
    dlg.deviceEdit()->setText(QStringLiteral("7"));
    dlg.pushButtonOk_clicked();
    waitIdle(&dlg);
    QCOMPARE(requests(0xF6), QList<QByteArray>{QByteArray::fromHex("f6010900ff" "0007")});
}

QTEST_MAIN(TestZigbeeActions)
#include "tst_zigbeeactions.moc"
