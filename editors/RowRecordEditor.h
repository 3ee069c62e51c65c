#pragma once

// The part of the command-table editors of the compact and sensor
// numberings that both share: the type value, the parameter columns, and a
// record made of leading bytes and the 8-byte row record. A member states
// its numbering, its leading bytes and its framing.

#include "editors/CommandTableEditor.h"
#include "editors/records/RowRecord.h"

class RowRecordEditor : public CommandTableEditor, public NumberingPolicy
{
    Q_OBJECT
public:
    // value of a type text in the editor's numbering; 0 when none.
    int getTypeValue(const QString &typeText) const;
    // Writes the 8-byte row record of a row of the dialog's table at record.
    void setCommand(int row, unsigned char *record) const;

    // NumberingPolicy
    int numbering() const override { return m_numbering == RowNumbering::Compact ? 2 : 3; }
    CellSetup parameterSetup(int column, const EditContext &context) override;
    QByteArray encodeRow(CppSQLite3DB &db, const CommandRowTexts &row) const override;
    EasyCommand easyCommandOf(const QByteArray &record, const QString &noText) const override;

protected:
    RowRecordEditor(RowNumbering numbering, QWidget *parent);
    // The bytes in front of the row record, and the record's NO. offset.
    virtual QByteArray leadingBytes() const = 0;
    virtual int rowNumberOffset() const = 0;

private:
    RowNumbering m_numbering;
};
