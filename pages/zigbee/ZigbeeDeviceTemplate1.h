#pragma once

// The "Zigbee Device" tab of the second-generation Zigbee Wi-Fi gateways
// (device types 0x80AF and 0x80B5): the gateway's sub-devices in nine class
// tables, read from the gateway one class at a time, and the tab's jobs.
//
// Threads: the tables, the radio buttons, the join-window flag and display
// live in the GUI thread. The jobs (threadWork, on gl_thread) read the
// class lists from the gateway, delete records and ask for battery states;
// they read the current class and the selected rows from the task's
// snapshot, build a class list locally and put it in place under
// zigbeeListLock(), which every pass over a record list takes and no bus
// request holds.
//
// Pushes: the gateway's unsolicited frames (operation 0x2025: new devices,
// status changes, the join window's seconds and its open/close broadcasts)
// reach dataIsComming through FrameAcceptor::listen in the GUI thread; a
// push is decoded only as far as its frame carries it, so a short one
// changes no record. The join-window countdown reads the clock seam
// (core/tasks/Clock.h): each tick shows what is left of the seconds counted
// from the last (re)start, so late ticks never slow the count down.

#include "ZigbeeClasses.h"

#include "core/tasks/MyDialog.h"
#include "core/records/ZigbeeRecordLists.h"
#include "core/records/ZigbeeRecords.h"

#include <QList>
#include <QString>
#include <QTimer>

#include <QColor>

#include <array>
#include <functional>
#include <atomic>

class AcceptedFrame;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadLabel;
class ThreadRadioButton;
class ThreadTableWidget;

class ZigbeeDeviceTemplate1 : public MyDialog
{
    Q_OBJECT
public:
    explicit ZigbeeDeviceTemplate1(QWidget *parent = nullptr);
    ~ZigbeeDeviceTemplate1() override;

    // Task numbers.
    enum Task { TaskFirstRead = 1, TaskReRead, TaskJoinWindow, TaskDeleteByAddress, TaskDeleteByRecordNo,
                TaskRefreshBattery };

    void threadWork() override;
    void refresh() override;
    void updateDevlist() override;

    // ---- state texts (pure; any thread) ------------------------------------
    QString getPowerManagementState(tagVOQPowerManagement r);
    QString getLightingState(tagVOQLighting r);
    QString getSecurityState(tagVOQSecurity r);
    QString getCurtainState(tagVOQCurtain r);
    QString getFanTemperatureState(tagVOQFanTemperature r);
    QString getSceneSwitchState(tagVOQSceneSwitch r);
    // GUI thread: the model text comes from the device catalogue.
    QString getKEPState(tagVOQKEP r, bool conflict);
    QString getEnvironmentState(tagVOQEnvironment r);
    QString getUnknownState(tagVOQUnknown r);
    bool isKEPDeviceAddressConflict(tagVOQKEP r);
    // Re-renders the state label of every KEP row (GUI thread).
    void updateKEPState();

    // ---- helpers ----------------------------------------------------------
    bool isSceneSwitchDevice() const;
    bool isKEPDevice() const;
    bool isEnvironmentDevice() const;
    // Worker: waits for a list answer of this gateway (it is then in
    // gl_socket.recvBuff); false on time-out or a stop request.
    bool getCmdStatusWh(unsigned int timeoutMs);
    // GUI thread (GUI-thread database connection).
    QString getModel(int type);
    QString getModel(int type, QString modelId);
    QList<UsedNumber> getUsedChannelNO();
    QList<UsedNumber> getUsedACNO();
    QList<UsedNumber> getUsedZoneNO();
    QList<UsedNumber> getUsedKeyNO();
    QList<UsedNumber> getUsedEnvironmentNO();

    // ---- list reading (worker) ------------------------------------------------
    bool refreshZigbeeDeviceList();
    bool refreshPowerManagementList();
    bool refreshLightList();
    bool refreshSecurityList();
    bool refreshCurtainList();
    bool refreshFanTemperatureList();
    bool refreshSceneSwitchList();
    bool refreshKEPList();
    bool refreshEnvironmentList();
    bool refreshUnknownList();
    // Asks the gateway for the join window's remaining seconds (no wait).
    void getOpenJoinWindowSurplusTime();

    // ---- firmware gates (asked each time the feature is used) --------------------
    bool isListenOpenJoinWindow() const;
    bool isPowerOnRestore() const;
    bool isListenOpenJoinWindowAsynchronously() const;
    bool isCheckKEPDeviceAddressConflict() const;
    bool isRemoveDeviceByRecordNO() const;

