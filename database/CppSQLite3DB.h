#pragma once

#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>

class CppSQLite3DB;

// The rows of one executed statement. It keeps its wrapper locked until it
// is destroyed (or finish() is called), so another thread cannot run a
// statement on the same connection while the rows are being read. The
// thread that holds it may still run statements on the wrapper.
class SqlCursor
{
public:
    SqlCursor() = default;
    SqlCursor(SqlCursor &&other) noexcept;
    SqlCursor &operator=(SqlCursor &&other) noexcept;
    SqlCursor(const SqlCursor &) = delete;
    SqlCursor &operator=(const SqlCursor &) = delete;
    ~SqlCursor();

    bool next() { return m_query && m_query->next(); }
    QVariant value(int column) const { return m_query ? m_query->value(column) : QVariant(); }
    QVariant value(const QString &name) const { return m_query ? m_query->value(name) : QVariant(); }
    bool isActive() const { return m_query && m_query->isActive(); }
    QSqlError lastError() const { return m_query ? m_query->lastError() : QSqlError(); }
    QSqlQuery *query() { return m_query.get(); }
    QSqlQuery *operator->() { return m_query.get(); }

    // Releases the rows and the lock before the cursor goes out of scope.
    void finish();

private:
    friend class CppSQLite3DB;
    SqlCursor(std::unique_ptr<QSqlQuery> query, QRecursiveMutex *lock);

    std::unique_ptr<QSqlQuery> m_query;
    QRecursiveMutex *m_lock = nullptr;
};

// One connection on an SQLite file through Qt's SQLite driver. Opens itself
// on first use under a connection name of its own ("default_N"), runs one
// statement per call and reports failures as a false result and a log line.
// One operation runs on a wrapper at a time; a cursor counts as running
// until it is released.
class CppSQLite3DB : public QObject
{
    Q_OBJECT
public:
    CppSQLite3DB();
    ~CppSQLite3DB() override;

    void setDbName(const QString &path);
    QString dbName() const;
    void open();
    bool isOpen() const;

    bool execDML(const QString &sql, const QVariantList &values = QVariantList());
    SqlCursor execQuery(const QString &sql, const QVariantList &values = QVariantList());

    bool tableExists(const QString &table);
    bool columnExists(const QString &table, const QString &column);
    QStringList getTableList();
    QString getError() const;

    // Name of the current connection (empty before the first open).
    QString connectionName() const;

    // Runs fn inside one transaction on this connection, with the wrapper
    // locked throughout. Commits when fn returns true, rolls back otherwise.
    // Inside another transaction of the same wrapper it runs as a nested
    // part (a savepoint): rolled back alone, committed with the outer one.
    template<typename Fn>
    bool transaction(Fn fn)
    {
        QMutexLocker locker(&m_lock);
        if (!beginTransaction())
            return false;
        if (!fn()) {
            rollbackTransaction();
            return false;
        }
        return commitTransaction();
    }

    bool beginTransaction();
    bool commitTransaction();
    bool rollbackTransaction();
    // Depth of the transactions begun and not yet ended (0 outside).
    int transactionDepth() const;

    // The lock that serialises this wrapper, for callers that must keep
    // several statements together.
    QRecursiveMutex *lock() { return &m_lock; }

public slots:
    void close();

private:
    void openIfNeeded();
    void closeUnlocked();

    std::unique_ptr<QSqlDatabase> m_db;
    QSqlError m_lastError;
    QString m_dbName;
    QString m_connectionName;
    int m_transactionDepth = 0;
    mutable QRecursiveMutex m_lock;
};
