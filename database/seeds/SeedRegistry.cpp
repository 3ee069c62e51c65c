#include "database/Seeders.h"

#include <cstring>

// The reference tables' seeders are registered here as they are written.
const QVector<TableSeeder> &referenceTableSeeders()
{
    static const QVector<TableSeeder> seeders = {};
    return seeders;
}

const TableSeeder *seederFor(const char *table)
{
    for (const TableSeeder &s : referenceTableSeeders())
        if (std::strcmp(s.table, table) == 0)
            return &s;
    return nullptr;
}
