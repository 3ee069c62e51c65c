// The gateway tab ZigbeeDeviceTemplate1 against a simulated second-generation
// gateway (bussim/zigbee.py): the first read on both paths, the class tables,
// the firmware-dependent classes, the deletes with their app-project rows
// (read back with the sqlite3 tool), the battery refresh and the join window.
#include "BusSim.h"
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadRadioButton.h"
#include "core/widgets/ThreadTableWidget.h"
#include "database/CppSQLite3DB.h"
#include "database/DatabaseInit.h"
#include "device/PageRegistry.h"
#include "pages/zigbee/ZigbeeDeviceTemplate1.h"

#include <QJsonDocument>
#include <QScopeGuard>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

const char kRecordsScript[] = R"PY(
import json, sys
sys.path.insert(0, sys.argv[1])
from zigbee_wire import *
T = bytes([0x07, 0xE8, 1, 2, 3, 4, 5])
recs = {
  0x10: [record(0x10, 10, power(1, 1, 1.5, 230.0, 0.25, 0.0, 1, 0), address="AAAA000000000001", type="1001", endpoint=1, time=T),
         record(0x10, 11, power(2, 0), address="AAAA000000000001", type="1001", endpoint=2, time=T),
         record(0x10, 12, power(3, 1), address="BBBB000000000002", type="1001", time=T)],
  0x11: [record(0x11, 5, lighting(0xFF, 1, 1, 75, 2700.0), type="1109", model="TL-1", comment="Hall", time=T),
         record(0x11, 300, lighting(4, 2, 0, 10), type="1105", address="00158D0000000300", time=T),
         record(0x11, 301, lighting(5, 1), type="1105", address="00158D0000000301", time=T),
         record(0x11, 302, lighting(6, 1), type="1105", address="00158D0000000302", time=T)],
  0x12: [record(0x12, 30, security(zone=7, battery=50, typed=b"\x01\x00\x07\x00"), type="1203",
                address="CCCC000000000003", time=T),
         record(0x12, 31, security(zone=8), type="1207", address="CCCC000000000004", time=T)],
  0x13: [record(0x13, 20, curtain(2, 1, 60), type="1304", time=T)],
  0x14: [record(0x14, 60, fan(1, 1, 24, 22, 1, 1, 0, 0), type="1306", address="DDDD000000000005", time=T)],
  0x16: [record(0x16, 4, kep(1, 1, 20, 0x01AB), type="1601"), record(0x16, 7, kep(1, 1, 21, 0x01AB), type="1601"),
         record(0x16, 9, kep(1, 1, 20, 0x01AB), type="1601")],
  0x17: [record(0x17, 40, environment(5, 1, battery=0, values=f(21.5)), type="1301", time=T)],
}
print(json.dumps({str(k): [r.hex() for r in v] for k, v in recs.items()}))
)PY";

QJsonObject g_records;

QJsonObject gateway(const char *firmware, int type = 0x80AF)
{
    return QJsonObject{{"subnet", 1}, {"device", 100}, {"type", type}, {"firmware", firmware}};
}

bool isRaw(const QByteArray &f) { return f.startsWith("\xCC\xCC"); }
quint16 opOf(const QByteArray &f) { return f.size() > 22 ? quint16(quint8(f[21]) << 8 | quint8(f[22])) : 0; }
QByteArray dataOf(const QByteArray &f) { return f.size() >= 27 ? f.mid(25, quint8(f[16]) - 11) : QByteArray(); }

QString plain(QWidget *w)
{
    auto *label = qobject_cast<QLabel *>(w);
    return label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : QStringLiteral("<no label>");
}

} // namespace

class TestZigbeeTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void registryServesTheTab();
    void firstReadFastPath();
    void tableRowsAndColours();
    void fitsADeviceWindow_data();
    void fitsADeviceWindow();
    void pageAnnouncingMoreRecordsThanItCarries();
    void repeatedPageNeverCounts();
    void standardPath();
    void standardPathTakesOnlyCarriedNumbers();
    void detailTimeOutLeavesReadFlag();
    void firmwareTimeOut();
    void classVisibility_data();
    void classVisibility();
    void refreshOfReadClassOnlyRedraws();
    void deleteByAddressRemovesEveryEndpoint();
    void deleteByRecordNumberRemovesOneRecordPerRow();
    void deleteStopsAtRefusedRow();
    void deleteRemovesProjectRows_data();
    void deleteRemovesProjectRows();
    void deleteKepByAddressClosesItsWindows();
    void deleteNeedsSelection();
    void batteryRefresh();
    void joinWindow();
    void kepRowsMarkConflicts();

private:
    void setMemory(const QJsonObject &zigbee);
    bool openRouterLink();
    ZigbeeDeviceTemplate1 *openPage(int type = 0x80AF);
    void waitIdle();
    void firstRead(int classIndex);
    void selectRows(int classIndex, const QList<int> &rows);
    QList<QByteArray> jobRequests(quint8 selector);
    QStringList messages() const;
    QString sql(const QString &q) { return voqtest::sqliteCli(toolDatabasePath(), q); }

    voqtest::BusSim m_sim;
    std::unique_ptr<ZigbeeDeviceTemplate1> m_page;
    QStringList m_messages;
};

