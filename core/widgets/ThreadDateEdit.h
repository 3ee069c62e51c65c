#pragma once

#include <QDate>
#include <QDateEdit>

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

public slots:
    void slotSetDate(const QDate &date);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);
};
