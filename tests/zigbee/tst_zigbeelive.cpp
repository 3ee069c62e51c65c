// The gateway tab following its gateway live, against the simulated gateway
// (bussim/zigbee.py, control command "zigbee_push"): new-device and status
// pushes with their single-row redraw and colours, pushes the tab must
// ignore, the firmware gates, the join window (countdown on a clock the test
// moves, the gateway's seconds and broadcasts), the disband, the colour
// clearing and the device picker.
#include "busdialogs/BusDialogsTest.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Clock.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadRadioButton.h"
#include "core/widgets/ThreadTableWidget.h"
#include "database/CppSQLite3DB.h"
#include "pages/zigbee/ZigbeeDeviceTemplate1.h"
#include "pages/zigbee/dialogs/VOQDisbindNetworkDlg.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

namespace {

const char kRecordsScript[] = R"PY(
import json, sys
sys.path.insert(0, sys.argv[1])
from zigbee_wire import *
T = bytes([0x07, 0xE8, 1, 2, 3, 4, 5])
T2 = bytes([0x07, 0xE9, 6, 7, 8, 9, 10])
listed = {
  0x11: [record(0x11, 5, lighting(0xFF, 1, 1, 75, 2700.0), type="1109", model="TL-1", comment="Hall", time=T),
         record(0x11, 300, lighting(4, 2, 0, 10), type="1105", address="00158D0000000300", time=T)],
  0x12: [record(0x12, 30, security(zone=7), type="1207", address="CCCC000000000003", time=T)],
  0x10: [record(0x10, 10, power(1, 1), address="AAAA000000000001", type="1001", time=T)],
  0x16: [record(0x16, 4, kep(1, 1, 20, 0x01AB), address="6666000000000001", type="1601", time=T)],
}
r = {}
r["joined"] = record(0x11, 41, lighting(7, 1, 1, 60), address="00158D00000000A1", type="1105", time=T)
r["joinedAgain"] = record(0x11, 41, lighting(7, 2, 1, 90), address="00158D00000000A1", type="1105", comment="Porch", time=T)
r["joinedEndpoint2"] = record(0x11, 42, lighting(8, 1), address="00158D00000000A1", type="1105", endpoint=2, time=T)
r["shortAddress"] = record(0x11, 43, lighting(9, 1, 1, 20), address="00158D", type="1105", time=T)
r["shortAddressTrailing"] = record(0x11, 43, lighting(9, 1, 1, 35), address=b"00158D\0GARBAGE!!", type="1105", time=T)
for level in range(1, 12):
    r["hall%d" % level] = record(0x11, 5, lighting(0xFF, 1, 1, level, 2700.0), type="1109", model="TL-1",
                                 comment="Hall", time=T)
r["hallRenumbered"] = record(0x11, 6, lighting(0xFF, 1, 1, 50, 2700.0), type="1109", model="TL-1", comment="Hallway", time=T)
r["power10"] = record(0x10, 10, power(1, 1, state=1), address="AAAA000000000001", type="1001", time=T)
r["kepSameBusAddress"] = record(0x16, 9, kep(1, 1, 20, 0x01AB), address="6666000000000002", type="1601", time=T)
r["stranger"] = record(0x11, 77, lighting(1, 1, 1, 50), address="FFFF000000000009", type="1105", time=T)
for i in range(8):
    r["marker%d" % i] = record(0x11, 200 + i, lighting(20 + i, 1), address="00158D00000002%02d" % i, type="1105", time=T)
r["sceneJoined"] = record(0x15, 61, scene(4, 1, 0), address="5555000000000001", type="1501", time=T)
r["securityJoined"] = record(0x12, 31, security(zone=8), address="CCCC000000000004", type="1207", time=T)
r["co2Sensor"] = record(0x17, 50, environment(6, 1, values=f(22.5) + bytes([40]) + f(850.0)),
                        address="EEEE000000000001", type="1319", model="HS3AQ-EFA-3.0", time=T)
r["pmSensor"] = record(0x17, 51, environment(7, 1, values=f(22.5) + bytes([40]) + f(12.5) + f(0.25)),
                       address="EEEE000000000002", type="1319", model="HS2AQ-EF-3.0", time=T)
r["unknownBothTimes"] = record(0x99, 70, unknown(3, 1) + T2, address="9999000000000001", type="9001", time=T, size=114)
print(json.dumps({"listed": {str(k): [x.hex() for x in v] for k, v in listed.items()},
                  "records": {k: v.hex() for k, v in r.items()}}))
)PY";

QJsonObject g_listed;
QJsonObject g_records;

const QByteArray kTime1 = QByteArray::fromHex("07e8010203" "0405");
const QByteArray kTime2 = QByteArray::fromHex("07e9060708" "090a");

QJsonObject gateway(int device)
{
    return QJsonObject{{"subnet", 1}, {"device", device}, {"type", 0x80AF}, {"firmware", "VQ-ZGW V1.05"}};
}

bool isRaw(const QByteArray &f) { return f.startsWith("\xCC\xCC"); }
using busdialogs::dataOf;
using busdialogs::opOf;

QString plain(QWidget *w)
{
    auto *label = qobject_cast<QLabel *>(w);
    return label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : QStringLiteral("<no label>");
}

QColor background(const QTableWidgetItem *item)
{
    const QBrush b = item->background();
    return b.style() == Qt::NoBrush ? QColor() : b.color();
}

float fromBits(quint32 bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// A clock that moves only when the test says so.
std::atomic<qint64> g_now{1000000};
qint64 manualNow() { return g_now.load(); }

} // namespace

class TestZigbeeLive : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newDevicePushAppendsGreenRow();
    void newDeviceRejoinRewritesItsRow();
    void newDeviceIntoEmptyTable();
    void statusPushesPaintYellowOnce();
    void statusPushOfNewDeviceOnly();
    void addressComparedUpToFirstZero();
    void statusPushRenumbers();
    void statusPushWithoutRows();
    void newKepDeviceMarksConflicts();
    void ignoredPushes_data();
    void ignoredPushes();
    void environmentReadingsByModel();
    void unknownClassTime_data();
    void unknownClassTime();
    void gates_data();
    void gates();
    void countdownOnTheClock();
    void joinSecondsPush_data();
    void joinSecondsPush();
    void joinBroadcasts();
    void gatewayCountsOnFirmware105();
    void disband_data();
    void disband();
    void channelLinkingOpens();
    void clearColoursOfCurrentClassOnly();
    void clearedRowColours_data();
    void clearedRowColours();
    void pickerChangeResetsWindowAndReads();

