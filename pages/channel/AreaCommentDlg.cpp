#include "AreaCommentDlg.h"

#include "ModuleAreaReader.h"
#include "records/AreaProjectRows.h"

#include "controls/EditListCtrl.h"
#include "core/bus/DeviceInfo.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/widgets/ThreadTableWidget.h"
#include "database/CppSQLite3DB.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kOld = QStringLiteral("comment/old");
const QString kNew = QStringLiteral("comment/new");
const QString kType = QStringLiteral("device/type");
constexpr quint16 kAreaRemarkWrite = 0xF00C;
} // namespace

AreaCommentDlg::AreaCommentDlg(QWidget *parent)
    : ModuleDialog("AreaCommentDlg", parent)
{
    setWindowTitle(tr("Area Comment"));
    m_table = new EditListCtrl(2);
    m_table->setObjectName(QStringLiteral("tableWidgetAreaComment"));

    auto *page = new QVBoxLayout(this);
    page->setSpacing(20);
    page->addWidget(createHeader());
    page->addWidget(tableBox(tr("Modify Area Comment"), m_table, {tr("Area NO."), tr("Comment")}, {150}), 1);
    page->addLayout(saveExitRow());
    m_table->setCellWidgetData(1, false, 0, 0, kRemarkBytes, false, false);

    connect(m_table, &EditListCtrl::listCtrlDataChanged, this, &AreaCommentDlg::listCtrlDataChanged);
}

void AreaCommentDlg::initDlgCtrl()
{
    fillHeader();
    m_table->setRowCount(0);
    if (pageAreaTable) {
        for (int i = 0; i < pageAreaTable->rowCount(); ++i) {
            auto cell = [&](int c) { return pageAreaTable->item(i, c) ? pageAreaTable->item(i, c)->text() : QString(); };
            m_table->appendRow({cell(0), cell(1)});
        }
    }
    m_commentChanged = false;
}

void AreaCommentDlg::listCtrlDataChanged()
{
    m_commentChanged = true;
}

QByteArray AreaCommentDlg::remarkData(int area, const QString &remark)
{
    return QByteArray(1, char(quint8(area))) + utf8Field(remark, kRemarkBytes);
}

void AreaCommentDlg::startSave()
{
    pushButtonOk_clicked();
}

void AreaCommentDlg::pushButtonOk_clicked()
{
    if (m_table->editRow >= 0)
        m_table->destroyFullRow(m_table->editRow);
    if (threadRunning())
        return;
    TaskInput input;
    input.cells(kNew, m_table).set(kType, deviceType).set(QStringLiteral("changed"), m_commentChanged);
    if (pageAreaTable)
        input.cells(kOld, pageAreaTable);
    startTask(1, input);
}

void AreaCommentDlg::threadWork()
{
    const TaskInput &in = taskInput();
    if (taskCode != 1 || !in.flag(QStringLiteral("changed")))
        return;
    const QList<QStringList> rows = in.table(kNew);
    const bool mirrored = in.number(kType) == AreaProjectRows::kMirroredDeviceType;
    bool rowsSaved = true;
    for (int i = 0; i < rows.size(); ++i) {
        const int area = rows.at(i).value(0).toInt();
        const QString remark = rows.at(i).value(1);
        if (remark != in.cell(kOld, i, 1)) {
            if (!ModuleRequest::send(subnetId, deviceId, kAreaRemarkWrite, remarkData(area, remark), 1)) {
                emit signalsMessage(tr("Save the %1th Comment(Time Out)!").arg(area), InfoAudioError);
                return;
            }
            if (pageAreaTable)
                pageAreaTable->setItemText(i, 1, remark);
        }
        if (mirrored && !AreaProjectRows::mirrorArea(gl_sqlite3db, subnetId, deviceId, area, remark))
            rowsSaved = false;
    }
    if (!rowsSaved) {
        // The module has the remarks; the app project kept its old rows.
        emit signalsMessage(tr("The comments were saved, but the app project areas could not be updated!"),
                            InfoAudioError);
    }
    QMetaObject::invokeMethod(this, [this] { m_commentChanged = false; }, Qt::QueuedConnection);
    if (rowsSaved)
        emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}
