#include "ChannelPatchDlg.h"

#include "ModuleAreaReader.h"

#include "controls/MultiListCtrl.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadLineEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr quint16 kPatchRead = 0xF059;
constexpr quint16 kPatchWrite = 0xF05B;
constexpr quint8 kSuccess = 0xF8;
constexpr int kBlocks = ChannelPatchDlg::Dimmers / ChannelPatchDlg::BlockSize;
constexpr int kTaskRead = 1;
constexpr int kTaskInitialize = 2;
constexpr int kTaskSave = 3;
const QString kRows = QStringLiteral("patch/rows");
const QString kFirst = QStringLiteral("patch/first");
const QString kLast = QStringLiteral("patch/last");

int rangeValue(const QString &text)
{
    return qBound(1, text.trimmed().toInt(), ChannelPatchDlg::Dimmers);
}
} // namespace

ChannelPatchDlg::ChannelPatchDlg(QWidget *parent)
    : ModuleDialog("ChannelPatchDlg", parent)
    , m_patch(Dimmers, '\0')
{
    setWindowTitle(tr("Patch"));
    m_first = new ThreadLineEdit(this);
    m_first->setObjectName(QStringLiteral("lineEditFirst"));
    m_first->setText(QStringLiteral("1"));
    m_last = new ThreadLineEdit(this);
    m_last->setObjectName(QStringLiteral("lineEditLast"));
    m_last->setText(QStringLiteral("512"));
    auto *confirm = new QPushButton(tr("Confirm"), this);
    confirm->setObjectName(QStringLiteral("pushButtonConfirm"));
    auto *range = new QHBoxLayout;
    range->addWidget(new QLabel(tr("Input Dimmer NO:"), this));
    range->addWidget(m_first, 1);
    range->addWidget(new QLabel(tr("To"), this));
    range->addWidget(m_last, 1);
    range->addWidget(confirm);

    m_sync = new QCheckBox(tr("Synchronously Modify Channel No"), this);
    m_sync->setObjectName(QStringLiteral("checkBoxSynchronously"));
    m_table = new MultiListCtrl(2);
    m_table->setObjectName(QStringLiteral("tableWidgetPatch"));
    auto *initialize = new QPushButton(tr("Initialize"), this);
    initialize->setObjectName(QStringLiteral("pushButtonInitialize"));

    auto *page = new QVBoxLayout(this);
    page->setSpacing(20);
    page->addWidget(createHeader(tr("Current Area:")));
    page->addLayout(range);
    page->addWidget(m_sync);
    page->addWidget(tableBox(tr("Modify Patch"), m_table, {tr("Dimmer NO"), tr("Channel NO")}, {150}), 1);
    page->addLayout(saveExitRow({initialize}));

    for (ThreadLineEdit *edit : {m_first, m_last}) {
        connect(edit, &QLineEdit::textChanged, this, &ChannelPatchDlg::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &ChannelPatchDlg::editingFinished);
    }
    connect(confirm, &QPushButton::clicked, this, &ChannelPatchDlg::pushButtonConfirm_clicked);
    connect(initialize, &QPushButton::clicked, this, &ChannelPatchDlg::pushButtonInitialize_clicked);
    connect(m_table, &QTableWidget::itemClicked, this, &ChannelPatchDlg::patchTableWidgetItemClicked);
    connect(m_table, &MultiListCtrl::cellWidgetTextChanged, this, &ChannelPatchDlg::cellWidgetTextChanged);
}

void ChannelPatchDlg::initDlgCtrl()
{
    fillHeader(currentArea);
    refresh();
}

void ChannelPatchDlg::resetDlgCtrl()
{
    m_dataChanged = false;
    if (m_table->editRow != -1)
        m_table->destroyFullRow(m_table->editRow);
    m_table->setRowCount(0);
}

void ChannelPatchDlg::refresh()
{
    if (threadRunning())
        return;
    resetDlgCtrl();
    startTask(kTaskRead);
}

bool ChannelPatchDlg::refuseUnread()
{
    if (m_dataRead)
        return false;
    emit signalsMessage(tr("Data have not been read yet,it can not be modified,Please read again!"), InfoAudioError);
    return true;
}

void ChannelPatchDlg::textChanged(const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(sender()); edit && text.trimmed().toInt() > Dimmers)
        edit->setText(QString::number(Dimmers));
}

void ChannelPatchDlg::editingFinished()
{
    if (auto *edit = qobject_cast<QLineEdit *>(sender()); edit && edit->text().trimmed().toInt() < 1)
        edit->setText(QStringLiteral("1"));
}

void ChannelPatchDlg::pushButtonConfirm_clicked()
{
    if (threadRunning() || refuseUnread())
        return;
    const int first = rangeValue(m_first->text());
    const int last = rangeValue(m_last->text());
    if (first > last) {
        emit signalsMessage(tr("The First Dimmer NO Should Be Less Than The Ending Dimmer NO."), InfoAudioError);
        return;
    }
    resetDlgCtrl();
    for (int d = first; d <= last; ++d)
        m_table->appendRow({QString::number(d), QString::number(quint8(m_patch.at(d - 1)))});
}

