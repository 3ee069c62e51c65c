#pragma once

#include <QColor>
#include <QScrollArea>

class QtMaterialCanvasPrivate;

// A scroll area on a plain background that scrolls kinetically (drag with
// the mouse, or touch) in one direction, with a Material scroll bar.
class QtMaterialCanvas : public QScrollArea
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)

public:
    explicit QtMaterialCanvas(QWidget *parent = nullptr);
    QtMaterialCanvas(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~QtMaterialCanvas() override;

    void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const;

    void setUseThemeColors(bool value);
    bool useThemeColors() const;

    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setUp();
    void applyOrientation();

    QtMaterialCanvasPrivate *d;
};
