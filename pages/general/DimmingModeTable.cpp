#include "DimmingModeTable.h"

#include "GeneralPageBase.h"
#include "GeneralRequest.h"
#include "records/DimmingRecords.h"

#include "controls/MultiListCtrl.h"
#include "core/tasks/TaskInput.h"
#include "core/widgets/ThreadGroupBox.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>

namespace {
const char kNotRead[] = "Data have not been read yet,it can not be modified,Please read again!";
} // namespace

DimmingModeTable::DimmingModeTable(GeneralPageBase *page, int saveTask)
    : GeneralGroup(page, "Dimming Setting", "Dimming Setting")
    , m_table(new MultiListCtrl(15))
    , m_save(new QPushButton(text("Save"), page))
    , m_saveTask(addTask(saveTask))
{
    box()->setObjectName(QStringLiteral("groupBoxDimmingSetting"));
    m_table->setParent(box());
    m_table->setObjectName(QStringLiteral("tableWidgetDimmingSetting"));
    m_table->setColumnCount(2);
    m_table->setHorizontalHeaderLabels({text("Channel NO."), text("Mode")});
    m_table->setColumnWidth(0, 150);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setVisible(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_save->setObjectName(QStringLiteral("pushButtonDimmingSetting"));
    grid()->addWidget(m_table, 0, 0);
    grid()->addWidget(m_save, 0, 1, Qt::AlignTop | Qt::AlignRight);
    connect(m_table, &QTableWidget::itemClicked, this, &DimmingModeTable::dimmingSettingTableWidgetItemClicked);
    connect(m_save, &QPushButton::clicked, this, &DimmingModeTable::pushButtonDimmingSetting_clicked);
}

void DimmingModeTable::closeEditor()
{
    if (m_editedRow != -1)
        m_table->destroyFullRow(m_editedRow);
    m_editedRow = -1;
}

void DimmingModeTable::reset()
{
    closeEditor();
    m_table->setRowCount(0);
}

void DimmingModeTable::dimmingSettingTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item && item->tableWidget() == m_table ? item->row() : -1;
    if (row == m_editedRow)
        return;
    closeEditor();
    if (row < 0)
        return;
    m_editedRow = row;
    m_table->setCellWidgetData(1, false, 0, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, false);
    m_table->createCellWidget(m_editedRow, 1, MultiListCtrl::WidgetComboBox);
    m_table->addItems(1, {text(DimmingRecords::TeMode), text(DimmingRecords::LeMode)});
    m_table->autoSetCurrentIndex(m_editedRow, 1);
}

void DimmingModeTable::pushButtonDimmingSetting_clicked()
{
    if (!gateOpen(page()->gateContext()))
        return;
    if (page()->threadRunning())
        return;
    closeEditor();
    start(m_saveTask);
}

bool DimmingModeTable::read(const GeneralTask &task)
{
    m_table->setRowCount(0);
    const auto reply = GeneralRequest::send(task, MuxOp::Setting, MuxReply::readRequest(DimmingRecords::ModesRead), 1);
    if (!reply) {
        show(StepMessage::ReadTimeOut);
        return false;
    }
    const auto modes = MuxReply::result(*reply, DimmingRecords::ModesRead) == MuxReply::Result::Ok
        ? DimmingRecords::decodeModes(*reply)
        : std::nullopt;
    if (!modes) {
        show(StepMessage::ReadFailed);
        return false;
    }
    const int first = m_table->rowCount();
    const QString te = text(DimmingRecords::TeMode);
    const QString le = text(DimmingRecords::LeMode);
    for (int i = 0; i < modes->leadingEdge.size(); ++i) {
        m_table->insertRow(first + i);
        m_table->setItem(first + i, 0, new QTableWidgetItem(QString::asprintf("%d", i + 1)));
        m_table->setItem(first + i, 1, new QTableWidgetItem(modes->leadingEdge.at(i) ? le : te));
    }
    return true;
}

void DimmingModeTable::snapshot(int, TaskInput &input) const
{
    input.cells(key("rows"), m_table);
}

void DimmingModeTable::run(const GeneralTask &task)
{
    const QList<QStringList> rows = task.in().table(key("rows"));
    if (rows.size() < 1) {
        page()->say(kNotRead, InfoAudioError);
        return;
    }
    const QString le = text(DimmingRecords::LeMode);
    QList<bool> modes;
    for (const QStringList &row : rows)
        modes.append(row.value(1) == le);
    const auto data = DimmingRecords::encodeModes(modes);
    if (!data) {
        // More channels than one frame carries: nothing is sent.
        show(StepMessage::SaveFailed);
        return;
    }
    const auto reply = GeneralRequest::send(task, MuxOp::Setting, *data, 1);
    if (!reply)
        show(StepMessage::SaveTimeOut);
    else if (MuxReply::result(*reply, DimmingRecords::ModesWrite) == MuxReply::Result::Ok)
        show(StepMessage::Success);
    else
        show(StepMessage::SaveFailed);
}
