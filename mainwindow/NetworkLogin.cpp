#include "NetworkLogin.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusFrame.h"
#include "core/Config.h"
#include "core/Globals.h"

#include <QCoreApplication>
#include <QThread>
#include <QVector>

#include <atomic>

namespace NetworkLogin {

const char kMachineIdKey[] = "machineUniqueId";
const char kNotRunSource[] = QT_TRANSLATE_NOOP("VOQNodescout", "Login Not Run (Another Task Was Running)");

namespace {

std::atomic<MachineIdSource> s_machineIdSource{nullptr};

QString translated(const char *source)
{
    return QCoreApplication::translate("VOQNodescout", source);
}

// The tool's own address byte from a decimal text (low 8 bits).
char addressByte(const QString &text)
{
    return char(text.trimmed().toInt(nullptr, 10) & 0xFF);
}

bool isLetterOrDigit(uint c)
{
    if (c <= 0x7F)
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return QChar::isLetterOrNumber(c);
}

// A raw reply: at least minSize bytes, 0xCC 0xCC, the CRC over every byte
// before the last two, the reply operation at offsets 4 and 5.
std::optional<int> replyCode(const quint8 *buf, qint64 len, int minSize, quint16 op, int resultOffset)
{
    if (!buf || len < minSize || len > BusFrame::kBufferSize)
        return std::nullopt;
    if (buf[0] != 0xCC || buf[1] != 0xCC)
        return std::nullopt;
    if (buf[4] != quint8(op >> 8) || buf[5] != quint8(op & 0xFF))
        return std::nullopt;
    const quint16 crc = BusFrame::crc16(buf, len - 2);
    if (buf[len - 2] != quint8(crc >> 8) || buf[len - 1] != quint8(crc & 0xFF))
        return std::nullopt;
    return int(buf[resultOffset]);
}

} // namespace

QByteArray passwordField(const QString &password)
{
    QByteArray field = password.toUtf8().left(4);
    field.append(QByteArray(4 - field.size(), '\0'));
    return field;
}

QByteArray macField(const QString &mac)
{
    QByteArray field(8, '\0');
    const QStringList groups = mac.split(QLatin1Char('-'));
    for (int i = 0; i < groups.size() && i < 8; ++i) {
        const QString g = groups.at(i).trimmed();
        if (g.size() != 2)
            continue;
        bool ok = false;
        const uint v = g.toUInt(&ok, 16);
        if (ok)
            field[i] = char(v);
    }
    return field;
}

QByteArray computerIdField(const QString &id)
{
    QByteArray field;
    for (uint c : id.toUcs4()) {
        if (field.size() >= ComputerIdSize)
            break;
        if (isLetterOrDigit(c))
            field.append(char(c & 0xFF));
    }
    field.append(QByteArray(ComputerIdSize - field.size(), '\0'));
    return field;
}

QByteArray gatewayRequest(const QString &password, const QString &mac)
{
    QByteArray payload;
    payload.append('\0');
    payload.append(passwordField(password));
    payload.append(macField(mac));
    payload.append(QByteArray(2, '\0'));
    return BusFrame::buildRaw(GatewayRequestOp, payload);
}

QByteArray serverRequest(const QString &password, const QString &mac, const QString &subId, const QString &devId,
                         const QString &computerId)
{
    QByteArray payload;
    payload.append(char(0x01));
    payload.append('\0');
    payload.append(passwordField(password));
    payload.append(macField(mac));
    payload.append(addressByte(subId));
    payload.append(addressByte(devId));
    payload.append(computerIdField(computerId));
    return BusFrame::buildRaw(ServerRequestOp, payload);
}

std::optional<int> gatewayReplyCode(const quint8 *buf, qint64 len)
{
    return replyCode(buf, len, GatewayReplyMinSize, GatewayReplyOp, GatewayResultOffset);
}

std::optional<int> serverReplyCode(const quint8 *buf, qint64 len)
{
    return replyCode(buf, len, ServerReplyMinSize, ServerReplyOp, ServerResultOffset);
}

bool gatewaySuccess(std::optional<int> code)
{
    return code && *code == 1;
}

bool serverSuccess(std::optional<int> code)
{
    return code && *code == 0;
}

const char *gatewayStatusSource(std::optional<int> code)
{
    switch (code.value_or(-1)) {
    case 1: return QT_TRANSLATE_NOOP("VOQNodescout", "Success");
    case 2: return QT_TRANSLATE_NOOP("VOQNodescout", "A2 Trigger A4");
    case 3: return QT_TRANSLATE_NOOP("VOQNodescout", "Password Error");
    case 4: return QT_TRANSLATE_NOOP("VOQNodescout", "MAC Error");
    case 5: return QT_TRANSLATE_NOOP("VOQNodescout", "MAC And Password Error");
    case 6: return QT_TRANSLATE_NOOP("VOQNodescout", "Full");
    default: return QT_TRANSLATE_NOOP("VOQNodescout", "Failed To Connect IPPORT");
    }
}

const char *serverStatusSource(std::optional<int> code)
{
    switch (code.value_or(-1)) {
    case 0: return QT_TRANSLATE_NOOP("VOQNodescout", "Success");
    case 1: return QT_TRANSLATE_NOOP("VOQNodescout", "MAC Error");
    case 2: return QT_TRANSLATE_NOOP("VOQNodescout", "IPPORT Offline");
    case 3: return QT_TRANSLATE_NOOP("VOQNodescout", "Password Error");
    case 4: return QT_TRANSLATE_NOOP("VOQNodescout", "Firmware Version Too Low");
    default: return QT_TRANSLATE_NOOP("VOQNodescout", "Failed To Connect Server");
    }
}

void setMachineIdSource(MachineIdSource source)
{
    s_machineIdSource = source;
}

QString computerIdentifier()
{
    const QString key = QLatin1String(kMachineIdKey);
    QString id;
    getRegKey(key, id);
    if (!id.isEmpty())
        return id;
    const MachineIdSource source = s_machineIdSource.load();
    id = source ? source() : MachineInfo::machineUniqueId();
    if (!id.isEmpty())
        setRegKey(key, id);
    return id;
}

Settings Settings::current()
{
    Settings s;
    s.netStyle = gl_net_style;
    s.password = gl_password;
    s.mac = gl_ip_port_mac;
    s.subId = gl_subId;
    s.devId = gl_devId;
    return s;
}

TaskInput Settings::toTaskInput() const
{
    return TaskInput()
        .set(QStringLiteral("netStyle"), netStyle)
        .set(QStringLiteral("password"), password)
        .set(QStringLiteral("mac"), mac)
        .set(QStringLiteral("subId"), subId)
        .set(QStringLiteral("devId"), devId);
}

Settings Settings::fromTaskInput(const TaskInput &input)
{
    Settings s;
    s.netStyle = input.number(QStringLiteral("netStyle"), -1);
    s.password = input.string(QStringLiteral("password"));
    s.mac = input.string(QStringLiteral("mac"));
    s.subId = input.string(QStringLiteral("subId"));
    s.devId = input.string(QStringLiteral("devId"));
    return s;
}

Outcome run(const Settings &settings)
{
    Outcome out;
    bool gateway = false;
    QByteArray request;
    switch (settings.netStyle) {
    case 0:
        out.report = true;
        out.ok = true;
        out.text = translated("Success");
        return out;
    case 1:
        request = serverRequest(settings.password, settings.mac, settings.subId, settings.devId, computerIdentifier());
        break;
    case 2:
        gateway = true;
        request = gatewayRequest(settings.password, settings.mac);
        break;
    default:
        return out;
    }

    QThread *self = QThread::currentThread();
    for (int attempt = 0; attempt < MaxTries; ++attempt) {
        if (self->isInterruptionRequested())
            break;
        gl_socket.resetRecvBuff();
        gl_socket.send(reinterpret_cast<quint8 *>(request.data()), request.size());
        ++out.sends;
        std::optional<int> code;
        gl_socket.waitFor([&](const quint8 *buf, qint64 len) {
            code = gateway ? gatewayReplyCode(buf, len) : serverReplyCode(buf, len);
            return code.has_value();
        }, ReplyWaitMs);
        if (code) {
            out.code = code;
            break;
        }
    }
    // The request held the password: leave no copy behind.
    request.fill('\0');

    out.report = true;
    out.ok = gateway ? gatewaySuccess(out.code) : serverSuccess(out.code);
    out.text = translated(gateway ? gatewayStatusSource(out.code) : serverStatusSource(out.code));
    return out;
}

bool PendingLogin::request(bool taskRunning)
{
    if (!taskRunning) {
        m_pending = false;
        return true;
    }
    m_pending = true;
    return false;
}

PendingLogin::Action PendingLogin::taskEnded(bool otherBusWork)
{
    if (!m_pending)
        return Action::None;
    m_pending = false;
    return otherBusWork ? Action::NotRun : Action::Start;
}

} // namespace NetworkLogin
