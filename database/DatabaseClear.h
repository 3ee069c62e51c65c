#pragma once

#include "core/base/Globals.h"
#include "database/CppSQLite3DB.h"

class CppSQLite3DB;

// Empties what belongs to one tool project: the device list, the network
// settings (back to the default row, mode 0, and the gl_net_* globals with
// it) and every app-project table, in one transaction. Search results,
// gateway history, subnet filter, version row, IR remotes and the reference
// tables keep their rows. The caller puts back the project rows it needs.
// Returns false when a statement or the transaction failed.
bool clearDatabase(CppSQLite3DB &db = gl_sqlite3db);
