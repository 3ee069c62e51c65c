#include "OtaFrames.h"

#include "core/bus/BusFrame.h"

#include <QFileInfo>

#include <cstdio>

namespace OtaFrames {

namespace {

void put16(QByteArray &out, quint32 v)
{
    out.append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
}

void put32(QByteArray &out, quint32 v)
{
    put16(out, v >> 16);
    put16(out, v & 0xFFFF);
}

quint32 get16(const quint8 *p)
{
    return quint32(p[0]) << 8 | p[1];
}

quint32 get32(const quint8 *p)
{
    return get16(p) << 16 | get16(p + 2);
}

// 0x00, command, gateway IDs: the head every request carries behind the operation.
QByteArray head(quint8 command, quint8 subnet, quint8 device)
{
    QByteArray h;
    h.append(char(0)).append(char(command)).append(char(subnet)).append(char(device));
    return h;
}

// Start code, operation 0x00B9, command and gateway IDs, with every byte of
// the frame (as its length field says) received and its CRC right.
bool isGatewayFrame(const quint8 *buf, qint64 len, quint8 command, quint8 subnet, quint8 device)
{
    if (!buf || len < 12 || buf[0] != 0xCC || buf[1] != 0xCC)
        return false;
    if (get16(buf + 4) != kAnswer || buf[7] != command || buf[8] != subnet || buf[9] != device)
        return false;
    const qint64 length = get16(buf + 2);
    if (length < 12 || length > len)
        return false;
    return BusFrame::crc16(buf, length - 2) == get16(buf + length - 2);
}

} // namespace

std::array<quint32, 3> fileNumbers(const QString &fileName)
{
    int n[3] = {0, 0, 0};
    const QByteArray name = QFileInfo(fileName).fileName().toUtf8();
    std::sscanf(name.constData(), "%d_%d_%d.ebl", &n[0], &n[1], &n[2]);
    return {quint32(n[0]), quint32(n[1]), quint32(n[2])};
}

quint8 endpointByte(const QString &endpoint)
{
    bool ok = false;
    const int v = endpoint.trimmed().toInt(&ok, 10);
    return ok ? quint8(v & 0xFF) : 0;
}

qint64 blockCount(qint64 fileSize)
{
    return fileSize <= 0 ? 0 : (fileSize + kBlockSize - 1) / kBlockSize;
}

bool fitsBlockFields(qint64 fileSize)
{
    return blockCount(fileSize) <= kMaxBlocks;
}

QByteArray prepare(quint8 subnet, quint8 device, const QString &address, const QString &endpoint,
                   const QString &fileName)
{
    QByteArray p = head(kPrepare, subnet, device);
    p.append(address.toUtf8().left(kAddressSize).leftJustified(kAddressSize, '\0', true));
    p.append(char(endpointByte(endpoint)));
    for (quint32 v : fileNumbers(fileName))
        put32(p, v);
    p.append(char(0x02));
    return BusFrame::buildRaw(kRequest, p);
}

QByteArray dataBlock(quint8 subnet, quint8 device, const QByteArray &content, int n)
{
    const QByteArray data = content.mid(qint64(n) * kBlockSize, kBlockSize);
    QByteArray p = head(kBlock, subnet, device);
    put16(p, quint32(data.size()));
    put16(p, quint32(n));
    put16(p, quint32(blockCount(content.size())));
    p.append(data);
    return BusFrame::buildRaw(kRequest, p);
}

QByteArray enable(quint8 subnet, quint8 device)
{
    return BusFrame::buildRaw(kRequest, head(kEnable, subnet, device));
}

bool isAnswer(const quint8 *buf, qint64 len, quint8 command, quint8 subnet, quint8 device)
{
    return isGatewayFrame(buf, len, command, subnet, device);
}

std::optional<StoreReport> storeReport(const quint8 *buf, qint64 len)
{
    if (!buf || len < 16 || get16(buf + 2) < 16)
        return std::nullopt;
    return StoreReport{int(get16(buf + 10)), int(get16(buf + 12))};
}

std::optional<Push> parsePush(const quint8 *buf, qint64 len, quint8 subnet, quint8 device)
{
    if (len < kPushMinSize || get16(buf + 2) < kPushMinSize || !isGatewayFrame(buf, len, kPush, subnet, device))
        return std::nullopt;
    Push push;
    const char *text = reinterpret_cast<const char *>(buf + 10);
    push.address = QString::fromUtf8(text, int(qstrnlen(text, kAddressSize)));
    push.state = buf[26];
    push.total = get32(buf + 27);
    push.done = get32(buf + 31);
    return push;
}

} // namespace OtaFrames
