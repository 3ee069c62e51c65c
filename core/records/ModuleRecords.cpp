#include "core/records/ModuleRecords.h"

#include "core/records/LevelScale.h"
#include "core/records/RemarkField.h"

namespace ModuleRecords {

QString remarkFromReply(const QByteArray &replyData)
{
    if (replyData.size() <= 1)
        return QString();
    const QByteArray remark = replyData.mid(1);
    return utf8FieldText(reinterpret_cast<const unsigned char *>(remark.constData()), remark.size());
}

int countIndex(const QStringList &list, int value, int first)
{
    int count = 0;
    for (int i = qMax(0, first); i < list.size(); ++i) {
        if (list.at(i).toInt() == value)
            ++count;
    }
    return count;
}

QList<int> channelsOfArea(const QStringList &config, int area)
{
    QList<int> channels;
    for (int c = 1; c < config.size(); ++c) {
        if (config.at(c).toInt() == area)
            channels.append(c);
    }
    return channels;
}

} // namespace ModuleRecords

namespace IntensityScale {

int shownFromDevice(int percent, bool to255)
{
    if (!to255)
        return percent;
    return int(getFloatValue(percentConvertValue(float(percent), 0.0f, 255.0f), 0));
}

int deviceFromShown(int shown, bool to255)
{
    if (!to255)
        return shown;
    const float percent = float(shown) * 100.0f / 255.0f;
    return int(getFloatValue(percent, 0));
}

int deviceFromShown(const QString &shown, bool to255)
{
    return deviceFromShown(shown.trimmed().toInt(), to255);
}

} // namespace IntensityScale
