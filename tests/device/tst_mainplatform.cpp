// The device window's mechanics with pages that count their calls: the
// first refresh, tab switches (stop, then refresh), firmware reports that
// cut, insert and remove tabs around the current one, the radar keep-alive,
// address changes, closing, and tabs found by their untranslated title.
#include "TestApp.h"
#include "DeviceTestPages.h"

#include "core/Config.h"
#include "core/Globals.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

using namespace devtest;

namespace {

struct WindowDeleter {
    void operator()(MainPlatform *w) const { delete w; }
};
using WindowPtr = std::unique_ptr<MainPlatform, WindowDeleter>;

// Translates a few window titles, to show that tabs are found by their
// source text.
class GermanTitles : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "MainPlatform") != 0)
            return QString();
        if (qstrcmp(source, "Energy") == 0)
            return QStringLiteral("Energie");
        if (qstrcmp(source, "Time") == 0)
            return QStringLiteral("Zeit");
        return QString();
    }
};

} // namespace

class TestMainPlatform : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructedEmpty();
    void openRefreshesFirstTabOnce();
    void unlistedTypeOpensWithGeneralOnly();
    void tabSwitchStopsRunningWorkThenRefreshes();
    void reportKeepingCurrentTabStopsNothing();
    void reportCuttingCurrentTabRefreshesLastKeptOnce();
    void insertBeforeCurrentKeepsCurrentPage();
    void removingCurrentTabRefreshesTheNextOne();
    void removedPagesStayHiddenUntilWindowGoes();
    void repeatedReportChangesNothing();
    void reportTitleAndDeviceChangedTitle();
    void reportTitleInTheLanguage();
    void radarKeepAliveFollowsTabs();
    void deviceChangedRewritesPagesAndAddress_data();
    void deviceChangedRewritesPagesAndAddress();
    void closingStopsWorkBeforeDeletion();
    void tabsFoundByUntranslatedTitle();
    void plainWidgetTabStopsWorkWithoutRefresh();
    void cutMovesCurrentToLastKeptTab_data();
    void cutMovesCurrentToLastKeptTab();
    void restoredTabsKeepCurrentPage();
    void reportFromWorkerThreadReachesWindow();

private:
    PageRegistry m_registry;
    std::unique_ptr<HubProbe> m_probe;
};

void TestMainPlatform::initTestCase()
{
    QVERIFY2(!voqtest::appDir().isEmpty(), "run through isolated.sh");
    voqtest::startCore();
    m_registry = countingRegistry();
}

void TestMainPlatform::init()
{
    journal().clear();
    m_probe.reset(new HubProbe);
}

void TestMainPlatform::cleanup()
{
    m_probe.reset();
    emit gl_socket.threadStop();
    QVERIFY(!gl_thread.isRunning());
}

void TestMainPlatform::constructedEmpty()
{
    WindowPtr w(new MainPlatform);
    QCOMPARE(w->objectName(), QStringLiteral("MainPlatform"));
    QCOMPARE(w->windowTitle(), QStringLiteral("MainWindow"));
    QCOMPARE(w->tabCount(), 0);
    QVERIFY(!w->tabSwitchEnabled());
    QCOMPARE(w->subnetId, 0);
    QCOMPARE(w->deviceId, 0);
    QCOMPARE(w->deviceType, 0);
    QVERIFY(w->info.isEmpty() && w->model.isEmpty() && w->desc.isEmpty());
    QCOMPARE(w->minimumSize(), QSize(1280, 728));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QCOMPARE(w->centralWidget(), static_cast<QWidget *>(w->tabWidget()));
    // Nothing happens on a tab change before initTabWidget.
    w->currentChanged(0);
    QVERIFY(journal().isEmpty());
}

