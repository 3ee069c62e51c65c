#pragma once

#include "LogicPageBase.h"

// The "Logic" tab of the bus converter (type 0x8054): 32 logics of 20-byte
// records, flags A and B, one time point and weekdays, relation and delay;
// no relays and no "Set Function".
class LogicTemplate13 : public LogicPageBase
{
    Q_OBJECT
public:
    explicit LogicTemplate13(QWidget *parent = nullptr);
};
