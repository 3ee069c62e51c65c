#include "SceneProjectRows.h"

#include "database/AppProjectIds.h"
#include "database/CppSQLite3DB.h"

namespace SceneProjectRows {

bool mirrorScenes(CppSQLite3DB &db, int subnet, int device, int area, const QList<QPair<int, QString>> &scenes)
{
    if (scenes.isEmpty())
        return true;
    return db.transaction([&] {
        for (const auto &scene : scenes) {
            if (!db.execDML(QStringLiteral("delete from tbl_project_scene where subnet_id=? and device_id=? and "
                                           "area_no=? and scene_no=? and scene_type=?"),
                            {subnet, device, area, scene.first, kAreaSceneType}))
                return false;
            if (scene.second.isEmpty())
                continue;
            const int id = getSceneId(db);
            if (!db.execDML(QStringLiteral("insert into tbl_project_scene(scene_id,subnet_id,device_id,area_no,"
                                           "scene_no,scene_remark,scene_type) values(?,?,?,?,?,?,?)"),
                            {id, subnet, device, area, scene.first, scene.second, kAreaSceneType}))
                return false;
        }
        return true;
    });
}

} // namespace SceneProjectRows
