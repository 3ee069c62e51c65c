#include "LogicPages.h"

#include "LogicTemplate12.h"
#include "LogicTemplate13.h"
#include "LogicTemplate2.h"

const QVector<PageFactoryEntry> &logicPageFactories()
{
    static const QVector<PageFactoryEntry> pages = {
        {"LogicTemplate2", &createPage<LogicTemplate2>},
        {"LogicTemplate12", &createPage<LogicTemplate12>},
        {"LogicTemplate13", &createPage<LogicTemplate13>},
    };
    return pages;
}
