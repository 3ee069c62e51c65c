#pragma once

// The process-wide record lists of the gateways' lighting, security and
// environment sub-devices, which the gateway tab fills and the gateway logic
// pages read as well, and the one lock that serialises every edit of and pass
// over a Zigbee record list (these three and the gateway tab's own lists)
// between the worker and the GUI thread. Hold it only around list work,
// never over a bus request; it is recursive so a helper may take it again.

#include "ZigbeeRecords.h"

#include <QList>
#include <QRecursiveMutex>

extern QList<tagVOQLighting> gl_voqLightingList;
extern QList<tagVOQSecurity> gl_voqSecurityList;
extern QList<tagVOQEnvironment> gl_voqEnvironmentList;

QRecursiveMutex &zigbeeListLock();
