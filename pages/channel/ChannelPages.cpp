#include "ChannelPages.h"

#include "AreaTemplate0.h"
#include "ChannelTemplate0.h"
#include "ChannelTemplate1.h"

const QVector<PageFactoryEntry> &channelPageFactories()
{
    static const QVector<PageFactoryEntry> pages = {
        {"AreaTemplate0", &createPage<AreaTemplate0>},
        {"ChannelTemplate0", &createPage<ChannelTemplate0>},
        {"ChannelTemplate1", &createPage<ChannelTemplate1>},
    };
    return pages;
}
