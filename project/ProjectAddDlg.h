#pragma once

#include "RoundedPanelDialog.h"

class QtMaterialFlatButton;
class QtMaterialLabel;
class QtMaterialLineEdit;

// Asks for the name of a new app project. "Add" accepts only a name that
// is not empty, not yet in the project list (compared case-sensitively)
// and usable as a folder name; otherwise it says why and stays open.
class ProjectAddDlg : public RoundedPanelDialog
{
    Q_OBJECT
public:
    explicit ProjectAddDlg(QWidget *parent = nullptr);

    // The accepted name; empty until "Add" succeeds.
    QString projectName;

    QtMaterialLineEdit *nameEdit() const { return m_name; }
    QtMaterialFlatButton *addButton() const { return m_add; }
    QtMaterialFlatButton *cancelButton() const { return m_cancel; }

public slots:
    void pushButtonAdd_clicked();

private:
    QtMaterialLabel *m_title = nullptr;
    QtMaterialLineEdit *m_name = nullptr;
    QtMaterialFlatButton *m_cancel = nullptr;
    QtMaterialFlatButton *m_add = nullptr;
};
