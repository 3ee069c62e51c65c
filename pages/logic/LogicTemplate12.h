#pragma once

#include "LogicPageBase.h"

// The "Logic" tab of the three-relay module (type 0x803B, firmware 1.05 and
// later): 32 logics of 30-byte records, relays 1-3, flags A and B, a time
// window and weekdays; the command editor offers the UPB types.
class LogicTemplate12 : public LogicPageBase
{
    Q_OBJECT
public:
    explicit LogicTemplate12(QWidget *parent = nullptr);
};
