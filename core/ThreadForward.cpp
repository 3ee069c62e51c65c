#include "ThreadForward.h"

#include "Globals.h"

#include <QThread>

void ThreadForward::pauseWhileWorking()
{
    if (gl_thread.isRunning())
        QThread::msleep(10);
}
