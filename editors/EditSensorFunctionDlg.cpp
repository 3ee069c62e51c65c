#include "editors/EditSensorFunctionDlg.h"

#include "controls/CommandVocabularyDb.h"
#include "core/Globals.h"
#include "core/bus/DeviceInfo.h"
#include "database/vocabulary/OptionList.h"
#include "editors/ParameterColumns.h"
#include "editors/records/RowRecord.h"

namespace {

// The 10-function sensor executes UPB commands from this firmware on.
const int kUpbGatedType = 309;
const float kUpbFirmware = 2.12f;

} // namespace

EditSensorFunctionDlg::EditSensorFunctionDlg(QWidget *parent)
    : CommandTableEditor(*this, parent)
{
    setObjectName(QStringLiteral("EditSensorFunctionDlg"));
    setWindowTitle(tr("Edit Key Function"));
}

QStringList EditSensorFunctionDlg::initType()
{
    QStringList names = OptionList::commandTypes(CommandNumbering::Sensor).texts(vocabularyDb());
    if (deviceType == kUpbGatedType && !meets(firmwareVersion, kUpbFirmware)) {
        names.removeOne(QStringLiteral("UPB Channel"));
        names.removeOne(QStringLiteral("UPB Scene"));
    }
    return names;
}

int EditSensorFunctionDlg::getTypeValue(const QString &typeText) const
{
    const auto row = OptionList::commandTypes(CommandNumbering::Sensor).byText(vocabularyDb(), typeText);
    return row ? row->value : 0;
}

CellSetup EditSensorFunctionDlg::parameterSetup(int column, const EditContext &context)
{
    ColumnContext c(ColumnNumbering::Sensor, context);
    return resolveParameterColumn(vocabularyDb(), column, c);
}

QByteArray EditSensorFunctionDlg::leadingBytes() const
{
    QByteArray leading;
    if (zeroBeforeKey)
        leading += '\0';
    leading += char(quint8(currentKey - 1));
    return leading;
}

QByteArray EditSensorFunctionDlg::encodeRow(CppSQLite3DB &db, const CommandRowTexts &row) const
{
    RowRecordContext context;
    context.numbering = RowNumbering::Sensor;
    context.commandNoOffset = commandNoOffset;
    context.deviceType = deviceType;
    return commandRecord(leadingBytes(), encodeRowRecord(db, row, context), recordLength);
}

EasyCommand EditSensorFunctionDlg::easyCommandOf(const QByteArray &record, const QString &noText) const
{
    return easyCommandOfRowRecord(record.mid(leadingBytes().size()), noText);
}

WriteFraming EditSensorFunctionDlg::framing() const
{
    WriteFraming f;
    f.opcode = writeOpcode;
    f.recordLength = recordLength;
    return f;
}
