#pragma once

#include "GeneralPageBase.h"

// The General page of every device type without one of its own: the
// framework alone (device, firmware, address, comment, MAC, address change).
class GeneralTemplate0 : public GeneralPageBase
{
    Q_OBJECT
public:
    explicit GeneralTemplate0(QWidget *parent = nullptr);
};