private:
    ZigbeeDeviceTemplate1 *openPage(int type = 0x80AF, float version = 0);
    void firstRead(int classIndex);
    void waitIdle();
    QJsonObject push(const QString &name, int content = 0x7B, QJsonObject extra = QJsonObject());
    QJsonObject pushData(const QString &hex, const QJsonArray &target = QJsonArray());
    // A new lighting device as a sync point: once it is listed, every frame
    // sent before it has been handled.
    void pushMarker();
    QList<QByteArray> jobRequests(quint8 selector);
    QList<int> lightingNumbers();

    voqtest::BusSim m_sim;
    std::unique_ptr<ZigbeeDeviceTemplate1> m_page;
    QStringList m_messages;
    int m_markers = 0;
};

void TestZigbeeLive::initTestCase()
{
    voqtest::startCore();
    QString out;
    QString err;
    QVERIFY2(voqtest::runPython(QString::fromLatin1(kRecordsScript), {QStringLiteral(VOQ_TEST_SOURCE_DIR "/zigbee")}, &out, &err),
             qPrintable(err));
    const QJsonObject all = QJsonDocument::fromJson(out.toUtf8()).object();
    g_listed = all.value(QStringLiteral("listed")).toObject();
    g_records = all.value(QStringLiteral("records")).toObject();
    QVERIFY(!g_records.isEmpty());
    QVERIFY2(m_sim.start(QJsonArray{gateway(100), gateway(101)}), qPrintable(m_sim.error()));
    BroadcastSocket::setTimeoutScale(0.05);
    gl_net_style = 0;
    gl_host_ip = QStringLiteral("192.168.1.20");
    QVERIFY(m_sim.openLink(gl_socket));
    for (const auto &row : {std::pair<int, const char *>{1109, "Temperature Light"}, {1105, "1CH-Dimmer-Light"}}) {
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_zigbee_gateway where type=?"), {row.first}));
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_zigbee_gateway(type,model) values(?,?)"),
                                     {row.first, QString::fromLatin1(row.second)}));
    }
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_online")));
    for (int device : {100, 101})
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model) "
                                                    "values(1,1,?,?,?,'VQ-ZGW04')"),
                                     {device, 0x80AF, QStringLiteral("1-%1-VQ-ZGW04").arg(device)}));
}

void TestZigbeeLive::init()
{
    for (int device : {100, 101}) {
        m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, device}},
                       {"values", QJsonObject{{"firmware", "VQ-ZGW V1.05"},
                                              {"memory", QJsonObject{{"zigbee", QJsonObject{{"records", g_listed}}}}}}}});
    }
    m_sim.command({{"cmd", "faults"}, {"device", "all"}, {"faults", QJsonObject()}});
    m_sim.clearLog();
    m_messages.clear();
    m_markers = 0;
    g_now = 1000000;
    Clock::setSource(&manualNow);
}

void TestZigbeeLive::cleanup()
{
    if (m_page)
        waitIdle();
    m_page.reset();
    Clock::setSource(nullptr);
    QMutexLocker lock(&zigbeeListLock());
    gl_voqLightingList.clear();
    gl_voqSecurityList.clear();
    gl_voqEnvironmentList.clear();
}

ZigbeeDeviceTemplate1 *TestZigbeeLive::openPage(int type, float version)
{
    m_page = std::make_unique<ZigbeeDeviceTemplate1>();
    m_page->setDeviceInfo(1, 100, type, QStringLiteral("1-100-VQ-ZGW04"), QStringLiteral("VQ-ZGW04"), QString());
    m_page->firmwareVersion = version;
    connect(m_page.get(), &MyDialog::signalsMessage, this, [this](QString text, InfoAudioType) { m_messages << text; });
    m_page->resize(1400, 700);
    m_page->show();
    // The simulator sends its pushes to whoever it heard last.
    m_page->getOpenJoinWindowSurplusTime();
    if (!QTest::qWaitFor([this] { return !m_sim.frames(QStringLiteral("in")).isEmpty(); }))
        qWarning("the simulator heard nothing");
    m_sim.clearLog();
    return m_page.get();
}

void TestZigbeeLive::waitIdle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->threadRunning(), 20000);
    QTest::qWait(40);   // the task's queued signals
}

void TestZigbeeLive::firstRead(int classIndex)
{
    m_page->radioButton(classIndex)->setChecked(true);
    m_page->radioButtonType_clicked();
    waitIdle();
    QVERIFY(m_page->readFlag[size_t(classIndex)]);
    m_sim.clearLog();
}

QJsonObject TestZigbeeLive::push(const QString &name, int content, QJsonObject extra)
{
    const QString hex = g_records.value(name).toString();
    if (hex.isEmpty())
        qFatal("no record %s", qPrintable(name));
    QJsonObject cmd{{"cmd", "zigbee_push"}, {"device", QJsonArray{1, 100}}, {"record", hex}, {"content", content}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        cmd.insert(it.key(), it.value());
    return m_sim.command(cmd);
}

QJsonObject TestZigbeeLive::pushData(const QString &hex, const QJsonArray &target)
{
    QJsonObject cmd{{"cmd", "zigbee_push"}, {"device", QJsonArray{1, 100}}, {"data", hex}};
    if (!target.isEmpty())
        cmd.insert(QStringLiteral("target"), target);
    return m_sim.command(cmd);
}

void TestZigbeeLive::pushMarker()
{
    const int n = m_markers++;
    QVERIFY(push(QStringLiteral("marker%1").arg(n), 0x7B, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    QTRY_VERIFY(lightingNumbers().contains(200 + n));
}

QList<QByteArray> TestZigbeeLive::jobRequests(quint8 selector)
{
    QList<QByteArray> out;
    for (const QByteArray &f : m_sim.frames(QStringLiteral("in")))
        if (!isRaw(f) && opOf(f) == 0x2024 && dataOf(f).startsWith(char(selector)))
            out << dataOf(f);
    return out;
}

QList<int> TestZigbeeLive::lightingNumbers()
{
    QMutexLocker lock(&zigbeeListLock());
    QList<int> out;
    for (const tagVOQLighting &r : gl_voqLightingList)
        out << r.recordNo;
    return out;
}

// ---- new devices --------------------------------------------------------------------

void TestZigbeeLive::newDevicePushAppendsGreenRow()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Lighting);
    ThreadTableWidget *t = page->table(ZigbeeClassIndex::Lighting);
    QCOMPARE(t->rowCount(), 2);
    QVERIFY(push(QStringLiteral("joined"), 0x7B, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(t->rowCount(), 3);
    const QStringList texts{"41", "", "", "1CH-Dimmer-Light(1105)", "00158D00000000A1", "1", "7"};
    for (int c = 0; c < texts.size(); ++c)
        QCOMPARE(t->item(2, c)->text(), texts[c]);
    QVERIFY(plain(t->cellWidget(2, 7)).contains(QLatin1String("\"Level\":\"60%\"")));
    QCOMPARE(t->item(2, 0)->data(Qt::UserRole).toInt(), 0);
    for (int c = 0; c < 8; ++c) {
        QCOMPARE(background(t->item(2, c)), QColor(Qt::green));
        QCOMPARE(t->item(2, c)->foreground().color(), QColor(Qt::black));
    }
    // The rows read before keep their colours.
    QCOMPARE(background(t->item(0, 1)), QColor());
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Lighting)->text(), QStringLiteral("Lighting Device(1)"));
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Lighting)->palette().color(QPalette::WindowText),
             greenPalette.color(QPalette::WindowText));
    {
        QMutexLocker lock(&zigbeeListLock());
        QCOMPARE(gl_voqLightingList.size(), 3);
        QCOMPARE(page->newLightingList.size(), 1);
        QCOMPARE(page->newLightingList[0].recordNo, quint16(41));
        QCOMPARE(page->newLightingList[0].level, quint8(60));
    }
    // A second endpoint of the same device is a record of its own.
    QVERIFY(push(QStringLiteral("joinedEndpoint2"), 0x7B, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(t->rowCount(), 4);
    QCOMPARE(t->item(3, 0)->text(), QStringLiteral("42"));
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Lighting)->text(), QStringLiteral("Lighting Device(2)"));
}

