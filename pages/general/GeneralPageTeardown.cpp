#include "GeneralPageTeardown.h"

#include "GeneralPageBase.h"

#include <QLineEdit>

namespace GeneralPageTeardown {

void detachEdits(GeneralPageBase *page)
{
    for (QLineEdit *edit : page->findChildren<QLineEdit *>())
        QObject::disconnect(edit, nullptr, page, nullptr);
}

} // namespace GeneralPageTeardown
