#pragma once

#include "ChannelSettingDlg.h"

// "Switch On Delay": seconds and tenths; one byte per channel (at most
// 25.0 s) or, from the firmware that speaks it, two (at most 6553.0 s);
// 0xF04F.
class ChannelSwitchOnDelayDlg : public ChannelSettingDlg
{
    Q_OBJECT
public:
    explicit ChannelSwitchOnDelayDlg(QWidget *parent = nullptr);
    bool isNewProtocolSwitchOndelay() const;
    static int getSwitchDelayValue(const QString &text);

protected:
    QString initialValue(int row, int channel) const override;
    int pageColumn() const override { return 3; }
    void openEditor(int row) override;
    QString editorText(const QString &value) override;
    int deviceValue(const QString &text) const override { return getSwitchDelayValue(text); }
    bool sixteenBit() const override { return isNewProtocolSwitchOndelay(); }
};
