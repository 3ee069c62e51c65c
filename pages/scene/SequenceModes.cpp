#include "SequenceModes.h"

#include "records/SequenceRecords.h"

namespace SequenceModes {

QVector<OptionEntry> entries(CppSQLite3DB &db)
{
    return OptionList::modes(SequenceRecords::kModeList).entries(db);
}

QString text(CppSQLite3DB &db, int code)
{
    const auto entry = OptionList::modes(SequenceRecords::kModeList).byCode(db, code);
    return entry ? entry->item : SequenceRecords::invalidText();
}

int codeOfText(CppSQLite3DB &db, const QString &text)
{
    const auto entry = OptionList::modes(SequenceRecords::kModeList).byText(db, text);
    return entry ? entry->value : 0;
}

} // namespace SequenceModes
