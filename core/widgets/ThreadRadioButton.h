#pragma once

#include <QPalette>
#include <QRadioButton>

#include "core/widgets/ThreadForward.h"

// Radio button whose setters worker code may call (see ThreadForward.h).
class ThreadRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit ThreadRadioButton(QWidget *parent = nullptr);
    explicit ThreadRadioButton(const QString &text, QWidget *parent = nullptr);

    void setChecked(bool checked);
    void setText(const QString &text);
    void setPalette(const QPalette &palette);
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

    // In worker code: the state and text its changes leave (see
    // ThreadForward.h).
    bool isChecked() const;
    QString text() const;

public slots:
    void slotSetChecked(bool checked);
    void slotSetText(const QString &text);
    void slotSetPalette(const QPalette &palette);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);

public:
    struct State
    {
        bool checked = false;
        QString text;
    };

private:
    State seed() const;
    bool uncheckRefused() const;

    mutable ThreadForward::Handoff<State> m_handoff;
};
