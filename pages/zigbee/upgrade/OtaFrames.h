#pragma once

// The raw frames of an OTA image transfer through a second-generation Zigbee
// Wi-Fi gateway: prepare (0x21), data blocks (0x22), enable (0x23) from the
// tool on operation 0x00B8, and the gateway's answers, store reports and
// background-mode pushes (0x24) on 0x00B9. Pure functions on bytes; no
// reader looks beyond the bytes it is given.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace OtaFrames {

constexpr quint16 kRequest = 0x00B8;
constexpr quint16 kAnswer = 0x00B9;
constexpr quint8 kPrepare = 0x21;
constexpr quint8 kBlock = 0x22;
constexpr quint8 kEnable = 0x23;
constexpr quint8 kPush = 0x24;
constexpr int kBlockSize = 1024;
constexpr int kMaxBlocks = 0xFFFF;     // block number and count are 16-bit fields
constexpr int kAddressSize = 16;
constexpr int kPushMinSize = 37;

// The three numbers of a file name read as "%d_%d_%d.ebl" (0 where the
// name supplies none).
std::array<quint32, 3> fileNumbers(const QString &fileName);

// The endpoint text as a decimal number, low 8 bits; 0 when it is no number.
quint8 endpointByte(const QString &endpoint);

// Blocks of a file of this size (1024 bytes each, the last shorter).
qint64 blockCount(qint64 fileSize);
// True when every block number of the file fits its 16-bit field.
bool fitsBlockFields(qint64 fileSize);

QByteArray prepare(quint8 subnet, quint8 device, const QString &address, const QString &endpoint,
                   const QString &fileName);
// Block n of content (n < blockCount(content.size()) <= kMaxBlocks).
QByteArray dataBlock(quint8 subnet, quint8 device, const QByteArray &content, int n);
QByteArray enable(quint8 subnet, quint8 device);

// An answer of the gateway subnet/device with this command: at least 12
// bytes received, start code, operation 0x00B9, command, IDs, and the CRC
// over the length field's bytes, which must all have been received.
bool isAnswer(const quint8 *buf, qint64 len, quint8 command, quint8 subnet, quint8 device);

// A store report (answer 0x22): the stored block number and the block count.
struct StoreReport {
    int stored = 0;
    int count = 0;
};
std::optional<StoreReport> storeReport(const quint8 *buf, qint64 len);

// A background-mode push of the gateway subnet/device.
struct Push {
    QString address;     // up to its first zero byte
    quint8 state = 0;    // 1 upgrading, 8 finished, otherwise failed
    quint32 total = 0;
    quint32 done = 0;
};
std::optional<Push> parsePush(const quint8 *buf, qint64 len, quint8 subnet, quint8 device);

} // namespace OtaFrames
