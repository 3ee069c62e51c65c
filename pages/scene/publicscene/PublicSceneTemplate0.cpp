#include "PublicSceneTemplate0.h"

#include "pages/channel/ModuleAreaReader.h"

#include "controls/MultiListCtrl.h"
#include "core/bus/DeviceInfo.h"
#include "core/Globals.h"
#include "core/records/MuxReply.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadGroupBox.h"
#include "core/widgets/ThreadTableWidget.h"
#include "database/QueryHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

using namespace PublicScene;

namespace {
const QString kSubnet = QStringLiteral("device/subnet");
const QString kDevice = QStringLiteral("device/device");
const QString kType = QStringLiteral("device/type");
const QString kGeneration = QStringLiteral("read/generation");
const QString kWrites = QStringLiteral("write/requests");
// The unit of a dimmer's state text, as the text carries it.
const QString kIntensityUnit = QStringLiteral("(Intensity %)");
} // namespace

PublicSceneTemplate0::PublicSceneTemplate0(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("PublicSceneTemplate0"));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));

    // Left column: device, scene selector and Save, the channels.
    m_picker = new ThreadComboBox(this);
    m_picker->setObjectName(QStringLiteral("comboBoxDevice"));
    m_picker->setEditable(false);
    m_picker->setMinimumWidth(200);
    auto *selectBox = new QGroupBox(tr("Select Devices"), this);
    auto *selectGrid = new QGridLayout(selectBox);
    selectGrid->addWidget(new QLabel(tr("Device:"), this), 0, 0);
    selectGrid->addWidget(m_picker, 0, 1);
    selectGrid->setColumnStretch(2, 1);

    m_sceneComboBox = new ThreadComboBox(this);
    m_sceneComboBox->setObjectName(QStringLiteral("comboBoxScene"));
    m_sceneComboBox->setEditable(false);
    m_sceneComboBox->setMinimumWidth(200);
    m_save = new QPushButton(tr("Save"), this);
    m_save->setObjectName(QStringLiteral("pushButtonChannelScene"));
    m_channelTable = new ThreadTableWidget(this);
    m_channelTable->setObjectName(QStringLiteral("tableWidgetChannel"));
    m_channelTable->setColumnCount(4);
    m_channelTable->setHorizontalHeaderLabels({tr("Channel NO."), tr("Comment"), tr("Type"), tr("Room")});
    // Narrow columns, so that the room stays in view.
    m_channelTable->setColumnWidth(0, 100);
    m_channelTable->setColumnWidth(1, 120);
    m_channelTable->setColumnWidth(2, 100);
    m_channelTable->horizontalHeader()->setStretchLastSection(true);
    m_channelTable->setDynamicSort(false);
    auto *listBox = new QGroupBox(tr("Channel List Information"), this);
    (new QVBoxLayout(listBox))->addWidget(m_channelTable);
    auto *settingBox = new QGroupBox(tr("Channel Scene Setting"), this);
    auto *settingGrid = new QGridLayout(settingBox);
    settingGrid->addWidget(new QLabel(tr("Scene NO:"), this), 0, 0);
    settingGrid->addWidget(m_sceneComboBox, 0, 1);
    settingGrid->setColumnStretch(2, 1);
    settingGrid->addWidget(m_save, 0, 3, Qt::AlignRight);
    settingGrid->addWidget(listBox, 1, 0, 1, 4);
    settingGrid->setRowStretch(1, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(selectBox);
    left->addWidget(settingBox, 1);

    // Right column: the channels in the selected public scene.
    m_sceneGroupBox = new ThreadGroupBox(tr("Scene"), this);
    m_sceneGroupBox->setObjectName(QStringLiteral("groupBoxScene"));
    m_syncAction = new QCheckBox(tr("Synchronously Modify Action"), this);
    m_syncAction->setObjectName(QStringLiteral("checkBoxSyncAction"));
    m_syncState = new QCheckBox(tr("Synchronously Modify State"), this);
    m_syncState->setObjectName(QStringLiteral("checkBoxSyncState"));
    m_tip = new QLabel(this);
    m_tip->setObjectName(QStringLiteral("labelTip"));
    m_tip->setTextFormat(Qt::PlainText);
    m_tip->setWordWrap(true);
    m_tip->hide();
    m_sceneTable = new MultiListCtrl(15);
    m_sceneTable->setObjectName(QStringLiteral("tableWidgetScene"));
    m_sceneTable->setColumnCount(4);
    m_sceneTable->setHorizontalHeaderLabels({tr("Channel NO."), tr("Comment"), tr("Action"), tr("State")});
    // The State column holds the colour editors: it takes the rest.
    m_sceneTable->setColumnWidth(0, 90);
    m_sceneTable->setColumnWidth(1, 120);
    m_sceneTable->setColumnWidth(2, 90);
    m_sceneTable->horizontalHeader()->setStretchLastSection(true);
    auto *sceneLayout = new QVBoxLayout(m_sceneGroupBox);
    sceneLayout->addWidget(m_syncAction);
    sceneLayout->addWidget(m_syncState);
    sceneLayout->addWidget(m_tip);
    sceneLayout->addWidget(m_sceneTable, 1);

    auto *columns = new QHBoxLayout(this);
    columns->setSpacing(20);
    columns->addLayout(left, 3);
    columns->addWidget(m_sceneGroupBox, 5);

    // The public scenes of the app project, slot order.
    QStringList names;
    getTextsFromDb(SqlStatement("select scene_remark from tbl_project_scene where scene_type=? order by scene_no asc",
                                {0}),
                   QStringLiteral("scene_remark"), names, gl_backupSqlite3db);
    m_sceneComboBox->addItems(names);
    slotsUpdateStatus();

    connect(m_picker, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PublicSceneTemplate0::comboBoxChange);
    connect(m_sceneComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PublicSceneTemplate0::comboBoxChange);
    connect(m_save, &QPushButton::clicked, this, &PublicSceneTemplate0::pushButtonChannelScene_clicked);
    connect(m_sceneTable, &QTableWidget::itemClicked, this, &PublicSceneTemplate0::sceneTableWidgetItemClicked);
    connect(m_sceneTable, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &PublicSceneTemplate0::cellWidgetComboBoxCurrentIndexChanged);
    connect(m_sceneTable, &MultiListCtrl::cellWidgetScrollBarValueChanged, this,
            &PublicSceneTemplate0::cellWidgetScrollBarValueChanged);
    connect(m_sceneTable, &MultiListCtrl::cellWidgetTemperatureValueChanged, this,
            &PublicSceneTemplate0::cellWidgetTemperatureValueChanged);
    connect(m_sceneTable, &MultiListCtrl::cellWidgetHSLValueChanged, this,
            &PublicSceneTemplate0::cellWidgetHSLValueChanged);
    connect(this, &MyDialog::dlgChanged, this, &PublicSceneTemplate0::setDlgChanged);
    connect(this, &PublicSceneTemplate0::signalsUpdateStatus, this, &PublicSceneTemplate0::slotsUpdateStatus);
}

