#pragma once

#include <QMutex>
#include <QSet>
#include <QString>

// Which records of a page have been read from the device since the page
// was last reset. A save of a record that was not read would write the
// page's empty defaults (zeros) over the device's values, so the page
// refuses it. The worker marks a record read after a successful read; the
// GUI checks before it starts a save. Safe to use from both threads.
class RecordReadGuard
{
public:
    // The message shown when a save is refused (untranslated source text).
    static const char *notReadMessage();

    void markRead(const QString &record);
    void markUnread(const QString &record);
    // Forgets every record (the page's controls were reset).
    void reset();
    bool isRead(const QString &record) const;

private:
    mutable QMutex m_lock;
    QSet<QString> m_read;
};
