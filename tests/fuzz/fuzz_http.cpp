// The project receiver's request head: the POST check, the end of the
// header block, its size limit, and the numbers read from its headers.
#include "core/services/HttpServer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray head(reinterpret_cast<const char *>(data), int(size));
    QByteArray headerBytes;
    QByteArray firstPiece;
    const auto check = HttpServer::examineHead(head, headerBytes, firstPiece);
    if (check == HttpServer::HeadCheck::Complete) {
        if (headerBytes.size() > HttpServer::MaxHeaderBytes || headerBytes.contains('\0'))
            std::abort();
        if (headerBytes.size() + firstPiece.size() + 4 > head.size())
            std::abort();
        const QString text = QString::fromUtf8(headerBytes);
        HttpServer::headerNumber(text, QStringLiteral("Content-Length"));
        HttpServer::headerNumber(text, QStringLiteral("deviceType"));
    }
    return 0;
}
