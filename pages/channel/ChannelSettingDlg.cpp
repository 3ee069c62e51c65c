#include "ChannelSettingDlg.h"

#include "ModuleAreaReader.h"
#include "records/ChannelSettingRecords.h"

#include "controls/TimeCtrl.h"
#include "core/Globals.h"
#include "core/ThreadTableWidget.h"
#include "core/records/ModuleRecords.h"
#include "database/QueryHelpers.h"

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

// ------------------------------------------------------------ load type

ChannelLoadTypeDlg::ChannelLoadTypeDlg(QWidget *parent)
    : ChannelSettingDlg("ChannelLoadTypeDlg", parent,
                        {tr("Load Type"), tr("Synchronously Modify Load Type"), tr("Modify Load Type In Current Area"),
                         tr("LoadType")},
                        {0xF014, -1, QT_TRANSLATE_NOOP("ChannelSettingDlg", "Save Load Type (Time Out)!"),
                         QT_TRANSLATE_NOOP("ChannelSettingDlg", "Failed To Save Load Type!")})
{
}

int ChannelLoadTypeDlg::getLoadType(const QString &name)
{
    return getValueFromDb(SqlStatement("select value from tbl_mode_data where type=3 and item=?", {name}),
                          QStringLiteral("value"), gl_sqlite3db);
}

QString ChannelLoadTypeDlg::initialValue(int row, int) const
{
    QTableWidgetItem *item = pageChannelTable ? pageChannelTable->item(row, 2) : nullptr;
    return item ? item->text() : QString();
}

void ChannelLoadTypeDlg::openEditor(int row)
{
    QStringList names;
    getTextsFromDb(SqlStatement("select item from tbl_mode_data where type=3 order by [index] asc"),
                   QStringLiteral("item"), names, gl_backupSqlite3db);
    table()->setCellWidgetData(ValueColumn, false, 0, 255, QString(), 0, QString(), 0, 0, 0, 0, 0, 0, false);
    table()->createCellWidget(row, ValueColumn, MultiListCtrl::WidgetComboBox);
    table()->addItems(ValueColumn, names);
    table()->autoSetCurrentIndex(row, ValueColumn);
}

// --------------------------------------------------------------- limits

ChannelLimitDlg::ChannelLimitDlg(const char *className, QWidget *parent, const Texts &texts, const Write &write,
                                 bool lowest)
    : ChannelSettingDlg(className, parent, texts, write)
    , m_lowest(lowest)
{
}

int ChannelLimitDlg::pageColumn() const
{
    // The 0-10 V relay module's table has no limit columns.
    if (deviceType == 7099)
        return -1;
    return m_lowest ? 3 : 4;
}

void ChannelLimitDlg::openEditor(int row)
{
    const int maximum = intensity255 ? 255 : 100;
    table()->setCellWidgetData(ValueColumn, false, 0, maximum, QString(), 0, QString(), 0, 0, 0, 0, 0, 0, false);
    table()->createCellWidget(row, ValueColumn, MultiListCtrl::WidgetLineEdit);
}

int ChannelLimitDlg::deviceValue(const QString &text) const
{
    // The device keeps 0-100 %.
    return qBound(0, IntensityScale::deviceFromShown(text, intensity255), 100);
}

QString ChannelLimitDlg::checkRows(const QList<QPair<int, QString>> &rows, const QStringList &other) const
{
    for (const auto &row : rows) {
        const int channel = row.first;
        if (channel < 1 || channel > other.size())
            continue;
        const int value = row.second.trimmed().toInt();
        const int bound = other.at(channel - 1).trimmed().toInt();
        if (m_lowest ? value > bound : value < bound)
            return tr("channel no %1 #minimum value cannot be greater than maximum value").arg(channel);
    }
    return QString();
}

ChannelLowerLimitDlg::ChannelLowerLimitDlg(QWidget *parent)
    : ChannelLimitDlg("ChannelLowerLimitDlg", parent,
                      {tr("Lowest Limit"), tr("Synchronously Modify Lowest Limit"),
                       tr("Modify Lowest Limit In Current Area"), tr("Lowest Limit")},
                      {0xF018, 0, QT_TRANSLATE_NOOP("ChannelSettingDlg", "Save Lowest Limit (Time Out)!"),
                       QT_TRANSLATE_NOOP("ChannelSettingDlg", "Failed To Save Lowest Limit!")}, true)
{
}

