#pragma once

#include <QMainWindow>
#include <QString>

#include <vector>

#include "HandlerTable.h"
#include "TabSetTable.h"

class MyDialog;
class PageRegistry;
class QCloseEvent;
class QTabWidget;

// The window in which one bus device is configured: one tab per device
// function, each holding a page (a MyDialog in a scroll area).
//
// The tab set comes from the device type (TabSetTable); the pages from the
// PageRegistry. Whenever another tab becomes current, the window stops the
// running bus work and lets the page shown refresh. When a page reports the
// firmware it read (tabWidgetChanged), the window puts the firmware into
// its title and lets the device type's handler (HandlerTable) insert or
// remove tabs; if that changed the current tab, the new current page is
// refreshed once.
//
// Tabs are found by their untranslated title, kept as the tab's data, so a
// translation never changes which tab a handler finds. A tab taken off is
// hidden, not deleted: its page may still be finishing its work. It lives
// until the window is destroyed, and a later insert of the same title
// creates a new page.
class MainPlatform : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainPlatform(QWidget *parent = nullptr);
    ~MainPlatform() override;

    // The device record, filled in by the opener before initTabWidget.
    int subnetId = 0;
    int deviceId = 0;
    int deviceType = 0;
    QString info;
    QString model;
    QString desc;

    // The tool's own software version shown in the title after a report.
    static constexpr double kSoftwareVersion = 10.93;

    // Builds the tabs of the device type, once, after the device record is
    // set; then shows the first tab as just made current.
    void initTabWidget();

    // Appends / inserts a page under its untranslated title. A MyDialog is
    // wired to the window and handed the device record.
    void addTab(QWidget *page, const QString &title);
    void insertTab(int position, QWidget *page, const QString &title);
    // Takes the tab off; its page is hidden and kept until the window goes.
    void removeTab(int position);
    // Index of the first tab with the untranslated title, or -1.
    int tabIndex(const QString &title) const;

    // Inspection (the main window and tests).
    QTabWidget *tabWidget() const { return m_tabs; }
    int tabCount() const;
    int currentIndex() const;
    QString tabTitle(int index) const;   // untranslated
    QStringList tabTitles() const;       // untranslated, in tab order
    QWidget *pageAt(int index) const;    // the page inside the tab's scroll area
    QStringList pageClasses() const;     // the classes the pages stand for
    bool tabSwitchEnabled() const { return m_tabSwitchEnabled; }

    // The registry pages are created from (default: pageRegistry()).
    // Must be set before initTabWidget; the registry must outlive the window.
    void setPageRegistry(const PageRegistry *registry);

    // Tab sets, one per device family: each adds the tabs of the row that
    // serves the window's device type, nothing for a type not in its rows.
    void sensorSeries();
    void relaySeries();
    void dimmerSeries();
    void audioSeries();
    void motorSeries();
    void bexilSeries();
    void relmoSeries();
    void daliSeries();
    void rcuSeries();
    void sevoSeries();
    void ioSeries();
    void juxSeries();
    void orvelSeries();
    void BALDRIXSeries();
    void busSeries();
    void zovSeries();
    void zuzSeries();
    void airSeries();
    void ipportSeries();
    void dovrelSeries();
    void KIVOSeries();
    void zigbeeSeries();
    void tavikSeries();
    void panelBusSeries();
    void valveSeries();

    // Firmware handlers; each checks the device type itself and does
    // nothing for a type it does not serve. Called with tab switching muted.
    void hvacTabWidgetChanged(float version);
    void sensorWidgetChanged(float version);
    void relayTabWidgetChanged(float version);
    void dimmerTabWidgetChanged(float version);
    void bexilTabWidgetChanged(float version);
    void daliTabWidgetChanged(float version);
    void rcuTabWidgetChanged(float version);
    void sevoTabWidgetChanged(float version, int prm1, unsigned int prm2);
    void juxTabWidgetChanged(int prm1, unsigned int prm2);
    void BALDRIXTabWidgetChanged(float version);
    void busTabWidgetChanged(float version);
    void zovTabWidgetChanged(float version);
    void zuzTabWidgetChanged(float version);
    void ipportTabWidgetChanged(float version, int prm1, unsigned int prm2);
    void zigbeeTabWidgetChanged(float version);

    // The three steps every handler is made of.
    // Creates and inserts a page only when no tab has the title.
    void insertIfAbsent(const QString &title, const QString &pageClass, int position);
    // Makes tab n-1 current if the current one is n or later, then removes
    // tabs from the end until n remain.
    void cutTo(int n);
    // Removes the tab with the title, if there is one.
    void removeIfPresent(const QString &title);

signals:
    void signalsLeaveRadarConfig();

public slots:
    void currentChanged(int index);
    void deviceChanged(QString info);
    void tabWidgetChanged(QString strVersion, float version, int prm1, unsigned int prm2);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void addSeriesTabs(TabSeries series);
    void addTabSet(const std::vector<TabSpec> &tabs);
    void dispatchTabSet();
    void dispatchHandler(float version, int prm1, unsigned int prm2);
    // The version stages of the type's row, if the row is of the handler.
    void applyStages(FirmwareHandler handler, float version);
    void applyStages(const std::vector<VersionStage> &stages, float version);
    void showCurrent(int index);
    void wirePage(QWidget *page, const QString &title);
    QWidget *wrap(QWidget *page);
    MyDialog *dialogAt(int index) const;
    bool servesType(FirmwareHandler handler) const;
    int completeConversionPairs() const;

    QTabWidget *m_tabs = nullptr;
    bool m_tabSwitchEnabled = false;
    const PageRegistry *m_registry = nullptr;
};
