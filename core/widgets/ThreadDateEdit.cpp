#include "core/widgets/ThreadDateEdit.h"

#include "core/widgets/ThreadForward.h"

using namespace ThreadForward;

ThreadDateEdit::ThreadDateEdit(QWidget *parent)
    : QDateEdit(parent)
{
}

ThreadDateEdit::ThreadDateEdit(const QDate &date, QWidget *parent)
    : QDateEdit(date, parent)
{
}

void ThreadDateEdit::setDate(const QDate &date)
{
    forward(this, NoPause, [this, date] { slotSetDate(date); });
}

void ThreadDateEdit::slotSetDate(const QDate &date)
{
    QDateEdit::setDate(date);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadDateEdit, QDateEdit)