void TestMainPlatform::openRefreshesFirstTabOnce()
{
    WindowPtr w(openWindow(424, &m_registry, QStringLiteral("1-2-RELAY4")));
    QCOMPARE(w->tabCount(), 9);
    QVERIFY(w->tabSwitchEnabled());
    QCOMPARE(w->windowTitle(), QStringLiteral("1-2-RELAY4"));
    QCOMPARE(w->currentIndex(), 0);
    QCOMPARE(journal(), QStringList({"threadStop", "updateDevlist:GeneralTemplate1", "refresh:GeneralTemplate1"}));
    for (int i = 0; i < w->tabCount(); ++i) {
        CountingPage *page = countingAt(w.get(), i);
        QVERIFY(page);
        QCOMPARE(page->refreshes, i == 0 ? 1 : 0);
        QCOMPARE(page->updates, i == 0 ? 1 : 0);
        // Every page got the device record and is a child of the window.
        QCOMPARE(page->subnetId, 1);
        QCOMPARE(page->deviceId, 2);
        QCOMPARE(page->deviceType, 424);
        QCOMPARE(page->info, QStringLiteral("1-2-RELAY4"));
        QCOMPARE(page->model, QStringLiteral("MODEL"));
        QCOMPARE(page->desc, QStringLiteral("a device"));
        QVERIFY(w->isAncestorOf(page));
        QVERIFY(qobject_cast<QScrollArea *>(w->tabWidget()->widget(i)));
    }
    // Building the tabs again refreshes the new first page once, too.
    QPointer<QWidget> oldFirst = w->pageAt(0);
    journal().clear();
    w->initTabWidget();
    QCOMPARE(w->tabCount(), 9);
    QVERIFY(w->pageAt(0) != oldFirst.data());
    QCOMPARE(journal(), QStringList({"threadStop", "updateDevlist:GeneralTemplate1", "refresh:GeneralTemplate1"}));

    // A page with a translated title shows its text, the tab keeps the source.
    QCOMPARE(w->tabWidget()->tabText(1), QStringLiteral("Area"));
    QCOMPARE(w->tabWidget()->tabBar()->tabData(1).toString(), QStringLiteral("Area"));
}

void TestMainPlatform::unlistedTypeOpensWithGeneralOnly()
{
    WindowPtr w(openWindow(425, &m_registry));
    QCOMPARE(w->tabTitles(), QStringList{"General"});
    QCOMPARE(w->pageClasses(), QStringList{"GeneralTemplate0"});
    QCOMPARE(countingAt(w.get(), 0)->refreshes, 1);

    // Its firmware reports change the title only.
    journal().clear();
    w->tabWidgetChanged(QStringLiteral("V1.00"), 1.0f, 1, 1);
    QCOMPARE(w->tabTitles(), QStringList{"General"});
    QVERIFY(journal().isEmpty());
    QVERIFY(w->windowTitle().startsWith(QStringLiteral("1-2-MODEL(Firmware Version:V1.00,")));
}

void TestMainPlatform::tabSwitchStopsRunningWorkThenRefreshes()
{
    WindowPtr w(openWindow(424, &m_registry));
    CountingPage *general = countingAt(w.get(), 0);
    CountingPage *channel = countingAt(w.get(), 2);
    general->workOnRefresh = true;
    channel->workOnRefresh = true;
    general->refresh(); // the General page's read is running
    QVERIFY(general->threadRunning());
    QVERIFY(gl_thread.isRunning());

    journal().clear();
    w->tabWidget()->setCurrentIndex(2);
    // (The page's own task start stops every task once more afterwards.)
    QCOMPARE(journal().mid(0, 3), QStringList({"threadStop", "updateDevlist:ChannelTemplate0", "refresh:ChannelTemplate0"}));
    QVERIFY(!general->threadRunning());
    QVERIFY(!channel->busyAtRefresh);
    QVERIFY(channel->threadRunning());
    QCOMPARE(channel->refreshes, 1);
    QCOMPARE(general->refreshes, 2);

    // Back to General: the channel page's work stops, General refreshes again.
    journal().clear();
    w->tabWidget()->setCurrentIndex(0);
    QCOMPARE(journal().mid(0, 3), QStringList({"threadStop", "updateDevlist:GeneralTemplate1", "refresh:GeneralTemplate1"}));
    QVERIFY(!channel->threadRunning());
    QVERIFY(!general->busyAtRefresh);
    QCOMPARE(general->refreshes, 3);
}

