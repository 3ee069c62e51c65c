#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QWidget>

class QVariantAnimation;

// A see-through layer over other widgets that draws expanding ripples.
// Mouse events pass through it, and it paints no background of its own.
class QtMaterialRippleOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit QtMaterialRippleOverlay(QWidget *parent = nullptr);
    ~QtMaterialRippleOverlay() override;

    // Starts one ripple growing from the centre up to the radius while it fades.
    void addRipple(const QPoint &center, qreal radius);

    void setRippleColor(const QColor &color);
    QColor rippleColor() const { return m_color; }

    // Length of one ripple in milliseconds.
    void setDuration(int ms) { m_duration = ms; }
    int duration() const { return m_duration; }

    int rippleCount() const { return m_ripples.size(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Ripple
    {
        QPointF center;
        qreal radius;
        qreal progress; // 0 .. 1
        QVariantAnimation *animation;
    };
    void finish(QVariantAnimation *animation);

    QList<Ripple> m_ripples;
    QColor m_color = Qt::white;
    int m_duration = 600;
};
