#pragma once

#include <QColor>
#include <QPointer>

#include "Material.h"
#include "QtMaterialRippleOverlay.h"

class QtMaterialLabel;

class QtMaterialLabelPrivate
{
public:
    explicit QtMaterialLabelPrivate(QtMaterialLabel *q) : q(q) {}
    virtual ~QtMaterialLabelPrivate() = default;

    Material::FontType fontType = Material::Body1;
    bool useThemeColors = true;
    QColor color;
    QPointer<QtMaterialRippleOverlay> rippleOverlay;
    QtMaterialLabel *const q;
};
