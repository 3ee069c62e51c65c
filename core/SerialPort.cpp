#include "SerialPort.h"

SerialPort::SerialPort(QObject *parent)
    : QObject(parent)
{
}

SerialPort::~SerialPort() = default;

void SerialPort::closePort()
{
}
