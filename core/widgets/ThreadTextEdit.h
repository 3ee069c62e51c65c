#pragma once

#include <QTextEdit>

#include "core/widgets/ThreadForward.h"

// Text edit whose setters worker code may call (see ThreadForward.h).
class ThreadTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit ThreadTextEdit(QWidget *parent = nullptr);
    explicit ThreadTextEdit(const QString &text, QWidget *parent = nullptr);

    void setPlainText(const QString &text);
    void clear();
    void append(const QString &text);
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

    // In worker code: the text its changes leave (see ThreadForward.h).
    QString toPlainText() const;

public slots:
    void slotSetPlainText(const QString &text);
    void slotClear();
    void slotAppend(const QString &text);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);

private:
    mutable ThreadForward::Handoff<QString> m_handoff;
};
