// Intel-HEX files: every record checked, and the conversion into a bounded
// image (the input as a file, as the upgrade dialogs read one).
#include "core/services/HexConvert.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *text = reinterpret_cast<const char *>(data);
    VerifyHex(text, static_cast<unsigned long>(size));

    static const QByteArray path = (QDir::tempPath() + QStringLiteral("/voq_fuzz_hex_%1.hex")
                                    .arg(QCoreApplication::applicationPid())).toLocal8Bit();
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    f.write(text, qint64(size));
    f.close();

    // A small image, so that addresses past its end are common.
    constexpr unsigned long capacity = 4096;
    std::vector<unsigned char> image(capacity);
    unsigned long imageSize = 0;
    if (HexConvertToByte(path.constData(), image.data(), imageSize, capacity) == 0 && imageSize > capacity)
        std::abort();
    return 0;
}
