#include "OnlineDeviceRows.h"

#include "database/CppSQLite3DB.h"

bool moveOnlineDevice(CppSQLite3DB &db, int newSubnet, int newDevice, int oldSubnet, int oldDevice)
{
    if (newSubnet == oldSubnet && newDevice == oldDevice)
        return true;
    return db.transaction([&] {
        bool present = false;
        {
            SqlCursor rows = db.execQuery(QStringLiteral("select 1 from tbl_online where subnet_id=? and dev_id=?"),
                                          {oldSubnet, oldDevice});
            present = rows.next();
        }
        if (!present)
            return true;
        return db.execDML(QStringLiteral("delete from tbl_online where subnet_id=? and dev_id=?"),
                          {newSubnet, newDevice})
            && db.execDML(QStringLiteral("update tbl_online set subnet_id=?,dev_id=?,"
                                         "info=printf('%d-%d-%s',?,?,ifnull(model,'')) "
                                         "where subnet_id=? and dev_id=?"),
                          {newSubnet, newDevice, newSubnet, newDevice, oldSubnet, oldDevice});
    });
}
