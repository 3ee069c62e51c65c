#pragma once

#include "database/Schema.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <initializer_list>

// The exchange between the tool's project tables (tbl_project_*) and one
// project's app database: 23 table steps, each described as data and run by
// one engine in both directions.
//
// Both calls first make sure the app database opens and holds every table
// (creating missing ones), and only then change anything. An export writes
// the app database in one transaction, an import the tool database (through
// gl_sqlite3db) in one: a statement that fails rolls everything back and the
// call returns false. Run them on the worker thread.

// Writes the tool's project into the app database at path: the 23
// exchanged tables are rewritten, the app's own tables lose the rows of
// rooms the tool does not have.
bool exportToProjectForApp(const QString &path);

// Replaces the tool's project with the content of the app database at path
// (a missing file is created with the default content first). The 22 tool
// tables of the exchange and tbl_project_universal_switch are emptied and
// refilled; areas, scenes, security easy commands and relay shutters stay.
bool importFromProjectForApp(const QString &path);

// A project switch: the tool's project goes into the project left, then the
// project opened is converted when it needs it and read into the tool's
// tables. Stops at the first step that fails (false); when the export
// failed, nothing was read. A caller that has already named the opened
// project current puts the left one back on false.
bool switchAppProject(const QString &left, const QString &opened);

// Before projects are packed (file export, upload): converts each listed
// project that needs it and, when the current project is listed, writes the
// tool's project into it. False at the first step that fails.
bool prepareAppProjectsForPacking(const QStringList &projects, const QString &current);

namespace appexchange {

enum class Direction { Export, Import };

// How the export fills the app table's `ID` column.
enum class IdRule {
    None,        // the table has none
    Running,     // 1, 2, 3... per table in reading order
    Rooms,       // 0, 1, 2... over the rooms in ascending room_id
    LightNumber, // a new number for rgb 0 or 1, the previous row's for rgb 2 to 4
};

// An app column and the tool column it is exchanged with, where their names
// differ by more than case and underscores.
struct ColumnPair {
    const char *app;
    const char *tool;
};

class SourceRow;
// A rule beyond the column pairs: gets the source row and sets the target
// columns it names.
using StepHook = void (*)(Direction direction, const SourceRow &row, QVariantMap &target);

struct Step {
    const char *toolTable;
    const char *appTable;
    // Appended to "select * from <tool table>" by the export.
    const char *exportSelection;
    IdRule idRule;
    std::initializer_list<ColumnPair> pairs;
    // Target columns without a source that are written 0: app columns on
    // export, tool columns on import.
    std::initializer_list<const char *> exportZeros;
    std::initializer_list<const char *> importZeros;
    // The target columns the hook sets.
    StepHook hook;
    std::initializer_list<const char *> hookColumns;
    // The import adds the default network row after this step when the
    // tool table has none.
    bool networkCheckAfterImport;
};

// The 23 steps in the order both directions run them.
const QVector<Step> &steps();

// The tool tables an import empties, in order.
QStringList importEmptiedTables();

// Target columns that no pair, name match, constant, hook or id rule
// fills ("tbl_X.Column (export)"); empty when every step is complete.
QStringList unmappedColumns();

// One row of a source query, read by column name (without regard to case).
class SourceRow
{
public:
    virtual ~SourceRow() = default;
    // The stored value, or an invalid QVariant when the table has no such column.
    virtual QVariant value(const QString &column) const = 0;
    int integer(const QString &column) const;
    QString text(const QString &column) const;
};

} // namespace appexchange
