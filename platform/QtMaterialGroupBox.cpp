#include "QtMaterialGroupBox.h"

#include "QtMaterialGroupBox_p.h"
#include "QtMaterialStyle.h"

#include <QEvent>

QtMaterialGroupBox::QtMaterialGroupBox(QWidget *parent)
    : QGroupBox(parent), d(new QtMaterialGroupBoxPrivate(this))
{
    setUp();
}

QtMaterialGroupBox::QtMaterialGroupBox(const QString &title, QWidget *parent)
    : QGroupBox(title, parent), d(new QtMaterialGroupBoxPrivate(this))
{
    setUp();
}

QtMaterialGroupBox::QtMaterialGroupBox(const QString &title, Material::FontType type, QWidget *parent)
    : QGroupBox(title, parent), d(new QtMaterialGroupBoxPrivate(this))
{
    setUp();
    setFontType(type);
}

QtMaterialGroupBox::~QtMaterialGroupBox()
{
    delete d;
}

void QtMaterialGroupBox::setUp()
{
    d->fontType = Material::Body1;
    d->useThemeColors = true;
    applyColors();
    applyFont();
}

void QtMaterialGroupBox::applyColors()
{
    QPalette p = palette();
    p.setBrush(QPalette::All, QPalette::WindowText, QBrush(color(), Qt::SolidPattern));
    setPalette(p);
}

void QtMaterialGroupBox::applyFont()
{
    setFont(QtMaterialStyle::instance().themeFont(d->fontType));
}

void QtMaterialGroupBox::setFontType(Material::FontType type)
{
    d->fontType = type;
    applyFont();
}

Material::FontType QtMaterialGroupBox::fontType() const
{
    return d->fontType;
}

void QtMaterialGroupBox::setUseThemeColors(bool value)
{
    if (d->useThemeColors == value)
        return;
    d->useThemeColors = value;
    applyColors();
    applyFont();
}

bool QtMaterialGroupBox::useThemeColors() const
{
    return d->useThemeColors;
}

void QtMaterialGroupBox::setColor(const QColor &color)
{
    d->color = color;
    d->useThemeColors = false;
    applyColors();
}

QColor QtMaterialGroupBox::color() const
{
    if (d->useThemeColors || !d->color.isValid())
        return QtMaterialStyle::instance().themeColor(Material::CanvasColor);
    return d->color;
}

bool QtMaterialGroupBox::event(QEvent *event)
{
    if (event->type() == QEvent::StyleChange) {
        applyColors();
        applyFont();
    }
    return QGroupBox::event(event);
}
