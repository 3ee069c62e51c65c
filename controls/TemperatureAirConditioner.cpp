#include "TemperatureAirConditioner.h"

#include "core/Globals.h"

TemperatureAirConditioner::TemperatureAirConditioner(QWidget *parent)
    : AcPanelBase(parent)
{
    buildLook();
}

void TemperatureAirConditioner::setDeviceInfo(int subnet, int device, unsigned int ac)
{
    if (subnet != subnetId || device != deviceId || ac != acNo) {
        bumpIdentity();
        setStateKnown(false);
    }
    subnetId = subnet;
    deviceId = device;
    acNo = ac;
}

void TemperatureAirConditioner::updateACStatus()
{
    setStateKnown(true);
    AcPanelBase::updateACStatus();
}

void TemperatureAirConditioner::setStatus(const AcStatus &status)
{
    applyRead(status, identityGeneration());
}

void TemperatureAirConditioner::setACStatus()
{
    if (acNo == 0)
        return;
    QByteArray data = AcRecords::encodeControl(*this, quint8(acNo - 1));
    gl_socket.sendCommand(quint8(11 + data.size()), AcOp::Control, quint8(subnetId), quint8(deviceId),
                          reinterpret_cast<unsigned char *>(data.data()), uint(data.size()));
}

void TemperatureAirConditioner::takeFrame(const Frame &frame)
{
    const auto match = AcRecords::matchGatewayFrame(frame.op, frame.length, frame.data, acNo);
    if (!match || !AcRecords::decodeStatusRecord(frame.data, match->offset, *this))
        return;
    ClimateMirror::writeAcState(gl_backupSqlite3db, subnetId, deviceId, match->channel, *this);
    setStateKnown(true);
    AcPanelBase::updateACStatus();
}
