#include "SceneSetupDlg.h"

#include "RowDiffSaver.h"
#include "records/SceneRecords.h"

#include "pages/channel/ModuleAreaReader.h"

#include "controls/MultiListCtrl.h"
#include "controls/TimeCtrl.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/records/ModuleRecords.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadTableWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
const QString kSubnet = QStringLiteral("device/subnet");
const QString kDevice = QStringLiteral("device/device");
const QString kArea = QStringLiteral("area/number");
const QString kScenes = QStringLiteral("scenes");
const QString kChannels = QStringLiteral("channels");
const QString kCurrent = QStringLiteral("scene/current");
const QString kOwnerSelected = QStringLiteral("owner/selected");
const QString kOwnerChannels = QStringLiteral("owner/channels");
const QString kChanged = QStringLiteral("changed");
constexpr int kLevelColumn = 2;
constexpr int kTimeColumn = 2;

QString cellOf(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table ? table->item(row, column) : nullptr;
    return item ? item->text() : QString();
}
} // namespace

SceneSetupDlg::SceneSetupDlg(QWidget *parent)
    : SceneSetupDlg("SceneSetupDlg", false, parent)
{
}

SceneSetupDlg::SceneSetupDlg(const char *className, bool intensities, QWidget *parent)
    : ModuleDialog(className, parent)
    , m_intensities(intensities)
{
    setWindowTitle(tr("Scene Setup"));
    m_sceneTable = new MultiListCtrl(15);
    m_sceneTable->setObjectName(QStringLiteral("tableWidgetScene"));
    m_channelTable = new MultiListCtrl(15);
    m_channelTable->setObjectName(QStringLiteral("tableWidgetChannel"));

    QGroupBox *header = createHeader(tr("Current Area:"));
    auto *grid = qobject_cast<QGridLayout *>(header->layout());
    m_currentScene = new ThreadLabel(header);
    m_currentScene->setObjectName(QStringLiteral("labelCurrentScene"));
    m_currentScene->QLabel::setPalette(changeTextColor(palette().color(QPalette::Base), 0));
    grid->addWidget(new QLabel(tr("Current Scene:"), header), 1, 4);
    grid->addWidget(m_currentScene, 1, 5);

    m_syncTime = new QCheckBox(tr("Synchronously Modify Running Time"), this);
    m_syncTime->setObjectName(QStringLiteral("checkBoxSyncTime"));
    m_syncLevel = new QCheckBox(intensities ? tr("Synchronously Modify Intensity")
                                            : tr("Synchronously Modify On/Off Status"),
                                this);
    m_syncLevel->setObjectName(QStringLiteral("checkBoxSyncLevel"));
    m_onSite = new QCheckBox(tr("On-Site Run Scene"), this);
    m_onSite->setObjectName(QStringLiteral("checkBoxOnSiteRunScene"));

    auto *tables = new QHBoxLayout;
    tables->addWidget(tableBox(tr("Modify Scene Running Time"), m_sceneTable,
                               {tr("Scene NO."), tr("Comment"), tr("Running Time(mm:ss)")}, {150, 250}));
    tables->addWidget(tableBox(tr("Modify On/Off Status Of Current Scene"), m_channelTable,
                               {tr("Channel NO."), tr("Comment"), intensities ? tr("Intensity%") : tr("On/Off Status")},
                               {150, 250}));

    auto *page = new QVBoxLayout(this);
    page->setSpacing(20);
    page->addWidget(header);
    page->addWidget(m_syncTime);
    page->addWidget(m_syncLevel);
    page->addWidget(m_onSite);
    page->addLayout(tables, 1);
    page->addLayout(saveExitRow());

    m_sceneTable->setCellWidgetData(kTimeColumn, false, 0, 255, QString(), 0, QStringLiteral(":"), 0, 60, 0, 59, 0, 9,
                                    false);

    connect(m_onSite, &QCheckBox::toggled, this, &SceneSetupDlg::checkBoxOnSiteRunScene_toggled);
    connect(m_sceneTable, &QTableWidget::itemClicked, this, &SceneSetupDlg::sceneTableWidgetItemClicked);
    connect(m_sceneTable, &MultiListCtrl::cellWidgetTimeCtrlValueChanged, this,
            &SceneSetupDlg::cellWidgetTimeCtrlValueChanged);
    connect(m_channelTable, &QTableWidget::itemClicked, this, &SceneSetupDlg::channelTableWidgetItemClicked);
    connect(m_channelTable, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &SceneSetupDlg::cellWidgetComboBoxCurrentIndexChanged);
    connect(m_channelTable, &MultiListCtrl::cellWidgetScrollBarValueChanged, this,
            &SceneSetupDlg::cellWidgetScrollBarValueChanged);
}