void TestZigbeeTab::initTestCase()
{
    voqtest::startCore();
    QString out;
    QString err;
    QVERIFY2(voqtest::runPython(QString::fromLatin1(kRecordsScript), {QStringLiteral(VOQ_TEST_SOURCE_DIR "/zigbee")}, &out, &err),
             qPrintable(err));
    g_records = QJsonDocument::fromJson(out.toUtf8()).object();
    QCOMPARE(g_records.size(), 7);
    QVERIFY2(m_sim.start(QJsonArray{gateway("VQ-ZGW V1.05")}), qPrintable(m_sim.error()));
    BroadcastSocket::setTimeoutScale(0.05);
    gl_net_style = 0;
    gl_host_ip = QStringLiteral("192.168.1.20");
    QVERIFY(m_sim.openLink(gl_socket));
    for (const auto &row : {std::pair<int, const char *>{1109, "Temperature Light"}, {1105, "1CH-Dimmer-Light"},
                            {1001, "1CH-Plug"}, {1203, "Door Lock"}}) {
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_zigbee_gateway where type=?"), {row.first}));
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_zigbee_gateway(type,model) values(?,?)"),
                                     {row.first, QString::fromLatin1(row.second)}));
    }
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_map_type where type=?"), {0x01AB}));
}

void TestZigbeeTab::init()
{
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 100}},
                   {"values", QJsonObject{{"firmware", "VQ-ZGW V1.05"}, {"type", 0x80AF}}}});
    m_sim.command({{"cmd", "faults"}, {"device", "all"}, {"faults", QJsonObject()}});
    setMemory(QJsonObject());
    m_sim.clearLog();
    m_messages.clear();
    gl_sqlite3db.execDML(QStringLiteral("delete from tbl_project_light"));
}

void TestZigbeeTab::cleanup()
{
    if (m_page)
        waitIdle();
    m_page.reset();
    QMutexLocker lock(&zigbeeListLock());
    gl_voqLightingList.clear();
    gl_voqSecurityList.clear();
    gl_voqEnvironmentList.clear();
}

void TestZigbeeTab::setMemory(const QJsonObject &extra)
{
    QJsonObject zigbee{{"records", g_records}, {"page_size", 3}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        zigbee.insert(it.key(), it.value());
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 100}},
                   {"values", QJsonObject{{"memory", QJsonObject{{"zigbee", zigbee}}}}}});
}

// The link through a router (mode 2): the standard path of the readers.
bool TestZigbeeTab::openRouterLink()
{
    BusEndpoints e;
    e.bindPort = 0;
    e.udpPort = m_sim.udpPort();
    e.peerOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    gl_socket.setEndpoints(e);
    gl_socket.setId(1, 254);
    gl_net_style = 2;
    gl_domain_name = QStringLiteral("127.0.0.1");
    gl_ip_port_mac = QStringLiteral("11-22-33-44-55-66");
    return gl_socket.createSocket();
}

ZigbeeDeviceTemplate1 *TestZigbeeTab::openPage(int type)
{
    m_page = std::make_unique<ZigbeeDeviceTemplate1>();
    m_page->setDeviceInfo(1, 100, type, QStringLiteral("1-100-VQ-ZGW04"), QStringLiteral("VQ-ZGW04"), QString());
    connect(m_page.get(), &MyDialog::signalsMessage, this, [this](QString text, InfoAudioType) { m_messages << text; });
    m_page->resize(1400, 700);
    m_page->show();
    return m_page.get();
}

void TestZigbeeTab::waitIdle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->threadRunning(), 20000);
    QTest::qWait(40);   // the task's queued signals
}

void TestZigbeeTab::firstRead(int classIndex)
{
    m_page->radioButton(classIndex)->setChecked(true);
    m_page->radioButtonType_clicked();
    waitIdle();
}

