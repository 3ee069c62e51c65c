#include "editors/EditSensorFunctionDlg.h"

#include "controls/CommandVocabularyDb.h"
#include "core/Globals.h"
#include "core/bus/DeviceInfo.h"
#include "database/vocabulary/OptionList.h"

namespace {

// The 10-function sensor executes UPB commands from this firmware on.
const int kUpbGatedType = 309;
const float kUpbFirmware = 2.12f;

} // namespace

EditSensorFunctionDlg::EditSensorFunctionDlg(QWidget *parent)
    : RowRecordEditor(RowNumbering::Sensor, parent)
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

QByteArray EditSensorFunctionDlg::leadingBytes() const
{
    QByteArray leading;
    if (zeroBeforeKey)
        leading += '\0';
    leading += char(quint8(currentKey - 1));
    return leading;
}

WriteFraming EditSensorFunctionDlg::framing() const
{
    WriteFraming f;
    f.opcode = writeOpcode;
    f.recordLength = recordLength;
    return f;
}
