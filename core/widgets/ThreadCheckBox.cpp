#include "core/widgets/ThreadCheckBox.h"

#include "core/widgets/ThreadForward.h"

using namespace ThreadForward;

ThreadCheckBox::ThreadCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
}

ThreadCheckBox::ThreadCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
}

void ThreadCheckBox::setChecked(bool checked)
{
    forward(this, PauseWhileWorking, [this, checked] { slotSetChecked(checked); });
}

void ThreadCheckBox::slotSetChecked(bool checked)
{
    QCheckBox::setChecked(checked);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadCheckBox, QCheckBox)
