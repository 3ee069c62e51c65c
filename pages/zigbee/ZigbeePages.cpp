#include "ZigbeePages.h"

#include "ZigbeeDeviceTemplate1.h"

const QVector<PageFactoryEntry> &zigbeePageFactories()
{
    static const QVector<PageFactoryEntry> pages = {
        {"ZigbeeDeviceTemplate1", &createPage<ZigbeeDeviceTemplate1>},
    };
    return pages;
}
