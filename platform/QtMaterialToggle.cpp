#include "QtMaterialToggle.h"

#include "QtMaterialStyle.h"

#include <QPainter>

namespace {
constexpr int kTrackWidth = 36;
constexpr int kTrackHeight = 14;
constexpr int kThumb = 20;
}

QtMaterialToggle::QtMaterialToggle(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFont(QtMaterialStyle::instance().themeFont(Material::Body1));
    setCursor(Qt::PointingHandCursor);
}

QtMaterialToggle::QtMaterialToggle(const QString &text, QWidget *parent)
    : QtMaterialToggle(parent)
{
    setText(text);
}

void QtMaterialToggle::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

QSize QtMaterialToggle::sizeHint() const
{
    const QFontMetrics fm(font());
    const int textWidth = text().isEmpty() ? 0 : fm.horizontalAdvance(text()) + 12;
    return QSize(kTrackWidth + 8 + textWidth, qMax(kThumb + 8, fm.height() + 8));
}

void QtMaterialToggle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QtMaterialStyle &style = QtMaterialStyle::instance();
    const QColor primary = isEnabled() ? style.themeColor(Material::PrimaryColor1) : style.themeColor(Material::DisabledColor);
    const qreal cy = height() / 2.0;
    const QRectF track(4, cy - kTrackHeight / 2.0, kTrackWidth, kTrackHeight);
    QColor trackColor = isChecked() ? primary : QColor(0xBD, 0xBD, 0xBD);
    trackColor.setAlpha(128);
    p.setPen(Qt::NoPen);
    p.setBrush(trackColor);
    p.drawRoundedRect(track, kTrackHeight / 2.0, kTrackHeight / 2.0);
    const qreal x = isChecked() ? track.right() - kThumb / 2.0 : track.left() + kThumb / 2.0 - 2;
    p.setBrush(isChecked() ? primary : QColor(0xFA, 0xFA, 0xFA));
    p.drawEllipse(QPointF(x, cy), kThumb / 2.0, kThumb / 2.0);
    if (!text().isEmpty()) {
        p.setPen(m_textColor);
        p.drawText(QRectF(track.right() + 12, 0, width() - track.right() - 12, height()),
                   Qt::AlignVCenter | Qt::AlignLeft, text());
    }
}
