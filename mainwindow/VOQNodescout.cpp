#include "VOQNodescout.h"

#include <utility>

#include "Developer.h"
#include "DeviceMaintenance.h"
#include "FontLanguage.h"
#include "MenuCommands.h"
#include "ProjectPlatform.h"
#include "ToolProject.h"
#include "ToolProjectAddress.h"

#include "core/bus/BroadcastSocket.h"
#include "core/tasks/Clock.h"
#include "core/Config.h"
#include "core/bus/FrameAcceptor.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/SortTableWidget.h"
#include "core/tasks/TaskInput.h"
#include "core/widgets/ThreadLabel.h"
#include "database/QueryHelpers.h"
#include "database/Schema.h"
#include "device/MainPlatform.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QTableWidgetItem>
#include <QToolBar>

#include <optional>
#include <vector>

// The window's form: a plain central widget that the constructor fills.
namespace Ui {
class VOQNodescout
{
public:
    QWidget *centralwidget = nullptr;

    void setupUi(QMainWindow *window)
    {
        if (window->objectName().isEmpty())
            window->setObjectName(QStringLiteral("VOQNodescout"));
        window->resize(800, 600);
        centralwidget = new QWidget(window);
        centralwidget->setObjectName(QStringLiteral("centralwidget"));
        window->setCentralWidget(centralwidget);
        retranslateUi(window);
        QMetaObject::connectSlotsByName(window);
    }

    void retranslateUi(QMainWindow *window)
    {
        window->setWindowTitle(QCoreApplication::translate("VOQNodescout", "MainWindow"));
    }
};
} // namespace Ui

namespace {

// One entry of a menu or of the tool bar. Texts, shortcuts and icon paths
// are translated when the entry is made.
struct ActionSpec {
    const char *text;
    const char *shortcut;                   // nullptr: no shortcut
    const char *icon;                       // nullptr: no icon
    void (VOQNodescout::*slot)();
    QAction *VOQNodescout::*member = nullptr;   // checkable entries keep their action here
    bool ownAction = false;                 // made with the window as parent, no menu role
};

struct MenuSpec {
    const char *title;
    std::vector<ActionSpec> entries;
};

const MenuSpec kMenus[] = {
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Project"),
     {{QT_TRANSLATE_NOOP("VOQNodescout", "&Project Config"), nullptr, QT_TRANSLATE_NOOP("VOQNodescout", ":/myImages/png/new project.png"), &VOQNodescout::onVOQNodescoutProjectConfig},
      {QT_TRANSLATE_NOOP("VOQNodescout", "&Search Device"), nullptr, QT_TRANSLATE_NOOP("VOQNodescout", ":/myImages/icons/search.ico"), &VOQNodescout::onVOQNodescoutProjectSearchDevice},
      {QT_TRANSLATE_NOOP("VOQNodescout", "&New Project"), QT_TRANSLATE_NOOP("VOQNodescout", "Ctrl+N"), QT_TRANSLATE_NOOP("VOQNodescout", ":/myImages/png/new.png"), &VOQNodescout::onVOQNodescoutProjectNew},
      {QT_TRANSLATE_NOOP("VOQNodescout", "&Open Project"), QT_TRANSLATE_NOOP("VOQNodescout", "Ctrl+O"), QT_TRANSLATE_NOOP("VOQNodescout", ":/myImages/png/open.png"), &VOQNodescout::onVOQNodescoutProjectOpen},
      {QT_TRANSLATE_NOOP("VOQNodescout", "&Save Project"), QT_TRANSLATE_NOOP("VOQNodescout", "Ctrl+S"), QT_TRANSLATE_NOOP("VOQNodescout", ":/myImages/png/save.png"), &VOQNodescout::onVOQNodescoutProjectSave},
      {QT_TRANSLATE_NOOP("VOQNodescout", "&Save Project As"), QT_TRANSLATE_NOOP("VOQNodescout", "F12"), QT_TRANSLATE_NOOP("VOQNodescout", ":/myImages/png/save_as.png"), &VOQNodescout::onVOQNodescoutProjectSaveAs},
      {QT_TRANSLATE_NOOP("VOQNodescout", "&Close Project"), nullptr, QT_TRANSLATE_NOOP("VOQNodescout", ":/myImages/png/fileclose.png"), &VOQNodescout::onVOQNodescoutProjectClose}}},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Configuration"),
     {{QT_TRANSLATE_NOOP("VOQNodescout", "&Software Subnet..."), nullptr, nullptr, &VOQNodescout::onConfigurationSubnet}}},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Address"),
     {{QT_TRANSLATE_NOOP("VOQNodescout", "&Manage Device Address"), nullptr, nullptr, &VOQNodescout::onAddressManage}}},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Network"),
     {{QT_TRANSLATE_NOOP("VOQNodescout", "&Configuration"), nullptr, nullptr, &VOQNodescout::onNetworkConfig, nullptr, true}}},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Delete"),
     {{QT_TRANSLATE_NOOP("VOQNodescout", "&Delete All"), QT_TRANSLATE_NOOP("VOQNodescout", "Ctrl+Shift+D"), nullptr, &VOQNodescout::onDeleteAll},
      {QT_TRANSLATE_NOOP("VOQNodescout", "&Delete Selected Devices"), QT_TRANSLATE_NOOP("VOQNodescout", "Ctrl+D"), nullptr, &VOQNodescout::onDeleteSelected}}},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Backup&&Restore"),
     {{QT_TRANSLATE_NOOP("VOQNodescout", "&Device Backup"), nullptr, nullptr, &VOQNodescout::onDeviceBackup},
      {QT_TRANSLATE_NOOP("VOQNodescout", "&Device Restore"), nullptr, nullptr, &VOQNodescout::onDeviceRestore}}},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Upgrade"),
     {{QT_TRANSLATE_NOOP("VOQNodescout", "&VOQ Mesh Hub (Zigbee Wi-Fi Gateway)"), nullptr, nullptr, &VOQNodescout::onUpgradeVoqMeshHub}}},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Export"),
     {{QT_TRANSLATE_NOOP("VOQNodescout", "&Export Excel"), nullptr, nullptr, &VOQNodescout::onExportExcel}}},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Font"),
     {{QT_TRANSLATE_NOOP("VOQNodescout", "&Default"), nullptr, nullptr, &VOQNodescout::onFontDefault, &VOQNodescout::fontDefaultAction},
      {QT_TRANSLATE_NOOP("VOQNodescout", "&Customize"), nullptr, nullptr, &VOQNodescout::onFontCustomize, &VOQNodescout::fontCustomizeAction}}},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Language"),
     {{QT_TRANSLATE_NOOP("VOQNodescout", "&English"), nullptr, nullptr, &VOQNodescout::onLanguageEnglish, &VOQNodescout::englishAction},
      {QT_TRANSLATE_NOOP("VOQNodescout", "&Español"), nullptr, nullptr, &VOQNodescout::onLanguageSpanish, &VOQNodescout::spanishAction},
      {QT_TRANSLATE_NOOP("VOQNodescout", "&Ελληνικά"), nullptr, nullptr, &VOQNodescout::onLanguageGreek, &VOQNodescout::greekAction}}},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Developer"),
     {{QT_TRANSLATE_NOOP("VOQNodescout", "&Command Test For Developer"), nullptr, nullptr, &VOQNodescout::onDeveloperCommand}}},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&About"),
     {{QT_TRANSLATE_NOOP("VOQNodescout", "&About VOQ Configuration Software"), nullptr, QT_TRANSLATE_NOOP("VOQNodescout", ":/myImages/png/help.png"), &VOQNodescout::onAbout}}},
};

