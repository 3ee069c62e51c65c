#include "GeneralTemplate11.h"

#include "GeneralPageTeardown.h"

#include "WindSpeedUnitGroup.h"

GeneralTemplate11::GeneralTemplate11(QWidget *parent)
    : GeneralPageBase(staticMetaObject, parent)
    , m_wind(new WindSpeedUnitGroup(this, TaskSaveWindSpeedUnit))
{
    addGroup(m_wind);
}

GeneralTemplate11::~GeneralTemplate11()
{
    GeneralPageTeardown::detachEdits(this);
}
