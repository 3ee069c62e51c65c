#include "AreaListPage.h"

#include "ModuleAreaReader.h"

#include "core/bus/DeviceInfo.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadTableWidget.h"
#include "core/records/ModuleRecords.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {
const QString kSubnet = QStringLiteral("device/subnet");
const QString kDevice = QStringLiteral("device/device");
const QString kType = QStringLiteral("device/type");
} // namespace

AreaListPage::AreaListPage(const char *className, QWidget *parent)
    : MyDialog(parent)
    , m_className(className)
{
    setObjectName(QString::fromLatin1(className));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
}

AreaListPage::~AreaListPage()
{
    // The worker reads the tables and lists: end it while the page is whole.
    threadStop();
}

void AreaListPage::buildForm(const Layout &layout)
{
    const QPalette valuePalette = changeTextColor(palette().color(QPalette::Base), 0);
    auto valueLabel = [&](const char *name) {
        auto *label = new ThreadLabel(this);
        label->setObjectName(QLatin1String(name));
        label->QLabel::setPalette(valuePalette);
        return label;
    };

    // Left: device, current area, areas.
    auto *selectBox = new QGroupBox(tr("Select Devices"), this);
    selectBox->setObjectName(QStringLiteral("groupBoxSelectDevices"));
    auto *selectRow = new QHBoxLayout(selectBox);
    m_picker = new ThreadComboBox(this);
    m_picker->setObjectName(QStringLiteral("comboBoxDevice"));
    m_picker->setEditable(false);
    m_picker->setMinimumWidth(200);
    m_help = new ThreadLabel(this);
    m_help->setObjectName(QStringLiteral("labelHelp"));
    m_help->setFixedSize(24, 24);
    m_help->QLabel::setPixmap(QPixmap(QStringLiteral(":/myImages/png/help.png"))
                                  .scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_help->installEventFilter(this);
    selectRow->addWidget(new QLabel(tr("Device:"), this));
    selectRow->addWidget(m_picker, 1);
    selectRow->addWidget(m_help);

    m_currentArea = valueLabel("labelCurrentArea");
    auto *areaBox = new QGroupBox(tr("Area"), this);
    areaBox->setObjectName(QStringLiteral("groupBoxArea"));
    auto *areaLayout = new QVBoxLayout(areaBox);
    m_areaTable = new ThreadTableWidget(this);
    m_areaTable->setObjectName(QStringLiteral("tableWidgetArea"));
    m_areaTable->setColumnCount(3);
    m_areaTable->setHorizontalHeaderLabels({tr("Area NO."), tr("Comment"), tr("QTY Of Channels")});
    // Room for the channel count's header in every language beside them.
    m_areaTable->setColumnWidth(0, 110);
    m_areaTable->setColumnWidth(1, 250);
    m_areaTable->setDynamicSort(false);
    areaLayout->addWidget(m_areaTable);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(selectBox, 0, 0, 1, 2);
    left->addWidget(new QLabel(tr("Current Area:"), this), 1, 0);
    left->addWidget(m_currentArea, 1, 1);
    left->addWidget(areaBox, 2, 0, 1, 2);
    left->setColumnStretch(1, 1);
    left->setRowStretch(2, 1);

    // Middle: totals, current channel, channels of the current area.
    auto *infoBox = new QGroupBox(tr("Area Information"), this);
    infoBox->setObjectName(QStringLiteral("groupBoxAreaInformation"));
    auto *infoRow = new QHBoxLayout(infoBox);
    m_totalAreas = valueLabel("labelTotalAreas");
    infoRow->addWidget(new QLabel(tr("Total Areas:"), this));
    infoRow->addWidget(m_totalAreas, 1);
    m_currentChannel = valueLabel("labelCurrentChannel");
    auto *channelBox = new QGroupBox(tr("Channels Of Current Area"), this);
    channelBox->setObjectName(QStringLiteral("groupBoxChannels"));
    auto *channelLayout = new QVBoxLayout(channelBox);
    m_channelTable = new ThreadTableWidget(this);
    m_channelTable->setObjectName(QStringLiteral("tableWidgetChannel"));
    m_channelTable->setColumnCount(layout.channelHeaders.size());
    m_channelTable->setHorizontalHeaderLabels(layout.channelHeaders);
    for (int c = 0; c < layout.channelWidths.size(); ++c)
        m_channelTable->setColumnWidth(c, layout.channelWidths.at(c));
    m_channelTable->setDynamicSort(layout.channelSorting);
    channelLayout->addWidget(m_channelTable);

    auto *middle = new QGridLayout;
    middle->setSpacing(20);
    middle->addWidget(infoBox, 0, 0, 1, 2);
    middle->addWidget(new QLabel(tr("Current Channel:"), this), 1, 0);
    middle->addWidget(m_currentChannel, 1, 1);
    middle->addWidget(channelBox, 2, 0, 1, 2);
    middle->setColumnStretch(1, 1);
    middle->setRowStretch(2, 1);

    // Right: the page's buttons.
    m_modification = new QGroupBox(layout.modificationTitle, this);
    m_modification->setObjectName(QStringLiteral("groupBoxModification"));
    m_buttons = new QVBoxLayout(m_modification);
    m_buttons->setSpacing(20);
    m_buttons->addStretch(1);
    auto *right = new QGridLayout;
    right->setSpacing(20);
    right->addWidget(m_modification, 0, 0);
    right->setRowStretch(0, 1);

    auto *columns = new QHBoxLayout(this);
    columns->setSpacing(20);
    columns->addLayout(left, 4);
    columns->addLayout(middle, 4);
    columns->addLayout(right, 1);

    connect(m_picker, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AreaListPage::comboBoxChange);
    connect(m_areaTable, &QTableWidget::itemClicked, this, &AreaListPage::areaTableWidgetItemClicked);
    connect(m_channelTable, &QTableWidget::itemClicked, this, &AreaListPage::channelTableWidgetItemClicked);
    connect(this, &MyDialog::dlgChanged, this, &AreaListPage::setDlgChanged);
}

void AreaListPage::addButton(QPushButton *button)
{
    button->setParent(m_modification);
    m_buttons->insertWidget(m_buttons->count() - 1, button);
}

QString AreaListPage::currentAreaText() const
{
    return m_currentArea->text();
}

QString AreaListPage::currentChannelText() const
{
    return m_currentChannel->text();
}

QString AreaListPage::totalAreasText() const
{
    return m_totalAreas->text();
}

// ------------------------------------------------------------- GUI side

void AreaListPage::refresh()
{
    if (threadRunning())
        return;
    resetDlgCtrl();
    beforeRead();
    m_keepTablesEnabled = false;
    startTask(TaskReadAll,
              TaskInput().set(kSubnet, subnetId).set(kDevice, deviceId).set(kType, deviceType));
}

void AreaListPage::resetDlgCtrl()
{
    m_sysConfig.clear();
    m_pendingAreaRow = -1;
    m_currentArea->setText(QString());
    m_totalAreas->setText(QString());
    m_currentChannel->setText(QString());
    m_areaTable->setRowCount(0);
    m_channelTable->setRowCount(0);
    resetSettings();
}

void AreaListPage::updateDevlist()
{
    resetCmbContent(m_picker);
}

void AreaListPage::comboBoxChange(int index)
{
    if (sender() != m_picker || index < 0 || comboResetting)
        return;
    comboBoxSelChange(m_picker);
    refresh();
}

void AreaListPage::setDlgChanged()
{
}

void AreaListPage::disableDlgCtrl(bool disable, bool tables)
{
    MyDialog::disableDlgCtrl(disable, tables);
    if (!disable && m_pendingAreaRow >= 0) {
        // The task has ended (or was stopped): list the area clicked
        // meanwhile, once the stop is complete.
        QMetaObject::invokeMethod(this, &AreaListPage::startPendingArea, Qt::QueuedConnection);
    }
}

void AreaListPage::disableDlgCtrl(bool disable)
{
    disableDlgCtrl(disable, !(disable && m_keepTablesEnabled));
}

void AreaListPage::areaTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0)
        return;
    const int row = item->row();
    if (threadRunning()) {
        // The running read lists another area: this one follows it.
        m_pendingAreaRow = row;
        return;
    }
    if (row == m_currentAreaRow)
        return;
    m_currentChannelRow = -1;
    m_currentAreaRow = row;
    showCurrentArea(row);
    m_keepTablesEnabled = true;
    startTask(TaskReadChannels,
              TaskInput().set(kSubnet, subnetId).set(kDevice, deviceId).set(kType, deviceType)
                  .set(QStringLiteral("firmware/version"), double(firmwareVersion)));
}

