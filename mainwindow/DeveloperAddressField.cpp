#include "DeveloperAddressField.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace DeveloperAddressField {

int value(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (ok)
        return v;
    // A run of digits too long for a number is still above 255.
    static const QRegularExpression digits(QStringLiteral("^\\s*\\+?[0-9]+\\s*$"));
    return digits.match(text).hasMatch() ? 0x7FFFFFFF : 0;
}

void attach(QLineEdit *edit, std::function<void(int)> changed, std::function<void()> finished)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, changed](const QString &text) {
        const int v = value(text);
        if (v > 255) {
            // The change reruns these rules with "255".
            edit->setText(QStringLiteral("255"));
            return;
        }
        if (changed)
            changed(v);
    });
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, finished] {
        if (edit->text().isEmpty())
            edit->setText(QStringLiteral("0"));
        if (finished)
            finished();
    });
}

} // namespace DeveloperAddressField
