#include "SecurityPages.h"

#include "SecurityAlarmDlg.h"
#include "SecurityArmingDlg.h"

const QVector<PageFactoryEntry> &securityPageFactories()
{
    static const QVector<PageFactoryEntry> pages = {
        {"SecurityArmingDlg", &createPage<SecurityArmingDlg>},
        {"SecurityAlarmDlg", &createPage<SecurityAlarmDlg>},
    };
    return pages;
}
