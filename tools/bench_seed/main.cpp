// Times a cold first start: the tool's start-up path in an empty
// application folder, which creates the tool database and seeds its
// reference tables. Each run is a fresh child process with fresh folders.
//
//   voq_bench_seed [--runs N]
//   voq_bench_seed --keep FILE   one start, then a copy of the database to FILE
//
// Prints, per run and as median/min/max: the start-up call, the child
// process as a whole, and a reseed of all reference tables on the warm file.
#include "app/startup/Startup.h"
#include "core/Globals.h"
#include "database/DatabaseInit.h"
#include "database/Seeders.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

int childRun(int argc, char *argv[])
{
    setStartupAttributes();
    QApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    startUp();
    const double startMs = timer.nsecsElapsed() / 1e6;

    qint64 rows = 0;
    for (const TableSeeder &s : referenceTableSeeders()) {
        SqlCursor c = gl_sqlite3db.execQuery(QStringLiteral("select count(*) from ") + QLatin1String(s.table));
        rows += c.next() ? c.value(0).toLongLong() : 0;
    }
    timer.restart();
    for (const TableSeeder &s : referenceTableSeeders())
        s.seed(gl_sqlite3db);
    const double reseedMs = timer.nsecsElapsed() / 1e6;
    shutDown();
    const QByteArray keep = qgetenv("VOQ_BENCH_KEEP");
    if (!keep.isEmpty() && !QFile::copy(toolDatabasePath(), QString::fromLocal8Bit(keep)))
        return 2;
    std::printf("%.2f %.2f %lld\n", startMs, reseedMs, static_cast<long long>(rows));
    return 0;
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

void report(const char *what, QVector<double> v)
{
    std::sort(v.begin(), v.end());
    std::printf("%-34s median %8.2f ms   min %8.2f   max %8.2f\n", what, median(v), v.first(), v.last());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return childRun(argc, argv);

    int runs = 10;
    QString keep;
    if (argc > 2 && qstrcmp(argv[1], "--runs") == 0)
        runs = std::max(1, std::atoi(argv[2]));
    if (argc > 2 && qstrcmp(argv[1], "--keep") == 0) {
        runs = 1;
        keep = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    }

    const QString self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    QVector<double> starts, processes, reseeds;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir dir;
        const QString root = dir.path();
        for (const char *sub : {"home/.config", "home/.local/share", "home/.cache", "app", "tmp", "runtime"})
            QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", root + "/home");
        env.insert("XDG_CONFIG_HOME", root + "/home/.config");
        env.insert("XDG_DATA_HOME", root + "/home/.local/share");
        env.insert("XDG_CACHE_HOME", root + "/home/.cache");
        env.insert("XDG_RUNTIME_DIR", root + "/runtime");
        env.insert("TMPDIR", root + "/tmp");
        env.insert("VOQ_APP_DIR", root + "/app");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        if (!keep.isEmpty())
            env.insert("VOQ_BENCH_KEEP", keep);
        QFile::setPermissions(root + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QProcess child;
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(root);
        QElapsedTimer timer;
        timer.start();
        child.start(self, {QStringLiteral("--child")});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            std::fprintf(stderr, "run %d failed (exit %d, status %d): %s\n", i + 1, child.exitCode(), int(child.exitStatus()), child.readAllStandardError().constData());
            return 1;
        }
        const double processMs = timer.nsecsElapsed() / 1e6;
        const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
        if (out.size() != 3) {
            std::fprintf(stderr, "run %d: unexpected output\n", i + 1);
            return 1;
        }
        starts << out[0].toDouble();
        reseeds << out[1].toDouble();
        processes << processMs;
        std::printf("run %2d: start-up %8.2f ms, process %8.2f ms, reseed %8.2f ms, %s reference rows\n",
                    i + 1, starts.last(), processMs, reseeds.last(), out[2].constData());
    }
    report("cold start-up (startUp())", starts);
    report("whole child process", processes);
    report("reseed of all reference tables", reseeds);
    return 0;
}
