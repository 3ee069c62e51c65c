#include "GeneralTemplate2.h"

#include "GeneralPageTeardown.h"

#include "DimmingModeTable.h"
#include "ManualProgrammingGroup.h"
#include "WorkingStatusGroup.h"

namespace {
const GeneralGate kOlderTypes = GeneralGate::types({7092, 7094});
} // namespace

GeneralGate GeneralTemplate2::dimmingGate()
{
    return !(kOlderTypes && GeneralGate::below(2.0f));
}

GeneralGate GeneralTemplate2::statusGate()
{
    return !(kOlderTypes && GeneralGate::below(2.05f));
}

GeneralTemplate2::GeneralTemplate2(QWidget *parent)
    : GeneralPageBase(staticMetaObject, parent)
    , m_manual(new ManualProgrammingGroup(this, TaskSaveManualProgramming))
    , m_dimming(new DimmingModeTable(this, TaskSaveDimmingSetting))
    , m_status(new WorkingStatusGroup(this, TaskReadWorkingStatus))
{
    m_dimming->setGate(dimmingGate());
    m_status->setGate(statusGate());
    addGroup(m_manual);
    addGroup(m_dimming);
    addGroup(m_status);
}

bool GeneralTemplate2::isDimmingSetting() const
{
    return dimmingGate().open(gateContext());
}

bool GeneralTemplate2::isWorkingStatus() const
{
    return statusGate().open(gateContext());
}

GeneralTemplate2::~GeneralTemplate2()
{
    GeneralPageTeardown::detachEdits(this);
}
