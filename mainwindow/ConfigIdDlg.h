#pragma once

#include "core/tasks/MyDialog.h"

class QSpinBox;

// The tool's own bus address (settings group "address", keys "subId" and
// "devId"). OK stores both, makes the link use them and accepts.
class ConfigIdDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit ConfigIdDlg(QWidget *parent = nullptr);

    QSpinBox *subnetSpin = nullptr;
    QSpinBox *deviceSpin = nullptr;

public slots:
    void onOk();
};
