#pragma once

#include <QSpinBox>

// Spin box whose setters worker code may call (see ThreadForward.h).
class ThreadSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit ThreadSpinBox(QWidget *parent = nullptr);

    void setValue(int value);                       // pauses
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

public slots:
    void slotSetValue(int value);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);
};