PublicSceneTemplate0::~PublicSceneTemplate0()
{
    // The worker hands its lists to this page: end it while the page exists.
    threadStop();
}

// ------------------------------------------------------------- GUI side

void PublicSceneTemplate0::refresh()
{
    if (threadRunning())
        return;
    resetDlgCtrl();
    ++m_generation;
    startTask(TaskRead, TaskInput()
                            .set(kSubnet, subnetId)
                            .set(kDevice, deviceId)
                            .set(kType, deviceType)
                            .set(kGeneration, m_generation));
}

void PublicSceneTemplate0::resetDlgCtrl()
{
    closeEditors();
    m_sceneGroupBox->setTitle(QString());
    m_sceneTable->setRowCount(0);
    m_channelTable->setRowCount(0);
    m_channelList.clear();
    m_publicSceneList.clear();
    m_rows.clear();
}

void PublicSceneTemplate0::updateDevlist()
{
    resetCmbContent(m_picker);
}

void PublicSceneTemplate0::disableDlgCtrl(bool disable, bool tables)
{
    MyDialog::disableDlgCtrl(disable, tables);
    // No scene-table rebuild while a read changes the lists.
    m_sceneComboBox->setEnabled(!disable);
}

void PublicSceneTemplate0::disableDlgCtrl(bool disable)
{
    disableDlgCtrl(disable, true);
}

void PublicSceneTemplate0::comboBoxChange(int index)
{
    if (index < 0 || devicePicked(m_picker))
        return;
    if (sender() == m_sceneComboBox)
        slotsUpdateStatus();
}

void PublicSceneTemplate0::setDlgChanged()
{
}

int PublicSceneTemplate0::currentSlot() const
{
    const int slot = m_sceneComboBox->currentIndex();
    return validSlot(slot) ? slot : -1;
}

