#pragma once

#include <QSlider>

#include "core/widgets/ThreadForward.h"

// Slider whose setters worker code may call (see ThreadForward.h). A click
// on the groove moves the handle to the clicked place at once.
class ThreadSlider : public QSlider
{
    Q_OBJECT
public:
    explicit ThreadSlider(QWidget *parent = nullptr);
    explicit ThreadSlider(Qt::Orientation orientation, QWidget *parent = nullptr);

    void setValue(int value);
    void setRange(int minimum, int maximum);
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

    // The value at a position along a slider of the given length: the
    // range scaled and rounded to the nearest integer (halves away from 0).
    static int valueAt(int minimum, int maximum, int position, int length);

    // In worker code: the value and range its changes leave (see
    // ThreadForward.h).
    int value() const;
    int minimum() const;
    int maximum() const;

public slots:
    void slotSetValue(int value);
    void slotSetRange(int minimum, int maximum);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);

public:
    struct State
    {
        int minimum = 0;
        int maximum = 0;
        int value = 0;
    };

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    State seed() const;

    mutable ThreadForward::Handoff<State> m_handoff;
};
