#include "core/widgets/ThreadProgressBar.h"

using namespace ThreadForward;

ThreadProgressBar::ThreadProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
}

void ThreadProgressBar::setValue(int value)
{
    // A value outside the range is ignored (unless both ends are 0).
    handOff(
        this, m_handoff, [this] { return QProgressBar::value(); },
        [this, value](int &state) {
            const int low = minimum();
            const int high = maximum();
            if ((low == 0 && high == 0) || (value >= low && value <= high))
                state = value;
        },
        [this, value] { slotSetValue(value); });
}

int ThreadProgressBar::value() const
{
    return readBack(this, m_handoff, [this] { return QProgressBar::value(); }, [](int state) { return state; });
}

void ThreadProgressBar::slotSetValue(int value)
{
    QProgressBar::setValue(value);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadProgressBar, QProgressBar)
