#pragma once

#include "core/tasks/MyDialog.h"

// Flash restore of a device. The restore itself comes with the bus tools;
// this form only opens and closes.
class MenuRestoreDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit MenuRestoreDlg(QWidget *parent = nullptr);
};
