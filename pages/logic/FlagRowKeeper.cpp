#include "FlagRowKeeper.h"

#include "database/AppProjectIds.h"
#include "database/CppSQLite3DB.h"

namespace {
constexpr int kLogicFlagType = 6;

bool insertRow(CppSQLite3DB &db, int subnet, int device, const FlagRowInput &flag)
{
    const int id = getUniversalSwitchId(db);
    return db.execDML(QStringLiteral("insert into tbl_project_universal_switch(universal_switch_id,remark,subnet_id,"
                                     "device_id,universal_switch_no,type,room_id) values(?,?,?,?,?,?,?)"),
                      {id, flag.comment, subnet, device, flag.number, kLogicFlagType, flag.room});
}

bool rowExists(CppSQLite3DB &db, int subnet, int device, int number)
{
    SqlCursor q = db.execQuery(QStringLiteral("select universal_switch_id from tbl_project_universal_switch where subnet_id=? and "
                                              "device_id=? and universal_switch_no=? and type=?"),
                               {subnet, device, number, kLogicFlagType});
    return q.next();
}
} // namespace

FlagRowResult keepFlagRows(CppSQLite3DB &db, int subnet, int device, bool valid, const FlagRowInput &a,
                           const FlagRowInput &b)
{
    FlagRowResult result;
    result.roomA = a.room;
    result.roomB = b.room;
    result.ok = db.transaction([&] {
        if (!db.execDML(QStringLiteral("delete from tbl_project_universal_switch where subnet_id=? and device_id=? "
                                       "and (universal_switch_no=? or universal_switch_no=?) and type=?"),
                        {subnet, device, a.number, b.number, kLogicFlagType}))
            return false;
        if (!valid || (!a.checked && !b.checked)) {
            result.roomA = result.roomB = -1;
            return true;
        }
        if (a.room > 0 && a.checked) {
            if (!insertRow(db, subnet, device, a))
                return false;
        } else {
            result.roomA = -1;
        }
        if (b.room > 0 && b.checked) {
            if (rowExists(db, subnet, device, b.number)) {
                // Both flags name one switch: it keeps flag A's room.
                if (a.room > 0 && a.room != b.room)
                    result.roomB = a.room;
            } else if (!insertRow(db, subnet, device, b)) {
                return false;
            }
        } else {
            result.roomB = -1;
        }
        return true;
    });
    return result;
}

int flagRowRoom(CppSQLite3DB &db, int subnet, int device, int number)
{
    SqlCursor q = db.execQuery(QStringLiteral("select room_id from tbl_project_universal_switch where subnet_id=? "
                                              "and device_id=? and universal_switch_no=? and type=?"),
                               {subnet, device, number, kLogicFlagType});
    if (!q.next())
        return -1;
    return q.value(0).toInt();
}
