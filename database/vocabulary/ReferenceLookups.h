#pragma once

#include <QString>
#include <QVector>

#include <optional>

class CppSQLite3DB;

// A device type's catalogue row.
struct CatalogueRow {
    QString model;
    QString desc;
    QString picture;
};

// The catalogue row of a device type (0 to 65535), or none.
std::optional<CatalogueRow> catalogueRow(CppSQLite3DB &db, unsigned type);

// What stands in for the model of a type the catalogue does not list: the
// type as "0x%04x" in upper case, e.g. "0X80AE".
QString unlistedTypeText(unsigned type);

// The model of a type, or the stand-in text when the catalogue lacks it.
QString deviceModelText(CppSQLite3DB &db, unsigned type);

// The count pages read for a type (sub_type 0 of tbl_type_data), 0 without a row.
int typeCount(CppSQLite3DB &db, unsigned type);

// The number of channels exported one by one for a type, or none.
std::optional<int> channelCount(CppSQLite3DB &db, unsigned type);

// A Zigbee sub-device type's display text: the model followed by the code
// in parentheses, or "Unknown(code)" for a code without a row.
QString zigbeeModelText(CppSQLite3DB &db, int code);

// An air-conditioner control: the settings list it takes its parameter
// from (the policy of tbl_airconditioner_control_prm1_item), its code in
// commands and its text.
struct AcControl {
    int policy = 0;
    int value = 0;
    QString item;
};

// The controls in stored order (the order of the control lists).
QVector<AcControl> acControls(CppSQLite3DB &db);
// The control with exactly this text, or none.
std::optional<AcControl> acControlByText(CppSQLite3DB &db, const QString &item);
// The control with this code, or none.
std::optional<AcControl> acControlByCode(CppSQLite3DB &db, int value);

// The time-zone text of an offset from UTC in minutes: "UTC" for zero,
// else "UTC+hh:mm" or "UTC-hh:mm".
QString timeZoneText(int offsetMinutes);
