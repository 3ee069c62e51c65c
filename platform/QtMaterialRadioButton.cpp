#include "QtMaterialRadioButton.h"

#include "QtMaterialStyle.h"

#include <QPainter>

namespace {
constexpr int kRing = 18;
}

QtMaterialRadioButton::QtMaterialRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
    setFont(QtMaterialStyle::instance().themeFont(Material::Body1));
    setCursor(Qt::PointingHandCursor);
}

QtMaterialRadioButton::QtMaterialRadioButton(const QString &text, QWidget *parent)
    : QtMaterialRadioButton(parent)
{
    setText(text);
}

QSize QtMaterialRadioButton::sizeHint() const
{
    const QFontMetrics fm(font());
    const int textWidth = text().isEmpty() ? 0 : fm.horizontalAdvance(text()) + 8;
    return QSize(kRing + 12 + textWidth, qMax(kRing + 12, fm.height() + 8));
}

void QtMaterialRadioButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(6, (height() - kRing) / 2.0, kRing, kRing);
    const QtMaterialStyle &style = QtMaterialStyle::instance();
    const QColor on = isEnabled() ? style.themeColor(Material::PrimaryColor1) : style.themeColor(Material::DisabledColor);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(isChecked() ? on : (isEnabled() ? QColor(Qt::white) : on), 2));
    p.drawEllipse(ring.adjusted(1, 1, -1, -1));
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(on);
        p.drawEllipse(ring.adjusted(5, 5, -5, -5));
    }
    if (!text().isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRectF(ring.right() + 8, 0, width() - ring.right() - 8, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   text());
    }
}
