#include "ChannelSettingDlg.h"

#include "ModuleAreaReader.h"
#include "records/ChannelSettingRecords.h"

#include "core/Globals.h"
#include "core/widgets/ThreadTableWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kRows = QStringLiteral("setting/rows");
const QString kPageList = QStringLiteral("setting/page");
const QString kOtherList = QStringLiteral("setting/other");
const QString kChanged = QStringLiteral("setting/changed");
constexpr quint8 kSuccess = 0xF8;
} // namespace

ChannelSettingDlg::ChannelSettingDlg(const char *className, QWidget *parent, const Texts &texts, const Write &write)
    : ModuleDialog(className, parent)
    , m_write(write)
{
    setWindowTitle(texts.title);
    m_sync = new QCheckBox(texts.syncText, this);
    m_sync->setObjectName(QStringLiteral("checkBoxSynchronously"));
    m_table = new MultiListCtrl(15);
    m_table->setObjectName(QStringLiteral("tableWidgetSetting"));

    auto *page = new QVBoxLayout(this);
    page->setSpacing(20);
    page->addWidget(createHeader(tr("Current Area:")));
    page->addWidget(m_sync);
    page->addWidget(tableBox(texts.groupTitle, m_table, {tr("Channel NO."), tr("Comment"), texts.valueHeader}, {150, 250}),
                    1);
    page->addLayout(saveExitRow());

    connect(m_table, &QTableWidget::itemClicked, this, &ChannelSettingDlg::tableWidgetItemClicked);
    connect(m_table, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            [this](int column, int) { editorValueChanged(column, m_table->getCurrentText(column)); });
    connect(m_table, &MultiListCtrl::cellWidgetTextChanged, this, &ChannelSettingDlg::editorValueChanged);
    connect(m_table, &MultiListCtrl::cellWidgetScrollBarValueChanged, this,
            [this](int column, int value) { editorValueChanged(column, QString::number(value)); });
    connect(m_table, &MultiListCtrl::cellWidgetTimeCtrlValueChanged, this, &ChannelSettingDlg::editorValueChanged);
}

ChannelSettingDlg::~ChannelSettingDlg() = default;

void ChannelSettingDlg::initDlgCtrl()
{
    fillHeader(currentArea);
    m_table->setRowCount(0);
    if (!pageChannelTable)
        return;
    for (int i = 0; i < pageChannelTable->rowCount(); ++i) {
        auto cell = [&](int c) { return pageChannelTable->item(i, c) ? pageChannelTable->item(i, c)->text() : QString(); };
        m_table->appendRow({cell(0), cell(1), initialValue(i, cell(0).toInt())});
    }
}

QString ChannelSettingDlg::initialValue(int row, int channel) const
{
    Q_UNUSED(row)
    if (pageList && channel >= 1 && channel <= pageList->size())
        return pageList->at(channel - 1);
    return QString();
}

QString ChannelSettingDlg::editorText(const QString &value)
{
    return value;
}

QString ChannelSettingDlg::checkRows(const QList<QPair<int, QString>> &, const QStringList &) const
{
    return QString();
}

void ChannelSettingDlg::tableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = moveEditRow(m_table, item);
    if (row < 0)
        return;
    openEditor(row);
}

void ChannelSettingDlg::editorValueChanged(int column, const QString &value)
{
    const QString text = editorText(value);
    if (column == ValueColumn && m_sync->isChecked()) {
        for (int r = 0; r < m_table->rowCount(); ++r) {
            if (r != m_table->editRow)
                m_table->setItemText(r, ValueColumn, text);
        }
    }
    m_dataChanged = true;
}

void ChannelSettingDlg::startSave()
{
    pushButtonOk_clicked();
}

void ChannelSettingDlg::pushButtonOk_clicked()
{
    if (m_table->editRow != -1)
        m_table->destroyFullRow(m_table->editRow);
    if (threadRunning())
        return;
    TaskInput input;
    input.cells(kRows, m_table)
        .set(kPageList, pageList ? *pageList : QStringList())
        .set(kOtherList, otherList ? *otherList : QStringList())
        .set(kChanged, m_dataChanged);
    startTask(1, input);
}

void ChannelSettingDlg::threadWork()
{
    const TaskInput &in = taskInput();
    if (taskCode != 1 || !in.flag(kChanged))
        return;
    QList<QPair<int, QString>> rows;
    for (const QStringList &cells : in.table(kRows))
        rows.append({cells.value(0).toInt(), cells.value(ValueColumn)});
    const QStringList page = in.get(kPageList).toStringList();

    const QString refusal = checkRows(rows, in.get(kOtherList).toStringList());
    if (!refusal.isEmpty()) {
        emit signalsMessage(refusal, InfoAudioError);
        return;
    }
    const QList<int> values =
        ChannelSettingRecords::moduleValues(page, rows, [this](const QString &text) { return deviceValue(text); });
    QByteArray data = ChannelSettingRecords::valueBytes(values, sixteenBit());
    if (m_write.selector >= 0)
        data.prepend(char(quint8(m_write.selector)));
    const auto reply = ModuleRequest::send(subnetId, deviceId, m_write.op, data, m_write.selector >= 0 ? 1 : 0);
    if (!reply) {
        emit signalsMessage(QCoreApplication::translate("ChannelSettingDlg", m_write.timeOut), InfoAudioError);
        return;
    }
    // The result follows the echoed selector, if any.
    const int at = m_write.selector >= 0 ? 1 : 0;
    if (reply->size() <= at || quint8(reply->at(at)) != kSuccess) {
        emit signalsMessage(QCoreApplication::translate("ChannelSettingDlg", m_write.failure), InfoAudioError);
        return;
    }
    const int column = pageColumn();
    QMetaObject::invokeMethod(this, [this, rows, column] {
        for (int i = 0; i < rows.size(); ++i) {
            const int channel = rows.at(i).first;
            if (column >= 0 && pageChannelTable && i < pageChannelTable->rowCount())
                pageChannelTable->setItemText(i, column, rows.at(i).second);
            if (pageList && channel >= 1 && channel <= pageList->size())
                (*pageList)[channel - 1] = rows.at(i).second;
        }
        m_dataChanged = false;
    }, Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}
