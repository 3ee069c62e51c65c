#pragma once

#include "ModuleDialog.h"

class MultiListCtrl;
class QCheckBox;
class QTableWidgetItem;
class ThreadTableWidget;

// "Channel Comment": the remarks of the current area's channels (written
// one by one with 0xF010: channel, then the remark cut to 20 UTF-8 bytes on
// a character boundary and padded with zeros) and the app-project room of
// each channel, which makes it a light of the app (tbl_project_light,
// rewritten in one transaction after every remark went through).
class ChannelCommentDlg : public ModuleDialog
{
    Q_OBJECT
public:
    explicit ChannelCommentDlg(QWidget *parent = nullptr);

    // Handed in by the page before initDlgCtrl.
    ThreadTableWidget *pageChannelTable = nullptr;
    QString currentArea;

    void initDlgCtrl();
    void threadWork() override;

    int getChannelType() const;
    MultiListCtrl *table() const { return m_table; }
    QCheckBox *syncBox() const { return m_sync; }
    bool dataChanged() const { return m_dataChanged; }

    static constexpr int CommentColumn = 1;
    static constexpr int RoomColumn = 2;

public slots:
    void channelCommentTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void cellWidgetTextChanged();
    void pushButtonOk_clicked();

protected:
    bool hasUnsavedChanges() const override { return m_dataChanged; }
    void startSave() override { pushButtonOk_clicked(); }

private:
    int roomOf(int row) const;

    MultiListCtrl *m_table = nullptr;
    QCheckBox *m_sync = nullptr;
    bool m_dataChanged = false;
};
