#include "CppSQLite3DB.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>

namespace {
// Connection numbers of a run: 0, 1, 2... in the order of the opens,
// whichever wrapper opens. Never reused.
QAtomicInteger<quint32> s_connectionCounter(0);

void logStatementError(const QSqlError &error)
{
    qDebug() << "Error: Fail to exec sql." << error;
}
} // namespace

SqlCursor::SqlCursor(std::unique_ptr<QSqlQuery> query, QRecursiveMutex *lock)
    : m_query(std::move(query))
    , m_lock(lock)
{
}

SqlCursor::SqlCursor(SqlCursor &&other) noexcept
    : m_query(std::move(other.m_query))
    , m_lock(other.m_lock)
{
    other.m_lock = nullptr;
}

SqlCursor &SqlCursor::operator=(SqlCursor &&other) noexcept
{
    if (this != &other) {
        finish();
        m_query = std::move(other.m_query);
        m_lock = other.m_lock;
        other.m_lock = nullptr;
    }
    return *this;
}

SqlCursor::~SqlCursor()
{
    finish();
}

void SqlCursor::finish()
{
    if (m_query) {
        m_query->finish();
        m_query.reset();
    }
    if (m_lock) {
        m_lock->unlock();
        m_lock = nullptr;
    }
}

CppSQLite3DB::CppSQLite3DB()
    : QObject(nullptr)
{
}

CppSQLite3DB::~CppSQLite3DB()
{
    // The owner closes a wrapper before destroying it. A wrapper of static
    // lifetime that is still open when the program ends is destroyed after
    // Qt's own list of connections is gone: touching it then crashes, so
    // the handle is left to the process exit (SQLite has committed every
    // statement already).
    if (m_db && !QCoreApplication::instance()) {
        (void)m_db.release();
        return;
    }
    if (m_db && QSqlDatabase::contains(m_connectionName)) {
        m_db->close();
        m_db.reset();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

void CppSQLite3DB::setDbName(const QString &path)
{
    QMutexLocker locker(&m_lock);
    m_dbName = path;
}

QString CppSQLite3DB::dbName() const
{
    QMutexLocker locker(&m_lock);
    return m_dbName;
}

QString CppSQLite3DB::connectionName() const
{
    QMutexLocker locker(&m_lock);
    return m_connectionName;
}

void CppSQLite3DB::open()
{
    QMutexLocker locker(&m_lock);
    closeUnlocked();
    m_connectionName = QString::asprintf("default_%u", static_cast<unsigned>(s_connectionCounter.fetchAndAddOrdered(1)));
    m_db = std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName));
    m_db->setDatabaseName(m_dbName);
    if (!m_db->open()) {
        qDebug() << "database open error.";
        m_lastError = m_db->lastError();
    }
}

bool CppSQLite3DB::isOpen() const
{
    QMutexLocker locker(&m_lock);
    return m_db && m_db->isOpen();
}

void CppSQLite3DB::openIfNeeded()
{
    if (!m_db || !m_db->isOpen())
        open();
}

bool CppSQLite3DB::execDML(const QString &sql, const QVariantList &values)
{
    QMutexLocker locker(&m_lock);
    openIfNeeded();
    QSqlQuery query(*m_db);
    bool ok = query.prepare(sql);
    if (ok) {
        for (const QVariant &v : values)
            query.addBindValue(v);
        ok = query.exec();
    }
    if (!ok)
        logStatementError(query.lastError());
    query.finish();
    return ok;
}

SqlCursor CppSQLite3DB::execQuery(const QString &sql, const QVariantList &values)
{
    m_lock.lock(); // handed to the cursor, released when it is
    openIfNeeded();
    auto query = std::make_unique<QSqlQuery>(*m_db);
    query->setForwardOnly(true);
    bool ok = query->prepare(sql);
    if (ok) {
        for (const QVariant &v : values)
            query->addBindValue(v);
        ok = query->exec();
    }
    if (!ok)
        logStatementError(query->lastError());
    return SqlCursor(std::move(query), &m_lock);
}

