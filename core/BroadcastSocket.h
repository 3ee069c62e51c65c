#pragma once

#include <QObject>
#include <QtGlobal>

// The one bus link of the application and its signal hub.
// This first form carries the tool's own bus address; the transport, the
// frames and the request engine are added on top of it.
class BroadcastSocket : public QObject
{
    Q_OBJECT
public:
    explicit BroadcastSocket(QObject *parent = nullptr);
    ~BroadcastSocket() override;

    // The tool's own subnet and device ID on the bus, each cut to 8 bits.
    void setId(int subId, int devId);
    quint8 subId() const { return m_subId; }
    quint8 devId() const { return m_devId; }

    // Closes the socket, if one is open. Called at shutdown before the
    // application object dies.
    void closeSocket();

private:
    quint8 m_subId = 0;
    quint8 m_devId = 0;
};
