#include "ToolProjectAddress.h"

#include "database/CppSQLite3DB.h"
#include "device/MainPlatform.h"

bool propagateAddressChange(CppSQLite3DB &db, const AddressChange &change, const QList<MainPlatform *> &windows,
                            const std::function<void(int, int)> &closeWindow)
{
    if (change.changed() && closeWindow)
        closeWindow(change.newSubnet, change.newDevice);
    if (change.changed()) {
        for (MainPlatform *w : windows) {
            if (!w || w->subnetId != change.oldSubnet || w->deviceId != change.oldDevice)
                continue;
            w->subnetId = change.newSubnet;
            w->deviceId = change.newDevice;
            break;
        }
    }
    return addressrewrite::moveDeviceAddress(db, change);
}
