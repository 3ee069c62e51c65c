#include "GeneralTemplate1.h"

#include "ManualProgrammingGroup.h"

GeneralTemplate1::GeneralTemplate1(QWidget *parent)
    : GeneralPageBase(staticMetaObject, parent)
    , m_manual(new ManualProgrammingGroup(this, TaskSaveManualProgramming))
{
    addGroup(m_manual);
}
