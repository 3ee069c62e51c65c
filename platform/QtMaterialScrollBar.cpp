#include "QtMaterialScrollBar.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace {
const int kThickness = 10;
}

QtMaterialScrollBar::QtMaterialScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void QtMaterialScrollBar::setHandleColor(const QColor &color)
{
    m_handleColor = color;
    update();
}

void QtMaterialScrollBar::setTrackColor(const QColor &color)
{
    m_trackColor = color;
    update();
}

QSize QtMaterialScrollBar::sizeHint() const
{
    return orientation() == Qt::Vertical ? QSize(kThickness, 1) : QSize(1, kThickness);
}

void QtMaterialScrollBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_trackColor);
    if (maximum() <= minimum())
        return;

    // The handle's length follows the visible share of the content.
    const bool vertical = orientation() == Qt::Vertical;
    const int length = vertical ? height() : width();
    const qreal range = qreal(maximum() - minimum() + pageStep());
    const int handle = qMax(20, int(length * pageStep() / range));
    const int travel = length - handle;
    const int pos = int(travel * qreal(value() - minimum()) / qreal(maximum() - minimum()));
    const QRectF r = vertical ? QRectF(2, pos, width() - 4, handle) : QRectF(pos, 2, handle, height() - 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_handleColor);
    const qreal corner = (vertical ? r.width() : r.height()) / 2;
    painter.drawRoundedRect(r, corner, corner);
}
