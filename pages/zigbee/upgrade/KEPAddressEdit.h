#pragma once

#include <QLineEdit>
#include <QString>

// The bus-address edits of the KEP dialogs (subnet ID, device ID): a number
// above 255 becomes "255" while typing; an edit left empty becomes "0".
// Both take the edit that sent the signal.
namespace KEPAddressEdit {

inline void capTyped(QObject *sender, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender);
    bool ok = false;
    const int value = text.toInt(&ok);
    if (edit && ok && value > 255)
        edit->setText(QStringLiteral("255"));
}

inline void zeroWhenLeftEmpty(QObject *sender)
{
    auto *edit = qobject_cast<QLineEdit *>(sender);
    if (edit && edit->text().isEmpty())
        edit->setText(QStringLiteral("0"));
}

} // namespace KEPAddressEdit
