#include "SecurityPages.h"

#include "SecurityAdvancedDlg.h"
#include "SecurityAlarmDlg.h"
#include "SecurityArmingDlg.h"
#include "SecurityAutoDialOutDlg.h"
#include "SecurityTemplate0.h"

const QVector<PageFactoryEntry> &securityPageFactories()
{
    static const QVector<PageFactoryEntry> pages = {
        {"SecurityArmingDlg", &createPage<SecurityArmingDlg>},
        {"SecurityAlarmDlg", &createPage<SecurityAlarmDlg>},
        {"SecurityAdvancedDlg", &createPage<SecurityAdvancedDlg>},
        {"SecurityAutoDialOutDlg", &createPage<SecurityAutoDialOutDlg>},
        {"SecurityTemplate0", &createPage<SecurityTemplate0>},
    };
    return pages;
}
