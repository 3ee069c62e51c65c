#pragma once

#include <QProgressBar>

// Progress bar whose setters worker code may call (see ThreadForward.h).
class ThreadProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit ThreadProgressBar(QWidget *parent = nullptr);

    void setValue(int value);
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

public slots:
    void slotSetValue(int value);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);
};
