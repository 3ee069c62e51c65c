#pragma once

#include <QDate>
#include <QDateEdit>

#include "core/widgets/ThreadForward.h"

// Date edit whose setters worker code may call (see ThreadForward.h).
class ThreadDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit ThreadDateEdit(QWidget *parent = nullptr);
    explicit ThreadDateEdit(const QDate &date, QWidget *parent = nullptr);

    void setDate(const QDate &date);
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

    // In worker code: the date it set last (see ThreadForward.h).
    QDate date() const;

public slots:
    void slotSetDate(const QDate &date);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);

private:
    mutable ThreadForward::Handoff<QDate> m_handoff;
};
