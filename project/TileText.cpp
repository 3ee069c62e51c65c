#include "TileText.h"

#include "platform/QtMaterialStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

void TileText::drawPicture(QPainter &painter, const QRect &target, const QString &path)
{
    const QPixmap picture(path);
    if (!picture.isNull())
        painter.drawPixmap(target, picture, picture.rect());
}

QString TileText::elided(const QString &title, int fitWidth)
{
    const QFontMetrics metrics(QtMaterialStyle::instance().themeFont(Material::Body1));
    return metrics.elidedText(title, Qt::ElideRight, fitWidth);
}

void TileText::drawTitle(QPainter &painter, const QRect &box, int fitWidth, int alignment, const QString &title)
{
    painter.setBrush(Qt::NoBrush);
    painter.setFont(QtMaterialStyle::instance().themeFont(Material::Body1));
    painter.setPen(Qt::white);
    painter.drawText(box, alignment, elided(title, fitWidth));
}
