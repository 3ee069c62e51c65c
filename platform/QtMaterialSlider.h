#pragma once

#include <QSlider>

// The layer's slider: a thin track in the theme's primary colour up to the
// handle, a round handle; a click on the track moves the handle there.
class QtMaterialSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QtMaterialSlider(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int valueAt(const QPoint &pos) const;
    QRectF track() const;
};
