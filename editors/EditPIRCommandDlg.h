#pragma once

// "Command": the command list a ceiling motion sensor runs for one action
// type ("Motion" or "Motionless"), in the compact numbering. Each changed
// row goes out as 0xD80A [0, action type, row record] (10 bytes).

#include "editors/RowRecordEditor.h"

class EditPIRCommandDlg : public RowRecordEditor
{
    Q_OBJECT
public:
    explicit EditPIRCommandDlg(QWidget *parent = nullptr);

    int actionType = 0; // 0 "Motion", 1 "Motionless"

    // Types of the compact numbering with a value below 20.
    QStringList initType();

    QString caption() const override { return tr("Command"); }
    QStringList typeList() override { return initType(); }
    WriteFraming framing() const override;

protected:
    QString currentKeyText() const override { return actionType <= 0 ? tr("Motion") : tr("Motionless"); }
    QString currentKeyCaption() const override { return tr("Action Type:"); }
    QByteArray leadingBytes() const override;
    int rowNumberOffset() const override { return -1; }
};
