#include "core/widgets/ThreadProgressBar.h"

#include "core/widgets/ThreadForward.h"

using namespace ThreadForward;

ThreadProgressBar::ThreadProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
}

void ThreadProgressBar::setValue(int value)
{
    forward(this, NoPause, [this, value] { slotSetValue(value); });
}

void ThreadProgressBar::slotSetValue(int value)
{
    QProgressBar::setValue(value);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadProgressBar, QProgressBar)
