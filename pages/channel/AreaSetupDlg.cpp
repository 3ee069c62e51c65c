#include "AreaSetupDlg.h"

#include "ModuleAreaReader.h"

#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadListWidget.h"
#include "core/widgets/ThreadTableWidget.h"
#include "database/QueryHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kAreas = QStringLiteral("setup/areas");
const QString kPageAreas = QStringLiteral("setup/page");
const QString kCount = QStringLiteral("setup/count");
constexpr quint16 kAreaSetupWrite = 0x0006;

ThreadListWidget *channelList(QWidget *parent, const char *name)
{
    auto *list = new ThreadListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(32, 32));
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    return list;
}
} // namespace

AreaSetupDlg::AreaSetupDlg(QWidget *parent)
    : ModuleDialog("AreaSetupDlg", parent)
{
    setWindowTitle(tr("Area Setup"));
    const QPalette valuePalette = changeTextColor(palette().color(QPalette::Base), 0);

    auto *waitingBox = new QGroupBox(tr("Channels Waiting Allocation"), this);
    m_waiting = channelList(waitingBox, "listWidgetChannelWaiting");
    (new QVBoxLayout(waitingBox))->addWidget(m_waiting);
    auto *currentBox = new QGroupBox(tr("Channels In Current Area"), this);
    m_current = channelList(currentBox, "listWidgetChannelInCurrentArea");
    (new QVBoxLayout(currentBox))->addWidget(m_current);

    auto button = [this](const QString &text, const char *name, void (AreaSetupDlg::*slot)()) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };

    m_currentAreaValue = new ThreadLabel(this);
    m_currentAreaValue->setObjectName(QStringLiteral("labelCurrentAreaNo"));
    m_currentAreaValue->QLabel::setPalette(valuePalette);
    m_maxAreaValue = new ThreadLabel(this);
    m_maxAreaValue->setObjectName(QStringLiteral("labelMaxAreaNumber"));
    m_maxAreaValue->QLabel::setPalette(valuePalette);
    auto *moves = new QGridLayout;
    moves->setSpacing(20);
    moves->addWidget(new QLabel(tr("Current Area No:"), this), 0, 0);
    moves->addWidget(m_currentAreaValue, 0, 1);
    moves->addWidget(new QLabel(tr("Max Area Number:"), this), 1, 0);
    moves->addWidget(m_maxAreaValue, 1, 1);
    int row = 2;
    for (QPushButton *b :
         {button(tr(">>"), "pushButtonRight", &AreaSetupDlg::pushButtonRight_clicked),
          button(tr("<<"), "pushButtonLeft", &AreaSetupDlg::pushButtonLeft_clicked),
          button(tr("Select All <-"), "pushButtonChannelWaitingSelectAll",
                 &AreaSetupDlg::pushButtonChannelWaitingSelectAll_clicked),
          button(tr("Delete All <-"), "pushButtonChannelWaitingDeleteAll",
                 &AreaSetupDlg::pushButtonChannelWaitingDeleteAll_clicked),
          button(tr("Create New Area"), "pushButtonAreaCreate", &AreaSetupDlg::pushButtonAreaCreate_clicked)})
        moves->addWidget(b, row++, 0, 1, 2);
    moves->setRowStretch(row, 1);

    auto *selectBox = new QGroupBox(tr("Select Area"), this);
    m_picker = new ThreadComboBox(selectBox);
    m_picker->setObjectName(QStringLiteral("comboBoxArea"));
    m_picker->setEditable(false);
    (new QVBoxLayout(selectBox))->addWidget(m_picker);
    auto *exit = new QPushButton(tr("Exit"), this);
    exit->setObjectName(QStringLiteral("pushButtonExit"));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    auto *actions = new QVBoxLayout;
    actions->setSpacing(20);
    actions->addWidget(selectBox);
    for (QPushButton *b :
         {button(tr("Clear All"), "pushButtonClearAll", &AreaSetupDlg::pushButtonClearAll_clicked),
          button(tr("Select All <-"), "pushButtonChannelInCurrentAreaSelectAll",
                 &AreaSetupDlg::pushButtonChannelInCurrentAreaSelectAll_clicked),
          button(tr("Delete All <-"), "pushButtonChannelInCurrentAreaDeleteAll",
                 &AreaSetupDlg::pushButtonChannelInCurrentAreaDeleteAll_clicked),
          button(tr("Save"), "pushButtonOk", &AreaSetupDlg::pushButtonOk_clicked), exit})
        actions->addWidget(b);
    actions->addStretch(1);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(20);
    columns->addWidget(waitingBox, 3);
    columns->addLayout(moves, 1);
    columns->addWidget(currentBox, 3);
    columns->addLayout(actions, 1);

    auto *page = new QVBoxLayout(this);
    page->setSpacing(20);
    page->addWidget(createHeader(tr("Max Channels:")));
    page->addLayout(columns, 1);

    connect(m_picker, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AreaSetupDlg::comboBoxChange);
    connect(m_waiting, &QListWidget::itemPressed, this, &AreaSetupDlg::channelWaitingListWidgetItemPressed);
    connect(m_current, &QListWidget::itemPressed, this, &AreaSetupDlg::channelInCurrentAreaListWidgetItemPressed);
}

