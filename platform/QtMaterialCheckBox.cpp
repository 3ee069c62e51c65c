#include "QtMaterialCheckBox.h"

#include "QtMaterialStyle.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kBox = 18;
}

QtMaterialCheckBox::QtMaterialCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    setFont(QtMaterialStyle::instance().themeFont(Material::Body1));
    setCursor(Qt::PointingHandCursor);
}

QSize QtMaterialCheckBox::sizeHint() const
{
    const QFontMetrics fm(font());
    const int textWidth = text().isEmpty() ? 0 : fm.horizontalAdvance(text()) + 8;
    return QSize(kBox + 12 + textWidth, qMax(kBox + 12, fm.height() + 8));
}

void QtMaterialCheckBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(6, (height() - kBox) / 2.0, kBox, kBox);
    const QtMaterialStyle &style = QtMaterialStyle::instance();
    const QColor on = isEnabled() ? style.themeColor(Material::PrimaryColor1) : style.themeColor(Material::DisabledColor);
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(on);
        p.drawRoundedRect(box, 2, 2);
        QPainterPath tick;
        tick.moveTo(box.left() + 4, box.center().y());
        tick.lineTo(box.left() + 7.5, box.bottom() - 4.5);
        tick.lineTo(box.right() - 3.5, box.top() + 4.5);
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    } else {
        p.setPen(QPen(isEnabled() ? QColor(Qt::white) : on, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 2, 2);
    }
    if (!text().isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRectF(box.right() + 8, 0, width() - box.right() - 8, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   text());
    }
}
