#include "RgbwStepRecord.h"

#include "core/records/MuxReply.h"
#include "core/records/RemarkField.h"

#include <QtGlobal>

QByteArray RgbwStepRecord::bytes() const
{
    QByteArray out(kSize, '\0');
    out[0] = char(sequence);
    out[1] = char(step);
    out[2] = char(flags);
    out[3] = char(red);
    out[4] = char(green);
    out[5] = char(blue);
    out[6] = char(brightness);
    out[7] = char(stepTime >> 8);
    out[8] = char(stepTime & 0xFF);
    out[9] = char(fadeTime >> 8);
    out[10] = char(fadeTime & 0xFF);
    return out;
}

std::optional<RgbwStepRecord> RgbwStepRecord::fromBytes(const QByteArray &data, int offset)
{
    if (offset < 0 || data.size() - offset < kSize)
        return std::nullopt;
    auto at = [&](int k) { return quint8(data.at(offset + k)); };
    RgbwStepRecord r;
    r.sequence = at(0);
    r.step = at(1);
    r.flags = at(2);
    r.red = at(3);
    r.green = at(4);
    r.blue = at(5);
    r.brightness = at(6);
    r.stepTime = quint16(at(7) << 8 | at(8));
    r.fadeTime = quint16(at(9) << 8 | at(10));
    return r;
}

namespace RgbwSequence {

namespace {
constexpr int kStepWriteHead = 4;

quint8 byteAt(const QByteArray &data, int k)
{
    return k >= 0 && k < data.size() ? quint8(data.at(k)) : 0;
}

// The reply echoes the first `echo` request bytes and puts the result byte
// after them.
bool echoedOk(const QByteArray &reply, const QByteArray &request, int echo)
{
    if (reply.size() <= echo || request.size() < echo)
        return false;
    return reply.left(echo) == request.left(echo) && quint8(reply.at(echo)) == MuxReply::kOk;
}
} // namespace

int maxRecordsPerWrite()
{
    return (MuxReply::kMaxStandardData - kStepWriteHead) / RgbwStepRecord::kSize;
}

int percentFromComponent(int component)
{
    const int c = qBound(0, component, 255);
    return (c * 100 + 127) / 255;
}

int componentFromPercent(int percent)
{
    const int p = qBound(0, percent, 100);
    return (p * 255 + 50) / 100;
}

int timeFromText(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < kMinTime)
        return kMinTime;
    return int(qMin<qlonglong>(value, kMaxTime));
}

QByteArray commentReadRequest(int sequence)
{
    return QByteArray::fromRawData("\x3A", 1) + char(quint8(sequence)) + char(0);
}

QByteArray commentWriteRequest(int sequence, const QString &comment)
{
    QByteArray out;
    out.append(char(CommentWrite)).append(char(0)).append(char(1)).append(char(1)).append(char(quint8(sequence)));
    return out + utf8Field(comment, kCommentBytes);
}

QByteArray cycleReadRequest()
{
    return MuxReply::readRequest(CycleRead);
}

QByteArray cycleWriteRequest(const std::array<quint8, kSequences> &counts)
{
    QByteArray out;
    out.append(char(CycleWrite)).append(char(kSequences));
    for (quint8 c : counts)
        out.append(char(c));
    return out;
}

QByteArray stepPageRequest(int page)
{
    QByteArray out;
    out.append(char(StepRead)).append(char(0xFF)).append(char(quint8(page)));
    return out;
}

QByteArray stepWriteRequest(const QList<RgbwStepRecord> &records)
{
    if (records.isEmpty() || records.size() > maxRecordsPerWrite())
        return QByteArray();
    QByteArray out;
    out.append(char(StepWrite)).append(char(0)).append(char(1)).append(char(records.size()));
    for (const RgbwStepRecord &r : records)
        out += r.bytes();
    return out;
}

QByteArray runRequest(int sequence)
{
    QByteArray out;
    out.append(char(1)).append(char(quint8(sequence))).append(char(0)).append(char(0));
    return out;
}

CommentReply commentFromReply(const QByteArray &reply, int sequence)
{
    CommentReply out;
    constexpr int kTextAt = 8;
    if (!echoedOk(reply, commentReadRequest(sequence), 2) || reply.size() < kTextAt + kCommentBytes)
        return out;
    out.ok = true;
    out.comment = utf8FieldText(reinterpret_cast<const unsigned char *>(reply.constData()) + kTextAt, kCommentBytes);
    return out;
}

CycleReply cycleFromReply(const QByteArray &reply)
{
    CycleReply out;
    if (!echoedOk(reply, cycleReadRequest(), 1) || reply.size() < 3)
        return out;
    out.ok = true;
    const int announced = byteAt(reply, 2);
    if (announced > kSequences)
        return out;
    out.known = true;
    const int present = qMin(announced, int(reply.size()) - 3);
    for (int i = 0; i < present; ++i)
        out.counts << byteAt(reply, 3 + i);
    return out;
}

StepPage stepPageFromReply(const QByteArray &reply, int page)
{
    StepPage out;
    constexpr int kRecordsAt = 8;
    if (!echoedOk(reply, stepPageRequest(page), 2) || reply.size() < kRecordsAt)
        return out;
    out.ok = true;
    out.pages = byteAt(reply, 6);
    const int announced = byteAt(reply, 7);
    for (int i = 0; i < announced; ++i) {
        const auto record = RgbwStepRecord::fromBytes(reply, kRecordsAt + i * RgbwStepRecord::kSize);
        if (!record)
            break;
        out.records << *record;
    }
    return out;
}

bool writeAccepted(const QByteArray &reply, const QByteArray &request, int echo)
{
    return echoedOk(reply, request, echo);
}

QList<RgbwStepRecord> stepsOf(const QList<RgbwStepRecord> &records, int sequence)
{
    QList<RgbwStepRecord> out;
    for (const RgbwStepRecord &r : records)
        if (r.sequence == sequence)
            out << r;
    return out;
}

QList<RgbwStepRecord> deletePlan(const QList<RgbwStepRecord> &records, int sequence, int step)
{
    const QList<RgbwStepRecord> steps = stepsOf(records, sequence);
    QList<RgbwStepRecord> out;
    for (RgbwStepRecord r : steps) {
        if (r.step >= step) {
            r.flags = RgbwStepRecord::kDeleteMark;
            out << r;
        }
    }
    int next = 0;
    for (RgbwStepRecord r : steps) {
        if (r.step != step) {
            r.step = quint8(next++);
            out << r;
        }
    }
    return out;
}

QList<RgbwStepRecord> deleteAllPlan(const QList<RgbwStepRecord> &records, int sequence)
{
    QList<RgbwStepRecord> out = stepsOf(records, sequence);
    for (RgbwStepRecord &r : out)
        r.flags = RgbwStepRecord::kDeleteMark;
    return out;
}

} // namespace RgbwSequence
