#pragma once

// Shared fixture of the scene tests: the channel pages' fixture (simulated
// bus with the scenes module, prompt handler) and a module whose area 1 holds
// channels 1 and 2 and area 2 channel 3.
#include "channel/ChannelHarness.h"

#include "database/CppSQLite3DB.h"

#include <QComboBox>

namespace sctest {

using namespace chtest;

constexpr int kRelay = 41;    // type 428
constexpr int kDmx = 40;      // type 32
constexpr int kRelayType = 428;

inline QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

inline QJsonObject sceneModule()
{
    return QJsonObject{
        {"sysconfig", sysconfig(2, {1, 1, 2, 0})},
        {"area_remarks", QJsonArray{remark("Hall"), remark("")}},
        {"channel_remarks", QJsonArray{remark("Lamp"), remark("Spot"), remark("Fan"), remark("")}},
        {"scene_remarks", QJsonObject{{"1:1", remark("Bright", '\xff')}, {"1:2", remark("")}}},
        // Times 59 s, 3600 s, 65535 s; scene 3 carries no channel bytes.
        {"scenes", QJsonObject{{"1:1", QJsonObject{{"time", 59}, {"levels", "00010000"}}},
                               {"1:2", QJsonObject{{"time", 3600}, {"levels", "64000000"}}},
                               {"1:3", QJsonObject{{"time", 65535}, {"levels", ""}}},
                               {"2:1", QJsonObject{{"time", 5}, {"levels", "00006400"}}}}},
        {"silent_area_remarks", QJsonArray()},
        {"silent_channel_remarks", QJsonArray()},
        {"silent_scenes", QJsonArray()},
        {"silent_scene_remarks", QJsonArray()},
        {"silent_scene_writes", QJsonArray()},
        {"write_result:scene", 0xF8},
        {"write_result:onsite", 0xF8},
        {"resume_modes", "0001"},
        {"resume_scenes", "0705"},
        {"writes", QJsonArray()}};
}

// The texts of a selector's items, in order.
inline QStringList itemsOf(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The scene-number limit row of a device type.
inline void setChannelCount(int type, int count)
{
    gl_backupSqlite3db.execDML(QStringLiteral("delete from tbl_type_data where type=? and sub_type=0"), {type});
    if (count >= 0)
        gl_backupSqlite3db.execDML(
            QStringLiteral("insert into tbl_type_data(type,sub_type,model,number) values(?,0,'T',?)"), {type, count});
}

} // namespace sctest
