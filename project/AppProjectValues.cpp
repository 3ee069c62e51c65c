#include "AppProjectValues.h"

#include <cmath>
#include <limits>

namespace appvalue {

namespace {
bool isMissing(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

QString textOf(const QVariant &value)
{
    if (value.type() == QVariant::ByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}
} // namespace

int readInt(const QVariant &value)
{
    if (isMissing(value))
        return 0;
    switch (value.type()) {
    case QVariant::String:
    case QVariant::ByteArray: {
        bool ok = false;
        const qlonglong n = textOf(value).trimmed().toLongLong(&ok);
        return ok ? static_cast<int>(n) : 0;
    }
    case QVariant::Double: {
        const double d = value.toDouble();
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
            return 0;
        return static_cast<int>(static_cast<qlonglong>(d));
    }
    default:
        return static_cast<int>(value.toLongLong());
    }
}

QString readText(const QVariant &value)
{
    if (isMissing(value))
        return QString::fromLatin1("");
    const QString text = textOf(value);
    return text.isNull() ? QString::fromLatin1("") : text;
}

float readFloat(const QVariant &value)
{
    if (isMissing(value))
        return 0.0f;
    if (value.type() == QVariant::String || value.type() == QVariant::ByteArray) {
        bool ok = false;
        const float f = textOf(value).trimmed().toFloat(&ok);
        return ok && std::isfinite(f) ? f : 0.0f;
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return 0.0f;
    const float f = static_cast<float>(d);
    return std::isfinite(f) ? f : 0.0f;
}

double roundedFloat(float value)
{
    return QString::number(double(value), 'f', 6).toDouble();
}

QVariant read(const QVariant &value, schema::ColumnType kind)
{
    switch (kind) {
    case schema::ColumnType::Integer:
        return readInt(value);
    case schema::ColumnType::Text:
        return readText(value);
    case schema::ColumnType::Float:
        return roundedFloat(readFloat(value));
    }
    return QVariant();
}

} // namespace appvalue