ChannelHigherLimitDlg::ChannelHigherLimitDlg(QWidget *parent)
    : ChannelLimitDlg("ChannelHigherLimitDlg", parent,
                      {tr("Highest Limit"), tr("Synchronously Modify Highest Limit"),
                       tr("Modify Highest Limit In Current Area"), tr("Highest Limit")},
                      {0xF018, 1, QT_TRANSLATE_NOOP("ChannelSettingDlg", "Save Highest Limit (Time Out)!"),
                       QT_TRANSLATE_NOOP("ChannelSettingDlg", "Failed To Save Highest Limit!")}, false)
{
}

// ----------------------------------------------------- protection delay

ChannelProtectionDelayDlg::ChannelProtectionDelayDlg(QWidget *parent)
    : ChannelSettingDlg("ChannelProtectionDelayDlg", parent,
                        {tr("Protection Delay"), tr("Synchronously Modify Protection Delay"),
                         tr("Modify Protection Delay In Current Area"), tr("Protection Delay(min)")},
                        {0xF041, -1, QT_TRANSLATE_NOOP("ChannelSettingDlg", "Save Protection Delay (Time Out)!"),
                         QT_TRANSLATE_NOOP("ChannelSettingDlg", "Failed To Save Protection Delay!")})
{
}

QString ChannelProtectionDelayDlg::initialValue(int row, int) const
{
    QTableWidgetItem *item = pageChannelTable ? pageChannelTable->item(row, 4) : nullptr;
    return item ? item->text() : QString();
}

void ChannelProtectionDelayDlg::openEditor(int row)
{
    table()->setCellWidgetData(ValueColumn, false, 0, 60, QString(), 0, QString(), 0, 0, 0, 0, 0, 0, false);
    table()->createCellWidget(row, ValueColumn, MultiListCtrl::WidgetScrollBar);
}

// ------------------------------------------------------ switch-on delay

ChannelSwitchOnDelayDlg::ChannelSwitchOnDelayDlg(QWidget *parent)
    : ChannelSettingDlg("ChannelSwitchOnDelayDlg", parent,
                        {tr("Switch On Delay"), tr("Synchronously Modify Switch On Delay"),
                         tr("Modify Switch On Delay In Current Area"), tr("Switch On Delay(s)")},
                        {0xF04F, -1, QT_TRANSLATE_NOOP("ChannelSettingDlg", "Save Switch On Delay (Time Out)!"),
                         QT_TRANSLATE_NOOP("ChannelSettingDlg", "Failed To Save Switch On Delay!")})
{
}

bool ChannelSwitchOnDelayDlg::isNewProtocolSwitchOndelay() const
{
    return ChannelGates::open(ChannelGates::Gate::NewProtocolSwitchOnDelay, deviceType, firmwareVersion);
}

int ChannelSwitchOnDelayDlg::getSwitchDelayValue(const QString &text)
{
    return ChannelSettingRecords::delayValue(text);
}

QString ChannelSwitchOnDelayDlg::initialValue(int row, int) const
{
    QTableWidgetItem *item = pageChannelTable ? pageChannelTable->item(row, 3) : nullptr;
    return item ? item->text() : QString();
}

void ChannelSwitchOnDelayDlg::openEditor(int row)
{
    const int seconds = isNewProtocolSwitchOndelay() ? 6553 : 25;
    table()->setCellWidgetData(ValueColumn, false, 0, 255, QString(), 0, QStringLiteral("."), 0, seconds, 0, 9, 0, 0,
                               false);
    table()->createCellWidget(row, ValueColumn, MultiListCtrl::WidgetTimeCtrl);
}

QString ChannelSwitchOnDelayDlg::editorText(const QString &value)
{
    const bool wide = isNewProtocolSwitchOndelay();
    const int limit = wide ? 65530 : 250;
    if (getSwitchDelayValue(value) <= limit)
        return value;
    const QString clamped = wide ? QStringLiteral("6553.0") : QStringLiteral("25.0");
    if (auto *time = qobject_cast<TimeCtrl *>(table()->cellWidgetData[ValueColumn].widget))
        time->setText(clamped);
    return clamped;
}
