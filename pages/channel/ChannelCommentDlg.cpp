#include "ChannelCommentDlg.h"

#include "ModuleAreaReader.h"
#include "records/ChannelLightRows.h"

#include "controls/MultiListCtrl.h"
#include "core/bus/DeviceInfo.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/widgets/ThreadTableWidget.h"
#include "database/AppProjectIds.h"
#include "database/CppSQLite3DB.h"
#include "database/QueryHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kRows = QStringLiteral("comment/rows");
const QString kRooms = QStringLiteral("comment/rooms");
const QString kOld = QStringLiteral("comment/old");
const QString kChanged = QStringLiteral("comment/changed");
constexpr quint16 kChannelRemarkWrite = 0xF010;
constexpr int kNoRoom = -1;
} // namespace

ChannelCommentDlg::ChannelCommentDlg(QWidget *parent)
    : ModuleDialog("ChannelCommentDlg", parent)
{
    setWindowTitle(tr("Channel Comment"));
    m_sync = new QCheckBox(tr("Synchronously Modify Room"), this);
    m_sync->setObjectName(QStringLiteral("checkBoxSynchronously"));
    m_table = new MultiListCtrl(15);
    m_table->setObjectName(QStringLiteral("tableWidgetChannelComment"));

    auto *page = new QVBoxLayout(this);
    page->setSpacing(20);
    page->addWidget(createHeader(tr("Current Area:")));
    page->addWidget(m_sync);
    page->addWidget(tableBox(tr("Modify Channel Comment"), m_table, {tr("Channel NO."), tr("Comment"), tr("Room")},
                             {150, 650}),
                    1);
    page->addLayout(saveExitRow());

    connect(m_table, &QTableWidget::itemClicked, this, &ChannelCommentDlg::channelCommentTableWidgetItemClicked);
    connect(m_table, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &ChannelCommentDlg::cellWidgetComboBoxCurrentIndexChanged);
    connect(m_table, &MultiListCtrl::cellWidgetTextChanged, this, &ChannelCommentDlg::cellWidgetTextChanged);
}

int ChannelCommentDlg::getChannelType() const
{
    return ChannelLightRows::channelType(deviceType);
}

void ChannelCommentDlg::initDlgCtrl()
{
    fillHeader(currentArea);
    m_table->setRowCount(0);
    if (pageChannelTable) {
        for (int i = 0; i < pageChannelTable->rowCount(); ++i) {
            auto cell = [&](int c) { return pageChannelTable->item(i, c) ? pageChannelTable->item(i, c)->text() : QString(); };
            const int channel = cell(0).toInt();
            const auto room = findValueInDb(
                SqlStatement("select room_id from tbl_project_light where subnet_id=? and device_id=? and channel=? "
                             "order by rowid",
                             {subnetId, deviceId, channel}),
                QStringLiteral("room_id"), gl_backupSqlite3db);
            QString roomName = QStringLiteral("N/A");
            if (room) {
                getTextFromDb(SqlStatement("select room_name from tbl_project_room where room_id=?", {*room}),
                              QStringLiteral("room_name"), roomName, gl_backupSqlite3db);
            }
            m_table->appendRow({cell(0), cell(1), roomName});
            m_table->item(m_table->rowCount() - 1, RoomColumn)->setData(Qt::UserRole, room.value_or(kNoRoom));
        }
    }
    m_dataChanged = false;
}

int ChannelCommentDlg::roomOf(int row) const
{
    QTableWidgetItem *cell = m_table->item(row, RoomColumn);
    return cell ? cell->data(Qt::UserRole).toInt() : kNoRoom;
}

void ChannelCommentDlg::channelCommentTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = moveEditRow(m_table, item);
    if (row < 0)
        return;

    m_table->setCellWidgetData(CommentColumn, false, 0, 0, QString(), kRemarkBytes, QString(), 0, 0, 0, 0, 0, 0, false);
    m_table->createCellWidget(row, CommentColumn, MultiListCtrl::WidgetLineEdit);

    // "N/A", then the rooms the channel's kind of light may go to.
    QStringList names{QStringLiteral("N/A")};
    QStringList ids{QString::number(kNoRoom)};
    const char *sql = getChannelType() == 0
        ? "select room_id,room_name from tbl_project_room where room_id >=0 order by room_id asc"
        : "select room_id,room_name from tbl_project_room where room_id >0 order by room_id asc";
    {
        SqlCursor rooms = gl_backupSqlite3db.execQuery(QString::fromLatin1(sql));
        while (rooms.next()) {
            ids << QString::number(rooms.value(0).toInt());
            names << rooms.value(1).toString();
        }
    }
    m_table->createCellWidget(row, RoomColumn, MultiListCtrl::WidgetComboBox);
    m_table->addItems(RoomColumn, names, ids);
    m_table->autoSetCurrentIndexExtend(row, RoomColumn);
}

