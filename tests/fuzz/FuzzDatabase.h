#pragma once

// Both tool-database connections of a fuzz target on a scratch file, opened
// before fuzzing starts and closed when the process ends (while Qt's list of
// connections still exists, so nothing is left to the process exit).

#include "core/Globals.h"
#include "database/CppSQLite3DB.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>

inline void useScratchDatabases(const char *name)
{
    static QString path;
    path = QDir::tempPath() + QStringLiteral("/voq_fuzz_%1_%2.db3")
                                  .arg(QLatin1String(name)).arg(QCoreApplication::applicationPid());
    gl_sqlite3db.setDbName(path);
    gl_backupSqlite3db.setDbName(path);
    gl_sqlite3db.open();
    gl_backupSqlite3db.open();
    std::atexit([] {
        gl_sqlite3db.close();
        gl_backupSqlite3db.close();
        QFile::remove(path);
    });
}
