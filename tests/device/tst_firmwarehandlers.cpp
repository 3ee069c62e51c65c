// Firmware reports against the tab sets: the resulting tab set of every
// handled family by reported version (at, just below and above each
// threshold, versions read as the firmware read parses them), repeated
// reports, re-inserted tabs, and the reports that carry a kind and a value
// (sevo IR emitter type, jux hardware variant, IP gateway serial modes).
#include "TestApp.h"

#include "core/bus/DeviceInfo.h"
#include "device/HandlerTable.h"
#include "device/MainPlatform.h"
#include "device/PageRegistry.h"
#include "device/TabSetTable.h"

#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

std::unique_ptr<MainPlatform> open(int type)
{
    std::unique_ptr<MainPlatform> w(new MainPlatform);
    w->subnetId = 1;
    w->deviceId = 9;
    w->deviceType = type;
    w->info = QStringLiteral("1-9-X");
    w->initTabWidget();
    return w;
}

// The version a device reporting this firmware text is read as.
float versionOf(const QString &text)
{
    float version = std::numeric_limits<float>::quiet_NaN();
    parseFirmwareVersion(text.toLatin1(), version);
    return version;
}

void report(MainPlatform *w, const QString &text, int kind = 0, unsigned int value = 0)
{
    w->tabWidgetChanged(text, versionOf(text), kind, value);
}

QStringList fullTitles(int type)
{
    QStringList titles;
    for (const TabSpec &tab : tabSetFor(type))
        titles << QString::fromUtf8(tab.title);
    return titles;
}

QStringList fullClasses(int type)
{
    QStringList classes;
    for (const TabSpec &tab : tabSetFor(type))
        classes << QString::fromLatin1(tab.pageClass);
    return classes;
}

QList<QWidget *> pagesOf(MainPlatform *w)
{
    QList<QWidget *> pages;
    for (int i = 0; i < w->tabCount(); ++i)
        pages << w->pageAt(i);
    return pages;
}

// A report of firmware on a fresh window of the type leaves the first count
// tabs of the type's set; repeats and a round trip through the oldest
// firmware give the same set.
void checkTabSet(int type, const QString &firmware, int count)
{
    const QStringList titles = fullTitles(type).mid(0, count);
    const QStringList classes = fullClasses(type).mid(0, count);
    QCOMPARE(titles.size(), count);

    auto w = open(type);
    report(w.get(), firmware);
    QCOMPARE(w->tabTitles(), titles);
    QCOMPARE(w->pageClasses(), classes);

    // The same report again changes nothing.
    const QList<QWidget *> pages = pagesOf(w.get());
    report(w.get(), firmware);
    QCOMPARE(pagesOf(w.get()), pages);

    // Down to the oldest firmware and back: the same set, with new pages
    // where tabs had gone.
    report(w.get(), QStringLiteral("V0.00"));
    const int low = w->tabCount();
    report(w.get(), firmware);
    QCOMPARE(w->tabTitles(), titles);
    QCOMPARE(w->pageClasses(), classes);
    for (int i = 0; i < count; ++i) {
        if (i < low)
            QCOMPARE(w->pageAt(i), pages.at(i));
        else
            QVERIFY(w->pageAt(i) != pages.at(i));
    }
}

} // namespace

class TestFirmwareHandlers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void tabSetsByVersion_data();
    void tabSetsByVersion();
    void thresholdsFromBothSides_data();
    void thresholdsFromBothSides();
    void ipGatewayThresholds_data();
    void ipGatewayThresholds();
    void stagesMatchTheirTabSets_data();
    void stagesMatchTheirTabSets();
    void thresholdsMetExactly_data();
    void thresholdsMetExactly();
    void versionThatIsNotANumberMeetsNothing();
    void handlersIgnoreOtherTypes();

    void sevoIrEmitterSwap();
    void sevoKindZeroAndRepeatsLeaveIrTab();
    void sevoCutMovesCurrentTab();
    void sevoBedsidePanel();
    void sevoNineKeyPanelIgnoresKind();
    void sevoHotelUnitsKeepTabs();

    void juxTemperatureFollowsVariant();
    void juxOtherTypesKeepTemperature();

    void ipGatewayModes();
    void ipGatewayFirmwareOnlyKeepsMeters();
    void ipGatewayCutMovesCurrent();
    void busConverterModes();
    void busConverterOldFirmwareHasNoTime();
    void olderGatewayPortModes();
    void cBusConverterKeepsCBusLast();
    void wirelessConverterKeepsTabs();
};

void TestFirmwareHandlers::initTestCase()
{
    QVERIFY2(!voqtest::appDir().isEmpty(), "run through isolated.sh");
    voqtest::startCore();
}

// ------------------------------------------------------------ by version

