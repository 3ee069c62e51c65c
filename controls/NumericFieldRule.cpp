#include "NumericFieldRule.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

void NumericFieldRule::install(QLineEdit *edit) const
{
    if (!digitsOnly)
        return;
    const QRegularExpression digitsPattern(QStringLiteral("[0-9]{0,%1}").arg(digits));
    edit->setValidator(new QRegularExpressionValidator(digitsPattern, edit));
}

void NumericFieldRule::attach(QLineEdit *edit) const
{
    install(edit);
    const NumericFieldRule rule = *this;
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, rule](const QString &text) {
        const QString fixed = rule.whileTyping(text);
        if (fixed != text)
            edit->setText(fixed);
    });
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, rule] {
        const QString fixed = rule.onFinish(edit->text());
        if (fixed != edit->text())
            edit->setText(fixed);
    });
}

QString NumericFieldRule::whileTyping(const QString &text) const
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (ok && value > maximum)
        return QString::number(maximum);
    return text;
}

QString NumericFieldRule::onFinish(const QString &text) const
{
    if (text.isEmpty())
        return emptyText;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (ok && value < minimum)
        return QString::number(minimum);
    return text;
}
