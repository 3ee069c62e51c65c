#include "AreaTemplate0.h"

#include "AreaCommentDlg.h"
#include "AreaSetupDlg.h"
#include "records/AreaProjectRows.h"

#include "core/Globals.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadTableWidget.h"
#include "database/CppSQLite3DB.h"

#include <QPushButton>

AreaTemplate0::AreaTemplate0(QWidget *parent)
    : AreaListPage("AreaTemplate0", parent)
{
    Layout layout;
    layout.modificationTitle = tr("Area Modification");
    layout.channelHeaders = QStringList{tr("Channel NO."), tr("Comment")};
    layout.channelWidths = {150};
    layout.channelSorting = true;
    buildForm(layout);

    m_comment = new QPushButton(tr("Comment"), this);
    m_comment->setObjectName(QStringLiteral("pushButtonComment"));
    m_setup = new QPushButton(tr("Setup"), this);
    m_setup->setObjectName(QStringLiteral("pushButtonSetup"));
    addButton(m_comment);
    addButton(m_setup);

    connect(m_comment, &QPushButton::clicked, this, &AreaTemplate0::pushButtonComment_clicked);
    connect(m_setup, &QPushButton::clicked, this, &AreaTemplate0::pushButtonSetup_clicked);
    connect(areaTable(), &QTableWidget::itemDoubleClicked, this, &AreaTemplate0::areaTableWidgetItemDoubleClicked);
    connect(channelTable(), &QTableWidget::itemDoubleClicked, this,
            &AreaTemplate0::channelTableWidgetItemDoubleClicked);
}

QString AreaTemplate0::helpText() const
{
    return tr("In the area settings, you will divide your dimmer or relay channels into different areas according to "
              "your project installation.Each area will have its own scenes and sequences. For example, if you have an "
              "apartment with 2 bedrooms and all of its channels are connected to the same dimmer, then you can divide "
              "the dimmer channels into 2 areas, type a name for each area, and later you can set the scenes and "
              "sequences for each area separately.\r\n")
        + tr("-\tDouble-click on any dimmer or relay on the list.\r\n") + tr("-\tGo to the Area tab.\r\n")
        + tr("-\tPress Area Setup.\r\n")
        + tr("-\tBy default, all channels are included in Area 1. Remove the channels that do not belong to this area "
             "by checking them and pressing the Left Arrow.\r\n")
        + tr("-\tPress Create Area to add a new area.\r\n")
        + tr("-\tInsert the remaining channels into this area by pressing the Right Arrow.\r\n")
        + tr("-\tWhen you have created all of your areas and assigned channels to them, press Save and then Exit to "
             "close your area settings.\r\n")
        + tr("-\tPress Area Comments and edit your area names; then press Save and Exit.");
}

void AreaTemplate0::beforeRead()
{
    m_mirrorFailed = false;
}

void AreaTemplate0::areaRead(int area, const QString &remark)
{
    if (taskType() != AreaProjectRows::kMirroredDeviceType)
        return;
    if (!AreaProjectRows::mirrorArea(gl_sqlite3db, taskSubnet(), taskDevice(), area, remark) && !m_mirrorFailed) {
        m_mirrorFailed = true;
        say(tr("The app project areas could not be updated!"));
    }
}

void AreaTemplate0::areaTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonComment_clicked();
}

void AreaTemplate0::channelTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonSetup_clicked();
}

void AreaTemplate0::pushButtonComment_clicked()
{
    if (threadRunning())
        return;
    if (!areaListed()) {
        showNotRead();
        return;
    }
    AreaCommentDlg dialog(this);
    handOver(dialog);
    dialog.pageAreaTable = areaTable();
    dialog.initDlgCtrl();
    Prompts::exec(&dialog);
    showCurrentArea(currentAreaRow());
}

void AreaTemplate0::pushButtonSetup_clicked()
{
    if (threadRunning())
        return;
    bool saved = false;
    {
        AreaSetupDlg dialog(this);
        handOver(dialog);
        dialog.pageAreaTable = areaTable();
        dialog.pageSysConfigList = sysConfig();
        dialog.initDlgCtrl();
        Prompts::exec(&dialog);
        saved = dialog.setupSaved;
    }
    if (saved)
        refresh();
}