void TestFirmwareHandlers::tabSetsByVersion_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("count"); // the first count tabs of the type's set

    struct Row {
        int type;
        const char *firmware;
        int count;
    };
    const Row rows[] = {
        // HVAC module
        {119, "V4.00", 2}, {119, "V4.01", 3}, {119, "V4.02", 5}, {119, "V4.03", 6}, {119, "V5.10", 6},
        // sensors
        {309, "V1.00", 5}, {309, "V2.00", 5}, {309, "V2.01", 6}, {309, "V2.02", 7}, {309, "V3.00", 7},
        {32815, "V1.02", 2}, {32815, "V1.03", 3}, {32815, "V1.04", 5},
        {32944, "V1.00", 4}, {32944, "V1.01", 5}, {32944, "V1.14", 5}, {32944, "V1.15", 6},
        {32954, "V0.10", 7}, {33071, "V0.10", 7}, {32797, "V0.10", 5}, {33097, "V0.10", 3},
        // relay modules
        {424, "V4.00", 5}, {424, "V4.01", 6}, {424, "V4.02", 8}, {424, "V4.03", 8}, {424, "V4.22", 8}, {424, "V4.23", 9},
        {426, "V4.00", 5}, {426, "V4.01", 6}, {426, "V4.02", 8}, {426, "V4.03", 10}, {426, "V4.22", 10}, {426, "V4.23", 11},
        {440, "V4.00", 6}, {440, "V4.01", 7}, {440, "V4.02", 9}, {440, "V4.03", 11}, {440, "V4.22", 11}, {440, "V4.23", 12},
        {428, "V1.00", 6}, {428, "V4.22", 6}, {428, "V4.23", 7},
        {7099, "V1.00", 6}, {7099, "V1.01", 7}, {7099, "V1.015", 7}, {7099, "V1.02", 9},
        // dimmers
        {7092, "V1.99", 5}, {7092, "V2.0", 6}, {7092, "V2.00", 6}, {7092, "V2.01", 8},
        {7094, "V1.99", 5}, {7094, "V2.01", 8}, {33056, "V1.00", 8}, {600, "V1.00", 5}, {32817, "V1.00", 4},
        // audio and motors: no handler
        {32848, "V1.00", 2}, {32892, "V1.00", 1},
        // bexil and relmo keypads
        {6000, "V1.04", 4}, {6000, "V1.05", 5}, {6000, "V1.07", 5}, {6000, "V1.08", 7},
        {6010, "V1.07", 5}, {6010, "V1.08", 6}, {6010, "V1.13", 8}, {6010, "V1.16", 9}, {6010, "V1.20", 9}, {6010, "V1.28", 10},
        {6020, "V1.05", 3}, {6020, "V1.06", 4}, {32917, "V1.00", 7}, {7070, "V1.00", 9},
        // DALI controllers and room control units
        {7080, "V1.00", 7}, {7081, "V3.05", 7}, {7081, "V3.06", 9},
        {7098, "V1.06", 8}, {7098, "V1.07", 11}, {7098, "V1.26", 11}, {7098, "V1.27", 12},
        {32811, "V1.06", 7}, {32811, "V1.07", 10}, {32811, "V1.10", 10}, {32811, "V1.11", 11}, {32811, "V1.13", 11},
        {32811, "V1.14", 12}, {32811, "V1.48", 12}, {32811, "V1.49", 13},
        {32813, "V1.00", 10}, {32813, "V1.12", 13}, {32813, "V1.19", 13}, {32813, "V1.20", 14}, {32813, "V1.26", 14},
        {32813, "V1.27", 15}, {32813, "V1.48", 15}, {32813, "V1.49", 16},
        // sevo panels, plain firmware reports
        {9010, "V1.90", 12}, {9010, "V1.91", 14}, {9010, "V1.94", 14}, {9010, "V1.95", 15}, {9010, "V2.14", 17},
        {9010, "V2.19", 18}, {9010, "V2.29", 19}, {9010, "V2.30", 20}, {9010, "V2.40", 20},
        {9110, "V1.10", 6}, {9110, "V1.11", 7}, {9210, "V1.17", 7}, {9210, "V1.18", 8}, {9210, "V1.22", 8}, {9210, "V1.23", 10},
        // io, orvel, jux (kind 0), BALDRIX and bus modules
        {32787, "V0.01", 7}, {32812, "V0.01", 20}, {32804, "V0.01", 8},
        {32977, "V1.06", 12}, {32977, "V1.07", 13}, {32795, "V1.00", 7}, {32794, "V1.00", 7},
        {32827, "V1.04", 3}, {32827, "V1.05", 4}, {32824, "V1.26", 8}, {32824, "V1.27", 9}, {32823, "V1.00", 4},
        // zov, zuz and air modules
        {32843, "V1.11", 8}, {32843, "V1.12", 9}, {32828, "V1.04", 5}, {32828, "V1.05", 6}, {32814, "V1.00", 5},
        {32847, "V1.17", 8}, {32847, "V1.18", 9}, {32846, "V1.14", 8}, {32846, "V1.15", 9},
        {32833, "V1.06", 8}, {32833, "V1.07", 9}, {32798, "V1.00", 4}, {32852, "V0.01", 5},
        // dovrel, KIVO, zigbee, tavik, panel-bus, valve and fixed sets
        {33092, "V0.01", 14}, {32890, "V1.13", 9}, {32890, "V1.14", 10}, {32943, "V1.00", 10}, {32949, "V1.00", 10},
        {32918, "V0.01", 19}, {33079, "V0.01", 1}, {32935, "V0.01", 7},
    };
    for (const Row &row : rows)
        QTest::addRow("%d %s", row.type, row.firmware) << row.type << QString::fromLatin1(row.firmware) << row.count;
}

