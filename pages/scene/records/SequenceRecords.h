#pragma once

// Sequence records of relay, dimmer and DMX modules and room control units:
// the sequence information and step replies, the sequence and step writes,
// the run request, the texts the sequence pages show for them (step time,
// repetitions, step scene). The sequence numbers of DMX areas are
// SequenceNumbers.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace SequenceRecords {

constexpr quint16 SequenceInfoRead = 0x0012;
constexpr quint16 StepRead = 0x0014;
constexpr quint16 StepWrite = 0x0016;
constexpr quint16 SequenceWrite = 0x0018;
constexpr quint16 SequenceRun = 0x001A;

constexpr int kModeList = 4;          // tbl_mode_data type of the run modes
constexpr int kMaxStepTime = 36000;   // tenths of a second: 60 minutes
constexpr int kMaxRepeats = 99;
constexpr int kDmxMaxSceneNo = 99;

// Sequence information reply (0x0013): area, sequence, mode, number of
// steps, repetitions (0 endless). None when the reply is shorter.
struct SequenceInfo {
    int mode = 0;
    int steps = 0;
    int repeats = 0;
};
std::optional<SequenceInfo> sequenceInfoFromReply(const QByteArray &data);

// Step reply (0x0015): area, sequence, step, scene, step time in tenths
// (big-endian). None when the reply is shorter.
struct StepInfo {
    int scene = 0;
    int tenths = 0;
};
std::optional<StepInfo> stepFromReply(const QByteArray &data);

// Sequence write (0x0018): area, sequence, mode, steps, repetitions (the
// step count before the repetitions).
QByteArray sequenceWriteData(int area, int sequence, int mode, int steps, int repeats);
// Step write (0x0016): area, sequence, step, scene, step time (big-endian,
// at most 36000).
QByteArray stepWriteData(int area, int sequence, int step, int scene, int tenths);

// "m:s:t" of a step time in tenths of a second, capped at 60 minutes
// (754 -> "1:15:4", 65535 -> "60:0:0").
QString stepTimeText(int tenths);
// The tenths of a "m:s:t" text: minutes x 600 + seconds x 10 + tenths; a
// field that does not scan counts 0.
int stepTimeTenths(const QString &text);

// The repetitions text: "Unlimited" (translated) for 0, "1" to "99", and an
// empty text above 99.
QString repeatsText(int repeats);
// The repetitions byte of a text: a number's low 8 bits, 0 for any other
// text ("Unlimited").
int repeatsOfText(const QString &text);
// The choices of the repetitions editor: "Unlimited", "1" ... "99".
QStringList repeatChoices();

// The translated "Invalid" of a mode or a step scene outside its list.
QString invalidText();
// "%d-%s" of a scene and its remark.
QString sceneText(int scene, const QString &remark);
// The scene number a step text names: the decimal number before the first
// hyphen, 0 for "Invalid" or any text without one (low 8 bits).
int sceneNumberOfText(const QString &text);
// The leading decimal number of a text ("2-Party" -> 2), 0 without one.
int leadingNumber(const QString &text);

} // namespace SequenceRecords
