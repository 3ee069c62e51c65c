#include "QtMaterialTheme.h"

#include <QFile>

QString QtMaterialTheme::iconPath(const QString &set, const QString &name)
{
    return QStringLiteral(":/myImages/material/%1/%2.png").arg(set, name);
}

QIcon QtMaterialTheme::icon(const QString &set, const QString &name)
{
    const QString path = iconPath(set, name);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}
