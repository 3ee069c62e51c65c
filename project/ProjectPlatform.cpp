#include "ProjectPlatform.h"

#include "AppProjectSwitch.h"
#include "EditorPageIds.h"
#include "EditorPages.h"
#include "MenuBar.h"
#include "ProjectDialog.h"
#include "ProjectForApp.h"
#include "ProjectSelectDlg.h"
#include "RoundedPanel.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/tasks/Prompts.h"
#include "platform/QtMaterialCanvas.h"
#include "platform/QtMaterialGroupBox.h"
#include "platform/QtMaterialSnackbar.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
constexpr int kSwitchTask = 1;
} // namespace

ProjectPlatform::ProjectPlatform(QWidget *parent)
    : MyMainWindow(parent)
{
    setObjectName(QStringLiteral("ProjectPlatform"));
    resize(800, 600);
    setWindowTitle(tr("MainWindow"));
    auto *nativeBar = new QMenuBar(this);
    nativeBar->setObjectName(QStringLiteral("menubar"));
    setMenuBar(nativeBar);
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusbar"));
    setStatusBar(status);

    RoundedPanel::makeEditorSurface(this, snackbar);

    m_bar = new MenuBar;
    connect(m_bar, &MenuBar::signalsProjectSetting, this, &ProjectPlatform::slotsProjectSetting);

    m_canvas = RoundedPanel::scrollingBox(this, m_pageArea);

    auto *layout = new QGridLayout(central);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar, 0, 0);
    layout->addWidget(m_canvas, 1, 0);
    layout->setRowStretch(1, 1);

    // The whole screen also where no window manager honours full screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    showFullScreen();
    setWindowTitle(tr("Project Config"));

    connect(&gl_socket, &BroadcastSocket::signalsInformation, this, &ProjectPlatform::slotsInformation);
    connect(&gl_socket, &BroadcastSocket::signalsProjectClosed, this, &QWidget::close);
    connect(&gl_socket, &BroadcastSocket::signalsPageIdChanged, this, &ProjectPlatform::slotsPageIdChanged);

    preInit();
}

void ProjectPlatform::preInit()
{
    const QString root = EditorPage::id(EditorPage::Setting);
    const QString title = EditorPage::title(root);
    preCreate(root, title);
    emit gl_socket.signalsPageCurrent(root, title, QString(), QString());
    m_bar->setSettingPage(true);
    QString project;
    getCurrentProject(project);
    emit gl_socket.signalsProjectStateChanged(project);
}

void ProjectPlatform::preCreate(const QString &id, const QString &name)
{
    for (ProjectDialog *page : qAsConst(m_pages)) {
        if (page && page->getId() == id) {
            page->setName(name);
            return;
        }
    }
    ProjectDialog *page = createEditorPage(id, name, this);
    if (!page)
        return;
    m_pages << page;
    if (!m_pageArea->layout()) {
        auto *box = new QVBoxLayout(m_pageArea);
        box->setSizeConstraint(QLayout::SetNoConstraint);
        box->setSpacing(0);
        box->setContentsMargins(0, 0, 0, 0);
    }
    // Laid out in the page area, the dialog becomes an embedded widget.
    page->setWindowFlags(Qt::Widget);
    m_pageArea->layout()->addWidget(page);
    // Only the page asked for shows; a page made by preInit is the only one.
    page->setVisible(m_pages.size() == 1);
}

ProjectDialog *ProjectPlatform::currentPage() const
{
    for (ProjectDialog *page : m_pages) {
        if (page && !page->isHidden())
            return page;
    }
    return nullptr;
}

void ProjectPlatform::slotsPageIdChanged(QString id, QString name, QString prm1, QString prm2)
{
    preCreate(id, name);
    emit gl_socket.signalsPageCurrent(id, name, prm1, prm2);
    m_bar->setSettingPage(id == EditorPage::id(EditorPage::Setting));
    for (ProjectDialog *page : qAsConst(m_pages)) {
        if (!page)
            continue;
        if (!page->isHidden() && page->getId() != id)
            emit gl_socket.signalsPageLeave(page->getId());
        page->setVisible(page->getId() == id);
    }
    emit gl_socket.signalsPageEnter(prm1, prm2);
}

void ProjectPlatform::slotsInformation(QString info)
{
    if (isVisible() && snackbar)
        snackbar->addMessage(info);
}

void ProjectPlatform::slotsProjectSetting(QString projectName)
{
    ProjectSelectDlg dialog;
    dialog.projectName = projectName;
    dialog.initDlgCtrl();
    if (Prompts::exec(&dialog) != QDialog::Accepted || dialog.projectName == projectName)
        return;
    // A running switch keeps the window disabled; no second one starts.
    if (threadRunning())
        return;
    setCurrentProject(dialog.projectName);
    emit gl_socket.signalsProjectStateChanged(dialog.projectName);
    oldProjectName = projectName;
    newProjectName = dialog.projectName;
    startTask(kSwitchTask, TaskInput()
                               .set(QStringLiteral("left"), oldProjectName)
                               .set(QStringLiteral("opened"), newProjectName));
}

void ProjectPlatform::threadWork()
{
    if (taskCode != kSwitchTask)
        return;
    const QString left = taskInput().get(QStringLiteral("left")).toString();
    const QString opened = taskInput().get(QStringLiteral("opened")).toString();
    const AppProjectSwitch::Result result = AppProjectSwitch::run(left, opened);
    // The hub lives in the GUI thread: both arrive there queued.
    if (!result.ok)
        emit gl_socket.signalsProjectStateChanged(result.current);
    emit gl_socket.signalsInformation(result.message);
}

void ProjectPlatform::disableDlgCtrl(bool disable)
{
    centralWidget()->setEnabled(!disable);
}
