#include "ZigbeeRecordLists.h"

QList<tagVOQLighting> gl_voqLightingList;
QList<tagVOQSecurity> gl_voqSecurityList;
QList<tagVOQEnvironment> gl_voqEnvironmentList;

QRecursiveMutex &zigbeeListLock()
{
    static QRecursiveMutex lock;
    return lock;
}
