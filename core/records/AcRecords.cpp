#include "core/records/AcRecords.h"

#include <cstring>

bool operator==(const AcStatus &a, const AcStatus &b)
{
    return a.temperatureUnit == b.temperatureUnit
        && std::memcmp(a.fanSpeedEnabled, b.fanSpeedEnabled, sizeof a.fanSpeedEnabled) == 0
        && std::memcmp(a.modeEnabled, b.modeEnabled, sizeof a.modeEnabled) == 0
        && std::memcmp(a.temperatureRange, b.temperatureRange, sizeof a.temperatureRange) == 0
        && std::memcmp(a.rangeTail, b.rangeTail, sizeof a.rangeTail) == 0
        && a.power == b.power && a.mode == b.mode && a.fanSpeed == b.fanSpeed
        && std::memcmp(a.vrfExtra, b.vrfExtra, sizeof a.vrfExtra) == 0
        && a.coolSetPoint == b.coolSetPoint && a.heatSetPoint == b.heatSetPoint
        && a.autoSetPoint == b.autoSetPoint && a.drySetPoint == b.drySetPoint
        && a.roomTemperature == b.roomTemperature && a.vrfSetPoint == b.vrfSetPoint;
}

namespace AcRecords {

namespace {

quint8 at(const QByteArray &data, int k)
{
    return quint8(data.at(k));
}

// The long form's head: 0xF8 and the AC byte. The short form has none.
// Returns the offset of the payload, or -1 when the head is wrong.
int numberedOffset(const QByteArray &data, std::optional<quint8> acByte)
{
    if (!acByte)
        return 0;
    if (data.size() < 2 || at(data, 0) != kOk || at(data, 1) != *acByte)
        return -1;
    return 2;
}

} // namespace

QByteArray numberedRequest(std::optional<quint8> acByte)
{
    return acByte ? QByteArray(1, char(*acByte)) : QByteArray();
}

bool decodeUnit(const QByteArray &data, AcStatus &status)
{
    if (data.isEmpty())
        return false;
    status.temperatureUnit = at(data, 0);
    return true;
}

bool decodeCapabilities(const QByteArray &data, std::optional<quint8> acByte, AcStatus &status)
{
    if (acByte) {
        const int k = numberedOffset(data, acByte);
        if (k < 0 || data.size() < k + 9)
            return false;
        for (int i = 0; i < 4; ++i)
            status.fanSpeedEnabled[i] = at(data, k + i);
        for (int i = 0; i < 5; ++i)
            status.modeEnabled[i] = at(data, k + 4 + i);
        return true;
    }
    // Short form: both counts must be there, and each listed code too.
    if (data.size() < 6)
        return false;
    const int speeds = qMin<int>(at(data, 0), 4);
    const int modes = qMin<int>(at(data, 5), 5);
    if (data.size() < 6 + modes)
        return false;
    quint8 fan[4] = {};
    quint8 mode[5] = {};
    for (int i = 1; i <= speeds; ++i) {
        const quint8 code = at(data, i);
        if (code < 4)
            fan[code] = 1;
    }
    for (int i = 6; i < 6 + modes; ++i) {
        const quint8 code = at(data, i);
        if (code < 5)
            mode[code] = 1;
    }
    std::memcpy(status.fanSpeedEnabled, fan, sizeof fan);
    std::memcpy(status.modeEnabled, mode, sizeof mode);
    return true;
}

bool decodeRanges(const QByteArray &data, std::optional<quint8> acByte, AcStatus &status)
{
    const int k = numberedOffset(data, acByte);
    // Short: six limits, the unit byte, two further bytes. Long: head, six
    // limits, two further bytes.
    const int tail = acByte ? k + 6 : 7;
    if (k < 0 || data.size() < tail + 2)
        return false;
    for (int i = 0; i < 6; ++i)
        status.temperatureRange[i] = at(data, k + i);
    status.rangeTail[0] = at(data, tail);
    status.rangeTail[1] = at(data, tail + 1);
    return true;
}

bool decodeStatusRecord(const QByteArray &data, int k, AcStatus &status)
{
    if (k < 0 || data.size() < k + 9)
        return false;
    status.power = at(data, k);
    status.coolSetPoint = at(data, k + 1);
    status.mode = at(data, k + 2) >> 4;
    status.fanSpeed = at(data, k + 2) & 0x0F;
    status.roomTemperature = at(data, k + 4);
    status.heatSetPoint = at(data, k + 5);
    status.autoSetPoint = at(data, k + 7);
    status.drySetPoint = at(data, k + 8);
    return true;
}

bool decodeStatusReply(const QByteArray &data, std::optional<quint8> acByte, AcStatus &status)
{
    const int k = numberedOffset(data, acByte);
    return k >= 0 && decodeStatusRecord(data, k, status);
}

QByteArray encodeControl(const AcStatus &status, std::optional<quint8> acByte)
{
    QByteArray out = numberedRequest(acByte);
    const char body[8] = {char(status.power),
                          char(status.coolSetPoint),
                          char(quint8(status.mode << 4) | (status.fanSpeed & 0x0F)),
                          1,
                          char(status.heatSetPoint),
                          char(status.autoSetPoint),
                          char(status.drySetPoint),
                          0};
    out.append(body, 8);
    return out;
}

QByteArray encodeVrfRead(quint8 acNo)
{
    return QByteArray("\x00\x01", 2) + char(acNo);
}

QByteArray encodeVrfWrite(const AcStatus &status, quint8 acNo)
{
    const char body[10] = {1, 1, char(acNo), char(status.power), char(status.mode), char(status.fanSpeed),
                           char(status.vrfSetPoint), char(status.mode), char(status.fanSpeed), 0};
    return QByteArray(body, 10);
}

bool decodeVrfRecord(const QByteArray &data, quint8 acNo, AcStatus &status)
{
    if (data.size() < 10 || at(data, 0) != 0 || at(data, 1) != 1 || at(data, 2) != acNo)
        return false;
    status.power = at(data, 3);
    status.mode = at(data, 4);
    status.fanSpeed = at(data, 5);
    status.vrfSetPoint = at(data, 6);
    status.vrfExtra[0] = at(data, 7);
    status.vrfExtra[1] = at(data, 8);
    status.roomTemperature = at(data, 9);
    return true;
}

bool vrfWriteConfirmed(const QByteArray &data)
{
    return data.size() > 3 && at(data, 3) == kOk;
}

QString functionText(const AcStatus &s)
{
    auto bit = [](quint8 v) { return v ? 1 : 0; };
    return QString::asprintf("%d_%d_%d_%d_%d_%d_%d_%d", bit(s.fanSpeedEnabled[0]), bit(s.fanSpeedEnabled[1]),
                             bit(s.fanSpeedEnabled[2]), bit(s.fanSpeedEnabled[3]), bit(s.modeEnabled[0]),
                             bit(s.modeEnabled[1]), bit(s.modeEnabled[2]), bit(s.modeEnabled[3]));
}

QString highLimitText(const AcStatus &s)
{
    return QString::asprintf("%d_%d_%d", s.temperatureRange[1], s.temperatureRange[3], s.temperatureRange[5]);
}

QString lowLimitText(const AcStatus &s)
{
    return QString::asprintf("%d_%d_%d", s.temperatureRange[0], s.temperatureRange[2], s.temperatureRange[4]);
}

bool modeLimits(const AcStatus &status, quint8 mode, quint8 &low, quint8 &high)
{
    int pair;
    switch (mode) {
    case 0: pair = 0; break;
    case 1: pair = 1; break;
    case 3: pair = 2; break;
    default: return false;
    }
    low = status.temperatureRange[2 * pair];
    high = status.temperatureRange[2 * pair + 1];
    return true;
}

const quint8 *modeSetPoint(const AcStatus &status, quint8 mode)
{
    switch (mode) {
    case 0: return &status.coolSetPoint;
    case 1: return &status.heatSetPoint;
    case 3: return &status.autoSetPoint;
    default: return nullptr;
    }
}

quint8 *modeSetPoint(AcStatus &status, quint8 mode)
{
    return const_cast<quint8 *>(modeSetPoint(static_cast<const AcStatus &>(status), mode));
}

std::optional<FrameMatch> matchPanelFrame(quint16 op, qint64 datagramLength, const QByteArray &data,
                                          unsigned int acNo)
{
    auto byteIs = [&](int k, unsigned int v) { return data.size() > k && at(data, k) == v; };
    const int channel = int(acNo) + 1;
    if (op == AcOp::StatusRecord) {
        if (datagramLength == 39 && byteIs(0, kOk) && byteIs(1, acNo))
            return FrameMatch{2, channel};
        if (datagramLength == 37 && acNo == 0)
            return FrameMatch{0, 1};
    } else if (op == AcOp::ControlAnswer) {
        if (acNo > 0 && datagramLength == 39 && byteIs(0, kOk) && byteIs(1, acNo))
            return FrameMatch{2, channel};
        if (acNo == 0 && datagramLength == 38 && byteIs(0, kOk))
            return FrameMatch{1, 1};
    }
    return std::nullopt;
}

std::optional<FrameMatch> matchGatewayFrame(quint16 op, qint64 datagramLength, const QByteArray &data,
                                            unsigned int acNo)
{
    if (acNo == 0)
        return std::nullopt;
    auto byteIs = [&](int k, unsigned int v) { return data.size() > k && at(data, k) == v; };
    const int channel = int(acNo);
    if (op == AcOp::StatusRecord) {
        if (datagramLength == 39 && byteIs(0, kOk) && byteIs(1, acNo - 1))
            return FrameMatch{2, channel};
        if (datagramLength == 37 && acNo == 1)
            return FrameMatch{0, 1};
    } else if (op == AcOp::ControlAnswer) {
        if (acNo >= 2 && datagramLength == 39 && byteIs(0, kOk) && byteIs(1, acNo - 1))
            return FrameMatch{2, channel};
        if (acNo == 1 && datagramLength == 38 && byteIs(0, kOk))
            return FrameMatch{1, 1};
    }
    return std::nullopt;
}

bool matchVrfFrame(quint16 op, const QByteArray &data, unsigned int acNo)
{
    return op == AcOp::VrfRecordReply && acNo > 0 && data.size() >= 3 && at(data, 0) == 0 && at(data, 1) == 1
        && at(data, 2) == acNo;
}

} // namespace AcRecords