void TestMainPlatform::reportKeepingCurrentTabStopsNothing()
{
    WindowPtr w(openWindow(424, &m_registry));
    CountingPage *general = countingAt(w.get(), 0);
    general->workOnRefresh = true;
    general->refresh();
    QVERIFY(general->threadRunning());

    journal().clear();
    w->tabWidgetChanged(QStringLiteral("V4.00"), 4.00f, 0, 0);
    QCOMPARE(w->tabCount(), 5);
    QCOMPARE(w->currentIndex(), 0);
    QVERIFY(journal().isEmpty());
    QVERIFY(general->threadRunning()); // its read goes on
    QVERIFY(w->tabSwitchEnabled());
}

void TestMainPlatform::reportCuttingCurrentTabRefreshesLastKeptOnce()
{
    WindowPtr w(openWindow(440, &m_registry));
    QCOMPARE(w->tabCount(), 12);
    w->tabWidget()->setCurrentIndex(11);
    QCOMPARE(w->tabTitle(11), QStringLiteral("Public Scene"));
    CountingPage *publicScene = countingAt(w.get(), 11);
    publicScene->workOnRefresh = true;
    publicScene->refresh();
    QVERIFY(publicScene->threadRunning());

    journal().clear();
    w->tabWidgetChanged(QStringLiteral("V4.00"), 4.00f, 0, 0);
    QCOMPARE(w->tabCount(), 6);
    QCOMPARE(w->currentIndex(), 5);
    QCOMPARE(w->tabTitle(5), QStringLiteral("Combination"));
    // One stop, then the page now shown refreshes once.
    QCOMPARE(journal(), QStringList({"threadStop", "updateDevlist:CombinationTemplate4", "refresh:CombinationTemplate4"}));
    QVERIFY(!publicScene->threadRunning());
    QCOMPARE(countingAt(w.get(), 5)->refreshes, 1);
}

void TestMainPlatform::insertBeforeCurrentKeepsCurrentPage()
{
    // The older IP gateway in music-control mode keeps "VOQ-BUS To RS232"
    // alone; back in mode 0, tabs are inserted in front of it.
    WindowPtr w(openWindow(1201, &m_registry));
    w->tabWidgetChanged(QStringLiteral("V1.00"), 1.0f, 1, 2);
    QCOMPARE(w->tabTitles(), QStringList({"General", "VOQ-BUS To RS232"}));
    w->tabWidget()->setCurrentIndex(1);
    QWidget *current = w->pageAt(1);

    journal().clear();
    w->tabWidgetChanged(QStringLiteral("V1.00"), 1.0f, 1, 0);
    QCOMPARE(w->tabTitles(),
             QStringList({"General", "RS232 To VOQ-BUS", "VOQ-BUS To RS232", "RS485 To VOQ-BUS", "VOQ-BUS To RS485"}));
    QCOMPARE(w->currentIndex(), 2);
    QCOMPARE(w->pageAt(2), current);
    QVERIFY(journal().isEmpty()); // same tab current: no stop, no refresh
}

void TestMainPlatform::removingCurrentTabRefreshesTheNextOne()
{
    // A jux panel whose "Temperature" page reports a variant without sensor.
    WindowPtr w(openWindow(32804, &m_registry));
    w->tabWidget()->setCurrentIndex(7);
    QCOMPARE(w->tabTitle(7), QStringLiteral("Temperature"));

    journal().clear();
    w->tabWidgetChanged(QStringLiteral("V1.00"), 1.0f, 1, 0);
    QCOMPARE(w->tabCount(), 7);
    QCOMPARE(w->tabIndex(QStringLiteral("Temperature")), -1);
    QCOMPARE(w->currentIndex(), 6);
    QCOMPARE(journal(), QStringList({"threadStop", "updateDevlist:TimeTemplate0", "refresh:TimeTemplate0"}));
}

