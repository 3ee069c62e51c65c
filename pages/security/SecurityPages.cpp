#include "SecurityPages.h"

#include "SecurityAdvancedDlg.h"
#include "SecurityAlarmDlg.h"
#include "SecurityArmingDlg.h"
#include "SecurityAutoDialOutDlg.h"

const QVector<PageFactoryEntry> &securityPageFactories()
{
    static const QVector<PageFactoryEntry> pages = {
        {"SecurityArmingDlg", &createPage<SecurityArmingDlg>},
        {"SecurityAlarmDlg", &createPage<SecurityAlarmDlg>},
        {"SecurityAdvancedDlg", &createPage<SecurityAdvancedDlg>},
        {"SecurityAutoDialOutDlg", &createPage<SecurityAutoDialOutDlg>},
    };
    return pages;
}
