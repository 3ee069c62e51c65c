#pragma once

#include "ClimatePanelBase.h"

class ThreadLabel;
class ThreadSlider;

// Live control panel of one floor heater of a bus device: power, set point
// and room temperature. Reads the set-point range and the status in its
// owner's worker (getFHStatus), follows the device's answers and status
// frames, sends each change at once as a Panel Control command and mirrors
// range and state into the floor-heater rows of tbl_project_air_conditioner.
// fhNo is the heater's 0-based position (0: short requests, plain Panel
// Control form; 1 and more: numbered requests, form prefixed with 35).
class FloorHeater : public ClimatePanelBase, public FhStatus
{
    Q_OBJECT
public:
    explicit FloorHeater(QWidget *parent = nullptr);

    unsigned int fhNo = 0;
    int deviceType = 0;

    ThreadSlider *setPointSlider = nullptr;
    ThreadLabel *roomTemperatureLabel = nullptr;
    ThreadLabel *powerLabel = nullptr;
    ThreadLabel *setPointLabel = nullptr;
    ThreadLabel *upLabel = nullptr;
    ThreadLabel *downLabel = nullptr;

    // Stores the identity; no traffic, no redraw. A changed identity makes
    // the panel forget the state it knew.
    void setDeviceInfo(int subnetId, int deviceId, unsigned int fhNo, int deviceType);
    void resetDlgCtrl();
    void updateFHStatus();
    // Reads range and status (owner's worker thread); the record and the
    // display change only when both reads succeeded.
    bool getFHStatus();
    void setFHStatus();          // Panel Control type 20, the power
    void setFHTemperature();     // Panel Control type 24, the set point

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void valueChanged(int value);
    void dataIsComming(quint8 *recvBuff, qint64 recvLength, QHostAddress addr);

private:
    void redraw();
    void sendPanelControl(quint8 type, quint8 value);
    bool request(quint16 op, QByteArray &reply);
};
