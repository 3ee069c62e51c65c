#include "core/widgets/ThreadTableWidget.h"

#include "core/base/Globals.h"
#include "core/widgets/ThreadForward.h"

#include <QThread>

using namespace ThreadForward;

ThreadTableWidget::ThreadTableWidget(QWidget *parent)
    : SortTableWidget(parent)
{
}

ThreadTableWidget::ThreadTableWidget(int rows, int columns, QWidget *parent)
    : SortTableWidget(rows, columns, parent)
{
}

void ThreadTableWidget::setRowCount(int rows)
{
    forward(this, PauseWhileWorking, [this, rows] { slotSetRowCount(rows); });
}

void ThreadTableWidget::removeRow(int row)
{
    forward(this, PauseWhileWorking, [this, row] { slotRemoveRow(row); });
}

void ThreadTableWidget::selectRow(int row)
{
    forward(this, PauseWhileWorking, [this, row] { slotSelectRow(row); });
}

void ThreadTableWidget::setCellWidget(int row, int column, QWidget *widget)
{
    forward(this, PauseWhileWorking, [this, row, column, widget] { slotSetCellWidget(row, column, widget); });
}

void ThreadTableWidget::removeCellWidget(int row, int column)
{
    forward(this, PauseWhileWorking, [this, row, column] { slotRemoveCellWidget(row, column); });
}

void ThreadTableWidget::insertRow(int row)
{
    ++pendingInsert;
    forward(this, NoPause, [this, row] { slotInsertRow(row); });
}

void ThreadTableWidget::setItem(int row, int column, QTableWidgetItem *item)
{
    forward(this, NoPause, [this, row, column, item] { slotSetItem(row, column, item); });
}

void ThreadTableWidget::setItemText(int row, int column, const QString &text)
{
    forward(this, NoPause, [this, row, column, text] { slotSetItemText(row, column, text); });
}

void ThreadTableWidget::appendRow(const QStringList &texts)
{
    ++pendingInsert;
    forward(this, NoPause, [this, texts] { slotAppendRow(texts); });
}

void ThreadTableWidget::slotSetRowCount(int rows)
{
    QTableWidget::setRowCount(rows);
}

void ThreadTableWidget::slotRemoveRow(int row)
{
    QTableWidget::removeRow(row);
}

void ThreadTableWidget::slotSelectRow(int row)
{
    QTableWidget::selectRow(row);
}

void ThreadTableWidget::slotSetCellWidget(int row, int column, QWidget *widget)
{
    QTableWidget::setCellWidget(row, column, widget);
}

void ThreadTableWidget::slotRemoveCellWidget(int row, int column)
{
    QTableWidget::removeCellWidget(row, column);
}

void ThreadTableWidget::slotInsertRow(int row)
{
    QTableWidget::insertRow(row);
    --pendingInsert;
}

void ThreadTableWidget::slotSetItem(int row, int column, QTableWidgetItem *item)
{
    QTableWidget::setItem(row, column, item);
}

void ThreadTableWidget::slotSetItemText(int row, int column, const QString &text)
{
    if (QTableWidgetItem *cell = QTableWidget::item(row, column))
        cell->setText(text);
    else if (row >= 0 && row < QTableWidget::rowCount() && column >= 0 && column < columnCount())
        QTableWidget::setItem(row, column, new QTableWidgetItem(text));
}

void ThreadTableWidget::slotAppendRow(const QStringList &texts)
{
    const int row = QTableWidget::rowCount();
    QTableWidget::insertRow(row);
    for (int c = 0; c < texts.size() && c < columnCount(); ++c)
        QTableWidget::setItem(row, c, new QTableWidgetItem(texts.at(c)));
    --pendingInsert;
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadTableWidget, SortTableWidget)

void ThreadTableWidget::waitForInsertions() const
{
    // Only another thread can wait: the GUI thread is the one that applies
    // the insertions.
    if (QThread::currentThread() == thread())
        return;
    if (!gl_thread.isRunning() || pendingInsert.load() <= 0)
        return;
    QThread::msleep(10);
    while (pendingInsert.load() > 0 && !gl_thread.isInterruptionRequested())
        QThread::msleep(10);
}

int ThreadTableWidget::rowCount() const
{
    waitForInsertions();
    return QTableWidget::rowCount();
}

QTableWidgetItem *ThreadTableWidget::item(int row, int column) const
{
    waitForInsertions();
    return QTableWidget::item(row, column);
}
