#include "SecurityPages.h"

#include "SecurityAlarmDlg.h"
#include "SecurityArmingDlg.h"
#include "SecurityTemplate0.h"

const QVector<PageFactoryEntry> &securityPageFactories()
{
    static const QVector<PageFactoryEntry> pages = {
        {"SecurityArmingDlg", &createPage<SecurityArmingDlg>},
        {"SecurityAlarmDlg", &createPage<SecurityAlarmDlg>},
        {"SecurityTemplate0", &createPage<SecurityTemplate0>},
    };
    return pages;
}
