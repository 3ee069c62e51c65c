#include "AppProjectIds.h"

#include "CppSQLite3DB.h"
#include "QueryHelpers.h"

#include <algorithm>

int nextFreeId(const QString &table, const QString &column, const QString &where, const QVariantList &values, int lowest,
               CppSQLite3DB &db)
{
    QString selection = QStringLiteral("select ") + column + QStringLiteral(" from ") + table;
    if (!where.isEmpty())
        selection += QStringLiteral(" where ") + where;
    if (!isRecordExist({selection, values}, db))
        return lowest;
    QStringList entries;
    getValuesFromDb({selection + QStringLiteral(" order by ") + column + QStringLiteral(" asc"), values}, column, entries, db);
    QVector<int> used;
    used.reserve(entries.size());
    for (const QString &e : entries)
        used.append(e.toInt()); // not a number: 0
    std::sort(used.begin(), used.end());
    int candidate = lowest;
    for (int id : used) {
        if (id < candidate)
            continue;
        if (id > candidate)
            break;
        ++candidate;
    }
    return candidate;
}

namespace {
int nextId(const char *table, const char *column, CppSQLite3DB &db, const char *where = "", int lowest = 1)
{
    return nextFreeId(QString::fromLatin1(table), QString::fromLatin1(column), QString::fromLatin1(where), {}, lowest, db);
}
} // namespace

int getRoomId(CppSQLite3DB &db) { return nextId("tbl_project_room", "room_id", db, "room_id>0"); }
int getLightId(CppSQLite3DB &db) { return nextId("tbl_project_light", "light_id", db, "rgb=0 or rgb=1"); }
int getCurtainId(CppSQLite3DB &db) { return nextId("tbl_project_curtain", "curtain_id", db); }
int getUniversalSwitchId(CppSQLite3DB &db) { return nextId("tbl_project_universal_switch", "universal_switch_id", db); }
int getSensorId(CppSQLite3DB &db) { return nextId("tbl_project_sensor", "sensor_id", db); }
int getAreaId(CppSQLite3DB &db) { return nextId("tbl_project_area", "area_id", db); }
int getSceneId(CppSQLite3DB &db) { return nextId("tbl_project_scene", "scene_id", db); }
int getSecurityId(CppSQLite3DB &db) { return nextId("tbl_project_security_easy_command", "security_id", db); }
int getMoodId(CppSQLite3DB &db) { return nextId("tbl_project_mood", "mood_id", db); }
int getHealthSensorId(CppSQLite3DB &db) { return nextId("tbl_project_health_sensor", "health_sensor_id", db); }
int getWaterManagerId(CppSQLite3DB &db) { return nextId("tbl_project_water_manager", "water_manager_id", db); }
int getBMSId(CppSQLite3DB &db) { return nextId("tbl_project_bms", "bms_id", db); }

int getApplianceId(bool homepage, CppSQLite3DB &db)
{
    return nextId("tbl_project_appliance", "appliance_id", db, homepage ? "room_id=0" : "room_id>0");
}

int getACNO(int roomId, CppSQLite3DB &db)
{
    return nextFreeId(QStringLiteral("tbl_project_air_conditioner"), QStringLiteral("air_conditioner_no"),
                      QStringLiteral("room_id=? and air_conditioner_no<=1"), {roomId}, 0, db);
}

int getFHNO(int roomId, CppSQLite3DB &db)
{
    return nextFreeId(QStringLiteral("tbl_project_air_conditioner"), QStringLiteral("air_conditioner_no"),
                      QStringLiteral("room_id=? and air_conditioner_no>1"), {roomId}, 2, db);
}

namespace {
// An air conditioner (floor heater) row of this device channel in the room.
bool isInRoom(int subnetId, int deviceId, int channel, int roomId, const char *numberRule, CppSQLite3DB &db)
{
    return isRecordExist({QStringLiteral("select id from tbl_project_air_conditioner where subnet_id=? and device_id=? and "
                                         "channel=? and room_id=? and ")
                              + QLatin1String(numberRule),
                          {subnetId, deviceId, channel, roomId}},
                         db);
}

int homepageLightRows(CppSQLite3DB &db)
{
    return getValueFromDb("select count(*) as n from tbl_project_light where room_id=0", QStringLiteral("n"), db);
}

bool onHomepage(int subnetId, int deviceId, int channel, CppSQLite3DB &db)
{
    return isRecordExist({"select id from tbl_project_light where subnet_id=? and device_id=? and channel=? and room_id=0",
                          {subnetId, deviceId, channel}},
                         db);
}
} // namespace

bool enAddAC(int subnetId, int deviceId, int channel, int roomId, CppSQLite3DB &db)
{
    return getACNO(roomId, db) < 2 || isInRoom(subnetId, deviceId, channel, roomId, "air_conditioner_no<=1", db);
}

bool enAddFH(int subnetId, int deviceId, int channel, int roomId, CppSQLite3DB &db)
{
    return getFHNO(roomId, db) < 4 || isInRoom(subnetId, deviceId, channel, roomId, "air_conditioner_no>1", db);
}

bool enAddLight(int subnetId, int deviceId, const QStringList &channels, const QStringList &rooms, CppSQLite3DB &db)
{
    int homepage = homepageLightRows(db);
    const int n = std::min(channels.size(), rooms.size());
    for (int i = 0; i < n; ++i) {
        const int channel = channels[i].toInt();
        const int room = rooms[i].toInt();
        const bool there = onHomepage(subnetId, deviceId, channel, db);
        if (there && room != 0)
            --homepage;
        else if (!there && room == 0)
            ++homepage;
    }
    return homepage <= AppProjectLimits::kHomepageLights;
}

bool enAddLight(int subnetId, int deviceId, int currentChannel, int newChannel, int roomId, CppSQLite3DB &db)
{
    if (roomId != 0)
        return true;
    int homepage = homepageLightRows(db);
    if (currentChannel != newChannel && onHomepage(subnetId, deviceId, currentChannel, db))
        --homepage;
    if (!onHomepage(subnetId, deviceId, newChannel, db))
        ++homepage;
    return homepage <= AppProjectLimits::kHomepageLights;
}

QString AppProjectLimits::homepageLightsMessage()
{
    return tr("The number of lights in the homepage exceeds the limit(12)!");
}

QString AppProjectLimits::airConditionersMessage(const QString &roomName)
{
    return tr("The number of air conditioners in the %s exceeds the limit(2)!").replace(QLatin1String("%s"), roomName);
}

QString AppProjectLimits::floorHeatersMessage(const QString &roomName)
{
    return tr("The number of floor heaters in the %s exceeds the limit(2)!").replace(QLatin1String("%s"), roomName);
}
