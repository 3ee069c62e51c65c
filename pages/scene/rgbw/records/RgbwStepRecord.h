#pragma once

// The colour sequences of the RGBW 0-10 V dimmer as bytes: the 11-byte step
// record, the colour scale between the page (0-255) and the device
// (percent), the requests of the multiplexed setting operation (0x2024)
// for steps, comments and cycle counts, the run request, and the replies.
// Pure functions: bytes in, records out; a reply is never read past the
// bytes received.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

struct RgbwStepRecord
{
    static constexpr int kSize = 11;
    static constexpr quint8 kEnabledBit = 0x80;
    // Byte 2 of a record in a write request that removes the step.
    static constexpr quint8 kDeleteMark = 0xFF;

    quint8 sequence = 0;     // 0-7
    quint8 step = 0;         // 0-5, shown as step + 1
    quint8 flags = 0;        // bit 7: enabled
    quint8 red = 0;          // percent 0-100
    quint8 green = 0;
    quint8 blue = 0;
    quint8 brightness = 0;   // percent 0-100
    quint16 stepTime = 0;    // ms, big-endian on the bus
    quint16 fadeTime = 0;

    bool enabled() const { return flags & kEnabledBit; }
    QByteArray bytes() const;
    // The record at offset of data; nothing when fewer than 11 bytes are left.
    static std::optional<RgbwStepRecord> fromBytes(const QByteArray &data, int offset = 0);

    bool operator==(const RgbwStepRecord &o) const { return bytes() == o.bytes(); }
    bool operator!=(const RgbwStepRecord &o) const { return !(*this == o); }
};

namespace RgbwSequence {

constexpr int kSequences = 8;
constexpr int kMaxSteps = 6;
constexpr int kCommentBytes = 20;
constexpr int kMinTime = 100;
constexpr int kMaxTime = 60000;
constexpr quint16 RunOp = 0x001A;

// 0x2024 selectors; a write selector is its read selector + 1.
constexpr quint8 StepRead = 0x2C;
constexpr quint8 StepWrite = 0x2D;
constexpr quint8 CommentRead = 0x3A;
constexpr quint8 CommentWrite = 0x3B;
constexpr quint8 CycleRead = 0x40;
constexpr quint8 CycleWrite = 0x41;

// Most records one write request carries: 4 + 11 x n data bytes must fit a
// standard frame.
int maxRecordsPerWrite();

// Colour components: the page edits 0-255, the device keeps percent. Both
// directions round to the nearest value, so percent -> component -> percent
// gives the percent back (a step re-read and written unedited is unchanged).
int percentFromComponent(int component);
int componentFromPercent(int percent);

// A time field's value as the device takes it: 100-60000 ms (an empty or
// unreadable text counts as 0 and becomes 100).
int timeFromText(const QString &text);

// Requests (data bytes of 0x2024, and of the run operation).
QByteArray commentReadRequest(int sequence);
QByteArray commentWriteRequest(int sequence, const QString &comment);
QByteArray cycleReadRequest();
QByteArray cycleWriteRequest(const std::array<quint8, kSequences> &counts);
QByteArray stepPageRequest(int page);
// Empty when there are no records or more than one frame carries.
QByteArray stepWriteRequest(const QList<RgbwStepRecord> &records);
QByteArray runRequest(int sequence);

// Replies. ok: the reply echoed the request and its result byte is 0xF8.
struct CommentReply
{
    bool ok = false;
    QString comment;
};
// The comment of bytes 8-27 (trailing 0xFF dropped, ends at the first NUL);
// a reply without all 20 bytes is not ok.
CommentReply commentFromReply(const QByteArray &reply, int sequence);

struct CycleReply
{
    bool ok = false;
    // False when the device announced more sequences than the dimmer has:
    // the counts are then unknown.
    bool known = false;
    // The counts the device reported, sequence 0 first; only those inside
    // the reply when it announced more than it sent.
    QList<quint8> counts;
};
CycleReply cycleFromReply(const QByteArray &reply);

struct StepPage
{
    bool ok = false;
    int pages = 0;
    // The whole records inside the reply, at most as many as announced.
    QList<RgbwStepRecord> records;
};
StepPage stepPageFromReply(const QByteArray &reply, int page);

// The result byte of a write reply: true for 0xF8 after the echoed bytes.
bool writeAccepted(const QByteArray &reply, const QByteArray &request, int echo);

// What "Delete" sends for the step at index `step` of `sequence`: every
// record of the sequence at that index or above marked deleted, then the
// records left, renumbered from 0, in list order.
QList<RgbwStepRecord> deletePlan(const QList<RgbwStepRecord> &records, int sequence, int step);
// What "Delete All" sends: every record of the sequence marked deleted.
QList<RgbwStepRecord> deleteAllPlan(const QList<RgbwStepRecord> &records, int sequence);
// The records of one sequence, in list order.
QList<RgbwStepRecord> stepsOf(const QList<RgbwStepRecord> &records, int sequence);

} // namespace RgbwSequence