void TestFirmwareHandlers::tabSetsByVersion()
{
    QFETCH(int, type);
    QFETCH(QString, firmware);
    QFETCH(int, count);
    checkTabSet(type, firmware, count);
}

void TestFirmwareHandlers::thresholdsFromBothSides_data()
{
    // Every firmware threshold of the handled types, reported just below
    // (0.01 less), at and just above it (0.01 more, unless that is the next
    // threshold), with the number of tabs each must leave.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("count");
    struct Row {
        int type;
        const char *firmware;
        int count;
    };
    const Row rows[] = {
        {119, "V4.00", 2}, {119, "V4.01", 3}, {119, "V4.01", 3}, {119, "V4.02", 5}, {119, "V4.02", 5},
        {119, "V4.03", 6}, {119, "V4.04", 6}, {32944, "V1.00", 4}, {32944, "V1.01", 5}, {32944, "V1.02", 5},
        {32944, "V1.14", 5}, {32944, "V1.15", 6}, {32944, "V1.16", 6}, {32815, "V1.02", 2}, {32815, "V1.03", 3},
        {32815, "V1.03", 3}, {32815, "V1.04", 5}, {32815, "V1.05", 5}, {309, "V2.00", 5}, {309, "V2.01", 6},
        {309, "V2.01", 6}, {309, "V2.02", 7}, {309, "V2.03", 7}, {424, "V4.00", 5}, {424, "V4.01", 6},
        {424, "V4.01", 6}, {424, "V4.02", 8}, {424, "V4.02", 8}, {424, "V4.03", 8}, {424, "V4.04", 8},
        {424, "V4.22", 8}, {424, "V4.23", 9}, {424, "V4.24", 9}, {426, "V4.00", 5}, {426, "V4.01", 6},
        {426, "V4.01", 6}, {426, "V4.02", 8}, {426, "V4.02", 8}, {426, "V4.03", 10}, {426, "V4.04", 10},
        {426, "V4.22", 10}, {426, "V4.23", 11}, {426, "V4.24", 11}, {440, "V4.00", 6}, {440, "V4.01", 7},
        {440, "V4.01", 7}, {440, "V4.02", 9}, {440, "V4.02", 9}, {440, "V4.03", 11}, {440, "V4.04", 11},
        {440, "V4.22", 11}, {440, "V4.23", 12}, {440, "V4.24", 12}, {428, "V4.22", 6}, {428, "V4.23", 7},
        {428, "V4.24", 7}, {7099, "V1.00", 6}, {7099, "V1.01", 7}, {7099, "V1.01", 7}, {7099, "V1.02", 9},
        {7099, "V1.03", 9}, {7092, "V1.99", 5}, {7092, "V2.00", 6}, {7092, "V2.00", 6}, {7092, "V2.01", 8},
        {7092, "V2.02", 8}, {7094, "V1.99", 5}, {7094, "V2.00", 6}, {7094, "V2.00", 6}, {7094, "V2.01", 8},
        {7094, "V2.02", 8}, {6000, "V1.04", 4}, {6000, "V1.05", 5}, {6000, "V1.06", 5}, {6000, "V1.07", 5},
        {6000, "V1.08", 7}, {6000, "V1.09", 7}, {6010, "V1.07", 5}, {6010, "V1.08", 6}, {6010, "V1.09", 6},
        {6010, "V1.12", 6}, {6010, "V1.13", 8}, {6010, "V1.14", 8}, {6010, "V1.15", 8}, {6010, "V1.16", 9},
        {6010, "V1.17", 9}, {6010, "V1.27", 9}, {6010, "V1.28", 10}, {6010, "V1.29", 10}, {6020, "V1.05", 3},
        {6020, "V1.06", 4}, {6020, "V1.07", 4}, {7081, "V3.05", 7}, {7081, "V3.06", 9}, {7081, "V3.07", 9},
        {7098, "V1.06", 8}, {7098, "V1.07", 11}, {7098, "V1.08", 11}, {7098, "V1.26", 11}, {7098, "V1.27", 12},
        {7098, "V1.28", 12}, {32811, "V1.06", 7}, {32811, "V1.07", 10}, {32811, "V1.08", 10}, {32811, "V1.10", 10},
        {32811, "V1.11", 11}, {32811, "V1.12", 11}, {32811, "V1.13", 11}, {32811, "V1.14", 12}, {32811, "V1.15", 12},
        {32811, "V1.48", 12}, {32811, "V1.49", 13}, {32811, "V1.50", 13}, {32813, "V1.11", 10}, {32813, "V1.12", 13},
        {32813, "V1.13", 13}, {32813, "V1.19", 13}, {32813, "V1.20", 14}, {32813, "V1.21", 14}, {32813, "V1.26", 14},
        {32813, "V1.27", 15}, {32813, "V1.28", 15}, {32813, "V1.48", 15}, {32813, "V1.49", 16}, {32813, "V1.50", 16},
        {9010, "V1.90", 12}, {9010, "V1.91", 14}, {9010, "V1.92", 14}, {9010, "V1.94", 14}, {9010, "V1.95", 15},
        {9010, "V1.96", 15}, {9010, "V2.13", 15}, {9010, "V2.14", 17}, {9010, "V2.15", 17}, {9010, "V2.18", 17},
        {9010, "V2.19", 18}, {9010, "V2.20", 18}, {9010, "V2.28", 18}, {9010, "V2.29", 19}, {9010, "V2.29", 19},
        {9010, "V2.30", 20}, {9010, "V2.31", 20}, {9110, "V1.10", 6}, {9110, "V1.11", 7}, {9110, "V1.12", 7},
        {9210, "V1.17", 7}, {9210, "V1.18", 8}, {9210, "V1.19", 8}, {9210, "V1.22", 8}, {9210, "V1.23", 10},
        {9210, "V1.24", 10}, {32977, "V1.06", 12}, {32977, "V1.07", 13}, {32977, "V1.08", 13}, {32827, "V1.04", 3},
        {32827, "V1.05", 4}, {32827, "V1.06", 4}, {32824, "V1.26", 8}, {32824, "V1.27", 9}, {32824, "V1.28", 9},
        {32843, "V1.11", 8}, {32843, "V1.12", 9}, {32843, "V1.13", 9}, {32828, "V1.04", 5}, {32828, "V1.05", 6},
        {32828, "V1.06", 6}, {32847, "V1.17", 8}, {32847, "V1.18", 9}, {32847, "V1.19", 9}, {32846, "V1.14", 8},
        {32846, "V1.15", 9}, {32846, "V1.16", 9}, {32833, "V1.06", 8}, {32833, "V1.07", 9}, {32833, "V1.08", 9},
        {32890, "V1.13", 9}, {32890, "V1.14", 10}, {32890, "V1.15", 10},
    };
    for (const Row &row : rows)
        QTest::addRow("%d %s", row.type, row.firmware) << row.type << QString::fromLatin1(row.firmware) << row.count;
}

