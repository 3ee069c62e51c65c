#pragma once

#include "core/tasks/MyDialog.h"

// Address manager. addressChanged is false at construction; the dialog's
// address-change tasks set it once they changed device addresses, and the
// main window reads it after the dialog closed (whatever its result).
class ManageAddressDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit ManageAddressDlg(QWidget *parent = nullptr);

    bool addressChanged = false;
};