void TestZigbeeTab::selectRows(int classIndex, const QList<int> &rows)
{
    ThreadTableWidget *t = m_page->table(classIndex);
    t->clearSelection();
    for (int row : rows)
        t->selectionModel()->select(t->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QList<QByteArray> TestZigbeeTab::jobRequests(quint8 selector)
{
    QList<QByteArray> out;
    for (const QByteArray &f : m_sim.frames(QStringLiteral("in")))
        if (!isRaw(f) && opOf(f) == 0x2024 && dataOf(f).startsWith(char(selector)))
            out << dataOf(f);
    return out;
}

QStringList TestZigbeeTab::messages() const
{
    return m_messages;
}

void TestZigbeeTab::registryServesTheTab()
{
    std::unique_ptr<QWidget> page(pageRegistry().create(QStringLiteral("ZigbeeDeviceTemplate1"), nullptr));
    QVERIFY(qobject_cast<ZigbeeDeviceTemplate1 *>(page.get()));
}

void TestZigbeeTab::firstReadFastPath()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    QSignalSpy reports(page, &MyDialog::tabWidgetChanged);
    page->radioButton(ZigbeeClassIndex::Lighting)->setChecked(true);
    page->radioButtonType_clicked();
    QVERIFY(page->threadRunning());
    waitIdle();
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0][0].toString(), QStringLiteral("VQ-ZGW V1.05"));
    QCOMPARE(reports[0][1].value<float>(), 1.05f);
    QCOMPARE(page->firmwareVersion, 1.05f);

    // The join-window query, the firmware, then the pages of power
    // management, lighting (two pages of 3 + 1) and curtain.
    QStringList sent;
    for (const QByteArray &f : m_sim.frames(QStringLiteral("in")))
        sent << (isRaw(f) ? QString::fromLatin1(f.toHex(' ')) : QStringLiteral("%1 %2").arg(opOf(f), 4, 16, QLatin1Char('0')).arg(QString::fromLatin1(dataOf(f).toHex())));
    QCOMPARE(sent.size(), 6);
    QCOMPARE(sent[0], QStringLiteral("2024 f3"));
    QCOMPARE(sent[1], QStringLiteral("effd "));
    QCOMPARE(sent[2].left(35), QStringLiteral("cc cc 00 0e 00 b8 00 10 01 64 10 00"));
    QCOMPARE(sent[3], QStringLiteral("cc cc 00 0e 00 b8 00 10 01 64 11 00 48 82"));
    QCOMPARE(sent[4].left(35), QStringLiteral("cc cc 00 0e 00 b8 00 10 01 64 11 01"));
    QCOMPARE(sent[5].left(35), QStringLiteral("cc cc 00 0e 00 b8 00 10 01 64 13 00"));

    QVERIFY(page->readFlag[ZigbeeClassIndex::Lighting]);
    QVERIFY(page->readFlag[ZigbeeClassIndex::PowerManagement]);
    QVERIFY(page->readFlag[ZigbeeClassIndex::Curtain]);
    QVERIFY(!page->readFlag[ZigbeeClassIndex::Security]);
    {
        QMutexLocker lock(&zigbeeListLock());
        QCOMPARE(gl_voqLightingList.size(), 4);
        QCOMPARE(gl_voqLightingList[0].recordNo, quint16(5));
        QCOMPARE(gl_voqLightingList[3].recordNo, quint16(302));
        QCOMPARE(page->powerManagementList.size(), 3);
        QCOMPARE(page->curtainList.size(), 1);
    }
    // 0x80AF at 1.05: the environment class is not offered.
    QVERIFY(page->radioButton(ZigbeeClassIndex::SceneSwitch)->isVisible());
    QVERIFY(page->radioButton(ZigbeeClassIndex::KEP)->isVisible());
    QVERIFY(!page->radioButton(ZigbeeClassIndex::Environment)->isVisible());
}

