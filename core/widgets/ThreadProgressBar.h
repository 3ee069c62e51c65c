#pragma once

#include <QProgressBar>

#include "core/widgets/ThreadForward.h"

// Progress bar whose setters worker code may call (see ThreadForward.h).
class ThreadProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit ThreadProgressBar(QWidget *parent = nullptr);

    void setValue(int value);
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

    // In worker code: the value it set last (see ThreadForward.h).
    int value() const;

public slots:
    void slotSetValue(int value);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);

private:
    mutable ThreadForward::Handoff<int> m_handoff;
};
