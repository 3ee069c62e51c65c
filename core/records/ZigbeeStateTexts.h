#pragma once

// State texts of the gateway's sub-device records: the one-line coloured rich
// text each row of the gateway tab's tables shows in its state cell. Read as
// plain text it is a one-line JSON object: "{", entries (a dark grey "name",
// ":", an orange or red "value" followed by ","), a list entry of red items
// in "[...]," where a record carries warnings, and the last-update time as
// the last value, without its ",", then "}".
//
// Pure functions of the record (and the translation catalogue, context
// ZigbeeDeviceTemplate1); the KEP text takes its model text from the caller.

#include "ZigbeeRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

// Builds one state text. Label pieces are translation sources (the whole
// piece, markup included) looked up in the context ZigbeeDeviceTemplate1.
class ZigbeeStateText
{
public:
    ZigbeeStateText();

    // A label piece and a normal (orange) or warning (red) value piece.
    void entry(const char *labelSource, const QString &value, bool warning = false);
    // A list entry of warning pieces (each with its trailing ","), written
    // only when there is at least one.
    void list(const char *labelSource, const QStringList &warningPieces);
    // Any piece as it stands (the KEP conflict icon).
    void raw(const QString &piece) { m_text += piece; }
    // The last entry (value without ",") and the closing "}".
    QString last(const char *labelSource, const QString &value);
    // The LastUpdateTime entry and the closing "}".
    QString lastUpdate(const quint8 time[7]);

    static QString normalPiece(const QString &value);
    static QString warningPiece(const QString &value);
    // "%04d-%02d-%02d %02d:%02d:%02d" of year (big-endian), month, day,
    // hour, minute, second, unsigned and unchecked.
    static QString timeText(const quint8 time[7]);

private:
    QString m_text;
};

// printf-style formatting with a point as decimal separator in every locale.
QString zigbeePrintf(const char *format, ...);

QString zigbeePowerManagementState(const tagVOQPowerManagement &r);
QString zigbeeLightingState(const tagVOQLighting &r);
QString zigbeeSecurityState(const tagVOQSecurity &r);
QString zigbeeCurtainState(const tagVOQCurtain &r);
QString zigbeeFanTemperatureState(const tagVOQFanTemperature &r);
QString zigbeeSceneSwitchState(const tagVOQSceneSwitch &r);
// modelText: the catalogue model of the record's deviceType (the caller's
// look-up); conflict: the conflict icon stands before the first entry.
QString zigbeeKEPState(const tagVOQKEP &r, bool conflict, const QString &modelText);
QString zigbeeUnknownState(const tagVOQUnknown &r);
// The empty string for a type code no environment sensor has.
QString zigbeeEnvironmentState(const tagVOQEnvironment &r);

// True when another record of the list, with a different recordNo, has the
// same subnetId and deviceId.
bool zigbeeKEPAddressConflict(const tagVOQKEP &r, const QList<tagVOQKEP> &kepList);
// The KEP model text when the catalogue has no row for the type: "0X01AB".
QString zigbeeKEPFallbackModel(quint16 deviceType);
