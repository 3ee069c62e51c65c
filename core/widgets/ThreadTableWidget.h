#pragma once

#include <QStringList>
#include <QVector>

#include "core/widgets/SortTableWidget.h"
#include "core/widgets/ThreadForward.h"

// Table whose setters worker code may call (see ThreadForward.h). Worker
// code that changes rows or cells and reads the table back sees its own
// changes at once: rowCount() and item() answer from its view of the table.
class ThreadTableWidget : public SortTableWidget
{
    Q_OBJECT
public:
    explicit ThreadTableWidget(QWidget *parent = nullptr);
    ThreadTableWidget(int rows, int columns, QWidget *parent = nullptr);
    ~ThreadTableWidget() override;

    void setRowCount(int rows);
    void removeRow(int row);
    void selectRow(int row);
    // The table takes ownership of widget when the change is applied.
    void setCellWidget(int row, int column, QWidget *widget);
    void removeCellWidget(int row, int column);
    void insertRow(int row);
    // The table takes ownership of item when the change is applied.
    void setItem(int row, int column, QTableWidgetItem *item);
    // Changes the text of a cell, creating its item when it has none.
    void setItemText(int row, int column, const QString &text);
    // Appends a row holding these texts, one per column.
    void appendRow(const QStringList &texts);
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

    // In worker code: the rows and items as its changes leave them.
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

public:
    // The item pointers of every cell, as worker code sees them.
    struct State
    {
        int columns = 0;
        QVector<QVector<QTableWidgetItem *>> rows;

        bool contains(int row, int column) const;
    };

private:
    void watchModel();
    State seed() const;
    // Puts a text into a cell: into its item, or into fresh when it has
    // none (fresh is deleted when it is not used).
    void placeText(int row, int column, const QString &text, QTableWidgetItem *fresh);
    void placeRow(const QVector<QTableWidgetItem *> &items);

    mutable ThreadForward::Handoff<State> m_handoff{ThreadForward::Handoff<State>::UntilChanged};
};
