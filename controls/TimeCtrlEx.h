#pragma once

// A one-row editor for a three-field value such as hours, minutes and
// seconds: three number boxes with two separators. The value is exchanged as
// one text, the fields joined by the separators ("1:2:3").

#include <QPair>
#include <QWidget>

class QLineEdit;
class QSpinBox;

class TimeCtrlEx : public QWidget
{
    Q_OBJECT
public:
    explicit TimeCtrlEx(int height);

    void setSpinRange(int index, int min, int max);
    void getSpinRange(int index, int &min, int &max);
    QString getText();
    void setText(QString text);
    void setSeparator(QString separator);

signals:
    void timeCtrlExValueChanged();

private slots:
    void valueChanged();

private:
    QSpinBox *spinBoxes[3];
    QPair<int, int> defaultRanges[3] = {{0, 59}, {0, 59}, {0, 9}};
    QLineEdit *separatorEdits[2];
};
