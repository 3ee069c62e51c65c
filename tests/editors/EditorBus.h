#pragma once

// What the command-table editor tests share: the simulated bus with the
// link pointed at it, the frames the editors sent, and the wait for a save.

#include "BusSim.h"
#include "TestApp.h"

#include "core/Globals.h"
#include "core/bus/BroadcastSocket.h"
#include "core/tasks/MyDialog.h"

#include <QtTest>

namespace editortest {

// Starts the simulator with these devices and points gl_socket at it, with
// short time-outs.
inline bool startBus(voqtest::BusSim &sim, const QJsonArray &devices)
{
    voqtest::startCore();
    if (!sim.start(devices))
        return false;
    BroadcastSocket::setTimeoutScale(0.05);
    gl_host_ip = QStringLiteral("192.168.1.20");
    return sim.openLink(gl_socket);
}

// Every data part (hex) of the frames with this operation the tool sent.
inline QList<QByteArray> written(voqtest::BusSim &sim, quint16 op)
{
    QList<QByteArray> out;
    for (const QByteArray &frame : sim.frames(QStringLiteral("in"))) {
        if (frame.size() < 27)
            continue;
        if (quint16(quint8(frame[21]) << 8 | quint8(frame[22])) == op)
            out << frame.mid(25, quint8(frame[16]) - 11).toHex();
    }
    return out;
}

// Waits until the dialog's save has ended and its queued changes arrived.
inline bool waitIdle(MyDialog *dialog)
{
    if (!QTest::qWaitFor([dialog] { return !dialog->threadRunning(); }, 15000))
        return false;
    QTest::qWait(30);
    return true;
}

} // namespace editortest
