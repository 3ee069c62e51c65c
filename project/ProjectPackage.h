#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// Project packages: a zip archive with version.xml and one folder per
// project, as the project setting page exports it, the upload dialog sends
// it and the download dialog receives it. Packages being built or received
// and the folders they are unpacked into live in their own folder beside
// the app-project folder, so they can never meet a project's folder.
namespace ProjectPackage {

// <appdir>/packages, created when missing.
QString workFolder();
// A new package path in the work folder: "hhmmss" of the local time plus
// ".zip", with a suffix when that file exists already.
QString newPackagePath();

// Packs version.xml and the named projects into a package at path. False
// when the package could not be written.
bool build(const QStringList &projects, const QString &path);

// Installs a package file: every check comes first (version.xml with a
// dbVersion at its root, every folder name a valid project name, safe
// entries); each project then gets the first free name (NAME, NAME_1,
// NAME_2 ... against the project list), its folder is copied straight to
// that name with the database file named after it, and only then is it
// registered with the package's dbVersion. Nothing is left behind on false.
// installed receives the names the projects got.
bool install(const QString &packagePath, QStringList *installed = nullptr);

// Free names for the package's projects against the existing ones (case
// sensitive): a taken name becomes "%s_%d" with the lowest free counter
// from 1; each name chosen is taken for the names after it.
QStringList freeNames(const QStringList &packageNames, QStringList existing);

// The project server's reply to an upload: the token when the body is a
// JSON object whose "code" reads as 0 and whose "data" object holds a
// "token"; otherwise empty (a token that is not a string is empty too).
QString uploadToken(const QByteArray &body, bool *ok);

// The project server's address (setting group "project", key
// "server_address"): a host, or host:port when the server does not listen
// on HttpClient::ProjectServerPort; its default when unset.
QString serverAddress();
// The URL of a request path ("/v1/dbUpload") on the project server.
QString serverUrl(const QString &path);
void setServerAddress(const QString &address);
constexpr const char *kDefaultServerAddress = "127.0.0.1";

// The receiver announcement of the device-to-device transfer.
constexpr quint16 kAnnouncementOp = 0x2025;
constexpr quint8 kAnnouncementSelector = 0x38;
constexpr int kAnnouncementIntervalMs = 1000;
// A receiver served less than this long ago is not served again.
constexpr qint64 kRepeatSeconds = 10;

// One announcement already served (address and port are the key).
struct download_project_app {
    qint64 requestTime = 0; // seconds since 1970 (wall clock)
    quint16 port = 0;
    QString ipAddress;
};

// The receivers served, with the rule by which one is served again.
class ServedReceivers
{
public:
    // True when the receiver is to be served now (and it is remembered as
    // served at request.requestTime); false when it was served less than
    // kRepeatSeconds ago.
    bool isValidRequest(const download_project_app &request);
    void clear() { m_list.clear(); }
    int size() const { return m_list.size(); }

private:
    QList<download_project_app> m_list;
};

// A four-digit transfer code ("0000" to "9999") from the system's random
// source.
QString newTransferCode();

} // namespace ProjectPackage
