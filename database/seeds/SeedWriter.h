#pragma once

#include <QString>
#include <QVariantList>
#include <QVector>

class CppSQLite3DB;

// The fixed content of one reference table: its name, the columns each row
// sets (as written in the insert, keywords bracketed) and the rows in their
// stored order.
struct SeedRows {
    QString table;
    QString columns;
    QVector<QVariantList> rows;
};

// Replaces the whole content of a reference table: deletes every row, then
// inserts the rows one statement each, every value bound, in their order.
// A failing statement leaves its log line and the next one runs. The
// statements run inside one savepoint, so a fresh seed costs one commit and
// the seeder nests inside a caller's transaction.
void writeSeedRows(CppSQLite3DB &db, const SeedRows &seed);