QString PublicSceneTemplate0::tipText() const
{
    return m_tip->isHidden() ? QString() : m_tip->text();
}

QString PublicSceneTemplate0::getChannelComment(int channel) const
{
    for (const auto &row : m_rows)
        if (row.first == channel)
            return row.second;
    return QString();
}

int PublicSceneTemplate0::getChannelType(int channel) const
{
    for (const Channel &known : m_channelList)
        if (known.index + 1 == channel)
            return known.kind;
    return 0;
}

int PublicSceneTemplate0::channelOfRow(int row) const
{
    QTableWidgetItem *cell = row >= 0 ? m_sceneTable->item(row, ColumnChannel) : nullptr;
    return cell ? cell->text().toInt() : 0;
}

Record *PublicSceneTemplate0::recordOfNumber(int channel)
{
    return channel >= 1 ? recordOf(m_publicSceneList, channel - 1) : nullptr;
}

void PublicSceneTemplate0::closeEditors()
{
    if (m_currentRow != -1) {
        m_sceneTable->destroyFullRow(m_currentRow);
        m_currentRow = -1;
    }
}

void PublicSceneTemplate0::slotsUpdateStatus()
{
    closeEditors();
    m_sceneTable->setRowCount(0);
    m_sceneGroupBox->setTitle(m_sceneComboBox->currentText());
    const int slot = currentSlot();
    // A selection that addresses no slot leaves the table empty and says why.
    if (slot < 0) {
        m_tip->setText(m_sceneComboBox->count() == 0
                           ? tr("The app project has no public scene: add public scenes in the project editor.")
                           : tr("The device keeps 24 public scenes: the scenes after the 24th have no slot in it."));
        m_tip->show();
        return;
    }
    m_tip->hide();
    if (m_publicSceneList.isEmpty())
        return;
    for (const auto &listed : m_rows) {
        const Record *record = recordOf(m_publicSceneList, listed.first - 1);
        if (!record)
            continue;
        const QString action = bit(record->action, slot) ? tr("Enable") : tr("Disable");
        QString state = valueText(*record, slot);
        if (state.isEmpty())
            state = bit(record->state, slot) ? tr("On") : tr("Off");
        m_sceneTable->appendRow({QString::number(listed.first), listed.second, action, state});
    }
}

void PublicSceneTemplate0::setEditorData(int column, int maximum, const QString &unit)
{
    m_sceneTable->setCellWidgetData(column, false, 0, maximum, unit, 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9,
                                    false);
}

void PublicSceneTemplate0::sceneTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0)
        return;
    closeEditors();
    m_currentRow = item->row();
    setEditorData(ColumnAction, 255, QString());
    m_sceneTable->createCellWidget(m_currentRow, ColumnAction, MultiListCtrl::WidgetComboBox);
    m_sceneTable->addItems(ColumnAction, {tr("Disable"), tr("Enable")});
    m_sceneTable->autoSetCurrentIndex(m_currentRow, ColumnAction);
    if (m_sceneTable->getCurrentIndex(ColumnAction) != 0)
        createStateEditor(m_currentRow);
}

void PublicSceneTemplate0::createStateEditor(int row)
{
    const Record *record = recordOfNumber(channelOfRow(row));
    if (!record)
        return;
    switch (record->type) {
    case CoolWarm:
        setEditorData(ColumnState, 255, QString());
        m_sceneTable->createCellWidget(row, ColumnState, MultiListCtrl::WidgetSceneTemperatureCtrl);
        break;
    case Dimmer:
        setEditorData(ColumnState, 100, kIntensityUnit);
        m_sceneTable->createCellWidget(row, ColumnState, MultiListCtrl::WidgetScrollBar);
        break;
    case Hsl:
        setEditorData(ColumnState, 255, QString());
        m_sceneTable->createCellWidget(row, ColumnState, MultiListCtrl::WidgetSceneHSLCtrl);
        break;
    default:
        setEditorData(ColumnState, 255, QString());
        m_sceneTable->createCellWidget(row, ColumnState, MultiListCtrl::WidgetComboBox);
        m_sceneTable->addItems(ColumnState, {tr("Off"), tr("On")});
        m_sceneTable->autoSetCurrentIndex(row, ColumnState);
        break;
    }
}

