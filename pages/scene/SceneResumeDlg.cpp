#include "SceneResumeDlg.h"

#include "records/SceneRecords.h"

#include "pages/channel/ModuleAreaReader.h"

#include "controls/MultiListCtrl.h"
#include "core/Globals.h"
#include "core/widgets/ThreadTableWidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {
const QString kSubnet = QStringLiteral("device/subnet");
const QString kDevice = QStringLiteral("device/device");
const QString kAreas = QStringLiteral("areas");
const QString kRows = QStringLiteral("rows");
const QString kKept = QStringLiteral("kept");
const QString kChanged = QStringLiteral("changed");
} // namespace

SceneResumeDlg::SceneResumeDlg(QWidget *parent)
    : ModuleDialog("SceneResumeDlg", parent)
{
    setWindowTitle(tr("Scene Resume When Power On"));
    m_table = new MultiListCtrl(15);
    m_table->setObjectName(QStringLiteral("tableWidgetArea"));
    m_sync = new QCheckBox(tr("Synchronously Modify Resume Mode"), this);
    m_sync->setObjectName(QStringLiteral("checkBoxSync"));

    auto *page = new QVBoxLayout(this);
    page->setSpacing(20);
    page->addWidget(createHeader(tr("Total Area:")));
    page->addWidget(m_sync);
    page->addWidget(tableBox(tr("Modify Resume When Power On"), m_table,
                             {tr("Area NO."), tr("Resume Mode"), tr("Scene NO")}, {150, 150}),
                    1);
    page->addLayout(saveExitRow());

    connect(m_table, &QTableWidget::itemClicked, this, &SceneResumeDlg::areaTableWidgetItemClicked);
    connect(m_table, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &SceneResumeDlg::cellWidgetComboBoxCurrentIndexChanged);
    connect(m_table, &MultiListCtrl::cellWidgetTextChanged, this, &SceneResumeDlg::cellWidgetTextChanged);
}

QString SceneResumeDlg::specifyText()
{
    return tr("Specify Scene");
}

QString SceneResumeDlg::beforePowerOffText()
{
    return tr("Resume the same scene as before power off");
}

QString SceneResumeDlg::sceneBeforePowerOffText()
{
    return tr("Scene before power off");
}

void SceneResumeDlg::initDlgCtrl()
{
    fillHeader(totalArea);
    refresh();
}

void SceneResumeDlg::closeEditors()
{
    if (m_areaRow >= 0)
        m_table->destroyFullRow(m_areaRow);
    m_areaRow = -1;
}

void SceneResumeDlg::resetDlgCtrl()
{
    closeEditors();
    m_table->setRowCount(0);
    m_readScenes.clear();
    m_isChanged = false;
}

void SceneResumeDlg::refresh()
{
    if (threadRunning())
        return;
    resetDlgCtrl();
    startTask(TaskRead, TaskInput().set(kSubnet, subnetId).set(kDevice, deviceId).set(kAreas, totalArea.toInt()));
}

void SceneResumeDlg::areaTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = moveEditRow(m_table, item);
    if (row < 0)
        return;
    m_areaRow = row;
    m_table->createCellWidget(row, 1, MultiListCtrl::WidgetComboBox);
    m_table->addItems(1, {beforePowerOffText(), specifyText()});
    m_table->autoSetCurrentIndex(row, 1);
    if (m_table->getCurrentIndex(1) == 1)
        openSceneEditor(row);
    else
        m_table->setItemText(row, 2, sceneBeforePowerOffText());
}

void SceneResumeDlg::openSceneEditor(int row)
{
    m_table->setCellWidgetData(2, false, 0, largestSceneNo, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9,
                               false);
    m_table->createCellWidget(row, 2, MultiListCtrl::WidgetLineEdit);
}

