#include "DimmingRecords.h"

namespace DimmingRecords {

std::optional<Modes> decodeModes(const QByteArray &reply)
{
    if (reply.size() < 3)
        return std::nullopt;
    Modes modes;
    modes.announced = quint8(reply.at(2));
    const int carried = qMin(modes.announced, int(reply.size()) - 3);
    for (int i = 0; i < carried; ++i)
        modes.leadingEdge.append(reply.at(3 + i) != 0);
    return modes;
}

std::optional<QByteArray> encodeModes(const QList<bool> &leadingEdge)
{
    if (leadingEdge.size() > kMaxChannels)
        return std::nullopt;
    QByteArray data;
    data.append(char(ModesWrite));
    data.append(char(leadingEdge.size()));
    for (bool le : leadingEdge)
        data.append(char(le ? 1 : 0));
    return data;
}

std::optional<WorkingStatus> decodeStatus(const QByteArray &reply)
{
    if (reply.size() < 6)
        return std::nullopt;
    WorkingStatus status;
    status.frequencyRaw = quint16(quint8(reply.at(2)) << 8 | quint8(reply.at(3)));
    status.temperature = quint8(reply.at(4));
    status.overTemperature = reply.at(5) != 0;
    for (int k = 6; k < qMin(10, int(reply.size())); ++k)
        status.overCurrent.append(reply.at(k) != 0);
    return status;
}

float frequencyHz(quint16 raw)
{
    if (raw == 0)
        return 0.0f;
    return 1.0f / (2.0f * float(raw) * 0.00001f);
}

QString frequencyText(quint16 raw)
{
    return QString::asprintf("Frequence:%.2f(HZ)", double(frequencyHz(raw)));
}

bool frequencyNormal(quint16 raw)
{
    return (raw >= 791 && raw <= 875) || (raw >= 950 && raw <= 1050);
}

QString temperatureText(quint8 temperature)
{
    return QString::fromUtf8("Temperature:%1(\u00B0C)").arg(int(temperature));
}

bool temperatureNormal(quint8 temperature)
{
    return temperature <= 100;
}

int statusChannels(int deviceType)
{
    switch (deviceType) {
    case 7092:
        return 2;
    case 7094:
        return 4;
    default:
        return 0;
    }
}

} // namespace DimmingRecords
