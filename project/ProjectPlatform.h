#pragma once

#include "core/tasks/MyMainWindow.h"

#include <QList>
#include <QString>

class MenuBar;
class ProjectDialog;
class QtMaterialCanvas;
class QtMaterialGroupBox;

// The app-project editor, a full-screen window of its own beside the main
// window: the menu bar above, the page area below. Pages are made on first
// request by their untranslated id (EditorPages.h), then only shown and
// hidden; they ask for each other through the hub's signalsPageIdChanged.
// Pressing the project name switches projects on the worker (task 1) with
// the whole window disabled. The opener deletes it on close.
class ProjectPlatform : public MyMainWindow
{
    Q_OBJECT
public:
    explicit ProjectPlatform(QWidget *parent = nullptr);

    // Root page and current project.
    void preInit();
    // Makes the page for id unless one exists (whose name it then updates).
    void preCreate(const QString &id, const QString &name);

    void threadWork() override;
    using MyMainWindow::disableDlgCtrl;
    void disableDlgCtrl(bool disable) override;

    MenuBar *editorBar() const { return m_bar; }
    QtMaterialGroupBox *pageArea() const { return m_pageArea; }
    // Every page made so far, in the order they were made.
    QList<ProjectDialog *> pages() const { return m_pages; }
    // The shown page, or null when none is shown.
    ProjectDialog *currentPage() const;

public slots:
    void slotsInformation(QString info);
    void slotsPageIdChanged(QString id, QString name, QString prm1, QString prm2);
    void slotsProjectSetting(QString projectName);

private:
    QString oldProjectName;
    QString newProjectName;
    QList<ProjectDialog *> m_pages;
    MenuBar *m_bar = nullptr;
    QtMaterialGroupBox *m_pageArea = nullptr;
    QtMaterialCanvas *m_canvas = nullptr;
};
