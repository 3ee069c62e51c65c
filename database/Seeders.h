#pragma once

#include <QVector>

class CppSQLite3DB;

// The seeder of one reference table: empties the table and inserts its fixed
// rows, in their stored order, on the given connection.
struct TableSeeder {
    const char *table;
    void (*seed)(CppSQLite3DB &db);
};

// Every reference table's seeder, in the order a full reseed runs them.
const QVector<TableSeeder> &referenceTableSeeders();

// The seeder registered for a table, or nullptr.
const TableSeeder *seederFor(const char *table);
