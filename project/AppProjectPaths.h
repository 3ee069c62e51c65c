#pragma once

#include <QString>

// The app-project folder ("project" beside the application) and every path
// below it. A project name becomes a folder and a file name only through
// these functions, and only when isValidProjectName accepts it: they give an
// empty path for any other name.

// <appdir>/project
QString appProjectFolder();
// <appdir>/project/project.xml, the list of projects.
QString projectListPath();
// <appdir>/project/version.xml, the layout version the folder was prepared for.
QString projectVersionPath();

// <appdir>/project/NAME, or empty for a name that is not a plain folder name.
QString appProjectDir(const QString &name);
// <appdir>/project/NAME/NAME.db3, or empty.
QString appProjectDatabasePath(const QString &name);

// Longest project name, in UTF-8 bytes: the name, "_hhmmss" and ".db3" still
// make a file name every file system takes.
constexpr int kMaxProjectNameBytes = 128;

// A project name is one plain folder name: not empty, at most
// kMaxProjectNameBytes UTF-8 bytes, no "/" or "\", not "." or "..", and no
// control characters.
bool isValidProjectName(const QString &name);

// True when path, with its links resolved, lies strictly inside the
// app-project folder (a path that does not exist yet is judged by its
// nearest existing parent).
bool isInsideAppProjectFolder(const QString &path);

// Deletes a project's folder with all its content. Refuses (false) a name
// that is not valid and a folder that resolves outside the app-project
// folder; links inside are removed, never followed.
bool removeAppProjectDir(const QString &name);

// Moves a project's folder to the new name and its database file
// NAME.db3 inside it to the new name's file. Refuses invalid names, an
// existing target folder and folders that resolve outside the app-project
// folder. A database file that cannot be renamed moves the folder back.
bool renameAppProjectDir(const QString &oldName, const QString &newName);
