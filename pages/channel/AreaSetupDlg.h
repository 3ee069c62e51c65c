#pragma once

#include "ModuleDialog.h"

#include <QStringList>

class QListWidgetItem;
class QPushButton;
class ThreadComboBox;
class ThreadLabel;
class ThreadListWidget;
class ThreadTableWidget;

// "Area Setup": the module's channels distributed over areas and written in
// one message (0x0006: subnet, device, number of areas, then the area of
// every channel). Moves change the dialog's copy only; a save that the
// module confirms replaces the page's configuration list and sets
// setupSaved, after which the page reads everything again.
class AreaSetupDlg : public ModuleDialog
{
    Q_OBJECT
public:
    explicit AreaSetupDlg(QWidget *parent = nullptr);

    // Handed in by the page before initDlgCtrl.
    ThreadTableWidget *pageAreaTable = nullptr;
    QStringList *pageSysConfigList = nullptr;
    // A save the module confirmed.
    bool setupSaved = false;

    void initDlgCtrl();
    void threadWork() override;

    // The change rule of the save and the close question: both lists of the
    // same size (at least 2) differing in some channel's area.
    static bool isDataChanged(const QStringList *page, const QStringList &areas);
    // The 0x0006 data of an area count and a configuration list.
    static QByteArray setupData(int subnet, int device, int areaCount, const QStringList &areas);

    const QStringList &areaList() const { return m_areaList; }
    ThreadListWidget *waitingList() const { return m_waiting; }
    ThreadListWidget *currentList() const { return m_current; }
    ThreadComboBox *areaPicker() const { return m_picker; }
    int currentAreaNo() const { return m_currentAreaNo; }

public slots:
    void comboBoxChange(int index);
    void refreshListWidget();
    void pushButtonRight_clicked();
    void pushButtonLeft_clicked();
    void pushButtonChannelWaitingSelectAll_clicked();
    void pushButtonChannelWaitingDeleteAll_clicked();
    void pushButtonAreaCreate_clicked();
    void pushButtonClearAll_clicked();
    void pushButtonChannelInCurrentAreaSelectAll_clicked();
    void pushButtonChannelInCurrentAreaDeleteAll_clicked();
    void pushButtonOk_clicked();
    void channelWaitingListWidgetItemPressed(QListWidgetItem *item);
    void channelInCurrentAreaListWidgetItemPressed(QListWidgetItem *item);

protected:
    bool hasUnsavedChanges() const override;
    void startSave() override;

private:
    void fillList(ThreadListWidget *list, int area);
    void setAllTicks(ThreadListWidget *list, bool ticked);
    void moveTicked(ThreadListWidget *list, const QString &area);

    QStringList m_areaList;
    int m_currentAreaNo = 0;
    ThreadComboBox *m_picker = nullptr;
    ThreadListWidget *m_waiting = nullptr;
    ThreadListWidget *m_current = nullptr;
    ThreadLabel *m_currentAreaValue = nullptr;
    ThreadLabel *m_maxAreaValue = nullptr;
};
