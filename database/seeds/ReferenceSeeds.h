#pragma once

#include "core/base/Globals.h"
#include "database/CppSQLite3DB.h"

// The seeders of the sixteen reference tables, each named after its table.
// Each empties its table and inserts the table's fixed rows in their stored
// order (readers that list a table without "order by" rely on it).
void initTableMapType(CppSQLite3DB &db = gl_sqlite3db);
void initTableTypeData(CppSQLite3DB &db = gl_sqlite3db);
void initTableChannel(CppSQLite3DB &db = gl_sqlite3db);
void initTableFntType(CppSQLite3DB &db = gl_sqlite3db);
void initTableFntPrm1(CppSQLite3DB &db = gl_sqlite3db);
void initTableComP2Item(CppSQLite3DB &db = gl_sqlite3db);
void initTableComP3Item(CppSQLite3DB &db = gl_sqlite3db);
void initTableServerIp(CppSQLite3DB &db = gl_sqlite3db);
void initTableDomain(CppSQLite3DB &db = gl_sqlite3db);
void initTableTimeZone(CppSQLite3DB &db = gl_sqlite3db);
void initTableModeData(CppSQLite3DB &db = gl_sqlite3db);
void initTableTemperatureRange(CppSQLite3DB &db = gl_sqlite3db);
void initTableAirconditionerControl(CppSQLite3DB &db = gl_sqlite3db);
void initTableAirconditionerControlPrm1Item(CppSQLite3DB &db = gl_sqlite3db);
void initTableZigbeeGateway(CppSQLite3DB &db = gl_sqlite3db);
void initTableLanguage(CppSQLite3DB &db = gl_sqlite3db);

// The catalogue's model text of a device type, from the seed data itself
// (empty when the catalogue does not list the type). The type-data and
// channel tables carry the same texts.
QString catalogueModel(unsigned type);
