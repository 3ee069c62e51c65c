#pragma once

#include "DynamicWidget.h"

class QtMaterialCheckBox;
class QtMaterialIconButton;
class QtMaterialLabel;

// One project row of the project setting page: a check box, the home
// picture, the name and, except for the current project, a delete button.
class ProjectSettingItem : public DynamicWidget
{
    Q_OBJECT
public:
    ProjectSettingItem(const QString &projectName, bool current, QWidget *parent = nullptr);

    QString getProjectName() const;
    bool getProjectState() const;

    QtMaterialCheckBox *checkBox() const { return m_check; }
    // Null for the current project.
    QtMaterialIconButton *deleteButton() const { return m_delete; }

signals:
    void signalsProjectEdit(QString projectName);
    void signalsProjectDelete(QString projectName);

public slots:
    void slotsPressed();
    void pushButtonDelete_clicked();

private:
    QtMaterialCheckBox *m_check = nullptr;
    QtMaterialLabel *m_home = nullptr;
    QtMaterialLabel *m_name = nullptr;
    QtMaterialIconButton *m_delete = nullptr;
};
