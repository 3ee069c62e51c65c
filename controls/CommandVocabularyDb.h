#pragma once

class CppSQLite3DB;

// The tool-database connection of the calling thread: the GUI connection
// (gl_backupSqlite3db) in the GUI thread, the worker connection
// (gl_sqlite3db) in any other thread.
CppSQLite3DB &vocabularyDb();
