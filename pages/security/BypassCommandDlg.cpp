#include "BypassCommandDlg.h"

#include "records/BypassEntry.h"

#include "controls/MultiListCtrl.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/bus/BusTimeouts.h"
#include "database/QueryHelpers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr quint8 kResultOk = 0xF8;
const QString kChanged = QStringLiteral("changed");
const QString kEntries = QStringLiteral("entries");
const QString kSubnet = QStringLiteral("subnet");
const QString kDevice = QStringLiteral("device");

QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table ? table->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

QString statusWord(int code)
{
    return QCoreApplication::translate("BypassCommandDlg", BypassEntry::StatusWords[code ? 1 : 0]);
}

} // namespace

BypassCommandDlg::BypassCommandDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("BypassCommandDlg"));
    setWindowTitle(tr("Modify Bypass"));

    auto *general = new QGroupBox(tr("General"), this);
    auto *generalGrid = new QGridLayout(general);
    const QPalette valuePalette = changeTextColor(palette().color(QPalette::Base), 0);
    struct Value {
        QLabel **label;
        const char *caption;
        int row, column;
    };
    const Value values[] = {{&m_subnet, QT_TR_NOOP("Subnet ID:"), 0, 0},
                            {&m_device, QT_TR_NOOP("Device ID:"), 0, 2},
                            {&m_model, QT_TR_NOOP("Model:"), 0, 4},
                            {&m_comment, QT_TR_NOOP("Comment:"), 1, 0},
                            {&m_area, QT_TR_NOOP("Current Area NO:"), 1, 2}};
    for (const Value &v : values) {
        generalGrid->addWidget(new QLabel(tr(v.caption), general), v.row, v.column);
        *v.label = new QLabel(general);
        (*v.label)->setTextFormat(Qt::PlainText);
        (*v.label)->setPalette(valuePalette);
        generalGrid->addWidget(*v.label, v.row, v.column + 1);
    }
    generalGrid->setColumnStretch(6, 1);

    auto *boxes = new QGridLayout;
    struct Box {
        QCheckBox **box;
        const char *text;
        int row, column;
    };
    const Box boxTable[] = {{&m_syncStatus, QT_TR_NOOP("Synchronously Modify Status"), 0, 0},
                            {&m_syncPrm1, QT_TR_NOOP("Synchronously Modify Prm1"), 0, 1},
                            {&m_syncSubnet, QT_TR_NOOP("Synchronously Modify Subnet Id"), 1, 0},
                            {&m_syncDevice, QT_TR_NOOP("Synchronously Modify Device Id"), 2, 0}};
    for (const Box &b : boxTable) {
        *b.box = new QCheckBox(tr(b.text), this);
        boxes->addWidget(*b.box, b.row, b.column);
    }
    boxes->setColumnStretch(2, 1);

    auto *modify = new QGroupBox(tr("Modify Bypass"), this);
    auto *modifyLayout = new QHBoxLayout(modify);
    m_table = new MultiListCtrl(15);
    m_table->setParent(modify);
    m_table->setObjectName(QStringLiteral("tableWidgetBypass"));
    m_table->setColumnCount(ColumnCount);
    m_table->setHorizontalHeaderLabels({tr("NO."), tr("Status"), tr("SubID"), tr("DevID"), tr("Prm1")});
    const int widths[] = {80, 150, 150, 150};
    for (int c = 0; c < 4; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->setSortingEnabled(false);
    modifyLayout->addWidget(m_table);

    m_save = new QPushButton(tr("Save"), this);
    m_exit = new QPushButton(tr("Exit"), this);
    // Return finishes a cell's editing; it must not press Save or Exit.
    m_save->setAutoDefault(false);
    m_exit->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addWidget(m_exit);

    auto *grid = new QGridLayout(this);
    grid->addWidget(general, 0, 0);
    grid->addLayout(boxes, 1, 0);
    grid->addWidget(modify, 2, 0);
    grid->addLayout(buttons, 3, 0);
    grid->setRowStretch(2, 1);

    connect(m_table, &QTableWidget::itemClicked, this, &BypassCommandDlg::commandTableWidgetItemClicked);
    connect(m_table, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &BypassCommandDlg::cellWidgetComboBoxCurrentIndexChanged);
    connect(m_table, &MultiListCtrl::cellWidgetTextChanged, this, &BypassCommandDlg::cellWidgetTextChanged);
    connect(m_save, &QPushButton::clicked, this, &BypassCommandDlg::pushButtonOk_clicked);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);

    setMinimumSize(1280, 728);
    m_closeRule = std::make_unique<EditorCloseRule>(
        this,
        EditorCloseRule::Hooks{[this] { return isChanged; },
                               [this] {
                                   leaveRow();
                                   startSave();
                               }},
        tr("warning"), tr("The data has been changed,do you want to save it?"));
}