void AreaSetupDlg::initDlgCtrl()
{
    const int channels = getValueFromDb(
        SqlStatement("select number from tbl_type_data where type=? and sub_type=0", {deviceType}),
        QStringLiteral("number"), gl_backupSqlite3db);
    fillHeader(QString::number(channels));
    if (pageSysConfigList)
        m_areaList = *pageSysConfigList;
    m_picker->clear();
    if (pageAreaTable && !m_areaList.isEmpty()) {
        const int areas = m_areaList.first().toInt();
        for (int i = 0; i < pageAreaTable->rowCount() && i < areas; ++i) {
            auto cell = [&](int c) { return pageAreaTable->item(i, c) ? pageAreaTable->item(i, c)->text() : QString(); };
            m_picker->addItem(QStringLiteral("%1-%2").arg(cell(0), cell(1)));
        }
        const QList<int> selected = pageAreaTable->selectedRows();
        if (m_picker->count() > 0 && !selected.isEmpty() && selected.first() < m_picker->count()) {
            m_picker->setCurrentIndex(selected.first());
            comboBoxChange(m_picker->currentIndex());
        }
    }
    if (m_picker->count() == 0) {
        QString remark;
        if (pageAreaTable && pageAreaTable->rowCount() > 0 && pageAreaTable->item(0, 1))
            remark = pageAreaTable->item(0, 1)->text();
        m_picker->addItem(QStringLiteral("1-%1").arg(remark));
        m_picker->setCurrentIndex(0);
    }
}

void AreaSetupDlg::comboBoxChange(int index)
{
    if (index < 0)
        return;
    m_currentAreaNo = index + 1;
    m_currentAreaValue->setText(QString::number(m_currentAreaNo));
    m_maxAreaValue->setText(QString::number(m_picker->count()));
    refreshListWidget();
}

void AreaSetupDlg::fillList(ThreadListWidget *list, int area)
{
    list->clear();
    const QIcon lamp(QStringLiteral(":/myImages/icons/lamp.ico"));
    for (int c = 1; c < m_areaList.size(); ++c) {
        if (m_areaList.at(c).toInt() != area)
            continue;
        auto *item = new QListWidgetItem(lamp, QString::number(c));
        // Ticked by a press on the item (not by the indicator as well).
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
        list->insertItem(list->count(), item);
    }
}

void AreaSetupDlg::refreshListWidget()
{
    if (m_areaList.size() - 1 < 1)
        return;
    fillList(m_waiting, 0);
    fillList(m_current, m_currentAreaNo);
}

void AreaSetupDlg::moveTicked(ThreadListWidget *list, const QString &area)
{
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        const int channel = item->text().toInt();
        if (item->checkState() == Qt::Checked && channel > 0 && channel < m_areaList.size())
            m_areaList[channel] = area;
    }
    refreshListWidget();
}

void AreaSetupDlg::pushButtonRight_clicked()
{
    if (m_waiting->count() == 0) {
        emit signalsMessage(tr("Channel for allocation does not exist!"), InfoAudioError);
        return;
    }
    moveTicked(m_waiting, QString::number(m_currentAreaNo));
}

void AreaSetupDlg::pushButtonLeft_clicked()
{
    if (m_current->count() == 0) {
        emit signalsMessage(tr("Channel in current area does not exist!"), InfoAudioError);
        return;
    }
    moveTicked(m_current, QStringLiteral("0"));
}

