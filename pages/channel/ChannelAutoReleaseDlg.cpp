#include "ChannelAutoReleaseDlg.h"

#include "ModuleAreaReader.h"
#include "records/AutoReleaseRecords.h"

#include "controls/MultiListCtrl.h"
#include "core/Globals.h"
#include "core/records/MuxReply.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kRows = QStringLiteral("release/rows");
const QString kChanged = QStringLiteral("release/changed");
const QString kRecord = QStringLiteral("auto release");
constexpr int kTaskRead = 1;
constexpr int kTaskSave = 2;

const char *const kMinuteTexts[] = {QT_TRANSLATE_NOOP("ChannelAutoReleaseDlg", "5mins"),
                                    QT_TRANSLATE_NOOP("ChannelAutoReleaseDlg", "10mins"),
                                    QT_TRANSLATE_NOOP("ChannelAutoReleaseDlg", "15mins"),
                                    QT_TRANSLATE_NOOP("ChannelAutoReleaseDlg", "30mins"),
                                    QT_TRANSLATE_NOOP("ChannelAutoReleaseDlg", "45mins"),
                                    QT_TRANSLATE_NOOP("ChannelAutoReleaseDlg", "60mins")};

QStringList minuteTexts()
{
    QStringList texts;
    for (const char *text : kMinuteTexts)
        texts << ChannelAutoReleaseDlg::tr(text);
    return texts;
}
} // namespace

ChannelAutoReleaseDlg::ChannelAutoReleaseDlg(QWidget *parent)
    : ModuleDialog("ChannelAutoReleaseDlg", parent)
{
    setWindowTitle(tr("Auto Release"));
    m_syncSwitch = new QCheckBox(tr("Synchronously Modify Release Switch"), this);
    m_syncType = new QCheckBox(tr("Synchronously Modify Release Time Type"), this);
    m_syncTime = new QCheckBox(tr("Synchronously Modify Release Time"), this);
    m_table = new MultiListCtrl(15);
    m_table->setObjectName(QStringLiteral("tableWidgetAutoRelease"));

    auto *note = new QLabel(tr("When the curtain or air conditioner function is on,the automatic release function "
                               "will not work!"),
                            this);
    note->setObjectName(QStringLiteral("labelNote"));
    note->setPalette(redPalette);

    auto *page = new QVBoxLayout(this);
    page->setSpacing(20);
    page->addWidget(createHeader(tr("Current Area:")));
    page->addWidget(m_syncSwitch);
    page->addWidget(m_syncType);
    page->addWidget(m_syncTime);
    page->addWidget(tableBox(tr("Modify Auto Release In Current Area"), m_table,
                             {tr("Channel NO."), tr("Comment"), tr("Release Enable/Disable"), tr("Time Type"),
                              tr("Time(s/min)")},
                             {150, 250, 250, 150}),
                    1);
    page->addWidget(note);
    page->addLayout(saveExitRow());
    connect(m_table, &QTableWidget::itemClicked, this, &ChannelAutoReleaseDlg::autoReleaseTableWidgetItemClicked);
    connect(m_table, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &ChannelAutoReleaseDlg::cellWidgetComboBoxCurrentIndexChanged);
    connect(m_table, &MultiListCtrl::cellWidgetTextChanged, this, &ChannelAutoReleaseDlg::cellWidgetTextChanged);
}

QCheckBox *ChannelAutoReleaseDlg::syncBox(int column) const
{
    return column == SwitchColumn ? m_syncSwitch : column == TypeColumn ? m_syncType : m_syncTime;
}

void ChannelAutoReleaseDlg::initDlgCtrl()
{
    fillHeader(currentArea);
    refresh();
}

void ChannelAutoReleaseDlg::resetDlgCtrl()
{
    if (m_table->editRow != -1)
        m_table->destroyFullRow(m_table->editRow);
    m_table->setRowCount(0);
    m_dataChanged = false;
    readGuard.reset();
}

void ChannelAutoReleaseDlg::refresh()
{
    if (threadRunning())
        return;
    resetDlgCtrl();
    startTask(kTaskRead);
}

// ---------------------------------------------------------------- editors

void ChannelAutoReleaseDlg::openTimeEditor(int row, bool minutes)
{
    if (minutes) {
        m_table->createCellWidget(row, TimeColumn, MultiListCtrl::WidgetComboBox);
        m_table->addItems(TimeColumn, minuteTexts());
        m_table->autoSetCurrentIndex(row, TimeColumn);
    } else {
        m_table->setCellWidgetData(TimeColumn, false, 1, AutoReleaseRecords::MaxSeconds, QString(), 0, QString(), 0, 0,
                                   0, 0, 0, 0, false);
        m_table->createCellWidget(row, TimeColumn, MultiListCtrl::WidgetLineEdit);
    }
}

void ChannelAutoReleaseDlg::openTypeAndTime(int row)
{
    m_table->createCellWidget(row, TypeColumn, MultiListCtrl::WidgetComboBox);
    m_table->addItems(TypeColumn, {tr("Second"), tr("Minute")});
    m_table->autoSetCurrentIndex(row, TypeColumn);
    openTimeEditor(row, m_table->getCurrentText(TypeColumn) == tr("Minute"));
}

void ChannelAutoReleaseDlg::autoReleaseTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = moveEditRow(m_table, item);
    if (row < 0)
        return;
    m_table->createCellWidget(row, SwitchColumn, MultiListCtrl::WidgetComboBox);
    m_table->addItems(SwitchColumn, {tr("Disable"), tr("Enable")});
    m_table->autoSetCurrentIndex(row, SwitchColumn);
    if (m_table->getCurrentText(SwitchColumn) == tr("Enable"))
        openTypeAndTime(row);
}

