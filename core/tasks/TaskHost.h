#pragma once

#include <QPoint>
#include <QString>

#include <atomic>

#include "core/records/InfoAudioType.h"
#include "core/tasks/RecordReadGuard.h"
#include "core/tasks/TaskInput.h"

class QProgressIndicator;
class QtMaterialSnackbar;
class QEvent;
class QWidget;

// The worker behaviour shared by MyDialog and MyMainWindow: the device the
// window works on, one task at a time on the shared worker thread gl_thread,
// the message bar with its sounds and the busy indicator.
//
// How a page runs a task (GUI thread):
//   validate inputs (messages may show while another task runs), then
//   startTask(code, TaskInput().text("name", nameEdit)...) -- it returns
//   false without doing anything while this window's task runs; otherwise
//   it disables the controls, stores the snapshot and the task code and
//   starts threadWork on gl_thread, after every other window's task has
//   been stopped and waited for.
// threadWork (worker thread) switches on taskCode, reads taskInput() and
// never a widget, writes back through the thread-safe widgets or queued
// signals, and returns promptly once stopRequested() is true. When it
// returns, threadStop runs in the GUI thread: taskCode 0, controls
// enabled, spinner stopped.
class TaskHost
{
public:
    virtual ~TaskHost();

    // The device this window works on.
    QString info;
    float firmwareVersion = 0;
    std::atomic<int> taskCode{0};
    int subnetId = 0;
    int deviceId = 0;
    int deviceType = 0;
    QString model;
    QString desc;

    QtMaterialSnackbar *snackbar = nullptr;
    QProgressIndicator *spinner = nullptr;

    // Records read from the device since the page was reset; saves of
    // records not read are refused (requireRead).
    RecordReadGuard readGuard;

    bool threadRunning() const { return workerRunning; }

    void setDeviceInfo(int subnetId, int deviceId, int deviceType, QString info, QString model, QString desc);

    // The start rule in one call (GUI thread). Returns false, changing
    // nothing, while this window's task runs.
    bool startTask(int code, const TaskInput &input = TaskInput(), bool busy = true);

    // The snapshot of the running task; worker code reads it.
    const TaskInput &taskInput() const { return m_input; }

    // GUI thread, before a save: true when the record was read; otherwise
    // shows "Data have not been read yet,it can not be modified,Please
    // read again!" as an error and returns false.
    bool requireRead(const QString &record);

    // Worker code: true once the running task should end.
    static bool stopRequested();

    // Waits ms milliseconds on the worker thread, or less when the stop of
    // gl_thread is requested; returns at once when gl_thread is not running.
    static void interruptibleSleep(unsigned long ms);

    // Every push button below root (and every table when tables is true)
    // enabled or disabled.
    static void setControlsDisabled(QWidget *root, bool disable, bool tables);

    // "%d-%d-" at the start of an info text: fills what it can read.
    static void parseInfoAddress(const QString &info, int &subnetId, int &deviceId);

protected:
    TaskHost(QWidget *self, int ownerKind);

    // Creates the message bar and the spinner; called by the constructor
    // of the window class once its QWidget part exists.
    void initTaskHost();

    void startWorker(bool busy);
    // The stop of threadStop; baseControls: re-enable with the base class's
    // disableDlgCtrl (destructor).
    void stopWorker(bool baseControls);
    // A deferred deletion (deleteLater, or closing a window that has
    // WA_DeleteOnClose) ends the running task first, while the page's own
    // members still exist; the window's event() calls it.
    void stopBeforeDeletion(const QEvent *event);
    void showMessage(const QString &msg, InfoAudioType type);
    void applyApplicationFontToTables();
    // Pops up the context menu with its one refresh entry (through the
    // prompt seam); true when the entry was chosen.
    bool popupRefreshMenu(const QPoint &globalPos);
    // A text of this framework in the window class's translation context.
    QString pageText(const char *source) const;

    // The window's disableDlgCtrl: its own override, or the base version.
    virtual void hostSetControlsDisabled(bool disable, bool baseVersion) = 0;
    // Emits the window's signalsMessage.
    virtual void hostEmitMessage(const QString &msg, InfoAudioType type) = 0;

    bool workerRunning = false;

private:
    void workerEnded(quint64 generation);
    void showSpinner();

    QWidget *m_self;
    int m_ownerKind;
    quint64 m_generation = 0;
    TaskInput m_input;
};
