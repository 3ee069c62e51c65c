#pragma once

#include <QPushButton>

#include "core/widgets/ThreadForward.h"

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

    // In worker code: the style sheet it set last (see ThreadForward.h).
    QString styleSheet() const;

public slots:
    void slotSetStyleSheet(const QString &styleSheet);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);

private:
    mutable ThreadForward::Handoff<QString> m_handoff;
};
