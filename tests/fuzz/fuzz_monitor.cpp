// The bus monitor's description of any datagram, whatever its length byte
// announces.
#include "FuzzDatabase.h"
#include "FuzzInput.h"
#include "controls/BusMonitorDecoder.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    // The descriptions look up the device catalogue and the vocabulary.
    useScratchDatabases("monitor");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ExactBytes b(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    analyse(b.data(), b.size(), QStringLiteral("CRC00001"));
    return 0;
}
