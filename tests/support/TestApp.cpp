#include "TestApp.h"

#include "app/startup/Startup.h"

#include <QDir>
#include <QMutex>
#include <QProcess>
#include <QProcessEnvironment>

namespace voqtest {

QString appDir()
{
    return QDir(QString::fromLocal8Bit(qgetenv("VOQ_APP_DIR"))).absolutePath();
}

void startCore()
{
    startUp();
}

bool runPython(const QString &script, const QStringList &args, QString *out, QString *err)
{
    QProcess p;
    QStringList all{QStringLiteral("-c"), script};
    all += args;
    p.start(QStringLiteral("/usr/bin/python3"), all);
    if (!p.waitForFinished(60000))
        return false;
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    if (err)
        *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString sqliteCli(const QString &file, const QString &sql)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/sqlite3"), {file, sql});
    if (!p.waitForFinished(20000))
        return QStringLiteral("<sqlite3 did not finish>");
    QString out = QString::fromUtf8(p.readAllStandardOutput());
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

QStringList sqliteRows(const QString &file, const QString &sql)
{
    const QString out = sqliteCli(file, sql).trimmed();
    return out.isEmpty() ? QStringList() : out.split(QLatin1Char('\n'));
}

namespace {
QMutex s_logMutex;
QStringList s_lines;
int s_captures = 0;
}

LogCapture::LogCapture()
{
    QMutexLocker l(&s_logMutex);
    ++s_captures;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    QMutexLocker l(&s_logMutex);
    if (--s_captures == 0)
        s_lines.clear();
}

void LogCapture::handler(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    QMutexLocker l(&s_logMutex);
    s_lines << msg;
}

QStringList LogCapture::lines() const
{
    QMutexLocker l(&s_logMutex);
    return s_lines;
}

bool LogCapture::contains(const QString &text) const
{
    QMutexLocker l(&s_logMutex);
    for (const QString &line : s_lines)
        if (line.contains(text))
            return true;
    return false;
}

void LogCapture::clear()
{
    QMutexLocker l(&s_logMutex);
    s_lines.clear();
}

} // namespace voqtest