const ActionSpec kToolBar[] = {
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Search Device"), nullptr, QT_TRANSLATE_NOOP("VOQNodescout", ":/myImages/icons/search.ico"), &VOQNodescout::onVOQNodescoutProjectSearchDevice},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Delete Selected Devices"), nullptr, QT_TRANSLATE_NOOP("VOQNodescout", ":/myImages/icons/cancel.ico"), &VOQNodescout::onDeleteSelected},
};

const ActionSpec kListMenu[] = {
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Delete All"), QT_TRANSLATE_NOOP("VOQNodescout", "Ctrl+Shift+D"), nullptr, &VOQNodescout::onDeleteAll},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Delete Selected Devices"), QT_TRANSLATE_NOOP("VOQNodescout", "Ctrl+D"), nullptr, &VOQNodescout::onDeleteSelected},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Clear New Devices Color"), nullptr, nullptr, &VOQNodescout::onContextMenuClearNewDevicesColor},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Clear Changing Devices Color"), nullptr, nullptr, &VOQNodescout::onContextMenuClearChangingDevicesColor},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Format To Factory Settings"), nullptr, nullptr, &VOQNodescout::onContextMenuFormatToFactorySettings},
    {QT_TRANSLATE_NOOP("VOQNodescout", "&Reset Device"), nullptr, nullptr, &VOQNodescout::onContextMenuResetDevice},
};

QString trMain(const char *text)
{
    return QCoreApplication::translate("VOQNodescout", text);
}

QKeySequence shortcutOf(const ActionSpec &spec)
{
    if (!spec.shortcut)
        return QKeySequence();
    return QKeySequence(trMain(spec.shortcut), QKeySequence::NativeText);
}

QIcon iconOf(const ActionSpec &spec)
{
    return spec.icon ? QIcon(trMain(spec.icon)) : QIcon();
}

// Adds the entry to the menu, connected to its slot.
QAction *addEntry(VOQNodescout *window, QMenu *menu, const ActionSpec &spec)
{
    QAction *action = nullptr;
    if (spec.ownAction) {
        action = new QAction(iconOf(spec), trMain(spec.text), window);
        action->setMenuRole(QAction::NoRole);
        menu->addAction(action);
    } else {
        action = menu->addAction(iconOf(spec), trMain(spec.text));
    }
    action->setShortcut(shortcutOf(spec));
    QObject::connect(action, &QAction::triggered, window, spec.slot);
    if (spec.member) {
        action->setCheckable(true);
        window->*(spec.member) = action;
    }
    return action;
}

QTableWidgetItem *textItem(const QString &text)
{
    return new QTableWidgetItem(text);
}

