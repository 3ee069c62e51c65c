#include "LogicProtocol.h"

#include "core/Globals.h"
#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusTimeouts.h"
#include "core/records/RemarkField.h"

#include <QVarLengthArray>

using Outcome = LogicProtocol::Outcome;

namespace {
constexpr int kText = 20;
constexpr quint8 kOk = 0xF8;

Outcome resultAt(const QByteArray &reply, int at)
{
    return reply.size() > at && quint8(reply.at(at)) == kOk ? Outcome::Ok : Outcome::Failed;
}

QByteArray indexed(quint8 selector, int logic)
{
    QByteArray data;
    data.append(char(selector));
    data.append(char(quint8(logic - 1)));
    return data;
}
} // namespace

MuxLogicProtocol::MuxLogicProtocol(int subnet, int device, const LogicRecord::Layout &layout, int count, int keyOffset)
    : m_subnet(subnet)
    , m_device(device)
    , m_layout(layout)
    , m_count(count)
    , m_keyOffset(keyOffset)
{
}

bool MuxLogicProtocol::request(quint16 op, const QByteArray &data, unsigned echo, QByteArray &reply) const
{
    QVarLengthArray<unsigned char, 64> bytes(qMax(1, int(data.size())));
    for (int i = 0; i < data.size(); ++i)
        bytes[i] = quint8(data.at(i));
    if (!gl_socket.getCmdResult(quint8(11 + data.size()), op, quint8(m_subnet), quint8(m_device), bytes.data(),
                                unsigned(data.size()), echo, BusTimeout::StandardTries, BusTimeout::Standard,
                                0xFFFFFFFFu))
        return false;
    reply = gl_socket.reply().data();
    return true;
}

QString MuxLogicProtocol::textAt(const QByteArray &reply, int at)
{
    QByteArray field = reply.mid(at, kText);
    field.append(QByteArray(kText - field.size(), '\0'));
    return utf8FieldText(reinterpret_cast<const unsigned char *>(field.constData()), kText);
}

Outcome MuxLogicProtocol::readStatuses(QByteArray &statuses)
{
    statuses = QByteArray(m_count, '\0');
    QByteArray reply;
    if (!request(SettingOp, QByteArray(1, char(0x18)), 1, reply))
        return Outcome::TimeOut;
    if (resultAt(reply, 1) != Outcome::Ok || reply.size() < 2 + m_count)
        return Outcome::Failed;
    statuses = reply.mid(2, m_count);
    return Outcome::Ok;
}

Outcome MuxLogicProtocol::writeStatuses(const QByteArray &statuses)
{
    QByteArray data(1, char(0x19));
    data.append(statuses.left(m_count).leftJustified(m_count, '\0'));
    QByteArray reply;
    if (!request(SettingOp, data, 1, reply))
        return Outcome::TimeOut;
    return resultAt(reply, 1);
}

Outcome MuxLogicProtocol::readComment(int logic, QString &comment)
{
    QByteArray reply;
    if (!request(SettingOp, indexed(0x16, logic), 2, reply))
        return Outcome::TimeOut;
    if (resultAt(reply, 2) != Outcome::Ok)
        return Outcome::Failed;
    comment = textAt(reply, 3);
    return Outcome::Ok;
}

Outcome MuxLogicProtocol::writeComment(int logic, const QString &comment)
{
    QByteArray reply;
    if (!request(SettingOp, indexed(0x17, logic) + utf8Field(comment, kText), 2, reply))
        return Outcome::TimeOut;
    return resultAt(reply, 2);
}

Outcome MuxLogicProtocol::readCondition(int logic, LogicRecord::Condition &condition)
{
    QByteArray reply;
    if (!request(SettingOp, indexed(LogicRecord::kReadSelector, logic), 2, reply))
        return Outcome::TimeOut;
    return LogicRecord::decode(m_layout, reply, condition) == LogicRecord::ReadResult::Ok ? Outcome::Ok
                                                                                          : Outcome::Failed;
}

Outcome MuxLogicProtocol::writeCondition(int logic, const LogicRecord::Condition &condition)
{
    QByteArray reply;
    if (!request(SettingOp, LogicRecord::encode(m_layout, logic, condition), 2, reply))
        return Outcome::TimeOut;
    return resultAt(reply, 2);
}

Outcome MuxLogicProtocol::readLiveStatus(int logic, LogicRecord::LiveStatus &status)
{
    QByteArray reply;
    if (!request(SettingOp, indexed(LogicRecord::kLiveStatusSelector, logic), 2, reply))
        return Outcome::TimeOut;
    const auto decoded = LogicRecord::decodeLiveStatus(m_layout, reply);
    if (!decoded)
        return Outcome::Failed;
    status = *decoded;
    return Outcome::Ok;
}

Outcome MuxLogicProtocol::readFlagComment(int flag, QString &comment)
{
    QByteArray reply;
    if (!request(FlagCommentRead, QByteArray(1, char(quint8(flag))), 1, reply))
        return Outcome::TimeOut;
    if (resultAt(reply, 1) != Outcome::Ok)
        return Outcome::Failed;
    comment = textAt(reply, 2);
    return Outcome::Ok;
}

Outcome MuxLogicProtocol::writeFlagComment(int flag, const QString &comment)
{
    QByteArray reply;
    if (!request(FlagCommentWrite, QByteArray(1, char(quint8(flag))) + utf8Field(comment, kText), 1, reply))
        return Outcome::TimeOut;
    return resultAt(reply, 1);
}

Outcome MuxLogicProtocol::readCommand(int logic, int number, QByteArray &record)
{
    QByteArray data;
    data.append(char(quint8(commandKey(logic))));
    data.append(char(quint8(number)));
    QByteArray reply;
    if (!request(CommandRead, data, 2, reply))
        return Outcome::TimeOut;
    // No result byte: the entry follows the key.
    if (reply.size() < 9)
        return Outcome::Failed;
    record = reply.mid(1, 8);
    return Outcome::Ok;
}
