#include "core/widgets/ThreadForward.h"

#include "core/base/Globals.h"

#include <QThread>

void ThreadForward::pauseWhileWorking()
{
    if (gl_thread.isRunning())
        QThread::msleep(10);
}
