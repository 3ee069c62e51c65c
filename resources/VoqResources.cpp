#include "VoqResources.h"

#include <QtGlobal>

void initVoqResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(voq);
}
