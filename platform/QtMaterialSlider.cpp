#include "QtMaterialSlider.h"

#include "QtMaterialStyle.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
constexpr qreal kHandle = 14;
}

QtMaterialSlider::QtMaterialSlider(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    setCursor(Qt::PointingHandCursor);
}

QSize QtMaterialSlider::sizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(160, 30) : QSize(30, 160);
}

QSize QtMaterialSlider::minimumSizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(40, 30) : QSize(30, 40);
}

QRectF QtMaterialSlider::track() const
{
    if (orientation() == Qt::Horizontal)
        return QRectF(kHandle / 2, height() / 2.0 - 1, width() - kHandle, 2);
    return QRectF(width() / 2.0 - 1, kHandle / 2, 2, height() - kHandle);
}

int QtMaterialSlider::valueAt(const QPoint &pos) const
{
    const QRectF t = track();
    const bool horizontal = orientation() == Qt::Horizontal;
    const qreal length = horizontal ? t.width() : t.height();
    qreal at = horizontal ? pos.x() - t.left() : t.bottom() - pos.y();
    at = qBound<qreal>(0, at, length);
    if (length <= 0)
        return minimum();
    return minimum() + int(std::lround(at / length * (maximum() - minimum())));
}

void QtMaterialSlider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QtMaterialStyle &style = QtMaterialStyle::instance();
    const QColor on = isEnabled() ? style.themeColor(Material::PrimaryColor1) : style.themeColor(Material::DisabledColor);
    const QRectF t = track();
    const qreal span = maximum() > minimum() ? qreal(value() - minimum()) / (maximum() - minimum()) : 0;
    p.fillRect(t, QColor(Qt::lightGray));
    QPointF centre;
    if (orientation() == Qt::Horizontal) {
        p.fillRect(QRectF(t.left(), t.top(), t.width() * span, t.height()), on);
        centre = QPointF(t.left() + t.width() * span, t.center().y());
    } else {
        p.fillRect(QRectF(t.left(), t.bottom() - t.height() * span, t.width(), t.height() * span), on);
        centre = QPointF(t.center().x(), t.bottom() - t.height() * span);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(on);
    p.drawEllipse(centre, kHandle / 2, kHandle / 2);
}

void QtMaterialSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(event);
        return;
    }
    setSliderDown(true);
    setValue(valueAt(event->pos()));
    event->accept();
}

void QtMaterialSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (isSliderDown())
        setValue(valueAt(event->pos()));
    event->accept();
}

void QtMaterialSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (isSliderDown()) {
        setValue(valueAt(event->pos()));
        setSliderDown(false);
    }
    event->accept();
}
