#include "SettingRecords.h"

#include <QString>

namespace {
QByteArray withSelector(quint8 selector, const FourBytes &values)
{
    QByteArray data(1, char(selector));
    for (quint8 v : values)
        data.append(char(v));
    return data;
}

std::optional<FourBytes> fourFrom(const QByteArray &reply, int first)
{
    if (reply.size() < first + 4)
        return std::nullopt;
    FourBytes values;
    for (int i = 0; i < 4; ++i)
        values[size_t(i)] = quint8(reply.at(first + i));
    return values;
}
} // namespace

quint8 lowByteOfText(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    return ok ? quint8(value & 0xFF) : 0;
}

namespace WindUnitRecord {

std::optional<bool> decodeMph(const QByteArray &reply)
{
    if (reply.size() < 3)
        return std::nullopt;
    return quint8(reply.at(2)) == Mph;
}

QByteArray encode(bool mph)
{
    QByteArray data;
    data.append(char(Write));
    data.append(char(mph ? Mph : Kmh));
    return data;
}

} // namespace WindUnitRecord

namespace KeyConfigurationRecord {

std::optional<FourBytes> decode(const QByteArray &reply)
{
    return fourFrom(reply, 2);
}

QByteArray encode(const FourBytes &values)
{
    return withSelector(Write, values);
}

} // namespace KeyConfigurationRecord

namespace BellRelayRecord {

std::optional<FourBytes> decode(const QByteArray &reply)
{
    if (reply.isEmpty() || quint8(reply.at(0)) != Read)
        return std::nullopt;
    return fourFrom(reply, 1);
}

QByteArray encode(const FourBytes &values)
{
    return withSelector(Write, values);
}

} // namespace BellRelayRecord