BypassCommandDlg::~BypassCommandDlg()
{
    // The save reads this dialog's members: end it before they go.
    if (threadRunning())
        threadStop();
}

int BypassCommandDlg::statusCode(const QTableWidget *table, int row)
{
    const QTableWidgetItem *item = table ? table->item(row, ColumnStatus) : nullptr;
    if (!item)
        return BypassEntry::Disabled;
    const QVariant code = item->data(Qt::UserRole);
    if (code.isValid())
        return code.toInt() ? BypassEntry::Enabled : BypassEntry::Disabled;
    // A row of an opener that keeps no code: its word, once.
    return item->text() == statusWord(BypassEntry::Enabled) ? BypassEntry::Enabled : BypassEntry::Disabled;
}

void BypassCommandDlg::initDlgCtrl()
{
    m_subnet->setText(QString::number(subnetId));
    m_device->setText(QString::number(deviceId));
    m_model->setText(model);
    QString remark;
    getTextFromDb(SqlStatement(QStringLiteral("select remark from tbl_online where subnet_id=? and dev_id=?"),
                               {subnetId, deviceId}),
                  QStringLiteral("remark"), remark, gl_backupSqlite3db);
    m_comment->setText(remark);
    m_area->setText(currentArea);
    if (!commandTable)
        return;
    m_table->setRowCount(0);
    const int columns = qMin<int>(commandTable->columnCount(), ColumnCount);
    for (int r = 0; r < commandTable->rowCount(); ++r) {
        m_table->insertRow(r);
        for (int c = 0; c < columns; ++c)
            m_table->setItem(r, c, new QTableWidgetItem(cellText(commandTable, r, c)));
        if (columns > ColumnStatus)
            setStatus(m_table, r, statusCode(commandTable, r));
    }
}

void BypassCommandDlg::setStatus(ThreadTableWidget *table, int row, int code)
{
    auto *item = new QTableWidgetItem(statusWord(code));
    item->setData(Qt::UserRole, code);
    table->setItem(row, ColumnStatus, item);
}

bool BypassCommandDlg::compareRow(int row) const
{
    if (!commandTable || m_table->columnCount() < 2)
        return false;
    if (statusCode(m_table, row) != statusCode(commandTable, row))
        return true;
    for (int c = ColumnSubId; c < m_table->columnCount(); ++c)
        if (cellText(m_table, row, c) != cellText(commandTable, row, c))
            return true;
    return false;
}

void BypassCommandDlg::commandTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0 || item->row() == editRow)
        return;
    leaveRow();
    const int row = item->row();
    editRow = row;
    for (int c = ColumnStatus; c < ColumnCount; ++c)
        m_table->setCellWidgetData(c, false, 0, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, false);
    m_table->createCellWidget(row, ColumnStatus, MultiListCtrl::WidgetComboBox);
    m_table->addItems(ColumnStatus, {statusWord(BypassEntry::Disabled), statusWord(BypassEntry::Enabled)},
                      {QString::number(BypassEntry::Disabled), QString::number(BypassEntry::Enabled)});
    m_table->autoSetCurrentIndexExtend(row, ColumnStatus);
    for (int c = ColumnSubId; c < ColumnCount; ++c)
        m_table->createCellWidget(row, c, MultiListCtrl::WidgetLineEdit);
}

void BypassCommandDlg::leaveRow()
{
    if (editRow < 0)
        return;
    const int row = editRow;
    int code = -1;
    const MultiListCtrl::CellWidgetData &status = m_table->cellWidgetData[ColumnStatus];
    if (status.widget && status.type == MultiListCtrl::WidgetComboBox)
        code = static_cast<QComboBox *>(status.widget)->currentData().toInt();
    m_table->destroyFullRow(row);
    if (code >= 0 && row < m_table->rowCount())
        setStatus(m_table, row, code);
    editRow = -1;
}

void BypassCommandDlg::writeToOtherRows(int column, const QString &text)
{
    for (int r = 0; r < m_table->rowCount(); ++r)
        if (r != editRow)
            m_table->setItemText(r, column, text);
}