void PublicSceneTemplate0::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    const int slot = currentSlot();
    if (sender() != m_sceneTable || slot < 0 || m_currentRow < 0)
        return;
    const int channel = channelOfRow(m_currentRow);
    const bool on = index > 0;
    const QString text = m_sceneTable->getCurrentText(column);
    if (column == ColumnAction) {
        m_sceneTable->destroyColumn(m_currentRow, ColumnState);
        if (index != 0)
            createStateEditor(m_currentRow);
        if (m_syncAction->isChecked()) {
            for (int row = 0; row < m_sceneTable->rowCount(); ++row)
                if (row != m_currentRow)
                    m_sceneTable->setItemText(row, ColumnAction, text);
            for (Record &record : m_publicSceneList)
                setBit(record.action, slot, on);
        } else if (Record *record = recordOfNumber(channel)) {
            setBit(record->action, slot, on);
        }
    } else if (column == ColumnState) {
        if (m_syncState->isChecked() && getChannelType(channel) == OnOff) {
            for (int row = 0; row < m_sceneTable->rowCount(); ++row)
                if (row != m_currentRow && getChannelType(channelOfRow(row)) == OnOff)
                    m_sceneTable->setItemText(row, ColumnState, text);
            for (Record &record : m_publicSceneList)
                if (record.type == OnOff)
                    setBit(record.state, slot, on);
        } else if (Record *record = recordOfNumber(channel)) {
            if (record->type == OnOff)
                setBit(record->state, slot, on);
        }
    }
}

template<typename Apply>
void PublicSceneTemplate0::applyState(int column, int kind, const QString &text, Apply apply)
{
    const int channel = channelOfRow(m_currentRow);
    if (m_syncState->isChecked() && getChannelType(channel) == kind) {
        for (int row = 0; row < m_sceneTable->rowCount(); ++row)
            if (row != m_currentRow && getChannelType(channelOfRow(row)) == kind)
                m_sceneTable->setItemText(row, column, text);
        for (Record &record : m_publicSceneList)
            if (record.type == kind)
                apply(record);
    } else if (Record *record = recordOfNumber(channel)) {
        if (record->type == kind)
            apply(*record);
    }
}

void PublicSceneTemplate0::cellWidgetScrollBarValueChanged(int column, int value)
{
    const int slot = currentSlot();
    if (sender() != m_sceneTable || slot < 0 || m_currentRow < 0)
        return;
    applyState(column, Dimmer, intensityText(value),
               [&](Record &record) { record.level[size_t(slot)] = quint8(value); });
}

void PublicSceneTemplate0::cellWidgetTemperatureValueChanged(int column, int level, int temperature)
{
    const int slot = currentSlot();
    if (sender() != m_sceneTable || slot < 0 || m_currentRow < 0)
        return;
    applyState(column, CoolWarm, temperatureText(level, temperature), [&](Record &record) {
        record.cct[size_t(2 * slot)] = quint8(level);
        record.cct[size_t(2 * slot + 1)] = codeOfKelvin(temperature);
    });
}

void PublicSceneTemplate0::cellWidgetHSLValueChanged(int column, int level, int hue, int saturation)
{
    const int slot = currentSlot();
    if (sender() != m_sceneTable || slot < 0 || m_currentRow < 0)
        return;
    applyState(column, Hsl, hslText(level, hue, saturation), [&](Record &record) {
        record.hsl[size_t(3 * slot)] = quint8(level);
        record.hsl[size_t(3 * slot + 1)] = quint8(hue);
        record.hsl[size_t(3 * slot + 2)] = quint8(saturation);
    });
}

void PublicSceneTemplate0::pushButtonChannelScene_clicked()
{
    const QString notRead = tr("Data have not been read yet,it can not be modified,Please read again!");
    if (m_channelList.isEmpty() || m_publicSceneList.isEmpty()) {
        emit signalsMessage(notRead, InfoAudioError);
        return;
    }
    closeEditors();
    if (threadRunning())
        return;
    // The batches are made here from the page's lists, so later edits never
    // reach a write under way.
    QVariantList writes;
    for (const Request &request : writeRequests(m_channelList, m_publicSceneList))
        writes << request.data;
    if (writes.isEmpty()) {
        emit signalsMessage(notRead, InfoAudioError);
        return;
    }
    startTask(TaskWrite, TaskInput().set(kSubnet, subnetId).set(kDevice, deviceId).set(kWrites, writes));
}

// --------------------------------------------------------------- worker

void PublicSceneTemplate0::say(const QString &text, InfoAudioType type)
{
    emit signalsMessage(text, type);
}

