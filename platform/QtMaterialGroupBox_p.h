#pragma once

#include <QColor>

#include "Material.h"

class QtMaterialGroupBox;

class QtMaterialGroupBoxPrivate
{
public:
    explicit QtMaterialGroupBoxPrivate(QtMaterialGroupBox *q) : q(q) {}
    virtual ~QtMaterialGroupBoxPrivate() = default;

    Material::FontType fontType = Material::Body1;
    bool useThemeColors = true;
    QColor color;
    QtMaterialGroupBox *const q;
};