void ChannelAutoReleaseDlg::copyToOtherRows(int column, const QString &text, bool sameTypeOnly)
{
    if (!syncBox(column)->isChecked())
        return;
    const QString type = m_table->getCurrentText(TypeColumn);
    for (int r = 0; r < m_table->rowCount(); ++r) {
        if (r == m_table->editRow)
            continue;
        if (sameTypeOnly && (!m_table->item(r, TypeColumn) || m_table->item(r, TypeColumn)->text() != type))
            continue;
        m_table->setItemText(r, column, text);
    }
}

void ChannelAutoReleaseDlg::cellWidgetComboBoxCurrentIndexChanged(int column, int)
{
    const int row = m_table->editRow;
    const QString text = m_table->getCurrentText(column);
    if (column == SwitchColumn && row >= 0) {
        m_table->destroyColumn(row, TypeColumn);
        m_table->destroyColumn(row, TimeColumn);
        if (text == tr("Enable"))
            openTypeAndTime(row);
        copyToOtherRows(SwitchColumn, text, false);
    } else if (column == TypeColumn && row >= 0) {
        m_table->destroyColumn(row, TimeColumn);
        openTimeEditor(row, text == tr("Minute"));
        copyToOtherRows(TypeColumn, text, false);
    } else if (column == TimeColumn) {
        copyToOtherRows(TimeColumn, text, true);
    }
    m_dataChanged = true;
}

void ChannelAutoReleaseDlg::cellWidgetTextChanged(int column, const QString &text)
{
    if (column == TimeColumn)
        copyToOtherRows(TimeColumn, text, true);
    m_dataChanged = true;
}

// ------------------------------------------------------------------ save

void ChannelAutoReleaseDlg::pushButtonOk_clicked()
{
    if (m_table->editRow != -1)
        m_table->destroyFullRow(m_table->editRow);
    if (threadRunning())
        return;
    // A partial read lists only some channels: their write would cut the
    // others off.
    if (!readGuard.isRead(kRecord)) {
        emit signalsMessage(tr("Data have not been read yet,it can not be modified,Please read again!"),
                            InfoAudioError);
        return;
    }
    startTask(kTaskSave, TaskInput().cells(kRows, m_table).set(kChanged, m_dataChanged));
}

void ChannelAutoReleaseDlg::threadWork()
{
    if (taskCode == kTaskRead) {
        if (getAutoRelease())
            readGuard.markRead(kRecord);
    } else if (taskCode == kTaskSave && taskInput().flag(kChanged)) {
        saveAutoRelease();
    }
}

bool ChannelAutoReleaseDlg::getAutoRelease()
{
    m_table->setRowCount(0);
    const auto reply = ModuleRequest::send(subnetId, deviceId, MuxOp::Setting,
                                           MuxReply::readRequest(AutoReleaseRecords::ReadSelector), 1);
    if (!reply) {
        emit signalsMessage(tr("Get Auto Release Information (Time Out)!"), InfoAudioError);
        return false;
    }
    if (MuxReply::result(*reply, AutoReleaseRecords::ReadSelector) != MuxReply::Result::Ok) {
        emit signalsMessage(tr("Failed To Get Auto Release Information!"), InfoAudioError);
        return false;
    }
    const QList<AutoReleaseRecords::Channel> channels = AutoReleaseRecords::parseRead(*reply);
    const ModuleAreaReader reader(subnetId, deviceId);
    const QStringList minutes = minuteTexts();
    for (int i = 0; i < channels.size(); ++i) {
        const int channel = i + 1;
        QString remark;
        if (!reader.readChannelRemark(channel, remark)) {
            emit signalsMessage(tr("Get %1th Channel Comment (Time Out)!").arg(channel), InfoAudioError);
            return false;
        }
        const AutoReleaseRecords::Channel &c = channels.at(i);
        const bool inMinutes = AutoReleaseRecords::isMinutes(c.code);
        m_table->appendRow({QString::number(channel), remark, c.enabled ? tr("Enable") : tr("Disable"),
                            inMinutes ? tr("Minute") : tr("Second"),
                            inMinutes ? minutes.at(AutoReleaseRecords::minuteStep(c.code)) : QString::number(c.code)});
    }
    return true;
}

void ChannelAutoReleaseDlg::saveAutoRelease()
{
    const QStringList minutes = minuteTexts();
    QList<AutoReleaseRecords::Channel> channels;
    for (const QStringList &row : taskInput().table(kRows)) {
        AutoReleaseRecords::Channel c;
        c.enabled = row.value(SwitchColumn) == tr("Enable");
        if (row.value(TypeColumn) == tr("Minute"))
            c.code = AutoReleaseRecords::minuteCode(minutes.indexOf(row.value(TimeColumn)));
        else
            c.code = row.value(TimeColumn).trimmed().toInt() & 0xFF;
        channels.append(c);
    }
    const auto reply =
        ModuleRequest::send(subnetId, deviceId, MuxOp::Setting, AutoReleaseRecords::writeData(channels), 1);
    if (!reply) {
        emit signalsMessage(tr("Save Auto Release Information (Time Out)!"), InfoAudioError);
        return;
    }
    if (MuxReply::result(*reply, AutoReleaseRecords::WriteSelector) != MuxReply::Result::Ok) {
        emit signalsMessage(tr("Failed To Save Auto Release Information!"), InfoAudioError);
        return;
    }
    QMetaObject::invokeMethod(this, [this] { m_dataChanged = false; }, Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}
