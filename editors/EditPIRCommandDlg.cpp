#include "editors/EditPIRCommandDlg.h"

#include "controls/CommandVocabularyDb.h"
#include "database/vocabulary/OptionList.h"

EditPIRCommandDlg::EditPIRCommandDlg(QWidget *parent)
    : RowRecordEditor(RowNumbering::Compact, parent)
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

QByteArray EditPIRCommandDlg::leadingBytes() const
{
    return QByteArray(1, '\0') + char(quint8(actionType));
}

WriteFraming EditPIRCommandDlg::framing() const
{
    WriteFraming f;
    f.opcode = 0xD80A;
    f.recordLength = 10;
    return f;
}
