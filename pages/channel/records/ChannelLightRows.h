#pragma once

#include <QList>
#include <QString>

class CppSQLite3DB;

// The app project's lights of a module's channels (tbl_project_light): the
// lights of the listed channels (with their colour rows, which share the
// light's id) replaced by one row per channel that has a room, each taking
// the smallest free light id, as one transaction. False when it was rolled
// back (the table is then as it was).
namespace ChannelLightRows {

struct Channel {
    int channel;
    QString remark;
    int room;      // -1: no light
};

// Light type of a module's channels: 0 on/off (relay modules and room
// control units), 1 dimmable.
int channelType(int deviceType);

bool replace(CppSQLite3DB &db, int subnet, int device, int deviceType, const QList<Channel> &channels);

} // namespace ChannelLightRows
