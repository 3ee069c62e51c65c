#pragma once

#include <QList>
#include <QPair>
#include <QString>

class CppSQLite3DB;

// The app project's rows of a DMX controller's area scenes
// (tbl_project_scene, scene_type 2): for every given scene the old row of
// (subnet, device, area, scene) is deleted and, for a named scene, one row
// inserted under the next free scene id; all of it one transaction. False
// when it was rolled back (the table is then as it was).
namespace SceneProjectRows {

constexpr int kMirroredDeviceType = 32;   // the 48-channel DMX controller
constexpr int kAreaSceneType = 2;

bool mirrorScenes(CppSQLite3DB &db, int subnet, int device, int area, const QList<QPair<int, QString>> &scenes);

} // namespace SceneProjectRows
