#include "GeneralTemplate34.h"

#include "GeneralPageTeardown.h"

#include "BellRelayGroup.h"

GeneralTemplate34::GeneralTemplate34(QWidget *parent)
    : GeneralPageBase(staticMetaObject, parent)
    , m_bell(new BellRelayGroup(this, TaskSaveBellRelay))
{
    addGroup(m_bell);
}

GeneralTemplate34::~GeneralTemplate34()
{
    GeneralPageTeardown::detachEdits(this);
}
