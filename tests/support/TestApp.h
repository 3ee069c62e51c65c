#pragma once

#include <QString>
#include <QStringList>
#include <QtMessageHandler>

#include <mutex>

namespace voqtest {

// The application folder of this test run (set by isolated.sh).
QString appDir();

// Runs the tool's start-up path (everything main does before the main
// window) in this test's own application folder. Safe to call again.
void startCore();

// Runs /usr/bin/python3 with a script text and arguments; returns its
// standard output, or fails the calling test through the returned flag.
bool runPython(const QString &script, const QStringList &args, QString *out, QString *err = nullptr);

// Runs one statement with the sqlite3 program on a database file and returns
// what it printed, without the final newline ("a|b" lines), or
// "<sqlite3 did not finish>". An independent reader of the tool's files.
QString sqliteCli(const QString &file, const QString &sql);
// The same, split into its lines (no line for an empty result).
QStringList sqliteRows(const QString &file, const QString &sql);

// Collects debug and warning messages while it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;
    bool contains(const QString &text) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg);
    QtMessageHandler m_previous;
};

} // namespace voqtest
