#include "BroadcastSocket.h"

BroadcastSocket::BroadcastSocket(QObject *parent)
    : QObject(parent)
{
}

BroadcastSocket::~BroadcastSocket() = default;

void BroadcastSocket::setId(int subId, int devId)
{
    m_subId = static_cast<quint8>(subId & 0xFF);
    m_devId = static_cast<quint8>(devId & 0xFF);
}

void BroadcastSocket::closeSocket()
{
}
