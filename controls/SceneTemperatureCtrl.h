#pragma once

// A one-row editor for the scene value of a tunable-white light: a level
// slider (0..100 %) and a colour-temperature slider whose positions 0..100
// stand for 2700 + 38 x position Kelvin (2700..6500 K).

#include <QWidget>

class QLineEdit;
class QScrollBar;

class SceneTemperatureCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit SceneTemperatureCtrl(int height);

    int getLevel();
    int getTemperature();
    void setValue(int level, int temperature);

    // Kelvin of a temperature slider position, and the position of a
    // temperature (clamped to 2700..6500 K, rounded down to a step).
    static int positionToKelvin(int position);
    static int kelvinToPosition(int temperature);

signals:
    void temperatureValueChanged(int level, int temperature);

public slots:
    void valueChanged(int value);

private:
    QLineEdit *levelEdit;
    QScrollBar *levelScrollBar;
    QLineEdit *temperatureEdit;
    QScrollBar *temperatureScrollBar;
};
