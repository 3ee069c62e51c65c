#include "AreaProjectRows.h"

#include "database/AppProjectIds.h"
#include "database/CppSQLite3DB.h"

namespace AreaProjectRows {

bool mirrorArea(CppSQLite3DB &db, int subnet, int device, int area, const QString &remark)
{
    return db.transaction([&] {
        if (!db.execDML(QStringLiteral("delete from tbl_project_area where subnet_id=? and device_id=? and area_no=?"),
                        {subnet, device, area}))
            return false;
        if (remark.isEmpty())
            return true;
        const int id = getAreaId(db);
        return db.execDML(QStringLiteral("insert into tbl_project_area(area_id,subnet_id,device_id,area_no,area_remark,"
                                         "scene_type) values(?,?,?,?,?,?)"),
                          {id, subnet, device, area, remark, kAreaSceneType});
    });
}

} // namespace AreaProjectRows
