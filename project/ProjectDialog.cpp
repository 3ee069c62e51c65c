#include "ProjectDialog.h"

#include "RoundedPanel.h"

#include "platform/QtMaterialSnackbar.h"

#include <QContextMenuEvent>
#include <QPalette>

ProjectDialog::ProjectDialog(QWidget *parent)
    : ProjectDialog(QString(), QString(), parent)
{
}

ProjectDialog::ProjectDialog(const QString &id, const QString &name, QWidget *parent)
    : MyDialog(parent)
    , m_id(id)
    , m_name(name)
{
    RoundedPanel::makeEditorSurface(this, snackbar);
    connect(this, &ProjectDialog::signalsInformation, this, &ProjectDialog::slotsInformation);
}

void ProjectDialog::slotsInformation(QString info)
{
    if (isVisible() && snackbar)
        snackbar->addMessage(info);
}

void ProjectDialog::contextMenuEvent(QContextMenuEvent *event)
{
    event->ignore();
}

void ProjectDialog::setUpForm(const char *className)
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(className));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
}