void TestZigbeeTab::tableRowsAndColours()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    tagVOQLighting joined{};
    joined.recordNo = 999;
    joined.online = 1;
    tagVOQLighting alsoRead{};
    alsoRead.recordNo = 301;
    page->newLightingList = {joined, alsoRead};
    page->changingLightingList = {300};
    firstRead(ZigbeeClassIndex::Lighting);
    ThreadTableWidget *t = page->table(ZigbeeClassIndex::Lighting);
    QVERIFY(t->isVisible());
    QVERIFY(!page->table(ZigbeeClassIndex::PowerManagement)->isVisible());
    QCOMPARE(t->columnCount(), 8);
    QStringList headers;
    for (int c = 0; c < t->columnCount(); ++c)
        headers << t->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, (QStringList{"Record NO.", "Comment", "ModelId", "Type", "Address", "EndpointId", "Channel NO.", "State"}));
    QCOMPARE(t->columnWidth(0), 100);
    QCOMPARE(t->columnWidth(1), 250);
    QCOMPARE(t->columnWidth(6), 100);
    // Four records read, then the joined record the gateway did not list.
    QCOMPARE(t->rowCount(), 5);
    const QStringList row0{"5", "Hall", "TL-1", "Temperature Light(1109)", "00158D0001A2B3C4", "1", "Unused"};
    for (int c = 0; c < row0.size(); ++c)
        QCOMPARE(t->item(0, c)->text(), row0[c]);
    QCOMPARE(t->item(1, 3)->text(), QStringLiteral("1CH-Dimmer-Light(1105)"));
    QCOMPARE(t->item(1, 6)->text(), QStringLiteral("4"));
    QCOMPARE(t->item(4, 0)->text(), QStringLiteral("999"));
    QCOMPARE(t->item(4, 3)->text(), QStringLiteral("Unknown(0)"));
    QCOMPARE(plain(t->cellWidget(0, 7)),
             QStringLiteral("{\"State\":\"On\",\"Level\":\"75%\",\"Temperature\":\"2700(Kelvin)\",\"LastUpdateTime\":\"2024-01-02 03:04:05\"}"));
    QCOMPARE(plain(t->cellWidget(1, 7)), QStringLiteral("{\"State\":\"Off\",\"Level\":\"10%\",\"LastUpdateTime\":\"2024-01-02 03:04:05\"}"));
    QCOMPARE(t->item(0, 0)->data(Qt::UserRole).toInt(), 0);
    // Online icons: green for 1, red for 2 (row 300).
    auto iconKey = [](const QString &path) { return QIcon(path).pixmap(16, 16).toImage(); };
    QVERIFY(!iconKey(QStringLiteral(":/myImages/icons/green.ico")).isNull());
    QVERIFY(iconKey(QStringLiteral(":/myImages/icons/green.ico")) != iconKey(QStringLiteral(":/myImages/icons/red.ico")));
    QCOMPARE(t->item(0, 0)->icon().pixmap(16, 16).toImage(), iconKey(QStringLiteral(":/myImages/icons/green.ico")));
    QCOMPARE(t->item(1, 0)->icon().pixmap(16, 16).toImage(), iconKey(QStringLiteral(":/myImages/icons/red.ico")));
    // Colours: 300 changed (yellow), 301 and 999 new (green), 5 and 302 plain.
    const QList<QColor> backgrounds{QColor(), Qt::yellow, Qt::green, QColor(), Qt::green};
    for (int row = 0; row < 5; ++row)
        for (int c = 0; c < 7; ++c) {
            const QBrush b = t->item(row, c)->background();
            QCOMPARE(b.style() == Qt::NoBrush ? QColor() : b.color(), backgrounds[row]);
        }
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Lighting)->text(), QStringLiteral("Lighting Device(2)"));
    // tests/zigbee/make_screenshot.sh asks for a picture of the tab here.
    const QString shot = qEnvironmentVariable("VOQ_ZIGBEE_SCREENSHOT");
    if (!shot.isEmpty()) {
        QTest::qWait(300);
        QVERIFY(page->grab().save(shot));
    }
    // Clicking the class again resets its text; the redraw shows the count
    // again while the new-device list is not empty.
    page->radioButtonType_clicked();
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Lighting)->text(), QStringLiteral("Lighting Device(2)"));
    // Clearing the changing colour: row 300 back to the table's colours
    // and black text; then the new colour with the plain label.
    const QColor base = page->palette().color(QPalette::Base);
    page->changingLightingList = {300};
    page->slotsUpdateList();
    for (QPushButton *b : page->findChildren<QPushButton *>())
        if (b->text() == QLatin1String("Clear Changing Devices Color"))
            b->click();
    QVERIFY(page->changingLightingList.isEmpty());
    QCOMPARE(t->item(1, 2)->background().color(), base);
    QCOMPARE(t->item(1, 2)->foreground().color(), QColor(Qt::black));
    QCOMPARE(t->item(2, 2)->background().color(), QColor(Qt::green));
    for (QPushButton *b : page->findChildren<QPushButton *>())
        if (b->text() == QLatin1String("Clear New Devices Color"))
            b->click();
    QVERIFY(page->newLightingList.isEmpty());
    QCOMPARE(t->item(2, 2)->background().color(), base);
    QCOMPARE(t->item(4, 2)->background().color(), base);
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Lighting)->text(), QStringLiteral("Lighting Device"));
    page->slotsUpdateList();
    QCOMPARE(page->radioButton(ZigbeeClassIndex::Lighting)->text(), QStringLiteral("Lighting Device"));
}

void TestZigbeeTab::fitsADeviceWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("english") << "english";
    QTest::newRow("spanish") << "spanish";
    QTest::newRow("greek") << "greek";
}

// The page is no wider than a device window on a 1366 px screen leaves it,
// and there every button is whole and inside the page.
void TestZigbeeTab::fitsADeviceWindow()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/myImages/language/%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    ZigbeeDeviceTemplate1 *page = openPage();
    const int width = 1300;
    QVERIFY2(page->minimumSizeHint().width() <= width, qPrintable(QString::number(page->minimumSizeHint().width())));
    page->resize(width, 700);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QTRY_COMPARE(page->width(), width);
    for (QPushButton *b : {page->joinButton(), page->disbindButton(), page->readStatusButton(),
                           page->channelLinkingButton(), page->clearNewButton(), page->clearChangingButton()}) {
        QVERIFY2(page->rect().contains(QRect(b->mapTo(page, QPoint(0, 0)), b->size())), qPrintable(b->text()));
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
    }
}

void TestZigbeeTab::pageAnnouncingMoreRecordsThanItCarries()
{
    setMemory({{"raw_extra", 2}});
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Lighting);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QMutexLocker lock(&zigbeeListLock());
    QList<int> numbers;
    for (const tagVOQLighting &r : gl_voqLightingList)
        numbers << r.recordNo;
    QCOMPARE(numbers, (QList<int>{5, 300, 301, 302}));
    QCOMPARE(page->table(ZigbeeClassIndex::Lighting)->rowCount(), 4);
}

void TestZigbeeTab::repeatedPageNeverCounts()
{
    setMemory({{"raw_page_shift", 1}});
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Security);
    QCOMPARE(m_messages, QStringList{"Get Security Device Detail (Time Out)!"});
    int pages = 0;
    for (const QByteArray &f : m_sim.frames(QStringLiteral("in")))
        pages += isRaw(f);
    QCOMPARE(pages, 3);
    QVERIFY(!page->readFlag[ZigbeeClassIndex::Security]);
}

