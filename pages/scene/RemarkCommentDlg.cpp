#include "RemarkCommentDlg.h"

#include "RowDiffSaver.h"
#include "records/SceneProjectRows.h"
#include "records/SceneRecords.h"

#include "pages/channel/ModuleAreaReader.h"

#include "controls/EditListCtrl.h"
#include "core/bus/DeviceInfo.h"
#include "core/Globals.h"
#include "core/widgets/ThreadTableWidget.h"
#include "database/CppSQLite3DB.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace {
const QString kOld = QStringLiteral("comment/old");
const QString kNew = QStringLiteral("comment/new");
const QString kType = QStringLiteral("device/type");
const QString kArea = QStringLiteral("area/number");
const QString kChanged = QStringLiteral("changed");

const RemarkCommentDlg::Kind kSceneKind = {
    "SceneCommentDlg", QT_TRANSLATE_NOOP("RemarkCommentDlg", "Scene Comment"),
    QT_TRANSLATE_NOOP("RemarkCommentDlg", "Modify Scene Comment"), QT_TRANSLATE_NOOP("RemarkCommentDlg", "Scene NO."),
    SceneRecords::SceneRemarkWrite, true};
const RemarkCommentDlg::Kind kSequenceKind = {
    "SequenceCommentDlg", QT_TRANSLATE_NOOP("RemarkCommentDlg", "Sequence Comment"),
    QT_TRANSLATE_NOOP("RemarkCommentDlg", "Modify Sequence Comment"),
    QT_TRANSLATE_NOOP("RemarkCommentDlg", "Sequence NO."), SceneRecords::SequenceRemarkWrite, false};
} // namespace

RemarkCommentDlg::RemarkCommentDlg(const Kind &kind, QWidget *parent)
    : ModuleDialog(kind.className, parent)
    , m_kind(kind)
{
    setWindowTitle(tr(kind.title));
    m_table = new EditListCtrl(2);
    m_table->setObjectName(QStringLiteral("tableWidgetComment"));

    auto *page = new QVBoxLayout(this);
    page->setSpacing(20);
    page->addWidget(createHeader(tr("Current Area:")));
    page->addWidget(tableBox(tr(kind.groupTitle), m_table, {tr(kind.numberHeader), tr("Comment")}, {150}), 1);
    page->addLayout(saveExitRow());
    m_table->setCellWidgetData(1, false, 0, 255, kRemarkBytes, false, false);

    connect(m_table, &EditListCtrl::listCtrlDataChanged, this, &RemarkCommentDlg::listCtrlDataChanged);
}

void RemarkCommentDlg::initDlgCtrl()
{
    fillHeader(currentArea);
    m_table->setRowCount(0);
    if (ownerTable) {
        for (int i = 0; i < ownerTable->rowCount(); ++i) {
            auto cell = [&](int c) { return ownerTable->item(i, c) ? ownerTable->item(i, c)->text() : QString(); };
            m_table->appendRow({cell(0), cell(1)});
        }
    }
    m_isChanged = false;
}

void RemarkCommentDlg::listCtrlDataChanged()
{
    m_isChanged = true;
}

void RemarkCommentDlg::pushButtonOk_clicked()
{
    if (m_table->editRow >= 0)
        m_table->destroyFullRow(m_table->editRow);
    if (threadRunning())
        return;
    TaskInput input;
    input.cells(kNew, m_table).set(kType, deviceType).set(kArea, areaNo).set(kChanged, m_isChanged);
    if (ownerTable)
        input.cells(kOld, ownerTable);
    startTask(1, input);
}

void RemarkCommentDlg::threadWork()
{
    const TaskInput &in = taskInput();
    if (taskCode != 1 || !in.flag(kChanged))
        return;
    const QList<QStringList> rows = in.table(kNew);
    const int area = in.number(kArea);
    const bool mirrored = m_kind.mirrorsProject && in.number(kType) == SceneProjectRows::kMirroredDeviceType;
    QList<QPair<int, QString>> projectRows;

    RowDiffSaver saver;
    saver.changed = [&](int i) { return rows.at(i).value(1) != in.cell(kOld, i, 1); };
    saver.write = [&](int i) {
        const int number = rows.at(i).value(0).toInt();
        const QString remark = rows.at(i).value(1);
        if (!ModuleRequest::send(subnetId, deviceId, m_kind.writeOp,
                                 SceneRecords::remarkWriteData(area, number, remark), 2)) {
            emit signalsMessage(tr("Save the %1th Comment (Time Out)!").arg(number), InfoAudioError);
            return false;
        }
        return true;
    };
    saver.reached = [&](int i, bool written) {
        if (written && ownerTable)
            ownerTable->setItemText(i, 1, rows.at(i).value(1));
        projectRows.append({rows.at(i).value(0).toInt(), rows.at(i).value(1)});
    };
    const bool complete = saver.run(rows.size());

    // The rows the save reached, as the module now has them: one transaction.
    bool mirrorFailed = false;
    if (mirrored && !SceneProjectRows::mirrorScenes(gl_sqlite3db, subnetId, deviceId, area, projectRows)) {
        mirrorFailed = true;
        emit signalsMessage(tr("The comments were saved, but the app project scenes could not be updated!"),
                            InfoAudioError);
    }
    if (!complete)
        return;
    QMetaObject::invokeMethod(this, [this] { m_isChanged = false; }, Qt::QueuedConnection);
    if (!mirrorFailed)
        emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}

SceneCommentDlg::SceneCommentDlg(QWidget *parent)
    : RemarkCommentDlg(kSceneKind, parent)
{
}

SequenceCommentDlg::SequenceCommentDlg(QWidget *parent)
    : RemarkCommentDlg(kSequenceKind, parent)
{
}
