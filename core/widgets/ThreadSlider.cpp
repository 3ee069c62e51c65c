#include "core/widgets/ThreadSlider.h"

#include "core/widgets/ThreadForward.h"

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

void ThreadSlider::setValue(int value)
{
    forward(this, PauseWhileWorking, [this, value] { slotSetValue(value); });
}

void ThreadSlider::setRange(int minimum, int maximum)
{
    forward(this, PauseWhileWorking, [this, minimum, maximum] { slotSetRange(minimum, maximum); });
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
