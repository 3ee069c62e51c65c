#include "core/tasks/MyDialog.h"

#include "core/bus/BroadcastSocket.h"
#include "core/base/Globals.h"
#include "core/tasks/WindowPlacement.h"
#include "database/CppSQLite3DB.h"
#include "platform/QProgressIndicator.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QSignalBlocker>
#include <QStringList>

MyDialog::MyDialog(QWidget *parent)
    : QDialog(parent)
    , TaskHost(this, 0)
{
    initTaskHost();
    connect(this, &MyDialog::signalsMessage, this, &MyDialog::slotsMessage);
    connect(this, &MyDialog::signalsCloseDlg, this, &MyDialog::slotsCloseDlg);
    connect(this, &MyDialog::signalsUpdateDevlist, this, &MyDialog::slotsUpdateDevlist);
    connect(&gl_socket, &BroadcastSocket::signalsChangeFontSize, this, &MyDialog::slotsChangeFontSize);
    connect(&gl_socket, &BroadcastSocket::threadStop, this, &MyDialog::threadStop);
}

MyDialog::~MyDialog()
{
    // The page's own disableDlgCtrl is gone by now: the base version
    // re-enables the controls.
    stopWorker(true);
    // The derived window is gone by now: signals its children still emit
    // while the base hides and deletes them (a focused field losing the
    // focus, a list losing its selection) must not reach its slots.
    const QList<QObject *> children = findChildren<QObject *>();
    for (QObject *child : children)
        QObject::disconnect(child, nullptr, this, nullptr);
}

void MyDialog::threadWork()
{
}

void MyDialog::refresh()
{
}

void MyDialog::updateDevlist()
{
}

void MyDialog::disableDlgCtrl(bool disable, bool tables)
{
    setControlsDisabled(this, disable, tables);
}

void MyDialog::disableDlgCtrl(bool disable)
{
    setControlsDisabled(this, disable, true);
}

bool MyDialog::event(QEvent *event)
{
    stopBeforeDeletion(event);
    return QDialog::event(event);
}

void MyDialog::hostSetControlsDisabled(bool disable, bool baseVersion)
{
    if (baseVersion)
        MyDialog::disableDlgCtrl(disable);
    else
        disableDlgCtrl(disable);
}

void MyDialog::hostEmitMessage(const QString &msg, InfoAudioType type)
{
    emit signalsMessage(msg, type);
}

void MyDialog::threadStart(bool busy)
{
    startWorker(busy);
}

void MyDialog::threadStop()
{
    stopWorker(false);
}

void MyDialog::msleep(unsigned long ms)
{
    interruptibleSleep(ms);
}

void MyDialog::setFixedSize(int w, int h)
{
    h += 20;
    bool ok = false;
    int pointSize = gl_font_pointSize.trimmed().toInt(&ok, 10);
    if (!ok)
        pointSize = 0;
    if (pointSize >= 11) {
        const float factor = static_cast<float>(pointSize) / 10.0f;
        w = static_cast<int>(w * factor);
        h = static_cast<int>(h * factor);
    }
    w = qMin(w, 1280);
    h = qMin(h, 728);
    QWidget::setFixedSize(w, h);
}

void MyDialog::resetCmbContent(QComboBox *picker)
{
    comboResetting = true;
    picker->clear();

    QStringList infos;
    {
        SqlCursor rows = gl_sqlite3db.execQuery(
            QStringLiteral("select info from tbl_online where type=? order by subnet_id asc,dev_id asc"),
            {deviceType});
        while (rows.next())
            infos << rows.value(0).toString();
    }
    if (!infos.isEmpty()) {
        picker->addItems(infos);
        picker->setCurrentIndex(infos.indexOf(info));
        parseInfoAddress(info, subnetId, deviceId);
    }
    comboResetting = false;
}

void MyDialog::comboBoxSelChange(QComboBox *picker)
{
    // No task may mix two devices: a running task of this page (which
    // reads the address members) ends before the address changes.
    if (workerRunning)
        threadStop();
    info = picker->currentText();
    parseInfoAddress(info, subnetId, deviceId);
    emit deviceChanged(info);
}

bool MyDialog::devicePicked(QComboBox *picker)
{
    if (sender() != picker)
        return false;
    if (!comboResetting) {
        comboBoxSelChange(picker);
        refresh();
    }
    return true;
}

bool MyDialog::keepWhileRunning(QComboBox *selector, int shown)
{
    if (!threadRunning())
        return false;
    const QSignalBlocker block(selector);
    selector->setCurrentIndex(shown);
    return true;
}

void MyDialog::slotsMessage(QString msg, InfoAudioType type)
{
    showMessage(msg, type);
}

void MyDialog::slotsChangeFontSize()
{
    applyApplicationFontToTables();
}

void MyDialog::slotsCloseDlg()
{
    stopWorker(false);
    close();
}

void MyDialog::slotsUpdateDevlist()
{
    updateDevlist();
}

void MyDialog::contextMenuEvent(QContextMenuEvent *event)
{
    if (popupRefreshMenu(event->globalPos()))
        onRefresh();
}

void MyDialog::onRefresh()
{
    refresh();
}

void MyDialog::setVisible(bool visible)
{
    if (visible)
        WindowPlacement::prepareFirstShow(this);
    QDialog::setVisible(visible);
}
