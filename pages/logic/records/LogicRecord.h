#pragma once

// The logic block record of the logic modules: the condition record written
// with 0x2024 selector 0x13 and read back with selector 0x12, described per
// device as a layout (record size, enable word, condition kinds with their
// bits and offsets, relation and delay), and the live status report of one
// logic (selector 0x14). Pure functions, no widgets, no bus.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <optional>

namespace LogicRecord {

constexpr quint8 kWriteSelector = 0x13;
constexpr quint8 kReadSelector = 0x12;
constexpr quint8 kOk = 0xF8;
// Reply byte n of a record read carries record byte n - kReplyShift.
constexpr int kReplyShift = 2;

// How the fields of one condition kind are kept in the record.
enum class KindCodec {
    State,       // one on/off target byte: value {state}
    Flag,        // number byte, then its on/off target: values {number, state}
    TimeWindow,  // start mode, position, BE16 minutes, then the same for the
                 // end: values {startMode, startPosition, startMinutes,
                 // endMode, endPosition, endMinutes} as codes on the wire
    Week,        // weekday mask, bit 0 Sunday ... bit 6 Saturday: value {mask}
    TimePoint,   // one mode, position and BE16 minutes: values {mode,
                 // position, minutes}
};

struct KindField {
    const char *id;     // the kind's name in a condition
    KindCodec codec;
    quint16 enableBit;  // its bit in the enable word
    int offset;         // first record byte of its fields
};

// Where the live status report (selector 0x14) keeps its fields; -1 where
// the device reports none.
struct LiveLayout {
    int runningOffset = 3;     // BE16 seconds
    int relayOffset = 5;       // one on/off byte per relay
    int relayCount = 3;
    int flagAOffset = 11;      // number, then on/off
    int flagBOffset = 13;
    int clockOffset = 15;      // year - 2000, month, day, hour, minute, second
    int weekdayOffset = 21;

    int size() const { return weekdayOffset + 1; }
};

struct Layout {
    int size = 0;              // record bytes, selector included
    int enableOffset = 6;      // the enable word (big-endian) or byte
    int enableBytes = 2;
    quint16 validBit = 0x8000; // the logic is valid
    int relationOffset = -1;   // 1 AND, 0 OR; -1 none
    int delayOffset = -1;      // BE16 seconds; -1 none
    QVector<KindField> kinds;  // in the page's display order
    LiveLayout live;

    const KindField *kind(const QString &id) const;
    bool hasRelation() const { return relationOffset >= 0 || delayOffset >= 0; }
};

// The record of the three-relay module: 30 bytes.
const Layout &threeRelayLayout();
// The record of the bus converter: 20 bytes, flags, one time point, week.
const Layout &busConverterLayout();
// The record of the thermostat and air-conditioner panels: 12 bytes, an
// enable byte, one time point and week.
const Layout &panelLayout();

// The values of one logic's condition, as the record carries them.
struct Condition {
    bool valid = false;
    QHash<QString, bool> enabled;        // kind id -> takes part
    QHash<QString, QVector<int>> values; // kind id -> its values (see KindCodec)
    bool orRelation = false;
    int delaySeconds = 0;

    bool isEnabled(const QString &id) const { return enabled.value(id, false); }
    // Value i of a kind, 0 when missing.
    int value(const QString &id, int i) const;
};

// Longest delay the record holds: 17:59:59.
constexpr int kMaxDelaySeconds = 64799;

// The write request's data: [0x13, index, 0x00, 0x01, 0x01, index, fields...],
// layout.size bytes. logicNumber counts from 1.
QByteArray encode(const Layout &layout, int logicNumber, const Condition &condition);

// The condition of a record read's reply data ([0x12, index, result, ...]):
// nothing when the reply is shorter than the record or its result is not
// 0xF8. The valid bit is not taken from the record (the status list says it).
enum class ReadResult { Ok, Failed, Short };
ReadResult decode(const Layout &layout, const QByteArray &reply, Condition &condition);

// The live status of one logic (reply of 0x2024 selector 0x14); fields the
// device does not report stay at their defaults.
struct LiveStatus {
    int runningSeconds = 0;
    QVector<bool> relays;     // relay 1, 2, 3
    int flagANumber = 0;
    bool flagAOn = false;
    int flagBNumber = 0;
    bool flagBOn = false;
    int year = 2000, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int weekday = 0;          // 1 Monday ... 6 Saturday, anything else Sunday
};
constexpr quint8 kLiveStatusSelector = 0x14;
// Reply data [0x14, index, result, ...] with result 0xF8, at least as long as
// the layout's report (22 bytes for the three-relay module).
std::optional<LiveStatus> decodeLiveStatus(const Layout &layout, const QByteArray &reply);
inline std::optional<LiveStatus> decodeLiveStatus(const QByteArray &reply)
{
    return decodeLiveStatus(threeRelayLayout(), reply);
}

// Minutes of a time or an offset, and back.
inline int minutesOf(int hours, int minutes) { return hours * 60 + minutes; }

} // namespace LogicRecord
