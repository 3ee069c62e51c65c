#pragma once

// "Edit Key Function" of the 10-function sensor: the commands of one key
// (0xD80A, [0, key - 1, row record], 10 bytes) or one logic block (0xD98C,
// [logic - 1, row record], 9 bytes), in the sensor numbering.

#include "editors/RowRecordEditor.h"

class EditSensorFunctionDlg : public RowRecordEditor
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

    QString caption() const override { return tr("Edit Key Function"); }
    QStringList typeList() override { return initType(); }
    WriteFraming framing() const override;

protected:
    QString currentKeyText() const override { return QString::number(currentKey); }
    QByteArray leadingBytes() const override;
    int rowNumberOffset() const override { return commandNoOffset; }
};
