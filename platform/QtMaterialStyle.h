#pragma once

#include <QColor>
#include <QFont>
#include <QProxyStyle>
#include <QStringList>

#include "Material.h"

// The Material layer's style object: one per program. It compiles in and
// registers the Roboto fonts, hands out the fonts of the type scale and the
// theme colours, and announces every theme change with a style-change event
// so that the Material widgets re-apply their fonts and colours.
class QtMaterialStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static QtMaterialStyle &instance();

    QFont themeFont(Material::FontType type) const;
    QColor themeColor(Material::ThemeColor color) const;

    // Replaces one theme colour and announces the change.
    void setThemeColor(Material::ThemeColor slot, const QColor &color);

    // Sends a style-change event to every widget that has no style of its
    // own and to every widget drawn by this style.
    void announceTheme();

    // Families found in the compiled-in font files (empty when none loaded).
    QStringList loadedFontFamilies() const { return m_families; }

signals:
    void themeChanged();

private:
    QtMaterialStyle();
    void loadFonts();

    QColor m_colors[Material::ThemeColorCount];
    QStringList m_families;
};
