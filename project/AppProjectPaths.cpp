#include "AppProjectPaths.h"

#include "core/Globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString appProjectFolder()
{
    return gl_curPath + QStringLiteral("/project");
}

QString projectListPath()
{
    return gl_curPath + QStringLiteral("/project/project.xml");
}

QString projectVersionPath()
{
    return gl_curPath + QStringLiteral("/project/version.xml");
}

bool isValidProjectName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.toUtf8().size() > kMaxProjectNameBytes)
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return false;
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control
            || c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

QString appProjectDir(const QString &name)
{
    if (!isValidProjectName(name))
        return QString();
    return appProjectFolder() + QLatin1Char('/') + name;
}

QString appProjectDatabasePath(const QString &name)
{
    const QString dir = appProjectDir(name);
    if (dir.isEmpty())
        return QString();
    return dir + QLatin1Char('/') + name + QStringLiteral(".db3");
}

namespace {

// The path with every link resolved; for a path that does not exist, its
// nearest existing parent resolved and the rest appended.
QString resolvedPath(const QString &path)
{
    QString current = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList rest;
    for (;;) {
        const QFileInfo info(current);
        if (info.exists() || info.isSymLink()) {
            const QString canonical = info.canonicalFilePath();
            if (canonical.isEmpty()) // a dangling link: where it leads is unknown
                return QString();
            rest.prepend(canonical);
            return rest.join(QLatin1Char('/'));
        }
        const int slash = current.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return QString();
        rest.prepend(current.mid(slash + 1));
        current = current.left(slash);
    }
}

} // namespace

bool isInsideAppProjectFolder(const QString &path)
{
    const QString folder = QFileInfo(appProjectFolder()).canonicalFilePath();
    if (folder.isEmpty())
        return false;
    const QString resolved = resolvedPath(path);
    if (resolved.isEmpty())
        return false;
    return resolved.startsWith(folder + QLatin1Char('/')) && resolved.size() > folder.size() + 1;
}

bool removeAppProjectDir(const QString &name)
{
    const QString dir = appProjectDir(name);
    if (dir.isEmpty() || !isInsideAppProjectFolder(dir))
        return false;
    const QFileInfo info(dir);
    if (!info.exists())
        return true;
    if (!info.isDir())
        return false;
    return QDir(dir).removeRecursively();
}

bool renameAppProjectDir(const QString &oldName, const QString &newName)
{
    const QString from = appProjectDir(oldName);
    const QString to = appProjectDir(newName);
    if (from.isEmpty() || to.isEmpty() || oldName == newName)
        return false;
    if (!isInsideAppProjectFolder(from) || !isInsideAppProjectFolder(to))
        return false;
    const QFileInfo source(from);
    if (!source.isDir() || source.isSymLink() || QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return false;
    if (!QDir().rename(from, to))
        return false;
    const QString oldFile = to + QLatin1Char('/') + oldName + QStringLiteral(".db3");
    const QString newFile = to + QLatin1Char('/') + newName + QStringLiteral(".db3");
    if (QFileInfo::exists(oldFile) && !QFile::rename(oldFile, newFile)) {
        QDir().rename(to, from);
        return false;
    }
    return true;
}