void TestZigbeeTab::standardPath()
{
    auto restore = qScopeGuard([this] { m_sim.openLink(gl_socket); });
    QVERIFY(openRouterLink());
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Lighting);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QStringList details;
    for (const QByteArray &d : jobRequests(0x7B))
        details << QString::fromLatin1(d.toHex());
    // Power management (10, 11, 12), lighting (5, 300, 301, 302), curtain (20).
    QCOMPARE(details, (QStringList{"7b000a", "7b000b", "7b000c", "7b0005", "7b012c", "7b012d", "7b012e", "7b0014"}));
    QStringList lists;
    for (const QByteArray &d : jobRequests(0x7A))
        lists << QString::fromLatin1(d.toHex());
    QCOMPARE(lists, (QStringList{"7a1000", "7a1100", "7a1101", "7a1300"}));
    QCOMPARE(page->table(ZigbeeClassIndex::Lighting)->rowCount(), 4);
    QVERIFY(plain(page->table(ZigbeeClassIndex::Lighting)->cellWidget(0, 7))
                .startsWith(QStringLiteral("{\"State\":\"On\",\"Level\":\"75%\",")));
    QVERIFY(page->readFlag[ZigbeeClassIndex::Lighting]);
}

void TestZigbeeTab::standardPathTakesOnlyCarriedNumbers()
{
    auto restore = qScopeGuard([this] { m_sim.openLink(gl_socket); });
    QVERIFY(openRouterLink());
    setMemory({{"numbers_extra", 2}});
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Lighting);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QStringList details;
    for (const QByteArray &d : jobRequests(0x7B))
        details << QString::fromLatin1(d.toHex());
    QCOMPARE(details, (QStringList{"7b000a", "7b000b", "7b000c", "7b0005", "7b012c", "7b012d", "7b012e", "7b0014"}));
    QCOMPARE(page->table(ZigbeeClassIndex::Lighting)->rowCount(), 4);
}

void TestZigbeeTab::detailTimeOutLeavesReadFlag()
{
    auto restore = qScopeGuard([this] { m_sim.openLink(gl_socket); });
    QVERIFY(openRouterLink());
    // The power-management details answer; the first lighting detail never.
    setMemory({{"answers", QJsonObject{{"123", QJsonArray{"f8", "f8", "f8", "none", "none", "none"}}}}});
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Lighting);
    QCOMPARE(m_messages, QStringList{"Get Lighting Device Detail (Time Out)!"});
    QVERIFY(!page->readFlag[ZigbeeClassIndex::Lighting]);
    QVERIFY(page->readFlag[ZigbeeClassIndex::PowerManagement]);
    QVERIFY(!page->readFlag[ZigbeeClassIndex::Curtain]);
    QCOMPARE(jobRequests(0x7B).size(), 6);
    QCOMPARE(page->table(ZigbeeClassIndex::Lighting)->rowCount(), 0);
}

void TestZigbeeTab::firmwareTimeOut()
{
    m_sim.setFaults(1, 100, QJsonObject{{"silent", true}});
    ZigbeeDeviceTemplate1 *page = openPage();
    QSignalSpy reports(page, &MyDialog::tabWidgetChanged);
    QSignalSpy changed(page, &MyDialog::dlgChanged);
    firstRead(ZigbeeClassIndex::PowerManagement);
    QCOMPARE(m_messages, QStringList{"Get Firmware Version (Time Out)!"});
    QCOMPARE(reports.size(), 0);
    QCOMPARE(changed.size(), 0);
    QVERIFY(!page->readFlag[ZigbeeClassIndex::PowerManagement]);
    for (const QByteArray &f : m_sim.frames(QStringLiteral("in")))
        QVERIFY(!isRaw(f));
}

void TestZigbeeTab::classVisibility_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("version");
    QTest::addColumn<QList<bool>>("shown");   // scene switch, KEP, environment
    QTest::newRow("0x80AF 1.01") << 0x80AF << 1.01f << QList<bool>{false, false, false};
    QTest::newRow("0x80AF 1.02") << 0x80AF << 1.02f << QList<bool>{true, true, false};
    QTest::newRow("0x80AF 1.05") << 0x80AF << 1.05f << QList<bool>{true, true, false};
    QTest::newRow("0x80AF 1.06") << 0x80AF << 1.06f << QList<bool>{true, true, true};
    QTest::newRow("0x80B5 1.00") << 0x80B5 << 1.0f << QList<bool>{true, true, true};
}

