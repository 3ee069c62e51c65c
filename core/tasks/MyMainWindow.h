#pragma once

#include <QMainWindow>
#include <QString>

#include "core/records/InfoAudioType.h"
#include "core/tasks/TaskHost.h"

class QContextMenuEvent;

// The worker framework of MyDialog for windows built on QMainWindow: the
// main window, the bus monitor, the project editor and the logic-diagram
// editor. Its tasks take part in the one-task-at-a-time rule like a page's.
class MyMainWindow : public QMainWindow, public TaskHost
{
    Q_OBJECT
public:
    explicit MyMainWindow(QWidget *parent = nullptr);
    ~MyMainWindow() override;

    virtual void threadWork();
    virtual void refresh();
    virtual void disableDlgCtrl(bool disable, bool tables);
    virtual void disableDlgCtrl(bool disable);

    // Starts threadWork on gl_thread with the spinner turning.
    void threadStart();

signals:
    void signalsMessage(QString msg, InfoAudioType type = InfoAudioError);

public:
    // First show: wide enough for the title, centred over the parent
    // (core/WindowPlacement.h).
    void setVisible(bool visible) override;

public slots:
    void threadStop();

protected slots:
    void slotsMessage(QString msg, InfoAudioType type);
    void slotsChangeFontSize();
    void contextMenuEvent(QContextMenuEvent *event) override;
    void onRefresh();

protected:
    // Ends a running task before a deferred deletion destroys the window.
    bool event(QEvent *event) override;
    void hostSetControlsDisabled(bool disable, bool baseVersion) override;
    void hostEmitMessage(const QString &msg, InfoAudioType type) override;
};