void TestFirmwareHandlers::thresholdsFromBothSides()
{
    QFETCH(int, type);
    QFETCH(QString, firmware);
    QFETCH(int, count);
    checkTabSet(type, firmware, count);
}

void TestFirmwareHandlers::ipGatewayThresholds_data()
{
    // The IP gateway (kind 1: serial modes; value bit 2 meters, bit 3
    // solar) and the bus converter, around each of their thresholds.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("titles");
    const QStringList base{"General", "Push Alarm"};
    const QStringList time = base + QStringList{"Time"};
    const QStringList status = time + QStringList{"Device Status"};
    const QStringList meters = status + QStringList{"Water Meter", "Energy Meter"};
    const QStringList solar = status + QStringList{"Solar"};
    QTest::newRow("1.24") << 32856 << "V1.24" << 1 << 0 << base;
    QTest::newRow("1.25") << 32856 << "V1.25" << 1 << 0 << time;
    QTest::newRow("1.26") << 32856 << "V1.26" << 1 << 0 << time;
    QTest::newRow("1.55") << 32856 << "V1.55" << 1 << 0 << time;
    QTest::newRow("1.56") << 32856 << "V1.56" << 1 << 0 << status;
    QTest::newRow("1.57") << 32856 << "V1.57" << 1 << 0 << status;
    QTest::newRow("meters 1.74") << 32856 << "V1.74" << 1 << 4 << status;
    QTest::newRow("meters 1.75") << 32856 << "V1.75" << 1 << 4 << meters;
    QTest::newRow("meters 1.76") << 32856 << "V1.76" << 1 << 4 << meters;
    QTest::newRow("solar 2.11") << 32856 << "V2.11" << 1 << 8 << status;
    QTest::newRow("solar 2.12") << 32856 << "V2.12" << 1 << 8 << solar;
    QTest::newRow("solar 2.13") << 32856 << "V2.13" << 1 << 8 << solar;
    const QStringList rs485{"General", "RS485 To VOQ-BUS", "VOQ-BUS To RS485"};
    QTest::newRow("converter 1.01") << 32912 << "V1.01" << 2 << 2 << rs485;
    QTest::newRow("converter 1.02") << 32912 << "V1.02" << 2 << 2 << (rs485 + QStringList{"Time"});
    QTest::newRow("converter 1.03") << 32912 << "V1.03" << 2 << 2 << (rs485 + QStringList{"Time"});
}

