#pragma once

#include <QLineEdit>

#include "core/widgets/ThreadForward.h"

// Line edit whose setters worker code may call (see ThreadForward.h). Its
// maxLength counts UTF-8 bytes (a device field's size): a longer text, typed
// or set, is cut at the end by whole characters until it fits.
class ThreadLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ThreadLineEdit(QWidget *parent = nullptr);
    explicit ThreadLineEdit(const QString &text, QWidget *parent = nullptr);

    void setText(const QString &text);            
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

    // The longest leading part of text whose UTF-8 form has at most
    // maxBytes bytes, cut between whole characters (a surrogate pair stays
    // together or goes together).
    static QString cutToUtf8Bytes(const QString &text, int maxBytes);
    // UTF-8 size of text, counting an unpaired surrogate as three bytes.
    static int utf8Size(const QString &text);
    // What the edit keeps of text with this maxLength.
    static QString fitted(const QString &text, int maxLength);

    // In worker code: the text it set last, as the byte limit leaves it
    // (see ThreadForward.h).
    QString text() const;

public slots:
    void slotSetText(const QString &text);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);

private slots:
    void slotTextChanged(const QString &text);

private:
    mutable ThreadForward::Handoff<QString> m_handoff;
};
