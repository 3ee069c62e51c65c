#include "StepSetupDlg.h"

#include "records/SceneRecords.h"
#include "records/SequenceRecords.h"

#include "pages/channel/ModuleAreaReader.h"

#include "controls/MultiListCtrl.h"
#include "controls/TimeCtrlEx.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/widgets/ThreadLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
const QString kSceneList = QStringLiteral("scene list");
const QString kArea = QStringLiteral("area/number");
const QString kCount = QStringLiteral("scene/count");
const QString kSequence = QStringLiteral("sequence/number");
const QString kChanged = QStringLiteral("changed");
} // namespace

StepSetupDlg::StepSetupDlg(QWidget *parent)
    : SequenceRowsDialog("StepSetupDlg", {ColScene, ColTime}, parent)
{
    setWindowTitle(tr("Step Setup"));
    m_table->setObjectName(QStringLiteral("tableWidgetStep"));

    QGroupBox *header = createHeader(tr("Current Area:"));
    auto *grid = qobject_cast<QGridLayout *>(header->layout());
    m_currentSequence = new ThreadLabel(header);
    m_currentSequence->setObjectName(QStringLiteral("labelCurrentSequence"));
    m_currentSequence->QLabel::setPalette(changeTextColor(palette().color(QPalette::Base), 0));
    grid->addWidget(new QLabel(tr("Current Sequence:"), header), 1, 4);
    grid->addWidget(m_currentSequence, 1, 5);

    m_syncScene = new QCheckBox(tr("Synchronously Modify Scene NO"), this);
    m_syncScene->setObjectName(QStringLiteral("checkBoxSyncScene"));
    m_syncTime = new QCheckBox(tr("Synchronously Modify Step Time"), this);
    m_syncTime->setObjectName(QStringLiteral("checkBoxSyncTime"));

    auto *page = new QVBoxLayout(this);
    page->setSpacing(20);
    page->addWidget(header);
    page->addWidget(m_syncScene);
    page->addWidget(m_syncTime);
    page->addWidget(tableBox(tr("Modify Step Information"), m_table,
                             {tr("Step NO."), tr("Scene NO."), tr("Step Time(mm:ss:ms)")}, {150, 150}),
                    1);
    page->addLayout(saveExitRow());

    m_table->setCellWidgetData(ColTime, false, 0, 255, QString(), 0, QStringLiteral(":"), 0, 60, 0, 59, 0, 9, false);

    connect(m_table, &QTableWidget::itemClicked, this, &StepSetupDlg::stepTableWidgetItemClicked);
    connect(m_table, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &StepSetupDlg::cellWidgetComboBoxCurrentIndexChanged);
    connect(m_table, &MultiListCtrl::cellWidgetTimeCtrlExValueChanged, this,
            &StepSetupDlg::cellWidgetTimeCtrlExValueChanged);
}

QString StepSetupDlg::currentSequenceText() const
{
    return m_currentSequence->text();
}

int StepSetupDlg::getStepTime(const QString &text)
{
    return SequenceRecords::stepTimeTenths(text);
}

void StepSetupDlg::initDlgCtrl()
{
    fillHeader(currentArea);
    m_currentSequence->setText(currentSequence);
    copyOwnerRows();
    // A step without its scene code names the scene by its text.
    for (int r = 0; r < m_table->rowCount(); ++r) {
        QTableWidgetItem *cell = m_table->item(r, ColScene);
        if (cell && !cell->data(Qt::UserRole).isValid())
            cell->setData(Qt::UserRole, SequenceRecords::sceneNumberOfText(cell->text()));
    }
    refresh();
}

void StepSetupDlg::refresh()
{
    if (threadRunning())
        return;
    closeEditors();
    m_sceneList.clear();
    readGuard.markUnread(kSceneList);
    TaskInput input;
    input.set(kArea, areaNo).set(kCount, sceneCount);
    startTask(TaskReadScenes, input);
}

void StepSetupDlg::stepTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!requireRead(kSceneList))
        return;
    openRow(item);
}

