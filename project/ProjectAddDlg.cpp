#include "ProjectAddDlg.h"

#include "AppProjectPaths.h"
#include "ProjectForApp.h"

#include "platform/Material.h"
#include "platform/QtMaterialFlatButton.h"
#include "platform/QtMaterialIconButton.h"
#include "platform/QtMaterialLabel.h"
#include "platform/QtMaterialLineEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace {
constexpr int kOkPreset = 7;
constexpr int kCancelPreset = 5;
} // namespace

ProjectAddDlg::ProjectAddDlg(QWidget *parent)
    : RoundedPanelDialog("ProjectAddDlg", parent)
{

    m_title = new QtMaterialLabel(tr("Add Project"), this);
    m_title->setFontType(Material::H6);
    m_name = new QtMaterialLineEdit(this);
    m_cancel = new QtMaterialFlatButton(tr("Cancel"), kCancelPreset, this);
    m_add = new QtMaterialFlatButton(tr("Add"), kOkPreset, this);
    connect(m_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_add, &QAbstractButton::clicked, this, &ProjectAddDlg::pushButtonAdd_clicked);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_add);

    auto *layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setSpacing(20);
    layout->addWidget(closeButton(), 0, 0, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(m_title, 1, 0, Qt::AlignCenter);
    layout->addWidget(m_name, 2, 0);
    layout->addLayout(buttons, 3, 0);
    layout->setRowStretch(4, 1);

    setFixedHeight(210);
    setWindowTitle(tr("Project Add"));
}

void ProjectAddDlg::pushButtonAdd_clicked()
{
    const QString name = m_name->text();
    if (name.isEmpty()) {
        emit signalsInformation(tr("Please enter the complete content"));
        return;
    }
    if (isProjectExist(name)) {
        emit signalsInformation(tr("The project name has existed"));
        return;
    }
    // The name becomes a folder and a file name.
    if (!isValidProjectName(name)) {
        emit signalsInformation(tr("The project name can not be used as a folder name"));
        return;
    }
    projectName = name;
    accept();
}
