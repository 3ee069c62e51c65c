#pragma once

#include "pages/channel/ModuleDialog.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <functional>

class MultiListCtrl;
class QTableWidgetItem;
class ThreadTableWidget;

// The frame of the sequence and step setup dialogs: a copy of the opener's
// table edited one row at a time, each changed row written in table order
// and copied back into the opener's table once the module accepted it.
//
// Cells carry codes (Qt::UserRole) beside their texts. An editor that
// offers a list shows the first entry for a code the list does not have; a
// row whose editors opened and closed without a change gets its cells back
// as they were, code and text, so nothing is written that was not edited.
class SequenceRowsDialog : public ModuleDialog
{
    Q_OBJECT
public:
    // Handed in by the opener before initDlgCtrl.
    ThreadTableWidget *ownerTable = nullptr;
    QString currentArea;
    int areaNo = 0;

    MultiListCtrl *table() const { return m_table; }
    bool isChanged() const { return m_isChanged; }

    // A row of a table as the save sees it: every cell's text and code.
    struct Row {
        QStringList texts;
        QList<QVariant> codes;
        QString text(int column) const { return texts.value(column); }
        // The code of a cell, or none.
        bool hasCode(int column) const { return codes.value(column).isValid(); }
        int code(int column) const { return codes.value(column).toInt(); }
    };

protected:
    // compared: the columns the save compares with the opener's table and
    // copies back.
    SequenceRowsDialog(const char *className, const QList<int> &compared, QWidget *parent);

    // GUI: the opener's rows, texts and codes.
    void copyOwnerRows();
    // GUI: a click on a row closes the open editors and opens the row's.
    void openRow(QTableWidgetItem *item);
    virtual void openEditors(int row) = 0;
    // GUI: closes the open editors; columns nobody edited get their cells
    // back.
    void closeEditors();
    // GUI: an editor of the edited row changed: its cell's code (the text
    // follows when the editor closes); with sync every other row takes text
    // and code as well.
    void edited(int column, const QString &text, const QVariant &code, bool sync);
    // GUI: the entry chosen in the combo-box editor of a column, text and
    // code (item data), as edited; false when the column has no such editor.
    bool chosen(int column, int index, bool sync);
    // GUI: the rows of both tables for the save task.
    void snapshotRows();

    // Worker: writes the changed rows of the snapshot in order (write
    // reports its own failures); "Success!" when every row went through.
    void saveChangedRows(const std::function<bool(const Row &)> &write);

    bool hasUnsavedChanges() const override { return m_isChanged; }
    void setChanged() { m_isChanged = true; }
    // Some row was accepted by the module since the dialog opened.
    bool anyRowSaved() const { return m_anySaved; }

    MultiListCtrl *m_table = nullptr;

private:
    static Row rowOf(const QTableWidget *table, int row, int columns);

    QList<int> m_compared;
    bool m_isChanged = false;
    bool m_anySaved = false;
    // The edited row's cells as they were when its editors opened.
    Row m_opened;
    QSet<int> m_editedColumns;
    QList<Row> m_taskRows;
    QList<Row> m_taskOwner;
};
