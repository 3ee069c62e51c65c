#include "GeneralRequest.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"

#include <QVarLengthArray>

namespace GeneralRequest {

std::optional<QByteArray> send(const GeneralTask &task, quint16 op, const QByteArray &data, unsigned int echo,
                               unsigned int timeoutMs, unsigned int checkBits)
{
    if (data.size() > BusFrame::kMaxStandardData)
        return std::nullopt;
    QVarLengthArray<unsigned char, 256> bytes(qMax(1, int(data.size())));
    for (int i = 0; i < data.size(); ++i)
        bytes[i] = quint8(data.at(i));
    if (!gl_socket.getCmdResult(quint8(11 + data.size()), op, quint8(task.subnet), quint8(task.device), bytes.data(),
                                unsigned(data.size()), echo, BusTimeout::StandardTries, timeoutMs, checkBits))
        return std::nullopt;
    return gl_socket.reply().data();
}

} // namespace GeneralRequest