void TestFirmwareHandlers::ipGatewayThresholds()
{
    QFETCH(int, type);
    QFETCH(QString, firmware);
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(QStringList, titles);
    auto w = open(type);
    report(w.get(), firmware, kind, unsigned(value));
    QCOMPARE(w->tabTitles(), titles);
}

void TestFirmwareHandlers::stagesMatchTheirTabSets_data()
{
    QTest::addColumn<int>("type");
    for (const HandlerRow &row : handlerTable()) {
        if (row.stages.empty())
            continue;
        for (int type : row.types)
            QTest::addRow("%d", type) << type;
    }
}

void TestFirmwareHandlers::stagesMatchTheirTabSets()
{
    // Every stage inserts at its cut count, and the newest firmware gives
    // back exactly the tab set the window opened with.
    QFETCH(int, type);
    const HandlerRow *row = handlerRowFor(type);
    QVERIFY(row);
    int reached = row->stages.front().cutTo;
    for (const VersionStage &stage : row->stages) {
        QCOMPARE(stage.cutTo, reached);
        for (const TabInsert &tab : stage.inserts)
            QCOMPARE(tab.position, reached++);
    }

    auto w = open(type);
    const QList<QWidget *> pages = pagesOf(w.get());
    report(w.get(), QStringLiteral("V9.99"));
    QCOMPARE(pagesOf(w.get()), pages);
    report(w.get(), QStringLiteral("V0.00"));
    QCOMPARE(w->tabCount(), row->stages.front().cutTo);
    report(w.get(), QStringLiteral("V9.99"));
    QCOMPARE(w->tabTitles(), fullTitles(type));
    QCOMPARE(w->pageClasses(), fullClasses(type));
    QCOMPARE(w->tabCount(), reached + (fullTitles(type).size() - reached));
}

void TestFirmwareHandlers::thresholdsMetExactly_data()
{
    // The thresholds of every handler, as the device-type tables give them.
    QTest::addColumn<float>("threshold");
    for (float t : {1.01f, 1.02f, 1.03f, 1.04f, 1.05f, 1.06f, 1.07f, 1.08f, 1.11f, 1.12f, 1.13f, 1.14f, 1.15f, 1.16f, 1.18f, 1.20f, 1.23f, 1.27f, 1.28f, 1.49f, 1.91f, 1.95f, 2.00f, 2.01f, 2.02f, 2.14f, 2.19f, 2.29f, 2.30f, 3.06f, 4.01f, 4.02f, 4.03f, 4.23f, 1.25f, 1.56f, 1.75f, 2.12f})
        QTest::addRow("%.2f", double(t)) << t;
}

void TestFirmwareHandlers::thresholdsMetExactly()
{
    QFETCH(float, threshold);
    const QString at = QString::asprintf("V%.2f", double(threshold));
    const QString below = QString::asprintf("V%.2f", double(threshold) - 0.01);
    QVERIFY2(meets(versionOf(at), threshold), qPrintable(at));
    QVERIFY2(!meets(versionOf(below), threshold), qPrintable(below));
}

void TestFirmwareHandlers::versionThatIsNotANumberMeetsNothing()
{
    auto w = open(424);
    w->tabWidgetChanged(QStringLiteral("unknown"), std::numeric_limits<float>::quiet_NaN(), 0, 0);
    QCOMPARE(w->tabCount(), 5);
}

void TestFirmwareHandlers::handlersIgnoreOtherTypes()
{
    // Each handler checks the type itself.
    auto w = open(424);
    const QList<QWidget *> pages = pagesOf(w.get());
    w->hvacTabWidgetChanged(0.0f);
    w->sensorWidgetChanged(0.0f);
    w->dimmerTabWidgetChanged(0.0f);
    w->bexilTabWidgetChanged(0.0f);
    w->daliTabWidgetChanged(0.0f);
    w->rcuTabWidgetChanged(0.0f);
    w->sevoTabWidgetChanged(0.0f, 1, 1);
    w->juxTabWidgetChanged(1, 0);
    w->BALDRIXTabWidgetChanged(0.0f);
    w->busTabWidgetChanged(0.0f);
    w->zovTabWidgetChanged(0.0f);
    w->zuzTabWidgetChanged(0.0f);
    w->ipportTabWidgetChanged(0.0f, 1, 0);
    w->zigbeeTabWidgetChanged(0.0f);
    QCOMPARE(pagesOf(w.get()), pages);
    w->relayTabWidgetChanged(0.0f);
    QCOMPARE(w->tabCount(), 5);
}

// ------------------------------------------------------------ sevo panels

