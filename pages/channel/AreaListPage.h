#pragma once

#include "core/tasks/MyDialog.h"

#include <QStringList>
#include <QVector>

#include <atomic>

class QGridLayout;
class QGroupBox;
class QPushButton;
class QTableWidgetItem;
class QVBoxLayout;
class ThreadComboBox;
class ThreadLabel;
class ThreadTableWidget;

// The two linked lists of an output module's pages (Area and Channel tabs):
// the module's areas above, the channels of the picked area below, read on
// the worker (task 1 everything, task 2 the picked area's channels). A page
// states its buttons, the setting columns of the channel table and what it
// reads for them; the listing, the clicks, the picker and the help box live
// here once.
//
// An area clicked while a read runs is listed when that read ends; until
// then the "Current Area:" text keeps naming the area whose channels are
// shown.
class AreaListPage : public MyDialog
{
    Q_OBJECT
public:
    enum Task { TaskReadAll = 1, TaskReadChannels = 2 };

    ~AreaListPage() override;

    void refresh() override;
    void updateDevlist() override;
    void threadWork() override;
    void disableDlgCtrl(bool disable, bool tables) override;
    void disableDlgCtrl(bool disable) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // GUI thread, while no task runs: what the dialogs are handed.
    ThreadTableWidget *areaTable() const { return m_areaTable; }
    ThreadTableWidget *channelTable() const { return m_channelTable; }
    QStringList *sysConfig() { return &m_sysConfig; }
    QString currentAreaText() const;
    QString currentChannelText() const;
    QString totalAreasText() const;
    int currentAreaRow() const { return m_currentAreaRow; }
    int currentChannelRow() const { return m_currentChannelRow; }
    ThreadComboBox *picker() const { return m_picker; }
    ThreadLabel *helpIcon() const { return m_help; }
    // The help box's text.
    virtual QString helpText() const = 0;

public slots:
    void areaTableWidgetItemClicked(QTableWidgetItem *item);
    void channelTableWidgetItemClicked(QTableWidgetItem *item);
    void comboBoxChange(int index);
    virtual void setDlgChanged();

protected:
    struct Layout {
        QString modificationTitle;   // the right column's group
        QStringList channelHeaders;  // every column of the channel table
        QVector<int> channelWidths;  // widths of all columns but the last
        bool channelSorting = false; // header sorting of the channel table
    };
    AreaListPage(const char *className, QWidget *parent);
    void buildForm(const Layout &layout);
    void addButton(QPushButton *button);

    // Rows read and shown: the area table has rows, the picked area row is
    // a row of it.
    bool areaListed() const;
    // The same for the channel table and the picked channel row.
    bool channelListed() const;
    void showNotRead();
    // Hands a dialog the page's device and firmware version.
    void handOver(MyDialog &dialog) const;
    // Sets "Current Area:" / "Current Channel:" from a row's first two cells.
    void showCurrentArea(int row);
    void showCurrentChannel(int row);

    // ---- hooks
    // GUI, in refresh after the reset: values the read needs.
    virtual void beforeRead();
    // GUI: empties the page's own setting lists.
    virtual void resetSettings();
    // Worker, task 1, after each area listed (its number and remark).
    virtual void areaRead(int area, const QString &remark);
    // Worker, after the channel table was emptied and before the scan:
    // reads the settings shown in the setting columns; false ends the
    // listing (the read reported its message).
    virtual bool readChannelSettings(float version);
    // Worker: the setting cells of channel c (after number and remark).
    virtual QStringList settingCells(int channel) const;
    // Only the Area page lists nothing for an area counted empty.
    virtual bool scanUsesAreaCount() const { return false; }

    // Worker code: the device of the running task.
    int taskSubnet() const;
    int taskDevice() const;
    int taskType() const;
    // Worker: a message.
    void say(const QString &text, InfoAudioType type = InfoAudioError);

private:
    bool refreshAreaList();
    bool refreshChannelList(float version);
    void startPendingArea();
    void resetDlgCtrl();

    QByteArray m_className;
    ThreadComboBox *m_picker = nullptr;
    ThreadLabel *m_help = nullptr;
    ThreadLabel *m_currentArea = nullptr;
    ThreadLabel *m_totalAreas = nullptr;
    ThreadLabel *m_currentChannel = nullptr;
    ThreadTableWidget *m_areaTable = nullptr;
    ThreadTableWidget *m_channelTable = nullptr;
    QGroupBox *m_modification = nullptr;
    QVBoxLayout *m_buttons = nullptr;
    QStringList m_sysConfig;
    std::atomic<int> m_currentAreaRow{-1};
    std::atomic<int> m_currentChannelRow{-1};
    // An area row clicked while a read ran, listed once it ends.
    int m_pendingAreaRow = -1;
    bool m_keepTablesEnabled = false;
    std::atomic<bool> m_lastTaskCompleted{false};
};
