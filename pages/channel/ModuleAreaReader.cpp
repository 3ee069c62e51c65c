#include "ModuleAreaReader.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusTimeouts.h"
#include "core/bus/DeviceInfo.h"
#include "core/Globals.h"
#include "core/records/ModuleRecords.h"

#include <QVarLengthArray>

namespace ModuleRequest {

std::optional<QByteArray> send(int subnet, int device, quint16 op, const QByteArray &data, unsigned int echo)
{
    if (data.size() > BusFrame::kMaxStandardData)
        return std::nullopt;
    QVarLengthArray<unsigned char, 256> bytes(qMax(1, int(data.size())));
    for (int i = 0; i < data.size(); ++i)
        bytes[i] = quint8(data.at(i));
    if (!gl_socket.getCmdResult(quint8(11 + data.size()), op, quint8(subnet), quint8(device), bytes.data(),
                                unsigned(data.size()), echo, BusTimeout::StandardTries, BusTimeout::Standard,
                                0xFFFFFFFFu))
        return std::nullopt;
    return gl_socket.reply().data();
}

bool succeeded(const std::optional<QByteArray> &reply)
{
    return reply && !reply->isEmpty() && quint8(reply->at(0)) == 0xF8;
}

} // namespace ModuleRequest

bool ModuleAreaReader::readSystemConfiguration(QStringList &config) const
{
    return getSysConfig(m_subnet, m_device, config);
}

bool ModuleAreaReader::readRemark(int index, quint16 op, QString &text) const
{
    const auto reply = ModuleRequest::send(m_subnet, m_device, op, QByteArray(1, char(quint8(index))), 1);
    if (!reply)
        return false;
    text = ModuleRecords::remarkFromReply(*reply);
    return true;
}
