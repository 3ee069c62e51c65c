#include "core/widgets/ThreadSlider.h"

#include <QMouseEvent>

#include <cmath>

using namespace ThreadForward;

ThreadSlider::ThreadSlider(QWidget *parent)
    : QSlider(parent)
{
}

ThreadSlider::ThreadSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{
}

ThreadSlider::State ThreadSlider::seed() const
{
    return State{QSlider::minimum(), QSlider::maximum(), QSlider::value()};
}

// The value always lies within the range; a maximum below the minimum
// becomes the minimum.
void ThreadSlider::setValue(int value)
{
    handOff(
        this, m_handoff, [this] { return seed(); },
        [value](State &s) { s.value = qBound(s.minimum, value, s.maximum); }, [this, value] { slotSetValue(value); });
}

void ThreadSlider::setRange(int minimum, int maximum)
{
    handOff(
        this, m_handoff, [this] { return seed(); },
        [minimum, maximum](State &s) {
            s.minimum = minimum;
            s.maximum = qMax(minimum, maximum);
            s.value = qBound(s.minimum, s.value, s.maximum);
        },
        [this, minimum, maximum] { slotSetRange(minimum, maximum); });
}

int ThreadSlider::value() const
{
    return readBack(this, m_handoff, [this] { return seed(); }, [](const State &s) { return s.value; });
}

int ThreadSlider::minimum() const
{
    return readBack(this, m_handoff, [this] { return seed(); }, [](const State &s) { return s.minimum; });
}

int ThreadSlider::maximum() const
{
    return readBack(this, m_handoff, [this] { return seed(); }, [](const State &s) { return s.maximum; });
}

void ThreadSlider::slotSetValue(int value)
{
    QSlider::setValue(value);
}

void ThreadSlider::slotSetRange(int minimum, int maximum)
{
    QSlider::setRange(minimum, maximum);
}

int ThreadSlider::valueAt(int minimum, int maximum, int position, int length)
{
    if (length <= 0)
        return minimum;
    const double v = minimum + (static_cast<double>(maximum) - minimum) * position / length;
    return static_cast<int>(std::round(v));
}

void ThreadSlider::mousePressEvent(QMouseEvent *event)
{
    QSlider::mousePressEvent(event);
    const bool horizontal = orientation() == Qt::Horizontal;
    const int position = horizontal ? event->pos().x() : event->pos().y();
    const int length = horizontal ? width() : height();
    setValue(valueAt(minimum(), maximum(), position, length));
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadSlider, QSlider)
