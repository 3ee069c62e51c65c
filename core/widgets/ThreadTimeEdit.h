#pragma once

#include <QTime>
#include <QTimeEdit>

#include "core/widgets/ThreadForward.h"

// Time edit whose time worker code may set (see ThreadForward.h). Its
// enabling and visibility are the plain widget's: change them in the GUI
// thread only.
class ThreadTimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    explicit ThreadTimeEdit(QWidget *parent = nullptr);
    explicit ThreadTimeEdit(const QTime &time, QWidget *parent = nullptr);

    void setTime(const QTime &time);

    // In worker code: the time it set last (see ThreadForward.h).
    QTime time() const;

public slots:
    void slotSetTime(const QTime &time);

private:
    mutable ThreadForward::Handoff<QTime> m_handoff;
};
