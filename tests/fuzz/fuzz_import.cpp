// Tool-project files offered to the import: the input is written as the
// file, and the import either takes it whole or refuses it and leaves the
// tool database exactly as it was.
#include "core/Globals.h"
#include "database/CppSQLite3DB.h"
#include "database/DatabaseInit.h"
#include "database/ImportDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <QStringList>

#include <cstdlib>

namespace {

QString gScratch;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// What a refused import must not change: the device list, the network row
// and the network settings in memory.
QString fingerprint()
{
    QStringList out;
    out << QString::number(gl_net_style) << gl_server_ip << gl_domain_name << gl_ip_port_mac << gl_password;
    for (const char *table : {"tbl_online", "tbl_network"}) {
        SqlCursor c = gl_sqlite3db.execQuery(QStringLiteral("select * from ") + QLatin1String(table));
        while (c.next()) {
            for (int i = 0; i < c->record().count(); ++i)
                out << c.value(i).toString();
        }
    }
    return out.join(QLatin1Char('|'));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    gScratch = QDir::tempPath() + QStringLiteral("/voq_fuzz_import_%1").arg(QCoreApplication::applicationPid());
    QDir(gScratch).removeRecursively();
    QDir().mkpath(gScratch + QStringLiteral("/database"));
    gl_curPath = gScratch;
    initDatabase();
    gl_backupSqlite3db.open();
    // The fresh tool database is itself a project file: a seed when asked for.
    const QByteArray seedDir = qgetenv("VOQ_FUZZ_SEED_DIR");
    if (!seedDir.isEmpty()) {
        const QString seed = QString::fromLocal8Bit(seedDir) + QStringLiteral("/tooldb.db3");
        QFile::remove(seed);
        gl_sqlite3db.execDML(QStringLiteral("vacuum into ?"), {seed});
    }
    std::atexit([] {
        gl_sqlite3db.close();
        gl_backupSqlite3db.close();
        QDir(gScratch).removeRecursively();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = gScratch + QStringLiteral("/offered.db3");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    f.write(reinterpret_cast<const char *>(data), qint64(size));
    f.close();

    const QString before = fingerprint();
    const ImportResult result = importDatabase(path, gl_sqlite3db);
    if (!result.ok() && fingerprint() != before)
        std::abort();
    // The offered file is never written.
    QFile check(path);
    if (check.open(QIODevice::ReadOnly)
        && check.readAll() != QByteArray(reinterpret_cast<const char *>(data), int(size)))
        std::abort();
    return 0;
}
