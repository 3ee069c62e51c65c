#include "QtMaterialStyle.h"

#include "VoqResources.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

namespace {

struct FontSpec
{
    qreal pointSize;
    QFont::Weight weight;
};

// The Material type scale, indexed by Material::FontType.
const FontSpec kTypeScale[Material::FontTypeCount] = {
    {96, QFont::Light},  {60, QFont::Light},  {48, QFont::Normal}, {34, QFont::Normal},
    {24, QFont::Normal}, {20, QFont::Medium}, {16, QFont::Normal}, {14, QFont::Medium},
    {16, QFont::Normal}, {14, QFont::Normal}, {14, QFont::Medium}, {12, QFont::Normal},
    {10, QFont::Normal},
};

// The default theme, indexed by Material::ThemeColor.
const char *const kDefaultColors[Material::ThemeColorCount] = {
    "#00bcd4", // primary 1
    "#0097a7", // primary 2
    "#bdbdbd", // primary 3
    "#ff4081", // accent 1
    "#f5f5f5", // accent 2
    "#9e9e9e", // accent 3
    "#212121", // text
    "#757575", // alternate text
    "#e0e0e0", // border
    "#e0e0e0", // disabled
    "#ffffff", // canvas (white)
    "#bdbdbd", // disabled text
};

const char *const kFontFiles[] = {
    ":/myFiles/fonts/Roboto-Light.ttf",
    ":/myFiles/fonts/Roboto-Regular.ttf",
    ":/myFiles/fonts/Roboto-Medium.ttf",
    ":/myFiles/fonts/Roboto-Bold.ttf",
};

} // namespace

QtMaterialStyle &QtMaterialStyle::instance()
{
    static QtMaterialStyle style;
    // The theme is announced once the object exists, so that widgets which
    // ask for the style while handling the announcement find it ready.
    static bool announced = false;
    if (!announced) {
        announced = true;
        style.announceTheme();
    }
    return style;
}

QtMaterialStyle::QtMaterialStyle()
{
    for (int i = 0; i < Material::ThemeColorCount; ++i)
        m_colors[i] = QColor(QLatin1String(kDefaultColors[i]));
    loadFonts();
}

void QtMaterialStyle::loadFonts()
{
    initVoqResources();
    for (const char *file : kFontFiles) {
        const int id = QFontDatabase::addApplicationFont(QLatin1String(file));
        if (id < 0) {
            qWarning("Material: could not load the font %s", file);
            continue;
        }
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            if (!m_families.contains(family))
                m_families.append(family);
        }
    }
}

QFont QtMaterialStyle::themeFont(Material::FontType type) const
{
    const int index = (type >= 0 && type < Material::FontTypeCount) ? type : Material::Body1;
    QFont font(QStringLiteral("Roboto"));
    font.setPointSizeF(kTypeScale[index].pointSize);
    font.setWeight(kTypeScale[index].weight);
    return font;
}

QColor QtMaterialStyle::themeColor(Material::ThemeColor color) const
{
    if (color < 0 || color >= Material::ThemeColorCount)
        return QColor();
    return m_colors[color];
}

void QtMaterialStyle::setThemeColor(Material::ThemeColor slot, const QColor &color)
{
    if (slot < 0 || slot >= Material::ThemeColorCount || m_colors[slot] == color)
        return;
    m_colors[slot] = color;
    announceTheme();
}

void QtMaterialStyle::announceTheme()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget *w : widgets) {
            if (!w->testAttribute(Qt::WA_SetStyle) || w->style() == this) {
                QEvent e(QEvent::StyleChange);
                QApplication::sendEvent(w, &e);
            }
        }
    }
    emit themeChanged();
}
