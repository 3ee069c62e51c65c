#pragma once

class CppSQLite3DB;

// Moves a re-addressed device's row of the device list (tbl_online) to its
// new address, in one transaction: a row already at the new address is
// replaced, and the info text becomes "<subnet>-<device>-<model>". Does
// nothing when no row is at the old address (the move was already made),
// so it may run once per confirmed address change from any caller.
// Returns false when a statement failed (the transaction is rolled back).
bool moveOnlineDevice(CppSQLite3DB &db, int newSubnet, int newDevice, int oldSubnet, int oldDevice);
