#include "ProjectForApp.h"

#include "AppProjectDatabase.h"
#include "AppProjectPaths.h"
#include "AppProjectTables.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>

namespace {

// One lock for both files: a read-change-write cycle is never interleaved
// with another thread's. Recursive, as the functions call one another.
QRecursiveMutex &fileLock()
{
    static QRecursiveMutex lock;
    return lock;
}

bool loadDocument(const QString &path, QDomDocument &doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString error;
    int line = 0;
    if (!doc.setContent(&file, true, &error, &line)) {
        qDebug() << "Cannot read" << path << "line" << line << error;
        return false;
    }
    return true;
}

const QString kDeclaration = QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"");

bool saveDocument(const QString &path, const QDomDocument &doc)
{
    // A parsed declaration comes back with single quotes: write the one
    // this program writes.
    QDomProcessingInstruction declaration = doc.firstChild().toProcessingInstruction();
    if (!declaration.isNull() && declaration.target() == QLatin1String("xml"))
        declaration.setData(kDeclaration);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = doc.toByteArray(4);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QDomDocument newDocument(QDomElement &root)
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), kDeclaration));
    root = doc.createElement(QStringLiteral("general"));
    doc.appendChild(root);
    return doc;
}

void appendTextElement(QDomDocument &doc, QDomElement &parent, const QString &tag, const QString &text)
{
    QDomElement e = doc.createElement(tag);
    e.appendChild(doc.createTextNode(text));
    parent.appendChild(e);
}

QDomElement newProjectElement(QDomDocument &doc, const QString &name, const QString &dbVersion)
{
    QDomElement project = doc.createElement(QStringLiteral("project"));
    appendTextElement(doc, project, QStringLiteral("name"), name);
    appendTextElement(doc, project, QStringLiteral("electricity_price"), QStringLiteral("0.0"));
    appendTextElement(doc, project, QStringLiteral("country"), QStringLiteral("Afghanistan"));
    appendTextElement(doc, project, QStringLiteral("city"), QStringLiteral("Achin"));
    appendTextElement(doc, project, QStringLiteral("network_type"), QStringLiteral("0"));
    appendTextElement(doc, project, QStringLiteral("db_version"), dbVersion);
    return project;
}

// An element's text: a new text node when it has no child, else the value
// of its first child.
void setElementText(QDomDocument &doc, QDomElement element, const QString &value)
{
    if (element.firstChild().isNull())
        element.appendChild(doc.createTextNode(value));
    else
        element.firstChild().setNodeValue(value);
}

// The first <project> whose <name> child holds the project name; the
// children named `element` that follow that <name> go to fn. Returns the
// project element (null when no project matched).
template<typename Fn>
QDomElement findProject(const QDomDocument &doc, const QString &project, const QString &element, Fn fn)
{
    const QDomNodeList projects = doc.documentElement().elementsByTagName(QStringLiteral("project"));
    for (int i = 0; i < projects.size(); ++i) {
        const QDomElement candidate = projects.at(i).toElement();
        bool found = false;
        for (QDomElement child = candidate.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (!found && child.tagName() == QLatin1String("name") && child.text() == project)
                found = true;
            else if (found && child.tagName() == element)
                fn(child);
        }
        if (found)
            return candidate;
    }
    return QDomElement();
}

template<typename Fn>
QDomElement findProject(const QDomDocument &doc, const QString &project, Fn fn)
{
    return findProject(doc, project, QString(), fn);
}

} // namespace

void init_projectConfig()
{
    QMutexLocker locker(&fileLock());
    QDomElement root;
    QDomDocument doc = newDocument(root);
    root.appendChild(newProjectElement(doc, QStringLiteral("Home"), appschema::appDatabaseVersionText()));
    QDomElement current = doc.createElement(QStringLiteral("current"));
    appendTextElement(doc, current, QStringLiteral("name"), QStringLiteral("Home"));
    root.appendChild(current);
    saveDocument(projectListPath(), doc);
}

void update_projectConfig(const QStringList &projects)
{
    QMutexLocker locker(&fileLock());
    QDomDocument doc;
    if (!loadDocument(projectListPath(), doc))
        return;
    bool changed = false;
    for (const QString &name : projects) {
        int versions = 0;
        QDomElement project = findProject(doc, name, QStringLiteral("db_version"), [&](QDomElement &) { ++versions; });
        if (!project.isNull() && versions == 0) {
            appendTextElement(doc, project, QStringLiteral("db_version"), appschema::appDatabaseVersionText());
            changed = true;
        }
    }
    if (changed)
        saveDocument(projectListPath(), doc);
}

