#include "ScenePages.h"

#include "SceneTemplate0.h"
#include "SequenceTemplate0.h"

const QVector<PageFactoryEntry> &scenePageFactories()
{
    static const QVector<PageFactoryEntry> pages = {
        {"SceneTemplate0", &createPage<SceneTemplate0>},
        {"SequenceTemplate0", &createPage<SequenceTemplate0>},
    };
    return pages;
}
