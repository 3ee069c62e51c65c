#pragma once

#include "ProjectDialog.h"

#include <QList>
#include <QStringList>
#include <atomic>

class ProjectSettingItem;
class QtMaterialCanvas;
class QtMaterialFlatButton;
class QtMaterialGroupBox;

// The editor page "Project Setting": one tile per app project, and the
// project-level actions: add, delete, open a project's information page,
// import a package file, export ticked projects to one, upload them and
// download packages. Before ticked projects are packed the worker brings
// their databases up to date (conversion, and the tool's tables written
// into the current project).
class PageSettingProject : public ProjectDialog
{
    Q_OBJECT
public:
    PageSettingProject(const QString &id, const QString &name, QWidget *parent = nullptr);

    // Projects ticked when Export or Upload was last pressed.
    QStringList projectList;
    // The new project's name (task 1) or the export file (task 2).
    QString taskArgument;

    enum Task { TaskAddProject = 1, TaskExport = 2, TaskUpload = 3 };

    void updatelist();
    void threadWork() override;

    QList<ProjectSettingItem *> items() const;
    QtMaterialFlatButton *addButton() const { return m_add; }
    QtMaterialFlatButton *importButton() const { return m_import; }
    QtMaterialFlatButton *exportButton() const { return m_export; }
    QtMaterialFlatButton *uploadButton() const { return m_upload; }
    QtMaterialFlatButton *downloadButton() const { return m_download; }

public slots:
    void pushButtonAddProject_clicked();
    void pushButtonImport_clicked();
    void pushButtonExport_clicked();
    void pushButtonUpload_clicked();
    void pushButtonDownload_clicked();
    void slotsPageEnter();
    void slotsProjectEdit(QString projectName);
    void slotsProjectDelete(QString projectName);
    void slotsExport();
    void slotsUpload();

private:
    // Ticked projects into projectList; false (with the message) for none.
    bool takeTicked();
    void inform(const QString &text);

    // Whether the worker brought every ticked project up to date.
    std::atomic<bool> m_prepared{false};

    QtMaterialFlatButton *m_add = nullptr;
    QtMaterialFlatButton *m_import = nullptr;
    QtMaterialFlatButton *m_export = nullptr;
    QtMaterialFlatButton *m_upload = nullptr;
    QtMaterialFlatButton *m_download = nullptr;
    QtMaterialGroupBox *m_box = nullptr;
    QtMaterialCanvas *m_canvas = nullptr;
};
