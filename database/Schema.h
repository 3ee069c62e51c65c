#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The layout of the tool database voq.db3 as data: every table with its
// columns, in the order the tables are created. Creation, the name checks of
// start-up, clearing and the copying of app-project rows all walk this list.
// The create statements are a file format (tool-project files are copies of
// the database): names, types and column order must not change.

namespace schema {

enum class ColumnType { Integer, Text, Float };

// How a layout spells its column types: the tool's own words ("integer",
// "nvarchar", "float") or the mobile app's project database ("INTEGER",
// "TEXT", "float").
enum class TypeWords { Tool, App };

// Which half of a bus address (subnet ID, device ID) a column holds.
enum class AddressRole { None, Subnet, Device };

struct Column {
    QString name;
    ColumnType type = ColumnType::Integer;
    bool primaryKey = false;     // only `id`, the row id
    bool defaultZero = false;    // declared "default 0"
    // Address pairs: a column `<p>subnet_id` and a column `<p>device_id`
    // (or `<p>dev_id`) of the same table form one address; addressPair is
    // the prefix p ("" for the plain pair), role says which half. Columns
    // outside a complete pair have role None.
    AddressRole role = AddressRole::None;
    QString addressPair;
    // Texts that can carry several values joined by "_voq777_" (the energy
    // meter rows keep their addresses this way).
    bool joinedValues = false;
    TypeWords words = TypeWords::Tool;

    QString sqlName() const;     // `[index]` for the keyword column
    QString declaration() const; // e.g. "subnet_id integer"
};

// A column from its compact form: "name" an integer column, "name:t" text,
// "name:f" float, "name:d0" an integer declared "default 0".
Column parseColumn(const char *text, TypeWords words = TypeWords::Tool);

enum class TableGroup {
    Tool,        // device list, network, settings, user tables
    Reference,   // fixed reference data, filled by a seeder
    AppProject,  // the mobile app's project (tbl_project_*)
};

struct Table {
    QString name;
    TableGroup group = TableGroup::Tool;
    QVector<Column> columns;

    QString createStatement() const;
    const Column *column(const QString &name) const; // exact name
    QStringList columnNames() const;
    // The columns other than the row id, in order.
    QVector<Column> dataColumns() const;
    // "insert into <table>(<data columns>) values(?,...)": one bound value
    // per data column, in order.
    QString insertStatement() const;
    // "select <data columns> from <table> order by id".
    QString selectStatement() const;

    struct AddressPair {
        QString prefix;   // "" for subnet_id/device_id, "zone_" and so on
        int subnetColumn; // index into columns
        int deviceColumn;
    };
    // Every complete address pair of the table, in column order.
    QVector<AddressPair> addressPairs() const;
};

// The 51 tables in creation order.
const QVector<Table> &tables();

// The table of that exact name, or nullptr.
const Table *table(const QString &name);

bool isKnownTable(const QString &name);
bool isKnownColumn(const QString &table, const QString &column);

// Names of one group, in creation order.
QStringList tableNames(TableGroup group);

// The 27 app-project tables in the order clearDatabase empties them
// (alphabetical, unlike the creation order).
QStringList appProjectClearOrder();

} // namespace schema
