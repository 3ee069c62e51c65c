#pragma once

#include <QCheckBox>

#include "core/widgets/ThreadForward.h"

// Check box whose setters worker code may call (see ThreadForward.h).
class ThreadCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit ThreadCheckBox(QWidget *parent = nullptr);
    explicit ThreadCheckBox(const QString &text, QWidget *parent = nullptr);

    void setChecked(bool checked);
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

    // In worker code: the state it set last (see ThreadForward.h).
    bool isChecked() const;

public slots:
    void slotSetChecked(bool checked);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);

private:
    mutable ThreadForward::Handoff<bool> m_handoff;
};
