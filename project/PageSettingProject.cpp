#include "PageSettingProject.h"

#include "AppProjectDatabase.h"
#include "AppProjectExchange.h"
#include "AppProjectPaths.h"
#include "AppProjectTables.h"
#include "EditorPageIds.h"
#include "ProjectAddDlg.h"
#include "ProjectDownloadDlg.h"
#include "ProjectForApp.h"
#include "ProjectPackage.h"
#include "ProjectSettingItem.h"
#include "ProjectUploadDlg.h"
#include "RoundedPanel.h"
#include "VOQMessageBox.h"

#include "core/Config.h"
#include "core/FileHelpers.h"
#include "core/Globals.h"
#include "core/bus/BroadcastSocket.h"
#include "core/tasks/Prompts.h"
#include "platform/QtMaterialCanvas.h"
#include "platform/QtMaterialFlatButton.h"
#include "platform/QtMaterialGroupBox.h"
#include "platform/QtMaterialTheme.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>

namespace {
constexpr int kButtonPreset = 7;
constexpr int kWideButton = 200;
const char kDialogGroup[] = "getOpenFileName";
const char kFolderKey[] = "projectExport";

QString rememberedFolder()
{
    QString folder;
    getConfig(QLatin1String(kDialogGroup), QLatin1String(kFolderKey), folder);
    return folder;
}

void rememberFolderOf(const QString &file)
{
    setConfig(QLatin1String(kDialogGroup), QLatin1String(kFolderKey), QFileInfo(file).absolutePath());
}

// Moves a finished package over the chosen file.
bool placeExport(const QString &package, const QString &target)
{
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(package, part))
        return false;
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        QFile::remove(part);
        return false;
    }
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        return false;
    }
    return true;
}
} // namespace

PageSettingProject::PageSettingProject(const QString &id, const QString &name, QWidget *parent)
    : ProjectDialog(id, name, parent)
{
    setUpForm("PageSettingProject");

    auto button = [this](const QString &text, const char *set, const char *icon) {
        auto *b = new QtMaterialFlatButton(text, kButtonPreset, this);
        b->setIcon(QtMaterialTheme::icon(QLatin1String(set), QLatin1String(icon)));
        return b;
    };
    m_add = button(tr("Add Project"), "content", "add");
    m_import = button(tr("Import"), "file", "folder_open");
    m_export = button(tr("Export"), "content", "save");
    m_upload = button(tr("Upload"), "file", "cloud_upload");
    m_download = button(tr("Download"), "file", "cloud_download");
    for (QtMaterialFlatButton *b : {m_add, m_import, m_export})
        b->setFixedWidth(kWideButton);

    m_canvas = RoundedPanel::scrollingBox(this, m_box);
    m_box->setTitle(QString());
    m_box->setStyleSheet(QStringLiteral("QGroupBox{border:none;}"));

    auto *layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setSpacing(20);
    layout->addWidget(m_add, 0, 1, Qt::AlignRight);
    layout->addWidget(m_import, 1, 1, Qt::AlignRight);
    layout->addWidget(m_export, 2, 1, Qt::AlignRight);
    layout->addWidget(m_upload, 3, 0);
    layout->addWidget(m_download, 3, 1);
    layout->addWidget(m_canvas, 4, 0, 1, 2);
    layout->setRowStretch(4, 1);

    connect(m_add, &QAbstractButton::clicked, this, &PageSettingProject::pushButtonAddProject_clicked);
    connect(m_import, &QAbstractButton::clicked, this, &PageSettingProject::pushButtonImport_clicked);
    connect(m_export, &QAbstractButton::clicked, this, &PageSettingProject::pushButtonExport_clicked);
    connect(m_upload, &QAbstractButton::clicked, this, &PageSettingProject::pushButtonUpload_clicked);
    connect(m_download, &QAbstractButton::clicked, this, &PageSettingProject::pushButtonDownload_clicked);
    connect(&gl_socket, &BroadcastSocket::signalsPageEnter, this, &PageSettingProject::slotsPageEnter);
}

void PageSettingProject::inform(const QString &text)
{
    emit gl_socket.signalsInformation(text);
}

QList<ProjectSettingItem *> PageSettingProject::items() const
{
    QList<ProjectSettingItem *> tiles;
    if (!m_box->layout())
        return tiles;
    for (int i = 0; i < m_box->layout()->count(); ++i) {
        if (auto *tile = qobject_cast<ProjectSettingItem *>(m_box->layout()->itemAt(i)->widget()))
            tiles << tile;
    }
    return tiles;
}

void PageSettingProject::slotsPageEnter()
{
    if (isVisible())
        updatelist();
}

