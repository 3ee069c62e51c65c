#pragma once

#include "ChannelPageBase.h"

// The "Channel" tab of dimmer modules and the 48-channel DMX controller:
// remark, load type and lowest and highest limits of each channel of the
// picked area; on the DMX controller the limits may show on a 0-255 scale
// (the choice its General page stores) and "Patch..." is offered.
class ChannelTemplate1 : public ChannelPageBase
{
    Q_OBJECT
public:
    explicit ChannelTemplate1(QWidget *parent = nullptr);

    QString helpText() const override;
    QPushButton *button(const char *name) const;

public slots:
    void setDlgChanged() override;
    void pushButtonLoadType_clicked();
    void pushButtonLowestLimit_clicked();
    void pushButtonHighestLimit_clicked();
    void pushButtonPatch_clicked();

protected:
    void beforeRead() override;
};
