#include "CommandVocabularyDb.h"

#include "core/Globals.h"

#include <QCoreApplication>
#include <QThread>

CppSQLite3DB &vocabularyDb()
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        return gl_backupSqlite3db;
    return gl_sqlite3db;
}
