#include "AddToHomepageOption.h"

#include "GeneralPageBase.h"

#include "core/Globals.h"
#include "core/widgets/ThreadCheckBox.h"

#include <QMutexLocker>

AddToHomepageOption::AddToHomepageOption(GeneralPageBase *page)
    : QObject(page)
    , m_box(new ThreadCheckBox(page->text("Add To Homepage"), page))
{
    m_box->setObjectName(QStringLiteral("checkBoxAddToHomepage"));
    page->insertBeforeCommentSave(m_box);
}

void AddToHomepageOption::refresh(int subnet, int device)
{
    m_box->setChecked(GeneralProjectRows::hasSecurityRow(subnet, device, gl_backupSqlite3db));
}

void AddToHomepageOption::capture()
{
    QMutexLocker lock(&m_lock);
    m_checked = m_box->isChecked();
}

bool AddToHomepageOption::save(int subnet, int device, const QString &comment)
{
    GeneralProjectRows::SecuritySave save;
    {
        QMutexLocker lock(&m_lock);
        save.addToHomepage = m_checked;
    }
    save.subnet = subnet;
    save.device = device;
    save.comment = comment;
    save.codes = GeneralProjectRows::defaultSecurityCodes();
    return GeneralProjectRows::saveSecurity(save, gl_sqlite3db);
}