void AreaListPage::startPendingArea()
{
    const int row = m_pendingAreaRow;
    if (row < 0 || threadRunning())
        return;
    m_pendingAreaRow = -1;
    // A read stopped from outside (tab switch, picker, closing) drops it.
    if (!m_lastTaskCompleted || row >= m_areaTable->rowCount() || row == m_currentAreaRow)
        return;
    m_areaTable->selectRow(row);
    if (QTableWidgetItem *item = m_areaTable->item(row, 0))
        areaTableWidgetItemClicked(item);
}

void AreaListPage::channelTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0)
        return;
    const int row = item->row();
    if (row == m_currentChannelRow)
        return;
    m_currentChannelRow = row;
    showCurrentChannel(row);
}

void AreaListPage::showCurrentArea(int row)
{
    auto cell = [&](int c) {
        QTableWidgetItem *item = m_areaTable->item(row, c);
        return item ? item->text() : QString();
    };
    m_currentArea->setText(QStringLiteral("%1-%2").arg(cell(0), cell(1)));
}

void AreaListPage::showCurrentChannel(int row)
{
    auto cell = [&](int c) {
        QTableWidgetItem *item = m_channelTable->item(row, c);
        return item ? item->text() : QString();
    };
    m_currentChannel->setText(QStringLiteral("%1-%2").arg(cell(0), cell(1)));
}