void TestZigbeeLive::newDeviceRejoinRewritesItsRow()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Lighting);
    ThreadTableWidget *t = page->table(ZigbeeClassIndex::Lighting);
    QVERIFY(push(QStringLiteral("joined"), 0x7B, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(t->rowCount(), 3);
    QLabel *label = qobject_cast<QLabel *>(t->cellWidget(2, 7));
    t->item(2, 0)->setData(Qt::UserRole, 1);   // selected by a row press
    t->item(2, 3)->setBackground(Qt::red);
    QVERIFY(push(QStringLiteral("joinedAgain"), 0x7B, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(t->item(2, 1)->text(), QStringLiteral("Porch"));
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(t->cellWidget(2, 7), label);
    QVERIFY(plain(label).contains(QLatin1String("\"Level\":\"90%\"")));
    QCOMPARE(t->item(2, 0)->data(Qt::UserRole).toInt(), 1);
    QCOMPARE(background(t->item(2, 3)), QColor(Qt::green));
    // Online 2 shows the red icon.
    QCOMPARE(t->item(2, 0)->icon().pixmap(16, 16).toImage(),
             QIcon(QStringLiteral(":/myImages/icons/red.ico")).pixmap(16, 16).toImage());
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Lighting)->text(), QStringLiteral("Lighting Device(1)"));
    QMutexLocker lock(&zigbeeListLock());
    QCOMPARE(gl_voqLightingList.size(), 3);
    QCOMPARE(page->newLightingList.size(), 1);
    QCOMPARE(page->newLightingList[0].level, quint8(90));
}

void TestZigbeeLive::newDeviceIntoEmptyTable()
{
    ZigbeeDeviceTemplate1 *page = openPage(0x80AF, 1.06f);
    ThreadTableWidget *t = page->table(ZigbeeClassIndex::SceneSwitch);
    QCOMPARE(t->rowCount(), 0);
    QVERIFY(push(QStringLiteral("sceneJoined"), 0x7B, {{"code", 0x15}}).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(t->rowCount(), 1);
    QCOMPARE(t->item(0, 0)->text(), QStringLiteral("61"));
    QCOMPARE(t->item(0, 6)->text(), QStringLiteral("4"));
    QCOMPARE(t->item(0, 0)->data(Qt::UserRole).toInt(), 0);
    QCOMPARE(background(t->item(0, 7)), QColor(Qt::green));
    QCOMPARE(page->radioButton(ZigbeeClassIndex::SceneSwitch)->text(), QStringLiteral("Scene Switch Device(1)"));
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Lighting)->text(), QStringLiteral("Lighting Device"));
    // The gateway keeps the joined device: a read lists it.
    firstRead(ZigbeeClassIndex::SceneSwitch);
    QCOMPARE(t->rowCount(), 1);
    QCOMPARE(background(t->item(0, 1)), QColor(Qt::green));
}

// ---- status changes -----------------------------------------------------------------

