#pragma once

#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>

#include "database/ImportDatabase.h"

class CppSQLite3DB;
class MyMainWindow;

// Tool-project files: the work behind the Project menu of the main window.
//
// A tool project is a copy of the tool database voq.db3 saved under a name
// of the user's choosing (".db3"). The tool always works on its own
// database: saving writes a snapshot of it to the project file, opening
// loads the file into it (importDatabase), a new project empties it and
// puts back the default rooms, scenes and app network row. The open project
// is the settings key project/project_name and the window title.
//
// How the main window uses it (all calls in the GUI thread unless said):
//
//   ToolProject *project = new ToolProject(this, [this] { closeAll(); }, this);
//
//   Project menu:  "&New Project"      -> project->newProject()
//                  "&Open Project"     -> project->openProject()
//                  "&Save Project"     -> project->saveProject()
//                  "&Save Project As"  -> project->saveProjectAs()
//                  "&Close Project"    -> project->closeProject()
//   threadWork (worker thread), for taskCode ToolProject::TaskNewProject (2)
//   and ToolProject::TaskOpenProject (3):
//                  project->runTask(taskCode); emit signalsOpenProject();
//   slotOpenProject (queued from the worker):
//                  if (project->finishTask()) { closeAll(); updateList(); openNetworkTimer.start(100); }
//
// The commands refuse (with a message, changing nothing) to start while the
// window's task runs. New and Open first save the open project silently
// onto its file when that file exists; if that save fails they stop with a
// message. New without a project file asks first, as Close does. A failed import or new-project task leaves the tool database,
// the network settings, the project key and the title as they were, and
// finishTask reports the failure instead of "Success!".
//
// Messages go through the window's signalsMessage; questions and file
// dialogs through the Prompts seam (core/Prompts.h).
class ToolProject : public QObject
{
    Q_OBJECT
public:
    // Task codes of the window's threadWork.
    static constexpr int TaskNewProject = 2;
    static constexpr int TaskOpenProject = 3;

    // window: the main window (title, task framework, messages, dialog
    // parent). closeAllWindows: closes every open device window.
    ToolProject(MyMainWindow *window, std::function<void()> closeAllWindows, QObject *parent = nullptr);

    // ---- Project menu (GUI thread) -----------------------------------
    void newProject();
    void openProject();
    // Save onto the open project file, or Save As when there is none.
    // True when the project was written.
    bool saveProject();
    bool saveProjectAs();
    // Asks whether to save; Yes saves first and goes on only when that
    // save succeeded; No goes on; Cancel stops.
    void closeProject();

    // ---- the window's task (worker thread) ---------------------------
    // Runs task 2 or 3 on the worker connection gl_sqlite3db; other codes
    // do nothing. The outcome is kept for finishTask.
    void runTask(int taskCode);

    // ---- after the task (GUI thread) ---------------------------------
    // Shows the outcome ("Success!" or the failure) and, on success, sets
    // the project key and the title. True when the tool database now holds
    // another project: the caller closes the device windows, reloads the
    // device list and reopens the link.
    bool finishTask();

    // ---- the pieces, also on their own -------------------------------
    // The settings key of the open project (empty: none).
    static QString currentProjectPath();
    // "VOQ Configuration Software(%s)" with the path; the translated
    // "VOQ Configuration Software(New Project)" for an empty path.
    static QString projectTitle(const QString &path);
    // The name Save As proposes: "yyyyMMddhhmmss.db3" of the moment, in
    // the last folder when one is given.
    static QString defaultSaveAsPath(const QDateTime &now, const QString &lastFolder);
    // Writes a consistent snapshot of the SQLite database at databasePath
    // to target: into a new file beside the target (read through a
    // private read-only connection, VACUUM INTO), checked, flushed and
    // then renamed over the target. On failure the target is left as it
    // was and the new file removed; error gets the reason.
    static bool writeSnapshot(const QString &databasePath, const QString &target, QString *error = nullptr);
    // The new-project defaults in one transaction on db: everything of the
    // project cleared, rooms 1 to 5 and the homepage room 0, scenes 1 to 24
    // ("Scene-01"...) at 210/210, the default app network row.
    static bool fillNewProject(CppSQLite3DB &db);

    // Test seam: called with the finished snapshot file just before it
    // replaces the target; returning false stops the save there, as an
    // interruption would. nullptr: none.
    static void setBeforeReplaceHook(std::function<bool(const QString &snapshot)> hook);

    // The clock Save As names files by (tests); nullptr: the real one.
    static void setClock(std::function<QDateTime()> clock);

private:
    bool refuseWhileBusy();
    // Saves onto the open project file when it exists. True when there was
    // nothing to save or the save succeeded.
    bool silentSave();
    bool saveTo(const QString &target);
    void setTitle(const QString &path);
    void message(const QString &text, bool success);
    bool startTask(int code, const QString &path);

    MyMainWindow *m_window;
    std::function<void()> m_closeAll;

    // Outcome of the last task, written by the worker, read after it ended.
    QMutex m_resultLock;
    int m_finishedTask = 0;
    bool m_taskOk = false;
    ImportResult m_import;
    QString m_taskPath;
};