bool AreaListPage::areaListed() const
{
    return m_areaTable->rowCount() > 0 && m_currentAreaRow >= 0 && m_currentAreaRow < m_areaTable->rowCount();
}

bool AreaListPage::channelListed() const
{
    return m_channelTable->rowCount() > 0 && m_currentChannelRow >= 0
        && m_currentChannelRow < m_channelTable->rowCount();
}

void AreaListPage::showNotRead()
{
    emit signalsMessage(tr("Data have not been read yet,it can not be modified,Please read again!"), InfoAudioError);
}

void AreaListPage::handOver(MyDialog &dialog) const
{
    dialog.setDeviceInfo(subnetId, deviceId, deviceType, info, model, desc);
    dialog.firmwareVersion = firmwareVersion;
}

bool AreaListPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_help && event->type() == QEvent::MouseButtonPress)
        Prompts::information(this, info, helpText(), QMessageBox::Ok);
    return MyDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- hooks

void AreaListPage::beforeRead()
{
}

void AreaListPage::resetSettings()
{
}

void AreaListPage::areaRead(int, const QString &)
{
}

bool AreaListPage::readChannelSettings(float)
{
    return true;
}

QStringList AreaListPage::settingCells(int) const
{
    return {};
}

// --------------------------------------------------------------- worker

int AreaListPage::taskSubnet() const
{
    return taskInput().number(kSubnet);
}

int AreaListPage::taskDevice() const
{
    return taskInput().number(kDevice);
}

int AreaListPage::taskType() const
{
    return taskInput().number(kType);
}

void AreaListPage::say(const QString &text, InfoAudioType type)
{
    emit signalsMessage(text, type);
}

