#pragma once

// "Edit Key Function" of the 10-function sensor: the commands of one key
// (0xD80A, [0, key - 1, row record], 10 bytes) or one logic block (0xD98C,
// [logic - 1, row record], 9 bytes), in the sensor numbering.

#include "editors/CommandTableEditor.h"

class EditSensorFunctionDlg : public CommandTableEditor, public NumberingPolicy
{
    Q_OBJECT
public:
    explicit EditSensorFunctionDlg(QWidget *parent = nullptr);

    int currentKey = 0;       // counted from 1; the key byte is currentKey - 1
    int commandNoOffset = 0;  // added to the NO. number
    quint16 writeOpcode = 0;  // 0xD80A key, 0xD98C logic
    quint8 recordLength = 0;  // 10 key, 9 logic
    bool zeroBeforeKey = false;

    // Types of the sensor numbering; the UPB types need firmware 2.12 on type 309.
    QStringList initType();
    int getTypeValue(const QString &typeText) const;

    // NumberingPolicy
    int numbering() const override { return 3; }
    QString caption() const override { return tr("Edit Key Function"); }
    QStringList typeList() override { return initType(); }
    CellSetup parameterSetup(int column, const EditContext &context) override;
    QByteArray encodeRow(CppSQLite3DB &db, const CommandRowTexts &row) const override;
    EasyCommand easyCommandOf(const QByteArray &record, const QString &noText) const override;
    WriteFraming framing() const override;

protected:
    QString currentKeyText() const override { return QString::number(currentKey); }

private:
    QByteArray leadingBytes() const;
};
