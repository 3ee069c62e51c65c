#include "GeneralPages.h"

#include "GeneralTemplate0.h"
#include "GeneralTemplate1.h"
#include "GeneralTemplate10.h"
#include "GeneralTemplate11.h"
#include "GeneralTemplate12.h"
#include "GeneralTemplate2.h"
#include "GeneralTemplate3.h"
#include "GeneralTemplate34.h"

const QVector<PageFactoryEntry> &generalPageFactories()
{
    static const QVector<PageFactoryEntry> pages = {
        {"GeneralTemplate0", &createPage<GeneralTemplate0>},
        {"GeneralTemplate1", &createPage<GeneralTemplate1>},
        {"GeneralTemplate2", &createPage<GeneralTemplate2>},
        {"GeneralTemplate3", &createPage<GeneralTemplate3>},
        {"GeneralTemplate10", &createPage<GeneralTemplate10>},
        {"GeneralTemplate11", &createPage<GeneralTemplate11>},
        {"GeneralTemplate12", &createPage<GeneralTemplate12>},
        {"GeneralTemplate34", &createPage<GeneralTemplate34>},
    };
    return pages;
}