SceneDimmerSetupDlg::SceneDimmerSetupDlg(QWidget *parent)
    : SceneSetupDlg("SceneDimmerSetupDlg", true, parent)
{
}

void SceneDimmerSetupDlg::initDlgCtrl()
{
    m_to255 = intensityChangeTo255;
    SceneSetupDlg::initDlgCtrl();
}

QString SceneSetupDlg::currentSceneText() const
{
    return m_currentScene->text();
}

int SceneSetupDlg::getRunningTime(const QString &text)
{
    return SceneRecords::runningTimeSeconds(text);
}

QString SceneSetupDlg::levelText(int level) const
{
    if (m_intensities)
        return QString::number(IntensityScale::shownFromDevice(level, m_to255));
    return level != 0 ? tr("On") : tr("Off");
}

int SceneSetupDlg::levelOfText(const QString &text) const
{
    if (m_intensities)
        return IntensityScale::deviceFromShown(text, m_to255);
    return text == tr("On") ? 100 : 0;
}

// ------------------------------------------------------------- GUI side

void SceneSetupDlg::initDlgCtrl()
{
    fillHeader(currentArea);
    m_channelTable->setCellWidgetData(kLevelColumn, false, 0, m_to255 ? 255 : 100, QString(), 0, QStringLiteral(":"),
                                      0, 59, 0, 59, 0, 9, false);
    m_sceneTable->setRowCount(0);
    m_channelTable->setRowCount(0);
    m_sceneList.clear();
    if (ownerSceneTable) {
        for (int r = 0; r < ownerSceneTable->rowCount(); ++r) {
            const QStringList row{cellOf(ownerSceneTable, r, 0), cellOf(ownerSceneTable, r, 1),
                                  cellOf(ownerSceneTable, r, 2)};
            m_sceneTable->appendRow(row);
            SceneRecord scene;
            scene.number = quint8(row.at(0).toInt());
            scene.seconds = quint16(getRunningTime(row.at(2)));
            m_sceneList.append(scene);
        }
        if (sceneRow >= 0 && sceneRow < m_sceneTable->rowCount()) {
            m_sceneTable->selectRow(sceneRow);
            m_currentScene->setText(cellOf(m_sceneTable, sceneRow, 0));
        }
    }
    if (ownerChannelTable) {
        for (int r = 0; r < ownerChannelTable->rowCount(); ++r)
            m_channelTable->appendRow({cellOf(ownerChannelTable, r, 0), cellOf(ownerChannelTable, r, 1),
                                       cellOf(ownerChannelTable, r, 2)});
        if (channelRow >= 0 && channelRow < m_channelTable->rowCount())
            m_channelTable->selectRow(channelRow);
    }
    sceneRow = -1;
    channelRow = -1;
    m_isChanged = false;
    refresh();
}

void SceneSetupDlg::resetDlgCtrl()
{
    if (sceneRow >= 0)
        m_sceneTable->destroyFullRow(sceneRow);
    if (channelRow >= 0)
        m_channelTable->destroyFullRow(channelRow);
    sceneRow = -1;
    channelRow = -1;
}

void SceneSetupDlg::refresh()
{
    if (threadRunning())
        return;
    resetDlgCtrl();
    startWork(TaskRead);
}

