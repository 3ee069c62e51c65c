#include "GeneralTemplate10.h"

#include "GeneralPageTeardown.h"

#include "CurtainRoomOption.h"
#include "CurtainTestGroup.h"
#include "GeneralProjectMessages.h"

#include "core/widgets/ThreadLineEdit.h"

GeneralTemplate10::GeneralTemplate10(QWidget *parent)
    : GeneralPageBase(staticMetaObject, parent)
    , m_room(new CurtainRoomOption(this))
    , m_test(new CurtainTestGroup(this))
{
    addGroup(m_test);
    // "Success!" only once the app-project row is written too.
    setCommentSuccessShown(false);
}

void GeneralTemplate10::beforeRead(TaskInput &)
{
    m_room->refresh(subnetId, deviceId, deviceType);
}

bool GeneralTemplate10::commentPreCheck()
{
    return m_room->preCheck(commentEdit()->text());
}

void GeneralTemplate10::beforeTaskStart(int task)
{
    if (task == TaskSaveComment)
        m_room->capture();
}

void GeneralTemplate10::commentSaved(const GeneralTask &task, const QString &comment)
{
    GeneralProjectMessages::showRowsSaved(this, m_room->save(task.subnet, task.device, task.type, comment));
}

GeneralTemplate10::~GeneralTemplate10()
{
    GeneralPageTeardown::detachEdits(this);
}
