#include "SequenceRowsDialog.h"

#include "RowDiffSaver.h"

#include "controls/MultiListCtrl.h"
#include "core/widgets/ThreadTableWidget.h"

#include <QComboBox>

SequenceRowsDialog::SequenceRowsDialog(const char *className, const QList<int> &compared, QWidget *parent)
    : ModuleDialog(className, parent)
    , m_compared(compared)
{
    m_table = new MultiListCtrl(15);
}

SequenceRowsDialog::Row SequenceRowsDialog::rowOf(const QTableWidget *table, int row, int columns)
{
    Row out;
    for (int c = 0; c < columns; ++c) {
        const QTableWidgetItem *item = table ? table->item(row, c) : nullptr;
        out.texts << (item ? item->text() : QString());
        out.codes << (item ? item->data(Qt::UserRole) : QVariant());
    }
    return out;
}

void SequenceRowsDialog::copyOwnerRows()
{
    m_table->setRowCount(0);
    if (!ownerTable)
        return;
    const int columns = m_table->columnCount();
    for (int r = 0; r < ownerTable->rowCount(); ++r) {
        const Row row = rowOf(ownerTable, r, columns);
        const int at = m_table->QTableWidget::rowCount();
        m_table->QTableWidget::insertRow(at);
        for (int c = 0; c < columns; ++c) {
            auto *item = new QTableWidgetItem(row.texts.at(c));
            if (row.codes.at(c).isValid())
                item->setData(Qt::UserRole, row.codes.at(c));
            m_table->QTableWidget::setItem(at, c, item);
        }
    }
}

void SequenceRowsDialog::openRow(QTableWidgetItem *item)
{
    if (!item || item->row() == m_table->editRow)
        return;
    closeEditors();
    const int row = item->row();
    m_opened = rowOf(m_table, row, m_table->columnCount());
    m_editedColumns.clear();
    openEditors(row);
}

void SequenceRowsDialog::closeEditors()
{
    const int row = m_table->editRow;
    if (row < 0)
        return;
    m_table->destroyFullRow(row);
    m_table->editRow = -1;
    for (int c : m_compared) {
        if (m_editedColumns.contains(c) || c >= m_opened.texts.size())
            continue;
        if (QTableWidgetItem *cell = m_table->QTableWidget::item(row, c)) {
            cell->setText(m_opened.texts.at(c));
            cell->setData(Qt::UserRole, m_opened.codes.at(c));
        }
    }
    m_editedColumns.clear();
}

void SequenceRowsDialog::edited(int column, const QString &text, const QVariant &code, bool sync)
{
    const int editRow = m_table->editRow;
    if (editRow >= 0) {
        m_editedColumns.insert(column);
        if (code.isValid())
            if (QTableWidgetItem *cell = m_table->QTableWidget::item(editRow, column))
                cell->setData(Qt::UserRole, code);
    }
    if (sync) {
        for (int r = 0; r < m_table->QTableWidget::rowCount(); ++r) {
            if (r == editRow)
                continue;
            m_table->setItemText(r, column, text);
            if (QTableWidgetItem *cell = m_table->QTableWidget::item(r, column))
                cell->setData(Qt::UserRole, code);
        }
    }
    m_isChanged = true;
}

bool SequenceRowsDialog::chosen(int column, int index, bool sync)
{
    if (column < 0 || column >= 15 || m_table->cellWidgetData[column].type != MultiListCtrl::WidgetComboBox)
        return false;
    auto *box = qobject_cast<QComboBox *>(m_table->cellWidgetData[column].widget);
    if (!box)
        return false;
    edited(column, box->itemText(index), box->itemData(index, Qt::UserRole), sync);
    return true;
}

void SequenceRowsDialog::snapshotRows()
{
    const int columns = m_table->columnCount();
    m_taskRows.clear();
    m_taskOwner.clear();
    for (int r = 0; r < m_table->QTableWidget::rowCount(); ++r) {
        m_taskRows << rowOf(m_table, r, columns);
        m_taskOwner << rowOf(ownerTable, r, columns);
    }
}

void SequenceRowsDialog::saveChangedRows(const std::function<bool(const Row &)> &write)
{
    RowDiffSaver saver;
    saver.changed = [&](int r) {
        const Row &now = m_taskRows.at(r);
        const Row &before = m_taskOwner.at(r);
        for (int c : m_compared) {
            if (now.text(c) != before.text(c) || (now.hasCode(c) && now.code(c) != before.code(c)))
                return true;
        }
        return false;
    };
    saver.write = [&](int r) { return write(m_taskRows.at(r)); };
    saver.reached = [&](int r, bool written) {
        if (!written)
            return;
        const Row row = m_taskRows.at(r);
        const QList<int> columns = m_compared;
        QMetaObject::invokeMethod(
            this,
            [this, r, row, columns] {
                m_anySaved = true;
                if (!ownerTable || r >= ownerTable->rowCount())
                    return;
                for (int c : columns) {
                    ownerTable->setItemText(r, c, row.text(c));
                    if (QTableWidgetItem *cell = ownerTable->item(r, c))
                        cell->setData(Qt::UserRole, row.codes.value(c));
                }
            },
            Qt::QueuedConnection);
    };
    if (!saver.run(m_taskRows.size()))
        return;
    QMetaObject::invokeMethod(this, [this] { m_isChanged = false; }, Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}
