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
    // The message bar with the kit's own look in place of the worker's.
    delete snackbar;
    snackbar = new QtMaterialSnackbar;
    snackbar->setParent(this);

    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, RoundedPanel::pageBackground());
    setPalette(pal);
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
