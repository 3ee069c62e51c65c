#include "AutoReleaseRecords.h"

namespace AutoReleaseRecords {

namespace {
constexpr int kFirstMinuteCode = MaxSeconds + 1;
} // namespace

const QList<int> &minuteSteps()
{
    static const QList<int> steps{5, 10, 15, 30, 45, 60};
    return steps;
}

bool isMinutes(int code)
{
    return code > MaxSeconds;
}

int minuteStep(int code)
{
    const int step = code - kFirstMinuteCode;
    return step >= 0 && step < minuteSteps().size() ? step : 0;
}

int minuteCode(int step)
{
    return kFirstMinuteCode + (step >= 0 && step < minuteSteps().size() ? step : 0);
}

QList<Channel> parseRead(const QByteArray &reply)
{
    QList<Channel> channels;
    if (reply.size() < 3)
        return channels;
    const int announced = quint8(reply.at(2));
    const int n = qMin(announced, (reply.size() - 3) / 2);
    // The codes follow all announced enable bytes.
    for (int k = 0; k < n && 3 + announced + k < reply.size(); ++k)
        channels.append({quint8(reply.at(3 + k)) != 0, quint8(reply.at(3 + announced + k))});
    return channels;
}

QByteArray writeData(const QList<Channel> &channels)
{
    QByteArray data;
    data.append(char(WriteSelector));
    data.append(char(quint8(channels.size())));
    for (const Channel &c : channels)
        data.append(char(c.enabled ? 1 : 0));
    for (const Channel &c : channels)
        data.append(char(quint8(c.code)));
    return data;
}

} // namespace AutoReleaseRecords
