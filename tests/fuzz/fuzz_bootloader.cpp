// The KEP boot loader's answers: any answer, the acknowledgement of a
// written packet and the data of a read packet.
#include "FuzzInput.h"
#include "core/bus/BootLoaderLink.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const quint8 mode = in.byte();
    const quint16 number = in.word();
    const ExactBytes b(in.rest());
    BootLoader::Peer peer;
    peer.ownSubnet = 1;
    peer.ownDevice = 254;
    peer.targetSubnet = 1;
    peer.targetDevice = 20;
    BootLoader::isAnswer(b.data(), b.size(), peer, mode);
    BootLoader::isWriteAck(b.data(), b.size(), peer, number);
    if (const auto answer = BootLoader::readAnswer(b.data(), b.size(), peer, number)) {
        if (answer->data.size() > 1024 || answer->data.size() > b.size())
            std::abort();
    }
    return 0;
}
