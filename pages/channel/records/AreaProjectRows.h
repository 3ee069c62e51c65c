#pragma once

#include <QString>

class CppSQLite3DB;

// The app project's row of a DMX controller's area (tbl_project_area): the
// old row of (subnet, device, area) deleted and, for a named area, one row
// inserted with the smallest free area id, as one transaction. False when
// the transaction was rolled back (the table is then as it was).
namespace AreaProjectRows {

constexpr int kMirroredDeviceType = 32;   // the 48-channel DMX controller
constexpr int kAreaSceneType = 2;

bool mirrorArea(CppSQLite3DB &db, int subnet, int device, int area, const QString &remark);

} // namespace AreaProjectRows
