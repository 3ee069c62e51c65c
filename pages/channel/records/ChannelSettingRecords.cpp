#include "ChannelSettingRecords.h"

#include "core/bus/DeviceInfo.h"
#include "core/records/ModuleRecords.h"

#include <initializer_list>

namespace ChannelGates {

namespace {
struct GateRow {
    Gate gate;
    std::initializer_list<int> types;
    float minimum;
};

// Device types and the firmware from which each gate holds.
const GateRow kGates[] = {
    {Gate::LowestHighestLimit, {7099}, 1.0f},
    {Gate::NewProtocolSwitchOnDelay, {424, 426, 428, 440}, 4.13f},
    {Gate::NewProtocolSwitchOnDelay, {7098}, 1.2f},
    {Gate::Channel8Limit, {7098}, 1.0f},
    {Gate::AutoRelease, {424, 426, 428, 440}, 4.1f},
    {Gate::AutoRelease, {32811, 32813}, 1.31f},
    {Gate::AutoRelease, {7098}, -1.0f},   // every firmware
};
} // namespace

bool open(Gate gate, int deviceType, float version)
{
    for (const GateRow &row : kGates) {
        if (row.gate != gate)
            continue;
        for (int type : row.types) {
            if (type == deviceType && meets(version, row.minimum))
                return true;
        }
    }
    return false;
}

} // namespace ChannelGates

namespace ChannelSettingRecords {

QStringList delayTexts(const QByteArray &data, bool sixteenBit)
{
    QStringList texts;
    const int width = sixteenBit ? 2 : 1;
    for (int i = 0; i + width <= data.size(); i += width) {
        unsigned value = quint8(data.at(i));
        if (sixteenBit)
            value = value << 8 | quint8(data.at(i + 1));
        texts.append(QString::asprintf("%u.%u", value / 10, value % 10));
    }
    return texts;
}

int delayValue(const QString &text)
{
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return 0;
    return text.left(dot).trimmed().toInt() * 10 + text.mid(dot + 1).trimmed().toInt();
}

QStringList byteTexts(const QByteArray &data)
{
    QStringList texts;
    for (char byte : data)
        texts.append(QString::number(quint8(byte)));
    return texts;
}

QStringList limitTexts(const QByteArray &replyData, bool to255)
{
    QStringList texts;
    for (int i = 1; i < replyData.size(); ++i)
        texts.append(QString::number(IntensityScale::shownFromDevice(quint8(replyData.at(i)), to255)));
    return texts;
}

QByteArray valueBytes(const QList<int> &values, bool sixteenBit)
{
    QByteArray bytes;
    for (int value : values) {
        if (sixteenBit)
            bytes.append(char(quint8(value >> 8)));
        bytes.append(char(quint8(value)));
    }
    return bytes;
}

} // namespace ChannelSettingRecords
