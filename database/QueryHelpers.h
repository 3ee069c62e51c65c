#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class CppSQLite3DB;

// One select statement with the values of its `?` placeholders, in order.
// A plain text converts to a statement without values:
//   getValueFromDb("select count(*) as n from tbl_online", "n");
//   getValueFromDb({"select value from tbl_mode_data where type=1 and item=?", {item}}, "value");
struct SqlStatement {
    SqlStatement(const char *sql) : text(QString::fromUtf8(sql)) {}
    SqlStatement(const QString &sql) : text(sql) {}
    SqlStatement(const QString &sql, const QVariantList &bound) : text(sql), values(bound) {}
    SqlStatement(const char *sql, const QVariantList &bound) : text(QString::fromUtf8(sql)), values(bound) {}

    QString text;
    QVariantList values;
};

// Read helpers. Each runs one statement, reads the named result column
// (matched without regard to case), finishes the query and returns. A
// statement that fails reads as one without rows (the wrapper logs it);
// a column missing from the result reads as a missing value.
// Every helper exists on the worker connection gl_sqlite3db and on a given
// connection (last argument).

// True when the statement yields at least one row.
bool isRecordExist(const SqlStatement &sql);
bool isRecordExist(const SqlStatement &sql, CppSQLite3DB &db);

// The column of the first row as an integer; 0 without a row, for NULL and
// for a text that is not a whole number.
int getValueFromDb(const SqlStatement &sql, const QString &column);
int getValueFromDb(const SqlStatement &sql, const QString &column, CppSQLite3DB &db);

// With a row: sets text to the column of the first row (NULL gives an empty
// text) and returns true; without: leaves text as it was and returns false.
bool getTextFromDb(const SqlStatement &sql, const QString &column, QString &text);
bool getTextFromDb(const SqlStatement &sql, const QString &column, QString &text, CppSQLite3DB &db);

// Empties the list, then appends the column of every row as text, in the
// order the rows come; returns the number of entries.
int getTextsFromDb(const SqlStatement &sql, const QString &column, QStringList &texts);
int getTextsFromDb(const SqlStatement &sql, const QString &column, QStringList &texts, CppSQLite3DB &db);

// As getTextsFromDb, each entry being the column as an integer written in
// decimal ("%d"; NULL gives "0").
int getValuesFromDb(const SqlStatement &sql, const QString &column, QStringList &values);
int getValuesFromDb(const SqlStatement &sql, const QString &column, QStringList &values, CppSQLite3DB &db);

// The column of the first row as a double; 0.0 without a row.
double getDoubleFromDb(const SqlStatement &sql, const QString &column);
double getDoubleFromDb(const SqlStatement &sql, const QString &column, CppSQLite3DB &db);

// Look-ups for callers to whom "no row" is not the same as 0: empty without
// a row, and (for numbers) when the column is NULL, missing or not a number.
std::optional<int> findValueInDb(const SqlStatement &sql, const QString &column);
std::optional<int> findValueInDb(const SqlStatement &sql, const QString &column, CppSQLite3DB &db);
std::optional<QString> findTextInDb(const SqlStatement &sql, const QString &column);
std::optional<QString> findTextInDb(const SqlStatement &sql, const QString &column, CppSQLite3DB &db);
std::optional<double> findDoubleInDb(const SqlStatement &sql, const QString &column);
std::optional<double> findDoubleInDb(const SqlStatement &sql, const QString &column, CppSQLite3DB &db);

// Slash escapes for texts kept in escaped form: "/" -> "//", "'" -> "''",
// and "[", "]", "%", "&", "_", "(", ")" each preceded by "/".
void sqliteEscape(QString &text);
// Undoes sqliteEscape.
void sqliteReverse(QString &text);
// The escaped form to bind as a value: sqliteEscape without doubling the
// single quotes (what an escaped literal stores).
QString sqliteEscapedForBinding(const QString &text);
