#include "MainPlatform.h"

#include "PageRegistry.h"
#include "pages/RadarConfigTemplate0.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Config.h"
#include "core/bus/DeviceInfo.h"
#include "core/Globals.h"
#include "core/tasks/MyDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScroller>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>

namespace {

const char kTitleProperty[] = "voqTabTitle";

const QString kRadarConfig = QStringLiteral("Radar Config");

QString translatedTitle(const QString &title)
{
    return QCoreApplication::translate("MainPlatform", title.toUtf8().constData());
}

} // namespace

MainPlatform::MainPlatform(QWidget *parent)
    : QMainWindow(parent)
    , m_registry(&pageRegistry())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainPlatform"));
    resize(800, 600);
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);
    setWindowTitle(tr("MainWindow"));
    QMetaObject::connectSlotsByName(this);

    subnetId = 0;
    deviceId = 0;
    deviceType = 0;
    info.clear();
    model.clear();
    desc.clear();
    m_tabSwitchEnabled = false;

    m_tabs = new QTabWidget(this);
    setCentralWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainPlatform::currentChanged);

    m_tabs->tabBar()->setUsesScrollButtons(true);
    m_tabs->tabBar()->setExpanding(false);
    QScroller::grabGesture(m_tabs->tabBar(), QScroller::LeftMouseButtonGesture);

    setMinimumSize(1280, 728);
    showMaximized();
}

MainPlatform::~MainPlatform() = default;

void MainPlatform::setPageRegistry(const PageRegistry *registry)
{
    m_registry = registry ? registry : &pageRegistry();
}

void MainPlatform::initTabWidget()
{
    // Building the tabs makes tabs current; none of that is a tab switch.
    m_tabSwitchEnabled = false;
    while (m_tabs->count() > 0)
        removeTab(m_tabs->count() - 1);

    dispatchTabSet();

    setWindowTitle(info);
    m_tabSwitchEnabled = true;
    if (m_tabs->count() > 0)
        currentChanged(0);
}

// ---------------------------------------------------------------- tabs

QWidget *MainPlatform::wrap(QWidget *page)
{
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    QScroller::grabGesture(scroll->viewport(), QScroller::LeftMouseButtonGesture);
    scroll->setWidget(page);
    return scroll;
}

void MainPlatform::wirePage(QWidget *page, const QString &title)
{
    auto *dialog = qobject_cast<MyDialog *>(page);
    if (!dialog)
        return;
    if (title == kRadarConfig) {
        if (auto *radar = qobject_cast<RadarConfigTemplate0 *>(dialog))
            connect(this, &MainPlatform::signalsLeaveRadarConfig, radar, &RadarConfigTemplate0::slotsLeaveRadarConfig);
    }
    connect(dialog, &MyDialog::deviceChanged, this, &MainPlatform::deviceChanged);
    connect(dialog, &MyDialog::tabWidgetChanged, this, &MainPlatform::tabWidgetChanged);
    dialog->setDeviceInfo(subnetId, deviceId, deviceType, info, model, desc);
}

void MainPlatform::addTab(QWidget *page, const QString &title)
{
    insertTab(m_tabs->count(), page, title);
}

void MainPlatform::insertTab(int position, QWidget *page, const QString &title)
{
    wirePage(page, title);
    QWidget *scroll = wrap(page);
    // Known before the tab widget reports a new current tab.
    scroll->setProperty(kTitleProperty, title);
    const int index = m_tabs->insertTab(position, scroll, translatedTitle(title));
    m_tabs->tabBar()->setTabData(index, title);
}

void MainPlatform::removeTab(int position)
{
    QWidget *scroll = m_tabs->widget(position);
    if (!scroll)
        return;
    m_tabs->removeTab(position);
    // Kept, hidden, until the window goes: the page may still be ending
    // the work it had running.
    scroll->setParent(this);
    scroll->hide();
}

int MainPlatform::tabIndex(const QString &title) const
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (tabTitle(i) == title)
            return i;
    }
    return -1;
}

int MainPlatform::tabCount() const
{
    return m_tabs->count();
}

