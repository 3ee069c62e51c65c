#include "QueryHelpers.h"

#include "CppSQLite3DB.h"
#include "core/base/Globals.h"
#include "database/CppSQLite3DB.h"

#include <QSqlRecord>

namespace {

// The value of a named column of the current row; invalid when the result
// has no such column (no warning, unlike QSqlQuery::value(name)).
QVariant columnValue(SqlCursor &rows, const QString &column)
{
    const int index = rows.query()->record().indexOf(column);
    return index < 0 ? QVariant() : rows.value(index);
}

std::optional<int> toWholeNumber(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// First row's column, or nullopt without a row.
std::optional<QVariant> firstValue(const SqlStatement &sql, const QString &column, CppSQLite3DB &db)
{
    SqlCursor rows = db.execQuery(sql.text, sql.values);
    if (!rows.next())
        return std::nullopt;
    QVariant v = columnValue(rows, column);
    rows.finish();
    return v;
}

} // namespace

bool isRecordExist(const SqlStatement &sql, CppSQLite3DB &db)
{
    SqlCursor rows = db.execQuery(sql.text, sql.values);
    const bool found = rows.next();
    rows.finish();
    return found;
}

bool isRecordExist(const SqlStatement &sql)
{
    return isRecordExist(sql, gl_sqlite3db);
}

int getValueFromDb(const SqlStatement &sql, const QString &column, CppSQLite3DB &db)
{
    const std::optional<QVariant> v = firstValue(sql, column, db);
    return v ? v->toInt() : 0;
}

int getValueFromDb(const SqlStatement &sql, const QString &column)
{
    return getValueFromDb(sql, column, gl_sqlite3db);
}

bool getTextFromDb(const SqlStatement &sql, const QString &column, QString &text, CppSQLite3DB &db)
{
    const std::optional<QVariant> v = firstValue(sql, column, db);
    if (!v)
        return false;
    text = v->toString();
    return true;
}

bool getTextFromDb(const SqlStatement &sql, const QString &column, QString &text)
{
    return getTextFromDb(sql, column, text, gl_sqlite3db);
}

int getTextsFromDb(const SqlStatement &sql, const QString &column, QStringList &texts, CppSQLite3DB &db)
{
    texts.clear();
    SqlCursor rows = db.execQuery(sql.text, sql.values);
    while (rows.next())
        texts << columnValue(rows, column).toString();
    rows.finish();
    return texts.size();
}

int getTextsFromDb(const SqlStatement &sql, const QString &column, QStringList &texts)
{
    return getTextsFromDb(sql, column, texts, gl_sqlite3db);
}

int getValuesFromDb(const SqlStatement &sql, const QString &column, QStringList &values, CppSQLite3DB &db)
{
    values.clear();
    SqlCursor rows = db.execQuery(sql.text, sql.values);
    while (rows.next())
        values << QString::asprintf("%d", columnValue(rows, column).toInt());
    rows.finish();
    return values.size();
}

int getValuesFromDb(const SqlStatement &sql, const QString &column, QStringList &values)
{
    return getValuesFromDb(sql, column, values, gl_sqlite3db);
}

double getDoubleFromDb(const SqlStatement &sql, const QString &column, CppSQLite3DB &db)
{
    const std::optional<QVariant> v = firstValue(sql, column, db);
    return v ? v->toDouble() : 0.0;
}

double getDoubleFromDb(const SqlStatement &sql, const QString &column)
{
    return getDoubleFromDb(sql, column, gl_sqlite3db);
}

std::optional<int> findValueInDb(const SqlStatement &sql, const QString &column, CppSQLite3DB &db)
{
    const std::optional<QVariant> v = firstValue(sql, column, db);
    return v ? toWholeNumber(*v) : std::nullopt;
}

std::optional<int> findValueInDb(const SqlStatement &sql, const QString &column)
{
    return findValueInDb(sql, column, gl_sqlite3db);
}

std::optional<QString> findTextInDb(const SqlStatement &sql, const QString &column, CppSQLite3DB &db)
{
    QString text;
    if (!getTextFromDb(sql, column, text, db))
        return std::nullopt;
    return text;
}

std::optional<QString> findTextInDb(const SqlStatement &sql, const QString &column)
{
    return findTextInDb(sql, column, gl_sqlite3db);
}

std::optional<double> findDoubleInDb(const SqlStatement &sql, const QString &column, CppSQLite3DB &db)
{
    const std::optional<QVariant> v = firstValue(sql, column, db);
    if (!v || !v->isValid() || v->isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v->toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<double> findDoubleInDb(const SqlStatement &sql, const QString &column)
{
    return findDoubleInDb(sql, column, gl_sqlite3db);
}

namespace {
// The characters that get a slash in front of them, in escaping order.
const char kSlashed[] = {'[', ']', '%', '&', '_', '(', ')'};
} // namespace

QString sqliteEscapedForBinding(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("/"), QLatin1String("//"));
    for (char c : kSlashed)
        t.replace(QString(QLatin1Char(c)), QStringLiteral("/") + QLatin1Char(c));
    return t;
}

void sqliteEscape(QString &text)
{
    text.replace(QLatin1String("/"), QLatin1String("//"));
    text.replace(QLatin1String("'"), QLatin1String("''"));
    for (char c : kSlashed)
        text.replace(QString(QLatin1Char(c)), QStringLiteral("/") + QLatin1Char(c));
}

void sqliteReverse(QString &text)
{
    text.replace(QLatin1String("//"), QLatin1String("/"));
    text.replace(QLatin1String("''"), QLatin1String("'"));
    for (char c : kSlashed)
        text.replace(QStringLiteral("/") + QLatin1Char(c), QString(QLatin1Char(c)));
}
