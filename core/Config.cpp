#include "core/Config.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSysInfo>

#include <memory>

namespace {

const char *const kDefaultUnlockPassword = "QZP80697";

struct DefaultKey {
    const char *key;
    QString *global;
    const char *defaultValue;
};

QSettings *openSettings()
{
    return new QSettings(QSettings::IniFormat, QSettings::UserScope,
                         QCoreApplication::organizationName(),
                         QCoreApplication::applicationName());
}

void ensureFolder(const QString &path)
{
    QDir dir(path);
    if (!dir.exists())
        dir.mkdir(path);
}

} // namespace

QString settingsFilePath()
{
    std::unique_ptr<QSettings> s(openSettings());
    return s->fileName();
}

void getConfig(const QString &group, const QString &key, QString &value)
{
    std::unique_ptr<QSettings> s(openSettings());
    s->beginGroup(group);
    value = s->value(key, QString()).toString();
    s->endGroup();
}

void setConfig(const QString &group, const QString &key, const QString &value)
{
    std::unique_ptr<QSettings> s(openSettings());
    s->beginGroup(group);
    s->setValue(key, value);
    s->endGroup();
    s->sync();
    makeOwnerOnly(s->fileName());
}

QString keyStorePath()
{
    return QDir::homePath() + QStringLiteral("/") + QCoreApplication::organizationName()
        + QStringLiteral("/") + QCoreApplication::applicationName()
        + QStringLiteral("/com.voqhome.plist");
}

void getRegKey(const QString &key, QString &value)
{
    QSettings s(keyStorePath(), QSettings::NativeFormat);
    value = s.value(key, QString()).toString();
}

void setRegKey(const QString &key, const QString &value)
{
    const QString path = keyStorePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QSettings s(path, QSettings::NativeFormat);
        s.setValue(key, value);
        s.sync();
    }
    makeOwnerOnly(path);
}

bool checkOnly()
{
    QString value;
    getConfig(QStringLiteral("project"), QStringLiteral("checkOnly"), value);
    return false;
}

QString applicationFolder()
{
    const QByteArray overridden = qgetenv("VOQ_APP_DIR");
    if (!overridden.isEmpty())
        return QDir(QString::fromLocal8Bit(overridden)).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString unlockPassword()
{
    QString value;
    getConfig(QStringLiteral("dnsUnlock"), QStringLiteral("password"), value);
    return value.isEmpty() ? QString::fromLatin1(kDefaultUnlockPassword) : value;
}

void initConfig()
{
    const DefaultKey projectKeys[] = {
        {"language", &gl_language, "english"},
        {"font_select", &gl_font_select, "0"},
        {"font_family", &gl_font_family, "Arial"},
        {"font_pointSize", &gl_font_pointSize, "10"},
        {"font_italic", &gl_font_italic, "0"},
        {"font_bold", &gl_font_bold, "0"},
        {"font_strikeOut", &gl_font_strikeOut, "0"},
        {"font_underline", &gl_font_underline, "0"},
    };
    const QString project = QStringLiteral("project");
    for (const DefaultKey &k : projectKeys) {
        getConfig(project, QLatin1String(k.key), *k.global);
        if (k.global->isEmpty()) {
            *k.global = QLatin1String(k.defaultValue);
            setConfig(project, QLatin1String(k.key), *k.global);
        }
    }

    // Built-in passwords and codes are settings whose defaults are the
    // shipped values; they are written once so that a site can change them.
    struct Secret {
        const char *group;
        const char *key;
        QString shipped;
    };
    const Secret secrets[] = {
        {"dnsUnlock", "password", QString::fromLatin1(kDefaultUnlockPassword)},
        {kHomepageCodesGroup, kHomepageUnlockCodeKey, QString::number(kShippedHomepageUnlockCode)},
        {kHomepageCodesGroup, kHomepageSecurityCodeKey, QString::number(kShippedHomepageSecurityCode)},
    };
    for (const Secret &secret : secrets) {
        QString stored;
        getConfig(QLatin1String(secret.group), QLatin1String(secret.key), stored);
        if (stored.isEmpty())
            setConfig(QLatin1String(secret.group), QLatin1String(secret.key), secret.shipped);
    }

    gl_curPath = applicationFolder();

    ensureFolder(gl_curPath + QStringLiteral("/skin/"));
    copyFileToPath(QStringLiteral(":/myImages/icons/logo.ico"), gl_curPath + QStringLiteral("/skin/") + QStringLiteral("logo.ico"), true);
    for (const char *sub : {"/skin/picture/", "/skin/picture/on/", "/skin/picture/off/", "/skin/picture/bw/", "/database/"})
        ensureFolder(gl_curPath + QLatin1String(sub));
    const QString location = gl_curPath + QStringLiteral("/database/") + QStringLiteral("location.db");
    copyFileToPath(QStringLiteral(":/myFiles/database/location.db"), location, true);
    // A copy of a resource is read-only; the location file is a plain file.
    QFile::setPermissions(location, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    const QString address = QStringLiteral("address");
    getConfig(address, QStringLiteral("subId"), gl_subId);
    if (gl_subId.isEmpty()) {
        gl_subId = QStringLiteral("1");
        setConfig(address, QStringLiteral("subId"), gl_subId);
    }
    getConfig(address, QStringLiteral("devId"), gl_devId);
    if (gl_devId.isEmpty()) {
        gl_devId = QStringLiteral("254");
        setConfig(address, QStringLiteral("devId"), gl_devId);
    }
    gl_socket.setId(gl_subId.toInt(nullptr, 10), gl_devId.toInt(nullptr, 10));
}

bool copyFileToPath(const QString &source, QString target, bool overwrite)
{
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (source == target)
        return true;
    if (!QFile::exists(source))
        return false;
    if (overwrite && QFile::exists(target))
        QFile::remove(target);
    return QFile::copy(source, target);
}

QString MachineInfo::getOsName()
{
    return QSysInfo::prettyProductName();
}

QString MachineInfo::machineUniqueId()
{
    const QByteArray id = QSysInfo::machineUniqueId();
    const int zero = id.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? id : id.left(zero));
}
