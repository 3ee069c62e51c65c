#pragma once

#include <QLineEdit>

#include "Material.h"

// A text field in the project editor's dark look, in a theme font.
class QtMaterialLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit QtMaterialLineEdit(QWidget *parent = nullptr);
    explicit QtMaterialLineEdit(const QString &text, QWidget *parent = nullptr);

    void setFontType(Material::FontType type);
    Material::FontType fontType() const { return m_fontType; }

private:
    void setUp();

    Material::FontType m_fontType = Material::Body1;
};
