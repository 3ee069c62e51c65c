#pragma once

// A one-row editor for a two-field value such as minutes and seconds: two
// number boxes with a separator between them. The value is exchanged as one
// text, the fields joined by the separator ("5:30").

#include <QPair>
#include <QWidget>

class QLineEdit;
class QSpinBox;

class TimeCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit TimeCtrl(int height);

    void setSpinRange(int index, int min, int max);
    void getSpinRange(int index, int &min, int &max);
    QString getText();
    void setText(QString text);
    void setSeparator(QString separator);

signals:
    void timeCtrlValueChanged();

private slots:
    void valueChanged();

private:
    QSpinBox *spinBoxes[2];
    QPair<int, int> defaultRanges[2] = {{0, 59}, {0, 59}};
    QLineEdit *separatorEdit;
};
