#include "QtMaterialIconButton.h"

#include <QPainter>

QtMaterialIconButton::QtMaterialIconButton(const QIcon &icon, QWidget *parent)
    : QAbstractButton(parent)
{
    setIcon(icon);
    setIconSize(QSize(24, 24));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void QtMaterialIconButton::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QSize QtMaterialIconButton::sizeHint() const
{
    return iconSize() + QSize(8, 8);
}

QPixmap QtMaterialIconButton::tinted(const QIcon &icon, const QSize &size, const QColor &color)
{
    QPixmap mask = icon.pixmap(size);
    if (mask.isNull())
        return mask;
    QPainter p(&mask);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(mask.rect(), color);
    return mask;
}

void QtMaterialIconButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor c = isEnabled() ? m_color : QColor(Qt::gray);
    if (isDown())
        c = c.lighter(150);
    const QPixmap pm = tinted(icon(), iconSize(), c);
    const QRect target(QPoint((width() - iconSize().width()) / 2, (height() - iconSize().height()) / 2), iconSize());
    p.drawPixmap(target, pm);
}