int cellNumber(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *item = table->item(row, column);
    return item ? item->text().toInt() : -1;
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

VOQNodescout::VOQNodescout(QWidget *parent)
    : MyMainWindow(parent)
    , ui(new Ui::VOQNodescout)
{
    ui->setupUi(this);
    developerWindow = nullptr;
    projectWindow = nullptr;
    toolProject = new ToolProject(this, [this] { closeAll(); }, this);

    createMenuBar();
    createToolBar();
    createStatusBar();
    createListCtrl();

    // Right column: version, picture of the clicked device, logo.
    QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    getTextFromDb("select date from tbl_version", QStringLiteral("date"), date, gl_backupSqlite3db);
    const QString version = QString::asprintf(tr("Version:%.2f %s ").toUtf8().constData(), kToolVersion,
                                              date.toUtf8().constData())
        + QStringLiteral("\r\n") + tr("Configuration software for VOQ bus devices");
    versionLabel = new ThreadLabel(version, this);
    versionLabel->setPalette(changeTextColor(palette().color(QPalette::Base), 0));

    pictureLabel = new ThreadLabel(QString(), this);
    pictureLabel->setPixmap(QPixmap(tr(":/myImages/jpg/model/unknown.jpg")));
    pictureLabel->setFixedSize(256, 256);
    pictureLabel->setScaledContents(true);

    logoLabel = new ThreadLabel(QString(), this);
    logoLabel->setPixmap(QPixmap(tr(":/myImages/png/logo.png")));
    logoLabel->setFixedSize(256, 128);
    logoLabel->setScaledContents(true);

    auto *right = new QGridLayout;
    right->setSizeConstraint(QLayout::SetNoConstraint);
    right->addWidget(versionLabel, 0, 0, Qt::AlignRight);
    right->addWidget(pictureLabel, 1, 0, Qt::AlignCenter);
    right->addWidget(logoLabel, 2, 0, Qt::AlignCenter);
    right->setRowStretch(1, 1);

    auto *central = new QGridLayout;
    central->setSizeConstraint(QLayout::SetNoConstraint);
    central->setSpacing(20);
    central->addWidget(deviceTable, 0, 0);
    central->addLayout(right, 0, 1);
    central->setColumnStretch(0, 1);
    central->setRowStretch(0, 1);
    ui->centralwidget->setLayout(central);

    setMinimumSize(1280, 728);
    showMaximized();
    setWindowIcon(QIcon(tr(":/myImages/icons/logo.ico")));

    QString project;
    getConfig(QStringLiteral("project"), QStringLiteral("project_name"), project);
    if (!project.isEmpty() && !QFile::exists(project)) {
        setConfig(QStringLiteral("project"), QStringLiteral("project_name"), QString());
        project.clear();
    }
    setWindowTitle(QString::asprintf(tr("VOQ Configuration Software(%s)").toUtf8().constData(),
                                     (project.isEmpty() ? tr("New Project") : project).toUtf8().constData()));

    connect(&gl_socket, &BroadcastSocket::networkChanged, this, &VOQNodescout::slotUpdateNetworkStatus);
    connect(&gl_socket, &BroadcastSocket::signalsOpen, this, &VOQNodescout::slotOpen);
    connect(&gl_socket, &BroadcastSocket::signalsClose, this, &VOQNodescout::slotClose);
    connect(&gl_socket, &BroadcastSocket::signalsUpdateStatus, this, &VOQNodescout::slotUpdateStatus);
    connect(&gl_socket, &BroadcastSocket::signalsUpdateComment, this, &VOQNodescout::slotUpdateComment);
    connect(&gl_socket, &BroadcastSocket::signalsUpdateAddress, this, &VOQNodescout::slotUpdateAddress);
    connect(&gl_socket, &BroadcastSocket::dataIsComming, this,
            [this](quint8 *frame, qint64 length, QHostAddress sender, quint16) { dataIsComming(frame, length, sender); });
    connect(this, &VOQNodescout::signalsOpenProject, this, &VOQNodescout::slotOpenProject, Qt::QueuedConnection);
    connect(&openNetworkTimer, &QTimer::timeout, this, &VOQNodescout::slotOpenNetwork);
    announceTimer.setSingleShot(true);
    announceTimer.setInterval(kAnnounceBatchMs);
    connect(&announceTimer, &QTimer::timeout, this, &VOQNodescout::flushAnnouncements);

    updateList();

    openNetworkTimer.start(100);
}

VOQNodescout::~VOQNodescout()
{
    // The device windows are children and die with the window; their
    // destruction must no longer reach the list below.
    for (MainPlatform *window : deviceWindows) {
        if (window)
            window->disconnect(this);
    }
    if (developerWindow)
        developerWindow->disconnect(this);
    if (projectWindow)
        projectWindow->disconnect(this);
    deviceWindows.clear();
    targetList.clear();
    announceTimer.stop();
    pendingAnnouncements.clear();
    openNetworkTimer.stop();
    delete ui;
    ui = nullptr;
}

void VOQNodescout::createMenuBar()
{
    mainMenuBar = new QMenuBar(this);
    setMenuBar(mainMenuBar);
    for (const MenuSpec &spec : kMenus) {
        QMenu *menu = mainMenuBar->addMenu(trMain(spec.title));
        for (const ActionSpec &entry : spec.entries)
            addEntry(this, menu, entry);
    }
    updateCheckMarks();
}

void VOQNodescout::createToolBar()
{
    mainToolBar = new QToolBar(QString(), this);
    addToolBar(mainToolBar);
    for (const ActionSpec &spec : kToolBar) {
        QAction *action = mainToolBar->addAction(iconOf(spec), trMain(spec.text));
        connect(action, &QAction::triggered, this, spec.slot);
    }
}

void VOQNodescout::createStatusBar()
{
    mainStatusBar = new QStatusBar(this);
    setStatusBar(mainStatusBar);
    const QPalette statusPalette = changeTextColor(palette().color(QPalette::Base), 0);

    networkIconLabel = new ThreadLabel(this);
    mainStatusBar->addWidget(networkIconLabel, 0);

    networkStatusLabel = new ThreadLabel(QString(), this);
    networkStatusLabel->setPalette(statusPalette);
    networkStatusLabel->setMinimumSize(300, 20);
    mainStatusBar->addWidget(networkStatusLabel, 0);

    totalDevicesLabel = new ThreadLabel(QString::asprintf("%s: %d", tr("Total Devices").toUtf8().constData(), 0), this);
    totalDevicesLabel->setPalette(redPalette);
    totalDevicesLabel->setMinimumSize(200, 20);
    mainStatusBar->addWidget(totalDevicesLabel, 0);

    currentIpLabel = new ThreadLabel(QString::asprintf("%s: %s", tr("Current IP").toUtf8().constData(), "127.0.0.1"), this);
    currentIpLabel->setPalette(redPalette);
    currentIpLabel->setMinimumSize(200, 20);
    mainStatusBar->addWidget(currentIpLabel, 1);

    auto *hint = new QLabel(tr("Best Viewed At 1920*1080 Resolution"), this);
    hint->setPalette(statusPalette);
    hint->setMinimumSize(300, 20);
    mainStatusBar->addWidget(hint, 0);
}

void VOQNodescout::createListCtrl()
{
    deviceTable = new SortTableWidget(this);
    deviceTable->setObjectName(QStringLiteral("deviceTable"));
    const QStringList headers{tr("Status"), tr("SubnetID"), tr("DeviceID"), tr("Model"), tr("Comment"), tr("Description")};
    deviceTable->setColumnCount(headers.size());
    deviceTable->setHorizontalHeaderLabels(headers);
    deviceTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Numbers and model names are short; the description (the last column)
    // takes what is left, a whole sentence at the window's smallest width.
    const int widths[] = {70, 90, 90, 160, 250};
    for (int c = 0; c < 5; ++c)
        deviceTable->setColumnWidth(c, widths[c]);
    deviceTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(deviceTable, &QWidget::customContextMenuRequested, this, &VOQNodescout::customContextMenuRequested);
    connect(deviceTable, &QTableWidget::itemClicked, this, &VOQNodescout::itemClicked);
    connect(deviceTable, &QTableWidget::itemDoubleClicked, this, &VOQNodescout::itemDoubleClicked);
}

void VOQNodescout::updateCheckMarks()
{
    const bool custom = gl_font_select.toInt() > 0;
    fontCustomizeAction->setChecked(custom);
    fontDefaultAction->setChecked(!custom);
    englishAction->setChecked(gl_language == QLatin1String("english"));
    spanishAction->setChecked(gl_language == QLatin1String("spanish"));
    greekAction->setChecked(!englishAction->isChecked() && !spanishAction->isChecked());
}

// ---------------------------------------------------------------------------
// Inspection

QString VOQNodescout::totalDevicesText() const
{
    return totalDevicesLabel->text();
}

QString VOQNodescout::networkStatusText() const
{
    return networkStatusLabel->text();
}

QString VOQNodescout::currentIpText() const
{
    return currentIpLabel->text();
}

QString VOQNodescout::versionText() const
{
    return versionLabel->text();
}

// ---------------------------------------------------------------------------
// Window-level overrides

void VOQNodescout::contextMenuEvent(QContextMenuEvent *)
{
    // No menu of the window's own; the device list has its own.
}

void VOQNodescout::disableDlgCtrl(bool disable)
{
    setEnabled(!disable);
    // The window's task has ended: a login kept meanwhile runs now (after
    // the worker framework has finished its stop).
    if (!disable && pendingLogin.pending())
        QTimer::singleShot(0, this, &VOQNodescout::resumePendingLogin);
}

void VOQNodescout::threadWork()
{
    static_assert(TaskNewProject == ToolProject::TaskNewProject && TaskOpenProject == ToolProject::TaskOpenProject,
                  "tool-project task numbers");
    static_assert(TaskFormat == DeviceMaintenance::FormatTask && TaskReset == DeviceMaintenance::ResetTask,
                  "maintenance task numbers");
    switch (taskCode.load()) {
    case TaskLogin:
        loginTask();
        break;
    case TaskNewProject:
    case TaskOpenProject:
        toolProject->runTask(taskCode.load());
        emit signalsOpenProject();
        break;
    case TaskFormat:
        maintenanceTask(true);
        break;
    case TaskReset:
        maintenanceTask(false);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Link

void VOQNodescout::slotOpenNetwork()
{
    openNetworkTimer.stop();
    slotUpdateNetworkStatus(false, QString());
    // Only loopback: nothing can be reached, unless the link is pointed at
    // this computer itself (a destination of its own, or a relay server on
    // a loopback address).
    const bool toThisComputer = !gl_socket.endpoints().peerOverride.isNull()
        || (gl_net_style == 1 && QHostAddress(gl_server_ip).isLoopback());
    if (!getHostIP() && !toThisComputer) {
        const QString none = tr("No network found!");
        currentIpLabel->setText(tr("Current IP") + QStringLiteral(": ") + none);
        slotUpdateNetworkStatus(false, none);
        return;
    }
    currentIpLabel->setText(QString::asprintf("%s: %s", tr("Current IP").toUtf8().constData(),
                                              gl_host_ip.toUtf8().constData()));
    if (!gl_socket.createSocket())
        return; // the link has shown its own failure text
    if (pendingLogin.request(threadRunning()))
        startLogin();
}

void VOQNodescout::startLogin()
{
    loginSettings = NetworkLogin::Settings::current();
    startTask(TaskLogin);
}

void VOQNodescout::resumePendingLogin()
{
    if (threadRunning())
        return; // another task of this window started; it ends here again
    switch (pendingLogin.taskEnded(gl_thread.isRunning())) {
    case NetworkLogin::PendingLogin::Action::Start:
        startLogin();
        break;
    case NetworkLogin::PendingLogin::Action::NotRun:
        slotUpdateNetworkStatus(false, trMain(NetworkLogin::kNotRunSource));
        break;
    case NetworkLogin::PendingLogin::Action::None:
        break;
    }
}

void VOQNodescout::loginTask()
{
    // Worker thread: reaches the window only through queued calls.
    const NetworkLogin::Outcome outcome = NetworkLogin::run(loginSettings);
    if (!outcome.report)
        return;
    QMetaObject::invokeMethod(this, "slotUpdateNetworkStatus", Qt::QueuedConnection, Q_ARG(bool, outcome.ok),
                              Q_ARG(QString, outcome.text));
    if (!outcome.ok)
        QMetaObject::invokeMethod(this, "onNetworkConfig", Qt::QueuedConnection);
}

void VOQNodescout::maintenanceTask(bool format)
{
    const TaskInput &input = taskInput();
    const DeviceMaintenance::Report report
        = DeviceMaintenance::run(format ? DeviceMaintenance::Kind::Format : DeviceMaintenance::Kind::Reset,
                                 input.number(QStringLiteral("subnet")), input.number(QStringLiteral("device")));
    emit signalsMessage(report.text, report.type);
}

void VOQNodescout::slotUpdateNetworkStatus(bool ok, QString text)
{
    networkIconLabel->setPixmap(QPixmap(ok ? tr(":/myImages/icons/green.ico") : tr(":/myImages/icons/red.ico")));
    networkStatusLabel->setText(text);
}

// ---------------------------------------------------------------------------
// Device list

QIcon VOQNodescout::statusIcon(unsigned short type, bool online) const
{
    const QString path = isZigbeeKep(type)
        ? (online ? tr(":/myImages/png/zigbee/zigbee_online.png") : tr(":/myImages/png/zigbee/zigbee_offline.png"))
        : (online ? tr(":/myImages/icons/ok.ico") : tr(":/myImages/icons/cancel.ico"));
    // One icon per picture: a new icon per row would read and unpack the
    // picture again for every row painted.
    auto cached = iconCache.find(path);
    if (cached == iconCache.end())
        cached = iconCache.insert(path, QIcon(path));
    return *cached;
}

void VOQNodescout::writeDeviceCount()
{
    totalDevicesLabel->setText(
        QString::asprintf("%s: %d", tr("Total Devices").toUtf8().constData(), deviceTable->rowCount()));
}

void VOQNodescout::forgetRows()
{
    rowIndex.clear();
    catalogueCache.clear();
}

void VOQNodescout::updateList()
{
    forgetRows();
    deviceTable->setUpdatesEnabled(false);
    deviceTable->setRowCount(0);
    targetList.clear();
    SqlCursor rows = gl_backupSqlite3db.execQuery(
        QStringLiteral("select * from tbl_online order by subnet_id asc,dev_id asc"));
    while (rows.next()) {
        const int status = rows.value(QStringLiteral("status")).toInt();
        const int type = rows.value(QStringLiteral("type")).toInt();
        const int row = deviceTable->rowCount();
        deviceTable->insertRow(row);
        auto *statusItem = new QTableWidgetItem(statusIcon(quint16(type), status != 0), QString());
        statusItem->setData(StatusRole, status);
        statusItem->setData(MarkRole, int(MarkNone));
        deviceTable->setItem(row, 0, statusItem);
        const int subnet = rows.value(QStringLiteral("subnet_id")).toInt();
        const int device = rows.value(QStringLiteral("dev_id")).toInt();
        rowIndex.insert(addressKey(subnet, device), statusItem);
        deviceTable->setItem(row, 1, textItem(QString::asprintf("%d", subnet)));
        deviceTable->setItem(row, 2, textItem(QString::asprintf("%d", device)));
        deviceTable->setItem(row, 3, textItem(rows.value(QStringLiteral("model")).toString()));
        deviceTable->setItem(row, 4, textItem(rows.value(QStringLiteral("remark")).toString()));
        deviceTable->setItem(row, 5, textItem(rows.value(QStringLiteral("desc")).toString()));
    }
    rows.finish();
    deviceTable->setUpdatesEnabled(true);
    writeDeviceCount();
}

int VOQNodescout::isExist(unsigned char subnet, unsigned char device)
{
    QTableWidgetItem *item = rowIndex.value(addressKey(subnet, device));
    if (!item)
        return -1;
    const int row = item->row();
    if (row >= 0 && cellNumber(deviceTable, row, 1) == subnet && cellNumber(deviceTable, row, 2) == device)
        return row;
    return -1;
}

void VOQNodescout::catalogueTexts(unsigned short type, QString &model, QString &desc) const
{
    const auto cached = catalogueCache.constFind(type);
    if (cached != catalogueCache.constEnd()) {
        model = cached->first;
        desc = cached->second;
        return;
    }
    catalogueLookup(type, model, desc);
    const_cast<VOQNodescout *>(this)->catalogueCache.insert(type, qMakePair(model, desc));
}

void VOQNodescout::catalogueLookup(unsigned short type, QString &model, QString &desc) const
{
    SqlCursor row = gl_backupSqlite3db.execQuery(QStringLiteral("select model,desc from tbl_map_type where type=?"),
                                                 {int(type)});
    if (row.next()) {
        model = row.value(QStringLiteral("model")).toString();
        desc = row.value(QStringLiteral("desc")).toString();
    } else {
        model = QString::asprintf("0x%04x", type).toUpper();
        desc.clear();
    }
}

void VOQNodescout::paintRow(int row, const QBrush &background, const QBrush &text)
{
    for (int column = 0; column < deviceTable->columnCount(); ++column) {
        QTableWidgetItem *item = deviceTable->item(row, column);
        if (!item)
            continue;
        item->setData(Qt::BackgroundRole, background);
        item->setData(Qt::ForegroundRole, text);
    }
}

void VOQNodescout::setRowMark(int row, Mark mark)
{
    if (QTableWidgetItem *item = deviceTable->item(row, 0))
        item->setData(MarkRole, int(mark));
}

void VOQNodescout::addOrRefreshDevice(unsigned char subnet, unsigned char device, unsigned short type)
{
    applyAnnouncements({{subnet, device, type}});
}

void VOQNodescout::applyAnnouncements(const QVector<Announced> &list)
{
    if (list.isEmpty())
        return;
    // One transaction for the batch's rows, one repaint of the list; the
    // list keeps its order (a sorted list is not sorted again per row).
    const bool sorting = deviceTable->isSortingEnabled();
    deviceTable->setSortingEnabled(false);
    gl_backupSqlite3db.transaction([&] {
        for (const Announced &a : list)
            addOrRefreshOne(a);
        return true;
    });
    deviceTable->setSortingEnabled(sorting);
    writeDeviceCount();
}

void VOQNodescout::addOrRefreshOne(const Announced &a)
{
    const unsigned char subnet = a.subnet;
    const unsigned char device = a.device;
    const unsigned short type = a.type;
    const int row = isExist(subnet, device);
    if (row < 0) {
        QString model;
        QString desc;
        catalogueTexts(type, model, desc);
        const QString info = QString::asprintf("%d-%d-%s", subnet, device, model.toUtf8().constData());

        const int at = deviceTable->rowCount();
        deviceTable->insertRow(at);
        auto *statusItem = new QTableWidgetItem(statusIcon(type, true), QString());
        statusItem->setData(StatusRole, 1);
        statusItem->setData(MarkRole, int(MarkNew));
        deviceTable->setItem(at, 0, statusItem);
        rowIndex.insert(addressKey(subnet, device), statusItem);
        deviceTable->setItem(at, 1, textItem(QString::asprintf("%d", subnet)));
        deviceTable->setItem(at, 2, textItem(QString::asprintf("%d", device)));
        deviceTable->setItem(at, 3, textItem(model));
        deviceTable->setItem(at, 4, textItem(QString()));
        deviceTable->setItem(at, 5, textItem(desc));
        paintRow(at, QBrush(Qt::green), QBrush(Qt::black));

        const schema::Table *online = schema::table(QStringLiteral("tbl_online"));
        gl_backupSqlite3db.execDML(online->insertStatement(),
                                   {1, int(subnet), int(device), int(type), info, model, QString(), desc});
        return;
    }

    slotUpdateStatus(subnet, device, type, true);
    setRowMark(row, MarkChanged);
    // The list now shows the device online; the table says so too, so that
    // the next rebuild of the list does not turn it offline again.
    gl_backupSqlite3db.execDML(QStringLiteral("update tbl_online set status=1 where subnet_id=? and dev_id=?"),
                               {int(subnet), int(device)});
    const int storedType = getValueFromDb({"select type from tbl_online where subnet_id=? and dev_id=?",
                                           {int(subnet), int(device)}},
                                          QStringLiteral("type"), gl_backupSqlite3db);
    if (storedType != type) {
        QString model;
        QString desc;
        catalogueTexts(type, model, desc);
        const QString info = QString::asprintf("%d-%d-%s", subnet, device, model.toUtf8().constData());
        deviceTable->item(row, 3)->setText(model);
        deviceTable->item(row, 4)->setText(QString());
        deviceTable->item(row, 5)->setText(desc);
        gl_backupSqlite3db.execDML(
            QStringLiteral("update tbl_online set type=?,info=?,model=?,remark=?,desc=? where subnet_id=? and dev_id=?"),
            {int(type), info, model, QString(), desc, int(subnet), int(device)});
    }
    paintRow(row, QBrush(Qt::yellow), QBrush(Qt::black));
}

void VOQNodescout::slotUpdateStatus(unsigned char subnet, unsigned char device, unsigned short type, bool online)
{
    const int row = isExist(subnet, device);
    if (row < 0)
        return;
    QTableWidgetItem *item = deviceTable->item(row, 0);
    if (!item)
        return;
    const int status = online ? 1 : 0;
    if (item->data(StatusRole).toInt() == status)
        return;
    item->setData(StatusRole, status);
    item->setIcon(statusIcon(type, online));
}

void VOQNodescout::slotUpdateComment(int subnet, int device, QString remark)
{
    for (int row = 0; row < deviceTable->rowCount(); ++row) {
        if (cellNumber(deviceTable, row, 1) != subnet || cellNumber(deviceTable, row, 2) != device)
            continue;
        QTableWidgetItem *item = deviceTable->item(row, 4);
        if (item && item->text() != remark)
            item->setText(remark);
        return;
    }
}

void VOQNodescout::itemClicked(QTableWidgetItem *item)
{
    if (!item || !item->tableWidget())
        return;
    const int row = item->row();
    const int subnet = cellNumber(deviceTable, row, 1);
    const int device = cellNumber(deviceTable, row, 2);
    QString picture;
    const std::optional<int> type = findValueInDb(
        {"select type from tbl_online where subnet_id=? and dev_id=?", {subnet, device}}, QStringLiteral("type"),
        gl_backupSqlite3db);
    if (type) {
        getTextFromDb({"select picture from tbl_map_type where type=?", {*type}}, QStringLiteral("picture"), picture,
                      gl_backupSqlite3db);
    }
    // Only a file name below the model folder is taken.
    picture = QFileInfo(picture).fileName();
    QPixmap pixmap;
    if (picture.isEmpty() || !pixmap.load(tr(":/myImages/jpg/model/") + picture))
        pixmap.load(tr(":/myImages/jpg/model/unknown.jpg"));
    pictureLabel->setPixmap(pixmap);
}

void VOQNodescout::customContextMenuRequested(const QPoint &)
{
    auto *menu = new QMenu(deviceTable);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const ActionSpec &spec : kListMenu) {
        QAction *action = menu->addAction(trMain(spec.text));
        action->setShortcut(shortcutOf(spec));
        connect(action, &QAction::triggered, this, spec.slot);
    }
    menu->move(QCursor::pos());
    menu->show();
}

void VOQNodescout::clearMarks(Mark mark)
{
    const QColor base = palette().color(QPalette::Base);
    const QBrush background(base);
    const QBrush text(isNightMode(base) ? Qt::white : Qt::black);
    for (int row = 0; row < deviceTable->rowCount(); ++row) {
        QTableWidgetItem *item = deviceTable->item(row, 0);
        if (!item || item->data(MarkRole).toInt() != mark)
            continue;
        paintRow(row, background, text);
        item->setData(MarkRole, int(MarkNone));
    }
}

void VOQNodescout::onContextMenuClearNewDevicesColor()
{
    clearMarks(MarkNew);
}

void VOQNodescout::onContextMenuClearChangingDevicesColor()
{
    clearMarks(MarkChanged);
}

void VOQNodescout::onDeleteAll()
{
    if (deviceTable->rowCount() == 0) {
        emit signalsMessage(tr("No devices to be deleted!"), InfoAudioError);
        return;
    }
    if (Prompts::warning(this, tr("Warning"), tr("You try to delete all devices,are you sure?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    closeAll();
    forgetRows();
    deviceTable->setRowCount(0);
    targetList.clear();
    gl_backupSqlite3db.execDML(QStringLiteral("delete from tbl_online"));
    writeDeviceCount();
}

void VOQNodescout::onDeleteSelected()
{
    const QList<int> rows = deviceTable->selectedRows();
    if (rows.isEmpty()) {
        emit signalsMessage(tr("Please select devices firstly!"), InfoAudioError);
        return;
    }
    if (Prompts::warning(this, tr("Warning"), tr("You try to delete the selected devices,are you sure?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    for (int row : rows) {
        const int subnet = cellNumber(deviceTable, row, 1);
        const int device = cellNumber(deviceTable, row, 2);
        gl_backupSqlite3db.execDML(QStringLiteral("delete from tbl_online where subnet_id=? and dev_id=?"),
                                   {subnet, device});
        closeDlg(subnet, device);
    }
    updateList();
}

// ---------------------------------------------------------------------------
// Announcements

void VOQNodescout::dataIsComming(unsigned char *frame, long long length, QHostAddress sender)
{
    static const FrameFilter announcements = FrameFilter().op(kAnnounceOp);
    const std::optional<AcceptedFrame> accepted = FrameAcceptor::acceptFiltered(announcements, frame, length, sender);
    if (!accepted)
        return;
    _tagTarget target;
    target.subnetId = accepted->sourceSubnet();
    target.deviceId = accepted->sourceDevice();
    target.time = Clock::msecsSinceEpoch() / 1000;
    if (!isValidTarget(target))
        return;
    pendingAnnouncements.append({target.subnetId, target.deviceId, accepted->sourceType()});
    if (pendingAnnouncements.size() >= kAnnounceBatchSize)
        flushAnnouncements();
    else if (!announceTimer.isActive())
        announceTimer.start();
}

void VOQNodescout::flushAnnouncements()
{
    announceTimer.stop();
    const QVector<Announced> batch = std::exchange(pendingAnnouncements, {});
    applyAnnouncements(batch);
}

bool VOQNodescout::isValidTarget(_tagTarget target)
{
    const qint64 now = Clock::msecsSinceEpoch() / 1000;
    const int key = addressKey(target.subnetId, target.deviceId);
    const auto known = targetList.find(key);
    if (known != targetList.end() && double(now - known->time) < kAnnounceQuietSeconds)
        return false;
    targetList.insert(key, target);
    return true;
}

// ---------------------------------------------------------------------------
// Device windows

void VOQNodescout::openDeviceWindow(int subnet, int device)
{
    SqlCursor row = gl_backupSqlite3db.execQuery(
        QStringLiteral("select * from tbl_online where subnet_id=? and dev_id=?"), {subnet, device});
    if (!row.next())
        return;
    const int type = row.value(QStringLiteral("type")).toInt();
    const QString info = row.value(QStringLiteral("info")).toString();
    const QString model = row.value(QStringLiteral("model")).toString();
    const QString desc = row.value(QStringLiteral("desc")).toString();
    row.finish();

    auto *window = new MainPlatform(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QObject::destroyed, this, [this, window] { deviceWindows.removeOne(window); });
    window->subnetId = subnet;
    window->deviceId = device;
    window->deviceType = type;
    window->info = info;
    window->model = model;
    window->desc = desc;
    window->initTabWidget();
    window->show();
    deviceWindows.append(window);
}

void VOQNodescout::closeDlg(int subnet, int device)
{
    for (int i = 0; i < deviceWindows.size(); ++i) {
        MainPlatform *window = deviceWindows.at(i);
        if (!window || window->subnetId != subnet || window->deviceId != device)
            continue;
        window->close();
        deviceWindows.removeOne(window);
        return;
    }
}

void VOQNodescout::closeAll()
{
    const QList<MainPlatform *> windows = deviceWindows;
    for (MainPlatform *window : windows) {
        if (window)
            window->close();
    }
    deviceWindows.clear();
}

void VOQNodescout::itemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || !item->tableWidget() || item->row() < 0)
        return;
    const int row = item->row();
    const int subnet = cellNumber(deviceTable, row, 1);
    const int device = cellNumber(deviceTable, row, 2);
    closeDlg(subnet, device);
    openDeviceWindow(subnet, device);
}

void VOQNodescout::slotOpen(unsigned char subnet, unsigned char device, unsigned short type)
{
    flushAnnouncements();
    closeDlg(subnet, device);
    addOrRefreshDevice(subnet, device, type);
    openDeviceWindow(subnet, device);
}

void VOQNodescout::slotClose(unsigned char subnet, unsigned char device)
{
    gl_backupSqlite3db.execDML(QStringLiteral("delete from tbl_online where subnet_id=? and dev_id=?"),
                               {int(subnet), int(device)});
    closeDlg(subnet, device);
    updateList();
}

// ---------------------------------------------------------------------------
// Menu commands: each slot is the one place where its command starts.

void VOQNodescout::slotUpdateAddress(int newSubnet, int newDevice, unsigned short type, int oldSubnet, int oldDevice)
{
    propagateAddressChange(gl_backupSqlite3db, {newSubnet, newDevice, type, oldSubnet, oldDevice}, deviceWindows,
                           [this](int subnet, int device) { closeDlg(subnet, device); });
    updateList();
}

void VOQNodescout::slotOpenProject()
{
    // A tool-project task has ended. When the tool database now holds
    // another project, the windows of the old devices go, the list shows
    // the project's devices and the link is opened again with the
    // project's network settings.
    if (!toolProject->finishTask())
        return;
    closeAll();
    updateList();
    openNetworkTimer.start(100);
}

void VOQNodescout::chooseLanguage(const char *language)
{
    QString failed;
    if (FontLanguage::chooseLanguage(this, QString::fromLatin1(language), englishAction, spanishAction, greekAction,
                                     &failed)
        == FontLanguage::LanguageResult::RestartFailed)
        emit signalsMessage(failed, InfoAudioError);
}

void VOQNodescout::startMaintenance(bool format)
{
    const auto kind = format ? DeviceMaintenance::Kind::Format : DeviceMaintenance::Kind::Reset;
    const std::optional<DeviceMaintenance::Target> target = DeviceMaintenance::confirm(
        kind, this, deviceTable, [this](const QString &text, InfoAudioType type) { emit signalsMessage(text, type); });
    if (!target)
        return;
    startTask(format ? TaskFormat : TaskReset,
              TaskInput().set(QStringLiteral("subnet"), target->subnet).set(QStringLiteral("device"), target->device));
}

void VOQNodescout::onVOQNodescoutProjectConfig()
{
    MenuCommands::openProjectEditor(this, projectWindow, [this] { closeAll(); });
}

void VOQNodescout::onVOQNodescoutProjectSearchDevice()
{
    if (!MenuCommands::runSearch(this))
        return;
    closeAll();
    updateList();
}

void VOQNodescout::onVOQNodescoutProjectNew()
{
    toolProject->newProject();
}

void VOQNodescout::onVOQNodescoutProjectOpen()
{
    toolProject->openProject();
}

void VOQNodescout::onVOQNodescoutProjectSave()
{
    toolProject->saveProject();
}

void VOQNodescout::onVOQNodescoutProjectSaveAs()
{
    toolProject->saveProjectAs();
}

void VOQNodescout::onVOQNodescoutProjectClose()
{
    toolProject->closeProject();
}

void VOQNodescout::onConfigurationSubnet()
{
    MenuCommands::runConfigId(this);
}

void VOQNodescout::onAddressManage()
{
    if (!MenuCommands::runAddressManager(this))
        return;
    closeAll();
    updateList();
}

void VOQNodescout::onNetworkConfig()
{
    if (MenuCommands::runNetworkConfig(this))
        slotOpenNetwork();
}

void VOQNodescout::onDeviceBackup()
{
    MenuCommands::runBackup(this);
}

void VOQNodescout::onDeviceRestore()
{
    MenuCommands::runRestore(this);
}

void VOQNodescout::onUpgradeVoqMeshHub()
{
    MenuCommands::runGatewayUpgrade(this);
}

void VOQNodescout::onExportExcel()
{
    MenuCommands::exportExcel(this, deviceTable,
                              [this](const QString &text, InfoAudioType type) { emit signalsMessage(text, type); });
}

void VOQNodescout::onFontDefault()
{
    FontLanguage::chooseDefault(fontDefaultAction, fontCustomizeAction);
}

void VOQNodescout::onFontCustomize()
{
    FontLanguage::chooseCustom(fontDefaultAction, fontCustomizeAction);
}

void VOQNodescout::onLanguageEnglish()
{
    chooseLanguage(FontLanguage::kEnglish);
}

void VOQNodescout::onLanguageSpanish()
{
    chooseLanguage(FontLanguage::kSpanish);
}

void VOQNodescout::onLanguageGreek()
{
    chooseLanguage(FontLanguage::kGreek);
}

void VOQNodescout::onDeveloperCommand()
{
    MenuCommands::openDeveloper(this, developerWindow);
}

void VOQNodescout::onAbout()
{
    MenuCommands::runAbout(this);
}

void VOQNodescout::onContextMenuFormatToFactorySettings()
{
    startMaintenance(true);
}

void VOQNodescout::onContextMenuResetDevice()
{
    startMaintenance(false);
}
