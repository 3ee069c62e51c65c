#include "core/tasks/MyMainWindow.h"

#include "core/bus/BroadcastSocket.h"
#include "core/base/Globals.h"
#include "core/tasks/WindowPlacement.h"

#include <QContextMenuEvent>

MyMainWindow::MyMainWindow(QWidget *parent)
    : QMainWindow(parent)
    , TaskHost(this, 1)
{
    initTaskHost();
    connect(this, &MyMainWindow::signalsMessage, this, &MyMainWindow::slotsMessage);
    connect(&gl_socket, &BroadcastSocket::signalsChangeFontSize, this, &MyMainWindow::slotsChangeFontSize);
    connect(&gl_socket, &BroadcastSocket::threadStop, this, &MyMainWindow::threadStop);
}

MyMainWindow::~MyMainWindow()
{
    stopWorker(true);
    // The derived window is gone by now: signals its children still emit
    // while the base hides and deletes them (a focused field losing the
    // focus, a list losing its selection) must not reach its slots.
    const QList<QObject *> children = findChildren<QObject *>();
    for (QObject *child : children)
        QObject::disconnect(child, nullptr, this, nullptr);
}

void MyMainWindow::threadWork()
{
}

void MyMainWindow::refresh()
{
}

void MyMainWindow::disableDlgCtrl(bool disable, bool tables)
{
    setControlsDisabled(this, disable, tables);
}

void MyMainWindow::disableDlgCtrl(bool disable)
{
    setControlsDisabled(this, disable, true);
}

bool MyMainWindow::event(QEvent *event)
{
    stopBeforeDeletion(event);
    return QMainWindow::event(event);
}

void MyMainWindow::hostSetControlsDisabled(bool disable, bool baseVersion)
{
    if (baseVersion)
        MyMainWindow::disableDlgCtrl(disable);
    else
        disableDlgCtrl(disable);
}

void MyMainWindow::hostEmitMessage(const QString &msg, InfoAudioType type)
{
    emit signalsMessage(msg, type);
}

void MyMainWindow::threadStart()
{
    startWorker(true);
}

void MyMainWindow::threadStop()
{
    stopWorker(false);
}

void MyMainWindow::slotsMessage(QString msg, InfoAudioType type)
{
    showMessage(msg, type);
}

void MyMainWindow::slotsChangeFontSize()
{
    applyApplicationFontToTables();
}

void MyMainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    if (popupRefreshMenu(event->globalPos()))
        onRefresh();
}

void MyMainWindow::onRefresh()
{
    refresh();
}

void MyMainWindow::setVisible(bool visible)
{
    if (visible)
        WindowPlacement::prepareFirstShow(this);
    QMainWindow::setVisible(visible);
}
