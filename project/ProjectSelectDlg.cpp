#include "ProjectSelectDlg.h"

#include "ProjectForApp.h"
#include "ProjectSelectItem.h"

#include "platform/QtMaterialGroupBox.h"

#include <QGridLayout>

ProjectSelectDlg::ProjectSelectDlg(QWidget *parent)
    : RoundedPanelDialog("ProjectSelectDlg", parent)
{
    buildListLayout();
    setWindowTitle(tr("Project Select"));
}

void ProjectSelectDlg::initDlgCtrl()
{
    QStringList names;
    QString current;
    getProjectList(names);
    getCurrentProject(current);

    auto *grid = new QGridLayout;
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    for (int i = 0; i < names.size(); ++i) {
        auto *item = new ProjectSelectItem(names.at(i), names.at(i) == current);
        connect(item, &ProjectSelectItem::signalsProjectChanged, this, &ProjectSelectDlg::slotsProjectChanged);
        grid->addWidget(item, i, 0);
        m_items << item;
    }
    grid->setRowStretch(names.size(), 1);
    listBox()->setLayout(grid);
}

void ProjectSelectDlg::slotsProjectChanged(QString name)
{
    projectName = name;
    accept();
}
