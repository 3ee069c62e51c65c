#pragma once

#include <QSpinBox>

#include "core/widgets/ThreadForward.h"

// Spin box whose setters worker code may call (see ThreadForward.h).
class ThreadSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit ThreadSpinBox(QWidget *parent = nullptr);

    void setValue(int value);                     
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

    // In worker code: the value it set last, within the range (see
    // ThreadForward.h).
    int value() const;

public slots:
    void slotSetValue(int value);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);

private:
    mutable ThreadForward::Handoff<int> m_handoff;
};