void TestFirmwareHandlers::sevoIrEmitterSwap()
{
    auto w = open(9010);
    QCOMPARE(w->tabTitle(10), QStringLiteral("IR Emitter"));
    // The General page reads "Auto IR Method".
    report(w.get(), QStringLiteral("V2.40"), 1, 1);
    QCOMPARE(w->tabCount(), 20);
    QCOMPARE(w->tabTitle(10), QStringLiteral("Auto IR Emitter"));
    QCOMPARE(PageRegistry::pageClassOf(w->pageAt(10)), QStringLiteral("IREmitterTemplate1"));
    QCOMPARE(w->tabIndex(QStringLiteral("IR Emitter")), -1);

    // The Energy page's firmware text has no "H1/H2/H3": the plain emitter
    // comes back as a new page at 10.
    QWidget *autoPage = w->pageAt(10);
    report(w.get(), QStringLiteral("V2.40"), 1, 0);
    QCOMPARE(w->tabCount(), 20);
    QCOMPARE(w->tabTitle(10), QStringLiteral("IR Emitter"));
    QCOMPARE(PageRegistry::pageClassOf(w->pageAt(10)), QStringLiteral("IREmitterTemplate0"));
    QCOMPARE(w->tabIndex(QStringLiteral("Auto IR Emitter")), -1);
    QVERIFY(w->pageAt(10) != autoPage);
}

void TestFirmwareHandlers::sevoKindZeroAndRepeatsLeaveIrTab()
{
    auto w = open(9010);
    report(w.get(), QStringLiteral("V2.40"), 1, 1);
    const QList<QWidget *> pages = pagesOf(w.get());
    report(w.get(), QStringLiteral("V2.40"), 0, 0);
    QCOMPARE(pagesOf(w.get()), pages);
    report(w.get(), QStringLiteral("V2.40"), -1, 0);
    QCOMPARE(pagesOf(w.get()), pages);
    report(w.get(), QStringLiteral("V2.40"), 1, 1);
    QCOMPARE(pagesOf(w.get()), pages);
    report(w.get(), QStringLiteral("V2.40"), 2, 7); // any non-zero value
    QCOMPARE(pagesOf(w.get()), pages);
}

void TestFirmwareHandlers::sevoCutMovesCurrentTab()
{
    auto w = open(9010);
    w->tabWidget()->setCurrentIndex(w->tabIndex(QStringLiteral("Energy")));
    report(w.get(), QStringLiteral("V1.90"));
    QCOMPARE(w->tabCount(), 12);
    QCOMPARE(w->currentIndex(), 11);
    QCOMPARE(w->tabTitle(11), QStringLiteral("Message"));
}

void TestFirmwareHandlers::sevoBedsidePanel()
{
    auto w = open(9210);
    report(w.get(), QStringLiteral("V1.20"), 1, 1);
    QCOMPARE(w->tabTitles(), QStringList({"General", "Light", "AirConditioner", "Floor Heat", "Digital Inputs",
                                          "Digital Outputs", "Auto IR Emitter", "Energy"}));
    report(w.get(), QStringLiteral("V1.23"), 0, 0);
    QCOMPARE(w->tabCount(), 10);
    QCOMPARE(w->tabTitle(6), QStringLiteral("Auto IR Emitter"));
    QCOMPARE(w->tabTitle(9), QStringLiteral("FH Schedule"));
}

void TestFirmwareHandlers::sevoNineKeyPanelIgnoresKind()
{
    auto w = open(9110);
    report(w.get(), QStringLiteral("V1.11"));
    QCOMPARE(w->tabCount(), 7);
    QWidget *ir = w->pageAt(5);
    QCOMPARE(w->tabTitle(5), QStringLiteral("IR Emitter"));
    report(w.get(), QStringLiteral("V1.11"), 1, 1);
    QCOMPARE(w->pageAt(5), ir);
    QCOMPARE(w->tabIndex(QStringLiteral("Auto IR Emitter")), -1);
}

void TestFirmwareHandlers::sevoHotelUnitsKeepTabs()
{
    for (int type : {9310, 32868, 32869, 32871, 32872, 32879, 32880, 32881, 32924, 32925}) {
        auto w = open(type);
        const QList<QWidget *> pages = pagesOf(w.get());
        report(w.get(), QStringLiteral("V0.01"), 1, 1);
        report(w.get(), QStringLiteral("V0.01"), 1, 0);
        QVERIFY2(pagesOf(w.get()) == pages, qPrintable(QString::number(type)));
    }
}

// ------------------------------------------------------------ jux panels

