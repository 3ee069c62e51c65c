#include "GatewayFrames.h"

#include "core/bus/BusFrame.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <cstring>

namespace GatewayFrames {

namespace {

QByteArray be16(int value)
{
    QByteArray out;
    out.append(char((value >> 8) & 0xFF)).append(char(value & 0xFF));
    return out;
}

QString nulText(const quint8 *p, int n)
{
    int end = 0;
    while (end < n && p[end])
        ++end;
    return QString::fromUtf8(reinterpret_cast<const char *>(p), end);
}

const char kNotAvailable[] = QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "N/A");
const char kFirstSdkFirmware[] = "VOQ ZB Gateway V1.03";

} // namespace

QByteArray request(quint8 command, const QByteArray &mac, const QByteArray &data)
{
    return BusFrame::buildRaw(kToGateway, be16(command) + mac.left(6).leftJustified(6, '\0') + data);
}

int blockCount(qint64 size)
{
    return size <= 0 ? 0 : int((size + kBlockSize - 1) / kBlockSize);
}

QByteArray dataBlock(const QByteArray &mac, const QByteArray &file, int number)
{
    const QByteArray block = file.mid(number * kBlockSize, kBlockSize);
    return request(DataBlock, mac, be16(block.size()) + be16(number) + be16(blockCount(file.size())) + block);
}

QString macText(const quint8 *mac)
{
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

QByteArray macBytes(const QString &text)
{
    const QStringList pairs = text.split(QLatin1Char(':'));
    if (pairs.size() != 6)
        return QByteArray();
    QByteArray out;
    for (const QString &p : pairs)
        out.append(char(p.toInt(nullptr, 16) & 0xFF));
    return out;
}

bool isAnswer(const quint8 *buf, qint64 len, quint8 command, const QString &mac)
{
    if (!buf || len < 16 || buf[0] != 0xCC || buf[1] != 0xCC || buf[4] != 0x00 || buf[5] != 0xB9 || buf[7] != command)
        return false;
    if (macText(buf + 8) != mac)
        return false;
    const int length = buf[2] << 8 | buf[3];
    if (length < 16 || length > len)
        return false;
    const quint16 crc = BusFrame::crc16(buf, length - 2);
    return buf[length - 2] == quint8(crc >> 8) && buf[length - 1] == quint8(crc & 0xFF);
}

std::optional<GatewayStatus> parseStatus(const quint8 *buf, qint64 len)
{
    if (!buf || !BusFrame::isRaw(buf, len, true) || buf[4] != 0x00 || buf[5] != 0xB9 || buf[7] != Status)
        return std::nullopt;
    // Fixed offsets on a zero-filled copy: a short frame reads zeros.
    QByteArray copy(qMax<int>(kStatusFrameSize, int(len)), '\0');
    std::memcpy(copy.data(), buf, size_t(len));
    const auto *f = reinterpret_cast<const quint8 *>(copy.constData());

    GatewayStatus s;
    const QString na = QCoreApplication::translate("ZigbeeGatewayDlg", kNotAvailable);
    s.subnet = s.device = s.interface = s.proto = s.ip = s.firmware = s.daemon = na;
    s.mac = macText(f + 8);
    s.sdkLoaded = f[15] != 0;
    if (s.sdkLoaded) {
        s.subnet = QString::number(f[16]);
        s.device = QString::number(f[17]);
        s.proto = f[18] == 1 ? QStringLiteral("static ip") : QStringLiteral("dhcp");
        s.ip = QString::asprintf("%d.%d.%d.%d", f[19], f[20], f[21], f[22]);
        s.firmware = nulText(f + 31, 63);
        s.interface = f[94] == 0 ? QStringLiteral("WAN") : QStringLiteral("LAN");
        s.daemon = nulText(f + 99, 64);
        const QString base = baseText(s.firmware);
        if (textLess(base, QLatin1String(kFirstSdkFirmware)) && !base.contains(QLatin1String("H5"))) {
            s.interface = na;
            if (s.proto == QLatin1String("dhcp"))
                s.ip = na;
        }
    }
    const quint32 stamp = quint32(f[95]) << 24 | quint32(f[96]) << 16 | quint32(f[97]) << 8 | f[98];
    s.time = QDateTime::fromSecsSinceEpoch(qint64(stamp)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return s;
}

QString baseText(const QString &firmware)
{
    const int p = firmware.indexOf(QLatin1String("CH"));
    return p > 0 ? firmware.left(p - 1) : firmware;
}

bool textLess(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

double fileVersion(const QString &fileName)
{
    const int v = fileName.indexOf(QLatin1Char('v'), 0, Qt::CaseInsensitive);
    if (v < 0)
        return 0;
    const int so = fileName.indexOf(QLatin1String(".so"), v + 1, Qt::CaseInsensitive);
    if (so < 0)
        return 0;
    bool ok = false;
    const double value = fileName.mid(v + 1, so - v - 1).toDouble(&ok);
    return ok ? value : 0;
}

} // namespace GatewayFrames
