#include "core/widgets/ThreadTimeEdit.h"

#include "core/widgets/ThreadForward.h"

using namespace ThreadForward;

ThreadTimeEdit::ThreadTimeEdit(QWidget *parent)
    : QTimeEdit(parent)
{
}

ThreadTimeEdit::ThreadTimeEdit(const QTime &time, QWidget *parent)
    : QTimeEdit(time, parent)
{
}

void ThreadTimeEdit::setTime(const QTime &time)
{
    forward(this, NoPause, [this, time] { slotSetTime(time); });
}

void ThreadTimeEdit::slotSetTime(const QTime &time)
{
    QTimeEdit::setTime(time);
}