void TestZigbeeTab::classVisibility()
{
    QFETCH(int, type);
    QFETCH(float, version);
    QFETCH(QList<bool>, shown);
    ZigbeeDeviceTemplate1 *page = openPage(type);
    page->firmwareVersion = version;
    page->radioButton(ZigbeeClassIndex::KEP)->setChecked(true);
    page->setDlgChanged();
    const int classes[] = {ZigbeeClassIndex::SceneSwitch, ZigbeeClassIndex::KEP, ZigbeeClassIndex::Environment};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(page->radioButton(classes[i])->isVisible(), shown[i]);
        QCOMPARE(page->table(classes[i])->isVisible(), shown[i] && classes[i] == ZigbeeClassIndex::KEP);
    }
    for (int i : {0, 1, 2, 3, 4, 8})
        QVERIFY(page->radioButton(i)->isVisible());
}

void TestZigbeeTab::refreshOfReadClassOnlyRedraws()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Curtain);
    m_sim.clearLog();
    page->table(ZigbeeClassIndex::Curtain)->setRowCount(0);
    page->refresh();
    QVERIFY(!page->threadRunning());
    QCOMPARE(page->table(ZigbeeClassIndex::Curtain)->rowCount(), 1);
    QTest::qWait(100);
    QStringList sent;
    for (const QByteArray &f : m_sim.frames(QStringLiteral("in")))
        sent << QString::fromLatin1(dataOf(f).toHex());
    QCOMPARE(sent, QStringList{"f3"});
    // "Read Status From Converter" reads the class again.
    page->readStatusButton()->click();
    QVERIFY(page->threadRunning());
    waitIdle();
    QVERIFY(page->readFlag[ZigbeeClassIndex::Curtain]);
}

void TestZigbeeTab::deleteByAddressRemovesEveryEndpoint()
{
    for (const QVariantList &row : QList<QVariantList>{{1, 1, 100, 1}, {2, 1, 100, 1}, {3, 1, 100, 2}, {4, 1, 100, 3},
                                                       {5, 1, 101, 1}})
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_project_light(light_id,subnet_id,device_id,channel) values(?,?,?,?)"), row));
    QCOMPARE(sql("select light_id from tbl_project_light order by light_id"), QStringLiteral("1\n2\n3\n4\n5"));
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::PowerManagement);
    tagVOQPowerManagement joined{};
    std::memcpy(joined.address, "AAAA000000000001", 16);
    joined.recordNo = 77;
    page->newPowerManagementList = {joined};
    m_sim.clearLog();
    selectRows(ZigbeeClassIndex::PowerManagement, {1});   // endpoint 2 of AAAA...
    page->deleteSelectedDevicesByAddress();
    QVERIFY(page->threadRunning());
    waitIdle();
    QCOMPARE(m_messages, QStringList{"Success!"});
    const QList<QByteArray> sent = jobRequests(0x74);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0], QByteArray("\x74" "AAAA000000000001"));
    {
        QMutexLocker lock(&zigbeeListLock());
        QCOMPARE(page->powerManagementList.size(), 1);
        QCOMPARE(page->powerManagementList[0].recordNo, quint16(12));
        QVERIFY(page->newPowerManagementList.isEmpty());
    }
    QCOMPARE(page->table(ZigbeeClassIndex::PowerManagement)->rowCount(), 1);
    QCOMPARE(sql("select light_id from tbl_project_light order by light_id"), QStringLiteral("4\n5"));
}

void TestZigbeeTab::deleteByRecordNumberRemovesOneRecordPerRow()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::PowerManagement);
    m_sim.clearLog();
    selectRows(ZigbeeClassIndex::PowerManagement, {0});
    page->deleteSelectedDevicesByRecordNO();
    waitIdle();
    QCOMPARE(m_messages, QStringList{"Success!"});
    QCOMPARE(jobRequests(0x74), QList<QByteArray>{QByteArray::fromHex("74000a")});
    QMutexLocker lock(&zigbeeListLock());
    QCOMPARE(page->powerManagementList.size(), 2);
    QCOMPARE(page->powerManagementList[0].recordNo, quint16(11));
}

void TestZigbeeTab::deleteStopsAtRefusedRow()
{
    setMemory({{"answers", QJsonObject{{"116", QJsonArray{"f8", "f5"}}}}});
    for (const QVariantList &row : QList<QVariantList>{{1, 1, 100, 4}, {2, 1, 100, 5}, {3, 1, 100, 6}})
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_project_light(light_id,subnet_id,device_id,channel) values(?,?,?,?)"), row));
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Lighting);
    m_sim.clearLog();
    QSignalSpy redraws(page, &ZigbeeDeviceTemplate1::signalsUpdateList);
    selectRows(ZigbeeClassIndex::Lighting, {1, 2, 3});
    page->deleteSelectedDevicesByAddress();
    waitIdle();
    QCOMPARE(m_messages, QStringList{"Failed To Delete Selected Device!"});
    const QList<QByteArray> sent = jobRequests(0x74);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent[0], QByteArray("\x74" "00158D0000000300"));
    QCOMPARE(sent[1], QByteArray("\x74" "00158D0000000301"));
    // The first row is gone from the list, the app project and the table.
    QCOMPARE(redraws.size(), 1);
    ThreadTableWidget *t = page->table(ZigbeeClassIndex::Lighting);
    QCOMPARE(t->rowCount(), 3);
    QStringList shown;
    for (int row = 0; row < t->rowCount(); ++row)
        shown << t->item(row, 0)->text();
    QCOMPARE(shown, (QStringList{"5", "301", "302"}));
    QCOMPARE(sql("select light_id from tbl_project_light order by light_id"), QStringLiteral("2\n3"));
}