int MainPlatform::currentIndex() const
{
    return m_tabs->currentIndex();
}

QString MainPlatform::tabTitle(int index) const
{
    if (index < 0 || index >= m_tabs->count())
        return QString();
    const QVariant data = m_tabs->tabBar()->tabData(index);
    if (data.isValid())
        return data.toString();
    return m_tabs->widget(index)->property(kTitleProperty).toString();
}

QStringList MainPlatform::tabTitles() const
{
    QStringList titles;
    for (int i = 0; i < m_tabs->count(); ++i)
        titles << tabTitle(i);
    return titles;
}

QWidget *MainPlatform::pageAt(int index) const
{
    auto *scroll = qobject_cast<QScrollArea *>(m_tabs->widget(index));
    return scroll ? scroll->widget() : nullptr;
}

QStringList MainPlatform::pageClasses() const
{
    QStringList classes;
    for (int i = 0; i < m_tabs->count(); ++i)
        classes << PageRegistry::pageClassOf(pageAt(i));
    return classes;
}

MyDialog *MainPlatform::dialogAt(int index) const
{
    return qobject_cast<MyDialog *>(pageAt(index));
}

// ---------------------------------------------------------------- slots

void MainPlatform::currentChanged(int index)
{
    if (index < 0 || !m_tabSwitchEnabled)
        return;
    showCurrent(index);
}

void MainPlatform::showCurrent(int index)
{
    if (tabTitle(index) != kRadarConfig)
        emit signalsLeaveRadarConfig();
    emit gl_socket.threadStop();
    if (MyDialog *page = dialogAt(index)) {
        page->updateDevlist();
        page->refresh();
    }
}

void MainPlatform::deviceChanged(QString newInfo)
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (MyDialog *page = dialogAt(i)) {
            page->info = newInfo;
            emit page->resetDlgResource();
        }
    }
    info = newInfo;
    setWindowTitle(newInfo);
    TaskHost::parseInfoAddress(newInfo, subnetId, deviceId);
}

void MainPlatform::tabWidgetChanged(QString strVersion, float version, int prm1, unsigned int prm2)
{
    const QString before = tabTitle(m_tabs->currentIndex());
    m_tabSwitchEnabled = false;
    // One arg() call: a percent sign in a device's name or firmware text
    // stays as it is.
    setWindowTitle(tr("%1(Firmware Version:%2,Software Version:%3,OS Name:%4)")
                       .arg(info, strVersion, QString::number(kSoftwareVersion, 'f', 2), MachineInfo::getOsName()));
    dispatchHandler(version, prm1, prm2);
    m_tabSwitchEnabled = true;

    const int now = m_tabs->currentIndex();
    if (now >= 0 && tabTitle(now) != before)
        showCurrent(now);
}

