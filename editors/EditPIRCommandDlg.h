#pragma once

// "Command": the command list a ceiling motion sensor runs for one action
// type ("Motion" or "Motionless"), in the compact numbering. Each changed
// row goes out as 0xD80A [0, action type, row record] (10 bytes).

#include "editors/CommandTableEditor.h"

class EditPIRCommandDlg : public CommandTableEditor, public NumberingPolicy
{
    Q_OBJECT
public:
    explicit EditPIRCommandDlg(QWidget *parent = nullptr);

    int actionType = 0; // 0 "Motion", 1 "Motionless"

    // Types of the compact numbering with a value below 20.
    QStringList initType();
    // value of a type text in the compact numbering; 0 when none.
    int getTypeValue(const QString &typeText) const;

    // NumberingPolicy
    int numbering() const override { return 2; }
    QString caption() const override { return tr("Command"); }
    QStringList typeList() override { return initType(); }
    CellSetup parameterSetup(int column, const EditContext &context) override;
    QByteArray encodeRow(CppSQLite3DB &db, const CommandRowTexts &row) const override;
    EasyCommand easyCommandOf(const QByteArray &record, const QString &noText) const override;
    WriteFraming framing() const override;

protected:
    QString currentKeyText() const override { return actionType <= 0 ? tr("Motion") : tr("Motionless"); }
    QString currentKeyCaption() const override { return tr("Action Type:"); }
};
