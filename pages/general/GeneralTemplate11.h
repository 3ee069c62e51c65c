#pragma once

#include "GeneralPageBase.h"

class WindSpeedUnitGroup;

// General page of the weather station (type 32855): the framework with
// "Wind Speed Unit" (task 4). No firmware-dependent parts.
class GeneralTemplate11 : public GeneralPageBase
{
    Q_OBJECT
public:
    enum Task { TaskSaveWindSpeedUnit = 4 };

    explicit GeneralTemplate11(QWidget *parent = nullptr);
    ~GeneralTemplate11() override;

    WindSpeedUnitGroup *windSpeedUnit() const { return m_wind; }

private:
    WindSpeedUnitGroup *m_wind;
};
