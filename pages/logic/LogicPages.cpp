#include "LogicPages.h"

#include "LogicTemplate12.h"

const QVector<PageFactoryEntry> &logicPageFactories()
{
    static const QVector<PageFactoryEntry> pages = {
        {"LogicTemplate12", &createPage<LogicTemplate12>},
    };
    return pages;
}
