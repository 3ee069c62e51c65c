#pragma once

#include <QColor>

class QtMaterialIconButton;
class QWidget;

// The look of the editor's small dialogs and tiles: one rounded panel
// (corner radius 10) in a solid colour, transparent outside the corners.
namespace RoundedPanel {

constexpr int kRadius = 10;
// Editor colours.
inline QColor pageBackground() { return QColor(0x26, 0x34, 0x40); }   // #263440
inline QColor panel() { return QColor(0x1F, 0x29, 0x33); }            // #1F2933
inline QColor addTile() { return QColor(0x3D, 0x53, 0x66); }          // #3D5366
inline QColor pressedTile() { return QColor(0x55, 0x7F, 0xA3); }      // #557FA3

// A dialog drawn as a panel: translucent background, no frame.
void makeFrameless(QWidget *dialog);
// Paints the widget's rectangle as the rounded panel (antialiased, clipped
// to the rounded rectangle); call first in paintEvent.
void paint(QWidget *widget, const QColor &color);
// The white "close" icon button of the top-right corner; its click is the
// caller's to connect.
QtMaterialIconButton *closeButton(QWidget *parent, const QColor &color = Qt::white);

} // namespace RoundedPanel
