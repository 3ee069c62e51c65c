#pragma once

#include <QColor>
#include <QGroupBox>

#include "Material.h"

class QtMaterialGroupBoxPrivate;

// A group box titled in a theme font and colour; children that set neither
// inherit both.
class QtMaterialGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit QtMaterialGroupBox(QWidget *parent = nullptr);
    explicit QtMaterialGroupBox(const QString &title, QWidget *parent = nullptr);
    QtMaterialGroupBox(const QString &title, Material::FontType type, QWidget *parent = nullptr);
    ~QtMaterialGroupBox() override;

    void setFontType(Material::FontType type);
    Material::FontType fontType() const;

    void setUseThemeColors(bool value);
    bool useThemeColors() const;

    void setColor(const QColor &color);
    QColor color() const;

protected:
    bool event(QEvent *event) override;

private:
    void setUp();
    void applyColors();
    void applyFont();

    QtMaterialGroupBoxPrivate *d;
};
