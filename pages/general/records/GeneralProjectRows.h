#pragma once

// App-project rows that General pages write when a device's comment has
// been saved: the curtain row of a curtain motor (tbl_project_curtain) and
// the security rows of a security module (tbl_project_security, its
// homepage row, and tbl_project_security_easy_command). Each save is one
// transaction on the given connection: it commits whole or leaves the rows
// as they were, and returns which. Every value is bound.
//
// Settings (group "project"; shared by every page that offers "Add To
// Homepage"): "default_unlock_pwd" and "default_security_pwd", the unlock
// and security codes a new homepage security row receives, each a decimal
// code of at most four digits. A missing, non-numeric or out-of-range
// setting gives the shipped value (5807 and 3162). The codes are never
// logged.

#include "core/Config.h"

#include <QList>
#include <QString>

class CppSQLite3DB;

namespace GeneralProjectRows {

// ---- curtain motors ----

struct Room {
    QString name;
    int id = 0;
};

// The app project's rooms with room_id > 0, ascending by room_id.
QList<Room> rooms(CppSQLite3DB &db);

struct StoredCurtain {
    int room = 0;   // 0 when the motor has no row
    int type = 0;
};
// The motor's curtain row (switch_no 1): its room and curtain type.
StoredCurtain storedCurtain(int subnet, int device, CppSQLite3DB &db);

struct CurtainSave {
    int subnet = 0;
    int device = 0;
    int deviceType = 0;
    int room = -1;          // -1: no room ("N/A")
    int typeIndex = 0;      // the curtain type combo box's index
    QString comment;        // as saved to the device
};
// Deletes the motor's row with switch_no 1 and, when a room is chosen,
// inserts the motor's new row (smallest free curtain_id after the delete).
bool saveCurtain(const CurtainSave &save, CppSQLite3DB &db);

// ---- security modules ----

struct SecurityCodes {
    int unlock = kShippedHomepageUnlockCode;
    int security = kShippedHomepageSecurityCode;
};
constexpr const char *SettingsGroup = kHomepageCodesGroup;
constexpr const char *UnlockKey = kHomepageUnlockCodeKey;
constexpr const char *SecurityKey = kHomepageSecurityCodeKey;
// The two default codes from the settings.
SecurityCodes defaultSecurityCodes();

// Whether the module has a security row in any room.
bool hasSecurityRow(int subnet, int device, CppSQLite3DB &db);

struct SecuritySave {
    int subnet = 0;
    int device = 0;
    bool addToHomepage = false;
    QString comment;        // as saved to the device
    SecurityCodes codes;
};
// Removes the module's security rows of every room; with "Add To
// Homepage" replaces the homepage's (room 0) row by one for the module
// with area 1 and the codes; replaces the module's easy-command row, which
// a non-empty comment names (smallest free security_id).
bool saveSecurity(const SecuritySave &save, CppSQLite3DB &db);

} // namespace GeneralProjectRows
