#pragma once

#include <QPushButton>

// Push button whose setters worker code may call (see ThreadForward.h).
class ThreadPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ThreadPushButton(QWidget *parent = nullptr);
    explicit ThreadPushButton(const QString &text, QWidget *parent = nullptr);

    void setStyleSheet(const QString &styleSheet);
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

public slots:
    void slotSetStyleSheet(const QString &styleSheet);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);
};
