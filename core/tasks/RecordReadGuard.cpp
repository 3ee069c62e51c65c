#include "core/tasks/RecordReadGuard.h"

#include <QCoreApplication>

const char *RecordReadGuard::notReadMessage()
{
    return QT_TRANSLATE_NOOP("TaskHost", "Data have not been read yet,it can not be modified,Please read again!");
}

void RecordReadGuard::markRead(const QString &record)
{
    QMutexLocker locker(&m_lock);
    m_read.insert(record);
}

void RecordReadGuard::markUnread(const QString &record)
{
    QMutexLocker locker(&m_lock);
    m_read.remove(record);
}

void RecordReadGuard::reset()
{
    QMutexLocker locker(&m_lock);
    m_read.clear();
}

bool RecordReadGuard::isRead(const QString &record) const
{
    QMutexLocker locker(&m_lock);
    return m_read.contains(record);
}