void TestZigbeeLive::statusPushesPaintYellowOnce()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Lighting);
    ThreadTableWidget *t = page->table(ZigbeeClassIndex::Lighting);
    QLabel *label = qobject_cast<QLabel *>(t->cellWidget(0, 7));
    QVERIFY(label);
    for (int level = 1; level <= 10; ++level) {
        QVERIFY(push(QStringLiteral("hall%1").arg(level), 0x73, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
        QTRY_VERIFY2(plain(label).contains(QStringLiteral("\"Level\":\"%1%\"").arg(level)), qPrintable(plain(label)));
        QCOMPARE(background(t->item(0, 2)), QColor(Qt::yellow));
        t->item(0, 2)->setBackground(Qt::blue);   // the next push paints it again
    }
    QCOMPARE(page->changingLightingList, QList<quint16>{5});
    QCOMPARE(t->rowCount(), 2);
    QCOMPARE(background(t->item(1, 2)), QColor());
    // A status push never changes the class label.
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Lighting)->text(), QStringLiteral("Lighting Device"));

    // An address no list holds: nothing changes.
    QVERIFY(push(QStringLiteral("stranger"), 0x73, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    QVERIFY(push(QStringLiteral("hall11"), 0x73, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    QTRY_VERIFY(plain(label).contains(QLatin1String("\"Level\":\"11%\"")));
    QCOMPARE(lightingNumbers(), (QList<int>{5, 300}));
    QCOMPARE(page->changingLightingList, QList<quint16>{5});
    QVERIFY(page->newLightingList.isEmpty());
    QCOMPARE(t->rowCount(), 2);
}

void TestZigbeeLive::statusPushOfNewDeviceOnly()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Lighting);
    // Held as new, not in the class list (e.g. removed by a read meanwhile).
    tagVOQLighting held{};
    held.recordNo = 41;
    held.endpointId = 1;
    held.level = 1;
    std::memcpy(held.address, "00158D00000000A1", 16);
    page->newLightingList = {held};
    QVERIFY(push(QStringLiteral("joinedAgain"), 0x73, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(page->changingLightingList, QList<quint16>{41});
    QCOMPARE(page->newLightingList[0].level, quint8(90));
    QCOMPARE(lightingNumbers(), (QList<int>{5, 300}));
    QCOMPARE(page->table(ZigbeeClassIndex::Lighting)->rowCount(), 2);
}

void TestZigbeeLive::addressComparedUpToFirstZero()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    QVERIFY(push(QStringLiteral("shortAddress"), 0x7B, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(lightingNumbers(), QList<int>{43});
    QVERIFY(push(QStringLiteral("shortAddressTrailing"), 0x73, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(page->changingLightingList, QList<quint16>{43});
    QMutexLocker lock(&zigbeeListLock());
    QCOMPARE(gl_voqLightingList.size(), 1);
    QCOMPARE(gl_voqLightingList[0].level, quint8(35));
    QCOMPARE(page->table(ZigbeeClassIndex::Lighting)->item(0, 4)->text(), QStringLiteral("00158D"));
}

void TestZigbeeLive::statusPushRenumbers()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Lighting);
    QVERIFY(push(QStringLiteral("hall2"), 0x73, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(page->changingLightingList, QList<quint16>{5});
    // The same sub-device under another record number, with a new comment.
    QVERIFY(push(QStringLiteral("hallRenumbered"), 0x73, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(page->changingLightingList, (QList<quint16>{5, 6}));
    QCOMPARE(lightingNumbers(), (QList<int>{6, 300}));
    {
        QMutexLocker lock(&zigbeeListLock());
        QCOMPARE(zigbeeFieldText(gl_voqLightingList[0].comment), QStringLiteral("Hallway"));
    }
    // No row shows number 6: none is redrawn or added.
    ThreadTableWidget *t = page->table(ZigbeeClassIndex::Lighting);
    QCOMPARE(t->rowCount(), 2);
    QCOMPARE(t->item(0, 1)->text(), QStringLiteral("Hall"));
}

void TestZigbeeLive::statusPushWithoutRows()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    // Reading lighting reads power management too, but draws only lighting.
    firstRead(ZigbeeClassIndex::Lighting);
    QCOMPARE(page->table(ZigbeeClassIndex::PowerManagement)->rowCount(), 0);
    QVERIFY(push(QStringLiteral("power10"), 0x73, {{"code", 0x10}}).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(page->changingPowerManagementList, QList<quint16>{10});
    QCOMPARE(page->table(ZigbeeClassIndex::PowerManagement)->rowCount(), 0);
    QMutexLocker lock(&zigbeeListLock());
    QCOMPARE(page->powerManagementList.size(), 1);
    QCOMPARE(page->powerManagementList[0].state, quint8(1));
}

void TestZigbeeLive::newKepDeviceMarksConflicts()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::KEP);
    ThreadTableWidget *t = page->table(ZigbeeClassIndex::KEP);
    QCOMPARE(t->rowCount(), 1);
    auto conflict = [t](int row) {
        auto *label = qobject_cast<QLabel *>(t->cellWidget(row, 6));
        return label && label->text().contains(QLatin1String("conflict.png"));
    };
    QVERIFY(!conflict(0));
    QVERIFY(push(QStringLiteral("kepSameBusAddress"), 0x7B, {{"code", 0x16}}).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(t->rowCount(), 2);
    QVERIFY(conflict(0));
    QVERIFY(conflict(1));
    QCOMPARE(background(t->item(1, 6)), QColor(Qt::green));
    QCOMPARE(page->radioButton(ZigbeeClassIndex::KEP)->text(), QStringLiteral("KEP Device(1)"));
}

// ---- pushes the tab ignores -----------------------------------------------------------

void TestZigbeeLive::ignoredPushes_data()
{
    QTest::addColumn<QJsonObject>("extra");
    QTest::addColumn<bool>("taken");
    // The lighting push carries 96 data bytes (5 + the 91 record bytes after the number).
    QTest::newRow("another gateway, its own subnet") << QJsonObject{{"from", QJsonArray{1, 101}}} << false;
    QTest::newRow("another subnet") << QJsonObject{{"from", QJsonArray{2, 100}}} << false;
    QTest::newRow("result F5") << QJsonObject{{"result", 0xF5}} << false;
    QTest::newRow("class 0x18") << QJsonObject{{"code", 0x18}} << false;
    QTest::newRow("class 0x00") << QJsonObject{{"code", 0x00}} << false;
    QTest::newRow("to 255/255") << QJsonObject{{"target", QJsonArray{255, 255}}} << false;
    QTest::newRow("to the tool") << QJsonObject{{"target", QJsonArray{1, 254}}} << false;
    QTest::newRow("cut to 4 bytes") << QJsonObject{{"cut", 4}} << false;
    QTest::newRow("one byte short") << QJsonObject{{"cut", 95}} << false;
    QTest::newRow("whole record") << QJsonObject{{"cut", 96}} << true;
    QTest::newRow("one byte more") << QJsonObject{{"cut", 97}} << true;
}

void TestZigbeeLive::ignoredPushes()
{
    QFETCH(QJsonObject, extra);
    QFETCH(bool, taken);
    ZigbeeDeviceTemplate1 *page = openPage();
    if (!extra.contains(QStringLiteral("code")))
        extra.insert(QStringLiteral("code"), 0x11);
    if (extra.value(QStringLiteral("cut")).toInt() == 97) {
        // A frame longer than the record: the record is taken, the rest not.
        extra.remove(QStringLiteral("cut"));
        extra.insert(QStringLiteral("record"), g_records.value(QStringLiteral("stranger")).toString() + QStringLiteral("ee"));
    }
    for (int content : {0x7B, 0x73})
        QVERIFY(push(QStringLiteral("stranger"), content, extra).value(QStringLiteral("ok")).toBool());
    pushMarker();
    QCOMPARE(lightingNumbers(), taken ? QList<int>({77, 200}) : QList<int>({200}));
    QCOMPARE(page->newLightingList.size(), taken ? 2 : 1);
    QCOMPARE(page->changingLightingList, taken ? QList<quint16>({77}) : QList<quint16>());
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Lighting)->text(),
             taken ? QStringLiteral("Lighting Device(2)") : QStringLiteral("Lighting Device(1)"));
    for (int i : {0, 2, 3, 4, 5, 6, 7, 8}) {
        QCOMPARE(page->radioButton(i)->text(), page->tr(zigbeeClassInfo(i).radioText));
        QCOMPARE(page->table(i)->rowCount(), 0);
    }
}

// ---- decoding by type, model and firmware -------------------------------------------------

void TestZigbeeLive::environmentReadingsByModel()
{
    ZigbeeDeviceTemplate1 *page = openPage(0x80AF, 1.06f);
    QVERIFY(push(QStringLiteral("co2Sensor"), 0x7B, {{"code", 0x17}}).value(QStringLiteral("ok")).toBool());
    QVERIFY(push(QStringLiteral("pmSensor"), 0x7B, {{"code", 0x17}}).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(page->table(ZigbeeClassIndex::Environment)->rowCount(), 2);
    QMutexLocker lock(&zigbeeListLock());
    QCOMPARE(gl_voqEnvironmentList.size(), 2);
    const tagVOQEnvironment &co2 = gl_voqEnvironmentList[0];
    QCOMPARE(co2.temperature, 22.5f);
    QCOMPARE(co2.humidity, quint8(40));
    QCOMPARE(co2.co2, 850.0f);
    QCOMPARE(co2.pm25, 0.0f);
    QCOMPARE(co2.hcho, 0.0f);
    const tagVOQEnvironment &pm = gl_voqEnvironmentList[1];
    QCOMPARE(pm.pm25, 12.5f);
    QCOMPARE(pm.hcho, 0.25f);
    QCOMPARE(pm.co2, 0.0f);
    QCOMPARE(page->table(ZigbeeClassIndex::Environment)->item(0, 3)->text(), QStringLiteral("Air Quality Detector(1319)"));
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Environment)->text(), QStringLiteral("Environment Device(2)"));
}

void TestZigbeeLive::unknownClassTime_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("version");
    QTest::addColumn<QByteArray>("time");
    // The pushed record carries one time at data 80-86 and another at 110-116.
    QTest::newRow("0x80AF 1.05") << 0x80AF << 1.05f << kTime1;
    QTest::newRow("0x80AF 1.059") << 0x80AF << 1.059f << kTime1;
    QTest::newRow("0x80AF 1.06") << 0x80AF << 1.06f << kTime2;
    QTest::newRow("0x80AF 1.07") << 0x80AF << 1.07f << kTime2;
    QTest::newRow("0x80B5 1.00") << 0x80B5 << 1.0f << kTime2;
}

void TestZigbeeLive::unknownClassTime()
{
    QFETCH(int, type);
    QFETCH(float, version);
    QFETCH(QByteArray, time);
    ZigbeeDeviceTemplate1 *page = openPage(type, version);
    QVERIFY(push(QStringLiteral("unknownBothTimes"), 0x7B, {{"code", 0x99}}).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(page->table(ZigbeeClassIndex::Unknown)->rowCount(), 1);
    QMutexLocker lock(&zigbeeListLock());
    QCOMPARE(page->unknownList.size(), 1);
    QCOMPARE(page->unknownList[0].recordNo, quint16(70));
    QCOMPARE(page->unknownList[0].unknownExtraByte, quint8(3));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(page->unknownList[0].lastUpdateTime), 7).toHex(), time.toHex());
}

// ---- firmware gates ---------------------------------------------------------------------

void TestZigbeeLive::gates_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("version");
    // listen join window, power-on restore, listen asynchronously, KEP conflict check, remove by record number
    QTest::addColumn<QList<bool>>("open");
    const QList<bool> none{false, false, false, false, false};
    const QList<bool> all{true, true, true, true, true};
    QTest::newRow("0x80AF before the read") << 0x80AF << 0.0f << none;
    QTest::newRow("0x80AF 1.03") << 0x80AF << 1.03f << none;
    QTest::newRow("0x80AF just below 1.04") << 0x80AF << fromBits(0x3F851EB7) << none;
    QTest::newRow("0x80AF 1.04") << 0x80AF << fromBits(0x3F851EB8) << QList<bool>{true, false, false, false, false};
    QTest::newRow("0x80AF just below 1.05") << 0x80AF << fromBits(0x3F866665) << QList<bool>{true, false, false, false, false};
    QTest::newRow("0x80AF 1.05") << 0x80AF << fromBits(0x3F866666) << QList<bool>{true, true, false, false, false};
    QTest::newRow("0x80AF 1.059") << 0x80AF << 1.059f << QList<bool>{true, true, false, false, false};
    QTest::newRow("0x80AF just below 1.06") << 0x80AF << fromBits(0x3F87AE13) << QList<bool>{true, true, false, false, false};
    QTest::newRow("0x80AF 1.06") << 0x80AF << fromBits(0x3F87AE14) << all;
    QTest::newRow("0x80AF just above 1.06") << 0x80AF << fromBits(0x3F87AE15) << all;
    QTest::newRow("0x80AF 2.00") << 0x80AF << 2.0f << all;
    QTest::newRow("0x80B5 before the read") << 0x80B5 << 0.0f << all;
    QTest::newRow("0x80B5 1.03") << 0x80B5 << 1.03f << all;
}

void TestZigbeeLive::gates()
{
    QFETCH(int, type);
    QFETCH(float, version);
    QFETCH(QList<bool>, open);
    ZigbeeDeviceTemplate1 page;
    page.setDeviceInfo(1, 100, type, QStringLiteral("1-100-VQ-ZGW04"), QStringLiteral("VQ-ZGW04"), QString());
    page.firmwareVersion = version;
    const QList<bool> got{page.isListenOpenJoinWindow(), page.isPowerOnRestore(), page.isListenOpenJoinWindowAsynchronously(),
                          page.isCheckKEPDeviceAddressConflict(), page.isRemoveDeviceByRecordNO()};
    QCOMPARE(got, open);
}

// ---- join window --------------------------------------------------------------------------

void TestZigbeeLive::countdownOnTheClock()
{
    ZigbeeDeviceTemplate1 *page = openPage(0x80B5);
    QSignalSpy shown(page, &ZigbeeDeviceTemplate1::signalsOpenCloseJoinWindow);
    page->joinButton()->click();
    waitIdle();
    QCOMPARE(jobRequests(0x78), QList<QByteArray>{QByteArray("\x78")});
    QCOMPARE(shown.size(), 1);
    QVERIFY(page->joinWindowOpen);
    QCOMPARE(page->countdownLabel()->text(), QStringLiteral("254"));
    QCOMPARE(page->joinButton()->text(), QStringLiteral("Close Join Window"));
    QVERIFY(page->joinWindowTimer().isActive());
    QCOMPARE(page->joinWindowTimer().interval(), 1000);

    const struct {
        qint64 at;          // ms since the opening
        const char *label;  // empty: closed
    } ticks[] = {
        {0, "254"},   {1000, "253"}, {2000, "252"}, {7000, "247"},   // a late tick loses no seconds
        {252000, "2"}, {253000, "1"}, {253400, "1"}, {254000, ""},
    };
    const qint64 start = g_now;
    m_sim.clearLog();
    for (const auto &tick : ticks) {
        g_now = start + tick.at;
        page->joinWindow();
        QCOMPARE(page->countdownLabel()->text(), QString::fromLatin1(tick.label));
    }
    QVERIFY(!page->joinWindowOpen);
    QVERIFY(!page->joinWindowTimer().isActive());
    QCOMPARE(page->remainingSeconds, 0);
    QCOMPARE(page->joinButton()->text(), QStringLiteral("Open Join Window"));
    // Running out sends nothing and emits nothing.
    QCOMPARE(shown.size(), 1);
    QTest::qWait(100);
    QVERIFY(m_sim.frames(QStringLiteral("in")).isEmpty());
}

void TestZigbeeLive::joinSecondsPush_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("version");
    QTest::addColumn<bool>("openBefore");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("label");      // "-": ignored, label as before
    QTest::addColumn<bool>("timer");
    QTest::newRow("0x80AF before the read: ignored") << 0x80AF << 0.0f << false << "f30078" << "-" << false;
    QTest::newRow("0x80AF 1.03: ignored") << 0x80AF << 1.03f << false << "f30078" << "-" << false;
    QTest::newRow("0x80AF 1.04: shown") << 0x80AF << 1.04f << false << "f30078" << "120" << false;
    QTest::newRow("0x80AF 1.05: shown") << 0x80AF << 1.05f << false << "f30078" << "120" << false;
    QTest::newRow("0x80AF 1.06: counted") << 0x80AF << 1.06f << false << "f30078" << "120" << true;
    QTest::newRow("0x80B5: counted") << 0x80B5 << 0.0f << false << "f30078" << "120" << true;
    QTest::newRow("0x80B5: 256 seconds") << 0x80B5 << 0.0f << false << "f30100" << "256" << true;
    QTest::newRow("0x80B5: 0 seconds closes") << 0x80B5 << 0.0f << true << "f30000" << "" << false;
    QTest::newRow("0x80AF 1.05: 0 seconds closes") << 0x80AF << 1.05f << true << "f30000" << "" << false;
    QTest::newRow("0x80B5: seconds cut off") << 0x80B5 << 0.0f << false << "f300" << "-" << false;
}

