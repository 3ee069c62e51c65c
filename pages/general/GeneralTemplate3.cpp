#include "GeneralTemplate3.h"

#include "GeneralPageTeardown.h"

#include "KeyConfigurationGroup.h"
#include "ManualProgrammingGroup.h"

GeneralTemplate3::GeneralTemplate3(QWidget *parent)
    : GeneralPageBase(staticMetaObject, parent)
    , m_manual(new ManualProgrammingGroup(this, TaskSaveManualProgramming))
    , m_keys(new KeyConfigurationGroup(this, TaskSaveKeyConfiguration))
{
    addGroup(m_manual);
    addGroup(m_keys);
}

GeneralTemplate3::~GeneralTemplate3()
{
    GeneralPageTeardown::detachEdits(this);
}
