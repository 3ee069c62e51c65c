#include "core/widgets/ThreadTimeEdit.h"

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
    // An invalid time changes nothing; a valid one is held within the range.
    handOff(
        this, m_handoff, [this] { return QTimeEdit::time(); },
        [this, time](QTime &state) {
            if (time.isValid())
                state = qBound(minimumTime(), time, maximumTime());
        },
        [this, time] { slotSetTime(time); });
}

QTime ThreadTimeEdit::time() const
{
    return readBack(this, m_handoff, [this] { return QTimeEdit::time(); }, [](const QTime &state) { return state; });
}

void ThreadTimeEdit::slotSetTime(const QTime &time)
{
    QTimeEdit::setTime(time);
}
