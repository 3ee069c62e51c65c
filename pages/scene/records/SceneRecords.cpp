#include "SceneRecords.h"

#include "core/records/ModuleRecords.h"
#include "core/records/RemarkField.h"

namespace SceneRecords {

QString runningTimeText(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60);
}

int runningTimeSeconds(const QString &text)
{
    int parts[2] = {0, 0};
    const QStringList fields = text.split(QLatin1Char(':'));
    for (int i = 0; i < 2 && i < fields.size(); ++i) {
        // A leading number scans; anything else ends the scan.
        const QString field = fields.at(i).trimmed();
        int end = 0;
        if (end < field.size() && (field.at(end) == QLatin1Char('-') || field.at(end) == QLatin1Char('+')))
            ++end;
        while (end < field.size() && field.at(end).isDigit())
            ++end;
        bool ok = false;
        const int value = field.left(end).toInt(&ok);
        if (!ok)
            break;
        parts[i] = value;
        if (end != field.size())
            break;
    }
    return parts[0] * 60 + parts[1];
}

int maxSceneNo(int channels)
{
    return qBound(0, 2 * channels, kMaxSceneNo);
}

QByteArray areaAndNumber(int area, int number)
{
    QByteArray data;
    data.append(char(quint8(area)));
    data.append(char(quint8(number)));
    return data;
}

SceneReply sceneFromReply(const QByteArray &data)
{
    SceneReply scene;
    if (data.size() >= 4)
        scene.seconds = (quint8(data.at(2)) << 8) | quint8(data.at(3));
    for (int i = 4; i < data.size(); ++i)
        scene.levels.append(quint8(data.at(i)));
    return scene;
}

QByteArray sceneWriteData(int area, int scene, int seconds, const QList<int> &levels)
{
    QByteArray data = areaAndNumber(area, scene);
    data.append(char(quint8(seconds >> 8)));
    data.append(char(quint8(seconds)));
    for (int level : levels)
        data.append(char(quint8(level)));
    return data;
}

QByteArray remarkWriteData(int area, int number, const QString &remark)
{
    return areaAndNumber(area, number) + utf8Field(remark, kRemarkBytes);
}

QString remarkFromReply(const QByteArray &data, int echo)
{
    // The shared rule reads one echoed byte ahead of the text.
    return ModuleRecords::remarkFromReply(data.mid(qMax(0, echo - 1)));
}

} // namespace SceneRecords
