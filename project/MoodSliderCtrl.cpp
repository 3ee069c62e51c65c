#include "MoodSliderCtrl.h"

#include "platform/QtMaterialSlider.h"

#include <QHBoxLayout>

MoodSliderCtrl::MoodSliderCtrl(QWidget *parent)
    : QWidget(parent)
    , m_slider(new QtMaterialSlider)
{
    connect(m_slider, &QSlider::valueChanged, this, &MoodSliderCtrl::slotsValueChanged);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_slider);
}

void MoodSliderCtrl::setValue(int value)
{
    m_slider->setValue(value);
    update();
}

int MoodSliderCtrl::value() const
{
    return m_slider->value();
}

void MoodSliderCtrl::setRange(int minimum, int maximum)
{
    m_slider->setRange(minimum, maximum);
}

void MoodSliderCtrl::setOrientation(Qt::Orientation orientation)
{
    m_slider->setOrientation(orientation);
}

void MoodSliderCtrl::slotsValueChanged(int value)
{
    emit valueChanged(value);
}
