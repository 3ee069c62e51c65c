#pragma once

// The target editor of the security module's tabs: the compact numbering,
// records [area, kind, number, type, subnet, device, prm1..prm4] (without
// the kind byte when noKindByte is set), written with the opener's write
// operation; only a reply with 0xF8 counts as saved.

#include "editors/RowRecordEditor.h"

class SecurityCommandDlg : public RowRecordEditor
{
    Q_OBJECT
public:
    explicit SecurityCommandDlg(QWidget *parent = nullptr);

    quint16 writeOperation = 0;
    QString areaText;  // "Current Area NO:"
    QString kindText;  // "Current Status:"
    bool noKindByte = false;

    QString caption() const override { return tr("Target Command"); }
    QStringList typeList() override;
    WriteFraming framing() const override;
    QByteArray encodeRow(CppSQLite3DB &db, const CommandRowTexts &row) const override;
    EasyCommand easyCommandOf(const QByteArray &record, const QString &noText) const override;

    void initDlgCtrl();

protected:
    QString currentKeyText() const override { return areaText; }
    QString currentKeyCaption() const override { return tr("Current Area NO:"); }
    QByteArray leadingBytes() const override;
    int rowNumberOffset() const override { return 0; }

private:
    class QLabel *m_kind = nullptr;
};