void TestMainPlatform::removedPagesStayHiddenUntilWindowGoes()
{
    auto *w = openWindow(6000, &m_registry);
    QPointer<QWidget> energy = w->pageAt(4);
    QPointer<QWidget> time = w->pageAt(5);
    QCOMPARE(w->tabTitle(4), QStringLiteral("Energy"));

    w->tabWidgetChanged(QStringLiteral("V1.04"), 1.04f, 0, 0);
    QCOMPARE(w->tabCount(), 4);
    // Let the event loop run, deferred deletions included: a page deleted
    // later (deleteLater) would be gone now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(20);
    QVERIFY(energy && time);
    QVERIFY(!energy->isVisible() && !time->isVisible());
    QVERIFY(w->isAncestorOf(energy));

    // A later report inserts new pages at the same places.
    w->tabWidgetChanged(QStringLiteral("V1.08"), 1.08f, 0, 0);
    QCOMPARE(w->tabCount(), 7);
    QCOMPARE(w->tabTitle(4), QStringLiteral("Energy"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(energy && time);
    QVERIFY(w->pageAt(4) != energy.data());
    QVERIFY(w->pageAt(5) != time.data());
    QCOMPARE(PageRegistry::pageClassOf(w->pageAt(5)), QStringLiteral("TimeTemplate0"));
    // The new pages are wired: they got the device record.
    QCOMPARE(countingAt(w, 4)->deviceType, 6000);

    delete w;
    QVERIFY(!energy && !time);
}

void TestMainPlatform::repeatedReportChangesNothing()
{
    WindowPtr w(openWindow(6010, &m_registry));
    w->tabWidget()->setCurrentIndex(8);
    w->tabWidgetChanged(QStringLiteral("V1.20"), 1.20f, 0, 0);
    const QStringList titles = w->tabTitles();
    QList<QWidget *> pages;
    for (int i = 0; i < w->tabCount(); ++i)
        pages << w->pageAt(i);
    const int current = w->currentIndex();

    journal().clear();
    w->tabWidgetChanged(QStringLiteral("V1.20"), 1.20f, 0, 0);
    QCOMPARE(w->tabTitles(), titles);
    QCOMPARE(w->currentIndex(), current);
    for (int i = 0; i < w->tabCount(); ++i)
        QCOMPARE(w->pageAt(i), pages.at(i));
    QVERIFY(journal().isEmpty());
}

void TestMainPlatform::reportTitleAndDeviceChangedTitle()
{
    WindowPtr w(openWindow(424, &m_registry, QStringLiteral("1-2-Relais ä")));
    w->tabWidgetChanged(QStringLiteral("HDL_V4.23 ü"), 4.23f, 0, 0);
    const QString expected = QStringLiteral("1-2-Relais ä(Firmware Version:HDL_V4.23 ü,Software Version:10.93,OS Name:%1)")
                                 .arg(MachineInfo::getOsName());
    QCOMPARE(w->windowTitle(), expected);

    w->deviceChanged(QStringLiteral("3-4-Relais ä"));
    QCOMPARE(w->windowTitle(), QStringLiteral("3-4-Relais ä"));
}

// The title's captions follow the language; percent signs in the device's
// name and firmware text stay as they are.
void TestMainPlatform::reportTitleInTheLanguage()
{
    QTranslator spanish;
    QVERIFY(spanish.load(QStringLiteral(":/myImages/language/spanish.qm")));
    QCoreApplication::installTranslator(&spanish);
    auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&spanish); });
    WindowPtr w(openWindow(424, &m_registry, QStringLiteral("1-2-Luz 100%1")));
    w->tabWidgetChanged(QStringLiteral("V%2 4.23"), 4.23f, 0, 0);
    const QString expected = QString::fromUtf8("1-2-Luz 100%1(Versión de firmware:V%2 4.23,Versión de software:10.93,"
                                               "Sistema operativo:")
                             + MachineInfo::getOsName() + QLatin1Char(')');
    QCOMPARE(w->windowTitle(), expected);
}

