#pragma once

#include "database/Schema.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// The layout of the mobile app's project database (layout 7.2) as data: the
// 46 tables in creation order, their columns and declared types, how the
// export's clearing treats each one, and the default rows of a new database.
// The create statements are the app's file format: names, type words and
// column order must not change.

namespace appschema {

using schema::ColumnType;

// The app's version of this layout, written "%.1f".
constexpr double kAppDatabaseVersion = 7.2;
QString appDatabaseVersionText(); // "7.2"

// What the clearing before an export does with a table.
enum class Clearing {
    Emptied,   // rewritten by every export
    RoomRows,  // the app's own rows: those of rooms the tool no longer has go
    Kept,      // left as it is
};

// An app table: its columns spell their types the app's way (INTEGER,
// TEXT, float) and it has no row id. createStatement() gives
// "create table <name>(<col> <type>,...)".
struct AppTable : schema::Table {
    Clearing clearing = Clearing::Kept;
    // For RoomRows: the columns that hold room numbers. A row goes when one
    // of them names a room that does not exist.
    QStringList roomColumns;
};

// The rows a table gets in the run that creates it.
struct DefaultRows {
    QStringList columns;
    QVector<QVariantList> rows;
};

// The 46 tables in creation order.
const QVector<AppTable> &appTables();
// The table of that exact name, or nullptr.
const AppTable *appTable(const QString &name);
QStringList appTableNames();

// The default rows of a newly created table (tbl_Room, tbl_HomepageFunction);
// an empty set for the others.
const DefaultRows &defaultRows(const QString &table);

} // namespace appschema
