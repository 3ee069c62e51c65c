#pragma once

#include <QString>
#include <QStringList>

// The app-project folder's two small files and the start-up step that
// prepares the folder.
//
// project.xml lists the projects (name, electricity_price, country, city,
// network_type, db_version) and names the current one; version.xml holds the
// layout version of the app databases the folder was last prepared for.
// Every function reads, changes and writes the whole file under one lock
// (the GUI thread and the worker both call them), and a file is replaced
// through a temporary file and a rename, never truncated in place. None of
// them shows a message: readers return false when the file cannot be read.

// Start-up: creates the folder, writes project.xml when it lists no project,
// gives every project a db_version, and, when version.xml is missing or
// older than 7.2, brings the current project's database to the current
// layout (a conversion that keeps its content, or a new database when there
// is none) and then writes version.xml.
void preInitProjectForApp();

// Writes project.xml anew: one project "Home", current "Home".
void init_projectConfig();
// Gives each listed project that has no db_version element one with "7.2";
// writes the file only when it added something.
void update_projectConfig(const QStringList &projects);
// Appends the name of every project in document order (the list is not
// emptied first); false when the file cannot be read.
bool getProjectList(QStringList &projects);
// The name under the first <current>; unchanged when there is none. False
// when the file cannot be read.
bool getCurrentProject(QString &name);
void setCurrentProject(const QString &name);
bool isProjectExist(const QString &name);
// The text of the project's child element; unchanged when the project or
// the element is missing. True whenever the file was read.
bool getProjectNode(const QString &project, const QString &element, QString &value);
// Sets the text of the project's child elements of that name (never creates
// one).
void setProjectNode(const QString &project, const QString &element, const QString &value);
// Appends a project with the initial settings and the given db_version.
void addProject(const QString &name, const QString &dbVersion);
// Removes the first project of that name; <current> stays as it is.
void deleteProject(const QString &name);
// The first <dbVersion> of a version file; false when the file cannot be
// read or holds none.
bool getDatabaseVersion(const QString &path, QString &version);
// Writes version.xml with the current layout version; false when it could
// not be written.
bool writeDatabaseVersion();