void StepSetupDlg::openEditors(int row)
{
    QStringList values;
    for (int i = 0; i < m_sceneList.size(); ++i)
        values << QString::number(i);
    m_table->createCellWidget(row, ColScene, MultiListCtrl::WidgetComboBox);
    m_table->addItems(ColScene, m_sceneList, values);
    m_table->autoSetCurrentIndexExtend(row, ColScene);
    m_table->createCellWidget(row, ColTime, MultiListCtrl::WidgetTimeCtrlEx);
}

void StepSetupDlg::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    if (column != ColScene || !chosen(column, index, m_syncScene->isChecked()))
        setChanged();
}

void StepSetupDlg::cellWidgetTimeCtrlExValueChanged(int column, const QString &value)
{
    if (column != ColTime) {
        setChanged();
        return;
    }
    QString text = value;
    if (getStepTime(text) > SequenceRecords::kMaxStepTime) {
        emit signalsMessage(tr("Over allowable time 60 minute"), InfoAudioError);
        text = SequenceRecords::stepTimeText(SequenceRecords::kMaxStepTime);
        if (auto *editor = qobject_cast<TimeCtrlEx *>(m_table->cellWidgetData[ColTime].widget)) {
            const QSignalBlocker quiet(editor);
            editor->setText(text);
        }
    }
    edited(column, text, QVariant(), m_syncTime->isChecked());
}

void StepSetupDlg::pushButtonOk_clicked()
{
    closeEditors();
    if (threadRunning())
        return;
    snapshotRows();
    TaskInput input;
    input.set(kArea, areaNo).set(kChanged, isChanged());
    input.set(kSequence, SequenceRecords::leadingNumber(currentSequence));
    startTask(TaskSave, input);
}

void StepSetupDlg::threadWork()
{
    switch (taskCode) {
    case TaskReadScenes:
        readSceneList();
        break;
    case TaskSave: {
        const TaskInput &in = taskInput();
        if (!in.flag(kChanged))
            return;
        const int area = in.number(kArea);
        const int sequence = in.number(kSequence);
        saveChangedRows([&](const Row &row) {
            const int step = row.text(ColStep).toInt();
            const int scene = row.hasCode(ColScene) ? row.code(ColScene)
                                                    : SequenceRecords::sceneNumberOfText(row.text(ColScene));
            const auto reply = ModuleRequest::send(
                subnetId, deviceId, SequenceRecords::StepWrite,
                SequenceRecords::stepWriteData(area, sequence, step, scene, getStepTime(row.text(ColTime))), 0);
            if (!reply) {
                emit signalsMessage(tr("Save %1th Step (Time Out)!").arg(step), InfoAudioError);
                return false;
            }
            if (!ModuleRequest::succeeded(reply)) {
                emit signalsMessage(tr("Failed To Save %1th Step!").arg(step), InfoAudioError);
                return false;
            }
            return true;
        });
        break;
    }
    default:
        break;
    }
}

void StepSetupDlg::readSceneList()
{
    const TaskInput &in = taskInput();
    const int area = in.number(kArea);
    const int count = in.number(kCount);
    QStringList list{SequenceRecords::invalidText()};
    bool complete = true;
    for (int scene = 1; scene <= count; ++scene) {
        const auto reply = stopRequested() ? std::nullopt
                                           : ModuleRequest::send(subnetId, deviceId, SceneRecords::SceneRemarkRead,
                                                                 SceneRecords::areaAndNumber(area, scene), 2);
        if (!reply) {
            emit signalsMessage(tr("Get %1th Scene Comment (Time Out)!").arg(scene), InfoAudioError);
            complete = false;
            break;
        }
        list << SequenceRecords::sceneText(scene, SceneRecords::remarkFromReply(*reply, 2));
    }
    QMetaObject::invokeMethod(
        this,
        [this, list, complete] {
            m_sceneList = list;
            if (complete)
                readGuard.markRead(kSceneList);
        },
        Qt::QueuedConnection);
}
