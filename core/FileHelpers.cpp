#include "core/FileHelpers.h"

#include "core/Globals.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>

#include <cstdio>

namespace {

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool isInsideOrSame(const QString &path, const QString &folder)
{
    const QString p = cleanAbsolute(path);
    const QString f = cleanAbsolute(folder);
    return p == f || p.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}

// Removes a folder we own, or only the link when it is one.
void removeTree(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir())
        QFile::remove(path);
    else
        QDir(path).removeRecursively();
}

} // namespace

// --------------------------------------------------------------- folders

bool copyDirToPath(const QString &source, const QString &target, bool replace)
{
    // Copying a folder into itself would never end.
    if (isInsideOrSame(target, source))
        return false;
    QDir targetDir(target);
    if (!targetDir.exists() && !QDir().mkdir(target))
        return false;

    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        const QString destination = targetDir.filePath(entry.fileName());
        if (entry.isDir()) {
            if (!copyDirToPath(entry.filePath(), destination, replace))
                return false;
            continue;
        }
        if (replace && QFileInfo::exists(destination))
            QFile::remove(destination);
        if (!QFile::copy(entry.filePath(), destination))
            return false;
    }
    return true;
}

void clearDir(const QString &folder)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::NoSort);
    for (const QFileInfo &entry : entries)
        removeTree(entry.filePath());
}

void searchDir(const QString &folder, const QString &suffix, QStringList &names)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (entry.suffix().compare(suffix, Qt::CaseInsensitive) == 0)
            names.append(entry.fileName());
    }
}

void getDownloadProjectList(const QString &folder, QStringList &names)
{
    const QFileInfoList entries = QDir(folder).entryInfoList();
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (entry.isDir() && name != QLatin1String(".") && name != QLatin1String(".."))
            names.append(name);
    }
}

std::string qStringToFopenPath(const QString &path)
{
    const QByteArray bytes = path.toUtf8();
    return std::string(bytes.constData()); // ends at the first NUL
}

// ---------------------------------------------------------------- packing

namespace {

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0));
}

class Packer
{
public:
    Packer(QuaZip &zip, const QString &skipPath)
        : m_zip(zip)
        , m_skip(cleanAbsolute(skipPath))
    {
    }

    bool addFile(const QString &path, const QString &entryName)
    {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        QuaZipFile out(&m_zip);
        if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(entryName, path)))
            return false;
        char buffer[64 * 1024];
        for (;;) {
            const qint64 n = in.read(buffer, sizeof buffer);
            if (n < 0)
                return false;
            if (n == 0)
                break;
            if (out.write(buffer, n) != n)
                return false;
        }
        out.close();
        return out.getZipError() == UNZ_OK;
    }

    bool addFolder(const QString &path, const QString &entryName)
    {
        QuaZipFile dirEntry(&m_zip);
        if (!dirEntry.open(QIODevice::WriteOnly, QuaZipNewInfo(entryName + QLatin1Char('/'), path)))
            return false;
        dirEntry.close();
        if (dirEntry.getZipError() != UNZ_OK)
            return false;
        // Hidden entries and links are not packed: a link could carry a
        // file from outside the project into the archive.
        const QFileInfoList entries =
            QDir(path).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &entry : entries) {
            if (entry.isSymLink() || cleanAbsolute(entry.filePath()) == m_skip)
                continue;
            const QString name = entryName + QLatin1Char('/') + entry.fileName();
            const bool ok = entry.isDir() ? addFolder(entry.filePath(), name) : addFile(entry.filePath(), name);
            if (!ok)
                return false;
        }
        return true;
    }

private:
    QuaZip &m_zip;
    QString m_skip;
};

// Moves a finished file over its final path (replacing what was there).
bool replaceFile(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    QFile::remove(to);
    return QFile::rename(from, to);
}

} // namespace

bool compressFolderFrom(const QString &projectFolder, const QStringList &names, const QString &archivePath)
{
    const QDir projects(projectFolder);
    const QFileInfo archiveInfo(archivePath);
    if (archivePath.isEmpty() || !archiveInfo.dir().exists())
        return false;

    // The archive is built under a fresh name beside its final path.
    QTemporaryFile part(archiveInfo.absoluteFilePath() + QStringLiteral(".part-XXXXXX"));
    if (!part.open())
        return false;
    const QString partPath = part.fileName();
    part.close();

    bool ok = true;
    {
        QuaZip zip(partPath);
        zip.setUtf8Enabled(true);
        if (!zip.open(QuaZip::mdCreate))
            return false;
        Packer packer(zip, partPath);

        const QFileInfo version(projects.filePath(QStringLiteral("version.xml")));
        if (version.isFile() && !version.isSymLink())
            ok = packer.addFile(version.filePath(), QStringLiteral("version.xml"));

        for (const QString &name : names) {
            if (!ok)
                break;
            if (!isPlainName(name))
                continue;
            const QFileInfo folder(projects.filePath(name));
            if (!folder.isDir() || folder.isSymLink())
                continue;
            ok = packer.addFolder(folder.filePath(), name);
        }
        zip.close();
        ok = ok && zip.getZipError() == UNZ_OK;
    }
    if (!ok) {
        qWarning() << "Packing the projects into" << archivePath << "failed";
        return false;
    }
    if (!replaceFile(partPath, archiveInfo.absoluteFilePath()))
        return false;
    part.setAutoRemove(false);
    return true;
}