void TestZigbeeTab::deleteRemovesProjectRows_data()
{
    QTest::addColumn<int>("classIndex");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("left");
    const QString sensors = QStringLiteral("select subnet_id||'/'||device_id||'/'||channel from tbl_project_sensor order by rowid");
    const QString curtains = QStringLiteral("select subnet_id||'/'||device_id||'/'||switch_no from tbl_project_curtain order by rowid");
    const QString acs = QStringLiteral("select subnet_id||'/'||device_id||'/'||channel||'/'||air_conditioner_no "
                                       "from tbl_project_air_conditioner order by rowid");
    QTest::newRow("security zone 7") << int(ZigbeeClassIndex::Security)
        << QStringList{"insert into tbl_project_sensor(subnet_id,device_id,channel) values(1,100,7),(1,100,8),(1,101,7)"}
        << sensors << "1/100/8\n1/101/7";
    QTest::newRow("curtain 2") << int(ZigbeeClassIndex::Curtain)
        << QStringList{"insert into tbl_project_curtain(subnet_id,device_id,switch_no) values(1,100,2),(1,100,3),(1,101,2)"}
        << curtains << "1/100/3\n1/101/2";
    QTest::newRow("AC 1, numbers 0 and 1 only") << int(ZigbeeClassIndex::FanTemperature)
        << QStringList{"insert into tbl_project_air_conditioner(subnet_id,device_id,channel,air_conditioner_no) "
                       "values(1,100,1,0),(1,100,1,1),(1,100,1,2),(1,100,2,0),(1,101,1,0)"}
        << acs << "1/100/1/2\n1/100/2/0\n1/101/1/0";
    QTest::newRow("KEP touches no table") << int(ZigbeeClassIndex::KEP)
        << QStringList{"insert into tbl_project_sensor(subnet_id,device_id,channel) values(1,100,0),(1,100,1)",
                       "insert into tbl_project_light(light_id,subnet_id,device_id,channel) values(9,1,100,1)"}
        << "select count(*) from tbl_project_sensor union all select count(*) from tbl_project_light" << "2\n1";
}

void TestZigbeeTab::deleteRemovesProjectRows()
{
    QFETCH(int, classIndex);
    QFETCH(QStringList, setup);
    QFETCH(QString, query);
    QFETCH(QString, left);
    for (const char *table : {"tbl_project_sensor", "tbl_project_curtain", "tbl_project_air_conditioner", "tbl_project_light"})
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from ") + QLatin1String(table)));
    for (const QString &statement : setup)
        QVERIFY(gl_sqlite3db.execDML(statement));
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(classIndex);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QSignalSpy closes(&gl_socket, &BroadcastSocket::signalsClose);
    m_sim.clearLog();
    selectRows(classIndex, {0});
    page->deleteSelectedDevicesByRecordNO();
    waitIdle();
    QCOMPARE(m_messages, QStringList{"Success!"});
    QCOMPARE(jobRequests(0x74).size(), 1);
    QCOMPARE(sql(query), left);
    QCOMPARE(closes.size(), 0);
}

void TestZigbeeTab::deleteKepByAddressClosesItsWindows()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::KEP);
    QSignalSpy closes(&gl_socket, &BroadcastSocket::signalsClose);
    selectRows(ZigbeeClassIndex::KEP, {1});
    page->deleteSelectedDevicesByAddress();
    waitIdle();
    QCOMPARE(m_messages, QStringList{"Success!"});
    // The three KEP records share one address: one close per record.
    QStringList closed;
    for (const QList<QVariant> &args : closes)
        closed << QStringLiteral("%1/%2").arg(args[0].toInt()).arg(args[1].toInt());
    QCOMPARE(closed, (QStringList{"1/20", "1/21", "1/20"}));
    QCOMPARE(page->table(ZigbeeClassIndex::KEP)->rowCount(), 0);
}

void TestZigbeeTab::deleteNeedsSelection()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::PowerManagement);
    m_sim.clearLog();
    page->table(ZigbeeClassIndex::PowerManagement)->clearSelection();
    page->deleteSelectedDevicesByAddress();
    page->deleteSelectedDevicesByRecordNO();
    QVERIFY(!page->threadRunning());
    QCOMPARE(m_messages, (QStringList{"Please select device you want to delete!", "Please select device you want to delete!"}));
    QVERIFY(jobRequests(0x74).isEmpty());
}

