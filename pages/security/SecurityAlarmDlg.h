#pragma once

#include "SecurityTargetPage.h"

// "Alarm": per alarm kind of an area, the targets the module sends when
// that alarm goes off.
class SecurityAlarmDlg : public SecurityTargetPage
{
    Q_OBJECT
public:
    explicit SecurityAlarmDlg(QWidget *parent = nullptr);
};
