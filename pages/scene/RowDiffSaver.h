#pragma once

// Worker code: the save of the scene and sequence dialogs. Rows are walked
// in table order; a changed row is written, and the walk stops at the first
// write the device did not accept (the write reports its own message). Every
// row the walk reached (a written one after its write) is handed to
// `reached`, which copies it back into the opener's table; table changes go
// through the Thread* wrappers, so they happen in the GUI thread.

#include <functional>

struct RowDiffSaver
{
    std::function<bool(int row)> changed;
    std::function<bool(int row)> write;
    std::function<void(int row, bool written)> reached;

    // True when every row was reached.
    bool run(int rows) const
    {
        for (int row = 0; row < rows; ++row) {
            const bool differs = changed && changed(row);
            if (differs && !write(row))
                return false;
            if (reached)
                reached(row, differs);
        }
        return true;
    }
};
