#pragma once

#include <QColor>
#include <QWidget>

// A small turning busy indicator: twelve spokes that fade one after the
// other while animated. While stopped it paints nothing.
class QProgressIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit QProgressIndicator(QWidget *parent = nullptr);

    bool isAnimated() const;
    const QColor &color() const { return m_color; }

    QSize sizeHint() const override;
    int heightForWidth(int w) const override;

public slots:
    void startAnimation();
    void stopAnimation();
    void setColor(const QColor &color);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_angle = 0;
    int m_timerId = -1;
    static constexpr int kStepMs = 40;
    QColor m_color = Qt::black;
};