void SceneSetupDlg::startWork(int task)
{
    m_taskScenes = m_sceneList;
    TaskInput input;
    input.set(kSubnet, subnetId).set(kDevice, deviceId).set(kArea, areaNo).set(kChanged, m_isChanged);
    input.cells(kScenes, m_sceneTable).cells(kChannels, m_channelTable).set(kCurrent, m_currentScene->text());
    if (ownerSceneTable) {
        const QList<QTableWidgetItem *> selected = ownerSceneTable->selectedItems();
        int row = -1;
        for (QTableWidgetItem *item : selected)
            row = row < 0 ? item->row() : qMin(row, item->row());
        input.set(kOwnerSelected, row >= 0 ? cellOf(ownerSceneTable, row, 0) : QString());
    }
    if (ownerChannelTable)
        input.cells(kOwnerChannels, ownerChannelTable);
    startTask(task, input);
}

SceneSetupDlg::SceneRecord *SceneSetupDlg::record(int number)
{
    for (SceneRecord &scene : m_sceneList)
        if (scene.number == number)
            return &scene;
    return nullptr;
}

void SceneSetupDlg::sceneTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() == sceneRow)
        return;
    if (channelRow >= 0)
        m_channelTable->destroyFullRow(channelRow);
    channelRow = -1;
    if (sceneRow >= 0)
        m_sceneTable->destroyFullRow(sceneRow);
    sceneRow = item->row();
    m_currentScene->setText(cellOf(m_sceneTable, sceneRow, 0));
    m_sceneTable->createCellWidget(sceneRow, kTimeColumn, MultiListCtrl::WidgetTimeCtrl);
    updateChannelStatus();
}

void SceneSetupDlg::updateChannelStatus()
{
    const SceneRecord *scene = record(m_currentScene->text().toInt());
    if (!scene)
        return;
    for (int r = 0; r < m_channelTable->rowCount(); ++r) {
        const int channel = cellOf(m_channelTable, r, 0).toInt();
        if (channel >= 1 && channel <= SceneRecords::kLevelChannels && !m_channelTable->cellWidget(r, kLevelColumn))
            m_channelTable->setItemText(r, kLevelColumn, levelText(scene->levels.at(channel - 1)));
    }
}

void SceneSetupDlg::modifyRunningTime(int scene, int seconds)
{
    if (SceneRecord *found = record(scene)) {
        found->seconds = quint16(seconds);
        found->changed = true;
    }
}

void SceneSetupDlg::modifyChannelLevel(int scene, int channel, const QString &text)
{
    SceneRecord *found = record(scene);
    if (!found)
        return;
    if (channel >= 1 && channel <= SceneRecords::kLevelChannels)
        found->levels[channel - 1] = levelOfText(text);
    found->changed = true;
}

void SceneSetupDlg::cellWidgetTimeCtrlValueChanged(int column, const QString &value)
{
    if (column == kTimeColumn && sceneRow >= 0) {
        QString text = value;
        if (getRunningTime(text) > SceneRecords::kMaxRunningSeconds) {
            emit signalsMessage(tr("Over allowable time 60 minute"), InfoAudioError);
            text = tr("60:0");
            if (auto *editor = qobject_cast<TimeCtrl *>(m_sceneTable->cellWidgetData[kTimeColumn].widget)) {
                const QSignalBlocker quiet(editor);
                editor->setText(text);
            }
        }
        const int seconds = getRunningTime(text);
        modifyRunningTime(cellOf(m_sceneTable, sceneRow, 0).toInt(), seconds);
        if (m_syncTime->isChecked()) {
            for (int r = 0; r < m_sceneTable->rowCount(); ++r) {
                if (r == sceneRow)
                    continue;
                m_sceneTable->setItemText(r, kTimeColumn, text);
                modifyRunningTime(cellOf(m_sceneTable, r, 0).toInt(), seconds);
            }
        }
    }
    m_isChanged = true;
}

void SceneSetupDlg::channelTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() == channelRow)
        return;
    if (channelRow >= 0)
        m_channelTable->destroyFullRow(channelRow);
    channelRow = item->row();
    if (m_intensities) {
        m_channelTable->createCellWidget(channelRow, kLevelColumn, MultiListCtrl::WidgetScrollBar);
    } else {
        m_channelTable->createCellWidget(channelRow, kLevelColumn, MultiListCtrl::WidgetComboBox);
        m_channelTable->addItems(kLevelColumn, {tr("Off"), tr("On")});
        m_channelTable->autoSetCurrentIndex(channelRow, kLevelColumn);
    }
}

