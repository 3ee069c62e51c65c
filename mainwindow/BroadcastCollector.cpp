#include "BroadcastCollector.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/tasks/TaskHost.h"

namespace BroadcastCollector {

void collect(quint16 opCode, unsigned int silenceMs, const std::function<bool()> &keepGoing,
             const AnswerHandler &onAnswer)
{
    // The header the answers are checked against, kept here: a send from
    // the GUI thread meanwhile changes the link's own send buffer.
    quint8 request[25] = {};
    request[16] = BusFrame::kStandardMinLength;
    request[17] = gl_socket.subId();
    request[18] = gl_socket.devId();
    request[19] = quint8(BusFrame::kToolDeviceType >> 8);
    request[20] = quint8(BusFrame::kToolDeviceType & 0xFF);
    request[21] = quint8(opCode >> 8);
    request[22] = quint8(opCode & 0xFF);
    request[23] = 0xFF;
    request[24] = 0xFF;

    gl_socket.resetRecvBuff();
    gl_socket.sendCommand(BusFrame::kStandardMinLength, opCode, 0xFF, 0xFF, nullptr, 0);
    const auto answers = [&request](const quint8 *buf, qint64 len) {
        return BroadcastSocket::checkFrame(kCheckBits, request, buf, len);
    };
    while (keepGoing() && !TaskHost::stopRequested()) {
        if (!gl_socket.waitFor(answers, silenceMs))
            return;
        onAnswer(gl_socket.reply());
    }
}

} // namespace BroadcastCollector
