#pragma once

#include "ChannelPageBase.h"

// The "Channel" tab of relay modules and room control units: remark, load
// type, switch-on delay and protection delay of each channel of the picked
// area, with the limits read on the 0-10 V module; buttons shown by the
// device's type and firmware.
class ChannelTemplate0 : public ChannelPageBase
{
    Q_OBJECT
public:
    explicit ChannelTemplate0(QWidget *parent = nullptr);

    QString helpText() const override;
    QPushButton *button(const char *name) const;

    bool isLowestHighestLimit() const;
    bool isNewProtocolSwitchOndelay() const;
    bool isChannel8Limit() const;
    bool isAutoRelease() const;

public slots:
    void setDlgChanged() override;
    void pushButtonLoadType_clicked();
    void pushButtonLowestLimit_clicked();
    void pushButtonHighestLimit_clicked();
    void pushButtonChannel8Limit_clicked();
    void pushButtonDelaySwitchOn_clicked();
    void pushButtonDelayProtection_clicked();
    void pushButtonAutoRelease_clicked();
};