void AreaSetupDlg::setAllTicks(ThreadListWidget *list, bool ticked)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void AreaSetupDlg::pushButtonChannelWaitingSelectAll_clicked()
{
    setAllTicks(m_waiting, true);
}

void AreaSetupDlg::pushButtonChannelWaitingDeleteAll_clicked()
{
    setAllTicks(m_waiting, false);
}

void AreaSetupDlg::pushButtonChannelInCurrentAreaSelectAll_clicked()
{
    setAllTicks(m_current, true);
}

void AreaSetupDlg::pushButtonChannelInCurrentAreaDeleteAll_clicked()
{
    setAllTicks(m_current, false);
}

void AreaSetupDlg::channelWaitingListWidgetItemPressed(QListWidgetItem *item)
{
    if (item)
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void AreaSetupDlg::channelInCurrentAreaListWidgetItemPressed(QListWidgetItem *item)
{
    channelWaitingListWidgetItemPressed(item);
}

void AreaSetupDlg::pushButtonAreaCreate_clicked()
{
    if (m_waiting->count() == 0) {
        emit signalsMessage(tr("Channel for allocation does not exist!"), InfoAudioError);
        return;
    }
    if (m_current->count() == 0) {
        emit signalsMessage(tr("Channel in current area does not exist!"), InfoAudioError);
        return;
    }
    m_picker->addItem(QStringLiteral("%1-").arg(m_picker->count() + 1));
    m_picker->setCurrentIndex(m_picker->count() - 1);
    comboBoxChange(m_picker->currentIndex());
}

void AreaSetupDlg::pushButtonClearAll_clicked()
{
    const int channels = m_areaList.size() - 1;
    if (m_waiting->count() == channels) {
        emit signalsMessage(tr("Empty area,don't need to clear again!"), InfoAudioError);
        return;
    }
    if (Prompts::warning(this, tr("warning"), tr("Are you sure to clear all previous area?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    for (int c = 1; c < m_areaList.size(); ++c)
        m_areaList[c] = QStringLiteral("0");
    while (m_picker->count() > 1)
        m_picker->removeItem(m_picker->count() - 1);
    m_picker->setCurrentIndex(0);
    comboBoxChange(0);
}

bool AreaSetupDlg::isDataChanged(const QStringList *page, const QStringList &areas)
{
    if (!page || page->size() != areas.size() || areas.size() < 2)
        return false;
    for (int k = 1; k < areas.size(); ++k) {
        if (page->at(k).toInt() != areas.at(k).toInt())
            return true;
    }
    return false;
}

QByteArray AreaSetupDlg::setupData(int subnet, int device, int areaCount, const QStringList &areas)
{
    QByteArray data;
    data.append(char(quint8(subnet)));
    data.append(char(quint8(device)));
    data.append(char(quint8(areaCount)));
    for (int c = 1; c < areas.size(); ++c)
        data.append(char(quint8(areas.at(c).toInt())));
    return data;
}

bool AreaSetupDlg::hasUnsavedChanges() const
{
    return isDataChanged(pageSysConfigList, m_areaList);
}

void AreaSetupDlg::startSave()
{
    pushButtonOk_clicked();
}

void AreaSetupDlg::pushButtonOk_clicked()
{
    if (threadRunning() || !pageSysConfigList)
        return;
    startTask(1, TaskInput()
                     .set(kAreas, m_areaList)
                     .set(kPageAreas, *pageSysConfigList)
                     .set(kCount, m_picker->count()));
}

void AreaSetupDlg::threadWork()
{
    if (taskCode != 1)
        return;
    const QStringList areas = taskInput().get(kAreas).toStringList();
    const QStringList page = taskInput().get(kPageAreas).toStringList();
    if (!isDataChanged(&page, areas))
        return;
    const auto reply = ModuleRequest::send(subnetId, deviceId, kAreaSetupWrite,
                                           setupData(subnetId, deviceId, taskInput().number(kCount), areas), 0);
    if (!reply) {
        emit signalsMessage(tr("Save Area Setup (Time Out)!"), InfoAudioError);
        return;
    }
    if (!ModuleRequest::succeeded(reply)) {
        emit signalsMessage(tr("Failed To Save Area Setup!"), InfoAudioError);
        return;
    }
    QMetaObject::invokeMethod(this, [this, areas] {
        if (pageSysConfigList)
            *pageSysConfigList = areas;
        setupSaved = true;
    }, Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}
