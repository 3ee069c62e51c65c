#include "editors/records/CellRead.h"

#include "controls/CellText.h"

#include <QVector>

namespace CellRead {

QString value(const QString &cellText)
{
    return CellText::valueBeforeSuffix(cellText);
}

int number(const QString &cellText)
{
    return CellText::toInt(value(cellText));
}

int celsius(const QString &cellText)
{
    QString text = value(cellText);
    const int unit = text.indexOf(QStringLiteral("°C"));
    if (unit >= 0)
        text.truncate(unit);
    return CellText::toInt(text);
}

quint16 runningTime(const QString &cellText)
{
    QVector<long long> parts;
    CellText::scan(value(cellText).toUtf8(), "%d:%d", &parts);
    const long long minutes = parts.value(0), seconds = parts.value(1);
    return quint16(minutes * 60 + seconds);
}

} // namespace CellRead