void ChannelCommentDlg::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    if (column == RoomColumn) {
        auto *box = qobject_cast<QComboBox *>(m_table->cellWidgetData[RoomColumn].widget);
        if (box && index >= 0 && index < box->count()) {
            const int id = box->itemData(index, Qt::UserRole).toInt();
            const QString name = box->itemText(index);
            for (int r = 0; r < m_table->rowCount(); ++r) {
                if (!m_sync->isChecked() && r != m_table->editRow)
                    continue;
                if (QTableWidgetItem *cell = m_table->item(r, RoomColumn)) {
                    cell->setData(Qt::UserRole, id);
                    if (r != m_table->editRow)
                        cell->setText(name);
                }
            }
        }
    }
    m_dataChanged = true;
}

void ChannelCommentDlg::cellWidgetTextChanged()
{
    m_dataChanged = true;
}

void ChannelCommentDlg::pushButtonOk_clicked()
{
    if (m_table->editRow != -1)
        m_table->destroyFullRow(m_table->editRow);

    QStringList channels;
    QStringList rooms;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const QString channel = m_table->item(r, 0) ? m_table->item(r, 0)->text() : QString();
        const QString remark = m_table->item(r, CommentColumn) ? m_table->item(r, CommentColumn)->text() : QString();
        if (roomOf(r) >= 0 && remark.isEmpty()) {
            emit signalsMessage(tr("The comment of channel no.%1 can not be empty!").arg(channel.toInt()),
                                InfoAudioError);
            return;
        }
        channels << channel;
        rooms << QString::number(roomOf(r));
    }
    if (!enAddLight(subnetId, deviceId, channels, rooms, gl_backupSqlite3db)) {
        emit signalsMessage(AppProjectLimits::homepageLightsMessage(), InfoAudioError);
        return;
    }
    if (threadRunning())
        return;
    TaskInput input;
    input.cells(kRows, m_table).set(kRooms, rooms).set(kChanged, m_dataChanged);
    if (pageChannelTable)
        input.cells(kOld, pageChannelTable);
    startTask(1, input);
}

void ChannelCommentDlg::threadWork()
{
    const TaskInput &in = taskInput();
    if (taskCode != 1 || !in.flag(kChanged))
        return;
    const QList<QStringList> rows = in.table(kRows);
    const QStringList rooms = in.get(kRooms).toStringList();
    QList<ChannelLightRows::Channel> lights;
    for (int i = 0; i < rows.size(); ++i) {
        const int channel = rows.at(i).value(0).toInt();
        const QString remark = rows.at(i).value(CommentColumn);
        if (remark != in.cell(kOld, i, CommentColumn)) {
            const QByteArray data = QByteArray(1, char(quint8(channel))) + utf8Field(remark, kRemarkBytes);
            if (!ModuleRequest::send(subnetId, deviceId, kChannelRemarkWrite, data, 1)) {
                emit signalsMessage(tr("Save the %1th Comment (Time Out)!").arg(channel), InfoAudioError);
                return;
            }
            if (pageChannelTable)
                pageChannelTable->setItemText(i, CommentColumn, remark);
        }
        lights.append({channel, remark, rooms.value(i, QString::number(kNoRoom)).toInt()});
    }
    if (!ChannelLightRows::replace(gl_sqlite3db, subnetId, deviceId, deviceType, lights)) {
        // The module has the remarks; the app project kept its lights, and
        // a second Save writes them.
        emit signalsMessage(tr("The comments were saved, but the app project lights could not be updated!"),
                            InfoAudioError);
        return;
    }
    QMetaObject::invokeMethod(this, [this] { m_dataChanged = false; }, Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}