bool CppSQLite3DB::tableExists(const QString &table)
{
    QMutexLocker locker(&m_lock);
    openIfNeeded();
    return m_db->tables(QSql::Tables).contains(table, Qt::CaseSensitive);
}

bool CppSQLite3DB::columnExists(const QString &table, const QString &column)
{
    QMutexLocker locker(&m_lock);
    // The table name is part of the statement text: only a plain name
    // (letters, digits, underscores) is asked about.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plainName.match(table).hasMatch())
        return false;
    openIfNeeded();
    QSqlQuery query(*m_db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(") + table + QStringLiteral(")"))) {
        logStatementError(query.lastError());
        return false;
    }
    bool found = false;
    while (query.next()) {
        if (query.value(QStringLiteral("name")).toString().compare(column, Qt::CaseInsensitive) == 0) {
            found = true;
            break;
        }
    }
    query.finish();
    return found;
}

QStringList CppSQLite3DB::getTableList()
{
    QMutexLocker locker(&m_lock);
    openIfNeeded();
    return m_db->tables(QSql::Tables);
}

QString CppSQLite3DB::getError() const
{
    QMutexLocker locker(&m_lock);
    return m_lastError.type() == QSqlError::NoError ? QString() : m_lastError.text();
}

bool CppSQLite3DB::beginTransaction()
{
    QMutexLocker locker(&m_lock);
    openIfNeeded();
    if (m_transactionDepth > 0) {
        QSqlQuery q(*m_db);
        if (!q.exec(QStringLiteral("savepoint voq_nested_%1").arg(m_transactionDepth))) {
            logStatementError(q.lastError());
            return false;
        }
        ++m_transactionDepth;
        return true;
    }
    if (!m_db->transaction()) {
        logStatementError(m_db->lastError());
        return false;
    }
    m_transactionDepth = 1;
    return true;
}

bool CppSQLite3DB::commitTransaction()
{
    QMutexLocker locker(&m_lock);
    if (!m_db || m_transactionDepth == 0) {
        if (m_db && !m_db->commit()) {
            logStatementError(m_db->lastError());
            return false;
        }
        return m_db != nullptr;
    }
    if (m_transactionDepth > 1) {
        QSqlQuery q(*m_db);
        const bool ok = q.exec(QStringLiteral("release voq_nested_%1").arg(m_transactionDepth - 1));
        if (!ok)
            logStatementError(q.lastError());
        --m_transactionDepth;
        return ok;
    }
    if (!m_db->commit()) {
        logStatementError(m_db->lastError());
        // A failed commit leaves the transaction open: end it.
        m_db->rollback();
        m_transactionDepth = 0;
        return false;
    }
    m_transactionDepth = 0;
    return true;
}

bool CppSQLite3DB::rollbackTransaction()
{
    QMutexLocker locker(&m_lock);
    if (!m_db)
        return false;
    if (m_transactionDepth > 1) {
        QSqlQuery q(*m_db);
        const QString name = QStringLiteral("voq_nested_%1").arg(m_transactionDepth - 1);
        const bool ok = q.exec(QStringLiteral("rollback to ") + name) && q.exec(QStringLiteral("release ") + name);
        --m_transactionDepth;
        return ok;
    }
    m_transactionDepth = 0;
    return m_db->rollback();
}

int CppSQLite3DB::transactionDepth() const
{
    QMutexLocker locker(&m_lock);
    return m_transactionDepth;
}

void CppSQLite3DB::close()
{
    QMutexLocker locker(&m_lock);
    closeUnlocked();
}

void CppSQLite3DB::closeUnlocked()
{
    if (!m_db)
        return;
    m_transactionDepth = 0;
    if (m_db->isOpen())
        m_db->close();
    m_db.reset();
    QSqlDatabase::removeDatabase(m_connectionName);
}