    // ---- pushes (GUI thread) ---------------------------------------------------------
    // Every accepted 0x2025 frame; acts only on frames of this page's gateway.
    void dataIsComming(const AcceptedFrame &frame);
    // A joined sub-device: merged into its class list and new-device list,
    // its row appended or rewritten and painted green, the class counted.
    void checkNewDevices(const AcceptedFrame &frame);
    // A listed sub-device's new state: its record replaced, its number in
    // the changing list, its row rewritten and painted yellow.
    void checkUpdateStatus(const AcceptedFrame &frame);
    // Redraws the one row of a record: mode 0 new device (appends a missing
    // row, green), any other mode a status change (existing rows only, yellow).
    void updateStatus(unsigned char classCode, unsigned short recordNo, int mode);

    // ---- jobs on the selected rows (GUI thread) ---------------------------------
    // Each refuses without a selected row ("Please select device you want
    // to delete!" / "... refresh!") and does nothing while a task runs.
    void deleteSelectedDevicesByAddress();
    void deleteSelectedDevicesByRecordNO();
    void refreshDeviceBatteryInfo();

    // ---- menus and openers (GUI thread) -------------------------------------------
    // The entries of a class table's menu, in order, for the firmware the
    // page has now: each entry's text and the slot it runs.
    struct MenuEntry {
        const char *text;
        void (ZigbeeDeviceTemplate1::*slot)();
    };
    QList<MenuEntry> tableMenuEntries(int classIndex) const;
    // Row press and double click of a class table's item.
    void tableItemPressed(int classIndex, QTableWidgetItem *item);
    void tableItemDoubleClicked(int classIndex, QTableWidgetItem *item);
    // The KEP row's double click: the address-conflict dialog while another
    // KEP record shares the bus address, then the device's own window.
    void openKepDevice(quint16 recordNo);

    // ---- members ----------------------------------------------------------------
    // The class lists that are not global (lighting, security and
    // environment are gl_voqLightingList, gl_voqSecurityList and
    // gl_voqEnvironmentList). Take zigbeeListLock() around every use.
    QList<tagVOQPowerManagement> powerManagementList;
    QList<tagVOQCurtain> curtainList;
    QList<tagVOQFanTemperature> fanTemperatureList;
    QList<tagVOQSceneSwitch> sceneSwitchList;
    QList<tagVOQKEP> kepList;
    QList<tagVOQUnknown> unknownList;
    // Sub-devices that joined while the tab was open (rows green).
    QList<tagVOQPowerManagement> newPowerManagementList;
    QList<tagVOQLighting> newLightingList;
    QList<tagVOQSecurity> newSecurityList;
    QList<tagVOQCurtain> newCurtainList;
    QList<tagVOQFanTemperature> newFanTemperatureList;
    QList<tagVOQSceneSwitch> newSceneSwitchList;
    QList<tagVOQKEP> newKepList;
    QList<tagVOQEnvironment> newEnvironmentList;
    QList<tagVOQUnknown> newUnknownList;
    // Record numbers whose state a push changed (rows yellow).
    QList<quint16> changingPowerManagementList;
    QList<quint16> changingLightingList;
    QList<quint16> changingSecurityList;
    QList<quint16> changingCurtainList;
    QList<quint16> changingFanTemperatureList;
    QList<quint16> changingSceneSwitchList;
    QList<quint16> changingKepList;
    QList<quint16> changingEnvironmentList;
    QList<quint16> changingUnknownList;

    // 1 once the class has been read since the last reset.
    std::array<std::atomic<quint8>, ZigbeeClassIndex::Count> readFlag{};
    // The gateway's join window as far as the tab knows (GUI thread only).
    bool joinWindowOpen = false;
    int remainingSeconds = 0;

