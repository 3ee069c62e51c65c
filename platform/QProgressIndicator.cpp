#include "QProgressIndicator.h"

#include <QPainter>
#include <QTimerEvent>

QProgressIndicator::QProgressIndicator(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

bool QProgressIndicator::isAnimated() const
{
    return m_timerId != -1;
}

void QProgressIndicator::startAnimation()
{
    m_angle = 0;
    if (m_timerId == -1)
        m_timerId = startTimer(kStepMs);
    update();
}

void QProgressIndicator::stopAnimation()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = -1;
    update();
}



void QProgressIndicator::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QSize QProgressIndicator::sizeHint() const
{
    return QSize(20, 20);
}

int QProgressIndicator::heightForWidth(int w) const
{
    return w;
}

void QProgressIndicator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        QWidget::timerEvent(event);
        return;
    }
    m_angle = (m_angle + 30) % 360;
    update();
}

void QProgressIndicator::paintEvent(QPaintEvent *)
{
    if (!isAnimated())
        return;

    const int side = qMin(width(), height());
    if (side <= 0)
        return;

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal outer = side * 0.5;
    const qreal inner = outer * 0.38;
    const qreal spokeLength = outer - inner;
    const qreal spokeWidth = qMax<qreal>(1.0, side / 12.0);

    p.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < 12; ++i) {
        QColor c = m_color;
        // The leading spoke is opaque, the ones behind it fade out.
        c.setAlphaF(1.0 - (i / 12.0));
        p.save();
        p.rotate(m_angle - i * 30.0);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(-spokeWidth / 2, -(inner + spokeLength), spokeWidth, spokeLength),
                          spokeWidth / 3, spokeWidth / 3);
        p.restore();
    }
}
