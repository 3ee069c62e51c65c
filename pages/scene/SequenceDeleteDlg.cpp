#include "SequenceDeleteDlg.h"

#include "records/SceneRecords.h"

#include "pages/channel/ModuleAreaReader.h"

#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadTableWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kTargets = QStringLiteral("delete/targets");
constexpr int kInUseRole = Qt::UserRole;   // column 0: the number is in use

// The deletion order and kind of every checked row, from the last row to
// the first: number, then 1 for a sequence in use, 0 for a free number.
QVariantList targetsOf(const QTableWidget *table)
{
    QVariantList out;
    for (int row = table->rowCount() - 1; row >= 0; --row) {
        const QTableWidgetItem *item = table->item(row, 0);
        if (item && item->checkState() == Qt::Checked)
            out << QVariant(QVariantList{item->text().toInt(), item->data(kInUseRole).toBool()});
    }
    return out;
}
} // namespace

SequenceDeleteDlg::SequenceDeleteDlg(QWidget *parent)
    : SequenceNumbersDlg("SequenceDeleteDlg", parent)
{
    setWindowTitle(tr("Delete Sequence"));
    QGroupBox *header = createHeader(tr("Current Area:"));
    m_countLabel = new ThreadLabel(header);
    m_countLabel->setObjectName(QStringLiteral("labelSequenceNumber"));
    m_countLabel->QLabel::setPalette(changeTextColor(palette().color(QPalette::Base), 0));
    if (auto *grid = qobject_cast<QGridLayout *>(header->layout())) {
        grid->addWidget(new QLabel(tr("Sequence Number:"), header), 1, 4);
        grid->addWidget(m_countLabel, 1, 5);
    }

    m_table = new ThreadTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidgetSequence"));
    m_table->setDynamicSort(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *selectAll = new QPushButton(tr("Select All"), this);
    selectAll->setObjectName(QStringLiteral("pushButtonSelectAll"));
    auto *selectNone = new QPushButton(tr("Select None"), this);
    selectNone->setObjectName(QStringLiteral("pushButtonSelectNone"));

    auto *page = new QVBoxLayout(this);
    page->setSpacing(20);
    page->addWidget(header);
    page->addWidget(tableBox(tr("Select Sequence To Delete"), m_table,
                             {tr("Sequence NO."), tr("Comment"), tr("Status")}, {150, 250}),
                    1);
    page->addLayout(saveExitRow({selectAll, selectNone}));

    connect(m_table, &QTableWidget::itemClicked, this, &SequenceDeleteDlg::sequenceTableWidgetItemClicked);
    connect(selectAll, &QPushButton::clicked, this, &SequenceDeleteDlg::pushButtonSelectAll_clicked);
    connect(selectNone, &QPushButton::clicked, this, &SequenceDeleteDlg::pushButtonSelectNone_clicked);
}

QString SequenceDeleteDlg::countText() const
{
    return m_countLabel->text();
}

QPushButton *SequenceDeleteDlg::button(const char *name) const
{
    return findChild<QPushButton *>(QLatin1String(name));
}

void SequenceDeleteDlg::resetDlgCtrl()
{
    m_countLabel->setText(QString());
    m_table->setRowCount(0);
}

void SequenceDeleteDlg::sequenceTableWidgetItemClicked(QTableWidgetItem *item)
{
    QTableWidgetItem *mark = item ? m_table->item(item->row(), 0) : nullptr;
    if (mark)
        mark->setCheckState(mark->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void SequenceDeleteDlg::checkAll(bool checked)
{
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (QTableWidgetItem *mark = m_table->item(row, 0))
            mark->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void SequenceDeleteDlg::pushButtonSelectAll_clicked()
{
    checkAll(true);
}

void SequenceDeleteDlg::pushButtonSelectNone_clicked()
{
    checkAll(false);
}

void SequenceDeleteDlg::pushButtonOk_clicked()
{
    QVector<bool> checked;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *mark = m_table->item(row, 0);
        checked << (mark && mark->checkState() == Qt::Checked);
    }
    const QString shown = m_countLabel->text();
    bool counted = false;
    const int announced = shown.toInt(&counted);
    switch (SequenceNumbers::checkDeletion(checked, counted ? announced : -1)) {
    case SequenceNumbers::DeleteCheck::NotRead:
        showNotRead();
        return;
    case SequenceNumbers::DeleteCheck::NothingChecked:
        // Shown as the module's documentation words it.
        say(QStringLiteral("Please select item you want to delete!"));
        return;
    case SequenceNumbers::DeleteCheck::NotOutmost:
        say(QStringLiteral("Delete start from the outmost in sequence without interval!"));
        return;
    case SequenceNumbers::DeleteCheck::Allowed:
        break;
    }
    startChange(TaskInput().set(kTargets, targetsOf(m_table)));
}

bool SequenceDeleteDlg::getSequenceRemark(int number, QString &remark)
{
    const auto reply = ModuleRequest::send(subnetId, deviceId, SceneRecords::SequenceRemarkRead,
                                           SceneRecords::areaAndNumber(area(), number), 2);
    if (!reply)
        return false;
    remark = SceneRecords::remarkFromReply(*reply, 2);
    return true;
}

bool SequenceDeleteDlg::readArea()
{
    m_countLabel->setText(QString());
    m_table->setRowCount(0);
    const auto numbers = readNumbers();
    if (!numbers)
        return false;
    m_countLabel->setText(QString::number(numbers->count));
    for (int number = 1; number <= numbers->count; ++number) {
        if (stopRequested())
            return false;
        const bool inUse = numbers->isInUse(number);
        QString remark;
        if (inUse && !getSequenceRemark(number, remark)) {
            say(tr("Get %1th Sequence (Time Out)!").arg(number));
            return false;
        }
        auto *mark = new QTableWidgetItem(QString::number(number));
        // The mark follows clicks anywhere on the row (the slot), not the
        // view's own check handling, which would toggle it twice.
        mark->setFlags(mark->flags() & ~Qt::ItemIsUserCheckable);
        mark->setCheckState(Qt::Unchecked);
        mark->setData(kInUseRole, inUse);
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        m_table->setItem(row, 0, mark);
        m_table->setItem(row, 1, new QTableWidgetItem(remark));
        m_table->setItem(row, 2, new QTableWidgetItem(inUse ? tr("Useable") : tr("Free")));
    }
    return true;
}

void SequenceDeleteDlg::change()
{
    const QString timeOut = tr("Delete sequence no.%1 (Time Out)!");
    const QString refused = tr("Failed to delete sequence no.%1!");
    for (const QVariant &target : taskInput().get(kTargets).toList()) {
        if (stopRequested())
            return;
        const QVariantList pair = target.toList();
        const int number = pair.value(0).toInt();
        const QByteArray data = SceneRecords::areaAndNumber(area(), number);
        if (pair.value(1).toBool()
            && !sendChange(SequenceNumbers::SequenceDelete, data, number, timeOut, refused))
            return;
        if (!sendChange(SequenceNumbers::NumberRelease, data, number, timeOut, refused))
            return;
    }
    if (readArea())
        sayDone();
}
