#include "core/records/GatewayServerRecords.h"

#include "core/records/RemarkField.h"

#include <QStringList>

namespace GatewayServerRecords {

namespace {
quint8 at(const QByteArray &data, int k) { return quint8(data.at(k)); }
} // namespace

QByteArray serverInformationRequest()
{
    return QByteArray(1, char(kServerRead));
}

std::optional<quint8> serverResult(const QByteArray &replyData)
{
    if (replyData.size() < 2)
        return std::nullopt;
    return at(replyData, 1);
}

std::optional<ServerInformation> parseServerInformation(const QByteArray &replyData)
{
    if (replyData.size() < 13 || at(replyData, 1) != kSuccess)
        return std::nullopt;
    ServerInformation info;
    info.address = QString::asprintf("%d.%d.%d.%d", at(replyData, 2), at(replyData, 3), at(replyData, 4),
                                     at(replyData, 5));
    info.port = quint16(at(replyData, 6) << 8 | at(replyData, 7));
    info.password = QString::fromLatin1(replyData.mid(8, kPasswordBytes));
    info.mode = at(replyData, 12);
    return info;
}

QByteArray ipv4Bytes(const QString &address)
{
    QByteArray out(4, '\0');
    if (address.isEmpty())
        return out;
    const QStringList parts = address.split(QLatin1Char('.'));
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        out[i] = char(parts.at(i).trimmed().toInt() & 0xFF);
    return out;
}

QByteArray serverInformationWrite(const QString &address, quint16 port, const QString &password, quint8 mode)
{
    QByteArray data(1, char(kServerWrite));
    data += ipv4Bytes(address);
    data += char(port >> 8);
    data += char(port & 0xFF);
    data += password.left(kPasswordBytes).toLatin1().leftJustified(kPasswordBytes, '\0', true);
    data += char(mode);
    return data;
}

bool serverWriteAccepted(const QByteArray &replyData)
{
    return replyData.size() >= 2 && at(replyData, 1) == kSuccess;
}

QByteArray domainNameRequest()
{
    return QByteArray() + char(kDomainRead) + char(kDomainIndex);
}

QString domainFromReply(const QByteArray &replyData)
{
    if (replyData.size() < 3)
        return QString();
    const int from = at(replyData, 2) == kSuccess ? 3 : 2;
    const QByteArray field = replyData.mid(from, kDomainBytes);
    return utf8FieldText(reinterpret_cast<const unsigned char *>(field.constData()), field.size());
}

QByteArray domainNameWrite(const QString &domain)
{
    return QByteArray() + char(kDomainWrite) + char(kDomainIndex) + utf8Field(domain, kDomainBytes);
}

bool domainWriteAccepted(const QByteArray &replyData)
{
    return replyData.size() >= 3 && at(replyData, 2) == kSuccess;
}

} // namespace GatewayServerRecords
