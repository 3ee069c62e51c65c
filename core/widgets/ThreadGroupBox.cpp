#include "core/widgets/ThreadGroupBox.h"

#include "core/widgets/ThreadForward.h"

using namespace ThreadForward;

ThreadGroupBox::ThreadGroupBox(QWidget *parent)
    : QGroupBox(parent)
{
}

ThreadGroupBox::ThreadGroupBox(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
}

void ThreadGroupBox::setTitle(const QString &title)
{
    forward(this, NoPause, [this, title] { slotSetTitle(title); });
}

void ThreadGroupBox::slotSetTitle(const QString &title)
{
    QGroupBox::setTitle(title);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadGroupBox, QGroupBox)
