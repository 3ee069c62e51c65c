#include "ChannelPages.h"

#include "AreaTemplate0.h"

const QVector<PageFactoryEntry> &channelPageFactories()
{
    static const QVector<PageFactoryEntry> pages = {
        {"AreaTemplate0", &createPage<AreaTemplate0>},
    };
    return pages;
}
