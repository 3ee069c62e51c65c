#pragma once

#include <QStringList>

#include <atomic>

#include "core/widgets/SortTableWidget.h"

// Table whose setters worker code may call (see ThreadForward.h). Worker
// code that inserts rows and reads the table back right away sees its own
// insertions: rowCount() and item() wait until they are applied.
class ThreadTableWidget : public SortTableWidget
{
    Q_OBJECT
public:
    explicit ThreadTableWidget(QWidget *parent = nullptr);
    ThreadTableWidget(int rows, int columns, QWidget *parent = nullptr);

    void setRowCount(int rows);                     // pauses
    void removeRow(int row);                        // pauses
    void selectRow(int row);                        // pauses
    // The table takes ownership of widget when the change is applied.
    void setCellWidget(int row, int column, QWidget *widget); // pauses
    void removeCellWidget(int row, int column);     // pauses
    void insertRow(int row);                        // counted, no pause
    // The table takes ownership of item when the change is applied.
    void setItem(int row, int column, QTableWidgetItem *item);
    // Changes the text of a cell, creating its item when it has none.
    void setItemText(int row, int column, const QString &text);
    // Appends a row holding these texts, one per column.
    void appendRow(const QStringList &texts);       // counted, no pause
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

    // Called by worker code after insertRow or appendRow: the values once
    // the insertions are in place (or the task is being stopped).
    int rowCount() const;
    QTableWidgetItem *item(int row, int column) const;

public slots:
    void slotSetRowCount(int rows);
    void slotRemoveRow(int row);
    void slotSelectRow(int row);
    void slotSetCellWidget(int row, int column, QWidget *widget);
    void slotRemoveCellWidget(int row, int column);
    void slotInsertRow(int row);
    void slotSetItem(int row, int column, QTableWidgetItem *item);
    void slotSetItemText(int row, int column, const QString &text);
    void slotAppendRow(const QStringList &texts);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);

private:
    void waitForInsertions() const;

    // Insertions queued by worker code and not yet applied.
    std::atomic<int> pendingInsert{0};
};
