#include "ScenePages.h"

#include "SceneTemplate0.h"
#include "SceneTemplate1.h"

const QVector<PageFactoryEntry> &scenePageFactories()
{
    static const QVector<PageFactoryEntry> pages = {
        {"SceneTemplate0", &createPage<SceneTemplate0>},
        {"SceneTemplate1", &createPage<SceneTemplate1>},
    };
    return pages;
}
