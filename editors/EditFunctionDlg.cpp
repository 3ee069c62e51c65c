#include "editors/EditFunctionDlg.h"

#include "controls/CommandVocabularyDb.h"
#include "database/vocabulary/OptionList.h"
#include "editors/CommandCapabilities.h"
#include "editors/ParameterColumns.h"
#include "editors/records/KeyCommandRecord.h"
#include "editors/records/RowRecord.h"

namespace {

// [index] of "Modbus Coil" and "Modbus Holding Register".
const int kModbusCoil = 14;
const int kModbusRegister = 15;

} // namespace

EditFunctionDlg::EditFunctionDlg(QWidget *parent)
    : CommandTableEditor(*this, parent)
{
    setObjectName(QStringLiteral("EditFunctionDlg"));
    setWindowTitle(tr("Edit Key Function"));
}

bool EditFunctionDlg::isPanelAC() const
{
    return CommandCapabilities::isPanelAC(deviceType, firmwareVersion);
}

bool EditFunctionDlg::isModbus() const
{
    return CommandCapabilities::isModbus(deviceType, firmwareVersion);
}

bool EditFunctionDlg::isDim() const
{
    return CommandCapabilities::isDim(deviceType);
}

bool EditFunctionDlg::isHSBRGB() const
{
    return CommandCapabilities::isHSBRGB(deviceType, firmwareVersion);
}

QStringList EditFunctionDlg::initType()
{
    CommandCapabilities::KeyTypeFilter filter;
    filter.allowBroadcast = allowBroadcast;
    filter.allowAudioPlayer = allowAudioPlayer;
    filter.allowUPB = allowUPB;
    filter.modbus = isModbus();
    filter.dim = isDim();
    filter.hsbRgb = isHSBRGB();
    return CommandCapabilities::filterKeyTypes(OptionList::commandTypes(CommandNumbering::Key).texts(vocabularyDb()),
                                               filter);
}

int EditFunctionDlg::getTypeIndex(const QString &typeText) const
{
    const auto row = OptionList::commandTypes(CommandNumbering::Key).byText(vocabularyDb(), typeText);
    return row ? row->index : 0;
}

bool EditFunctionDlg::isModbusType(const QString &typeText) const
{
    const int index = getTypeIndex(typeText);
    return index == kModbusCoil || index == kModbusRegister;
}

QString EditFunctionDlg::subIdSuffix(const QString &typeText) const
{
    return isModbusType(typeText) ? tr("(IPPort DevID)") : QString();
}

QString EditFunctionDlg::devIdSuffix(const QString &typeText) const
{
    return isModbusType(typeText) ? tr("(Modbus DevID)") : QString();
}

CellSetup EditFunctionDlg::parameterSetup(int column, const EditContext &context)
{
    ColumnContext c(ColumnNumbering::Key, context);
    c.keyMode = keyMode;
    c.panelRestricted = !isPanelAC();
    return resolveParameterColumn(vocabularyDb(), column, c);
}

QByteArray EditFunctionDlg::encodeRow(CppSQLite3DB &db, const CommandRowTexts &row) const
{
    KeyRecordContext context;
    context.currentKey = currentKey;
    context.commandNoOffset = commandNoOffset;
    context.deviceType = deviceType;
    context.firmware = firmwareVersion;
    return encodeKeyCommand(db, row, context);
}

void EditFunctionDlg::setCommand(int row)
{
    commandBuffer.fill('\0', 256);
    const QByteArray record = encodeRow(vocabularyDb(), rowTexts(row));
    commandBuffer.replace(0, record.size(), record);
}

EasyCommand EditFunctionDlg::easyCommandOf(const QByteArray &record, const QString &noText) const
{
    return easyCommandOfRecord(record, KeyRecordLayout, noText);
}

WriteFraming EditFunctionDlg::framing() const
{
    WriteFraming f;
    f.opcode = writeOpcode;
    f.recordLength = recordLength;
    f.usePrefix = usePrefix;
    f.prefixValue = prefixValue;
    f.checkResult = checkResult;
    return f;
}
