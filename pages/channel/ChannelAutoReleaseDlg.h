#pragma once

#include "ModuleDialog.h"

class MultiListCtrl;
class QCheckBox;
class QTableWidgetItem;

// "Auto Release": whether each channel of the module releases by itself and
// after what time, read from the module when the dialog opens (with each
// channel's remark) and written back for every listed channel in one
// request. A save needs a complete read.
class ChannelAutoReleaseDlg : public ModuleDialog
{
    Q_OBJECT
public:
    explicit ChannelAutoReleaseDlg(QWidget *parent = nullptr);

    QString currentArea;

    void initDlgCtrl();
    void refresh() override;
    void threadWork() override;

    MultiListCtrl *table() const { return m_table; }
    QCheckBox *syncBox(int column) const;
    bool dataChanged() const { return m_dataChanged; }

    enum Column { ChannelColumn, CommentColumn, SwitchColumn, TypeColumn, TimeColumn };

public slots:
    void autoReleaseTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void cellWidgetTextChanged(int column, const QString &text);
    void pushButtonOk_clicked();

protected:
    bool hasUnsavedChanges() const override { return m_dataChanged; }
    void startSave() override { pushButtonOk_clicked(); }

private:
    bool getAutoRelease();
    void saveAutoRelease();
    void resetDlgCtrl();
    void openTimeEditor(int row, bool minutes);
    void openTypeAndTime(int row);
    void copyToOtherRows(int column, const QString &text, bool sameTypeOnly);

    MultiListCtrl *m_table = nullptr;
    QCheckBox *m_syncSwitch = nullptr;
    QCheckBox *m_syncType = nullptr;
    QCheckBox *m_syncTime = nullptr;
    bool m_dataChanged = false;
};
