#pragma once

// The engine of every command-table editor: a modal dialog that copies an
// opener's command table (NO., Type, SubID, DevID, Prm1..Prm4), lets the
// user change one row at a time through cell editors or the command editor
// control, and writes each changed row back to the device as one record,
// copying each saved row into the opener's table. What differs between the
// editors (numbering, offered types, parameter columns, record and framing)
// comes from a NumberingPolicy.
//
// Rows are compared and stored as their display texts. Entering a row and
// leaving it changes nothing the user did not change: cells whose editors
// the user left alone get their original text back.
//
// Save snapshots both tables and runs on the worker; saved rows are copied
// back, and the modified flag cleared, in the GUI thread.

#include "core/Globals.h"
#include "core/tasks/MyDialog.h"
#include "editors/EditorCloseRule.h"
#include "editors/NumberingPolicy.h"

#include <QSet>

#include <memory>

class EasyCommandCtrl;
class MultiListCtrl;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidgetItem;
class ThreadTableWidget;

class CommandTableEditor : public MyDialog
{
    Q_OBJECT
public:
    enum { ColumnNo, ColumnType, ColumnSubId, ColumnDevId, ColumnPrm1, ColumnPrm2, ColumnPrm3, ColumnPrm4, ColumnCount };
    enum { TaskSave = 1 };

    // policy outlives the dialog (a family member passes itself).
    CommandTableEditor(NumberingPolicy &policy, QWidget *parent = nullptr);
    ~CommandTableEditor() override;

    // The opener's command table; rows are copied from it and saved rows
    // copied back into it. Null: nothing is copied.
    ThreadTableWidget *commandTable = nullptr;
    bool modified = false;
    int currentRow = -1;

    // Called once by the opener after it set the members.
    void initDlgCtrl();
    // Worker of the calling page: writes every row (no prefix, no result
    // check, no message); false at the first write without a valid reply.
    bool sendCommand();
    // Editors of the edited row's parameter columns from Prm1, Prm2, Prm3
    // or Prm4 on (each rebuilds the columns to its right too).
    void init5thColumn() { initParameterColumns(ColumnPrm1); }
    void init6thColumn() { initParameterColumns(ColumnPrm2); }
    void init7thColumn() { initParameterColumns(ColumnPrm3); }
    void init8thColumn() { initParameterColumns(ColumnPrm4); }

    // The texts of one row of the dialog's table ("" for a missing cell).
    CommandRowTexts rowTexts(int row) const;

    void threadWork() override;
    // Escape and the window's close go through the close question; while
    // a save runs the dialog stays open.
    void reject() override;

    MultiListCtrl *table() const { return m_table; }
    EasyCommandCtrl *easyCommandCtrl() const { return m_easy; }
    QCheckBox *checkBoxSubnetId() const { return m_syncSubnet; }
    QCheckBox *checkBoxDeviceId() const { return m_syncDevice; }
    QCheckBox *checkBoxType() const { return m_syncType; }
    QCheckBox *checkBoxIntensity() const { return m_syncIntensity; }
    QCheckBox *checkBoxPrm3() const { return m_syncPrm3; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *exitButton() const { return m_exit; }
    QLabel *currentKeyLabel() const { return m_currentKey; }
    QLabel *commentLabel() const { return m_comment; }

public slots:
    void easyCommandMessage(QString text);
    void easyCommandValueChanged(EasyCommand command);
    void commandTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void cellWidgetTextChanged(int column, QString text);
    void cellWidgetScrollBarValueChanged(int column, int value);
    void cellWidgetTimeCtrlValueChanged(int column, QString text);
    void pushButtonOk_clicked();
    // Enters a row as a click on it does.
    void enterRow(int row);

protected:
    // The text shown on the fifth line of "General" (the key, logic or
    // item number) and that line's caption.
    virtual QString currentKeyText() const = 0;
    virtual QString currentKeyCaption() const { return tr("Current Key:"); }

    // Type, SubID and DevID editors of the edited row.
    void initFront4Column();
    // Editors of the parameter columns from column on (4 to 7).
    void initParameterColumns(int fromColumn);

    void closeEvent(QCloseEvent *event) override;

private:
    QStringList columnTexts(int row) const;
    void showInEasyCommand(int row);
    // Turns the edited row's editors into cell texts; cells the user did
    // not change get their original text back.
    void leaveRow();
    void touch(int fromColumn, int toColumn);
    EditContext editContext() const;
    void applySetup(int column, const CellSetup &setup);
    void refreshAddressSuffixes();
    // Writes text into column of every row but the edited one whose Type
    // cell equals typeText (any type when typeText is null).
    void writeToOtherRows(int column, const QString &text, const QString &typeText = QString());
    // Starts the save of changed rows; false when the worker runs.
    bool startSave();
    // Worker: one record write; empty when no valid reply, else the reply data.
    bool writeRecord(const QByteArray &record, const WriteFraming &framing, bool echoPrefix, quint8 *result);
    void copyRowBack(int row, const QStringList &texts);

    NumberingPolicy &m_policy;
    MultiListCtrl *m_table = nullptr;
    EasyCommandCtrl *m_easy = nullptr;
    QLabel *m_fifthCaption = nullptr;
    QLabel *m_subnet = nullptr, *m_device = nullptr, *m_model = nullptr, *m_comment = nullptr,
           *m_currentKey = nullptr;
    QCheckBox *m_syncSubnet = nullptr, *m_syncDevice = nullptr, *m_syncType = nullptr,
              *m_syncIntensity = nullptr, *m_syncPrm3 = nullptr;
    QPushButton *m_save = nullptr, *m_exit = nullptr;

    QStringList m_entryTexts;   // the edited row as it was entered
    QSet<int> m_touched;        // its columns the user changed
    std::unique_ptr<EditorCloseRule> m_closeRule;
};
