#pragma once

#include <QList>

class QGridLayout;
class QWidget;

// The grid of the editor's tile pages: with the width used W (the screen
// width, or a dialog's own) and the tile width t, W / t columns, one fewer
// when W is a whole multiple of t, at least one; horizontal spacing
// (W - t x columns) / (columns + 1), vertical spacing 20; tiles fill row by
// row from the top left.
struct TileGrid {
    int columns = 1;
    int horizontalSpacing = 0;
    int verticalSpacing = 20;

    static TileGrid forWidth(int width, int tileWidth);
    // The screen width of the program (screen_cx).
    static TileGrid forScreen(int tileWidth);

    // Puts the tiles into the layout (which it clears of widgets first) and
    // gives the spare width and height to a last column and row.
    void place(QGridLayout *layout, const QList<QWidget *> &tiles) const;
};
