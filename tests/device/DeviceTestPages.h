#pragma once

// Pages that count what the device window does to them, and a registry
// that serves them for every page class.

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/tasks/TaskHost.h"
#include "device/MainPlatform.h"
#include "device/PageRegistry.h"
#include "device/PlaceholderPage.h"
#include "device/pages/RadarConfigTemplate0.h"

#include <QMetaObject>
#include <QStringList>

#include <atomic>

namespace devtest {

// What happened, in order, across all pages and the hub: "threadStop",
// "updateDevlist:<class>", "refresh:<class>", "leave:<class>".
inline QStringList &journal()
{
    static QStringList events;
    return events;
}

// Records the hub's threadStop in the journal while it lives.
class HubProbe
{
public:
    HubProbe()
    {
        m_connection = QObject::connect(&gl_socket, &BroadcastSocket::threadStop,
                                        [] { journal() << QStringLiteral("threadStop"); });
    }
    ~HubProbe() { QObject::disconnect(m_connection); }

private:
    QMetaObject::Connection m_connection;
};

// A placeholder for the class that counts the window's calls. With
// workOnRefresh, refresh starts a task that runs until it is stopped.
class CountingPage : public PlaceholderPage
{
public:
    CountingPage(const QString &pageClass, QWidget *parent)
        : PlaceholderPage(pageClass, parent)
    {
    }

    void updateDevlist() override
    {
        ++updates;
        journal() << QStringLiteral("updateDevlist:") + objectName();
    }
    void refresh() override
    {
        ++refreshes;
        // Another page's task must be over by the time a page refreshes.
        busyAtRefresh = gl_thread.isRunning();
        journal() << QStringLiteral("refresh:") + objectName();
        if (workOnRefresh)
            startTask(1);
    }
    void threadWork() override
    {
        while (!TaskHost::stopRequested())
            TaskHost::interruptibleSleep(5);
    }

    int updates = 0;
    int refreshes = 0;
    bool busyAtRefresh = false;
    bool workOnRefresh = false;
};

// The radar page with the keep-alive request counted instead of sent.
class CountingRadarPage : public RadarConfigTemplate0
{
public:
    using RadarConfigTemplate0::RadarConfigTemplate0;

    void updateDevlist() override { ++updates; }
    void refresh() override
    {
        ++refreshes;
        journal() << QStringLiteral("refresh:RadarConfigTemplate0");
        RadarConfigTemplate0::refresh();
    }
    void slotsLeaveRadarConfig() override
    {
        ++leaves;
        journal() << QStringLiteral("leave:RadarConfigTemplate0");
        RadarConfigTemplate0::slotsLeaveRadarConfig();
    }

    int updates = 0;
    int refreshes = 0;
    int leaves = 0;
    int keepAlives = 0;

protected:
    void sendKeepAlive() override { ++keepAlives; }
};

// Every class of the default registry served by a counting page.
inline PageRegistry countingRegistry()
{
    PageRegistry registry = buildPageRegistry();
    for (const QString &name : registry.names()) {
        registry.set(name, [name](QWidget *parent) -> QWidget * { return new CountingPage(name, parent); });
    }
    registry.set(QStringLiteral("RadarConfigTemplate0"),
                 [](QWidget *parent) -> QWidget * { return new CountingRadarPage(parent); });
    return registry;
}

// A window for the device type, opened the way the main window opens it.
inline MainPlatform *openWindow(int type, const PageRegistry *registry = nullptr, const QString &info = QString())
{
    auto *window = new MainPlatform;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (registry)
        window->setPageRegistry(registry);
    window->subnetId = 1;
    window->deviceId = 2;
    window->deviceType = type;
    window->info = info.isEmpty() ? QStringLiteral("1-2-MODEL") : info;
    window->model = QStringLiteral("MODEL");
    window->desc = QStringLiteral("a device");
    window->initTabWidget();
    return window;
}

inline CountingPage *countingAt(MainPlatform *window, int index)
{
    return dynamic_cast<CountingPage *>(window->pageAt(index));
}

} // namespace devtest