void TestZigbeeTab::batteryRefresh()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::Security);
    QCOMPARE(page->table(ZigbeeClassIndex::Security)->rowCount(), 2);
    QCOMPARE(page->table(ZigbeeClassIndex::Security)->item(0, 3)->text(), QStringLiteral("Door Lock(1203)"));
    QCOMPARE(page->table(ZigbeeClassIndex::Security)->item(0, 6)->text(), QStringLiteral("7"));
    m_sim.clearLog();
    QSignalSpy redraws(page, &ZigbeeDeviceTemplate1::signalsUpdateList);
    selectRows(ZigbeeClassIndex::Security, {0, 1});
    page->refreshDeviceBatteryInfo();
    waitIdle();
    QCOMPARE(m_messages, QStringList{"Success!"});
    QCOMPARE(jobRequests(0x79), (QList<QByteArray>{QByteArray("\x79" "CCCC000000000003"), QByteArray("\x79" "CCCC000000000004")}));
    QCOMPARE(redraws.size(), 0);
    {
        QMutexLocker lock(&zigbeeListLock());
        QCOMPARE(gl_voqSecurityList.size(), 2);
    }
    // Refused by the gateway: the job ends at the first row.
    m_messages.clear();
    m_sim.clearLog();
    setMemory({{"answers", QJsonObject{{"121", QJsonArray{"f5"}}}}});
    page->refreshDeviceBatteryInfo();
    waitIdle();
    QCOMPARE(m_messages, QStringList{"Failed To Refresh Device Battery Info!"});
    QCOMPARE(jobRequests(0x79).size(), 1);
    // Not offered for the lighting class.
    m_messages.clear();
    m_sim.clearLog();
    firstRead(ZigbeeClassIndex::Lighting);
    m_sim.clearLog();
    selectRows(ZigbeeClassIndex::Lighting, {0});
    page->refreshDeviceBatteryInfo();
    QVERIFY(!page->threadRunning());
    QVERIFY(m_messages.isEmpty());
    QVERIFY(jobRequests(0x79).isEmpty());
}

void TestZigbeeTab::joinWindow()
{
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::PowerManagement);
    m_sim.clearLog();
    QSignalSpy shown(page, &ZigbeeDeviceTemplate1::signalsOpenCloseJoinWindow);
    page->joinButton()->click();
    waitIdle();
    QCOMPARE(jobRequests(0x78), QList<QByteArray>{QByteArray("\x78")});
    QVERIFY(page->joinWindowOpen);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(page->joinButton()->text(), QStringLiteral("Close Join Window"));
    // 0x80AF at 1.05: the gateway's pushes count the window down.
    QCOMPARE(page->countdownLabel()->text(), QStringLiteral("254"));
    QVERIFY(!page->joinWindowTimer().isActive());
    page->joinButton()->click();
    waitIdle();
    QCOMPARE(jobRequests(0x77), QList<QByteArray>{QByteArray("\x77")});
    QVERIFY(!page->joinWindowOpen);
    QCOMPARE(page->joinButton()->text(), QStringLiteral("Open Join Window"));
    QCOMPARE(page->countdownLabel()->text(), QString());
    // Silence: the time-out message, the flag stays closed.
    setMemory({{"answers", QJsonObject{{"120", QJsonArray{"none", "none", "none"}}}}});
    page->joinButton()->click();
    waitIdle();
    QCOMPARE(m_messages, QStringList{"Open Join Window (Time Out)!"});
    QVERIFY(!page->joinWindowOpen);
    QCOMPARE(shown.size(), 2);
    // Refused: the failure message.
    m_messages.clear();
    setMemory({{"answers", QJsonObject{{"120", QJsonArray{"f5"}}}}});
    page->joinButton()->click();
    waitIdle();
    QCOMPARE(m_messages, QStringList{"Failed To Open Join Window!"});
    QVERIFY(!page->joinWindowOpen);
}

void TestZigbeeTab::kepRowsMarkConflicts()
{
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 100}}, {"values", QJsonObject{{"firmware", "VQ-ZGW V1.06"}}}});
    ZigbeeDeviceTemplate1 *page = openPage();
    firstRead(ZigbeeClassIndex::KEP);
    ThreadTableWidget *t = page->table(ZigbeeClassIndex::KEP);
    QCOMPARE(t->columnCount(), 7);
    QCOMPARE(t->rowCount(), 3);
    QStringList icons;
    for (int row = 0; row < 3; ++row) {
        auto *label = qobject_cast<QLabel *>(t->cellWidget(row, 6));
        QVERIFY(label);
        icons << QString::number(label->text().contains(QLatin1String("conflict.png")));
        QCOMPARE(plain(label).contains(QLatin1String("\"Model\":\"0X01AB\"")), true);
    }
    QCOMPARE(icons, (QStringList{"1", "0", "1"}));   // records 4, 7, 9
    QVERIFY(!QImage(QStringLiteral(":/myImages/png/conflict.png")).isNull());
    {
        QMutexLocker lock(&zigbeeListLock());
        page->kepList[2].deviceId = 22;
    }
    page->updateKEPState();
    icons.clear();
    for (int row = 0; row < 3; ++row)
        icons << QString::number(qobject_cast<QLabel *>(t->cellWidget(row, 6))->text().contains(QLatin1String("conflict.png")));
    QCOMPARE(icons, (QStringList{"0", "0", "0"}));
}

QTEST_MAIN(TestZigbeeTab)
#include "tst_zigbeetab.moc"