void PublicSceneTemplate0::threadWork()
{
    const TaskInput &in = taskInput();
    switch (taskCode) {
    case TaskRead: {
        QString firmware;
        float version = 0;
        if (!getFirmwareVersion(in.number(kSubnet), in.number(kDevice), unsigned(in.number(kType)), firmware,
                                version)) {
            say(tr("Get Firmware Version (Time Out)!"));
            return;
        }
        QMetaObject::invokeMethod(this, [this, version] { firmwareVersion = version; }, Qt::QueuedConnection);
        emit tabWidgetChanged(firmware, version, 0, 0);
        emit dlgChanged();
        QVector<Channel> channels;
        if (getChannelInfo(in.number(kGeneration), channels))
            getSceneInfo(in.number(kGeneration), channels);
        break;
    }
    case TaskWrite:
        writeSlots();
        break;
    default:
        break;
    }
}

bool PublicSceneTemplate0::getChannelInfo(int generation, QVector<Channel> &channels)
{
    const int subnet = taskInput().number(kSubnet);
    const int device = taskInput().number(kDevice);
    const auto reply = ModuleRequest::send(subnet, device, Op, QByteArray(1, char(ReadKinds)), 1);
    if (!reply) {
        say(tr("Get Channel Information (Time Out)!"));
        return false;
    }
    if (MuxReply::result(*reply, ReadKinds) != MuxReply::Result::Ok) {
        say(tr("Failed To Get Channel Information!"));
        return false;
    }
    decodeKinds(*reply, channels);
    QMetaObject::invokeMethod(this, [this, generation, channels] {
        if (generation == m_generation)
            m_channelList = channels;
    }, Qt::QueuedConnection);

    const ModuleAreaReader reader(subnet, device);
    for (const Channel &channel : channels) {
        const int number = channel.index + 1;
        QString remark;
        if (!reader.readChannelRemark(number, remark)) {
            say(tr("Get %1th Channel Comment (Time Out)!").arg(number));
            return false;
        }
        QString room = tr("N/A");
        const auto roomId = findValueInDb(
            SqlStatement("select room_id from tbl_project_light where subnet_id=? and device_id=? and channel=?",
                         {subnet, device, number}),
            QStringLiteral("room_id"), gl_sqlite3db);
        if (roomId) {
            const auto name = findTextInDb(SqlStatement("select room_name from tbl_project_room where room_id=?",
                                                        {*roomId}),
                                           QStringLiteral("room_name"), gl_sqlite3db);
            if (name)
                room = *name;
        }
        const QStringList cells{QString::number(number), remark, tr(kindText(channel.kind)), room};
        QMetaObject::invokeMethod(this, [this, generation, number, remark, cells] {
            if (generation != m_generation)
                return;
            m_rows.append({number, remark});
            m_channelTable->appendRow(cells);
        }, Qt::QueuedConnection);
    }
    return true;
}

bool PublicSceneTemplate0::getSceneInfo(int generation, const QVector<Channel> &channels)
{
    const int subnet = taskInput().number(kSubnet);
    const int device = taskInput().number(kDevice);
    QVector<Record> records;
    bool complete = true;
    for (const Request &request : readRequests(channels)) {
        const auto reply = ModuleRequest::send(subnet, device, Op, request.data, 1);
        if (!reply) {
            say(tr("Get Scene Information (Time Out)!"));
            complete = false;
            break;
        }
        if (MuxReply::result(*reply, ReadSlots) != MuxReply::Result::Ok) {
            say(tr("Failed To Get Scene Information!"));
            complete = false;
            break;
        }
        decodeSlots(*reply, request.kind, records);
    }
    // What was read stays, also after a failure.
    QMetaObject::invokeMethod(this, [this, generation, records] {
        if (generation == m_generation)
            m_publicSceneList = records;
    }, Qt::QueuedConnection);
    if (complete)
        emit signalsUpdateStatus();
    return complete;
}

void PublicSceneTemplate0::writeSlots()
{
    const TaskInput &in = taskInput();
    for (const QVariant &request : in.get(kWrites).toList()) {
        const auto reply = ModuleRequest::send(in.number(kSubnet), in.number(kDevice), Op, request.toByteArray(), 1);
        if (!reply) {
            say(tr("Save Scene Information (Time Out)!"));
            return;
        }
        if (MuxReply::result(*reply, WriteSlots) != MuxReply::Result::Ok) {
            say(tr("Failed To Save Scene Information!"));
            return;
        }
    }
    say(tr("Success!"), InfoAudioSuccess);
}
