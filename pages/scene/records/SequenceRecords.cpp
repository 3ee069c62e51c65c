#include "SequenceRecords.h"

#include "SceneRecords.h"

#include <QCoreApplication>

#include <limits>

namespace SequenceRecords {

namespace {

int byteAt(const QByteArray &data, int i)
{
    return quint8(data.at(i));
}
} // namespace

std::optional<SequenceInfo> sequenceInfoFromReply(const QByteArray &data)
{
    if (data.size() < 5)
        return std::nullopt;
    SequenceInfo info;
    info.mode = byteAt(data, 2);
    info.steps = byteAt(data, 3);
    info.repeats = byteAt(data, 4);
    return info;
}

std::optional<StepInfo> stepFromReply(const QByteArray &data)
{
    if (data.size() < 6)
        return std::nullopt;
    StepInfo step;
    step.scene = byteAt(data, 3);
    step.tenths = (byteAt(data, 4) << 8) | byteAt(data, 5);
    return step;
}

QByteArray sequenceWriteData(int area, int sequence, int mode, int steps, int repeats)
{
    QByteArray data = SceneRecords::areaAndNumber(area, sequence);
    data.append(char(quint8(mode)));
    data.append(char(quint8(steps)));
    data.append(char(quint8(repeats)));
    return data;
}

QByteArray stepWriteData(int area, int sequence, int step, int scene, int tenths)
{
    const int time = qBound(0, tenths, kMaxStepTime);
    QByteArray data = SceneRecords::areaAndNumber(area, sequence);
    data.append(char(quint8(step)));
    data.append(char(quint8(scene)));
    data.append(char(quint8(time >> 8)));
    data.append(char(quint8(time)));
    return data;
}

QString stepTimeText(int tenths)
{
    const int t = qBound(0, tenths, kMaxStepTime);
    return QStringLiteral("%1:%2:%3").arg(t / 600).arg((t % 600) / 10).arg(t % 10);
}

int stepTimeTenths(const QString &text)
{
    // Up to nine digits a field: the sum is worked out wide and saturates,
    // so a typed "999999999" reads as far over the limit, never as garbage.
    static const qint64 weights[3] = {600, 10, 1};
    const QStringList fields = text.split(QLatin1Char(':'));
    qint64 total = 0;
    for (int i = 0; i < 3 && i < fields.size(); ++i)
        total += leadingNumber(fields.at(i).trimmed()) * weights[i];
    return int(qMin<qint64>(total, std::numeric_limits<int>::max()));
}

QString repeatsText(int repeats)
{
    if (repeats == 0)
        return QCoreApplication::translate("SequenceRecords", "Unlimited");
    if (repeats <= kMaxRepeats)
        return QString::number(repeats);
    return QString();
}

int repeatsOfText(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? quint8(value) : 0;
}

QStringList repeatChoices()
{
    QStringList choices{repeatsText(0)};
    for (int i = 1; i <= kMaxRepeats; ++i)
        choices << QString::number(i);
    return choices;
}

QString invalidText()
{
    return QCoreApplication::translate("SequenceRecords", "Invalid");
}

QString sceneText(int scene, const QString &remark)
{
    return QStringLiteral("%1-%2").arg(scene).arg(remark);
}

int leadingNumber(const QString &text)
{
    int end = 0;
    while (end < text.size() && end < 9 && text.at(end).isDigit() && text.at(end).unicode() < 128)
        ++end;
    return end > 0 ? text.left(end).toInt() : 0;
}

int sceneNumberOfText(const QString &text)
{
    return quint8(leadingNumber(text.section(QLatin1Char('-'), 0, 0).trimmed()));
}

} // namespace SequenceRecords
