#include "ChannelLightRows.h"

#include "database/AppProjectIds.h"
#include "database/CppSQLite3DB.h"
#include "database/QueryHelpers.h"

#include <QSet>

namespace ChannelLightRows {

int channelType(int deviceType)
{
    static const QSet<int> onOff{424, 426, 428, 440, 7098, 7099, 32811, 32813, 32827};
    return onOff.contains(deviceType) ? 0 : 1;
}

bool replace(CppSQLite3DB &db, int subnet, int device, int deviceType, const QList<Channel> &channels)
{
    return db.transaction([&] {
        for (const Channel &c : channels) {
            QStringList ids;
            getValuesFromDb(SqlStatement("select distinct light_id from tbl_project_light where subnet_id=? and "
                                         "device_id=? and channel=?",
                                         {subnet, device, c.channel}),
                            QStringLiteral("light_id"), ids, db);
            for (const QString &id : ids) {
                if (!db.execDML(QStringLiteral("delete from tbl_project_light where light_id=?"), {id.toInt()}))
                    return false;
            }
        }
        const int type = channelType(deviceType);
        for (const Channel &c : channels) {
            if (c.room < 0)
                continue;
            const int id = getLightId(db);
            if (!db.execDML(QStringLiteral("insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,"
                                           "device_id,channel,icon_name_of_light_on,icon_name_of_light_off,brightness,"
                                           "us_id,fade,rgb,original_type,version,room_id) "
                                           "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                            {id, type, c.remark, subnet, device, c.channel, QStringLiteral("light_01_on"),
                             QStringLiteral("light_01_off"), 0, 0, 0, 0, 0, QString(""), c.room}))
                return false;
        }
        return true;
    });
}

} // namespace ChannelLightRows