void TestFirmwareHandlers::juxTemperatureFollowsVariant()
{
    for (int type : {32804, 32805, 32806, 32835, 32844, 32851}) {
        const QString name = QString::number(type);
        auto w = open(type);
        QCOMPARE(w->tabTitle(7), QStringLiteral("Temperature"));
        QWidget *first = w->pageAt(7);

        // "H2" variant: the tab stays, once.
        report(w.get(), QStringLiteral("V1.00H2"), 1, 1);
        QCOMPARE(w->tabCount(), 8);
        QCOMPARE(w->pageAt(7), first);

        // Plain variant: the tab goes; later value-0 reports change nothing.
        report(w.get(), QStringLiteral("V1.00"), 1, 0);
        QCOMPARE(w->tabCount(), 7);
        QVERIFY2(w->tabTitle(6).startsWith(QLatin1String("Time")), qPrintable(name));
        report(w.get(), QStringLiteral("V1.00"), 1, 0);
        QCOMPARE(w->tabCount(), 7);

        // Kind 0 (the "Time" page of some types) changes nothing.
        report(w.get(), QStringLiteral("V1.00H1"), 0, 1);
        QCOMPARE(w->tabCount(), 7);

        // A variant report brings a new page back at 7.
        report(w.get(), QStringLiteral("V1.00H3"), 1, 1);
        QCOMPARE(w->tabCount(), 8);
        QCOMPARE(w->tabTitle(7), QStringLiteral("Temperature"));
        QCOMPARE(PageRegistry::pageClassOf(w->pageAt(7)), QStringLiteral("TemperatureTemplate0"));
        QVERIFY(w->pageAt(7) != first);
    }
}

void TestFirmwareHandlers::juxOtherTypesKeepTemperature()
{
    for (int type : {32789, 32894, 32895, 32896, 32907, 32908, 32909}) {
        auto w = open(type);
        const QList<QWidget *> pages = pagesOf(w.get());
        report(w.get(), QStringLiteral("V1.00"), 1, 0);
        w->juxTabWidgetChanged(1, 0);
        QVERIFY2(pagesOf(w.get()) == pages, qPrintable(QString::number(type)));
    }
}

// ------------------------------------------------------------ IP gateways

void TestFirmwareHandlers::ipGatewayModes()
{
    auto w = open(32856);
    report(w.get(), QStringLiteral("V1.20"));
    QCOMPARE(w->tabTitles(), QStringList({"General", "Push Alarm", "RS232 To VOQ-BUS", "VOQ-BUS To RS232",
                                          "RS485 To VOQ-BUS", "VOQ-BUS To RS485"}));
    report(w.get(), QStringLiteral("V1.20"), 1, 1);
    QCOMPARE(w->tabTitles(), QStringList({"General", "Push Alarm", "RS232 To VOQ-BUS", "VOQ-BUS To RS232"}));

    auto solar = open(32856);
    report(solar.get(), QStringLiteral("V2.12"), 1, 8);
    QCOMPARE(solar->tabTitles(), QStringList({"General", "Push Alarm", "Time", "Device Status", "Solar"}));
    QCOMPARE(PageRegistry::pageClassOf(solar->pageAt(4)), QStringLiteral("SolarTemplate0"));
    report(solar.get(), QStringLiteral("V2.12"), 1, 4);
    QCOMPARE(solar->tabTitles(),
             QStringList({"General", "Push Alarm", "Time", "Device Status", "Water Meter", "Energy Meter"}));
    QCOMPARE(solar->pageClasses().mid(4), QStringList({"WaterMeterTemplate0", "EnergyMeterTemplate1"}));

    // Both pairs and the meters, then a repeat: nothing changes.
    report(solar.get(), QStringLiteral("V2.12"), 1, 7);
    QCOMPARE(solar->tabTitles(), fullTitles(32856));
    QCOMPARE(solar->pageClasses(), fullClasses(32856));
    const QList<QWidget *> pages = pagesOf(solar.get());
    report(solar.get(), QStringLiteral("V2.12"), 1, 7);
    QCOMPARE(pagesOf(solar.get()), pages);

    // The solar tab needs firmware 2.12.
    report(solar.get(), QStringLiteral("V2.11"), 1, 8);
    QCOMPARE(solar->tabTitles(), QStringList({"General", "Push Alarm", "Time", "Device Status"}));
}

void TestFirmwareHandlers::ipGatewayFirmwareOnlyKeepsMeters()
{
    auto w = open(32856);
    report(w.get(), QStringLiteral("V1.80"));
    QCOMPARE(w->tabTitles(), fullTitles(32856));
    report(w.get(), QStringLiteral("V1.80"), 1, 3);
    QCOMPARE(w->tabIndex(QStringLiteral("Water Meter")), -1);
    QCOMPARE(w->tabIndex(QStringLiteral("Energy Meter")), -1);
    report(w.get(), QStringLiteral("V1.80"));
    QCOMPARE(w->tabTitles(), QStringList({"General", "Push Alarm", "RS232 To VOQ-BUS", "VOQ-BUS To RS232",
                                          "RS485 To VOQ-BUS", "VOQ-BUS To RS485", "Time", "Device Status"}));
}

