#pragma once

#include <QString>

#include <vector>

// What a firmware report changes, by device type.
//
// Each device type with a handler has one row: the handler the window calls
// and, for the handlers that look at the version alone, its stages in
// rising order of threshold. A stage whose threshold the reported version
// meets inserts its tabs where they are absent; at the first stage not met
// the window cuts its tabs to that stage's count and stops. Tabs are thus
// only ever cut from the end, and the same report applied twice changes
// nothing.
//
// Three handlers also read the report's kind and value (sevo panels, jux
// panels, IP gateways); their steps are code of the window, and only the
// version stages of the sevo panels are data here.
//
// Kept apart from the tab-set table on purpose: not every series device has
// a handler, and one fixed set (type 119) has one.

enum class FirmwareHandler {
    Hvac,    // hvacTabWidgetChanged(version)
    Sensor,  // sensorWidgetChanged(version)
    Relay,   // relayTabWidgetChanged(version)
    Dimmer,  // dimmerTabWidgetChanged(version)
    Bexil,   // bexilTabWidgetChanged(version)
    Dali,    // daliTabWidgetChanged(version)
    Rcu,     // rcuTabWidgetChanged(version)
    Sevo,    // sevoTabWidgetChanged(version, kind, value)
    Jux,     // juxTabWidgetChanged(kind, value)
    BALDRIX, // BALDRIXTabWidgetChanged(version)
    Bus,     // busTabWidgetChanged(version)
    Zov,     // zovTabWidgetChanged(version)
    Zuz,     // zuzTabWidgetChanged(version)
    Ipport,  // ipportTabWidgetChanged(version, kind, value)
    Zigbee,  // zigbeeTabWidgetChanged(version)
};

struct TabInsert {
    const char *title;     // untranslated, context "MainPlatform"
    const char *pageClass;
    int position;
};

struct VersionStage {
    float threshold;   // met by version >= threshold (single precision)
    int cutTo;         // tab count kept when the threshold is not met
    std::vector<TabInsert> inserts;
};

struct HandlerRow {
    FirmwareHandler handler;
    std::vector<int> types;
    std::vector<VersionStage> stages; // empty: the version changes no tab
};

const std::vector<HandlerRow> &handlerTable();

// The row of the device type, or nullptr when a report changes only the
// window title.
const HandlerRow *handlerRowFor(int deviceType);

// The window's member function name of a handler ("relayTabWidgetChanged").
QString handlerName(FirmwareHandler handler);
