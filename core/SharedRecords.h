#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include "core/records/ZigbeeRecords.h"   // VOQPowerManagement

// Records that travel between the worker and the GUI thread in queued
// signals. Their owners (the command vocabulary and the Zigbee gateway pages)
// give them meaning; here they only need to be copyable value types. The
// Zigbee sub-device records live in core/records/ZigbeeRecords.h.

// One command record of a numbered command table.
struct EasyCommand {
    int type = 0;          // command type code in the table's numbering
    quint8 subnetId = 0;
    quint8 deviceId = 0;
    quint8 param1 = 0;
    quint8 param2 = 0;
    quint8 param3 = 0;
    quint8 param4 = 0;
    quint8 param5 = 0;
    bool operator==(const EasyCommand &o) const
    {
        return type == o.type && subnetId == o.subnetId && deviceId == o.deviceId
            && param1 == o.param1 && param2 == o.param2 && param3 == o.param3
            && param4 == o.param4 && param5 == o.param5;
    }
};

Q_DECLARE_METATYPE(EasyCommand)
