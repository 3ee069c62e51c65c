#pragma once

// "Modify Bypass": the bypass entries of one security module area, copied
// from the opener's table (NO., Status, SubID, DevID, Prm1), edited a row
// at a time in a MultiListCtrl (optionally one column in every row at
// once), and written with 0x0130, one entry per changed row, in table
// order; the first entry the module does not take ends the save. Every
// saved row is copied back into the opener's table.
//
// The Status cell shows the translated word and carries its code (0
// disabled, 1 enabled) as item data (Qt::UserRole); the code is what is
// compared and sent, so no translated word is ever compared. An opener row
// without a code is read from its word once, when the dialog copies it.

#include "core/tasks/MyDialog.h"
#include "editors/EditorCloseRule.h"

#include <memory>

class MultiListCtrl;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class ThreadTableWidget;

class BypassCommandDlg : public MyDialog
{
    Q_OBJECT
public:
    enum { ColumnNo, ColumnStatus, ColumnSubId, ColumnDevId, ColumnPrm1, ColumnCount };
    enum { TaskSave = 1 };

    explicit BypassCommandDlg(QWidget *parent = nullptr);
    ~BypassCommandDlg() override;

    // Set by the opener before initDlgCtrl.
    ThreadTableWidget *commandTable = nullptr;
    QString currentArea;

    bool isChanged = false;
    int editRow = -1;

    void initDlgCtrl();
    // True when a cell of the row (Status to Prm1) differs from the
    // opener's; the Status cells are compared by their codes.
    bool compareRow(int row) const;
    // The status code a table row carries.
    static int statusCode(const QTableWidget *table, int row);

    void threadWork() override;
    void reject() override;

    MultiListCtrl *table() const { return m_table; }
    QCheckBox *checkBoxStatus() const { return m_syncStatus; }
    QCheckBox *checkBoxSubnetId() const { return m_syncSubnet; }
    QCheckBox *checkBoxDeviceId() const { return m_syncDevice; }
    QCheckBox *checkBoxPrm1() const { return m_syncPrm1; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *exitButton() const { return m_exit; }

public slots:
    void commandTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void cellWidgetTextChanged(int column, QString text);
    void pushButtonOk_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Closes the edited row's editors; their values become the cell texts
    // (and the Status code its item data).
    void leaveRow();
    void setStatus(ThreadTableWidget *table, int row, int code);
    void writeToOtherRows(int column, const QString &text);
    bool startSave();
    void copyRowBack(int row, const QStringList &texts, int code);

    MultiListCtrl *m_table = nullptr;
    QLabel *m_subnet = nullptr, *m_device = nullptr, *m_model = nullptr, *m_comment = nullptr, *m_area = nullptr;
    QCheckBox *m_syncStatus = nullptr, *m_syncSubnet = nullptr, *m_syncDevice = nullptr, *m_syncPrm1 = nullptr;
    QPushButton *m_save = nullptr, *m_exit = nullptr;
    std::unique_ptr<EditorCloseRule> m_closeRule;
};
