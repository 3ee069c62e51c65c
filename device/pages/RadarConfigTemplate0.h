#pragma once

#include "core/tasks/MyDialog.h"

#include <QTimer>

// The "Radar Config" page of the radar sensors, in its first form: it keeps
// the sensor's live target report alive while the page is shown. Showing
// the page (refresh) sends one keep-alive request and repeats it every 10 s
// until the window leaves the page (slotsLeaveRadarConfig). The detection
// settings come with the logic-page family.
class RadarConfigTemplate0 : public MyDialog
{
    Q_OBJECT
public:
    explicit RadarConfigTemplate0(QWidget *parent = nullptr);

    void refresh() override;
    bool keepAliveActive() const { return m_keepAlive.isActive(); }

    static constexpr int kKeepAliveMs = 10000;

public slots:
    virtual void slotsLeaveRadarConfig();

protected slots:
    void slotsAlive();

protected:
    // One keep-alive request (operation 0x2024, selector 0xF3), sent without
    // waiting for a reply.
    virtual void sendKeepAlive();

private:
    QTimer m_keepAlive;
};