void SceneSetupDlg::levelEdited(const QString &text)
{
    const int scene = m_currentScene->text().toInt();
    modifyChannelLevel(scene, cellOf(m_channelTable, channelRow, 0).toInt(), text);
    if (m_syncLevel->isChecked()) {
        for (int r = 0; r < m_channelTable->rowCount(); ++r) {
            if (r == channelRow)
                continue;
            m_channelTable->setItemText(r, kLevelColumn, text);
            modifyChannelLevel(scene, cellOf(m_channelTable, r, 0).toInt(), text);
        }
    }
}

void SceneSetupDlg::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    if (column == kLevelColumn && channelRow >= 0 && m_channelTable->cellWidgetData[kLevelColumn].widget
        && m_channelTable->cellWidgetData[kLevelColumn].type == MultiListCtrl::WidgetComboBox)
        levelEdited(index == 1 ? tr("On") : tr("Off"));
    m_isChanged = true;
}

void SceneSetupDlg::cellWidgetScrollBarValueChanged(int column, int value)
{
    if (column == kLevelColumn && channelRow >= 0 && m_channelTable->cellWidgetData[kLevelColumn].widget
        && m_channelTable->cellWidgetData[kLevelColumn].type == MultiListCtrl::WidgetScrollBar)
        levelEdited(QString::number(value));
    m_isChanged = true;
}

void SceneSetupDlg::checkBoxOnSiteRunScene_toggled(bool checked)
{
    if (threadRunning())
        return;
    startWork(checked ? TaskRunOnSite : TaskStopOnSite);
}

void SceneSetupDlg::pushButtonOk_clicked()
{
    resetDlgCtrl();
    if (threadRunning())
        return;
    startWork(TaskSave);
}

// --------------------------------------------------------------- worker

void SceneSetupDlg::threadWork()
{
    switch (taskCode) {
    case TaskRead:
        readScenes();
        break;
    case TaskSave:
        saveScenes();
        break;
    case TaskRunOnSite:
        runOnSite(true);
        break;
    case TaskStopOnSite:
        runOnSite(false);
        break;
    default:
        break;
    }
}

void SceneSetupDlg::readScenes()
{
    const TaskInput &in = taskInput();
    const QList<QStringList> scenes = in.table(kScenes);
    const QList<QStringList> channels = in.table(kChannels);
    const int area = in.number(kArea);
    for (const QStringList &row : scenes) {
        if (stopRequested())
            return;
        const int number = row.value(0).toInt();
        const auto reply = ModuleRequest::send(in.number(kSubnet), in.number(kDevice), SceneRecords::SceneRead,
                                               SceneRecords::areaAndNumber(area, number), 2);
        if (!reply) {
            emit signalsMessage(tr("Get %1th Scene Channel Status (Time Out)!").arg(number), InfoAudioError);
            return;
        }
        const QList<int> levels = SceneRecords::sceneFromReply(*reply).levels;
        QMetaObject::invokeMethod(
            this,
            [this, number, levels] {
                if (SceneRecord *scene = record(number)) {
                    for (int c = 0; c < levels.size() && c < SceneRecords::kLevelChannels; ++c)
                        scene->levels[c] = levels.at(c);
                    scene->read = true;
                }
            },
            Qt::QueuedConnection);
        if (in.string(kCurrent) != row.value(0))
            continue;
        for (int r = 0; r < channels.size(); ++r) {
            const int channel = channels.at(r).value(0).toInt();
            if (channel >= 1 && channel <= levels.size())
                m_channelTable->setItemText(r, kLevelColumn, levelText(levels.at(channel - 1)));
        }
    }
}

