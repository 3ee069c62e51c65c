#pragma once

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>

#include <functional>
#include <optional>

namespace voqtest {

// In-process bus devices for unit tests, without sockets or the python
// simulator: installed on a link (gl_socket by default), it answers the
// link's frames from handlers registered per device and operation code.
// Requests still go through the real engine (worker thread, queue, checks).
class FakeBusLink
{
public:
    // Gets a request's data bytes; returns the reply data, or nothing for silence.
    using Handler = std::function<std::optional<QByteArray>(const QByteArray &data)>;

    explicit FakeBusLink(BroadcastSocket &link = gl_socket);
    ~FakeBusLink();

    void addDevice(quint8 subnet, quint8 device, quint16 type);
    // Answers op with op + 1 from that device.
    void on(quint8 subnet, quint8 device, quint16 op, Handler handler);
    void reply(quint8 subnet, quint8 device, quint16 op, const QByteArray &data);

    // Every frame the link transmitted, in order.
    QList<QByteArray> sent() const;

private:
    QList<QByteArray> respond(const QByteArray &frame);

    struct Device {
        quint16 type = 0;
        QHash<quint16, Handler> handlers;
    };
    BroadcastSocket &m_link;
    mutable QMutex m_lock;
    QHash<quint16, Device> m_devices;   // key subnet << 8 | device
    QList<QByteArray> m_sent;
};

} // namespace voqtest
