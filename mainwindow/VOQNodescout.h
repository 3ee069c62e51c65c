#pragma once

#include "core/tasks/MyMainWindow.h"
#include "NetworkLogin.h"

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QHash>
#include <QIcon>
#include <QTimer>
#include <QVector>

class Developer;
class MainPlatform;
class ProjectPlatform;
class QAction;
class QContextMenuEvent;
class QMenuBar;
class QStatusBar;
class QTableWidgetItem;
class QToolBar;
class SortTableWidget;
class ThreadLabel;
class ToolProject;

namespace Ui {
class VOQNodescout;
}

// The last handled announcement of one device.
struct _tagTarget {
    quint8 subnetId = 0;
    quint8 deviceId = 0;
    qint64 time = 0;   // calendar time, whole seconds
};

// The tool's main window: the device list (a mirror of tbl_online), the
// link status, the menus that reach every other window, and the device
// configuration windows, at most one per device.
//
// Devices enter the list from a device search, from their own announcement
// on the bus (operation 0x0284) and from an open request of another window;
// new rows are green, rows of devices seen again yellow, until cleared.
class VOQNodescout : public MyMainWindow
{
    Q_OBJECT
public:
    explicit VOQNodescout(QWidget *parent = nullptr);
    ~VOQNodescout() override;

    // Operation of a device's announcement of itself.
    static constexpr quint16 kAnnounceOp = 0x0284;
    // An announcement is handled at most once in this many seconds per device.
    static constexpr double kAnnounceQuietSeconds = 8.0;
    // Version of the tool database this build keeps, shown in the version label.
    static constexpr double kToolVersion = 10.93;

    // Item data of the status column (column 0).
    static constexpr int StatusRole = Qt::UserRole;      // 1 online, 0 offline
    static constexpr int MarkRole = Qt::UserRole + 1;    // MarkNone/MarkNew/MarkChanged
    enum Mark { MarkNone = 0, MarkNew = 1, MarkChanged = 2 };

    // ---- inspection (tests and neighbouring windows) ------------------
    SortTableWidget *deviceList() const { return deviceTable; }
    const QList<MainPlatform *> &openDeviceWindows() const { return deviceWindows; }
    QList<_tagTarget> announcedTargets() const { return targetList.values(); }
    QString totalDevicesText() const;
    QString networkStatusText() const;
    QString currentIpText() const;
    QString versionText() const;
    ThreadLabel *picture() const { return pictureLabel; }
    bool networkTimerActive() const { return openNetworkTimer.isActive(); }

    // ---- device list --------------------------------------------------
    // Rebuilds the list from tbl_online, ordered by address, without marks.
    void updateList();
    // Row of the device, or -1.
    int isExist(unsigned char subnet, unsigned char device);
    // Adds a device that is not listed (green row, new tbl_online row) or
    // refreshes a listed one (online, yellow, catalogue texts when its
    // type changed).
    void addOrRefreshDevice(unsigned char subnet, unsigned char device, unsigned short type);
    // The 8-second rule; true when the announcement is to be handled.
    bool isValidTarget(_tagTarget target);
    // Announcements are handled in batches (one database transaction and
    // one repaint for many devices): a batch goes at the latest
    // kAnnounceBatchMs after its first announcement, or at once when it
    // holds kAnnounceBatchSize. This handles the waiting ones now.
    void flushAnnouncements();
    static constexpr int kAnnounceBatchMs = 100;
    static constexpr int kAnnounceBatchSize = 256;

    // ---- device windows -----------------------------------------------
    void openDeviceWindow(int subnet, int device);
    void closeDlg(int subnet, int device);
    void closeAll();

    void threadWork() override;
    void disableDlgCtrl(bool disable) override;
    using MyMainWindow::disableDlgCtrl;

signals:
    void signalsOpenProject();

public slots:
    void dataIsComming(unsigned char *frame, long long length, QHostAddress sender);
    void slotOpenNetwork();
    void slotOpen(unsigned char subnet, unsigned char device, unsigned short type);
    void slotClose(unsigned char subnet, unsigned char device);
    void slotUpdateStatus(unsigned char subnet, unsigned char device, unsigned short type, bool online);
    void slotUpdateComment(int subnet, int device, QString remark);
    void slotUpdateAddress(int newSubnet, int newDevice, unsigned short type, int oldSubnet, int oldDevice);
    void slotUpdateNetworkStatus(bool ok, QString text);
    void slotOpenProject();