bool compressFolder(const QStringList &names, const QString &archivePath)
{
    return compressFolderFrom(gl_curPath + QStringLiteral("/project/"), names, archivePath);
}

// -------------------------------------------------------------- unpacking

bool isSafeArchiveEntryName(const QString &name)
{
    if (name.isEmpty() || name.contains(QChar(0)))
        return false;
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (drive.match(name).hasMatch())
        return false;
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

namespace {

bool isLinkEntry(const QuaZipFileInfo64 &info)
{
    const quint32 unixType = (info.externalAttr >> 16) & 0170000;
    return info.isSymbolicLink() || unixType == 0120000;
}

bool entryAllowed(const QuaZipFileInfo64 &info)
{
    if (!isSafeArchiveEntryName(info.name) || isLinkEntry(info)) {
        qWarning() << "Archive entry refused:" << info.name;
        return false;
    }
    return true;
}

// Unpacks every entry below root; false at the first problem.
bool extractAll(QuaZip &zip, const QString &root)
{
    const QDir rootDir(root);
    const QString rootPrefix = cleanAbsolute(root) + QLatin1Char('/');
    qint64 total = 0;
    char buffer[64 * 1024];
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info) || !entryAllowed(info))
            return false;
        const QString relative = QString(info.name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString path = QDir::cleanPath(rootDir.filePath(relative));
        if (!(path + QLatin1Char('/')).startsWith(rootPrefix) || path + QLatin1Char('/') == rootPrefix) {
            if (path + QLatin1Char('/') == rootPrefix && relative.endsWith(QLatin1Char('/')))
                continue; // "./" and the like name the root itself
            return false;
        }
        if (relative.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(path))
                return false;
            continue;
        }
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        QuaZipFile in(&zip);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        qint64 written = 0;
        for (;;) {
            const qint64 n = in.read(buffer, sizeof buffer);
            if (n < 0)
                return false;
            if (n == 0)
                break;
            written += n;
            total += n;
            if (total > kMaxArchiveBytes || out.write(buffer, n) != n)
                return false;
        }
        in.close(); // checks the entry's CRC
        if (in.getZipError() != UNZ_OK || written != qint64(info.uncompressedSize))
            return false;
        if (!out.flush())
            return false;
        out.close();
    }
    return zip.getZipError() == UNZ_OK;
}

QString unusedSibling(const QString &parent, const QString &prefix)
{
    for (;;) {
        const QString candidate = parent + QLatin1Char('/') + prefix
            + QString::number(QRandomGenerator::global()->generate(), 16);
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

} // namespace

bool decompressFolder(const QString &archivePath, const QString &targetFolder)
{
    if (!QFileInfo(archivePath).isFile())
        return false;
    const QString target = cleanAbsolute(targetFolder);
    const QFileInfo targetInfo(target);
    const QString parent = targetInfo.absolutePath();
    const QString base = targetInfo.fileName();
    if (base.isEmpty() || (targetInfo.exists() && !targetInfo.isDir()))
        return false;

    QuaZip zip(archivePath);
    zip.setFileNameCodec("UTF-8");
    if (!zip.open(QuaZip::mdUnzip)) {
        qWarning() << "Cannot read the archive" << archivePath;
        return false;
    }

    // Every entry is checked before anything is written.
    const QList<QuaZipFileInfo64> infos = zip.getFileInfoList64();
    if (zip.getZipError() != UNZ_OK || infos.size() != zip.getEntriesCount()
        || infos.size() > kMaxArchiveEntries)
        return false;
    qint64 declared = 0;
    for (const QuaZipFileInfo64 &info : infos) {
        if (!entryAllowed(info))
            return false;
        declared += qint64(info.uncompressedSize);
        if (declared > kMaxArchiveBytes)
            return false;
    }

    // Unpack into a fresh folder beside the target; the target is touched
    // only once the whole archive has come out intact.
    QTemporaryDir staging(parent + QStringLiteral("/.") + base + QStringLiteral(".unpack-XXXXXX"));
    if (!staging.isValid())
        return false;
    if (!extractAll(zip, staging.path())) {
        qWarning() << "Unpacking" << archivePath << "failed; the folder" << target << "is unchanged";
        return false;
    }
    zip.close();

    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QString old;
    if (targetInfo.exists() || targetInfo.isSymLink()) {
        if (targetInfo.exists())
            permissions = targetInfo.permissions();
        old = unusedSibling(parent, QStringLiteral(".") + base + QStringLiteral(".old-"));
        if (!QDir().rename(target, old))
            return false;
    }
    QFile::setPermissions(staging.path(), permissions);
    if (!QDir().rename(staging.path(), target)) {
        if (!old.isEmpty())
            QDir().rename(old, target);
        return false;
    }
    staging.setAutoRemove(false);
    if (!old.isEmpty())
        removeTree(old);
    return true;
}