void TestZigbeeLive::joinSecondsPush()
{
    QFETCH(int, type);
    QFETCH(float, version);
    QFETCH(bool, openBefore);
    QFETCH(QString, data);
    QFETCH(QString, label);
    QFETCH(bool, timer);
    ZigbeeDeviceTemplate1 *page = openPage(type, version);
    if (openBefore) {
        QVERIFY(pushData(QStringLiteral("78f8"), QJsonArray{255, 255}).value(QStringLiteral("ok")).toBool());
        QTRY_VERIFY(page->joinWindowOpen);
    }
    const QString before = page->countdownLabel()->text();
    const bool openedBefore = page->joinWindowOpen;
    QVERIFY(pushData(data).value(QStringLiteral("ok")).toBool());
    pushMarker();
    if (label == QLatin1String("-")) {
        QCOMPARE(page->countdownLabel()->text(), before);
        QCOMPARE(page->joinWindowOpen, openedBefore);
        QVERIFY(!page->joinWindowTimer().isActive());
        return;
    }
    QCOMPARE(page->countdownLabel()->text(), label);
    QCOMPARE(page->joinWindowOpen, !label.isEmpty());
    QCOMPARE(page->joinButton()->text(), label.isEmpty() ? QStringLiteral("Open Join Window") : QStringLiteral("Close Join Window"));
    QCOMPARE(page->joinWindowTimer().isActive(), timer);
    if (timer) {
        g_now += 1000;
        page->joinWindow();
        QCOMPARE(page->countdownLabel()->text(), QString::number(label.toInt() - 1));
    }
}

