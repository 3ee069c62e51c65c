#pragma once

// Small setting records of General pages, on the multiplexed operations
// (MuxReply.h). Pure functions on data bytes.
//
// Wind-speed unit (operation 0x2020), selector 0x10 (read) / 0x11 (write):
//   read reply  0x10, result, unit: 3 = mph, any other value = km/h
//   write       0x11, unit: 2 = km/h, 3 = mph
// Key configuration (operation 0x2024), selector 0x42 (read) / 0x43 (write):
//   read reply  0x42, result, key 1 area, key 1 scene, key 2 area, key 2 scene
//   write       0x43 and the same four bytes
// Bell relay (operation 0x2024), selector 0x9A (read) / 0x9B (write):
//   read reply  0x9A, relay subnet ID, relay device ID, channel, working
//               time in seconds (no result byte)
//   write       0x9B and the same four bytes; reply 0x9B, result

#include "core/records/MuxReply.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <optional>

namespace WindUnitRecord {
constexpr quint8 Read = 0x10;
constexpr quint8 Write = 0x11;
constexpr quint8 Kmh = 2;
constexpr quint8 Mph = 3;

// A read reply with result 0xF8: true for mph. Empty without the unit byte.
std::optional<bool> decodeMph(const QByteArray &reply);
// The write: 0x11, 3 for mph, else 2.
QByteArray encode(bool mph);
} // namespace WindUnitRecord

// A record of four one-byte values, as the key configuration and the bell
// relay carry them.
using FourBytes = std::array<quint8, 4>;

// Numbers typed into an edit, as the General pages send them: the text as
// a decimal integer (0 when it is not a number), its low 8 bits.
quint8 lowByteOfText(const QString &text);

namespace KeyConfigurationRecord {
constexpr quint8 Read = 0x42;
constexpr quint8 Write = 0x43;

// Key 1 area, key 1 scene, key 2 area, key 2 scene of a read reply with
// result 0xF8; empty when a byte is missing.
std::optional<FourBytes> decode(const QByteArray &reply);
// 0x43 and the four bytes.
QByteArray encode(const FourBytes &values);
} // namespace KeyConfigurationRecord

namespace BellRelayRecord {
constexpr quint8 Read = 0x9A;
constexpr quint8 Write = 0x9B;

// Relay subnet ID, relay device ID, channel, working time of a read reply
// (bytes 1 to 4; the reply has no result byte); empty when the selector is
// not echoed or a byte is missing.
std::optional<FourBytes> decode(const QByteArray &reply);
// 0x9B and the four bytes.
QByteArray encode(const FourBytes &values);
} // namespace BellRelayRecord
