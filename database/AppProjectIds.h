#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "core/base/Globals.h"
#include "database/CppSQLite3DB.h"

class CppSQLite3DB;

// Ids and limits of the app-project tables (tbl_project_*). The functions
// only read: the caller inserts its row with the returned id right after
// the call, on the same connection (inside its transaction, when it keeps
// its write in one). Each has a form on a given connection; the default is
// the worker connection gl_sqlite3db.

// The smallest id at or above `lowest` that no row of `table` selected by
// `where` (an SQL condition, or empty for all rows) holds in `column`.
// Gaps are reused. Table, column and condition are this program's own
// texts; values of the condition are bound.
int nextFreeId(const QString &table, const QString &column, const QString &where, const QVariantList &values, int lowest,
               CppSQLite3DB &db);

int getRoomId(CppSQLite3DB &db = gl_sqlite3db);
int getLightId(CppSQLite3DB &db = gl_sqlite3db);
int getCurtainId(CppSQLite3DB &db = gl_sqlite3db);
int getUniversalSwitchId(CppSQLite3DB &db = gl_sqlite3db);
int getSensorId(CppSQLite3DB &db = gl_sqlite3db);
int getAreaId(CppSQLite3DB &db = gl_sqlite3db);
int getSceneId(CppSQLite3DB &db = gl_sqlite3db);
int getSecurityId(CppSQLite3DB &db = gl_sqlite3db);
int getMoodId(CppSQLite3DB &db = gl_sqlite3db);
int getHealthSensorId(CppSQLite3DB &db = gl_sqlite3db);
int getWaterManagerId(CppSQLite3DB &db = gl_sqlite3db);
int getBMSId(CppSQLite3DB &db = gl_sqlite3db);
// true: the homepage's equipment (room 0); false: the appliances of all rooms.
int getApplianceId(bool homepage, CppSQLite3DB &db = gl_sqlite3db);
// Next free air-conditioner number of a room: 0 or 1, 2 when full.
int getACNO(int roomId, CppSQLite3DB &db = gl_sqlite3db);
// Next free floor-heater number of a room: 2 or 3, 4 when full.
int getFHNO(int roomId, CppSQLite3DB &db = gl_sqlite3db);

// Whether this air conditioner (floor heater) may be put into the room: the
// room has a free place, or it is already one of the room's two.
bool enAddAC(int subnetId, int deviceId, int channel, int roomId, CppSQLite3DB &db = gl_sqlite3db);
bool enAddFH(int subnetId, int deviceId, int channel, int roomId, CppSQLite3DB &db = gl_sqlite3db);

// Whether the homepage holds at most 12 lights after the channels of a
// device are put into the given rooms (decimal texts, one room per channel;
// entries beyond the shorter list are ignored).
bool enAddLight(int subnetId, int deviceId, const QStringList &channels, const QStringList &rooms,
                CppSQLite3DB &db = gl_sqlite3db);
// The same for one light moving from its current channel to a new channel
// in a room.
bool enAddLight(int subnetId, int deviceId, int currentChannel, int newChannel, int roomId,
                CppSQLite3DB &db = gl_sqlite3db);

// The texts callers show (as errors) when a check above says no.
class AppProjectLimits
{
    Q_DECLARE_TR_FUNCTIONS(AppProjectLimits)
public:
    static constexpr int kHomepageLights = 12;
    static QString homepageLightsMessage();
    static QString airConditionersMessage(const QString &roomName);
    static QString floorHeatersMessage(const QString &roomName);
};
