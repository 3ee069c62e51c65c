#pragma once

#include "core/bus/BusFrame.h"
#include "core/tasks/MyDialog.h"

#include <QSet>

class QLineEdit;
class QPushButton;
class SortTableWidget;
class ThreadComboBox;
class ThreadLabel;

// "Search Online Devices": finds the devices on the bus with the comment
// request 0x000E and, through "Add All", makes them the device list.
// Three searches: fast (one broadcast, answers until 6000 ms of silence),
// advanced (each device ID of a range in one listed subnet, 5 x 300 ms;
// subnet 255 runs the fast search) and manual (one typed address,
// 3 x 2000 ms). Every answering device becomes a row of the result table
// and of tbl_search. "Add All" keeps the stored devices that did not answer
// (status 0 after a fast search), replaces tbl_online with tbl_search in
// one transaction and accepts: exec() is accepted only then.
class SearchDlg : public MyDialog
{
    Q_OBJECT
public:
    enum Task { Idle = 0, FastSearch = 1, AdvancedSearch = 2, ManualSearch = 3 };

    explicit SearchDlg(QWidget *parent = nullptr);
    ~SearchDlg() override;

    void threadWork() override;
    void disableDlgCtrl(bool disable) override;

    SortTableWidget *resultTable = nullptr;
    ThreadLabel *countLabel = nullptr;
    ThreadComboBox *subnetBox = nullptr;
    QLineEdit *firstIdEdit = nullptr;
    QLineEdit *lastIdEdit = nullptr;
    QLineEdit *manualSubnetEdit = nullptr;
    QLineEdit *manualDeviceEdit = nullptr;
    QPushButton *pushButtonFastSearch = nullptr;
    QPushButton *pushButtonAdvancedSearch = nullptr;
    QPushButton *pushButtonManualSearch = nullptr;
    QPushButton *pushButtonSubnet = nullptr;
    QPushButton *pushButtonAddAll = nullptr;
    QPushButton *pushButtonStopSearch = nullptr;
    QPushButton *pushButtonExit = nullptr;

    // The remark of a 0x000F answer: at most 20 data bytes, trailing 0xFF
    // dropped, ending at the first zero byte.
    static QString remarkOf(const ReplyView &answer);

public slots:
    void pushButtonFastSearch_clicked();
    void pushButtonAdvancedSearch_clicked();
    void pushButtonManualSearch_clicked();
    void pushButtonSubnet_clicked();
    void pushButtonStopSearch_clicked();
    void pushButtonAddAll_clicked();
    void addItem(quint16 type, quint8 subnetId, quint8 deviceId, const QString &remark);

    // Closing (Exit, the close box, Escape): stops the search, then asks
    // whether found devices are to be added.
    void reject() override;

private:
    bool refuseWhileWorking();
    void startFreshSearch(Task task, bool fast, const TaskInput &input);
    // Worker side: one answer; new addresses go to addItem in the GUI thread.
    void parseRecvBuff(const ReplyView &answer);
    // Stored devices not found join tbl_search (ascending address).
    bool updateTable();

    QSet<quint16> m_seen;          // worker only: subnet << 8 | device
    bool m_pendingResults = false;
    bool m_fast = false;
    bool m_addAllRunning = false;
};
