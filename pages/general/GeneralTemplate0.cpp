#include "GeneralTemplate0.h"

GeneralTemplate0::GeneralTemplate0(QWidget *parent)
    : GeneralPageBase(staticMetaObject, parent)
{
}
