#pragma once

#include <QColor>
#include <QWidget>

// The editor's tile: a rounded panel in its colour that darkens while a
// left-button press that started inside it lasts, and reports a completed
// click (released inside) with signalsPressed. Leaving the tile while
// pressed ends the press without a click.
class DynamicWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DynamicWidget(const QColor &color, QWidget *parent = nullptr);

    bool isPressed() const { return m_pressed; }
    QColor baseColor() const { return m_base; }
    QColor paintColor() const { return m_paint; }

signals:
    void signalsPressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool inside(const QPointF &pos) const;
    void setPressed(bool pressed);

    bool m_pressed = false;
    QColor m_base;
    QColor m_paint;
};
