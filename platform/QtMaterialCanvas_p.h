#pragma once

#include <QColor>

class QtMaterialCanvas;

class QtMaterialCanvasPrivate
{
public:
    explicit QtMaterialCanvasPrivate(QtMaterialCanvas *q) : q(q) {}

    QtMaterialCanvas *const q;
    Qt::Orientation orientation = Qt::Vertical;
    bool useThemeColors = true;
    QColor backgroundColor;
};
