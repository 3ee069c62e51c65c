#pragma once

// Automatic release of relay channels (0x2024 selector 0x0C reads, 0x0D
// writes): per channel an enable byte and a time code, 0-180 seconds or one
// of six minute steps (181-186; 187-255 stand for the first step).

#include <QByteArray>
#include <QList>

namespace AutoReleaseRecords {

constexpr quint8 ReadSelector = 0x0C;
constexpr quint8 WriteSelector = 0x0D;
constexpr int MaxSeconds = 180;

struct Channel {
    bool enabled = false;
    int code = 0;
};

// Minutes of each minute step, in code order from 181.
const QList<int> &minuteSteps();
// True for codes above 180.
bool isMinutes(int code);
// The step (0-5) a code above 180 stands for.
int minuteStep(int code);
// The code of a step (an unknown step is the first).
int minuteCode(int step);

// The channels of an accepted read reply (selector, result, N, N enable
// bytes, N time codes); only channels whose two bytes came.
QList<Channel> parseRead(const QByteArray &reply);
// The write's data: selector, N, the enable bytes (1 or 0), the codes.
QByteArray writeData(const QList<Channel> &channels);

} // namespace AutoReleaseRecords
