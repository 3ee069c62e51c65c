#pragma once

#include "LogicPageBase.h"

// The "Logic" tab of the thermostat and air-conditioner panels: 32 logics
// of 12-byte records with an enable byte, one time point and weekdays; no
// flags, relation, delay or "Set Function". The live status is the panel's
// clock; a command read that times out names the command.
class LogicTemplate2 : public LogicPageBase
{
    Q_OBJECT
public:
    explicit LogicTemplate2(QWidget *parent = nullptr);
};
