#pragma once

// A one-row integer editor for table cells and command rows: a number box
// beside a horizontal slider, kept in step. Typing above the maximum is
// corrected at once; an emptied box gets the minimum when editing ends.

#include <QWidget>

class QLineEdit;
class QScrollBar;

class ScrollBar : public QWidget
{
    Q_OBJECT
public:
    explicit ScrollBar(int height);

    Qt::Orientation orientation() const;
    void setMinimum(int minimum);
    int minimum() const;
    void setMaximum(int maximum);
    int maximum() const;
    void setSingleStep(int step);
    int singleStep() const;
    void setPageStep(int step);
    int pageStep() const;
    void setTracking(bool enable);
    bool hasTracking() const;
    void setSliderDown(bool down);
    bool isSliderDown() const;
    void setSliderPosition(int position);
    int sliderPosition() const;
    void setInvertedAppearance(bool inverted);
    bool invertedAppearance() const;
    void setInvertedControls(bool inverted);
    bool invertedControls() const;
    int value() const;

public slots:
    void setValue(int value);
    void setRange(int min, int max);
    void setOrientation(Qt::Orientation orientation);

signals:
    void scrollBarValueChanged(int value);

private slots:
    void textChanged(const QString &text);
    void editingFinished();
    void valueChanged(int value);

private:
    void showSliderValue();

    QLineEdit *numberEdit;
    QScrollBar *slider;
};
