#include "LogicRecord.h"

namespace LogicRecord {

namespace {

void put16(QByteArray &bytes, int offset, int value)
{
    bytes[offset] = char(quint8((value >> 8) & 0xFF));
    bytes[offset + 1] = char(quint8(value & 0xFF));
}

int get16(const QByteArray &bytes, int offset)
{
    return (quint8(bytes.at(offset)) << 8) | quint8(bytes.at(offset + 1));
}

int byteAt(const QByteArray &bytes, int offset)
{
    return quint8(bytes.at(offset));
}

// Last record byte a kind uses.
int kindEnd(const KindField &kind)
{
    switch (kind.codec) {
    case KindCodec::State:
    case KindCodec::Week:
        return kind.offset;
    case KindCodec::Flag:
        return kind.offset + 1;
    case KindCodec::TimePoint:
        return kind.offset + 3;
    case KindCodec::TimeWindow:
        return kind.offset + 7;
    }
    return kind.offset;
}

// Time points a time kind keeps: a start and an end, or one.
int timePoints(const KindField &kind)
{
    return kind.codec == KindCodec::TimeWindow ? 2 : 1;
}

} // namespace

const KindField *Layout::kind(const QString &id) const
{
    for (const KindField &k : kinds)
        if (id == QLatin1String(k.id))
            return &k;
    return nullptr;
}

// Layouts as data: size, enable offset, enable bytes, valid bit, relation
// and delay offsets, the kinds {id, codec, enable bit, offset}, then where
// the live status report keeps running time, relays (and how many), flag A,
// flag B, clock and weekday.
const Layout &threeRelayLayout()
{
    static const Layout layout{30, 6, 2, 0x8000, 8, 9,
                               {{"relay1", KindCodec::State, 0x0004, 11},
                                {"relay2", KindCodec::State, 0x0100, 12},
                                {"relay3", KindCodec::State, 0x4000, 13},
                                {"flagA", KindCodec::Flag, 0x0008, 17},
                                {"flagB", KindCodec::Flag, 0x0010, 19},
                                {"time", KindCodec::TimeWindow, 0x0200, 21},
                                {"week", KindCodec::Week, 0x0400, 29}},
                               {3, 5, 3, 11, 13, 15, 21}};
    return layout;
}

const Layout &busConverterLayout()
{
    static const Layout layout{20, 6, 2, 0x8000, 8, 9,
                               {{"flagA", KindCodec::Flag, 0x0001, 11},
                                {"flagB", KindCodec::Flag, 0x0002, 13},
                                {"time", KindCodec::TimePoint, 0x0004, 15},
                                {"week", KindCodec::Week, 0x0008, 19}},
                               {3, -1, 0, 5, 7, 9, 15}};
    return layout;
}

const Layout &panelLayout()
{
    static const Layout layout{12, 6, 1, 0x80, -1, -1,
                               {{"time", KindCodec::TimePoint, 0x01, 7}, {"week", KindCodec::Week, 0x02, 11}},
                               {-1, -1, 0, -1, -1, 3, 9}};
    return layout;
}

int Condition::value(const QString &id, int i) const
{
    const QVector<int> v = values.value(id);
    return i >= 0 && i < v.size() ? v.at(i) : 0;
}

QByteArray encode(const Layout &layout, int logicNumber, const Condition &condition)
{
    QByteArray bytes(layout.size, '\0');
    const quint8 index = quint8(logicNumber - 1);
    bytes[0] = char(kWriteSelector);
    bytes[1] = char(index);
    bytes[2] = 0x00;
    bytes[3] = 0x01;
    bytes[4] = 0x01;
    bytes[5] = char(index);

    quint16 enable = condition.valid ? layout.validBit : 0;
    for (const KindField &kind : layout.kinds) {
        const QString id = QLatin1String(kind.id);
        if (condition.isEnabled(id))
            enable |= kind.enableBit;
        if (kindEnd(kind) >= layout.size)
            continue;
        switch (kind.codec) {
        case KindCodec::State:
            bytes[kind.offset] = char(condition.value(id, 0) ? 1 : 0);
            break;
        case KindCodec::Flag:
            bytes[kind.offset] = char(quint8(condition.value(id, 0)));
            bytes[kind.offset + 1] = char(condition.value(id, 1) ? 1 : 0);
            break;
        case KindCodec::TimePoint:
        case KindCodec::TimeWindow:
            for (int half = 0; half < timePoints(kind); ++half) {
                const int at = kind.offset + half * 4;
                bytes[at] = char(quint8(condition.value(id, half * 3)));
                bytes[at + 1] = char(quint8(condition.value(id, half * 3 + 1)));
                put16(bytes, at + 2, condition.value(id, half * 3 + 2));
            }
            break;
        case KindCodec::Week:
            bytes[kind.offset] = char(quint8(condition.value(id, 0) & 0x7F));
            break;
        }
    }
    if (layout.enableBytes == 2)
        put16(bytes, layout.enableOffset, enable);
    else
        bytes[layout.enableOffset] = char(quint8(enable));
    if (layout.relationOffset >= 0)
        bytes[layout.relationOffset] = char(condition.orRelation ? 0 : 1);
    if (layout.delayOffset >= 0)
        put16(bytes, layout.delayOffset, qBound(0, condition.delaySeconds, 0xFFFF));
    return bytes;
}

ReadResult decode(const Layout &layout, const QByteArray &reply, Condition &condition)
{
    if (reply.size() < 3)
        return ReadResult::Short;
    if (quint8(reply.at(2)) != kOk)
        return ReadResult::Failed;
    if (reply.size() < layout.size + kReplyShift)
        return ReadResult::Short;
    // Reply byte n carries record byte n - 2 (record bytes 0-5 are unused).
    const QByteArray record = reply.mid(kReplyShift, layout.size);
    Condition c;
    const int enable = layout.enableBytes == 2 ? get16(record, layout.enableOffset)
                                               : byteAt(record, layout.enableOffset);
    for (const KindField &kind : layout.kinds) {
        const QString id = QLatin1String(kind.id);
        c.enabled.insert(id, (enable & kind.enableBit) != 0);
        switch (kind.codec) {
        case KindCodec::State:
            c.values.insert(id, {byteAt(record, kind.offset) != 0 ? 1 : 0});
            break;
        case KindCodec::Flag:
            c.values.insert(id, {byteAt(record, kind.offset), byteAt(record, kind.offset + 1) != 0 ? 1 : 0});
            break;
        case KindCodec::TimePoint:
        case KindCodec::TimeWindow: {
            QVector<int> v;
            for (int half = 0; half < timePoints(kind); ++half) {
                const int at = kind.offset + half * 4;
                v << byteAt(record, at) << byteAt(record, at + 1) << get16(record, at + 2);
            }
            c.values.insert(id, v);
            break;
        }
        case KindCodec::Week:
            c.values.insert(id, {byteAt(record, kind.offset) & 0x7F});
            break;
        }
    }
    if (layout.relationOffset >= 0)
        c.orRelation = byteAt(record, layout.relationOffset) == 0;
    if (layout.delayOffset >= 0)
        c.delaySeconds = get16(record, layout.delayOffset);
    condition = c;
    return ReadResult::Ok;
}

std::optional<LiveStatus> decodeLiveStatus(const Layout &layout, const QByteArray &reply)
{
    const LiveLayout &at = layout.live;
    if (reply.size() < at.size() || reply.size() < 3 || quint8(reply.at(0)) != kLiveStatusSelector
        || quint8(reply.at(2)) != kOk)
        return std::nullopt;
    LiveStatus s;
    if (at.runningOffset >= 0)
        s.runningSeconds = get16(reply, at.runningOffset);
    for (int r = 0; at.relayOffset >= 0 && r < at.relayCount; ++r)
        s.relays << (byteAt(reply, at.relayOffset + r) != 0);
    if (at.flagAOffset >= 0) {
        s.flagANumber = byteAt(reply, at.flagAOffset);
        s.flagAOn = byteAt(reply, at.flagAOffset + 1) != 0;
    }
    if (at.flagBOffset >= 0) {
        s.flagBNumber = byteAt(reply, at.flagBOffset);
        s.flagBOn = byteAt(reply, at.flagBOffset + 1) != 0;
    }
    s.year = 2000 + byteAt(reply, at.clockOffset);
    s.month = byteAt(reply, at.clockOffset + 1);
    s.day = byteAt(reply, at.clockOffset + 2);
    s.hour = byteAt(reply, at.clockOffset + 3);
    s.minute = byteAt(reply, at.clockOffset + 4);
    s.second = byteAt(reply, at.clockOffset + 5);
    s.weekday = byteAt(reply, at.weekdayOffset);
    return s;
}

} // namespace LogicRecord