void TestMainPlatform::radarKeepAliveFollowsTabs()
{
    WindowPtr w(openWindow(32944, &m_registry));
    auto *radar = dynamic_cast<CountingRadarPage *>(w->pageAt(4));
    QVERIFY(radar);
    QCOMPARE(w->tabTitle(4), QStringLiteral("Radar Config"));
    const int leavesAtOpen = radar->leaves;
    QCOMPARE(leavesAtOpen, 1); // opening on General leaves the radar page

    w->tabWidget()->setCurrentIndex(4);
    QCOMPARE(radar->refreshes, 1);
    QCOMPARE(radar->keepAlives, 1);
    QVERIFY(radar->keepAliveActive());
    QCOMPARE(radar->leaves, leavesAtOpen); // switching to it sends no leave

    w->tabWidget()->setCurrentIndex(1);
    QCOMPARE(radar->leaves, leavesAtOpen + 1);
    QVERIFY(!radar->keepAliveActive());

    // A report of 1.00 while "Radar Config" is current: "Security" becomes
    // current, the radar and input tabs go, the keep-alive stops.
    w->tabWidget()->setCurrentIndex(4);
    QVERIFY(radar->keepAliveActive());
    journal().clear();
    w->tabWidgetChanged(QStringLiteral("V1.00"), 1.00f, 0, 0);
    QCOMPARE(w->tabTitles(), QStringList({"General", "Logic", "Time", "Security"}));
    QCOMPARE(w->currentIndex(), 3);
    QVERIFY(!radar->keepAliveActive());
    QCOMPARE(journal(), QStringList({"leave:RadarConfigTemplate0", "threadStop", "updateDevlist:DryInputSecurityTemplate1",
                                     "refresh:DryInputSecurityTemplate1"}));

    // 1.15 brings new radar and input pages; the new radar page is wired.
    w->tabWidgetChanged(QStringLiteral("V1.15"), 1.15f, 0, 0);
    QCOMPARE(w->tabTitles(), QStringList({"General", "Logic", "Time", "Security", "Radar Config", "Digital Inputs"}));
    auto *newRadar = dynamic_cast<CountingRadarPage *>(w->pageAt(4));
    QVERIFY(newRadar && newRadar != radar);
    w->tabWidget()->setCurrentIndex(4);
    QVERIFY(newRadar->keepAliveActive());
    w->tabWidget()->setCurrentIndex(5);
    QVERIFY(!newRadar->keepAliveActive());
    QCOMPARE(newRadar->leaves, 1);
}

void TestMainPlatform::deviceChangedRewritesPagesAndAddress_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<int>("subnet");
    QTest::addColumn<int>("device");
    QTest::newRow("both numbers") << "12-34-X" << 12 << 34;
    QTest::newRow("no number") << "abc" << 1 << 2;
    QTest::newRow("subnet only") << "7-abc" << 7 << 2;
    QTest::newRow("empty") << "" << 1 << 2;
}

void TestMainPlatform::deviceChangedRewritesPagesAndAddress()
{
    QFETCH(QString, info);
    QFETCH(int, subnet);
    QFETCH(int, device);

    WindowPtr w(openWindow(424, &m_registry));
    // A removed page is no longer one of the window's tabs.
    w->tabWidgetChanged(QStringLiteral("V4.02"), 4.02f, 0, 0);
    QCOMPARE(w->tabCount(), 8);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int i = 0; i < w->tabCount(); ++i)
        spies.emplace_back(new QSignalSpy(countingAt(w.get(), i), &MyDialog::resetDlgResource));

    // Emitted by a page, as after an address change.
    emit countingAt(w.get(), 0)->deviceChanged(info);
    QCOMPARE(w->info, info);
    QCOMPARE(w->windowTitle(), info);
    QCOMPARE(w->subnetId, subnet);
    QCOMPARE(w->deviceId, device);
    QCOMPARE(w->deviceType, 424);
    QCOMPARE(w->model, QStringLiteral("MODEL"));
    for (int i = 0; i < w->tabCount(); ++i) {
        CountingPage *page = countingAt(w.get(), i);
        QCOMPARE(page->info, info);
        QCOMPARE(page->subnetId, 1); // the page reads its own address on updateDevlist
        QCOMPARE(page->model, QStringLiteral("MODEL"));
        QCOMPARE(spies[size_t(i)]->count(), 1);
    }
}