    void onVOQNodescoutProjectConfig();
    void onVOQNodescoutProjectSearchDevice();
    void onVOQNodescoutProjectNew();
    void onVOQNodescoutProjectOpen();
    void onVOQNodescoutProjectSave();
    void onVOQNodescoutProjectSaveAs();
    void onVOQNodescoutProjectClose();
    void onConfigurationSubnet();
    void onAddressManage();
    void onNetworkConfig();
    void onDeleteAll();
    void onDeleteSelected();
    void onDeviceBackup();
    void onDeviceRestore();
    void onUpgradeVoqMeshHub();
    void onExportExcel();
    void onFontDefault();
    void onFontCustomize();
    void onLanguageEnglish();
    void onLanguageSpanish();
    void onLanguageGreek();
    void onDeveloperCommand();
    void onAbout();
    void onContextMenuClearNewDevicesColor();
    void onContextMenuClearChangingDevicesColor();
    void onContextMenuFormatToFactorySettings();
    void onContextMenuResetDevice();

    void contextMenuEvent(QContextMenuEvent *event) override;
    void customContextMenuRequested(const QPoint &position);
    void itemClicked(QTableWidgetItem *item);
    void itemDoubleClicked(QTableWidgetItem *item);

private:
    void createMenuBar();
    void createToolBar();
    void createStatusBar();
    void createListCtrl();

    // Tasks of threadWork.
    enum Task { TaskNone = 0, TaskLogin = 1, TaskNewProject = 2, TaskOpenProject = 3, TaskFormat = 4, TaskReset = 5 };
    // Opens the login task now, or keeps it until the running task ended.
    void startLogin();
    void resumePendingLogin();
    void loginTask();
    void maintenanceTask(bool format);
    void startMaintenance(bool format);
    void chooseLanguage(const char *language);

    // Font and language check marks from the current settings.
    void updateCheckMarks();

    void writeDeviceCount();
    void setRowMark(int row, Mark mark);
    void paintRow(int row, const QBrush &background, const QBrush &text);
    void clearMarks(Mark mark);
    QIcon statusIcon(unsigned short type, bool online) const;
    // Catalogue model and description of a device type; an unknown type
    // gets "0X" and its four hex digits and no description.
    void catalogueTexts(unsigned short type, QString &model, QString &desc) const;
    void catalogueLookup(unsigned short type, QString &model, QString &desc) const;
    void forgetWindow(QObject *window);

public:
    QMenuBar *mainMenuBar = nullptr;
    QAction *englishAction = nullptr;
    QAction *spanishAction = nullptr;
    QAction *greekAction = nullptr;
    QAction *fontDefaultAction = nullptr;
    QAction *fontCustomizeAction = nullptr;
    QToolBar *mainToolBar = nullptr;
    QStatusBar *mainStatusBar = nullptr;
    ThreadLabel *networkIconLabel = nullptr;
    ThreadLabel *networkStatusLabel = nullptr;
    ThreadLabel *totalDevicesLabel = nullptr;
    ThreadLabel *currentIpLabel = nullptr;

private:
    SortTableWidget *deviceTable = nullptr;
    ThreadLabel *versionLabel = nullptr;
    ThreadLabel *pictureLabel = nullptr;
    ThreadLabel *logoLabel = nullptr;
    Developer *developerWindow = nullptr;
    ProjectPlatform *projectWindow = nullptr;
    QList<MainPlatform *> deviceWindows;
    // Last handled announcement of each address (addressKey).
    QHash<int, _tagTarget> targetList;
    // The list's row of each address: the item of column 0, which keeps
    // its row through sorting. Rebuilt with the list.
    QHash<int, QTableWidgetItem *> rowIndex;
    // Catalogue model and description by device type.
    QHash<int, QPair<QString, QString>> catalogueCache;
    mutable QHash<QString, QIcon> iconCache;
    struct Announced {
        quint8 subnet;
        quint8 device;
        quint16 type;
    };
    QVector<Announced> pendingAnnouncements;
    QTimer announceTimer;
    static int addressKey(int subnet, int device) { return (subnet << 8) | device; }
    void applyAnnouncements(const QVector<Announced> &list);
    void addOrRefreshOne(const Announced &a);
    void forgetRows();
    QTimer openNetworkTimer;
    Ui::VOQNodescout *ui = nullptr;

    // Tool-project files behind the Project menu and tasks 2 and 3.
    ToolProject *toolProject = nullptr;
    // The login's settings, copied when it starts, and a login kept while
    // another task of the window runs.
    NetworkLogin::Settings loginSettings;
    NetworkLogin::PendingLogin pendingLogin;
};
