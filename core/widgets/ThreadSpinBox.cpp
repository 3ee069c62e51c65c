#include "core/widgets/ThreadSpinBox.h"

using namespace ThreadForward;

ThreadSpinBox::ThreadSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
}

void ThreadSpinBox::setValue(int value)
{
    handOff(
        this, m_handoff, [this] { return QSpinBox::value(); },
        [this, value](int &state) { state = qBound(minimum(), value, qMax(minimum(), maximum())); },
        [this, value] { slotSetValue(value); });
}

int ThreadSpinBox::value() const
{
    return readBack(this, m_handoff, [this] { return QSpinBox::value(); }, [](int state) { return state; });
}

void ThreadSpinBox::slotSetValue(int value)
{
    QSpinBox::setValue(value);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadSpinBox, QSpinBox)
