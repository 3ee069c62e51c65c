#pragma once

// The editors of the parameter columns (Prm1..Prm4) of a command table's
// edited row, as pure resolvers: from the row's context (numbering, the Type
// and earlier parameter choices, the key's mode, the panel restriction) to
// the kind of editor, its range, suffix, warning and items, or a fixed text,
// or nothing at all. The engine applies the result to MultiListCtrl.

#include "editors/NumberingPolicy.h"

class CppSQLite3DB;

enum class ColumnNumbering { Key, Compact, Sensor };

struct ColumnContext {
    ColumnNumbering numbering = ColumnNumbering::Key;
    QString type;       // the Type editor's current text
    QString prm1, prm2, prm3; // current choices of the earlier parameter columns
    int prm2Index = -1; // current index of the Prm2 combo box; -1 without one
    int keyMode = 0;    // key numbering: the mode value of the opener's key
    bool panelRestricted = false; // key numbering: Panel Control without the panel's AC items

    ColumnContext() = default;
    ColumnContext(ColumnNumbering n, const EditContext &edit);
};

// column 4..7; any other column gives nothing.
CellSetup resolveParameterColumn(CppSQLite3DB &db, int column, const ColumnContext &context);
