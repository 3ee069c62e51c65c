#include "core/widgets/ThreadComboBox.h"

#include "core/widgets/ThreadForward.h"

using namespace ThreadForward;

ThreadComboBox::ThreadComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setMinimumWidth(100);
}

void ThreadComboBox::setCurrentIndex(int index)
{
    forward(this, PauseWhileWorking, [this, index] { slotSetCurrentIndex(index); });
}

void ThreadComboBox::clear()
{
    forward(this, PauseWhileWorking, [this] { slotClear(); });
}

void ThreadComboBox::addItem(const QString &text, const QVariant &userData)
{
    forward(this, PauseWhileWorking, [this, text, userData] { slotAddItem(text, userData); });
}

void ThreadComboBox::addItems(const QStringList &texts)
{
    forward(this, PauseWhileWorking, [this, texts] { slotAddItems(texts); });
}

void ThreadComboBox::removeItem(int index)
{
    forward(this, PauseWhileWorking, [this, index] { slotRemoveItem(index); });
}

void ThreadComboBox::slotSetCurrentIndex(int index)
{
    QComboBox::setCurrentIndex(index);
}

void ThreadComboBox::slotClear()
{
    QComboBox::clear();
}

void ThreadComboBox::slotAddItem(const QString &text, const QVariant &userData)
{
    QComboBox::addItem(text, userData);
}

void ThreadComboBox::slotAddItems(const QStringList &texts)
{
    QComboBox::addItems(texts);
}

void ThreadComboBox::slotRemoveItem(int index)
{
    QComboBox::removeItem(index);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadComboBox, QComboBox)
