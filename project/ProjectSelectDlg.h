#pragma once

#include "RoundedPanelDialog.h"

class ProjectSelectItem;

// Lists the projects of the project list, one row each, the current one
// ticked; pressing a row accepts with that project's name.
class ProjectSelectDlg : public RoundedPanelDialog
{
    Q_OBJECT
public:
    explicit ProjectSelectDlg(QWidget *parent = nullptr);

    // Set by the opener to the shown project; the pressed project's name
    // after acceptance.
    QString projectName;

    // Fills the list from the project list (once, before exec()).
    void initDlgCtrl();

    QList<ProjectSelectItem *> items() const { return m_items; }

public slots:
    void slotsProjectChanged(QString name);

private:
    QList<ProjectSelectItem *> m_items;
};
