#pragma once

#include <QColor>
#include <QLabel>

#include "Material.h"

class QtMaterialLabelPrivate;
class QtMaterialRippleOverlay;

// A label in a theme font and colour used as a text button: a press shows a
// ripple around it, and a left click (press and release inside, without
// leaving in between) emits signalsPressed.
class QtMaterialLabel : public QLabel
{
    Q_OBJECT

public:
    explicit QtMaterialLabel(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    explicit QtMaterialLabel(const QString &text, QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    QtMaterialLabel(const QString &text, Material::FontType type, QWidget *parent = nullptr);
    ~QtMaterialLabel() override;

    void setFontType(Material::FontType type);
    Material::FontType fontType() const;

    void setUseThemeColors(bool value);
    bool useThemeColors() const;

    void setColor(const QColor &color);
    QColor color() const;

    // Gives the label a palette of its own with only the background set.
    void setBackgroud(const QColor &color);

    QtMaterialRippleOverlay *rippleOverlay() const;

signals:
    void signalsPressed();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setUp();
    void applyColors();
    void applyFont();
    void placeOverlay();

    QtMaterialLabelPrivate *d;
    bool pressed = false;
};