void TestZigbeeLive::joinBroadcasts()
{
    ZigbeeDeviceTemplate1 *page = openPage(0x80AF, 1.06f);
    QSignalSpy shown(page, &ZigbeeDeviceTemplate1::signalsOpenCloseJoinWindow);
    // Not complete, or to the gateway's own subnet: no effect.
    QVERIFY(pushData(QStringLiteral("78f5"), QJsonArray{255, 255}).value(QStringLiteral("ok")).toBool());
    QVERIFY(pushData(QStringLiteral("78"), QJsonArray{255, 255}).value(QStringLiteral("ok")).toBool());
    QVERIFY(pushData(QStringLiteral("78f8")).value(QStringLiteral("ok")).toBool());
    QVERIFY(m_sim.command({{"cmd", "zigbee_push"}, {"device", QJsonArray{1, 100}}, {"data", "78f8"},
                           {"from", QJsonArray{1, 101}}, {"target", QJsonArray{255, 255}}})
                .value(QStringLiteral("ok")).toBool());
    pushMarker();
    QCOMPARE(shown.size(), 0);
    QVERIFY(!page->joinWindowOpen);
    // The gateway opened its window (e.g. by its own button).
    QVERIFY(pushData(QStringLiteral("78f8"), QJsonArray{255, 255}).value(QStringLiteral("ok")).toBool());
    QTRY_VERIFY(page->joinWindowOpen);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(page->countdownLabel()->text(), QStringLiteral("254"));
    QCOMPARE(page->joinButton()->text(), QStringLiteral("Close Join Window"));
    QVERIFY(page->joinWindowTimer().isActive());
    QVERIFY(pushData(QStringLiteral("77f8"), QJsonArray{255, 255}).value(QStringLiteral("ok")).toBool());
    QTRY_VERIFY(!page->joinWindowOpen);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(page->countdownLabel()->text(), QString());
    QCOMPARE(page->joinButton()->text(), QStringLiteral("Open Join Window"));
    QVERIFY(!page->joinWindowTimer().isActive());
    // Nothing of it went to the gateway.
    QVERIFY(jobRequests(0x77).isEmpty());
    QVERIFY(jobRequests(0x78).isEmpty());
}

