#pragma once

#include "core/tasks/MyDialog.h"

class QLineEdit;
class QPushButton;

// "Edit Subnet ID And Device ID": the tool's own bus address (settings
// group "address", keys "subId" and "devId"). The fields clamp like every
// ID field (above 255 shows 255, an emptied field 0); Ok stores both texts
// as typed, makes the link use their values (low 8 bits; a text that is not
// a number gives 0) and accepts. Cancel changes nothing.
class ConfigIdDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit ConfigIdDlg(QWidget *parent = nullptr);

    QLineEdit *subnetEdit = nullptr;
    QLineEdit *deviceEdit = nullptr;
    QPushButton *pushButtonOk = nullptr;
    QPushButton *pushButtonCancel = nullptr;

public slots:
    void pushButtonOk_clicked();
};
