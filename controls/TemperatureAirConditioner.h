#pragma once

#include "ClimatePanelBase.h"

// Live AC panel of a gateway's AC sub-device. It looks and reacts like the
// thermostat dialect of AirConditioner, but has no read of its own: its host
// reads the AC through the gateway and hands the record in (setStatus, or
// the public record members followed by updateACStatus). It always
// addresses the AC in the long form; acNo counts from 1 (the AC byte on the
// wire is acNo - 1), and 0 means no AC: nothing is sent and no frame taken.
class TemperatureAirConditioner : public AcPanelBase
{
    Q_OBJECT
public:
    explicit TemperatureAirConditioner(QWidget *parent = nullptr);

    void setDeviceInfo(int subnetId, int deviceId, unsigned int acNo);

    // The host filled the record: the panel now knows the AC's state and
    // redraws (in the GUI thread).
    void updateACStatus();
    // Hands a record read by the host (any thread) to the panel.
    void setStatus(const AcStatus &status);

    // Sends the current state as the long 0xE0EE control; fire-and-forget.
    void setACStatus();

protected:
    bool hasTarget() const override { return acNo > 0; }
    void sendChange() override { setACStatus(); }
    void takeFrame(const Frame &frame) override;
};
