#include "TileGrid.h"

#include "core/Globals.h"

#include <QGridLayout>
#include <QWidget>

TileGrid TileGrid::forWidth(int width, int tileWidth)
{
    TileGrid grid;
    if (tileWidth <= 0 || width <= 0)
        return grid;
    int columns = width / tileWidth;
    if (width % tileWidth == 0)
        --columns;
    grid.columns = qMax(1, columns);
    grid.horizontalSpacing = qMax(0, (width - tileWidth * grid.columns) / (grid.columns + 1));
    return grid;
}

TileGrid TileGrid::forScreen(int tileWidth)
{
    return forWidth(screen_cx, tileWidth);
}

void TileGrid::place(QGridLayout *layout, const QList<QWidget *> &tiles) const
{
    while (QLayoutItem *item = layout->takeAt(0))
        delete item;
    layout->setHorizontalSpacing(horizontalSpacing);
    layout->setVerticalSpacing(verticalSpacing);
    for (int k = 0; k < tiles.size(); ++k)
        layout->addWidget(tiles.at(k), k / columns, k % columns, Qt::AlignLeft | Qt::AlignTop);
    const int rows = (tiles.size() + columns - 1) / columns;
    // The spare width goes right of the tiles: beside a short first row,
    // else beside a full one.
    const int n = tiles.size();
    layout->setColumnStretch(n > 0 && n < columns ? n : columns, 1);
    layout->setRowStretch(rows, 1);
}
