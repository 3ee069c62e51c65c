#include "core/widgets/ThreadSpinBox.h"

#include "core/widgets/ThreadForward.h"

using namespace ThreadForward;

ThreadSpinBox::ThreadSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
}

void ThreadSpinBox::setValue(int value)
{
    forward(this, PauseWhileWorking, [this, value] { slotSetValue(value); });
}

void ThreadSpinBox::slotSetValue(int value)
{
    QSpinBox::setValue(value);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadSpinBox, QSpinBox)
