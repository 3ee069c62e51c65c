#include "RgbwPages.h"

#include "SequenceTemplate1.h"

const QVector<PageFactoryEntry> &rgbwPageFactories()
{
    static const QVector<PageFactoryEntry> pages = {
        {"SequenceTemplate1", &createPage<SequenceTemplate1>},
    };
    return pages;
}
