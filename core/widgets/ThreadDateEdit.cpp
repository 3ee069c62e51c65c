#include "core/widgets/ThreadDateEdit.h"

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
    // An invalid date changes nothing; a valid one is held within the range.
    handOff(
        this, m_handoff, [this] { return QDateEdit::date(); },
        [this, date](QDate &state) {
            if (date.isValid())
                state = qBound(minimumDate(), date, maximumDate());
        },
        [this, date] { slotSetDate(date); });
}

QDate ThreadDateEdit::date() const
{
    return readBack(this, m_handoff, [this] { return QDateEdit::date(); }, [](const QDate &state) { return state; });
}

void ThreadDateEdit::slotSetDate(const QDate &date)
{
    QDateEdit::setDate(date);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadDateEdit, QDateEdit)
