#pragma once

// The per-channel setting arrays of relay, dimmer and DMX modules as pure
// functions: which module speaks which form (gates by type and firmware),
// the texts the pages show for the bytes a read returns, and the bytes a
// whole-module write carries. A read names no channel count: the reply's
// length gives it, and only whole values are taken.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace ChannelGates {

enum class Gate {
    LowestHighestLimit,        // limits on the relay page (0-10 V module)
    NewProtocolSwitchOnDelay,  // switch-on delays as 16-bit values
    Channel8Limit,             // the eight-output unit's channel-8 limits
    AutoRelease,
};

// True when a device type at a firmware version has the gate.
bool open(Gate gate, int deviceType, float version);

} // namespace ChannelGates

namespace ChannelSettingRecords {

// Switch-on delays in tenths of a second as "%d.%d" seconds: one byte each,
// or two bytes high first on the 16-bit form (an odd last byte ignored).
QStringList delayTexts(const QByteArray &data, bool sixteenBit);
// Tenths of a second of a delay text ("12.5" -> 125); 0 without a ".".
int delayValue(const QString &text);
// One decimal number per byte.
QStringList byteTexts(const QByteArray &data);
// Limits of a 0xF016 reply (byte 0 repeats the selector), shown in percent
// or on the 0-255 scale.
QStringList limitTexts(const QByteArray &replyData, bool to255);

// The values of a whole-module write: one per entry of the page's list
// (converted with `value`), then each dialog row (channel number, text)
// whose channel has an entry overrides it.
template<typename Convert>
QList<int> moduleValues(const QStringList &pageList, const QList<QPair<int, QString>> &rows, Convert value)
{
    QList<int> values;
    for (const QString &text : pageList)
        values.append(value(text));
    for (const auto &row : rows) {
        if (row.first >= 1 && row.first <= values.size())
            values[row.first - 1] = value(row.second);
    }
    return values;
}

// Bytes of values: one byte each, or two bytes high first.
QByteArray valueBytes(const QList<int> &values, bool sixteenBit);

} // namespace ChannelSettingRecords