void TestZigbeeLive::gatewayCountsOnFirmware105()
{
    ZigbeeDeviceTemplate1 *page = openPage(0x80AF, 1.05f);
    page->joinButton()->click();
    waitIdle();
    QVERIFY(page->joinWindowOpen);
    QCOMPARE(page->countdownLabel()->text(), QStringLiteral("254"));
    QVERIFY(!page->joinWindowTimer().isActive());
    QVERIFY(pushData(QStringLiteral("f300fd")).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(page->countdownLabel()->text(), QStringLiteral("253"));
    QVERIFY(!page->joinWindowTimer().isActive());
    // A press stops the display before the close goes out; closing works.
    page->joinButton()->click();
    QCOMPARE(page->countdownLabel()->text(), QString());
    waitIdle();
    QCOMPARE(jobRequests(0x77), QList<QByteArray>{QByteArray("\x77")});
    QVERIFY(!page->joinWindowOpen);
    QCOMPARE(page->joinButton()->text(), QStringLiteral("Open Join Window"));
    // A failed close keeps the flag: the next press closes again.
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 100}},
                   {"values", QJsonObject{{"memory", QJsonObject{{"zigbee", QJsonObject{{"records", g_listed},
                                                                                         {"answers", QJsonObject{{"119", QJsonArray{"f5"}}}}}}}}}}});
    page->joinButton()->click();
    waitIdle();
    QVERIFY(page->joinWindowOpen);
    page->joinButton()->click();
    waitIdle();
    QCOMPARE(m_messages, QStringList{"Failed To Close Join Window!"});
    QVERIFY(page->joinWindowOpen);
    QCOMPARE(page->countdownLabel()->text(), QString());
    QCOMPARE(page->joinButton()->text(), QStringLiteral("Close Join Window"));
    m_sim.clearLog();
    page->joinButton()->click();
    waitIdle();
    QCOMPARE(jobRequests(0x77).size(), 1);
    QVERIFY(!page->joinWindowOpen);
}

// ---- disband and channel linking -------------------------------------------------------------

void TestZigbeeLive::disband_data()
{
    QTest::addColumn<QString>("answer");     // the gateway's answer to 0x76; "" = the user leaves by "Exit"
    QTest::addColumn<QString>("message");
    QTest::newRow("disbanded") << "f8" << "Disband successfully!";
    QTest::newRow("refused") << "f5" << "Failed To Disbind Zigbee Network!";
    QTest::newRow("silent") << "none" << "Disbind Zigbee Network (Time Out)!";
    QTest::newRow("exit") << "" << "";
}

void TestZigbeeLive::disband()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    if (!answer.isEmpty())
        m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 100}},
                       {"values", QJsonObject{{"memory", QJsonObject{{"zigbee", QJsonObject{
                           {"records", g_listed}, {"answers", QJsonObject{{"118", QJsonArray{answer, answer, answer}}}}}}}}}}});
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Lighting);
    QVERIFY(push(QStringLiteral("securityJoined"), 0x7B, {{"code", 0x12}}).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(page->radioButton(ZigbeeClassIndex::Security)->text(), QStringLiteral("Security Device(1)"));

    busdialogs::Answers dialogs;
    QStringList dialogMessages;
    QString title;
    QSize size;
    dialogs.onExec = [&](QDialog *d) {
        auto *dlg = qobject_cast<VOQDisbindNetworkDlg *>(d);
        QVERIFY(dlg);
        title = dlg->windowTitle();
        size = dlg->size();
        QCOMPARE(dlg->subnetId, 1);
        QCOMPARE(dlg->deviceId, 100);
        connect(dlg, &MyDialog::signalsMessage, this, [&](QString text, InfoAudioType) { dialogMessages << text; });
        const QString shot = qEnvironmentVariable("VOQ_ZIGBEE_DISBAND_SCREENSHOT");
        if (!shot.isEmpty() && answer == QLatin1String("f5")) {
            QTest::qWait(300);
            QVERIFY(dlg->grab().save(shot));
        }
        if (answer.isEmpty()) {
            dlg->exitButton()->click();
            return;
        }
        dlg->continueButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialogMessages.isEmpty(), 20000);
        QTRY_VERIFY(!dlg->threadRunning());
        if (dlg->isVisible())
            dlg->exitButton()->click();
    };
    page->disbindButton()->click();
    QCOMPARE(dialogs.dialogs, QStringList{"VOQDisbindNetworkDlg"});
    QCOMPARE(title, QStringLiteral("Disbind Zigbee Network"));
    QVERIFY(size.width() >= 300 && size.height() >= 140);
    QCOMPARE(dialogMessages, message.isEmpty() ? QStringList() : QStringList{message});
    const QList<QByteArray> sent = jobRequests(0x76);
    QCOMPARE(sent.size(), answer.isEmpty() ? 0 : answer == QLatin1String("none") ? 3 : 1);
    for (const QByteArray &f : m_sim.frames(QStringLiteral("in")))
        if (opOf(f) == 0x2024)
            QCOMPARE(int(quint8(f[16])), 12);
    const bool disbanded = answer == QLatin1String("f8");
    QCOMPARE(m_messages, disbanded ? QStringList{message} : QStringList());
    QCOMPARE(page->table(ZigbeeClassIndex::Lighting)->rowCount(), disbanded ? 0 : 2);
    QCOMPARE(page->table(ZigbeeClassIndex::Security)->rowCount(), disbanded ? 0 : 1);
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Security)->text(),
             disbanded ? QStringLiteral("Security Device") : QStringLiteral("Security Device(1)"));
    QCOMPARE(page->readFlag[ZigbeeClassIndex::Lighting] == 0, disbanded);
    QMutexLocker lock(&zigbeeListLock());
    QCOMPARE(gl_voqLightingList.isEmpty(), disbanded);
    QCOMPARE(page->newSecurityList.isEmpty(), disbanded);
}

void TestZigbeeLive::channelLinkingOpens()
{
    ZigbeeDeviceTemplate1 *page = openPage(0x80AF, 1.06f);
    busdialogs::Answers dialogs;
    int subnet = 0;
    float version = 0;
    dialogs.onExec = [&](QDialog *d) {
        auto *dlg = qobject_cast<MyDialog *>(d);
        QVERIFY(dlg);
        subnet = dlg->subnetId;
        version = dlg->firmwareVersion;
        d->reject();
    };
    page->channelLinkingButton()->click();
    QCOMPARE(dialogs.dialogs, QStringList{"VOQChannelLinkingDlg"});
    QCOMPARE(subnet, 1);
    QCOMPARE(version, 1.06f);
}

// ---- colour clearing ------------------------------------------------------------------------------

