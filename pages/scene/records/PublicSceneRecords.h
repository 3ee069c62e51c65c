#pragma once

// Public-scene slots of relay modules and room control units, operation
// 0x201C: the channel kinds (selector 0x16), the slot data of a batch of
// channels of one kind (read 0x18, write 0x19), the action and state bits,
// the colour-temperature codes and the state texts of the scene table.
// Pure functions on reply data bytes (byte 0 the echoed selector, byte 1 the
// result) and on request data bytes.

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <array>

namespace PublicScene {

constexpr quint16 Op = 0x201C;
constexpr quint8 ReadKinds = 0x16;
constexpr quint8 ReadSlots = 0x18;
constexpr quint8 WriteSlots = 0x19;
constexpr quint8 kOk = 0xF8;
// Public-scene slots every channel keeps; slot i belongs to the i-th public
// scene of the app project in ascending scene number.
constexpr int kSlots = 24;

// The channel kinds that keep slot data, in the order they are read and
// written: a request carries at most `batch` channels of one kind, and each
// channel's entry is `entrySize` bytes long.
struct KindLayout
{
    quint8 code;
    int batch;
    int entrySize;
    const char *text; // the "Type" column (context "PublicSceneTemplate0")
};

enum Kind : quint8 { OnOff = 17, Dimmer = 18, Hsl = 19, CoolWarm = 20 };

const std::array<KindLayout, 4> &kinds();
// The layout of a kind code; nullptr for a code without slot data.
const KindLayout *layoutOf(int code);
// The "Type" text of a code: a code without slot data reads "On Off".
const char *kindText(int code);

// One channel of the kind report: 0-based index and kind code.
struct Channel
{
    quint8 index = 0;
    quint8 kind = 0;
};

// The slot data of one channel. Bit i of the three action (state) bytes is
// slot i, 8 slots a byte; hsl holds level, hue, saturation per slot and cct
// level and temperature code per slot. Fields its kind does not carry are 0.
struct Record
{
    quint8 channel = 0;
    quint8 type = 0;
    std::array<quint8, 3> action{};
    std::array<quint8, 3> state{};
    std::array<quint8, kSlots> level{};
    std::array<quint8, 3 * kSlots> hsl{};
    std::array<quint8, 2 * kSlots> cct{};
};

inline bool validSlot(int slot) { return slot >= 0 && slot < kSlots; }
// The bit of a slot; false outside 0-23.
bool bit(const std::array<quint8, 3> &bits, int slot);
// Sets or clears the bit of a slot; nothing outside 0-23.
void setBit(std::array<quint8, 3> &bits, int slot, bool on);

// Colour temperature: code c is 6500 - 38 c Kelvin; a temperature of K
// Kelvin is the code (6500 - K) / 38, truncated, kept as its low 8 bits.
int kelvinOfCode(int code);
quint8 codeOfKelvin(int kelvin);

// The "State" text of a slot of a record of kind 18, 19 or 20 (the forms the
// cell editors read back); an empty text for any other kind or slot.
QString valueText(const Record &record, int slot);
QString intensityText(int level);
QString hslText(int level, int hue, int saturation);
QString temperatureText(int level, int kelvin);

// Reply of the kind read: appends to `channels` every whole (index, kind)
// pair inside the reply, at most the announced count of them, skipping an
// index already listed (its first kind stands).
void decodeKinds(const QByteArray &reply, QVector<Channel> &channels);

// Reply of a slot-data read of channels of `kind`: appends a record for each
// whole entry inside the reply, at most the announced count of them, sized
// by the kind; an entry of a channel that already has a record is skipped.
// A kind without slot data reads nothing.
void decodeSlots(const QByteArray &reply, int kind, QVector<Record> &records);

// The record of a 0-based channel index; nullptr when there is none.
const Record *recordOf(const QVector<Record> &records, int channel);
Record *recordOf(QVector<Record> &records, int channel);

// One request of a plan: the kind it serves and its data bytes.
struct Request
{
    quint8 kind = 0;
    QByteArray data;
};

// The slot-data reads of the channels: per kind in table order, the
// channels of that kind in list order, `batch` of them a request.
QVector<Request> readRequests(const QVector<Channel> &channels);

// The slot-data writes: as the reads, each channel's entry with its kind
// from the channel list and the data of its record. A channel without a
// record is left out of its batch and of the batch's count.
QVector<Request> writeRequests(const QVector<Channel> &channels, const QVector<Record> &records);

// The entry of a record as a write carries it, laid out for `kind`.
QByteArray entry(const Record &record, int kind);

} // namespace PublicScene
