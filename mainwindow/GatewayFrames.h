#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// The raw frames of the Zigbee Wi-Fi gateways of the local network: start
// code 0xCC 0xCC, frame length, operation (0x00B8 to a gateway, 0x00B9 from
// it), a 16-bit command, the gateway's MAC, command data and the CRC.
// Pure functions: no socket, no widgets.
namespace GatewayFrames {

constexpr quint16 kToGateway = 0x00B8;
constexpr quint16 kFromGateway = 0x00B9;
enum Command : quint8 { Prepare = 1, DataBlock = 2, UploadStatus = 3, Status = 6 };
constexpr int kBlockSize = 1024;
constexpr int kMaxBlocks = 0xFFFF;
constexpr int kStatusFrameSize = 165;

// A request to the gateway with this MAC (6 bytes).
QByteArray request(quint8 command, const QByteArray &mac, const QByteArray &data = QByteArray());
// Blocks of a file of size bytes (1024 each, the last one what is left).
int blockCount(qint64 size);
// Data block number (from 0) of the file.
QByteArray dataBlock(const QByteArray &mac, const QByteArray &file, int number);

// "%02x:%02x:%02x:%02x:%02x:%02x"; and back (empty when not six pairs).
QString macText(const quint8 *mac);
QByteArray macBytes(const QString &text);

// An answer of the gateway with this MAC text and command: at least 16
// bytes, 0xCC 0xCC, operation 0x00B9, the command at offset 7, the MAC, a
// length field within the datagram and its CRC.
bool isAnswer(const quint8 *buf, qint64 len, quint8 command, const QString &mac);

// What a status frame (command 6) says, as the gateway list shows it.
struct GatewayStatus {
    QString mac;
    bool sdkLoaded = false;
    QString subnet, device, interface, proto, ip, firmware, daemon, time;
};
// A status frame with a valid CRC, decoded by its fixed offsets (bytes
// beyond a short frame read as zero); empty for any other datagram.
std::optional<GatewayStatus> parseStatus(const quint8 *buf, qint64 len);

// The firmware text without its "CH..." suffix and the character before it.
QString baseText(const QString &firmware);
// Version texts compare as texts: character by character, case significant.
bool textLess(const QString &a, const QString &b);
// The number between the first "V"/"v" and the first ".so" after it of a
// firmware file name (0 when there is none or it is no number).
double fileVersion(const QString &fileName);

} // namespace GatewayFrames
