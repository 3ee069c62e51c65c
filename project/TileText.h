#pragma once

#include <QRect>
#include <QString>

class QPainter;

// Drawing shared by the editor tiles: a picture scaled into a rectangle
// (nothing when it cannot be loaded) and a one-line title in the body font,
// white, shortened with an ellipsis at the right to fit a width.
namespace TileText {

void drawPicture(QPainter &painter, const QRect &target, const QString &path);
void drawTitle(QPainter &painter, const QRect &box, int fitWidth, int alignment, const QString &title);
// The title as drawn in fitWidth pixels of the body font.
QString elided(const QString &title, int fitWidth);

} // namespace TileText
