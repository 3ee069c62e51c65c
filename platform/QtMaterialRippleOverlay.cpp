#include "QtMaterialRippleOverlay.h"

#include <QPainter>
#include <QVariantAnimation>

QtMaterialRippleOverlay::QtMaterialRippleOverlay(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

QtMaterialRippleOverlay::~QtMaterialRippleOverlay()
{
    for (const Ripple &r : qAsConst(m_ripples))
        r.animation->disconnect(this);
}

void QtMaterialRippleOverlay::setRippleColor(const QColor &color)
{
    m_color = color;
    update();
}

void QtMaterialRippleOverlay::addRipple(const QPoint &center, qreal radius)
{
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(m_duration);
    animation->setEasingCurve(QEasingCurve::OutQuad);
    m_ripples.append({QPointF(center), radius, 0.0, animation});
    connect(animation, &QVariantAnimation::valueChanged, this, [this, animation](const QVariant &v) {
        for (Ripple &r : m_ripples) {
            if (r.animation == animation)
                r.progress = v.toReal();
        }
        update();
    });
    connect(animation, &QVariantAnimation::finished, this, [this, animation] { finish(animation); });
    animation->start();
    update();
}

void QtMaterialRippleOverlay::finish(QVariantAnimation *animation)
{
    for (int i = 0; i < m_ripples.size(); ++i) {
        if (m_ripples.at(i).animation == animation) {
            m_ripples.removeAt(i);
            break;
        }
    }
    animation->deleteLater();
    update();
}

void QtMaterialRippleOverlay::paintEvent(QPaintEvent *)
{
    if (m_ripples.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Ripple &r : qAsConst(m_ripples)) {
        QColor c = m_color;
        c.setAlphaF(0.35 * (1.0 - r.progress));
        painter.setBrush(c);
        const qreal radius = r.radius * r.progress;
        painter.drawEllipse(r.center, radius, radius);
    }
}