void TestMainPlatform::closingStopsWorkBeforeDeletion()
{
    auto *w = openWindow(32944, &m_registry);
    auto *radar = dynamic_cast<CountingRadarPage *>(w->pageAt(4));
    w->tabWidget()->setCurrentIndex(4);
    QVERIFY(radar->keepAliveActive());
    CountingPage *logic = countingAt(w, 1);
    logic->workOnRefresh = true;
    logic->refresh();
    QVERIFY(logic->threadRunning());
    QPointer<MainPlatform> guard(w);

    bool workerStoppedWhenDestroyed = false;
    connect(w, &QObject::destroyed, [&] { workerStoppedWhenDestroyed = !gl_thread.isRunning(); });
    journal().clear();
    QVERIFY(w->close());
    // Leave and stop came from closeEvent, before the deferred deletion.
    QCOMPARE(journal().mid(0, 2), QStringList({"leave:RadarConfigTemplate0", "threadStop"}));
    QVERIFY(!gl_thread.isRunning());
    QTRY_VERIFY(!guard);
    QVERIFY(workerStoppedWhenDestroyed);
}

void TestMainPlatform::tabsFoundByUntranslatedTitle()
{
    GermanTitles german;
    QCoreApplication::installTranslator(&german);
    WindowPtr w(openWindow(6000, &m_registry));
    QCOMPARE(w->tabWidget()->tabText(4), QStringLiteral("Energie"));
    QCOMPARE(w->tabIndex(QStringLiteral("Energy")), 4);
    QCOMPARE(w->tabIndex(QStringLiteral("Energie")), -1);
    QWidget *energy = w->pageAt(4);

    // A report finds the translated tabs present: nothing is added twice.
    w->tabWidgetChanged(QStringLiteral("V1.08"), 1.08f, 0, 0);
    QCOMPARE(w->tabCount(), 7);
    QCOMPARE(w->pageAt(4), energy);

    w->tabWidgetChanged(QStringLiteral("V1.05"), 1.05f, 0, 0);
    w->tabWidgetChanged(QStringLiteral("V1.08"), 1.08f, 0, 0);
    QCOMPARE(w->tabTitles(), QStringList({"General", "Key Setting", "Digital Inputs", "Digital Outputs", "Energy", "Time",
                                          "Light Schedule"}));
    QCOMPARE(w->tabWidget()->tabText(5), QStringLiteral("Zeit"));
    QCoreApplication::removeTranslator(&german);
}

void TestMainPlatform::plainWidgetTabStopsWorkWithoutRefresh()
{
    WindowPtr w(openWindow(32865, &m_registry)); // one General tab
    CountingPage *general = countingAt(w.get(), 0);
    general->workOnRefresh = true;
    general->refresh();
    QVERIFY(general->threadRunning());

    auto *label = new QLabel(QStringLiteral("notes"));
    w->addTab(label, QStringLiteral("Notes"));
    QCOMPARE(w->tabTitles(), QStringList({"General", "Notes"}));
    QCOMPARE(w->pageAt(1), static_cast<QWidget *>(label));
    QVERIFY(w->isAncestorOf(label));

    journal().clear();
    w->tabWidget()->setCurrentIndex(1);
    QCOMPARE(journal(), QStringList{"threadStop"});
    QVERIFY(!general->threadRunning());
}

