#pragma once

#include <QList>

#include <functional>

#include "database/AddressRewrite.h"

class CppSQLite3DB;
class MainPlatform;

// The main window's part of a device's address change (hub signal
// signalsUpdateAddress, queued into the GUI thread). The main window's
// slotUpdateAddress is
//
//   propagateAddressChange(gl_backupSqlite3db,
//                          {newSubnet, newDevice, type, oldSubnet, oldDevice},
//                          deviceWindows, [this](int s, int d) { closeDlg(s, d); });
//   updateList();
//
// When the address changed, the window open under the new address is
// closed through closeWindow (a device that held the address is gone);
// the first window in windows (empty entries skipped) whose record holds
// the old address takes the new one, its title and pages unchanged. Then
// the database follows in one transaction (addressrewrite::moveDeviceAddress):
// the tbl_online row moves and every app-project address pair and
// homepage-meter text naming the old address names the new one. Returns
// false when the database part failed (and was rolled back).
bool propagateAddressChange(CppSQLite3DB &db, const AddressChange &change, const QList<MainPlatform *> &windows,
                            const std::function<void(int subnet, int device)> &closeWindow);
