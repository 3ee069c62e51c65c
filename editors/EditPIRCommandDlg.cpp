#include "editors/EditPIRCommandDlg.h"

#include "controls/CommandVocabularyDb.h"
#include "database/vocabulary/OptionList.h"
#include "editors/ParameterColumns.h"
#include "editors/records/RowRecord.h"

namespace {

const int kRecordLength = 10;

} // namespace

EditPIRCommandDlg::EditPIRCommandDlg(QWidget *parent)
    : CommandTableEditor(*this, parent)
{
    setObjectName(QStringLiteral("EditPIRCommandDlg"));
    setWindowTitle(tr("Command"));
}

QStringList EditPIRCommandDlg::initType()
{
    QStringList names;
    for (const OptionEntry &e : OptionList::commandTypes(CommandNumbering::Compact).entries(vocabularyDb()))
        if (e.value < 20)
            names << e.item;
    return names;
}

int EditPIRCommandDlg::getTypeValue(const QString &typeText) const
{
    const auto row = OptionList::commandTypes(CommandNumbering::Compact).byText(vocabularyDb(), typeText);
    return row ? row->value : 0;
}

CellSetup EditPIRCommandDlg::parameterSetup(int column, const EditContext &context)
{
    ColumnContext c(ColumnNumbering::Compact, context);
    return resolveParameterColumn(vocabularyDb(), column, c);
}

QByteArray EditPIRCommandDlg::encodeRow(CppSQLite3DB &db, const CommandRowTexts &row) const
{
    RowRecordContext context;
    context.numbering = RowNumbering::Compact;
    context.commandNoOffset = -1;
    context.deviceType = deviceType;
    const QByteArray leading{1, '\0'};
    return commandRecord(leading + char(quint8(actionType)), encodeRowRecord(db, row, context), kRecordLength);
}

EasyCommand EditPIRCommandDlg::easyCommandOf(const QByteArray &record, const QString &noText) const
{
    return easyCommandOfRowRecord(record.mid(2), noText);
}

WriteFraming EditPIRCommandDlg::framing() const
{
    WriteFraming f;
    f.opcode = 0xD80A;
    f.recordLength = kRecordLength;
    return f;
}
