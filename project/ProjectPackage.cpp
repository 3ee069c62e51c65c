#include "ProjectPackage.h"

#include "AppProjectPaths.h"
#include "ProjectForApp.h"

#include "core/Config.h"
#include "core/FileHelpers.h"
#include "core/Globals.h"
#include "core/services/HttpClient.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace ProjectPackage {

namespace {

const char kGroup[] = "project";
const char kServerKey[] = "server_address";

// The folders directly in folder, sorted by name ignoring case; hidden
// ones left out.
QStringList packageFolders(const QString &folder)
{
    QStringList names;
    getDownloadProjectList(folder, names);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

// One project of a package on its way into the app-project folder.
struct Placement {
    QString packageName;
    QString name;
    QString staged; // the copy waiting in the work folder
};

void removeStaged(const QList<Placement> &placements)
{
    for (const Placement &p : placements) {
        if (!p.staged.isEmpty())
            QDir(p.staged).removeRecursively();
    }
}

} // namespace

QString workFolder()
{
    const QString folder = gl_curPath + QStringLiteral("/packages");
    QDir().mkpath(folder);
    return folder;
}

QString newPackagePath()
{
    const QString folder = workFolder();
    const QString stem = QDateTime::currentDateTime().toString(QStringLiteral("hhmmss"));
    QString path = QStringLiteral("%1/%2.zip").arg(folder, stem);
    for (int i = 1; QFileInfo::exists(path); ++i)
        path = QStringLiteral("%1/%2_%3.zip").arg(folder, stem).arg(i);
    return path;
}

bool build(const QStringList &projects, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return compressFolder(projects, path);
}

QStringList freeNames(const QStringList &packageNames, QStringList existing)
{
    QStringList names;
    for (const QString &original : packageNames) {
        QString name = original;
        for (int counter = 1; existing.contains(name, Qt::CaseSensitive); ++counter)
            name = QString::asprintf("%s_%d", original.toUtf8().constData(), counter);
        existing << name;
        names << name;
    }
    return names;
}

bool install(const QString &packagePath, QStringList *installed)
{
    if (installed)
        installed->clear();
    if (!QFileInfo(packagePath).isFile())
        return false;

    // Unpacked apart from the projects; refused entries unpack nothing.
    QTemporaryDir work(workFolder() + QStringLiteral("/install-XXXXXX"));
    if (!work.isValid())
        return false;
    const QString unpacked = work.path() + QStringLiteral("/package");
    if (!decompressFolder(packagePath, unpacked))
        return false;

    QString version;
    if (!getDatabaseVersion(unpacked + QStringLiteral("/version.xml"), version))
        return false;
    const QStringList originals = packageFolders(unpacked);
    for (const QString &name : originals) {
        if (!isValidProjectName(name))
            return false;
    }

    // Names of the project list, and folders on disk that are not listed,
    // are taken: an installed project never lands in another's folder.
    QStringList existing;
    getProjectList(existing);
    getDownloadProjectList(appProjectFolder(), existing);
    const QStringList names = freeNames(originals, existing);

    QList<Placement> placements;
    for (int i = 0; i < originals.size(); ++i) {
        Placement p{originals[i], names[i], QString()};
        if (!isValidProjectName(p.name)) {
            removeStaged(placements);
            return false;
        }
        // Staged beside the unpacked package, under the name it will have.
        p.staged = work.path() + QStringLiteral("/stage-%1/").arg(i) + p.name;
        placements << p;
        if (!QDir().mkpath(QFileInfo(p.staged).absolutePath())) {
            removeStaged(placements);
            return false;
        }
        const QString source = unpacked + QLatin1Char('/') + p.packageName;
        bool ok = copyDirToPath(source, p.staged, true);
        const QString oldDb = p.staged + QLatin1Char('/') + p.packageName + QStringLiteral(".db3");
        const QString newDb = p.staged + QLatin1Char('/') + p.name + QStringLiteral(".db3");
        if (ok && p.name != p.packageName && QFileInfo::exists(oldDb))
            ok = QFile::rename(oldDb, newDb);
        if (!ok) {
            removeStaged(placements);
            return false;
        }
    }

    // Every copy is complete: move each into place, then register it.
    for (int i = 0; i < placements.size(); ++i) {
        Placement &p = placements[i];
        if (!QDir().rename(p.staged, appProjectDir(p.name))) {
            for (int k = 0; k < i; ++k) {
                deleteProject(placements[k].name);
                removeAppProjectDir(placements[k].name);
            }
            removeStaged(placements.mid(i));
            return false;
        }
        p.staged.clear();
        addProject(p.name, version);
    }
    if (installed)
        *installed = names;
    return true;
}

QString uploadToken(const QByteArray &body, bool *ok)
{
    *ok = false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return QString();
    const QJsonObject reply = doc.object();
    if (!reply.contains(QStringLiteral("code")) || reply.value(QStringLiteral("code")).toInt() != 0)
        return QString();
    const QJsonValue data = reply.value(QStringLiteral("data"));
    if (!data.isObject() || !data.toObject().contains(QStringLiteral("token")))
        return QString();
    *ok = true;
    return data.toObject().value(QStringLiteral("token")).toString();
}

QString serverAddress()
{
    QString address;
    getConfig(QLatin1String(kGroup), QLatin1String(kServerKey), address);
    return address.trimmed().isEmpty() ? QString::fromLatin1(kDefaultServerAddress) : address.trimmed();
}

QString serverUrl(const QString &path)
{
    const QString address = serverAddress();
    if (address.contains(QLatin1Char(':')))
        return QStringLiteral("http://%1%2").arg(address, path);
    return QStringLiteral("http://%1:%2%3").arg(address).arg(HttpClient::ProjectServerPort).arg(path);
}

void setServerAddress(const QString &address)
{
    setConfig(QLatin1String(kGroup), QLatin1String(kServerKey), address.trimmed());
}

bool ServedReceivers::isValidRequest(const download_project_app &request)
{
    for (download_project_app &served : m_list) {
        if (served.ipAddress != request.ipAddress || served.port != request.port)
            continue;
        if (request.requestTime - served.requestTime < kRepeatSeconds)
            return false;
        served = request;
        return true;
    }
    m_list << request;
    return true;
}

QString newTransferCode()
{
    return QString::asprintf("%04u", QRandomGenerator::system()->bounded(10000u));
}

} // namespace ProjectPackage
