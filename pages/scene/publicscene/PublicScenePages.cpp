#include "PublicScenePages.h"

#include "PublicSceneTemplate0.h"

const QVector<PageFactoryEntry> &publicScenePageFactories()
{
    static const QVector<PageFactoryEntry> pages = {
        {"PublicSceneTemplate0", &createPage<PublicSceneTemplate0>},
    };
    return pages;
}
