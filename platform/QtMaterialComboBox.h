#pragma once

#include <QComboBox>

#include "Material.h"

// A drop-down box in the project editor's dark look. It starts editable (its
// own line edit) and shows its items in a list view, both in the theme font.
class QtMaterialComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit QtMaterialComboBox(QWidget *parent = nullptr);

    // Sets the font of the box itself (not of its line edit or list).
    void setFontType(Material::FontType type);
    Material::FontType fontType() const { return m_fontType; }

private:
    Material::FontType m_fontType = Material::Body1;
};
