#pragma once

#include <QTextEdit>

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

public slots:
    void slotSetPlainText(const QString &text);
    void slotClear();
    void slotAppend(const QString &text);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);
};
