#include "ToolProject.h"

#include "core/Config.h"
#include "core/Globals.h"
#include "core/tasks/MyMainWindow.h"
#include "core/tasks/Prompts.h"
#include "core/tasks/TaskInput.h"
#include "database/AppProjectIds.h"
#include "database/CppSQLite3DB.h"
#include "database/DatabaseClear.h"
#include "database/DatabaseInit.h"
#include "database/QueryHelpers.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

const char *const kContext = "VOQNodescout";

QString text(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}

std::function<bool(const QString &)> s_beforeReplace;
std::function<QDateTime()> s_clock;
QAtomicInteger<quint32> s_snapshotCounter(0);

// Runs fn on a private connection to path (read-only), then removes the
// connection. Returns fn's result; false when the file cannot be opened.
bool withReadOnlyConnection(const QString &path, const std::function<bool(QSqlDatabase &)> &fn, QString &error)
{
    const QString name = QString::asprintf("voq_snapshot_%u", unsigned(s_snapshotCounter.fetchAndAddOrdered(1)));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            ok = fn(db);
            db.close();
        } else {
            error = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool syncPath(const QString &path, bool directory)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), directory ? (O_RDONLY | O_DIRECTORY) : O_RDWR);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
#else
    Q_UNUSED(path);
    Q_UNUSED(directory);
    return true;
#endif
}

QString importMessage(const ImportResult &result)
{
    switch (result.status) {
    case ImportStatus::Ok:
        return text("Success!");
    case ImportStatus::SameAsToolDatabase:
        return text("The tool's own database can not be opened as a project!");
    case ImportStatus::CannotOpen:
        return text("The project file can not be opened!");
    case ImportStatus::NotADatabase:
        return text("The file is not a project file or it is damaged!");
    case ImportStatus::NotAToolProject:
        return text("The file is not a project file!");
    case ImportStatus::AddressOutOfRange:
        return text("Row %1 of %2: %3 is %4, outside 0-255. The project is not loaded!")
            .arg(result.fault.row)
            .arg(result.fault.table, result.fault.column)
            .arg(result.fault.value);
    case ImportStatus::ReadFailed:
        return text("The project file can not be read!");
    case ImportStatus::WriteFailed:
        return text("Failed to load the project, the current project is kept!");
    }
    return QString();
}

} // namespace

ToolProject::ToolProject(MyMainWindow *window, std::function<void()> closeAllWindows, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_closeAll(std::move(closeAllWindows))
{
}

// ---- pieces ----------------------------------------------------------

QString ToolProject::currentProjectPath()
{
    QString path;
    getConfig(QStringLiteral("project"), QStringLiteral("project_name"), path);
    return path;
}

QString ToolProject::projectTitle(const QString &path)
{
    if (path.isEmpty())
        return text("VOQ Configuration Software(New Project)");
    return QString::asprintf("VOQ Configuration Software(%s)", path.toUtf8().constData());
}

QString ToolProject::defaultSaveAsPath(const QDateTime &now, const QString &lastFolder)
{
    const QString name = now.toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".db3");
    if (lastFolder.isEmpty())
        return name;
    return lastFolder + QLatin1Char('/') + name;
}

void ToolProject::setBeforeReplaceHook(std::function<bool(const QString &)> hook)
{
    s_beforeReplace = std::move(hook);
}

void ToolProject::setClock(std::function<QDateTime()> clock)
{
    s_clock = std::move(clock);
}

