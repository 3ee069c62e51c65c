#pragma once

#include <QWidget>

class QtMaterialSlider;

// The level slider of the mood command pages.
class MoodSliderCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit MoodSliderCtrl(QWidget *parent = nullptr);

    void setValue(int value);
    int value() const;
    void setRange(int minimum, int maximum);
    void setOrientation(Qt::Orientation orientation);
    QtMaterialSlider *slider() const { return m_slider; }

signals:
    void valueChanged(int value);

public slots:
    void slotsValueChanged(int value);

private:
    QtMaterialSlider *m_slider;
};
