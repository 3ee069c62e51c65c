#include "AppProjectSwitch.h"

#include "AppProjectExchange.h"
#include "ProjectForApp.h"

AppProjectSwitch::Result AppProjectSwitch::run(const QString &left, const QString &opened)
{
    Result result;
    result.ok = switchAppProject(left, opened);
    if (result.ok) {
        result.current = opened;
        result.message = tr("Change project successfully");
    } else {
        setCurrentProject(left);
        result.current = left;
        result.message = tr("Change project failed, the project %1 is still open").arg(left);
    }
    return result;
}