bool ToolProject::writeSnapshot(const QString &databasePath, const QString &target, QString *error)
{
    QString why;
    auto fail = [&](const QString &reason) {
        why = reason;
        if (error)
            *error = why;
        qDebug() << "project save to" << target << "failed:" << why;
        return false;
    };
    if (!QFileInfo(databasePath).isFile())
        return fail(QStringLiteral("the tool database is missing"));
    if (target.isEmpty())
        return fail(QStringLiteral("no target"));
    if (isSameFile(databasePath, target))
        return fail(QStringLiteral("the target is the tool database"));
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && !targetInfo.isFile())
        return fail(QStringLiteral("the target is not a file"));
    const QDir folder = targetInfo.absoluteDir();
    if (!folder.exists())
        return fail(QStringLiteral("the target folder is missing"));

    // The new file lies beside the target, so the rename stays on one disk.
    QTemporaryFile snapshot(folder.filePath(QStringLiteral(".") + targetInfo.fileName() + QStringLiteral(".XXXXXX")));
    if (!snapshot.open())
        return fail(snapshot.errorString());
    const QString snapshotPath = snapshot.fileName();
    snapshot.close(); // VACUUM INTO fills the empty file

    QString sqlError;
    const bool written = withReadOnlyConnection(
        databasePath,
        [&](QSqlDatabase &db) {
            QSqlQuery q(db);
            const bool ok = q.prepare(QStringLiteral("vacuum into ?")) && (q.addBindValue(snapshotPath), q.exec());
            if (!ok)
                sqlError = q.lastError().text();
            q.finish();
            return ok;
        },
        sqlError);
    if (!written)
        return fail(sqlError);

    // The copy must read back as a sound database before it replaces anything.
    bool sound = false;
    withReadOnlyConnection(
        snapshotPath,
        [&](QSqlDatabase &db) {
            QSqlQuery q(db);
            sound = q.exec(QStringLiteral("pragma quick_check")) && q.next()
                && q.value(0).toString() == QLatin1String("ok");
            q.finish();
            return sound;
        },
        sqlError);
    if (!sound)
        return fail(QStringLiteral("the snapshot does not read back: ") + sqlError);
    if (!syncPath(snapshotPath, false))
        return fail(QStringLiteral("the snapshot could not be flushed"));
    if (s_beforeReplace && !s_beforeReplace(snapshotPath))
        return fail(QStringLiteral("interrupted"));

#ifdef Q_OS_UNIX
    if (std::rename(QFile::encodeName(snapshotPath).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(QStringLiteral("the snapshot could not replace the target"));
#else
    QFile::remove(target);
    if (!QFile::rename(snapshotPath, target))
        return fail(QStringLiteral("the snapshot could not replace the target"));
#endif
    snapshot.setAutoRemove(false);
    syncPath(folder.absolutePath(), true);
    return true;
}

bool ToolProject::fillNewProject(CppSQLite3DB &db)
{
    return db.transaction([&] {
        if (!clearDatabase(db))
            return false;
        insertDefaultProjectRooms(db);
        insertDefaultProjectScenes(db);
        restoreProjectNetworkRow(db);
        // The helpers log their own failures: check what they left.
        return getValueFromDb("select count(*) as n from tbl_project_room", QStringLiteral("n"), db) == 6
            && getValueFromDb("select count(*) as n from tbl_project_scene", QStringLiteral("n"), db) == 24
            && getValueFromDb("select count(*) as n from tbl_project_network", QStringLiteral("n"), db) == 1;
    });
}

// ---- Project menu ----------------------------------------------------

bool ToolProject::refuseWhileBusy()
{
    if (!m_window->threadRunning())
        return false;
    message(text("Please wait until the running task has finished!"), false);
    return true;
}

bool ToolProject::silentSave()
{
    const QString path = currentProjectPath();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return true;
    if (writeSnapshot(toolDatabasePath(), path))
        return true;
    message(text("Failed to save the current project!"), false);
    return false;
}

bool ToolProject::saveTo(const QString &target)
{
    if (isSameFile(toolDatabasePath(), target)) {
        message(text("The project can not be saved onto the tool's own database!"), false);
        return false;
    }
    if (!writeSnapshot(toolDatabasePath(), target)) {
        message(text("Failed to save the project!"), false);
        return false;
    }
    return true;
}

void ToolProject::setTitle(const QString &path)
{
    m_window->setWindowTitle(projectTitle(path));
}

void ToolProject::message(const QString &msg, bool success)
{
    emit m_window->signalsMessage(msg, success ? InfoAudioSuccess : InfoAudioError);
}

bool ToolProject::startTask(int code, const QString &path)
{
    if (m_window->startTask(code, TaskInput().set(QStringLiteral("path"), path)))
        return true;
    message(text("Please wait until the running task has finished!"), false);
    return false;
}

void ToolProject::newProject()
{
    if (refuseWhileBusy())
        return;
    // Without a project file nothing would keep the device list and the app
    // project: ask first, as closing does.
    const QString path = currentProjectPath();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        closeProject();
        return;
    }
    if (!silentSave())
        return;
    if (m_closeAll)
        m_closeAll();
    startTask(TaskNewProject, QString());
}

