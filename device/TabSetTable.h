#pragma once

#include <QString>

#include <vector>

// Which pages a device gets, by its 16-bit device type alone.
//
// Every row names the device types it serves, the series that builds it
// (one per device family, or Fixed for the sets that initTabWidget builds
// itself) and its tabs in order: the untranslated title (translated in the
// context "MainPlatform" when shown) and the page class, created through
// the PageRegistry. A type found in no row gets the default set: one
// "General" tab with a GeneralTemplate0.

enum class TabSeries {
    Sensor,
    Relay,
    Dimmer,
    Audio,
    Motor,
    Bexil,
    Relmo,
    Dali,
    Rcu,
    Sevo,
    Io,
    Jux,
    Orvel,
    BALDRIX,
    Bus,
    Zov,
    Zuz,
    Air,
    Ipport,
    Dovrel,
    KIVO,
    Zigbee,
    Tavik,
    PanelBus,
    Valve,
    Fixed,
};

struct TabSpec {
    const char *title;     // untranslated, context "MainPlatform"
    const char *pageClass; // a name known to the PageRegistry
};

struct TabSetRow {
    TabSeries series;
    std::vector<int> types;
    std::vector<TabSpec> tabs;
};

// Every row, series rows first (in series order), then the fixed sets.
const std::vector<TabSetRow> &tabSetTable();

// The row serving the device type, or nullptr (default set).
const TabSetRow *tabSetRowFor(int deviceType);

// The tabs of the device type: its row's tabs or the default set.
const std::vector<TabSpec> &tabSetFor(int deviceType);

// The one-tab set of every type without a row of its own.
const std::vector<TabSpec> &defaultTabSet();

// The window's member function name of a series ("relaySeries"), or
// "fixed" for the fixed sets.
QString seriesName(TabSeries series);
