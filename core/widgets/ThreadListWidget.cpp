#include "core/widgets/ThreadListWidget.h"

#include "core/widgets/ThreadForward.h"

using namespace ThreadForward;

ThreadListWidget::ThreadListWidget(QWidget *parent)
    : QListWidget(parent)
{
}

void ThreadListWidget::clear()
{
    forward(this, PauseWhileWorking, [this] { slotClear(); });
}

void ThreadListWidget::insertItem(int row, QListWidgetItem *item)
{
    forward(this, PauseWhileWorking, [this, row, item] { slotInsertItem(row, item); });
}

void ThreadListWidget::slotClear()
{
    QListWidget::clear();
}

void ThreadListWidget::slotInsertItem(int row, QListWidgetItem *item)
{
    QListWidget::insertItem(row, item);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadListWidget, QListWidget)