void ToolProject::openProject()
{
    if (refuseWhileBusy() || !silentSave())
        return;
    QString lastFolder;
    getConfig(QStringLiteral("getOpenFileName"), QStringLiteral("projectOpen"), lastFolder);
    const QString path = Prompts::getOpenFileName(m_window, text("Open"), lastFolder, text("DB3(*.db3)"));
    if (path.isEmpty())
        return;
    if (isSameFile(path, toolDatabasePath())) {
        ImportResult same;
        same.status = ImportStatus::SameAsToolDatabase;
        message(importMessage(same), false);
        return;
    }
    setConfig(QStringLiteral("getOpenFileName"), QStringLiteral("projectOpen"), QFileInfo(path).absolutePath());
    if (m_closeAll)
        m_closeAll();
    startTask(TaskOpenProject, path);
}

bool ToolProject::saveProject()
{
    const QString path = currentProjectPath();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return saveProjectAs();
    if (!saveTo(path))
        return false;
    setTitle(path);
    message(text("Success!"), true);
    return true;
}

bool ToolProject::saveProjectAs()
{
    QString lastFolder;
    getConfig(QStringLiteral("getOpenFileName"), QStringLiteral("projectOpen"), lastFolder);
    const QDateTime now = s_clock ? s_clock() : QDateTime::currentDateTime();
    const QString path
        = Prompts::getSaveFileName(m_window, text("Save As"), defaultSaveAsPath(now, lastFolder), text("DB3(*.db3)"));
    if (path.isEmpty())
        return false;
    if (!saveTo(path))
        return false;
    setConfig(QStringLiteral("getOpenFileName"), QStringLiteral("projectOpen"), QFileInfo(path).absolutePath());
    setConfig(QStringLiteral("project"), QStringLiteral("project_name"), path);
    setTitle(path);
    message(text("Success!"), true);
    return true;
}

void ToolProject::closeProject()
{
    if (refuseWhileBusy())
        return;
    const QMessageBox::StandardButton answer = Prompts::information(
        m_window, QStringLiteral("information"),
        text("The current project will be closed,a new project will be created,do you want to save your changes to "
             "current project?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
    if (answer == QMessageBox::Yes) {
        if (!saveProject())
            return; // cancelled or failed: the project stays open
    } else if (answer != QMessageBox::No) {
        return;
    }
    if (refuseWhileBusy())
        return;
    if (m_closeAll)
        m_closeAll();
    startTask(TaskNewProject, QString());
}

// ---- task ------------------------------------------------------------

void ToolProject::runTask(int taskCode)
{
    if (taskCode != TaskNewProject && taskCode != TaskOpenProject)
        return;
    const QString path = m_window->taskInput().string(QStringLiteral("path"));
    bool ok = false;
    ImportResult import;
    if (taskCode == TaskNewProject) {
        ok = fillNewProject(gl_sqlite3db);
    } else {
        import = importDatabase(path, gl_sqlite3db);
        ok = import.ok();
    }
    QMutexLocker locker(&m_resultLock);
    m_finishedTask = taskCode;
    m_taskOk = ok;
    m_import = import;
    m_taskPath = path;
}

bool ToolProject::finishTask()
{
    int task;
    bool ok;
    ImportResult import;
    QString path;
    {
        QMutexLocker locker(&m_resultLock);
        task = m_finishedTask;
        ok = m_taskOk;
        import = m_import;
        path = m_taskPath;
        m_finishedTask = 0;
    }
    if (task == 0)
        return false;
    if (!ok) {
        message(task == TaskOpenProject ? importMessage(import) : text("Failed to create a new project!"), false);
        return false;
    }
    setConfig(QStringLiteral("project"), QStringLiteral("project_name"), path);
    setTitle(path);
    message(text("Success!"), true);
    return true;
}
