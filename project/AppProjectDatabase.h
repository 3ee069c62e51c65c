#pragma once

#include <QString>
#include <QStringList>

class CppSQLite3DB;

// The app project database files: creation in the current layout, the
// clearing before an export, the test for the other app flavour and the
// conversion of older or other-flavour databases. Each call opens its own
// connection on the app database and closes it before it returns; the tool
// database is read through gl_sqlite3db.

// Creates every one of the 46 tables that is missing (each new table with
// its default rows), all in one transaction; existing tables keep their
// columns and rows. True when afterwards every table exists. A file that is
// not an SQLite database is left untouched and gives false.
bool initNewProjectForApp(const QString &path);
bool initNewProjectForApp(CppSQLite3DB &db);

// True when the connection's file is an SQLite database that can be read.
bool isReadableDatabase(CppSQLite3DB &db);
// True when the connection's file holds all 46 tables.
bool hasAllAppTables(CppSQLite3DB &db);

// Empties the 23 exchanged tables and deletes, from the app's own tables
// with room columns, the rows of rooms the tool's project does not have
// (room 0, the homepage, always exists). All or nothing: false, with the
// file unchanged, when a statement fails or the tool's rooms cannot be read.
bool clearProjectForApp(const QString &path);
// The same on an open connection, inside the caller's transaction.
bool clearProjectForApp(CppSQLite3DB &db);

// True when number equals one of the texts read as base-10 integers.
bool isExistRoomId(const QStringList &rooms, int number);

// True when the project's database comes from the app flavour that keeps
// the light addresses as texts: tbl_Light declares SubnetID, DeviceID and
// Channel all with a text type. A missing file or table gives false.
bool isAndroidProjectForApp(const QString &name);
bool isAndroidProjectDatabase(const QString &path);

// Whether the project must be converted before it is read: its db_version
// in project.xml is present and not 7.2, or it is of the other flavour.
bool projectNeedsConversion(const QString &name);

// Rebuilds project NAME's database in the current layout: a new database
// NAME_hhmmss.db3 beside it (the time from the clock), the content copied in,
// and only when the new file holds all 46 tables does it replace NAME.db3
// and db_version become "7.2". On failure the original file and db_version
// stay as they were, the new file is removed and the result is false.
bool convertProjectForApp(const QString &name);

// Copies an older or other-flavour database into a database just created in
// the current layout: empties the new database's 46 tables, then copies
// every row of each table the old database has, column by column by name
// (a column the old table lacks gets 0 or the empty text), in one
// transaction. False (the new database unchanged) when the old file cannot
// be read or a statement fails. The flavour flag is taken but the old
// flavour's text addresses are copied as they stand.
bool importFromOldProjectForApp(const QString &oldPath, const QString &newPath, bool textAddresses);
