#pragma once

// A one-row editor for the scene value of a colour light: level (percent),
// hue and saturation (0..240 scale) in three fields, and a swatch that shows
// the colour and opens the colour chooser when pressed.

#include <QWidget>

class QLabel;
class QLineEdit;

class SceneHSLCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit SceneHSLCtrl(int height);

    int getLevel();
    int getHue();
    int getSaturation();
    void setValue(int level, int hue, int saturation);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void hslValueChanged(int level, int hue, int saturation);

public slots:
    void textChanged(const QString &text);
    void editingFinished();

private:
    QColor fieldColour();
    void paintSwatch(const QColor &colour);

    QLineEdit *levelEdit;
    QLineEdit *hueEdit;
    QLineEdit *saturationEdit;
    QLabel *colorLabel;
};
