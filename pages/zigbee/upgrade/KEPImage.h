#pragma once

// Firmware images of KEP devices for the boot loader: loading a restore file
// (.bin read whole, Intel-HEX converted into a 1 MiB image), the firmware
// information block inside it, and the transfer's packet and time figures.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace KEPImage {

constexpr int PacketSize = 32;                 // data bytes per restore packet
constexpr int MaxPackets = 0xFFFF;             // packet numbers are 16 bits
constexpr int InfoBlockSize = 52;
extern const char kInfoMarker[9];              // "VOQIAP-b"

enum class LoadError { None, HexConversion, Open, TooLarge };

struct Image {
    LoadError error = LoadError::None;
    // The image padded with 0xFF to whole packets.
    QByteArray bytes;
    // The image length before padding.
    int length = 0;
};

// A path with ".hex" anywhere (case-sensitive) is Intel-HEX; any other path
// is a raw image. An image of more than MaxPackets packets is TooLarge.
Image load(const QString &path);

// Packets of an image of `length` bytes (rounded up).
int packetCount(qint64 length);

// Estimated minutes of a restore of `packets` packets at 3.7 packets per
// second: whole seconds, then minutes rounded up.
int estimatedMinutes(int packets);

struct FirmwareInfo {
    int offset = 0;
    QString iapVersion;          // block bytes 0..15 up to the first NUL
    QString softwareVersion;     // block bytes 16..39 up to the first NUL
    quint32 deviceType = 0;      // block bytes 48..51, little-endian
};

// The first block that begins with the marker and lies wholly inside the
// first `length` bytes of the image.
std::optional<FirmwareInfo> findFirmwareInfo(const QByteArray &image, int length);

} // namespace KEPImage
