#include "SeedWriter.h"

#include "database/CppSQLite3DB.h"

#include <QMutexLocker>

void writeSeedRows(CppSQLite3DB &db, const SeedRows &seed)
{
    QMutexLocker locker(db.lock());
    const int columnCount = seed.columns.split(QLatin1Char(',')).size();
    QStringList marks;
    for (int i = 0; i < columnCount; ++i)
        marks << QStringLiteral("?");
    const QString insert = QStringLiteral("insert into %1(%2) values(%3)")
                               .arg(seed.table, seed.columns, marks.join(QLatin1Char(',')));
    const QString savepoint = QStringLiteral("seed_") + seed.table;

    const bool grouped = db.execDML(QStringLiteral("savepoint ") + savepoint);
    db.execDML(QStringLiteral("delete from ") + seed.table);
    for (const QVariantList &row : seed.rows) {
        Q_ASSERT(row.size() == columnCount);
        db.execDML(insert, row);
    }
    if (grouped)
        db.execDML(QStringLiteral("release ") + savepoint);
}
