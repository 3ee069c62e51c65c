#pragma once

#include <QColor>

class QtMaterialCanvas;
class QtMaterialGroupBox;
class QtMaterialIconButton;
class QtMaterialSnackbar;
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

// An editor page or window: the page background, and the kit's message
// bar in place of the worker's (snackbar is the window's TaskHost member).
void makeEditorSurface(QWidget *widget, QtMaterialSnackbar *&snackbar);
// A scrolling canvas (no frame, the widget resizes with it) holding a
// borderless group box, which the caller fills; box receives it.
QtMaterialCanvas *scrollingBox(QWidget *parent, QtMaterialGroupBox *&box);
// A dialog drawn as a panel: translucent background, no frame.
void makeFrameless(QWidget *dialog);
// Paints the widget's rectangle as the rounded panel (antialiased, clipped
// to the rounded rectangle); call first in paintEvent.
void paint(QWidget *widget, const QColor &color);
// The white "close" icon button of the top-right corner; its click is the
// caller's to connect.
QtMaterialIconButton *closeButton(QWidget *parent, const QColor &color = Qt::white);

} // namespace RoundedPanel
