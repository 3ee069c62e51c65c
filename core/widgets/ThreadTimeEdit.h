#pragma once

#include <QTime>
#include <QTimeEdit>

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

public slots:
    void slotSetTime(const QTime &time);
};
