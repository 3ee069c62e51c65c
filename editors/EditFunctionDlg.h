#pragma once

// "Edit Key Function": the command list of one key, logic block or
// conversion item in the key numbering of command types. About fifty
// device pages open it; each sets the members below (from commandTable to
// prefixValue) between setDeviceInfo and initDlgCtrl. The key pages also
// keep a never-shown instance per copy action and paste it to another key
// with sendCommand.

#include "editors/CommandTableEditor.h"

class EditFunctionDlg : public CommandTableEditor, public NumberingPolicy
{
    Q_OBJECT
public:
    explicit EditFunctionDlg(QWidget *parent = nullptr);

    // Opener members (commandTable is the engine's).
    int currentKey = 0;          // record byte 0
    int commandNoOffset = 0;     // added to the NO. number for byte 1
    quint16 writeOpcode = 0;     // 0xDC2D, 0xE002, 0xE416, 0xDA57
    quint8 recordLength = 0;     // 9 or 10
    int keyMode = 0;             // mode value of the opener's key
    bool checkResult = false;    // only 0xF8 counts as saved
    bool allowBroadcast = true;
    bool allowAudioPlayer = true;
    bool allowUPB = false;
    bool usePrefix = false;      // a prefix byte in front of each record
    int prefixValue = 0;

    // The record of the last setCommand (256 bytes).
    QByteArray commandBuffer = QByteArray(256, '\0');

    // The device's capabilities (device type and firmwareVersion).
    bool isPanelAC() const;
    bool isModbus() const;
    bool isDim() const;
    bool isHSBRGB() const;
    // The key numbering's types this opener and device offer.
    QStringList initType();
    // [index] of a type text in the key numbering; 0 when none.
    int getTypeIndex(const QString &typeText) const;
    // Fills commandBuffer from one row of the dialog's table.
    void setCommand(int row);

    // NumberingPolicy
    int numbering() const override { return 1; }
    QString caption() const override { return tr("Edit Key Function"); }
    QStringList typeList() override { return initType(); }
    bool panelControlAllowed() const override { return isPanelAC(); }
    QString subIdSuffix(const QString &typeText) const override;
    QString devIdSuffix(const QString &typeText) const override;
    CellSetup parameterSetup(int column, const EditContext &context) override;
    QByteArray encodeRow(CppSQLite3DB &db, const CommandRowTexts &row) const override;
    EasyCommand easyCommandOf(const QByteArray &record, const QString &noText) const override;
    WriteFraming framing() const override;

protected:
    QString currentKeyText() const override { return QString::number(currentKey); }

private:
    bool isModbusType(const QString &typeText) const;
};