void TestMainPlatform::cutMovesCurrentToLastKeptTab_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("current");
    QTest::addColumn<float>("version");
    QTest::addColumn<QString>("nowCurrent");
    QTest::addColumn<int>("count");
    QTest::newRow("HVAC 4.02 on Energy") << 119 << "Energy" << 4.02f << "AC Schedule" << 5;
    QTest::newRow("bexil 1.04 on Time") << 6000 << "Time" << 1.04f << "Digital Outputs" << 4;
    QTest::newRow("DALI 3.05 on Light Schedule") << 7081 << "Light Schedule" << 3.05f << "Command" << 7;
    QTest::newRow("relay panel 1.06 on DALI schedule") << 32977 << "Dali Light Schedule" << 1.06f << "Command" << 12;
    QTest::newRow("zuz 1.14 on Logic") << 32846 << "Logic" << 1.14f << "Sequence" << 8;
    QTest::newRow("zov 1.04 on Logic") << 32828 << "Logic" << 1.04f << "Time" << 5;
    QTest::newRow("zigbee 1.13 on Device Status") << 32890 << "Device Status" << 1.13f << "Light Schedule" << 9;
    QTest::newRow("room unit 1.26 on Public Scene") << 7098 << "Public Scene" << 1.26f << "Light Schedule" << 11;
}

void TestMainPlatform::cutMovesCurrentToLastKeptTab()
{
    QFETCH(int, type);
    QFETCH(QString, current);
    QFETCH(float, version);
    QFETCH(QString, nowCurrent);
    QFETCH(int, count);

    WindowPtr w(openWindow(type, &m_registry));
    w->tabWidget()->setCurrentIndex(w->tabIndex(current));
    QCOMPARE(w->tabTitle(w->currentIndex()), current);
    journal().clear();
    w->tabWidgetChanged(QStringLiteral("V"), version, 0, 0);
    QCOMPARE(w->tabCount(), count);
    QCOMPARE(w->currentIndex(), count - 1);
    QCOMPARE(w->tabTitle(count - 1), nowCurrent);
    const QString cls = PageRegistry::pageClassOf(w->pageAt(count - 1));
    QCOMPARE(journal(), QStringList({"threadStop", "updateDevlist:" + cls, "refresh:" + cls}));
}

void TestMainPlatform::restoredTabsKeepCurrentPage()
{
    WindowPtr w(openWindow(424, &m_registry));
    w->tabWidget()->setCurrentIndex(2);
    QWidget *channel = w->pageAt(2);
    journal().clear();
    w->tabWidgetChanged(QStringLiteral("V4.00"), 4.00f, 0, 0);
    w->tabWidgetChanged(QStringLiteral("V4.23"), 4.23f, 0, 0);
    QCOMPARE(w->tabCount(), 9);
    QCOMPARE(w->currentIndex(), 2);
    QCOMPARE(w->pageAt(2), channel);
    QVERIFY(journal().isEmpty());
}

namespace {
// Reports a firmware version from its task, as a General page does.
class ReportingPage : public CountingPage
{
public:
    using CountingPage::CountingPage;
    void threadWork() override { emit tabWidgetChanged(QStringLiteral("V4.00"), 4.00f, 0, 0); }
};
} // namespace

void TestMainPlatform::reportFromWorkerThreadReachesWindow()
{
    PageRegistry registry = countingRegistry();
    registry.set(QStringLiteral("GeneralTemplate1"), [](QWidget *parent) -> QWidget * {
        return new ReportingPage(QStringLiteral("GeneralTemplate1"), parent);
    });
    WindowPtr w(openWindow(424, &registry));
    auto *general = dynamic_cast<ReportingPage *>(w->pageAt(0));
    QVERIFY(general);
    general->startTask(1);
    // Delivered to the window in the GUI thread, after the task went on.
    QTRY_COMPARE(w->tabCount(), 5);
    QVERIFY(w->windowTitle().contains(QStringLiteral("Firmware Version:V4.00")));
    QTRY_VERIFY(!general->threadRunning());
}

QTEST_MAIN(TestMainPlatform)
#include "tst_mainplatform.moc"
