#pragma once

#include <QCheckBox>

// Check box whose setters worker code may call (see ThreadForward.h).
class ThreadCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit ThreadCheckBox(QWidget *parent = nullptr);
    explicit ThreadCheckBox(const QString &text, QWidget *parent = nullptr);

    void setChecked(bool checked);                  // pauses
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

public slots:
    void slotSetChecked(bool checked);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);
};
