#include "core/tasks/WorkerThread.h"

#include "core/tasks/MyDialog.h"
#include "core/tasks/MyMainWindow.h"

WorkerThread::WorkerThread(QWidget *owner, int ownerKind, QObject *parent)
    : QObject(parent)
    , owner(owner)
    , ownerKind(ownerKind)
{
}

void WorkerThread::doWork()
{
    if (owner) {
        if (ownerKind > 0) {
            if (auto *window = qobject_cast<MyMainWindow *>(owner))
                window->threadWork();
        } else if (auto *dialog = qobject_cast<MyDialog *>(owner)) {
            dialog->threadWork();
        }
    }
    emit threadStop();
}