void SceneResumeDlg::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    if (column == 1 && m_areaRow >= 0) {
        if (index == 1) {
            const QTableWidgetItem *scene = m_table->item(m_areaRow, 2);
            if (scene && scene->text() == sceneBeforePowerOffText())
                m_table->setItemText(m_areaRow, 2, tr("0"));
            openSceneEditor(m_areaRow);
        } else {
            m_table->destroyColumn(m_areaRow, 2);
            m_table->setItemText(m_areaRow, 2, sceneBeforePowerOffText());
        }
        if (m_sync->isChecked() && m_table->cellWidgetData[1].widget) {
            const QString mode = m_table->getCurrentText(1);
            for (int r = 0; r < m_table->rowCount(); ++r) {
                if (r == m_areaRow)
                    continue;
                m_table->setItemText(r, 1, mode);
                m_table->setItemText(r, 2, mode == specifyText() ? tr("0") : sceneBeforePowerOffText());
            }
        }
    }
    m_isChanged = true;
}

void SceneResumeDlg::cellWidgetTextChanged(int, const QString &)
{
    m_isChanged = true;
}

void SceneResumeDlg::pushButtonOk_clicked()
{
    closeEditors();
    if (threadRunning())
        return;
    QVariantList kept;
    for (int scene : m_readScenes)
        kept << scene;
    startTask(TaskSave, TaskInput()
                            .set(kSubnet, subnetId)
                            .set(kDevice, deviceId)
                            .cells(kRows, m_table)
                            .set(kKept, kept)
                            .set(kChanged, m_isChanged));
}

void SceneResumeDlg::threadWork()
{
    if (taskCode == TaskRead)
        getSceneResume();
    else if (taskCode == TaskSave)
        save();
}

void SceneResumeDlg::getSceneResume()
{
    const TaskInput &in = taskInput();
    m_table->setRowCount(0);
    const int areas = in.number(kAreas);
    if (areas <= 0)
        return;
    const int subnet = in.number(kSubnet);
    const int device = in.number(kDevice);
    const auto modes = ModuleRequest::send(subnet, device, SceneRecords::ResumeModeRead, QByteArray(), 0);
    if (!modes) {
        emit signalsMessage(tr("Get Resume Mode (Time Out)!"), InfoAudioError);
        return;
    }
    const auto scenes = ModuleRequest::send(subnet, device, SceneRecords::ResumeSceneRead, QByteArray(), 0);
    if (!scenes) {
        emit signalsMessage(tr("Get Scene NO (Time Out)!"), InfoAudioError);
        return;
    }
    const int rows = qMin(areas, int(qMin(modes->size(), scenes->size())));
    QList<int> kept;
    for (int i = 0; i < rows; ++i)
        kept << quint8(scenes->at(i));
    QMetaObject::invokeMethod(this, [this, kept] { m_readScenes = kept; }, Qt::QueuedConnection);
    for (int i = 0; i < rows; ++i) {
        const bool fixed = quint8(modes->at(i)) != 0;
        m_table->appendRow({QString::number(i + 1), fixed ? specifyText() : beforePowerOffText(),
                            fixed ? QString::number(quint8(scenes->at(i))) : sceneBeforePowerOffText()});
    }
}

void SceneResumeDlg::save()
{
    const TaskInput &in = taskInput();
    if (!in.flag(kChanged))
        return;
    const QList<QStringList> rows = in.table(kRows);
    const QVariantList kept = in.get(kKept).toList();
    QByteArray modes;
    QByteArray scenes;
    for (int i = 0; i < rows.size(); ++i) {
        const bool fixed = rows.at(i).value(1) == specifyText();
        modes.append(char(fixed ? 1 : 0));
        // An area resuming the scene before power off keeps the byte it had.
        const int scene = fixed ? rows.at(i).value(2).toInt() : (i < kept.size() ? kept.at(i).toInt() : 0);
        scenes.append(char(quint8(scene)));
    }
    const int subnet = in.number(kSubnet);
    const int device = in.number(kDevice);
    if (!ModuleRequest::send(subnet, device, SceneRecords::ResumeModeWrite, modes, 0)) {
        emit signalsMessage(QStringLiteral("Save Resume Mode (Time Out)!"), InfoAudioError);
        return;
    }
    if (!ModuleRequest::send(subnet, device, SceneRecords::ResumeSceneWrite, scenes, 0)) {
        emit signalsMessage(QStringLiteral("Save Scene NO (Time Out)!"), InfoAudioError);
        return;
    }
    QMetaObject::invokeMethod(this, [this] { m_isChanged = false; }, Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}