void AreaListPage::threadWork()
{
    m_lastTaskCompleted = false;
    switch (taskCode) {
    case TaskReadAll: {
        QString firmware;
        float version = 0;
        if (!getFirmwareVersion(taskSubnet(), taskDevice(), unsigned(taskType()), firmware, version)) {
            say(tr("Get Firmware Version (Time Out)!"));
            break;
        }
        // Queued ahead of the report and of setDlgChanged, which read it.
        QMetaObject::invokeMethod(this, [this, version] { firmwareVersion = version; }, Qt::QueuedConnection);
        emit tabWidgetChanged(firmware, version, 0, 0);
        emit dlgChanged();
        QStringList config;
        if (!ModuleAreaReader(taskSubnet(), taskDevice()).readSystemConfiguration(config)) {
            say(tr("Get System Configuration (Time Out)!"));
            break;
        }
        m_sysConfig = config;
        if (refreshAreaList())
            refreshChannelList(version);
        break;
    }
    case TaskReadChannels:
        refreshChannelList(float(taskInput().get(QStringLiteral("firmware/version")).toDouble()));
        break;
    default:
        break;
    }
    m_lastTaskCompleted = !stopRequested();
}

bool AreaListPage::refreshAreaList()
{
    const ModuleAreaReader reader(taskSubnet(), taskDevice());
    m_areaTable->setRowCount(0);
    QList<QStringList> rows;
    for (int area = 1; !m_sysConfig.isEmpty() && area <= m_sysConfig.first().toInt(); ++area) {
        QString remark;
        if (!reader.readAreaRemark(area, remark)) {
            say(tr("Get %1th Area Comment (Time Out)!").arg(area));
            return false;
        }
        const int count = ModuleRecords::countIndex(m_sysConfig, area, 1);
        const QStringList row{QString::number(area), remark, QString::number(count)};
        m_areaTable->appendRow(row);
        rows.append(row);
        areaRead(area, remark);
    }
    if (!rows.isEmpty()) {
        int row = m_currentAreaRow;
        if (row < 0 || row >= rows.size())
            m_currentAreaRow = row = 0;
        m_areaTable->selectRow(row);
        m_currentArea->setText(QStringLiteral("%1-%2").arg(rows.at(row).at(0), rows.at(row).at(1)));
    }
    m_totalAreas->setText(QString::number(rows.size()));
    return true;
}

bool AreaListPage::refreshChannelList(float version)
{
    const int areaRow = m_currentAreaRow;
    const int areaRows = m_areaTable->rowCount();
    if (areaRows == 0 || areaRow < 0 || areaRow >= areaRows)
        return false;
    QTableWidgetItem *numberItem = m_areaTable->item(areaRow, 0);
    QTableWidgetItem *countItem = m_areaTable->item(areaRow, 2);
    const int area = numberItem ? numberItem->text().toInt() : 0;
    const int count = countItem ? countItem->text().toInt() : 0;
    m_channelTable->setRowCount(0);
    if (!readChannelSettings(version))
        return false;

    const ModuleAreaReader reader(taskSubnet(), taskDevice());
    QList<QStringList> rows;
    const int channels = m_sysConfig.size() - 1;
    if (!scanUsesAreaCount() || (count > 0 && channels > 0)) {
        for (int channel : ModuleRecords::channelsOfArea(m_sysConfig, area)) {
            QString remark;
            if (!reader.readChannelRemark(channel, remark)) {
                say(tr("Get %1th Channel Comment (Time Out)!").arg(channel));
                return false;
            }
            const QStringList row = QStringList{QString::number(channel), remark} + settingCells(channel);
            m_channelTable->appendRow(row);
            rows.append(row);
        }
    }
    if (!rows.isEmpty()) {
        int row = m_currentChannelRow;
        if (row < 0 || row >= rows.size())
            m_currentChannelRow = row = 0;
        m_channelTable->selectRow(row);
        m_currentChannel->setText(QStringLiteral("%1-%2").arg(rows.at(row).at(0), rows.at(row).at(1)));
    }
    return true;
}
