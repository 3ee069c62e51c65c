#include "SceneTemperatureCtrl.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>

#include <cmath>

namespace {

const int kMinKelvin = 2700;
const int kMaxKelvin = 6500;

QLineEdit *display(const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setEnabled(false);
    return edit;
}

QString levelText(int level)
{
    return QStringLiteral("%1%").arg(level);
}

QString kelvinText(int kelvin)
{
    return QStringLiteral("%1(Kelvin)").arg(kelvin);
}

} // namespace

SceneTemperatureCtrl::SceneTemperatureCtrl(int height)
    : QWidget(nullptr)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    QPalette bluePalette = palette();
    bluePalette.setBrush(QPalette::All, QPalette::Text, QBrush(Qt::blue));

    QLineEdit *levelCaption = display(tr("Level:"), this);
    levelCaption->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    levelScrollBar = new QScrollBar(Qt::Horizontal, this);
    levelScrollBar->setRange(0, 100);
    levelEdit = display(QStringLiteral("0"), this);
    levelEdit->setPalette(bluePalette);
    QLineEdit *temperatureCaption = display(tr("Temperature:"), this);
    temperatureCaption->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    temperatureCaption->setMinimumWidth(100);
    temperatureScrollBar = new QScrollBar(Qt::Horizontal, this);
    temperatureScrollBar->setRange(0, 100);
    temperatureEdit = display(QStringLiteral("2700"), this);
    temperatureEdit->setMinimumWidth(100);
    temperatureEdit->setPalette(bluePalette);

    const QList<QPair<QWidget *, int>> children{{levelCaption, 1}, {levelScrollBar, 3}, {levelEdit, 1},
                                                {temperatureCaption, 1}, {temperatureScrollBar, 3},
                                                {temperatureEdit, 1}};
    for (const auto &child : children) {
        child.first->setMinimumHeight(height);
        layout->addWidget(child.first, child.second);
    }

    connect(levelScrollBar, &QScrollBar::valueChanged, this, &SceneTemperatureCtrl::valueChanged);
    connect(temperatureScrollBar, &QScrollBar::valueChanged, this, &SceneTemperatureCtrl::valueChanged);
}

int SceneTemperatureCtrl::positionToKelvin(int position)
{
    return kMinKelvin + static_cast<int>(std::trunc(position * 3800 / 100.0));
}

int SceneTemperatureCtrl::kelvinToPosition(int temperature)
{
    temperature = qBound(kMinKelvin, temperature, kMaxKelvin);
    return static_cast<int>(std::trunc(static_cast<float>(temperature * 100 - 270000) / 3800.0f));
}

int SceneTemperatureCtrl::getLevel()
{
    return levelScrollBar->value();
}

int SceneTemperatureCtrl::getTemperature()
{
    return positionToKelvin(temperatureScrollBar->value());
}

void SceneTemperatureCtrl::setValue(int level, int temperature)
{
    levelScrollBar->setValue(level);
    temperatureScrollBar->setValue(kelvinToPosition(temperature));
    // A slider that did not move does not rewrite its display; show what the
    // sliders hold (the level clamped to 0..100, the temperature on its step)
    // rather than the values as requested.
    levelEdit->setText(levelText(levelScrollBar->value()));
    temperatureEdit->setText(kelvinText(getTemperature()));
}

void SceneTemperatureCtrl::valueChanged(int value)
{
    if (sender() == levelScrollBar) {
        levelEdit->setText(levelText(value));
        emit temperatureValueChanged(value, getTemperature());
    } else if (sender() == temperatureScrollBar) {
        const int kelvin = positionToKelvin(value);
        temperatureEdit->setText(kelvinText(kelvin));
        emit temperatureValueChanged(levelScrollBar->value(), kelvin);
    }
}
