#include "core/base/OwnerOnly.h"

#include <QFile>

void makeOwnerOnly(const QString &path)
{
    if (QFile::exists(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}
