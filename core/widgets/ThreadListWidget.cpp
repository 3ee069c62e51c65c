#include "core/widgets/ThreadListWidget.h"

using namespace ThreadForward;

ThreadListWidget::ThreadListWidget(QWidget *parent)
    : QListWidget(parent)
{
}

QList<QListWidgetItem *> ThreadListWidget::seed() const
{
    QList<QListWidgetItem *> items;
    for (int i = 0; i < QListWidget::count(); ++i)
        items << QListWidget::item(i);
    return items;
}

void ThreadListWidget::clear()
{
    handOff(
        this, m_handoff, [this] { return seed(); }, [](QList<QListWidgetItem *> &items) { items.clear(); },
        [this] { slotClear(); });
}

// A row outside the list inserts at its nearer end; no item, no change.
void ThreadListWidget::insertItem(int row, QListWidgetItem *item)
{
    handOff(
        this, m_handoff, [this] { return seed(); },
        [row, item](QList<QListWidgetItem *> &items) {
            if (item)
                items.insert(qBound(0, row, items.size()), item);
        },
        [this, row, item] { slotInsertItem(row, item); });
}

int ThreadListWidget::count() const
{
    if (inOwnThread(this))
        return QListWidget::count();
    return readBack(this, m_handoff, [this] { return seed(); },
                    [](const QList<QListWidgetItem *> &items) { return items.size(); });
}

QListWidgetItem *ThreadListWidget::item(int row) const
{
    if (inOwnThread(this))
        return QListWidget::item(row);
    return readBack(this, m_handoff, [this] { return seed(); },
                    [row](const QList<QListWidgetItem *> &items) { return items.value(row); });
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
