#include "core/records/FloorHeatRecords.h"

bool operator==(const FhStatus &a, const FhStatus &b)
{
    return a.temperatureUnit == b.temperatureUnit && a.lowLimit == b.lowLimit && a.highLimit == b.highLimit
        && a.power == b.power && a.setPoint == b.setPoint && a.roomTemperature == b.roomTemperature;
}

namespace FloorHeatRecords {

namespace {
quint8 at(const QByteArray &data, int k)
{
    return quint8(data.at(k));
}
} // namespace

QByteArray numberedRequest(unsigned int fhNo)
{
    return fhNo ? QByteArray(1, char(quint8(fhNo))) : QByteArray();
}

bool decodeRange(const QByteArray &data, unsigned int fhNo, FhStatus &status)
{
    const int k = fhNo ? 1 : 0;
    if (data.size() < k + 3)
        return false;
    if (fhNo && at(data, 0) != quint8(fhNo))
        return false;
    if (at(data, k) != kOk)
        return false;
    status.lowLimit = at(data, k + 1);
    status.highLimit = at(data, k + 2);
    return true;
}

bool decodeStatus(const QByteArray &data, int k, FhStatus &status)
{
    if (k < 0 || data.size() < k + 8)
        return false;
    status.temperatureUnit = at(data, k);
    status.roomTemperature = at(data, k + 1);
    status.power = at(data, k + 2);
    const quint8 mode = at(data, k + 3);
    if (mode >= 1 && mode <= 4)
        status.setPoint = at(data, k + 3 + mode);
    return true;
}

bool decodeStatusReply(const QByteArray &data, unsigned int fhNo, FhStatus &status)
{
    if (fhNo && (data.isEmpty() || at(data, 0) != quint8(fhNo)))
        return false;
    return decodeStatus(data, fhNo ? 1 : 0, status);
}

QByteArray encodePanelControl(unsigned int fhNo, quint8 type, quint8 value)
{
    if (fhNo) {
        const char d[3] = {char(TypeHeat2), char(type), char(value)};
        return QByteArray(d, 3);
    }
    const char d[5] = {char(type), char(value), 0, 0, 1};
    return QByteArray(d, 5);
}

std::optional<FrameMatch> matchFrame(quint16 op, qint64 datagramLength, const QByteArray &data,
                                     unsigned int fhNo)
{
    auto byteIs = [&](int k, unsigned int v) { return data.size() > k && at(data, k) == v; };
    const int channel = int(fhNo) + 1;
    if (op == FloorHeatOp::PanelControlAnswer) {
        if (fhNo >= 1 && datagramLength == 30 && byteIs(0, TypeHeat2) && data.size() >= 3) {
            if (byteIs(1, TypeSetPoint))
                return FrameMatch{FrameMatch::SetPoint, 2, channel};
            if (byteIs(1, TypePower))
                return FrameMatch{FrameMatch::Power, 2, channel};
        }
        if (fhNo == 0 && datagramLength == 29 && data.size() >= 2) {
            if (byteIs(0, TypePower))
                return FrameMatch{FrameMatch::Power, 1, 1};
            if (byteIs(0, TypeSetPoint))
                return FrameMatch{FrameMatch::SetPoint, 1, 1};
        }
    } else if (op == FloorHeatOp::StatusRecord) {
        if (datagramLength == 36 && byteIs(0, fhNo) && data.size() >= 9)
            return FrameMatch{FrameMatch::Status, 1, channel};
        if (datagramLength == 35 && fhNo == 0 && data.size() >= 8)
            return FrameMatch{FrameMatch::Status, 0, 1};
    }
    return std::nullopt;
}

} // namespace FloorHeatRecords
