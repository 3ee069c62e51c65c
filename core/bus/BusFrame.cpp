#include "core/bus/BusFrame.h"

#include <array>
#include <cstring>

namespace BusFrame {

const char kMarker[11] = "VEDERUREZU";

namespace {

constexpr std::array<quint16, 256> makeTable()
{
    std::array<quint16, 256> t{};
    for (int i = 0; i < 256; ++i) {
        quint16 crc = quint16(i << 8);
        for (int b = 0; b < 8; ++b)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
        t[size_t(i)] = crc;
    }
    return t;
}

constexpr std::array<quint16, 256> kTable = makeTable();
static_assert(kTable[1] == 0x1021 && kTable[2] == 0x2042, "CRC table");

void putPrefix(QByteArray &f, const quint8 hostIp[4], char startCode)
{
    for (int i = 0; i < 4; ++i)
        f.append(char(hostIp ? hostIp[i] : 0));
    f.append(kMarker, 10);
    f.append(startCode);
    f.append(startCode);
}

// Source address and type, operation code, target address: the fields
// between the length and the data in every addressed frame.
void putAddresses(QByteArray &f, quint8 srcSubnet, quint8 srcDevice, quint16 srcType, quint16 op,
                  quint8 dstSubnet, quint8 dstDevice)
{
    f.append(char(srcSubnet));
    f.append(char(srcDevice));
    f.append(char(srcType >> 8));
    f.append(char(srcType & 0xFF));
    f.append(char(op >> 8));
    f.append(char(op & 0xFF));
    f.append(char(dstSubnet));
    f.append(char(dstDevice));
}

void appendCrc(QByteArray &f, int from)
{
    const quint16 crc = crc16(reinterpret_cast<const quint8 *>(f.constData()) + from, f.size() - from);
    f.append(char(crc >> 8));
    f.append(char(crc & 0xFF));
}

bool crcAt(const quint8 *p, qint64 n)
{
    const quint16 crc = crc16(p, n);
    return p[n] == quint8(crc >> 8) && p[n + 1] == quint8(crc & 0xFF);
}

} // namespace

quint16 crc16(const quint8 *p, qint64 n)
{
    quint16 crc = 0;
    for (qint64 i = 0; i < n; ++i)
        crc = quint16((crc << 8) ^ kTable[((crc >> 8) ^ p[i]) & 0xFF]);
    return crc;
}

quint16 crc16(const QByteArray &bytes)
{
    return crc16(reinterpret_cast<const quint8 *>(bytes.constData()), bytes.size());
}

QByteArray buildStandard(const quint8 hostIp[4], quint8 srcSubnet, quint8 srcDevice, quint16 srcType,
                         quint16 op, quint8 dstSubnet, quint8 dstDevice, const QByteArray &data)
{
    const QByteArray d = data.left(kMaxStandardData);
    QByteArray f;
    putPrefix(f, hostIp, char(0xAA));
    f.append(char(11 + d.size()));
    putAddresses(f, srcSubnet, srcDevice, srcType, op, dstSubnet, dstDevice);
    f.append(d);
    appendCrc(f, kPrefixSize);
    return f;
}

QByteArray buildLong(const quint8 hostIp[4], quint8 srcSubnet, quint8 srcDevice, quint16 srcType,
                     quint16 op, quint8 dstSubnet, quint8 dstDevice, const QByteArray &data)
{
    const QByteArray d = data.left(0xFFFF - 12);
    const int len = 12 + d.size();
    QByteArray f;
    putPrefix(f, hostIp, char(0xBB));
    f.append(char(len >> 8));
    f.append(char(len & 0xFF));
    putAddresses(f, srcSubnet, srcDevice, srcType, op, dstSubnet, dstDevice);
    f.append(d);
    appendCrc(f, kPrefixSize);
    return f;
}

QByteArray buildRaw(quint16 op, const QByteArray &payload)
{
    const QByteArray p = payload.left(0xFFFF - 8);
    const int len = 8 + p.size();
    QByteArray f;
    f.append(char(0xCC));
    f.append(char(0xCC));
    f.append(char(len >> 8));
    f.append(char(len & 0xFF));
    f.append(char(op >> 8));
    f.append(char(op & 0xFF));
    f.append(p);
    appendCrc(f, 0);
    return f;
}

QByteArray buildSerial(quint8 srcSubnet, quint8 srcDevice, quint16 srcType,
                       quint16 op, quint8 dstSubnet, quint8 dstDevice, const QByteArray &data)
{
    const QByteArray d = data.left(kMaxStandardData);
    QByteArray f;
    f.append(char(0xAA));
    f.append(char(0xAA));
    f.append(char(11 + d.size()));
    putAddresses(f, srcSubnet, srcDevice, srcType, op, dstSubnet, dstDevice);
    f.append(d);
    appendCrc(f, 2);
    return f;
}

bool isStandard(const quint8 *buf, qint64 len)
{
    if (!buf || len < kStandardMinSize || buf[14] != 0xAA || buf[15] != 0xAA)
        return false;
    const int L = buf[16];
    if (L < kStandardMinLength || kPrefixSize + L > len)
        return false;
    return crcAt(buf + kPrefixSize, L - 2);
}

bool isLong(const quint8 *buf, qint64 len)
{
    if (!buf || len < kLongMinSize || buf[14] != 0xBB || buf[15] != 0xBB)
        return false;
    const int L = buf[16] << 8 | buf[17];
    if (L < kLongMinLength || kPrefixSize + L > len)
        return false;
    return crcAt(buf + kPrefixSize, L - 2);
}

bool isRaw(const quint8 *buf, qint64 len, bool withCrc)
{
    if (!buf || len < kRawMinSize || len > kBufferSize || buf[0] != 0xCC || buf[1] != 0xCC)
        return false;
    return !withCrc || crcAt(buf, len - 2);
}

bool isSerial(const quint8 *buf, qint64 len)
{
    if (!buf || len < 13 || buf[0] != 0xAA || buf[1] != 0xAA)
        return false;
    const int L = buf[2];
    if (L < kStandardMinLength || 2 + L > len)
        return false;
    return crcAt(buf + 2, L - 2);
}

qint64 streamFrameSize(const quint8 *buf, qint64 len)
{
    if (len < 2)
        return 0;
    if (buf[0] == 0xCC && buf[1] == 0xCC) {
        if (len < 4)
            return 0;
        const qint64 L = buf[2] << 8 | buf[3];
        return L < kRawMinSize ? -1 : L;
    }
    // A prefixed frame: the marker at offset 4 and a start code at 14.
    const qint64 have = qMin<qint64>(len, 14);
    if (have > 4 && std::memcmp(buf + 4, kMarker, size_t(qMin<qint64>(have - 4, 10))) != 0)
        return -1;
    if (len < 16)
        return 0;
    if (buf[14] == 0xAA && buf[15] == 0xAA) {
        if (len < 17)
            return 0;
        const qint64 L = buf[16];
        return L < kStandardMinLength ? -1 : kPrefixSize + L;
    }
    if (buf[14] == 0xBB && buf[15] == 0xBB) {
        if (len < 18)
            return 0;
        const qint64 L = buf[16] << 8 | buf[17];
        return L < kLongMinLength ? -1 : kPrefixSize + L;
    }
    return -1;
}

} // namespace BusFrame

ReplyView::ReplyView(const quint8 *buf, qint64 len)
    : m_buf(buf)
{
    if (!buf || len < BusFrame::kStandardMinSize || buf[14] != 0xAA || buf[15] != 0xAA)
        return;
    const int L = buf[16];
    if (L < BusFrame::kStandardMinLength || BusFrame::kPrefixSize + L > len)
        return;
    m_ok = true;
    m_dataLength = L - BusFrame::kStandardMinLength;
}

std::optional<quint8> ReplyView::byte(int k) const
{
    if (!m_ok || k < 0 || k >= m_dataLength)
        return std::nullopt;
    return m_buf[25 + k];
}

QByteArray ReplyView::data() const
{
    if (!m_ok)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(m_buf + 25), m_dataLength);
}
