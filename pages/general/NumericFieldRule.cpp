#include "NumericFieldRule.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

void NumericFieldRule::install(QLineEdit *edit) const
{
    const QRegularExpression digitsOnly(QStringLiteral("[0-9]{0,%1}").arg(digits));
    edit->setValidator(new QRegularExpressionValidator(digitsOnly, edit));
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
