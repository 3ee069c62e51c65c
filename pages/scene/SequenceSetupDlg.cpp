#include "SequenceSetupDlg.h"

#include "SequenceModes.h"
#include "records/SequenceRecords.h"

#include "pages/channel/ModuleAreaReader.h"

#include "controls/MultiListCtrl.h"
#include "core/Globals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {
const QString kChanged = QStringLiteral("changed");
const QString kArea = QStringLiteral("area/number");
constexpr int kDmxType = 32;
constexpr int kDmxMaxSteps = 99;
constexpr int kMaxSteps = 12;
} // namespace

SequenceSetupDlg::SequenceSetupDlg(QWidget *parent)
    : SequenceRowsDialog("SequenceSetupDlg", {ColMode, ColTimes, ColSteps}, parent)
{
    setWindowTitle(tr("Sequence Setup"));
    m_table->setObjectName(QStringLiteral("tableWidgetSequence"));
    m_syncMode = new QCheckBox(tr("Synchronously Modify Mode"), this);
    m_syncMode->setObjectName(QStringLiteral("checkBoxSyncMode"));
    m_syncTimes = new QCheckBox(tr("Synchronously Modify Times"), this);
    m_syncTimes->setObjectName(QStringLiteral("checkBoxSyncTimes"));
    m_syncSteps = new QCheckBox(tr("Synchronously Modify QTY Of Steps"), this);
    m_syncSteps->setObjectName(QStringLiteral("checkBoxSyncSteps"));

    auto *page = new QVBoxLayout(this);
    page->setSpacing(20);
    page->addWidget(createHeader(tr("Current Area:")));
    page->addWidget(m_syncMode);
    page->addWidget(m_syncTimes);
    page->addWidget(m_syncSteps);
    page->addWidget(tableBox(tr("Modify Sequence"), m_table,
                             {tr("Sequence NO."), tr("Comment"), tr("Mode"), tr("Times"), tr("QTY Of Steps")},
                             {150, 250, 150, 150}),
                    1);
    page->addLayout(saveExitRow());

    connect(m_table, &QTableWidget::itemClicked, this, &SequenceSetupDlg::sequenceTableWidgetItemClicked);
    connect(m_table, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &SequenceSetupDlg::cellWidgetComboBoxCurrentIndexChanged);
    connect(m_table, &MultiListCtrl::cellWidgetTextChanged, this, &SequenceSetupDlg::cellWidgetTextChanged);
}

int SequenceSetupDlg::maxSteps() const
{
    return deviceType == kDmxType ? kDmxMaxSteps : kMaxSteps;
}

void SequenceSetupDlg::initDlgCtrl()
{
    fillHeader(currentArea);
    m_table->setCellWidgetData(ColSteps, false, 0, maxSteps(), QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9,
                               false);
    copyOwnerRows();
}

void SequenceSetupDlg::sequenceTableWidgetItemClicked(QTableWidgetItem *item)
{
    openRow(item);
}

void SequenceSetupDlg::openEditors(int row)
{
    QStringList texts;
    QStringList values;
    for (const OptionEntry &entry : SequenceModes::entries(gl_backupSqlite3db)) {
        texts << entry.item;
        values << QString::number(entry.value);
    }
    m_table->createCellWidget(row, ColMode, MultiListCtrl::WidgetComboBox);
    m_table->addItems(ColMode, texts, values);
    m_table->autoSetCurrentIndexExtend(row, ColMode);

    QStringList repeatValues;
    const QStringList repeats = SequenceRecords::repeatChoices();
    for (int i = 0; i < repeats.size(); ++i)
        repeatValues << QString::number(i);
    m_table->createCellWidget(row, ColTimes, MultiListCtrl::WidgetComboBox);
    m_table->addItems(ColTimes, repeats, repeatValues);
    m_table->autoSetCurrentIndexExtend(row, ColTimes);

    m_table->createCellWidget(row, ColSteps, MultiListCtrl::WidgetLineEdit);
}

void SequenceSetupDlg::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    const bool sync = column == ColMode ? m_syncMode->isChecked() : m_syncTimes->isChecked();
    if ((column != ColMode && column != ColTimes) || !chosen(column, index, sync))
        setChanged();
}

void SequenceSetupDlg::cellWidgetTextChanged(int column, const QString &text)
{
    if (column == ColSteps)
        edited(column, text, QVariant(), m_syncSteps->isChecked());
    else
        setChanged();
}

void SequenceSetupDlg::pushButtonOk_clicked()
{
    closeEditors();
    if (threadRunning())
        return;
    snapshotRows();
    TaskInput input;
    input.set(kChanged, isChanged()).set(kArea, areaNo);
    startTask(1, input);
}

void SequenceSetupDlg::threadWork()
{
    const TaskInput &in = taskInput();
    if (taskCode != 1 || !in.flag(kChanged))
        return;
    const int area = in.number(kArea);
    saveChangedRows([&](const Row &row) {
        const int number = row.text(ColNumber).toInt();
        const int mode = row.hasCode(ColMode) ? row.code(ColMode)
                                              : SequenceModes::codeOfText(gl_sqlite3db, row.text(ColMode));
        const int repeats = row.hasCode(ColTimes) ? row.code(ColTimes)
                                                  : SequenceRecords::repeatsOfText(row.text(ColTimes));
        const int steps = row.text(ColSteps).toInt();
        const auto reply = ModuleRequest::send(subnetId, deviceId, SequenceRecords::SequenceWrite,
                                               SequenceRecords::sequenceWriteData(area, number, mode, steps, repeats),
                                               0);
        if (!reply) {
            emit signalsMessage(tr("Save %1th Sequence (Time Out)!").arg(number), InfoAudioError);
            return false;
        }
        if (!ModuleRequest::succeeded(reply)) {
            emit signalsMessage(tr("Failed To Save %1th Sequence!").arg(number), InfoAudioError);
            return false;
        }
        return true;
    });
}
