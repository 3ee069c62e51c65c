#pragma once

// Folder copy, clear and search, and the packing of app-project folders into
// zip archives and back. All are called from the GUI thread.

#include <QString>
#include <QStringList>

#include <string>

// Copies the non-hidden entries of source into target (created with a
// single-level mkdir when missing; a missing parent fails). With replace, an
// existing file of the same name is replaced; without it, it makes the copy
// fail. Returns true when every entry was copied; entries copied before a
// failure stay. A target inside the source is refused.
bool copyDirToPath(const QString &source, const QString &target, bool replace);

// Removes the non-hidden files and sub-folders of folder; the folder itself
// and its hidden entries stay. A link is removed, never what it points to.
void clearDir(const QString &folder);

// Appends the names of the non-hidden files of folder whose suffix (the text
// after the last dot) equals suffix, ignoring case.
void searchDir(const QString &folder, const QString &suffix, QStringList &names);

// Appends the names of the sub-folders of folder, in listing order.
void getDownloadProjectList(const QString &folder, QStringList &names);

// Packs the app-project folder's version.xml and the named project folders
// (names without a folder are skipped) into a zip archive: version.xml and
// one folder per project at its top level. The archive is written beside its
// final path and moved there only when complete. Hidden files and links are
// not packed. Returns false (and leaves any previous archive) on failure.
bool compressFolder(const QStringList &names, const QString &archivePath);
// The same with the app-project folder given.
bool compressFolderFrom(const QString &projectFolder, const QStringList &names, const QString &archivePath);

// Replaces targetFolder by the content of the archive. Nothing is written
// unless every entry is safe (no absolute path, drive prefix, ".." component
// or link, bounded count and size); the archive is unpacked into a fresh
// folder beside the target, checked, and only then swapped in. A missing,
// truncated or damaged archive leaves the target as it was and returns false.
bool decompressFolder(const QString &archivePath, const QString &targetFolder);

// True when an archive entry name stays inside the folder it is unpacked to.
bool isSafeArchiveEntryName(const QString &name);

// Limits of what an archive may unpack to.
constexpr int kMaxArchiveEntries = 100000;
constexpr qint64 kMaxArchiveBytes = qint64(4) * 1024 * 1024 * 1024;

// The path's UTF-8 bytes for the standard fopen, cut at the first NUL.
std::string qStringToFopenPath(const QString &path);
