#pragma once

#include <QGroupBox>

#include "core/widgets/ThreadForward.h"

// Group box whose setters worker code may call (see ThreadForward.h).
class ThreadGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit ThreadGroupBox(QWidget *parent = nullptr);
    explicit ThreadGroupBox(const QString &title, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

    // In worker code: the title it set last (see ThreadForward.h).
    QString title() const;

public slots:
    void slotSetTitle(const QString &title);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);

private:
    mutable ThreadForward::Handoff<QString> m_handoff;
};