void TestZigbeeLive::clearColoursOfCurrentClassOnly()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Lighting);
    QVERIFY(push(QStringLiteral("joined"), 0x7B, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    QVERIFY(push(QStringLiteral("hall3"), 0x73, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    QVERIFY(push(QStringLiteral("securityJoined"), 0x7B, {{"code", 0x12}}).value(QStringLiteral("ok")).toBool());
    QTRY_COMPARE(page->table(ZigbeeClassIndex::Security)->rowCount(), 1);
    QTRY_COMPARE(page->changingLightingList, QList<quint16>{5});
    page->changingSecurityList = {31};
    ThreadTableWidget *t = page->table(ZigbeeClassIndex::Lighting);
    ThreadTableWidget *s = page->table(ZigbeeClassIndex::Security);
    const QColor base = page->palette().color(QPalette::Base);
    // tests/zigbee/make_live_screenshots.sh asks for a picture of the tab here.
    const QString shot = qEnvironmentVariable("VOQ_ZIGBEE_LIVE_SCREENSHOT");
    if (!shot.isEmpty()) {
        QVERIFY(pushData(QStringLiteral("78f8"), QJsonArray{255, 255}).value(QStringLiteral("ok")).toBool());
        QTRY_VERIFY(page->joinWindowOpen);
        QTest::qWait(300);
        QVERIFY(page->grab().save(shot));
    }

    page->clearChangingButton()->click();
    QVERIFY(page->changingLightingList.isEmpty());
    QCOMPARE(background(t->item(0, 4)), base);
    QCOMPARE(t->item(0, 4)->foreground().color(), QColor(Qt::black));
    QCOMPARE(background(t->item(2, 4)), QColor(Qt::green));
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Lighting)->text(), QStringLiteral("Lighting Device(1)"));
    QCOMPARE(page->changingSecurityList, QList<quint16>{31});

    page->clearNewButton()->click();
    QVERIFY(page->newLightingList.isEmpty());
    QCOMPARE(background(t->item(2, 4)), base);
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Lighting)->text(), QStringLiteral("Lighting Device"));
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Lighting)->palette().color(QPalette::WindowText),
             changeTextColor(base, 2).color(QPalette::WindowText));
    // The security class keeps its marks.
    QCOMPARE(page->newSecurityList.size(), 1);
    QCOMPARE(background(s->item(0, 4)), QColor(Qt::green));
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Security)->text(), QStringLiteral("Security Device(1)"));
    // An empty list still puts the plain label back.
    page->radioButton(ZigbeeClassIndex::Lighting)->setText(QStringLiteral("Lighting Device(9)"));
    page->clearNewButton()->click();
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Lighting)->text(), QStringLiteral("Lighting Device"));
}

void TestZigbeeLive::clearedRowColours_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::newRow("dark 100/100/100") << QColor(100, 100, 100) << QColor(Qt::white);
    QTest::newRow("101/100/100") << QColor(101, 100, 100) << QColor(Qt::black);
    QTest::newRow("100/100/101") << QColor(100, 100, 101) << QColor(Qt::black);
    QTest::newRow("black") << QColor(0, 0, 0) << QColor(Qt::white);
    QTest::newRow("white") << QColor(255, 255, 255) << QColor(Qt::black);
}

void TestZigbeeLive::clearedRowColours()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    ZigbeeDeviceTemplate1 *page = openPage();
    QPalette p = page->palette();
    p.setColor(QPalette::Base, base);
    page->setPalette(p);
    firstRead(ZigbeeClassIndex::Lighting);
    QVERIFY(push(QStringLiteral("hall4"), 0x73, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    ThreadTableWidget *t = page->table(ZigbeeClassIndex::Lighting);
    QTRY_COMPARE(background(t->item(0, 0)), QColor(Qt::yellow));
    page->clearChangingButton()->click();
    for (int c = 0; c < t->columnCount(); ++c) {
        QCOMPARE(background(t->item(0, c)), base);
        QCOMPARE(t->item(0, c)->foreground().color(), text);
    }
}

// ---- device picker ------------------------------------------------------------------------------

void TestZigbeeLive::pickerChangeResetsWindowAndReads()
{
    for (int device : {100, 101})
        m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, device}}, {"values", QJsonObject{{"firmware", "VQ-ZGW V1.06"}}}});
    ZigbeeDeviceTemplate1 *page = openPage(0x80AF, 1.06f);
    // The configuration window resets every tab on a device change.
    connect(page, &MyDialog::deviceChanged, page, [page](QString) { emit page->resetDlgResource(); });
    firstRead(ZigbeeClassIndex::Lighting);
    page->updateDevlist();
    QCOMPARE(page->devicePicker()->count(), 2);
    QCOMPARE(page->devicePicker()->currentIndex(), 0);
    QVERIFY(pushData(QStringLiteral("78f8"), QJsonArray{255, 255}).value(QStringLiteral("ok")).toBool());
    QTRY_VERIFY(page->joinWindowTimer().isActive());
    m_sim.clearLog();

    // Changes while the picker is refilled do nothing.
    page->comboResetting = true;
    page->devicePicker()->setCurrentIndex(1);
    page->devicePicker()->setCurrentIndex(0);
    page->comboResetting = false;
    QCOMPARE(page->deviceId, 100);
    QVERIFY(page->joinWindowTimer().isActive());

    page->devicePicker()->setCurrentIndex(1);
    QCOMPARE(page->deviceId, 101);
    QVERIFY(!page->joinWindowTimer().isActive());
    QVERIFY(!page->joinWindowOpen);
    QCOMPARE(page->remainingSeconds, 0);
    QCOMPARE(page->countdownLabel()->text(), QString());
    QCOMPARE(page->joinButton()->text(), QStringLiteral("Open Join Window"));
    QVERIFY(page->threadRunning());
    waitIdle();
    // The new gateway is read; no window request went to either gateway.
    QVERIFY(page->readFlag[ZigbeeClassIndex::Lighting]);
    QCOMPARE(page->table(ZigbeeClassIndex::Lighting)->rowCount(), 2);
    QVERIFY(jobRequests(0x77).isEmpty());
    QVERIFY(jobRequests(0x78).isEmpty());
    bool askedNewGateway = false;
    for (const QByteArray &f : m_sim.frames(QStringLiteral("in")))
        askedNewGateway = askedNewGateway || (isRaw(f) ? quint8(f[9]) == 101 : quint8(f[24]) == 101);
    QVERIFY(askedNewGateway);
    for (const QByteArray &f : m_sim.frames(QStringLiteral("in")))
        QVERIFY(isRaw(f) ? quint8(f[9]) != 100 : quint8(f[24]) != 100);
    // Pushes of the old gateway no longer count.
    QVERIFY(push(QStringLiteral("joined"), 0x7B, {{"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    QVERIFY(m_sim.command({{"cmd", "zigbee_push"}, {"device", QJsonArray{1, 101}}, {"record", g_records.value("marker0").toString()},
                           {"code", 0x11}}).value(QStringLiteral("ok")).toBool());
    QTRY_VERIFY(lightingNumbers().contains(200));
    QVERIFY(!lightingNumbers().contains(41));
    page->devicePicker()->setCurrentIndex(-1);
    QCOMPARE(page->deviceId, 101);
    QVERIFY(!page->threadRunning());
}

QTEST_MAIN(TestZigbeeLive)
#include "tst_zigbeelive.moc"
