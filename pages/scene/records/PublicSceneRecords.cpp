#include "PublicSceneRecords.h"

#include <QCoreApplication>

namespace PublicScene {

namespace {

const char *const kOnOffText = QT_TRANSLATE_NOOP("PublicSceneTemplate0", "On Off");

// Action bytes follow the channel index and kind in every entry.
constexpr int kActionAt = 2;
constexpr int kDataAt = 5;
// Reply heads: the kind read carries its pairs from byte 3, the slot read
// its entries from byte 4 (byte 3 is not used).
constexpr int kPairsAt = 3;
constexpr int kEntriesAt = 4;

quint8 at(const QByteArray &bytes, int i)
{
    return quint8(bytes.at(i));
}

} // namespace

const std::array<KindLayout, 4> &kinds()
{
    static const std::array<KindLayout, 4> table = {{
        {OnOff, 24, kDataAt + 3, kOnOffText},
        {Dimmer, 8, kDataAt + kSlots, QT_TRANSLATE_NOOP("PublicSceneTemplate0", "Dimmer")},
        {Hsl, 3, kDataAt + 3 * kSlots, QT_TRANSLATE_NOOP("PublicSceneTemplate0", "HSL")},
        {CoolWarm, 4, kDataAt + 2 * kSlots, QT_TRANSLATE_NOOP("PublicSceneTemplate0", "Cool Warm")},
    }};
    return table;
}

const KindLayout *layoutOf(int code)
{
    for (const KindLayout &layout : kinds())
        if (layout.code == code)
            return &layout;
    return nullptr;
}

const char *kindText(int code)
{
    const KindLayout *layout = layoutOf(code);
    return layout ? layout->text : kOnOffText;
}

bool bit(const std::array<quint8, 3> &bits, int slot)
{
    return validSlot(slot) && (bits[size_t(slot / 8)] >> (slot % 8) & 1);
}

void setBit(std::array<quint8, 3> &bits, int slot, bool on)
{
    if (!validSlot(slot))
        return;
    const quint8 mask = quint8(1u << (slot % 8));
    quint8 &byte = bits[size_t(slot / 8)];
    byte = on ? quint8(byte | mask) : quint8(byte & ~mask);
}

int kelvinOfCode(int code)
{
    return 6500 - 38 * code;
}

quint8 codeOfKelvin(int kelvin)
{
    return quint8((6500 - kelvin) / 38);
}

QString intensityText(int level)
{
    return QStringLiteral("%1(Intensity %)").arg(level);
}

QString hslText(int level, int hue, int saturation)
{
    return QStringLiteral("Level:%1%;Hue:%2;Saturation:%3;").arg(level).arg(hue).arg(saturation);
}

QString temperatureText(int level, int kelvin)
{
    return QStringLiteral("Level:%1%;Temperature:%2(Kelvin);").arg(level).arg(kelvin);
}

QString valueText(const Record &record, int slot)
{
    if (!validSlot(slot))
        return QString();
    const size_t i = size_t(slot);
    switch (record.type) {
    case Dimmer:
        return intensityText(record.level[i]);
    case Hsl:
        return hslText(record.hsl[3 * i], record.hsl[3 * i + 1], record.hsl[3 * i + 2]);
    case CoolWarm:
        return temperatureText(record.cct[2 * i], kelvinOfCode(record.cct[2 * i + 1]));
    default:
        return QString();
    }
}

void decodeKinds(const QByteArray &reply, QVector<Channel> &channels)
{
    if (reply.size() <= kPairsAt - 1)
        return;
    const int inside = (reply.size() - kPairsAt) / 2;
    const int pairs = qMin(int(at(reply, 2)), qMax(0, inside));
    for (int k = 0; k < pairs; ++k) {
        const Channel channel{at(reply, kPairsAt + 2 * k), at(reply, kPairsAt + 2 * k + 1)};
        bool listed = false;
        for (const Channel &known : channels)
            listed = listed || known.index == channel.index;
        if (!listed)
            channels.append(channel);
    }
}

void decodeSlots(const QByteArray &reply, int kind, QVector<Record> &records)
{
    const KindLayout *layout = layoutOf(kind);
    if (!layout || reply.size() <= 2)
        return;
    const int inside = qMax(0, int(reply.size()) - kEntriesAt) / layout->entrySize;
    const int entries = qMin(int(at(reply, 2)), inside);
    for (int k = 0; k < entries; ++k) {
        const int base = kEntriesAt + k * layout->entrySize;
        if (recordOf(records, at(reply, base)))
            continue;
        Record record;
        record.channel = at(reply, base);
        record.type = at(reply, base + 1);
        for (int b = 0; b < 3; ++b)
            record.action[size_t(b)] = at(reply, base + kActionAt + b);
        const int data = base + kDataAt;
        switch (kind) {
        case OnOff:
            for (size_t b = 0; b < record.state.size(); ++b)
                record.state[b] = at(reply, data + int(b));
            break;
        case Dimmer:
            for (size_t b = 0; b < record.level.size(); ++b)
                record.level[b] = at(reply, data + int(b));
            break;
        case Hsl:
            for (size_t b = 0; b < record.hsl.size(); ++b)
                record.hsl[b] = at(reply, data + int(b));
            break;
        default:
            for (size_t b = 0; b < record.cct.size(); ++b)
                record.cct[b] = at(reply, data + int(b));
            break;
        }
        records.append(record);
    }
}

const Record *recordOf(const QVector<Record> &records, int channel)
{
    for (const Record &record : records)
        if (record.channel == channel)
            return &record;
    return nullptr;
}

Record *recordOf(QVector<Record> &records, int channel)
{
    for (Record &record : records)
        if (record.channel == channel)
            return &record;
    return nullptr;
}

QByteArray entry(const Record &record, int kind)
{
    QByteArray out;
    out.append(char(record.channel)).append(char(kind));
    for (quint8 b : record.action)
        out.append(char(b));
    auto append = [&out](const auto &bytes) {
        for (quint8 b : bytes)
            out.append(char(b));
    };
    switch (kind) {
    case OnOff:
        append(record.state);
        break;
    case Dimmer:
        append(record.level);
        break;
    case Hsl:
        append(record.hsl);
        break;
    case CoolWarm:
        append(record.cct);
        break;
    default:
        break;
    }
    return out;
}

namespace {

// Per kind in table order: the listed items of that kind in batches, each
// batch started with the selector, the number of its items and `tail`.
template<typename Item>
QVector<Request> batched(const QVector<Channel> &channels, quint8 selector, const QByteArray &tail,
                         const Item &item)
{
    QVector<Request> out;
    for (const KindLayout &layout : kinds()) {
        QVector<QByteArray> items;
        for (const Channel &channel : channels)
            if (channel.kind == layout.code) {
                const QByteArray bytes = item(channel);
                if (!bytes.isEmpty())
                    items.append(bytes);
            }
        for (int first = 0; first < items.size(); first += layout.batch) {
            const int count = qMin(layout.batch, int(items.size()) - first);
            Request request{layout.code, QByteArray()};
            request.data.append(char(selector)).append(char(count)).append(tail);
            for (int i = first; i < first + count; ++i)
                request.data.append(items.at(i));
            out.append(request);
        }
    }
    return out;
}

} // namespace

QVector<Request> readRequests(const QVector<Channel> &channels)
{
    return batched(channels, ReadSlots, QByteArray(),
                   [](const Channel &channel) { return QByteArray(1, char(channel.index)); });
}

QVector<Request> writeRequests(const QVector<Channel> &channels, const QVector<Record> &records)
{
    return batched(channels, WriteSlots, QByteArray(1, char(kSlots)), [&records](const Channel &channel) {
        const Record *record = recordOf(records, channel.index);
        return record ? entry(*record, channel.kind) : QByteArray();
    });
}

} // namespace PublicScene
