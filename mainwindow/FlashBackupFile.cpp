#include "FlashBackupFile.h"

#include <functional>

bool FlashBackupWriter::open(const QString &path, QString *error)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        if (error)
            *error = m_file.errorString();
        return false;
    }
    return true;
}

bool FlashBackupWriter::line(const QString &text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    return m_file.write(bytes) == bytes.size() && m_file.flush();
}

bool FlashBackupWriter::writeBase(int subnetId, int deviceId)
{
    return line(QStringLiteral("[Base]")) && line(QStringLiteral("SubnetID=%1").arg(subnetId))
        && line(QStringLiteral("DeviceID=%1").arg(deviceId));
}

bool FlashBackupWriter::writeDeviceType(int type)
{
    return line(QStringLiteral("DeviceType=%1").arg(type));
}

bool FlashBackupWriter::writeTotal(int count)
{
    return line(QStringLiteral("TotalQTY=%1").arg(count));
}

bool FlashBackupWriter::writeBlock(int n, int flag, int startAddress, const QByteArray &data, quint8 extra)
{
    QStringList values;
    for (char b : data)
        values << QString::number(quint8(b));
    if (values.isEmpty())
        values << QString::number(extra);
    return line(QStringLiteral("[%1]").arg(n)) && line(QStringLiteral("LenOfFlashData=%1").arg(data.size()))
        && line(QStringLiteral("FlagOfMemory=%1").arg(flag)) && line(QStringLiteral("StartAddress=%1").arg(startAddress))
        && line(QStringLiteral("FlashData=") + values.join(QLatin1Char(',')));
}

void FlashBackupWriter::close()
{
    m_file.close();
}

bool FlashBackupReader::open(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return read(file.readAll());
}

bool FlashBackupReader::read(const QByteArray &content)
{
    m_lines.clear();
    for (QByteArray l : content.split('\n')) {
        if (l.endsWith('\r'))
            l.chop(1);
        m_lines << QString::fromUtf8(l);
    }
    return true;
}

bool FlashBackupReader::find(const QString &section, const std::function<bool(const QString &)> &take, int keyLength,
                             QString *value) const
{
    int i = m_lines.indexOf(section);
    if (i < 0)
        return false;
    for (++i; i < m_lines.size(); ++i) {
        const QString &l = m_lines.at(i);
        if (l.contains(QLatin1Char('[')) && l.contains(QLatin1Char(']')))
            return false;
        if (take(l)) {
            if (value)
                *value = l.right(qMax(0, l.size() - keyLength - 1));
            return true;
        }
    }
    return false;
}

bool FlashBackupReader::keyString(const QString &section, const QString &key, QString *value) const
{
    return find(section, [&key](const QString &l) { return l.contains(key); }, key.size(), value);
}

int FlashBackupReader::keyInt(const QString &section, const QString &key) const
{
    QString value;
    if (!keyString(section, key, &value))
        return -1;
    bool ok = false;
    const int n = value.toInt(&ok, 10);
    return ok ? n : 0;
}

QByteArray FlashBackupReader::flashData(const QString &section, int capacity) const
{
    QString value;
    const auto isData = [](const QString &l) {
        return l.contains(QLatin1String("FlashData")) && !l.contains(QLatin1String("LenOfFlashData"));
    };
    if (!find(section, isData, 9, &value))
        return QByteArray();
    QByteArray out;
    for (const QString &piece : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (out.size() >= capacity)
            break;
        out.append(char(piece.toInt() & 0xFF));
    }
    return out;
}