void BypassCommandDlg::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    const MultiListCtrl::CellWidgetData &status = m_table->cellWidgetData[ColumnStatus];
    if (column == ColumnStatus && m_syncStatus->isChecked() && status.widget
        && status.type == MultiListCtrl::WidgetComboBox) {
        const int code = static_cast<QComboBox *>(status.widget)->itemData(index).toInt();
        for (int r = 0; r < m_table->rowCount(); ++r)
            if (r != editRow)
                setStatus(m_table, r, code);
    }
    isChanged = true;
}

void BypassCommandDlg::cellWidgetTextChanged(int column, QString text)
{
    if ((column == ColumnSubId && m_syncSubnet->isChecked()) || (column == ColumnDevId && m_syncDevice->isChecked())
        || (column == ColumnPrm1 && m_syncPrm1->isChecked()))
        writeToOtherRows(column, text);
    isChanged = true;
}

void BypassCommandDlg::pushButtonOk_clicked()
{
    leaveRow();
    startSave();
}

bool BypassCommandDlg::startSave()
{
    if (threadRunning())
        return false;
    QVariantList entries;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        if (!compareRow(r))
            continue;
        QStringList texts;
        for (int c = 0; c < m_table->columnCount(); ++c)
            texts << cellText(m_table, r, c);
        const int code = statusCode(m_table, r);
        QVariantMap entry;
        entry.insert(QStringLiteral("row"), r);
        entry.insert(QStringLiteral("number"), texts.value(ColumnNo).trimmed().toInt());
        entry.insert(QStringLiteral("code"), code);
        entry.insert(QStringLiteral("texts"), texts);
        entry.insert(QStringLiteral("record"),
                     BypassEntry::encode(currentArea, texts.value(ColumnNo), code, texts.value(ColumnSubId),
                                         texts.value(ColumnDevId), texts.value(ColumnPrm1)));
        entries << entry;
    }
    TaskInput input;
    input.set(kChanged, isChanged).set(kEntries, entries).set(kSubnet, subnetId).set(kDevice, deviceId);
    return startTask(TaskSave, input, true);
}

void BypassCommandDlg::threadWork()
{
    const TaskInput &input = taskInput();
    if (taskCode != TaskSave || !input.flag(kChanged))
        return;
    for (const QVariant &value : input.get(kEntries).toList()) {
        if (stopRequested())
            return;
        const QVariantMap entry = value.toMap();
        QByteArray record = entry.value(QStringLiteral("record")).toByteArray();
        const int number = entry.value(QStringLiteral("number")).toInt();
        if (!gl_socket.getCmdResult(quint8(11 + record.size()), BypassEntry::WriteOperation,
                                    quint8(input.number(kSubnet)), quint8(input.number(kDevice)),
                                    reinterpret_cast<unsigned char *>(record.data()), unsigned(record.size()), 0,
                                    BusTimeout::StandardTries, BusTimeout::Standard, unsigned(-1))) {
            if (!stopRequested())
                emit signalsMessage(tr("Save %1th Command (Time Out)!").arg(number), InfoAudioError);
            return;
        }
        if (gl_socket.reply().byteOr(0, 0) != kResultOk) {
            emit signalsMessage(tr("Failed To Save %1th Command!").arg(number), InfoAudioError);
            return;
        }
        const int row = entry.value(QStringLiteral("row")).toInt();
        const QStringList texts = entry.value(QStringLiteral("texts")).toStringList();
        const int code = entry.value(QStringLiteral("code")).toInt();
        QMetaObject::invokeMethod(this, [this, row, texts, code] { copyRowBack(row, texts, code); },
                                  Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(this, [this] { isChanged = false; }, Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}

void BypassCommandDlg::copyRowBack(int row, const QStringList &texts, int code)
{
    if (!commandTable || row >= commandTable->rowCount())
        return;
    for (int c = ColumnSubId; c < texts.size() && c < commandTable->columnCount(); ++c)
        commandTable->setItemText(row, c, texts.at(c));
    if (commandTable->columnCount() > ColumnStatus)
        setStatus(commandTable, row, code);
}

void BypassCommandDlg::closeEvent(QCloseEvent *event)
{
    if (!m_closeRule->run([this, event] { QDialog::closeEvent(event); }))
        event->ignore();
}

void BypassCommandDlg::reject()
{
    m_closeRule->run([this] { QDialog::reject(); });
}
