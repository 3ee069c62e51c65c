#pragma once

#include "ChannelSettingDlg.h"

// "Protection Delay": whole minutes 0-60 on a scroll bar; 0xF041.
class ChannelProtectionDelayDlg : public ChannelSettingDlg
{
    Q_OBJECT
public:
    explicit ChannelProtectionDelayDlg(QWidget *parent = nullptr);

protected:
    QString initialValue(int row, int channel) const override;
    int pageColumn() const override { return 4; }
    void openEditor(int row) override;
    int deviceValue(const QString &text) const override { return text.trimmed().toInt(); }
};
