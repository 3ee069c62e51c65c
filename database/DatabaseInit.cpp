#include "DatabaseInit.h"

#include "CppSQLite3DB.h"
#include "core/Config.h"
#include "core/Globals.h"

#include <QFile>

QString toolDatabasePath()
{
    return gl_curPath + QStringLiteral("/database/voq.db3");
}

void initDatabase()
{
    const QString path = toolDatabasePath();
    const bool existed = QFile::exists(path);
    gl_sqlite3db.setDbName(path);
    gl_backupSqlite3db.setDbName(path);
    // The first statement opens (and so creates) the file; it holds
    // passwords, so only its owner may read it.
    gl_sqlite3db.tableExists(QStringLiteral("tbl_version"));
    if (!existed)
        makeOwnerOnly(path);
}