void ChannelPatchDlg::patchTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = moveEditRow(m_table, item);
    if (row < 0)
        return;
    m_table->setCellWidgetData(1, false, 0, Channels, QString(), 0, QString(), 0, 0, 0, 0, 0, 0, false);
    m_table->createCellWidget(row, 1, MultiListCtrl::WidgetLineEdit);
}

void ChannelPatchDlg::cellWidgetTextChanged(int column, const QString &text)
{
    if (column == 1 && m_sync->isChecked()) {
        for (int r = 0; r < m_table->rowCount(); ++r) {
            if (r != m_table->editRow)
                m_table->setItemText(r, 1, text);
        }
    }
    m_dataChanged = true;
}

void ChannelPatchDlg::pushButtonInitialize_clicked()
{
    if (refuseUnread())
        return;
    if (Prompts::warning(this, tr("warning"), tr("Initialization will change patch setup, do you really want to initialize?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes
        || threadRunning())
        return;
    resetDlgCtrl();
    startTask(kTaskInitialize);
}

void ChannelPatchDlg::pushButtonOk_clicked()
{
    if (refuseUnread())
        return;
    if (m_table->editRow != -1)
        m_table->destroyFullRow(m_table->editRow);
    if (threadRunning())
        return;
    startTask(kTaskSave, TaskInput()
                             .cells(kRows, m_table)
                             .set(kFirst, rangeValue(m_first->text()))
                             .set(kLast, rangeValue(m_last->text()))
                             .set(QStringLiteral("changed"), m_dataChanged));
}

QPair<int, int> ChannelPatchDlg::blockRange(int first, int last)
{
    const int end = last % BlockSize == 0 ? last / BlockSize : last / BlockSize + 1;
    return {(first - 1) / BlockSize, qMin(end, kBlocks)};
}

// ---------------------------------------------------------------- worker

void ChannelPatchDlg::threadWork()
{
    switch (taskCode) {
    case kTaskRead:
        getPatch();
        break;
    case kTaskInitialize:
        initializePatch();
        break;
    case kTaskSave:
        if (taskInput().flag(QStringLiteral("changed")))
            savePatch();
        break;
    default:
        break;
    }
}

bool ChannelPatchDlg::getPatch()
{
    m_dataRead = false;
    m_patch.fill('\0');
    m_table->setRowCount(0);
    for (int b = 0; b < kBlocks; ++b) {
        QByteArray request;
        request.append('\x01').append(char(b));
        const auto reply = ModuleRequest::send(subnetId, deviceId, kPatchRead, request, 0);
        if (!reply) {
            emit signalsMessage(tr("Get Patch Information (Time Out)!"), InfoAudioError);
            return false;
        }
        if (reply->isEmpty() || quint8(reply->at(0)) != b) {
            emit signalsMessage(tr("Failed To Get Patch Information!"), InfoAudioError);
            return false;
        }
        // Only the channel bytes that came; a short reply leaves zeros.
        const QByteArray channels = reply->mid(1, BlockSize);
        m_patch.replace(b * BlockSize, channels.size(), channels);
        for (int i = 0; i < BlockSize; ++i) {
            m_table->appendRow({QString::number(b * BlockSize + i + 1),
                                QString::number(quint8(m_patch.at(b * BlockSize + i)))});
        }
    }
    m_dataRead = true;
    return true;
}

bool ChannelPatchDlg::writeBlock(int block, const QByteArray &channels, const QString &timeOut,
                                 const QString &failure)
{
    const auto reply = ModuleRequest::send(subnetId, deviceId, kPatchWrite, QByteArray(1, char(block)) + channels, 0);
    if (!reply) {
        emit signalsMessage(timeOut, InfoAudioError);
        return false;
    }
    if (reply->size() < 2 || quint8(reply->at(0)) != kSuccess || quint8(reply->at(1)) != block) {
        emit signalsMessage(failure, InfoAudioError);
        return false;
    }
    m_patch.replace(block * BlockSize, BlockSize, channels);
    return true;
}

void ChannelPatchDlg::savePatch()
{
    const QList<QStringList> rows = taskInput().table(kRows);
    const auto blocks = blockRange(taskInput().number(kFirst), taskInput().number(kLast));
    for (int b = blocks.first; b < blocks.second; ++b) {
        QByteArray channels = m_patch.mid(b * BlockSize, BlockSize);
        for (const QStringList &row : rows) {
            const int dimmer = row.value(0).toInt();
            if (dimmer > b * BlockSize && dimmer <= (b + 1) * BlockSize)
                channels[dimmer - 1 - b * BlockSize] = char(quint8(row.value(1).toInt()));
        }
        if (!writeBlock(b, channels, tr("Save Patch Information (Time Out)!"), tr("Failed To Save Patch Information!")))
            return;
    }
    QMetaObject::invokeMethod(this, [this] { m_dataChanged = false; }, Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}

void ChannelPatchDlg::initializePatch()
{
    for (int b = 0; b < kBlocks; ++b) {
        QByteArray channels(BlockSize, '\0');
        for (int i = 0; b == 0 && i < Channels; ++i)
            channels[i] = char(i + 1);
        if (!writeBlock(b, channels, tr("Initialize Patch Information (Time Out)!"),
                        tr("Failed To Initialize Patch Information!")))
            return;
    }
    if (getPatch())
        emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}
