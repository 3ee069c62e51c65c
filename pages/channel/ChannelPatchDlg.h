#pragma once

#include "ModuleDialog.h"

#include <QByteArray>

#include <atomic>

class MultiListCtrl;
class QCheckBox;
class QTableWidgetItem;
class ThreadLineEdit;

// "Patch" of the 48-channel DMX controller: which channel each of the 512
// DMX dimmer numbers drives, read in eight blocks of 64 (0xF059), listed for
// a range of dimmers, written back block by block (0xF05B) for the blocks
// the range touches, or reset to the default patch (dimmers 1-48 on
// channels 1-48). The stored patch holds what the controller confirmed.
class ChannelPatchDlg : public ModuleDialog
{
    Q_OBJECT
public:
    explicit ChannelPatchDlg(QWidget *parent = nullptr);

    QString currentArea;

    void initDlgCtrl();
    void refresh() override;
    void threadWork() override;

    static constexpr int Dimmers = 512;
    static constexpr int BlockSize = 64;
    static constexpr int Channels = 48;

    MultiListCtrl *table() const { return m_table; }
    ThreadLineEdit *firstEdit() const { return m_first; }
    ThreadLineEdit *lastEdit() const { return m_last; }
    QCheckBox *syncBox() const { return m_sync; }
    bool dataChanged() const { return m_dataChanged; }

    // Blocks [first, end) a range of dimmer numbers touches.
    static QPair<int, int> blockRange(int first, int last);

public slots:
    void pushButtonConfirm_clicked();
    void pushButtonInitialize_clicked();
    void pushButtonOk_clicked();
    void patchTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetTextChanged(int column, const QString &text);
    void textChanged(const QString &text);
    void editingFinished();

protected:
    bool hasUnsavedChanges() const override { return m_dataChanged; }
    void startSave() override { pushButtonOk_clicked(); }

private:
    bool getPatch();
    void savePatch();
    void initializePatch();
    bool writeBlock(int block, const QByteArray &channels, const QString &timeOut, const QString &failure);
    void resetDlgCtrl();
    bool refuseUnread();

    MultiListCtrl *m_table = nullptr;
    QCheckBox *m_sync = nullptr;
    ThreadLineEdit *m_first = nullptr;
    ThreadLineEdit *m_last = nullptr;
    QByteArray m_patch;                  // worker while a task runs, GUI otherwise
    std::atomic<bool> m_dataRead{false};
    bool m_dataChanged = false;
};
