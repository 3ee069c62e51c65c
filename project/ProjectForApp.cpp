#include "ProjectForApp.h"

#include "core/Globals.h"

#include <QDir>

void preInitProjectForApp()
{
    const QString folder = gl_curPath + QStringLiteral("/project");
    QDir dir(folder);
    if (!dir.exists())
        QDir().mkdir(folder);
}
