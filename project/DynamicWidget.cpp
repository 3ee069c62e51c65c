#include "DynamicWidget.h"

#include "RoundedPanel.h"

#include <QMouseEvent>
#include <QPointer>

#include <cmath>

DynamicWidget::DynamicWidget(const QColor &color, QWidget *parent)
    : QWidget(parent)
    , m_base(color)
    , m_paint(color)
{
}

bool DynamicWidget::inside(const QPointF &pos) const
{
    const int x = int(std::lround(pos.x()));
    const int y = int(std::lround(pos.y()));
    return x >= 0 && y >= 0 && x <= width() - 1 && y <= height() - 1;
}

void DynamicWidget::setPressed(bool pressed)
{
    m_pressed = pressed;
    m_paint = pressed ? RoundedPanel::pressedTile() : m_base;
    update();
}

void DynamicWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && inside(event->localPos()))
        setPressed(true);
    QWidget::mousePressEvent(event);
}

void DynamicWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed) {
        setPressed(false);
        if (inside(event->localPos())) {
            // A receiver may remove the tile (deleteLater) in its handler.
            QPointer<DynamicWidget> self(this);
            emit signalsPressed();
            if (!self)
                return;
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void DynamicWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed && !inside(event->localPos()))
        setPressed(false);
    QWidget::mouseMoveEvent(event);
}

void DynamicWidget::paintEvent(QPaintEvent *event)
{
    RoundedPanel::paint(this, m_paint);
    QWidget::paintEvent(event);
}
