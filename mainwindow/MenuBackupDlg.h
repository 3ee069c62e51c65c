#pragma once

#include "core/tasks/MyDialog.h"

// Flash backup of a device. The backup itself comes with the bus tools;
// this form only opens and closes.
class MenuBackupDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit MenuBackupDlg(QWidget *parent = nullptr);
};
