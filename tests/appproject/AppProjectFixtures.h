#pragma once

// Helpers of the app-project tests: python-made databases and raw file
// contents, read independently of the tool's own code.

#include "TestApp.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace appprojecttest {

// Runs a python script; its trimmed output, or "<python failed> ..." when it
// did not finish cleanly.
inline QString python(const QString &script, const QStringList &args = {})
{
    QString out;
    QString err;
    if (!voqtest::runPython(script, args, &out, &err))
        return QStringLiteral("<python failed> ") + err;
    return out.trimmed();
}

// Runs SQL statements (";"-separated) on a database file with python's
// sqlite3, creating the file when it is missing.
inline bool runSql(const QString &path, const QString &statements)
{
    return python(QStringLiteral(R"(
import sys, sqlite3
con = sqlite3.connect(sys.argv[1])
con.executescript(sys.argv[2])
con.commit()
con.close()
print('ok')
)"),
                  {path, statements})
        == QLatin1String("ok");
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace appprojecttest
