#pragma once

// The app project's rows of a logic's two flags (tbl_project_universal_switch,
// type 6): after a save, a flag has a row only when it is checked in a valid
// logic and has a room. One transaction on the given connection.

#include <QString>

class CppSQLite3DB;

struct FlagRowInput {
    int number = 0;     // universal switch number
    bool checked = false;
    int room = -1;      // room id, -1 none
    QString comment;
};

struct FlagRowResult {
    bool ok = false;    // the transaction was committed
    int roomA = -1;     // what the flags' room choices show afterwards
    int roomB = -1;
};

FlagRowResult keepFlagRows(CppSQLite3DB &db, int subnet, int device, bool valid, const FlagRowInput &a,
                           const FlagRowInput &b);

// The room of a flag's row, -1 when it has none.
int flagRowRoom(CppSQLite3DB &db, int subnet, int device, int number);