void SceneSetupDlg::saveScenes()
{
    const TaskInput &in = taskInput();
    if (!in.flag(kChanged))
        return;
    const QList<QStringList> scenes = in.table(kScenes);
    const QList<QStringList> channels = in.table(kChannels);
    const int area = in.number(kArea);
    auto recordOf = [this](int number) -> const SceneRecord * {
        for (const SceneRecord &scene : m_taskScenes)
            if (scene.number == number)
                return &scene;
        return nullptr;
    };

    RowDiffSaver saver;
    saver.changed = [&](int j) {
        const SceneRecord *scene = recordOf(scenes.at(j).value(0).toInt());
        return scene && scene->changed;
    };
    saver.write = [&](int j) {
        const SceneRecord &scene = *recordOf(scenes.at(j).value(0).toInt());
        if (!scene.read) {
            // Its levels are not known: writing would replace the module's.
            emit signalsMessage(tr("The %1th Scene has not been read,it can not be saved,Please read again!")
                                    .arg(scene.number),
                                InfoAudioError);
            return false;
        }
        QList<int> levels;
        for (const QStringList &row : channels) {
            const int channel = row.value(0).toInt();
            if (channel >= 1 && channel <= SceneRecords::kLevelChannels)
                levels << scene.levels.at(channel - 1);
        }
        const auto reply = ModuleRequest::send(in.number(kSubnet), in.number(kDevice), SceneRecords::SceneWrite,
                                               SceneRecords::sceneWriteData(area, scene.number, scene.seconds, levels),
                                               0);
        if (!reply) {
            emit signalsMessage(tr("Save %1th Scene Setup (Time Out)!").arg(scene.number), InfoAudioError);
            return false;
        }
        if (!ModuleRequest::succeeded(reply)) {
            emit signalsMessage(tr("Failed To Save %1th Scene Setup (Time Out)!").arg(scene.number), InfoAudioError);
            return false;
        }
        const int number = scene.number;
        QMetaObject::invokeMethod(
            this,
            [this, number] {
                if (SceneRecord *saved = record(number))
                    saved->changed = false;
            },
            Qt::QueuedConnection);
        return true;
    };
    saver.reached = [&](int j, bool) {
        if (ownerSceneTable)
            ownerSceneTable->setItemText(j, kTimeColumn, scenes.at(j).value(kTimeColumn));
    };
    if (!saver.run(scenes.size()))
        return;

    if (ownerChannelTable && in.contains(kOwnerSelected) && !in.string(kOwnerSelected).isEmpty()) {
        if (const SceneRecord *scene = recordOf(in.string(kOwnerSelected).toInt())) {
            const QList<QStringList> owned = in.table(kOwnerChannels);
            for (int r = 0; r < owned.size(); ++r) {
                const int channel = owned.at(r).value(0).toInt();
                if (channel >= 1 && channel <= SceneRecords::kLevelChannels)
                    ownerChannelTable->setItemText(r, kLevelColumn, levelText(scene->levels.at(channel - 1)));
            }
        }
    }
    QMetaObject::invokeMethod(this, [this] { m_isChanged = false; }, Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}

void SceneSetupDlg::runOnSite(bool run)
{
    const TaskInput &in = taskInput();
    const int scene = in.string(kCurrent).toInt();
    QByteArray data = SceneRecords::areaAndNumber(in.number(kArea), scene);
    if (run) {
        const SceneRecord *current = nullptr;
        for (const SceneRecord &record : m_taskScenes)
            if (record.number == scene && !current)
                current = &record;
        for (const QStringList &row : in.table(kChannels)) {
            const int channel = row.value(0).toInt();
            // The scene's levels once read or edited (an open editor counts
            // with its value), else the state the table shows.
            const bool known = current && (current->read || current->changed) && channel >= 1
                && channel <= SceneRecords::kLevelChannels;
            int level = 0;
            if (m_intensities)
                level = known ? current->levels.at(channel - 1) : 0;
            else if (known)
                level = current->levels.at(channel - 1) != 0 ? 100 : 0;
            else
                level = row.value(kLevelColumn) == tr("On") ? 100 : 0;
            data.append(char(quint8(level)));
        }
    }
    const auto reply = ModuleRequest::send(in.number(kSubnet), in.number(kDevice),
                                           run ? SceneRecords::OnSiteRun : SceneRecords::OnSiteStop, data, 0);
    if (!reply)
        emit signalsMessage(tr("On-Site Run Scene (Time Out)!"), InfoAudioError);
    else if (!ModuleRequest::succeeded(reply))
        emit signalsMessage(tr("Failed To On-Site Run Scene!"), InfoAudioError);
}
