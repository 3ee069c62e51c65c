#include "PlaceholderPage.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString &intendedClass, QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(intendedClass);
    auto *layout = new QVBoxLayout(this);
    auto *note = new QLabel(tr("This page is not available in this version."), this);
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
}
