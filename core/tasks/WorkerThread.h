#pragma once

#include <QObject>

class QWidget;

// Carries one task of a dialog or main window onto the shared worker
// thread gl_thread: doWork runs there, calls the owner's threadWork and
// reports the end with threadStop. The framework creates one per task,
// moves it to gl_thread and deletes it there when the thread finishes.
class WorkerThread : public QObject
{
    Q_OBJECT
public:
    // ownerKind: 0 for a MyDialog, above 0 for a MyMainWindow.
    WorkerThread(QWidget *owner, int ownerKind, QObject *parent = nullptr);

    QWidget *owner = nullptr;
    int ownerKind = 0;

signals:
    void threadStop();

public slots:
    void doWork();
};