void MainPlatform::closeEvent(QCloseEvent *event)
{
    emit signalsLeaveRadarConfig();
    emit gl_socket.threadStop();
    QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------- dispatch

void MainPlatform::dispatchTabSet()
{
    const TabSetRow *row = tabSetRowFor(deviceType);
    if (!row) {
        addTabSet(defaultTabSet());
        return;
    }
    switch (row->series) {
    case TabSeries::Sensor: sensorSeries(); break;
    case TabSeries::Relay: relaySeries(); break;
    case TabSeries::Dimmer: dimmerSeries(); break;
    case TabSeries::Audio: audioSeries(); break;
    case TabSeries::Motor: motorSeries(); break;
    case TabSeries::Bexil: bexilSeries(); break;
    case TabSeries::Relmo: relmoSeries(); break;
    case TabSeries::Dali: daliSeries(); break;
    case TabSeries::Rcu: rcuSeries(); break;
    case TabSeries::Sevo: sevoSeries(); break;
    case TabSeries::Io: ioSeries(); break;
    case TabSeries::Jux: juxSeries(); break;
    case TabSeries::Orvel: orvelSeries(); break;
    case TabSeries::BALDRIX: BALDRIXSeries(); break;
    case TabSeries::Bus: busSeries(); break;
    case TabSeries::Zov: zovSeries(); break;
    case TabSeries::Zuz: zuzSeries(); break;
    case TabSeries::Air: airSeries(); break;
    case TabSeries::Ipport: ipportSeries(); break;
    case TabSeries::Dovrel: dovrelSeries(); break;
    case TabSeries::KIVO: KIVOSeries(); break;
    case TabSeries::Zigbee: zigbeeSeries(); break;
    case TabSeries::Tavik: tavikSeries(); break;
    case TabSeries::PanelBus: panelBusSeries(); break;
    case TabSeries::Valve: valveSeries(); break;
    case TabSeries::Fixed: addTabSet(row->tabs); break;
    }
}

void MainPlatform::addTabSet(const std::vector<TabSpec> &tabs)
{
    for (const TabSpec &tab : tabs) {
        const QString pageClass = QString::fromLatin1(tab.pageClass);
        addTab(m_registry->create(pageClass, this), QString::fromUtf8(tab.title));
    }
}

void MainPlatform::addSeriesTabs(TabSeries series)
{
    const TabSetRow *row = tabSetRowFor(deviceType);
    if (row && row->series == series)
        addTabSet(row->tabs);
}

void MainPlatform::sensorSeries() { addSeriesTabs(TabSeries::Sensor); }
void MainPlatform::relaySeries() { addSeriesTabs(TabSeries::Relay); }
void MainPlatform::dimmerSeries() { addSeriesTabs(TabSeries::Dimmer); }
void MainPlatform::audioSeries() { addSeriesTabs(TabSeries::Audio); }
void MainPlatform::motorSeries() { addSeriesTabs(TabSeries::Motor); }
void MainPlatform::bexilSeries() { addSeriesTabs(TabSeries::Bexil); }
void MainPlatform::relmoSeries() { addSeriesTabs(TabSeries::Relmo); }
void MainPlatform::daliSeries() { addSeriesTabs(TabSeries::Dali); }
void MainPlatform::rcuSeries() { addSeriesTabs(TabSeries::Rcu); }
void MainPlatform::sevoSeries() { addSeriesTabs(TabSeries::Sevo); }
void MainPlatform::ioSeries() { addSeriesTabs(TabSeries::Io); }
void MainPlatform::juxSeries() { addSeriesTabs(TabSeries::Jux); }
void MainPlatform::orvelSeries() { addSeriesTabs(TabSeries::Orvel); }
void MainPlatform::BALDRIXSeries() { addSeriesTabs(TabSeries::BALDRIX); }
void MainPlatform::busSeries() { addSeriesTabs(TabSeries::Bus); }
void MainPlatform::zovSeries() { addSeriesTabs(TabSeries::Zov); }
void MainPlatform::zuzSeries() { addSeriesTabs(TabSeries::Zuz); }
void MainPlatform::airSeries() { addSeriesTabs(TabSeries::Air); }
void MainPlatform::ipportSeries() { addSeriesTabs(TabSeries::Ipport); }
void MainPlatform::dovrelSeries() { addSeriesTabs(TabSeries::Dovrel); }
void MainPlatform::KIVOSeries() { addSeriesTabs(TabSeries::KIVO); }
void MainPlatform::zigbeeSeries() { addSeriesTabs(TabSeries::Zigbee); }
void MainPlatform::tavikSeries() { addSeriesTabs(TabSeries::Tavik); }
void MainPlatform::panelBusSeries() { addSeriesTabs(TabSeries::PanelBus); }
void MainPlatform::valveSeries() { addSeriesTabs(TabSeries::Valve); }

void MainPlatform::dispatchHandler(float version, int prm1, unsigned int prm2)
{
    const HandlerRow *row = handlerRowFor(deviceType);
    if (!row)
        return;
    switch (row->handler) {
    case FirmwareHandler::Hvac: hvacTabWidgetChanged(version); break;
    case FirmwareHandler::Sensor: sensorWidgetChanged(version); break;
    case FirmwareHandler::Relay: relayTabWidgetChanged(version); break;
    case FirmwareHandler::Dimmer: dimmerTabWidgetChanged(version); break;
    case FirmwareHandler::Bexil: bexilTabWidgetChanged(version); break;
    case FirmwareHandler::Dali: daliTabWidgetChanged(version); break;
    case FirmwareHandler::Rcu: rcuTabWidgetChanged(version); break;
    case FirmwareHandler::Sevo: sevoTabWidgetChanged(version, prm1, prm2); break;
    case FirmwareHandler::Jux: juxTabWidgetChanged(prm1, prm2); break;
    case FirmwareHandler::BALDRIX: BALDRIXTabWidgetChanged(version); break;
    case FirmwareHandler::Bus: busTabWidgetChanged(version); break;
    case FirmwareHandler::Zov: zovTabWidgetChanged(version); break;
    case FirmwareHandler::Zuz: zuzTabWidgetChanged(version); break;
    case FirmwareHandler::Ipport: ipportTabWidgetChanged(version, prm1, prm2); break;
    case FirmwareHandler::Zigbee: zigbeeTabWidgetChanged(version); break;
    }
}

// ---------------------------------------------------------------- handler steps

void MainPlatform::insertIfAbsent(const QString &title, const QString &pageClass, int position)
{
    if (tabIndex(title) != -1)
        return;
    insertTab(position, m_registry->create(pageClass, this), title);
}

void MainPlatform::cutTo(int n)
{
    if (n > 0 && m_tabs->currentIndex() >= n)
        m_tabs->setCurrentIndex(n - 1);
    while (m_tabs->count() > n)
        removeTab(m_tabs->count() - 1);
}

void MainPlatform::removeIfPresent(const QString &title)
{
    const int index = tabIndex(title);
    if (index >= 0)
        removeTab(index);
}

bool MainPlatform::servesType(FirmwareHandler handler) const
{
    const HandlerRow *row = handlerRowFor(deviceType);
    return row && row->handler == handler;
}

void MainPlatform::applyStages(FirmwareHandler handler, float version)
{
    const HandlerRow *row = handlerRowFor(deviceType);
    if (row && row->handler == handler)
        applyStages(row->stages, version);
}

void MainPlatform::applyStages(const std::vector<VersionStage> &stages, float version)
{
    for (const VersionStage &stage : stages) {
        // A version that is not a number meets no threshold.
        if (!meets(version, stage.threshold)) {
            cutTo(stage.cutTo);
            return;
        }
        for (const TabInsert &tab : stage.inserts)
            insertIfAbsent(QString::fromUtf8(tab.title), QString::fromLatin1(tab.pageClass), tab.position);
    }
}

// ---------------------------------------------------------------- version-only handlers

void MainPlatform::hvacTabWidgetChanged(float version) { applyStages(FirmwareHandler::Hvac, version); }
void MainPlatform::sensorWidgetChanged(float version) { applyStages(FirmwareHandler::Sensor, version); }
void MainPlatform::relayTabWidgetChanged(float version) { applyStages(FirmwareHandler::Relay, version); }
void MainPlatform::dimmerTabWidgetChanged(float version) { applyStages(FirmwareHandler::Dimmer, version); }
void MainPlatform::bexilTabWidgetChanged(float version) { applyStages(FirmwareHandler::Bexil, version); }
void MainPlatform::daliTabWidgetChanged(float version) { applyStages(FirmwareHandler::Dali, version); }
void MainPlatform::rcuTabWidgetChanged(float version) { applyStages(FirmwareHandler::Rcu, version); }
void MainPlatform::BALDRIXTabWidgetChanged(float version) { applyStages(FirmwareHandler::BALDRIX, version); }
void MainPlatform::busTabWidgetChanged(float version) { applyStages(FirmwareHandler::Bus, version); }
void MainPlatform::zovTabWidgetChanged(float version) { applyStages(FirmwareHandler::Zov, version); }
void MainPlatform::zuzTabWidgetChanged(float version) { applyStages(FirmwareHandler::Zuz, version); }
void MainPlatform::zigbeeTabWidgetChanged(float version) { applyStages(FirmwareHandler::Zigbee, version); }
