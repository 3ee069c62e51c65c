#pragma once

#include <QPalette>
#include <QRadioButton>

// Radio button whose setters worker code may call (see ThreadForward.h).
class ThreadRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit ThreadRadioButton(QWidget *parent = nullptr);
    explicit ThreadRadioButton(const QString &text, QWidget *parent = nullptr);

    void setChecked(bool checked);                  // pauses
    void setText(const QString &text);
    void setPalette(const QPalette &palette);
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

public slots:
    void slotSetChecked(bool checked);
    void slotSetText(const QString &text);
    void slotSetPalette(const QPalette &palette);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);
};
