#include "ScenePages.h"

#include "SceneTemplate0.h"
#include "SceneTemplate1.h"
#include "SequenceTemplate0.h"
#include "SequenceTemplate2.h"

const QVector<PageFactoryEntry> &scenePageFactories()
{
    static const QVector<PageFactoryEntry> pages = {
        {"SceneTemplate0", &createPage<SceneTemplate0>},
        {"SceneTemplate1", &createPage<SceneTemplate1>},
        {"SequenceTemplate0", &createPage<SequenceTemplate0>},
        {"SequenceTemplate2", &createPage<SequenceTemplate2>},
    };
    return pages;
}
