#include "editors/records/KeyCommandRecord.h"

#include "controls/CellText.h"
#include "database/vocabulary/OptionList.h"
#include "editors/records/CellRead.h"

QByteArray encodeKeyCommand(CppSQLite3DB &db, const CommandRowTexts &row, const KeyRecordContext &context,
                            const KeyRecordWords &words)
{
    QByteArray out(KeyRecordSize, '\0');
    auto set = [&out](int byte, int value) { out[byte] = char(quint8(value & 0xFF)); };
    set(0, context.currentKey);
    set(1, CellText::toInt(row.no()) + context.commandNoOffset);
    // A text of no row is encoded by the "Invalid Switch" rule with type 0.
    const auto type = OptionList::commandTypes(CommandNumbering::Key).byText(db, row.type());
    set(2, type ? type->value : 0);
    set(3, CellRead::number(row.cells[2]));
    set(4, CellRead::number(row.cells[3]));
    ParameterContext parameters;
    parameters.dialect = ParameterDialect::Key;
    parameters.deviceType = context.deviceType;
    parameters.firmware = context.firmware;
    parameters.words = words;
    encodeParameters(db, type ? type->item : QStringLiteral("Invalid Switch"), row, parameters, out, 5);
    return out;
}
