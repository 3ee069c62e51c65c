// Project archives from another tool or the project server: the entry-name
// check and the unpacking, which checks every entry before it writes
// anything and swaps the result in only when it is whole.
#include "FuzzInput.h"
#include "core/FileHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace {

QString scratch()
{
    static const QString dir = QDir::tempPath() + QStringLiteral("/voq_fuzz_archive_%1")
                                   .arg(QCoreApplication::applicationPid());
    return dir;
}

bool insideScratch(const QString &root)
{
    // Nothing may appear outside the target folder: the scratch folder holds
    // only the archive and the target.
    const QStringList names = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &n : names) {
        if (n != QStringLiteral("in.zip") && n != QStringLiteral("target"))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t pick = in.byte();
    if (pick & 1) {
        isSafeArchiveEntryName(QString::fromUtf8(in.rest()));
        return 0;
    }
    const QString root = scratch();
    QDir().mkpath(root + QStringLiteral("/target"));
    QFile f(root + QStringLiteral("/in.zip"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    f.write(in.rest());
    f.close();
    decompressFolder(root + QStringLiteral("/in.zip"), root + QStringLiteral("/target"));
    if (!insideScratch(root))
        std::abort();
    QDir(root + QStringLiteral("/target")).removeRecursively();
    return 0;
}
