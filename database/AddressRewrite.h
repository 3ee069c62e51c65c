#pragma once

#include <QString>
#include <QVector>

class CppSQLite3DB;

// Carrying a changed bus address (subnet ID, device ID) into the tool
// database: the device's row of tbl_online moves to the new address and
// every app-project column pair that held the old address is rewritten, so
// that lights, scenes, water managers and the other app entries keep
// pointing at the same device.
//
// Which columns are rewritten comes from the table layout (database/Schema.h:
// the address pairs of the app-project tables); the few pairs that are not
// device addresses to follow are named in kKeptPairs in the .cpp. The
// homepage energy meter (tbl_project_power_meter, room_id 0) keeps its
// addresses as texts, several joined by "_", and is rewritten by the list
// rules of rewriteMeterTexts, each row on its own.

struct AddressChange {
    int newSubnet = 0;
    int newDevice = 0;
    unsigned short type = 0;
    int oldSubnet = 0;
    int oldDevice = 0;

    // The new pair differs from the old one in either value.
    bool changed() const { return newSubnet != oldSubnet || newDevice != oldDevice; }
};

namespace addressrewrite {

// One column pair rewritten with plain integer values.
struct RewrittenPair {
    QString table;
    QString subnetColumn;
    QString deviceColumn;
};

// The integer pairs an address change rewrites, in the order it rewrites
// them (tables alphabetically, pairs in column order). The homepage meter
// is not among them: it is rewritten by rewriteMeterTexts.
const QVector<RewrittenPair> &rewrittenPairs();

// The homepage meter's address texts of one row. Type 1 holds three
// addresses ("%d_%d_%d"), type 2 two ("%d_%d"), when both texts contain
// "_"; otherwise the row holds one address ("%d" each; texts that are not
// a plain number are left alone). Every address of the list equal to the
// old one (both IDs) becomes the new one; positions a text does not supply
// are not compared and are written as 0. Returns true and
// rewrites both texts when an address matched; otherwise leaves them as
// they are and returns false.
bool rewriteMeterTexts(int type, QString &subnetText, QString &deviceText, int oldSubnet, int oldDevice, int newSubnet,
                       int newDevice);

// Rewrites every listed pair and the homepage meter rows (each by its own
// id) from the old to the new address, in one transaction on db. Returns
// false, with nothing changed, when a statement failed. Nothing happens
// when the two addresses are equal.
bool rewriteProjectAddresses(CppSQLite3DB &db, int oldSubnet, int oldDevice, int newSubnet, int newDevice);

// The whole database part of an address change, in one transaction on db:
// the old address's row of tbl_online is deleted; when the address changed
// the new address's row too (a device that held it is forgotten); a row
// for the new address is inserted (status 1, the catalogue's model and
// description of the type, or "0X%04X" and an empty description for a type
// the catalogue lacks, info "%d-%d-%s", empty remark); and when the
// address changed the app-project tables are rewritten. Returns false, with
// nothing changed, when a statement failed.
bool moveDeviceAddress(CppSQLite3DB &db, const AddressChange &change);

// The catalogue texts of a device type (tbl_map_type), or "0X%04X" and an
// empty description when the catalogue has no row for it.
void catalogueTexts(CppSQLite3DB &db, unsigned short type, QString &model, QString &desc);

} // namespace addressrewrite
