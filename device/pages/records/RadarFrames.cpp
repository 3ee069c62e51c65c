#include "RadarFrames.h"

#include <QCoreApplication>

namespace RadarFrames {

namespace {

// Request n, command, answer n, least answer length, time-out per try,
// answer parameters read.
const ExchangeSpec kExchanges[] = {
    {Exchange::ReadFirmware, 1, 0xF0, 0x08, 13, 2000, kFirmwareBytes},
    {Exchange::ReadBasic, 1, 0xF4, 0x08, 13, 2000, kBasicBytes},
    {Exchange::ReadMotionSensitivity, 1, 0xF1, 0x0E, 19, 2000, kGateRecordBytes},
    {Exchange::ReadStationarySensitivity, 1, 0xF2, 0x0E, 19, 2000, kGateRecordBytes},
    {Exchange::ReadStationaryCoefficient, 1, 0xF3, 0x0E, 19, 2000, kGateRecordBytes},
    {Exchange::FactoryReset, 1, 0x00, 0x01, 6, 1000, 0},
    {Exchange::WriteBasic, 8, 0x04, 0x08, 13, 1000, 0},
    {Exchange::WriteMotionSensitivity, 14, 0x01, 0x0E, 19, 1000, 0},
    {Exchange::WriteStationarySensitivity, 14, 0x02, 0x0E, 19, 1000, 0},
    {Exchange::WriteStationaryCoefficient, 14, 0x03, 0x0E, 19, 1000, 0},
};

constexpr int kAnswerHeader = 6;     // data bytes 0-5 of an answer
constexpr quint8 kReportMarker[4] = {0xF4, 0xF3, 0xF2, 0xF1};
constexpr int kReportLeastLength = 49;
constexpr int kReportLeastDataLength = 39;
constexpr int kReportLastByteRead = 44;

quint16 le16(const ReplyView &v, int k)
{
    return quint16(v.byteOr(k, 0) | v.byteOr(k + 1, 0) << 8);
}

} // namespace

const ExchangeSpec &spec(Exchange exchange)
{
    return kExchanges[int(exchange)];
}

QByteArray request(Exchange exchange, const QByteArray &parameters)
{
    const ExchangeSpec &s = spec(exchange);
    QByteArray params = parameters.left(s.n - 1);
    params.append(QByteArray(s.n - 1 - params.size(), '\0'));
    QByteArray data;
    data.append(char(kCommandSelector));
    data.append(char(s.n + 5));
    data.append("\xBB\xBB", 2);
    data.append(char(s.n));
    data.append(char(s.command));
    data.append(params);
    data.append("\x55\x55", 2);
    return data;
}

bool accepts(Exchange exchange, const ReplyView &reply)
{
    const ExchangeSpec &s = spec(exchange);
    if (reply.dataLength() < kAnswerHeader + s.answerParams)
        return false;
    const quint8 expected[4] = {0xAA, 0xAA, s.answerN, s.command};
    for (int k = 0; k < 4; ++k) {
        if (reply.byteOr(2 + k, 0) != expected[k])
            return false;
    }
    return reply.byteOr(1, 0) >= s.leastLength;
}

QByteArray answerParameters(Exchange exchange, const ReplyView &reply)
{
    const ExchangeSpec &s = spec(exchange);
    if (!accepts(exchange, reply))
        return QByteArray();
    return reply.data().mid(kAnswerHeader, s.answerParams);
}

QString firmwareText(const QByteArray &p)
{
    if (p.size() < kFirmwareBytes)
        return QString();
    auto b = [&p](int k) { return int(quint8(p[k])); };
    return QString::asprintf("V%d.%d.%d.%d%d%d%d", b(0), b(1), b(2), b(3), b(4), b(5), b(6));
}

QByteArray encodeBasic(const BasicSetting &s)
{
    QByteArray r(kBasicBytes, '\0');
    r[0] = char(s.presence ? 1 : 0);
    r[1] = char(s.motionMin);
    r[2] = char(s.stationaryMin);
    r[3] = char(s.motionMax);
    r[4] = char(s.stationaryMax);
    r[5] = char(s.delay & 0xFF);
    r[6] = char(s.delay >> 8);
    return r;
}

std::optional<BasicSetting> decodeBasic(const QByteArray &r)
{
    if (r.size() < kBasicBytes)
        return std::nullopt;
    BasicSetting s;
    s.presence = r[0] != 0;
    s.motionMin = quint8(r[1]);
    s.stationaryMin = quint8(r[2]);
    s.motionMax = quint8(r[3]);
    s.stationaryMax = quint8(r[4]);
    s.delay = quint16(quint8(r[5]) | quint8(r[6]) << 8);
    return s;
}

QByteArray encodeGates(const GateRecord &g)
{
    QByteArray r;
    r.append(char(g.lead));
    for (quint8 v : g.gates)
        r.append(char(v));
    return r;
}

std::optional<GateRecord> decodeGates(const QByteArray &r)
{
    if (r.size() < kGateRecordBytes)
        return std::nullopt;
    GateRecord g;
    g.lead = quint8(r[0]);
    for (int k = 0; k < kGates; ++k)
        g.gates[size_t(k)] = quint8(r[1 + k]);
    return g;
}

QByteArray keepAlive()
{
    return QByteArray(1, char(kKeepAliveSelector));
}

std::optional<TargetReport> parseReport(const ReplyView &v, quint8 subnet, quint8 device)
{
    if (!v.isFrame() || v.sourceSubnet() != subnet || v.sourceDevice() != device || v.opCode() != kAnswerOp)
        return std::nullopt;
    if (v.dataLength() <= kReportLastByteRead)
        return std::nullopt;
    if (v.byteOr(0, 0) != kReportSelector || v.byteOr(1, 0) < kReportLeastLength)
        return std::nullopt;
    for (int k = 0; k < 4; ++k) {
        if (v.byteOr(2 + k, 0) != kReportMarker[k])
            return std::nullopt;
    }
    if (le16(v, 6) < kReportLeastDataLength)
        return std::nullopt;
    TargetReport r;
    r.state = v.byteOr(10, 0);
    r.motionDistanceCm = le16(v, 11);
    r.motionEnergy = v.byteOr(13, 0);
    r.stationaryDistanceCm = le16(v, 14);
    r.stationaryEnergy = v.byteOr(16, 0);
    r.maxMotionGate = v.byteOr(17, 0);
    r.maxStationaryGate = v.byteOr(18, 0);
    for (int k = 0; k < kGates; ++k) {
        r.motionEnergies[size_t(k)] = v.byteOr(20 + k, 0);
        r.stationaryEnergies[size_t(k)] = v.byteOr(33 + k, 0);
    }
    return r;
}

const char *targetStateText(quint8 state)
{
    switch (state) {
    case 1:
        return QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Motion");
    case 2:
    case 3:
        return QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Occ");
    default:
        return QT_TRANSLATE_NOOP("RadarConfigTemplate0", "None");
    }
}

QString gateDistanceText(int gate)
{
    return QString::asprintf("%.2f(m)", double(float(gate) * 0.75f));
}

} // namespace RadarFrames
