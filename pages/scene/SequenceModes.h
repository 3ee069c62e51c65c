#pragma once

// The run modes of a sequence, as the tool database lists them (the mode
// rows of tbl_mode_data): the stored text shown for a mode byte, and the
// entries the mode editor offers. Modes travel by their code; a text is only
// looked up (bound) where a cell carries no code.

#include "database/vocabulary/OptionList.h"

namespace SequenceModes {

// The entries in list order.
QVector<OptionEntry> entries(CppSQLite3DB &db);
// The stored text of a mode byte, or the translated "Invalid" when the list
// has no such code.
QString text(CppSQLite3DB &db, int code);
// The code of a stored text; 0 when no entry has it.
int codeOfText(CppSQLite3DB &db, const QString &text);

} // namespace SequenceModes