void TestFirmwareHandlers::ipGatewayCutMovesCurrent()
{
    auto w = open(32856);
    w->tabWidget()->setCurrentIndex(w->tabIndex(QStringLiteral("Energy Meter")));
    report(w.get(), QStringLiteral("V1.30"));
    QCOMPARE(w->tabCount(), 7);
    QCOMPARE(w->currentIndex(), 6);
    QCOMPARE(w->tabTitle(6), QStringLiteral("Time"));
}

void TestFirmwareHandlers::busConverterModes()
{
    auto w = open(32912);
    report(w.get(), QStringLiteral("V1.02"), 2, 2);
    QCOMPARE(w->tabTitles(), QStringList({"General", "RS485 To VOQ-BUS", "VOQ-BUS To RS485", "Time"}));
    report(w.get(), QStringLiteral("V1.02"), 2, 3);
    QCOMPARE(w->tabTitles(), QStringList({"General", "RS232 To VOQ-BUS", "VOQ-BUS To RS232", "RS485 To VOQ-BUS",
                                          "VOQ-BUS To RS485", "Time"}));
    report(w.get(), QStringLiteral("V1.02"), 2, 7);
    QCOMPARE(w->tabTitles(), fullTitles(32912));
    QCOMPARE(w->pageClasses(), fullClasses(32912));
    // Kind 1 carries no modes on this converter.
    const QList<QWidget *> pages = pagesOf(w.get());
    report(w.get(), QStringLiteral("V1.02"), 1, 0);
    QCOMPARE(pagesOf(w.get()), pages);
}

void TestFirmwareHandlers::busConverterOldFirmwareHasNoTime()
{
    auto w = open(32912);
    report(w.get(), QStringLiteral("V1.01"));
    QCOMPARE(w->tabTitles(), QStringList({"General", "RS232 To VOQ-BUS", "VOQ-BUS To RS232", "RS485 To VOQ-BUS",
                                          "VOQ-BUS To RS485"}));
    report(w.get(), QStringLiteral("V1.01"), 2, 7);
    QCOMPARE(w->tabIndex(QStringLiteral("Time")), -1);
    QCOMPARE(w->tabCount(), 5);
    report(w.get(), QStringLiteral("V1.01"), 2, 1);
    QCOMPARE(w->tabTitles(), QStringList({"General", "RS232 To VOQ-BUS", "VOQ-BUS To RS232"}));
}

void TestFirmwareHandlers::olderGatewayPortModes()
{
    auto w = open(1201);
    const QList<QWidget *> pages = pagesOf(w.get());
    report(w.get(), QStringLiteral("V1.00")); // kind 0: nothing
    QCOMPARE(pagesOf(w.get()), pages);

    report(w.get(), QStringLiteral("V1.00"), 1, 2); // music control
    QCOMPARE(w->tabTitles(), QStringList({"General", "VOQ-BUS To RS232"}));
    QWidget *kept = w->pageAt(1);

    report(w.get(), QStringLiteral("V1.00"), 1, 0); // ASCII control and feedback
    QCOMPARE(w->tabTitles(), fullTitles(1201));
    QCOMPARE(w->pageClasses(), fullClasses(1201));
    QCOMPARE(w->pageAt(2), kept);

    report(w.get(), QStringLiteral("V1.00"), 1, 1); // data transmission
    QCOMPARE(w->tabTitles(), QStringList{"General"});
}

void TestFirmwareHandlers::cBusConverterKeepsCBusLast()
{
    auto w = open(32952);
    const QList<QWidget *> pages = pagesOf(w.get());
    report(w.get(), QStringLiteral("V0.50")); // kind 0 and old firmware: nothing
    QCOMPARE(pagesOf(w.get()), pages);

    report(w.get(), QStringLiteral("V0.50"), 2, 1);
    QCOMPARE(w->tabTitles(), QStringList({"General", "RS232 To VOQ-BUS", "VOQ-BUS To RS232", "Time", "C-BUS"}));
    report(w.get(), QStringLiteral("V0.50"), 2, 5);
    QCOMPARE(w->tabTitles(), QStringList({"General", "RS232 To VOQ-BUS", "VOQ-BUS To RS232", "Time", "Water Meter",
                                          "Energy Meter", "C-BUS"}));
    report(w.get(), QStringLiteral("V0.50"), 2, 0);
    QCOMPARE(w->tabTitles(), QStringList({"General", "Time", "C-BUS"}));
    QCOMPARE(w->pageAt(2), pages.last());
}

void TestFirmwareHandlers::wirelessConverterKeepsTabs()
{
    auto w = open(33078);
    const QList<QWidget *> pages = pagesOf(w.get());
    report(w.get(), QStringLiteral("V0.10"));
    report(w.get(), QStringLiteral("V0.10"), 1, 0);
    report(w.get(), QStringLiteral("V0.10"), 2, 0);
    QCOMPARE(w->tabTitles(), QStringList({"General", "AirConditioner", "Floor Heat"}));
    QCOMPARE(pagesOf(w.get()), pages);
}

QTEST_MAIN(TestFirmwareHandlers)
#include "tst_firmwarehandlers.moc"
