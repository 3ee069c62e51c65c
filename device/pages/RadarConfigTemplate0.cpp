#include "RadarConfigTemplate0.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"

#include <QLabel>
#include <QVBoxLayout>

RadarConfigTemplate0::RadarConfigTemplate0(QWidget *parent)
    : MyDialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *note = new QLabel(tr("The radar sensor reports its targets while this page is shown."), this);
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);

    m_keepAlive.setInterval(kKeepAliveMs);
    connect(&m_keepAlive, &QTimer::timeout, this, &RadarConfigTemplate0::slotsAlive);
}

void RadarConfigTemplate0::refresh()
{
    sendKeepAlive();
    m_keepAlive.start();
}

void RadarConfigTemplate0::slotsLeaveRadarConfig()
{
    m_keepAlive.stop();
}

void RadarConfigTemplate0::slotsAlive()
{
    sendKeepAlive();
}

void RadarConfigTemplate0::sendKeepAlive()
{
    unsigned char data[1] = {0xF3};
    gl_socket.sendCommand(12, 0x2024, static_cast<unsigned char>(subnetId), static_cast<unsigned char>(deviceId),
                          data, 1);
}
