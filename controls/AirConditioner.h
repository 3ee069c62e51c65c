#pragma once

#include "ClimatePanelBase.h"

#include <QMutex>

#include <optional>

// Live control panel of one air conditioner of a bus device. It reads what
// the AC supports and its state in its owner's worker (getACStatus), follows
// the status frames the device sends on its own, sends every user change at
// once and mirrors capabilities and state into tbl_project_air_conditioner.
//
// Two wire dialects, chosen by the owner: thermostat (vrfMode 0; acNo is the
// AC's 0-based position in the device, 0 using the short requests) and VRF
// (vrfMode 1; acNo is the indoor-unit number, 0 = no unit).
class AirConditioner : public AcPanelBase
{
    Q_OBJECT
public:
    explicit AirConditioner(QWidget *parent = nullptr);

    int deviceType = 0;
    int vrfMode = 0;

    // Stores the identity; no traffic, no redraw. A changed identity makes
    // the panel forget the state it knew.
    void setDeviceInfo(int subnetId, int deviceId, unsigned int acNo, int deviceType, int vrfMode);

    // Reads capabilities and state (owner's worker thread). The panel's
    // record and display change only when every request succeeded.
    bool getACStatus();
    // Sends the current state. Thermostat: fire-and-forget, true. VRF: a
    // request in the worker thread, true when the device confirmed (and
    // with no unit chosen: nothing sent, true).
    bool setACStatus();

signals:
    // VRF dialect: the user changed something; the owner's worker is to call
    // setACStatus.
    void signalSetACStatus();

protected:
    bool isVrfDialect() const override { return vrfMode != 0; }
    bool hasTarget() const override { return vrfMode == 0 || acNo > 0; }
    void sendChange() override;
    void takeFrame(const Frame &frame) override;

private:
    AcStatus outgoingVrfState();

    QMutex m_outgoingLock;
    std::optional<AcStatus> m_outgoing;   // state at the last VRF change, for the worker's write
    bool readThermostat(int generation);
    bool readVrf(int generation);
    bool request(quint16 op, const QByteArray &data, unsigned int echo, unsigned int tries, unsigned int timeoutMs,
                 unsigned int checkBits, QByteArray &reply);
};