void PageSettingProject::updatelist()
{
    auto *grid = qobject_cast<QGridLayout *>(m_box->layout());
    if (grid) {
        for (ProjectSettingItem *tile : items()) {
            grid->removeWidget(tile);
            tile->hide();
            tile->deleteLater();
        }
    } else {
        grid = new QGridLayout;
        grid->setSizeConstraint(QLayout::SetNoConstraint);
        grid->setSpacing(20);
    }
    QString current;
    getCurrentProject(current);
    QStringList names;
    getProjectList(names);
    for (int i = 0; i < names.size(); ++i) {
        auto *tile = new ProjectSettingItem(names[i], names[i] == current, m_box);
        connect(tile, &ProjectSettingItem::signalsProjectEdit, this, &PageSettingProject::slotsProjectEdit);
        connect(tile, &ProjectSettingItem::signalsProjectDelete, this, &PageSettingProject::slotsProjectDelete);
        grid->addWidget(tile, i, 0);
    }
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowStretch(r, 0);
    grid->setRowStretch(names.size(), 1);
    if (!m_box->layout())
        m_box->setLayout(grid);
}

void PageSettingProject::slotsProjectEdit(QString projectName)
{
    emit gl_socket.signalsPageIdChanged(EditorPage::id(EditorPage::ProjectInformation),
                                        EditorPage::title(EditorPage::id(EditorPage::ProjectInformation)), projectName, QString());
}

void PageSettingProject::slotsProjectDelete(QString projectName)
{
    VOQMessageBox box(tr("Are you sure to delete project %1 and all the information associated with it?")
                          .arg(projectName),
                      500, 160, VOQMessageBox::CancelOk, this);
    if (Prompts::exec(&box) != QDialog::Accepted)
        return;
    deleteProject(projectName);
    removeAppProjectDir(projectName);
    updatelist();
}

void PageSettingProject::pushButtonAddProject_clicked()
{
    ProjectAddDlg dialog(this);
    if (Prompts::exec(&dialog) != QDialog::Accepted)
        return;
    taskArgument = dialog.projectName;
    addProject(taskArgument, QString::asprintf("%.1f", appschema::kAppDatabaseVersion));
    updatelist();
    if (!threadRunning())
        startTask(TaskAddProject);
}

void PageSettingProject::pushButtonImport_clicked()
{
    const QString file = Prompts::getOpenFileName(this, tr("Open"), rememberedFolder(),
                                                  tr("Compressed Files(*.zip)"));
    if (file.isEmpty())
        return;
    rememberFolderOf(file);
    if (ProjectPackage::install(file)) {
        updatelist();
        inform(tr("Success!"));
    } else {
        inform(tr("The imported compressed file is invalid."));
    }
}

bool PageSettingProject::takeTicked()
{
    projectList.clear();
    for (ProjectSettingItem *tile : items()) {
        if (tile->getProjectState())
            projectList << tile->getProjectName();
    }
    if (projectList.isEmpty()) {
        inform(tr("Please select database!"));
        return false;
    }
    return true;
}

void PageSettingProject::pushButtonExport_clicked()
{
    if (!takeTicked())
        return;
    QString fileName = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".zip");
    const QString folder = rememberedFolder();
    if (!folder.isEmpty())
        fileName = folder + QLatin1Char('/') + fileName;
    taskArgument = Prompts::getSaveFileName(this, tr("Save As"), fileName, tr("Compressed Files(*.zip)"));
    if (taskArgument.isEmpty())
        return;
    rememberFolderOf(taskArgument);
    if (!threadRunning())
        startTask(TaskExport);
}

void PageSettingProject::pushButtonUpload_clicked()
{
    if (!takeTicked())
        return;
    if (!threadRunning())
        startTask(TaskUpload);
}

void PageSettingProject::pushButtonDownload_clicked()
{
    ProjectDownloadDlg dialog;
    Prompts::exec(&dialog);
    if (dialog.isReceived)
        updatelist();
}

void PageSettingProject::threadWork()
{
    switch (taskCode) {
    case TaskAddProject: {
        const QString name = taskArgument;
        if (QFileInfo::exists(appProjectDir(name)))
            removeAppProjectDir(name);
        QDir().mkpath(appProjectDir(name));
        initNewProjectForApp(appProjectDatabasePath(name));
        break;
    }
    case TaskExport:
    case TaskUpload: {
        QString current;
        getCurrentProject(current);
        m_prepared = prepareAppProjectsForPacking(projectList, current);
        QMetaObject::invokeMethod(this, taskCode == TaskExport ? "slotsExport" : "slotsUpload",
                                  Qt::QueuedConnection);
        break;
    }
    default:
        break;
    }
}

void PageSettingProject::slotsExport()
{
    if (taskArgument.isEmpty())
        return;
    if (!m_prepared) {
        inform(tr("The projects could not be brought up to date; nothing was exported."));
        return;
    }
    const QString package = ProjectPackage::newPackagePath();
    if (!ProjectPackage::build(projectList, package)) {
        QFile::remove(package);
        inform(tr("Failed to pack the projects."));
        return;
    }
    const bool placed = placeExport(package, taskArgument);
    QFile::remove(package);
    inform(placed ? tr("Success!") : tr("Failed to write the file %1.").arg(taskArgument));
}

void PageSettingProject::slotsUpload()
{
    if (!m_prepared) {
        inform(tr("The projects could not be brought up to date; nothing was uploaded."));
        return;
    }
    ProjectUploadDlg dialog;
    dialog.projectNames = projectList;
    dialog.initDlgCtrl();
    Prompts::exec(&dialog);
}
