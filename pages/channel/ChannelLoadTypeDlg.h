#pragma once

#include "ChannelSettingDlg.h"

// "Load Type": names from tbl_mode_data (type 3) in a combo box; 0xF014.
class ChannelLoadTypeDlg : public ChannelSettingDlg
{
    Q_OBJECT
public:
    explicit ChannelLoadTypeDlg(QWidget *parent = nullptr);
    // The stored code of a load-type name, shown or stored; 0 ("Undefined")
    // when unknown.
    static int getLoadType(const QString &name);

protected:
    QString initialValue(int row, int channel) const override;
    int pageColumn() const override { return 2; }
    void openEditor(int row) override;
    int deviceValue(const QString &text) const override { return getLoadType(text); }
};
