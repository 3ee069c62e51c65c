#pragma once

// Bus frame layouts, their CRC and bounded readers. Pure functions: no socket,
// no globals, so every check can be tested on plain byte arrays.
//
// Standard frame: 4-byte sender IPv4, "VEDERUREZU", 0xAA 0xAA, length L
// (offset 16, the bytes from there through the CRC), source subnet/device,
// source type (16 bits), operation (16 bits), target subnet/device, data,
// CRC over L - 2 bytes from offset 16. Total 16 + L bytes.
// Long frame: the same prefix with 0xBB 0xBB and a 16-bit length at 16.
// Raw frame: 0xCC 0xCC, 16-bit total length, operation, payload, CRC.
// Every 16-bit field is big-endian.

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace BusFrame {

constexpr int kBufferSize = 8192;
constexpr int kPrefixSize = 16;
constexpr int kStandardMinSize = 27;      // prefix + length byte 11
constexpr int kStandardMinLength = 11;    // length byte of a frame without data
constexpr int kLongMinSize = 28;
constexpr int kLongMinLength = 12;
constexpr int kRawMinSize = 9;
constexpr int kMaxStandardData = 244;
constexpr quint16 kToolDeviceType = 0xFFFE;
extern const char kMarker[11];            // "VEDERUREZU"

// CRC-16/XMODEM (poly 0x1021, init 0, no reflection, no final XOR).
quint16 crc16(const quint8 *p, qint64 n);
quint16 crc16(const QByteArray &bytes);

// Builds a standard frame (prefix included) with its CRC; data beyond 244
// bytes is not taken.
QByteArray buildStandard(const quint8 hostIp[4], quint8 srcSubnet, quint8 srcDevice, quint16 srcType,
                         quint16 op, quint8 dstSubnet, quint8 dstDevice, const QByteArray &data);
// Builds a long frame (prefix included) with its CRC.
QByteArray buildLong(const quint8 hostIp[4], quint8 srcSubnet, quint8 srcDevice, quint16 srcType,
                     quint16 op, quint8 dstSubnet, quint8 dstDevice, const QByteArray &data);
// Builds a raw frame: start code, total length, operation, payload, CRC.
QByteArray buildRaw(quint16 op, const QByteArray &payload);
// Standard frame without the 16-byte prefix (the IR learner's serial link):
// 0xAA 0xAA, L, source, type, op, target, data, CRC over L - 2 bytes from L.
QByteArray buildSerial(quint8 srcSubnet, quint8 srcDevice, quint16 srcType,
                       quint16 op, quint8 dstSubnet, quint8 dstDevice, const QByteArray &data);

// Well-formed checks. None of them reads a byte at or beyond len.
bool isStandard(const quint8 *buf, qint64 len);
bool isLong(const quint8 *buf, qint64 len);
bool isRaw(const quint8 *buf, qint64 len, bool withCrc);
// Serial-link frame (no prefix): at least 13 bytes, 0xAA 0xAA, 11 <= L,
// 2 + L <= len and the CRC over L - 2 bytes from offset 2.
bool isSerial(const quint8 *buf, qint64 len);

// Size of the frame at the start of a byte stream (TCP relay), or:
// 0 when more bytes are needed to tell, -1 when the bytes at the start cannot
// begin a frame (the caller drops one byte and looks again).
qint64 streamFrameSize(const quint8 *buf, qint64 len);

} // namespace BusFrame

// A bounded view of a received standard frame. Data byte k is offset 25 + k
// of the frame; it exists only when it lies inside both the length byte and
// the received bytes, so stale buffer bytes never become data.
class ReplyView
{
public:
    ReplyView() = default;
    ReplyView(const quint8 *buf, qint64 len);

    bool isFrame() const { return m_ok; }   // size, start code and bounds (CRC not checked)
    quint8 length() const { return m_ok ? m_buf[16] : 0; }
    quint8 sourceSubnet() const { return m_ok ? m_buf[17] : 0; }
    quint8 sourceDevice() const { return m_ok ? m_buf[18] : 0; }
    quint16 sourceType() const { return m_ok ? quint16(m_buf[19] << 8 | m_buf[20]) : 0; }
    quint16 opCode() const { return m_ok ? quint16(m_buf[21] << 8 | m_buf[22]) : 0; }
    quint8 targetSubnet() const { return m_ok ? m_buf[23] : 0; }
    quint8 targetDevice() const { return m_ok ? m_buf[24] : 0; }
    int dataLength() const { return m_dataLength; }
    std::optional<quint8> byte(int k) const;
    quint8 byteOr(int k, quint8 fallback) const { return byte(k).value_or(fallback); }
    QByteArray data() const;
    const quint8 *dataPtr() const { return m_ok ? m_buf + 25 : nullptr; }

private:
    const quint8 *m_buf = nullptr;
    bool m_ok = false;
    int m_dataLength = 0;
};
