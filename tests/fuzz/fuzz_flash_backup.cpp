// .sbd flash backup files offered to a restore: sections, keys and the
// FlashData values, never more than a block carries.
#include "FuzzInput.h"
#include "mainwindow/FlashBackupFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FlashBackupReader reader;
    if (!reader.read(QByteArray(reinterpret_cast<const char *>(data), int(size))))
        return 0;
    QString text;
    reader.keyString(QStringLiteral("[Device]"), QStringLiteral("Type"), &text);
    for (int n = 0; n < 4; ++n) {
        const QString section = FlashBackupReader::blockSection(n);
        reader.keyInt(section, QStringLiteral("LenOfFlashData"));
        if (reader.flashData(section, FlashBackupReader::kMaxBlockData).size() > FlashBackupReader::kMaxBlockData)
            std::abort();
    }
    return 0;
}
