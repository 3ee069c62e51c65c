#pragma once

#include <QAbstractButton>
#include <QColor>

// A round-free icon button: the icon (a mask) painted in the button's
// colour, a lighter shade while pressed; no frame, no text.
class QtMaterialIconButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit QtMaterialIconButton(const QIcon &icon, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }

    QSize sizeHint() const override;

    // The icon painted in a colour, at a size (for tests and for the other
    // buttons of the layer).
    static QPixmap tinted(const QIcon &icon, const QSize &size, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = Qt::black;
};
