#pragma once

#include <QColor>
#include <QScrollBar>

// A slim Material scroll bar: a rounded handle on a plain track.
class QtMaterialScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit QtMaterialScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    void setHandleColor(const QColor &color);
    QColor handleColor() const { return m_handleColor; }
    void setTrackColor(const QColor &color);
    QColor trackColor() const { return m_trackColor; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_handleColor = QColor(0x55, 0x7f, 0xa3);
    QColor m_trackColor = Qt::transparent;
};