bool getProjectList(QStringList &projects)
{
    QMutexLocker locker(&fileLock());
    QDomDocument doc;
    if (!loadDocument(projectListPath(), doc))
        return false;
    const QDomNodeList list = doc.documentElement().elementsByTagName(QStringLiteral("project"));
    for (int i = 0; i < list.size(); ++i) {
        const QDomElement project = list.at(i).toElement();
        for (QDomElement child = project.firstChildElement(QStringLiteral("name")); !child.isNull();
             child = child.nextSiblingElement(QStringLiteral("name")))
            projects << child.text();
    }
    return true;
}

bool getCurrentProject(QString &name)
{
    QMutexLocker locker(&fileLock());
    QDomDocument doc;
    if (!loadDocument(projectListPath(), doc))
        return false;
    const QDomNodeList list = doc.documentElement().elementsByTagName(QStringLiteral("current"));
    if (!list.isEmpty())
        name = list.at(0).firstChild().toElement().text();
    return true;
}

void setCurrentProject(const QString &name)
{
    QMutexLocker locker(&fileLock());
    QDomDocument doc;
    if (!loadDocument(projectListPath(), doc))
        return;
    const QDomNodeList list = doc.documentElement().elementsByTagName(QStringLiteral("current"));
    if (!list.isEmpty()) {
        const QDomElement first = list.at(0).firstChild().toElement();
        if (!first.isNull() && first.tagName() == QLatin1String("name"))
            setElementText(doc, first, name);
    }
    saveDocument(projectListPath(), doc);
}

bool isProjectExist(const QString &name)
{
    QStringList projects;
    getProjectList(projects);
    return projects.contains(name, Qt::CaseSensitive);
}

bool getProjectNode(const QString &project, const QString &element, QString &value)
{
    QMutexLocker locker(&fileLock());
    QDomDocument doc;
    if (!loadDocument(projectListPath(), doc))
        return false;
    findProject(doc, project, element, [&](QDomElement &child) { value = child.text(); });
    return true;
}

void setProjectNode(const QString &project, const QString &element, const QString &value)
{
    QMutexLocker locker(&fileLock());
    QDomDocument doc;
    if (!loadDocument(projectListPath(), doc))
        return;
    findProject(doc, project, element, [&](QDomElement &child) { setElementText(doc, child, value); });
    saveDocument(projectListPath(), doc);
}

void addProject(const QString &name, const QString &dbVersion)
{
    QMutexLocker locker(&fileLock());
    QDomDocument doc;
    if (!loadDocument(projectListPath(), doc))
        return;
    doc.documentElement().appendChild(newProjectElement(doc, name, dbVersion));
    saveDocument(projectListPath(), doc);
}

void deleteProject(const QString &name)
{
    QMutexLocker locker(&fileLock());
    QDomDocument doc;
    if (!loadDocument(projectListPath(), doc))
        return;
    QDomElement project = findProject(doc, name, [](QDomElement &) {});
    if (!project.isNull())
        project.parentNode().removeChild(project);
    saveDocument(projectListPath(), doc);
}

bool getDatabaseVersion(const QString &path, QString &version)
{
    QMutexLocker locker(&fileLock());
    QDomDocument doc;
    if (!loadDocument(path, doc))
        return false;
    const QDomNodeList list = doc.documentElement().elementsByTagName(QStringLiteral("dbVersion"));
    if (list.isEmpty())
        return false;
    QString text;
    for (QDomNode child = list.at(0).firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText()) {
            text = child.nodeValue();
            break;
        }
    }
    version = text;
    return true;
}

bool writeDatabaseVersion()
{
    QMutexLocker locker(&fileLock());
    QDomElement root;
    QDomDocument doc = newDocument(root);
    appendTextElement(doc, root, QStringLiteral("dbVersion"), appschema::appDatabaseVersionText());
    return saveDocument(projectVersionPath(), doc);
}

void preInitProjectForApp()
{
    QDir().mkpath(appProjectFolder());

    QStringList projects;
    getProjectList(projects);
    if (projects.isEmpty())
        init_projectConfig();
    update_projectConfig(projects);

    QString version;
    const bool read = getDatabaseVersion(projectVersionPath(), version);
    if (read && version.toDouble() >= appschema::kAppDatabaseVersion)
        return;

    QString current;
    getCurrentProject(current);
    if (!isValidProjectName(current)) {
        qDebug() << "The current app project has no usable name:" << current;
        return;
    }
    // The current project keeps its content: an existing database is
    // converted to the current layout, a missing one is created. version.xml
    // is written only when that worked, so a failure is tried again at the
    // next start and the old file stays as it was.
    QDir().mkpath(appProjectDir(current));
    const QString database = appProjectDatabasePath(current);
    bool ready = false;
    if (QFileInfo::exists(database)) {
        ready = convertProjectForApp(current);
    } else {
        ready = initNewProjectForApp(database);
        if (ready)
            setProjectNode(current, QStringLiteral("db_version"), appschema::appDatabaseVersionText());
    }
    if (ready)
        writeDatabaseVersion();
}
