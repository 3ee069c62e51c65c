#pragma once

#include <QString>
#include <QVariant>

#include "core/base/Globals.h"
#include "database/CppSQLite3DB.h"

class CppSQLite3DB;

// Loading a tool-project file (a .db3 copy of the tool database) into the
// tool database: its device list, its network settings and its 27
// app-project tables replace what the tool database held.
//
// Two layouts are read. A file holding a table named tbl_Help is of the
// older layout: its device list is tbl_OnLine (Status, SubNetID, DevID,
// Type, Info, Model, Remark, Desc) and its network settings tbl_Network
// (CommunicationStyle, ServerIPAddress, DomainName, IPPORTMac, IPPORTPsw,
// LocalIPAddress). Any other file has the tool database's own tables.
// The app-project tables are read alike in both, column by column by name,
// as the layout (database/Schema.h) declares them: integers as 32-bit
// numbers, texts unchanged, floats in single precision rounded to six
// decimals; a missing column, a NULL or a text that is no number reads as
// 0, empty text or 0.0. Rows get new ids in the order they are copied.
//
// A file whose version (tbl_version) is below 10.59 is brought up to date
// on the copied rows: its curtains are not taken, and its room 0 is
// replaced by the homepage room (0, 0, "room_1", "homepage"). The version
// is read once, before either decision. The file itself is opened
// read-only and never written.
//
// The file is checked first: it opens, is a database, and holds the device
// list and the network table of its layout, each with every column read
// above (a database that only shares a table name is no tool project).
// Every subnet and device ID must lie within 0-255 (else the file is
// refused, naming the row), and a device's remark is cut, at a character
// boundary, to the 20 UTF-8 bytes a device keeps. Then the file is read
// whole, then written to the tool database in one transaction: a failure anywhere leaves the tool database and the network
// settings in memory as they were. The tool database itself is refused as
// a source.

enum class ImportStatus {
    Ok,
    SameAsToolDatabase, // the path names the tool database file
    CannotOpen,         // missing or unreadable file
    NotADatabase,       // not an SQLite database, or damaged
    NotAToolProject,    // a database without the tables of a tool project
    AddressOutOfRange,  // a subnet or device ID outside 0-255 (see ImportResult::fault)
    ReadFailed,         // a statement on the file failed
    WriteFailed,        // a statement on the tool database failed
};

// Where a value of the file is refused.
struct ImportRowFault {
    QString table;  // the source's table name
    int row = 0;    // from 1, in the source's stored order
    QString column;
    int value = 0;
};

struct ImportResult {
    ImportStatus status = ImportStatus::Ok;
    QString detail; // the driver's error, for the log
    ImportRowFault fault;
    bool ok() const { return status == ImportStatus::Ok; }
};

// The version below which the curtains and room 0 of a file are migrated.
constexpr float kImportMigrationVersion = 10.59f;

// Worker thread: imports the file at path into db (the worker connection).
// Sets the gl_net_* network settings from the file (or to mode 0 with
// empty texts when it has none) only when the import succeeded.
ImportResult importDatabase(const QString &path, CppSQLite3DB &db = gl_sqlite3db);

// The conversions of the import, one value at a time.
int importInteger(const QVariant &value);
QString importText(const QVariant &value);
double importFloat(const QVariant &value);
// A version text as a single-precision number; not a number gives 0.
float importVersion(const QVariant &value);

// True when the two paths name the same existing file (also through links).
bool isSameFile(const QString &a, const QString &b);
