#pragma once

#include <QString>
#include <QVariantList>
#include <QVector>

#include "Seeders.h"

class CppSQLite3DB;

// Path of the tool database below the application folder.
QString toolDatabasePath();

// The layout and seed version of this build, and its stored text ("10.93").
constexpr float kDatabaseVersion = 10.93f;
QString databaseVersionText();

// Brings voq.db3 into the current layout at start: points both tool
// connections at it, creates the missing tables (each reference table
// created and seeded in one transaction, each table with default rows
// created and filled in one transaction), replaces the three tables whose
// layout changed, restores the default rows, loads the network settings
// into the gl_net_* globals, trims the gateway history to the ten latest
// and upgrades the data of an older database (upgradeDatabase).
void initDatabase();

// Reseeds every reference table (each in one transaction) and rewrites the
// version row when the stored version is below this build's; empties the
// curtain table of a database older than 10.59. Nothing happens when
// tbl_version has no row.
void upgradeDatabase();

// The seeders that initDatabase and upgradeDatabase run. By default the
// registry (referenceTableSeeders()); tests put in their own, nullptr goes
// back to the registry.
void setReferenceSeeders(const QVector<TableSeeder> *seeders);
const QVector<TableSeeder> &activeReferenceSeeders();

// The app project's default rows, also put back by the new-project task.
void insertDefaultProjectNetwork(CppSQLite3DB &db);
void insertDefaultProjectRooms(CppSQLite3DB &db);
void insertDefaultProjectScenes(CppSQLite3DB &db);
// The project network row, when the table has none.
void restoreProjectNetworkRow(CppSQLite3DB &db);

// The network settings in memory: mode 0 and empty texts.
void resetNetworkGlobals();

// The six values of the tbl_network row (net_style, server_ip,
// domain_name, ip_port_mac, password, host_ip) from the network globals;
// texts never set are stored as empty texts, not NULL.
QVariantList networkRowFromGlobals();
