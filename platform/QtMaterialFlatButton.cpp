#include "QtMaterialFlatButton.h"

#include "QtMaterialIconButton.h"
#include "QtMaterialStyle.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Theme colour slot of each role.
const Material::ThemeColor kRoleColors[3] = {Material::TextColor, Material::PrimaryColor1, Material::AccentColor1};

} // namespace

QtMaterialFlatButton::QtMaterialFlatButton(QWidget *parent)
    : QtMaterialFlatButton(QString(), 0, parent)
{
}

QtMaterialFlatButton::QtMaterialFlatButton(const QString &text, int preset, QWidget *parent)
    : QPushButton(text, parent)
{
    setFont(QtMaterialStyle::instance().themeFont(Material::Button));
    setCursor(Qt::PointingHandCursor);
    applyPreset(preset);
}

void QtMaterialFlatButton::applyPreset(int preset)
{
    m_preset = preset >= 0 && preset <= 11 ? preset : 0;
    update();
}

void QtMaterialFlatButton::setBackgroundColor(const QColor &color)
{
    m_background = color;
    update();
}

QColor QtMaterialFlatButton::roleColor() const
{
    return QtMaterialStyle::instance().themeColor(kRoleColors[role()]);
}

QColor QtMaterialFlatButton::backgroundColor() const
{
    return m_background.isValid() ? m_background : roleColor();
}

QColor QtMaterialFlatButton::foregroundColor() const
{
    if (!isEnabled())
        return QtMaterialStyle::instance().themeColor(Material::DisabledTextColor);
    const bool solid = buttonStyle() == Raised || buttonStyle() == Filled;
    return solid ? QtMaterialStyle::instance().themeColor(Material::CanvasColor) : backgroundColor();
}

QSize QtMaterialFlatButton::sizeHint() const
{
    const QFontMetrics fm(font());
    int w = fm.horizontalAdvance(text()) + 32;
    if (!icon().isNull())
        w += iconSize().width() + 8;
    return QSize(w, qMax(36, fm.height() + 16));
}

void QtMaterialFlatButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(r, 3, 3);
    QColor fill = backgroundColor();
    if (!isEnabled())
        fill = QtMaterialStyle::instance().themeColor(Material::DisabledColor);
    switch (buttonStyle()) {
    case Raised:
        p.fillPath(shape.translated(0, 1), QColor(0, 0, 0, 60));
        Q_FALLTHROUGH();
    case Filled:
        p.fillPath(shape, isDown() ? fill.darker(120) : fill);
        break;
    case Outlined:
        p.setPen(QPen(fill, 1));
        p.drawPath(shape);
        Q_FALLTHROUGH();
    case Flat:
        if (isDown()) {
            QColor shade = fill;
            shade.setAlpha(50);
            p.fillPath(shape, shade);
        }
        break;
    }
    const QColor fg = foregroundColor();
    QRect content = rect();
    const QFontMetrics fm(font());
    if (!icon().isNull()) {
        const int w = iconSize().width() + 8 + fm.horizontalAdvance(text());
        const int x = (width() - w) / 2;
        const QRect iconRect(x, (height() - iconSize().height()) / 2, iconSize().width(), iconSize().height());
        p.drawPixmap(iconRect, QtMaterialIconButton::tinted(icon(), iconSize(), fg));
        content.setLeft(iconRect.right() + 8);
        p.setPen(fg);
        p.setFont(font());
        p.drawText(content, Qt::AlignVCenter | Qt::AlignLeft, text());
        return;
    }
    p.setPen(fg);
    p.setFont(font());
    p.drawText(content, Qt::AlignCenter, text());
}
