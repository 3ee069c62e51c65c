#include "editors/RowRecordEditor.h"

#include "controls/CommandVocabularyDb.h"
#include "database/vocabulary/OptionList.h"
#include "editors/ParameterColumns.h"

#include <cstring>

RowRecordEditor::RowRecordEditor(RowNumbering numbering, QWidget *parent)
    : CommandTableEditor(*this, parent)
    , m_numbering(numbering)
{
}

int RowRecordEditor::getTypeValue(const QString &typeText) const
{
    const CommandNumbering n = m_numbering == RowNumbering::Compact ? CommandNumbering::Compact
                                                                     : CommandNumbering::Sensor;
    const auto row = OptionList::commandTypes(n).byText(vocabularyDb(), typeText);
    return row ? row->value : 0;
}

CellSetup RowRecordEditor::parameterSetup(int column, const EditContext &context)
{
    const ColumnNumbering n = m_numbering == RowNumbering::Compact ? ColumnNumbering::Compact
                                                                    : ColumnNumbering::Sensor;
    return resolveParameterColumn(vocabularyDb(), column, ColumnContext(n, context));
}

void RowRecordEditor::setCommand(int row, unsigned char *record) const
{
    const QByteArray full = encodeRow(vocabularyDb(), rowTexts(row));
    const QByteArray rowRecord = full.mid(leadingBytes().size(), RowRecordSize).leftJustified(RowRecordSize, '\0');
    std::memcpy(record, rowRecord.constData(), RowRecordSize);
}

QByteArray RowRecordEditor::encodeRow(CppSQLite3DB &db, const CommandRowTexts &row) const
{
    RowRecordContext context;
    context.numbering = m_numbering;
    context.commandNoOffset = rowNumberOffset();
    context.deviceType = deviceType;
    return commandRecord(leadingBytes(), encodeRowRecord(db, row, context), framing().recordLength);
}

EasyCommand RowRecordEditor::easyCommandOf(const QByteArray &record, const QString &noText) const
{
    return easyCommandOfRecord(record.mid(leadingBytes().size()), RowRecordLayout, noText);
}