    // The current class (first checked radio button), -1 when none.
    int currentClass() const;
    ThreadRadioButton *radioButton(int index) const { return m_radio[size_t(index)]; }
    ThreadTableWidget *table(int index) const { return m_tables[size_t(index)]; }
    QList<quint16> &changingList(int index);
    ThreadComboBox *devicePicker() const { return m_picker; }
    ThreadLabel *countdownLabel() const { return m_countdown; }
    QPushButton *joinButton() const { return m_joinButton; }
    QPushButton *readStatusButton() const { return m_readStatusButton; }
    QPushButton *disbindButton() const { return m_disbindButton; }
    QPushButton *channelLinkingButton() const { return m_channelLinkingButton; }
    QPushButton *clearNewButton() const { return m_clearNewButton; }
    QPushButton *clearChangingButton() const { return m_clearChangingButton; }
    QTimer &joinWindowTimer() { return m_joinTimer; }

signals:
    void signalsUpdateList();
    void signalsOpenCloseJoinWindow();

public slots:
    void slotsUpdateList();
    void slotsOpenCloseJoinWindow();
    void setDlgChanged();
    void setResetDlgResource();
    void radioButtonType_clicked();
    void pushButtonJoinWindow_clicked();
    void pushButtonReadStatusFromConverter_clicked();
    void pushButtonDisbindZigbeeNetwork_clicked();
    void pushButtonChannelLinking_clicked();
    void pushButtonClearNewDevicesColor_clicked();
    void pushButtonClearChangingDevicesColor_clicked();
    void joinWindow();
    void comboBoxChange(int index);
    // The class table's menu, at the cursor.
    void customContextMenuRequested(const QPoint &pos);
    void onDeleteSelectedByAddress();
    void onDeleteSelectedByRecordNO();
    void onRefreshDeviceBatteryInfo();
    void onOtaUpgrade();
    void onKepUpgrade();
    // The page menu's refresh: "Read Status From Converter".
    void onRefresh();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    template<typename Record> struct Tag { using type = Record; };
    template<typename F> static void withClass(int index, F &&f);
    template<typename Record> QList<Record> &records();
    template<typename Record> QList<Record> &newDevices();

    template<typename Record> bool readClass(int index);
    template<typename Record> bool readFast(int index, QList<Record> &got);
    template<typename Record> bool readStandard(int index, QList<Record> &got);
    template<typename Record> void fillRow(int index, int row, const Record &r);
    template<typename Record> void openSubDeviceDialog(int index, int row);
    template<typename Record> bool findRecord(quint16 recordNo, Record &out);
    template<typename Record> void redrawClass(int index);
    template<typename Record> QList<int> removeRecords(int index, const std::function<bool(const Record &)> &match,
                                                      bool all);

    bool gateOpen(int index) const;
    bool passes(float threshold) const;
    template<typename Record> bool decodePush(const AcceptedFrame &frame, Record &out) const;
    template<typename F> void withPushedRecord(const AcceptedFrame &frame, F &&use);
    template<typename Record> void mergeNewDevice(int index, const Record &r);
    template<typename Record> void mergeStatus(int index, const Record &r);
    template<typename Record> void redrawRow(int index, quint16 recordNo, int mode);
    template<typename Record> void rewriteRow(int index, int row, const Record &r);
    // Join-window display.
    void showJoinWindowOpen(const QString &label);
    void showJoinWindowClosed();
    void startCountdown(int seconds);
    bool readingNeedsLongUnknown() const;
    bool sendAndCheck(const QByteArray &data, unsigned char length);
    void runJoinWindow();
    void runDelete(bool byAddress);
    void runBatteryRefresh();
    void removeProjectRows(int index, const QList<int> &numbers);
    bool startRowJob(int task, const QString &emptyMessage, bool needsClass);
    void message(const char *source, bool translated);
    QString stateText(int index, int row);
    void colourRow(ThreadTableWidget *table, int row, const QColor &background);
    // Gives the first row showing each record number the table's normal colours.
    void uncolourRows(ThreadTableWidget *table, const QList<quint16> &numbers);

    ThreadComboBox *m_picker = nullptr;
    ThreadLabel *m_countdown = nullptr;
    QPushButton *m_joinButton = nullptr;
    QPushButton *m_disbindButton = nullptr;
    QPushButton *m_readStatusButton = nullptr;
    QPushButton *m_channelLinkingButton = nullptr;
    QPushButton *m_clearNewButton = nullptr;
    QPushButton *m_clearChangingButton = nullptr;
    QButtonGroup *m_group = nullptr;
    std::array<ThreadRadioButton *, ZigbeeClassIndex::Count> m_radio{};
    std::array<ThreadTableWidget *, ZigbeeClassIndex::Count> m_tables{};
    QTimer m_joinTimer;
    // The countdown's start on the clock seam and the seconds it started from.
    qint64 m_countStartMs = 0;
    int m_countFrom = 0;
};
