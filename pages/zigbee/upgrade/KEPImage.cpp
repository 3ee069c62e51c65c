#include "KEPImage.h"

#include "core/services/HexConvert.h"

#include <QFile>

#include <cstring>

namespace KEPImage {

const char kInfoMarker[9] = "VOQIAP-b";

namespace {

QString textUpToNul(const char *p, int n)
{
    int k = 0;
    while (k < n && p[k] != '\0')
        ++k;
    return QString::fromLatin1(p, k);
}

} // namespace

int packetCount(qint64 length)
{
    return length <= 0 ? 0 : int((length + PacketSize - 1) / PacketSize);
}

int estimatedMinutes(int packets)
{
    // packets / 3.7 seconds, in whole numbers so no rounding of 3.7 slips in.
    const qint64 seconds = qint64(qMax(0, packets)) * 10 / 37;
    return int(seconds / 60 + (seconds % 60 > 0 ? 1 : 0));
}

Image load(const QString &path)
{
    Image out;
    if (path.contains(QLatin1String(".hex"))) {
        QByteArray buffer(int(HexImageBufferSize), char(0xFF));
        unsigned long size = 0;
        const QByteArray local = QFile::encodeName(path);
        if (HexConvertToByte(local.constData(), reinterpret_cast<unsigned char *>(buffer.data()), size,
                             HexImageBufferSize) != HexOk
            || size > HexImageBufferSize) {
            out.error = LoadError::HexConversion;
            return out;
        }
        out.length = int(size);
        buffer.truncate(packetCount(out.length) * PacketSize);
        out.bytes = buffer;
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            out.error = LoadError::Open;
            return out;
        }
        if (packetCount(file.size()) > MaxPackets) {
            out.error = LoadError::TooLarge;
            return out;
        }
        out.bytes = file.readAll();
        out.length = out.bytes.size();
        out.bytes.append(QByteArray(packetCount(out.length) * PacketSize - out.length, char(0xFF)));
    }
    if (packetCount(out.length) > MaxPackets) {
        out.error = LoadError::TooLarge;
        out.bytes.clear();
    }
    return out;
}

std::optional<FirmwareInfo> findFirmwareInfo(const QByteArray &image, int length)
{
    length = qMin(length, image.size());
    const QByteArray marker(kInfoMarker);
    for (int p = image.indexOf(marker); p >= 0 && p + InfoBlockSize <= length; p = image.indexOf(marker, p + 1)) {
        const char *b = image.constData() + p;
        FirmwareInfo info;
        info.offset = p;
        info.iapVersion = textUpToNul(b, 16);
        info.softwareVersion = textUpToNul(b + 16, 24);
        const auto *t = reinterpret_cast<const quint8 *>(b + 48);
        info.deviceType = quint32(t[0]) | quint32(t[1]) << 8 | quint32(t[2]) << 16 | quint32(t[3]) << 24;
        return info;
    }
    return std::nullopt;
}

} // namespace KEPImage
