#pragma once

#include <QDialog>
#include <QString>

#include "core/records/InfoAudioType.h"
#include "core/tasks/TaskHost.h"

class QComboBox;
class QContextMenuEvent;

// Base class of every dialog and device page: the device the page works
// on, its task on the shared worker thread, the message bar and a few
// helpers every page needs. See TaskHost for how a page runs a task.
class MyDialog : public QDialog, public TaskHost
{
    Q_OBJECT
public:
    explicit MyDialog(QWidget *parent = nullptr);
    ~MyDialog() override;

    // True while resetCmbContent refills a device picker; the picker's
    // index-change handlers do nothing meanwhile.
    bool comboResetting = false;

    // Runs on gl_thread; switches on taskCode.
    virtual void threadWork();
    virtual void refresh();
    virtual void updateDevlist();
    // Every push button (and every table when tables is true) disabled or
    // enabled. GUI thread only.
    virtual void disableDlgCtrl(bool disable, bool tables);
    virtual void disableDlgCtrl(bool disable);

    // Starts threadWork on gl_thread after stopping every other task;
    // ignored while this page's task runs. busy: turn the spinner.
    void threadStart(bool busy);

    // Worker code: waits ms milliseconds, less when the task is stopped.
    void msleep(unsigned long ms);

    // Fixes the size with the font rule: 20 px more height, scaled by
    // point size / 10 from point size 11 up, at most 1280 x 728.
    void setFixedSize(int w, int h);

    // Fills a device picker with the devices of this page's type and
    // selects this page's own device.
    void resetCmbContent(QComboBox *picker);
    // Switches the page to the device picked; a running task of the page
    // is stopped first (the page's handler then refreshes).
    void comboBoxSelChange(QComboBox *picker);

    // The head of a page's selector handler: true when the change came from
    // the page's device picker, which then switches the page to the device
    // picked and refreshes it (nothing while resetCmbContent refills it).
    bool devicePicked(QComboBox *picker);
    // A selector changed while this page's task runs goes back to `shown`,
    // the choice the running task works for (without signals), and this is
    // true; false when no task runs.
    bool keepWhileRunning(QComboBox *selector, int shown);

signals:
    void signalsMessage(QString msg, InfoAudioType type = InfoAudioError);
    void signalsCloseDlg();
    void signalsUpdateDevlist();
    void deviceChanged(QString info);
    void tabWidgetChanged(QString strVersion, float version, int prm1 = 0, unsigned int prm2 = 0);
    void dlgChanged();
    void resetDlgResource();

public:
    // First show: wide enough for the title, centred over the parent
    // (core/WindowPlacement.h).
    void setVisible(bool visible) override;

public slots:
    void threadStop();

protected slots:
    void slotsMessage(QString msg, InfoAudioType type);
    void slotsChangeFontSize();
    void slotsCloseDlg();
    void slotsUpdateDevlist();
    void contextMenuEvent(QContextMenuEvent *event) override;
    void onRefresh();

protected:
    // Ends a running task before a deferred deletion destroys the window.
    bool event(QEvent *event) override;
    void hostSetControlsDisabled(bool disable, bool baseVersion) override;
    void hostEmitMessage(const QString &msg, InfoAudioType type) override;
};
