#include "core/widgets/ThreadTableWidget.h"

using namespace ThreadForward;

ThreadTableWidget::ThreadTableWidget(QWidget *parent)
    : SortTableWidget(parent)
{
    watchModel();
}

ThreadTableWidget::ThreadTableWidget(int rows, int columns, QWidget *parent)
    : SortTableWidget(rows, columns, parent)
{
    watchModel();
}

ThreadTableWidget::~ThreadTableWidget()
{
    // The model outlives this part of the table.
    disconnect(model(), nullptr, this, nullptr);
}

// Worker code's view of the table is seeded once and then follows its own
// changes; any other change of the table (the user, GUI code, sorting)
// drops it.
void ThreadTableWidget::watchModel()
{
    QAbstractItemModel *m = model();
    const auto changed = [this] { m_handoff.changedElsewhere(); };
    connect(m, &QAbstractItemModel::rowsInserted, this, changed);
    connect(m, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(m, &QAbstractItemModel::rowsMoved, this, changed);
    connect(m, &QAbstractItemModel::columnsInserted, this, changed);
    connect(m, &QAbstractItemModel::columnsRemoved, this, changed);
    connect(m, &QAbstractItemModel::columnsMoved, this, changed);
    connect(m, &QAbstractItemModel::dataChanged, this, changed);
    connect(m, &QAbstractItemModel::layoutChanged, this, changed);
    connect(m, &QAbstractItemModel::modelReset, this, changed);
}

bool ThreadTableWidget::State::contains(int row, int column) const
{
    return row >= 0 && row < rows.size() && column >= 0 && column < columns;
}

ThreadTableWidget::State ThreadTableWidget::seed() const
{
    State state;
    state.columns = columnCount();
    const int count = QTableWidget::rowCount();
    state.rows.reserve(count);
    for (int r = 0; r < count; ++r) {
        QVector<QTableWidgetItem *> cells(state.columns, nullptr);
        for (int c = 0; c < state.columns; ++c)
            cells[c] = QTableWidget::item(r, c);
        state.rows.append(cells);
    }
    return state;
}

void ThreadTableWidget::setRowCount(int rows)
{
    handOff(
        this, m_handoff, [this] { return seed(); },
        [rows](State &s) {
            if (rows < 0)
                return;
            const int before = s.rows.size();
            s.rows.resize(rows);
            for (int r = before; r < rows; ++r)
                s.rows[r] = QVector<QTableWidgetItem *>(s.columns, nullptr);
        },
        [this, rows] { slotSetRowCount(rows); });
}

void ThreadTableWidget::removeRow(int row)
{
    handOff(
        this, m_handoff, [this] { return seed(); },
        [row](State &s) {
            if (row >= 0 && row < s.rows.size())
                s.rows.remove(row);
        },
        [this, row] { slotRemoveRow(row); });
}

void ThreadTableWidget::selectRow(int row)
{
    forward(this, [this, row] { slotSelectRow(row); });
}

void ThreadTableWidget::setCellWidget(int row, int column, QWidget *widget)
{
    forward(this, [this, row, column, widget] { slotSetCellWidget(row, column, widget); });
}

void ThreadTableWidget::removeCellWidget(int row, int column)
{
    forward(this, [this, row, column] { slotRemoveCellWidget(row, column); });
}

void ThreadTableWidget::insertRow(int row)
{
    handOff(
        this, m_handoff, [this] { return seed(); },
        [row](State &s) {
            if (row >= 0 && row <= s.rows.size())
                s.rows.insert(row, QVector<QTableWidgetItem *>(s.columns, nullptr));
        },
        [this, row] { slotInsertRow(row); });
}

void ThreadTableWidget::setItem(int row, int column, QTableWidgetItem *item)
{
    handOff(
        this, m_handoff, [this] { return seed(); },
        [row, column, item](State &s) {
            if (s.contains(row, column))
                s.rows[row][column] = item;
        },
        [this, row, column, item] { slotSetItem(row, column, item); });
}

void ThreadTableWidget::setItemText(int row, int column, const QString &text)
{
    if (inOwnThread(this)) {
        slotSetItemText(row, column, text);
        return;
    }
    // A cell without an item gets one made here, so that item() can
    // answer with it before the GUI thread has placed it.
    QTableWidgetItem *fresh = nullptr;
    m_handoff.record([this] { return seed(); },
                     [&fresh, row, column, &text](State &s) {
                         if (s.contains(row, column) && !s.rows[row][column]) {
                             fresh = new QTableWidgetItem(text);
                             s.rows[row][column] = fresh;
                         }
                     });
    queue(this, m_handoff, [this, row, column, text, fresh] { placeText(row, column, text, fresh); });
}

void ThreadTableWidget::appendRow(const QStringList &texts)
{
    if (inOwnThread(this)) {
        slotAppendRow(texts);
        return;
    }
    QVector<QTableWidgetItem *> items;
    m_handoff.record([this] { return seed(); },
                     [&items, &texts](State &s) {
                         items.fill(nullptr, s.columns);
                         for (int c = 0; c < texts.size() && c < s.columns; ++c)
                             items[c] = new QTableWidgetItem(texts.at(c));
                         s.rows.append(items);
                     });
    queue(this, m_handoff, [this, items] { placeRow(items); });
}

int ThreadTableWidget::rowCount() const
{
    if (inOwnThread(this))
        return QTableWidget::rowCount();
    return m_handoff.read([this] { return seed(); }, [](const State &s) { return s.rows.size(); });
}

QTableWidgetItem *ThreadTableWidget::item(int row, int column) const
{
    if (inOwnThread(this))
        return QTableWidget::item(row, column);
    return m_handoff.read([this] { return seed(); },
                          [row, column](const State &s) { return s.contains(row, column) ? s.rows[row][column] : nullptr; });
}

void ThreadTableWidget::slotSetRowCount(int rows)
{
    QTableWidget::setRowCount(rows);
}

void ThreadTableWidget::slotRemoveRow(int row)
{
    QTableWidget::removeRow(row);
}

void ThreadTableWidget::slotSelectRow(int row)
{
    QTableWidget::selectRow(row);
}

void ThreadTableWidget::slotSetCellWidget(int row, int column, QWidget *widget)
{
    QTableWidget::setCellWidget(row, column, widget);
}

void ThreadTableWidget::slotRemoveCellWidget(int row, int column)
{
    QTableWidget::removeCellWidget(row, column);
}

void ThreadTableWidget::slotInsertRow(int row)
{
    QTableWidget::insertRow(row);
}

void ThreadTableWidget::slotSetItem(int row, int column, QTableWidgetItem *item)
{
    QTableWidget::setItem(row, column, item);
}

void ThreadTableWidget::slotSetItemText(int row, int column, const QString &text)
{
    placeText(row, column, text, nullptr);
}

void ThreadTableWidget::placeText(int row, int column, const QString &text, QTableWidgetItem *fresh)
{
    if (QTableWidgetItem *cell = QTableWidget::item(row, column)) {
        cell->setText(text);
        delete fresh;
    } else if (row >= 0 && row < QTableWidget::rowCount() && column >= 0 && column < columnCount()) {
        QTableWidget::setItem(row, column, fresh ? fresh : new QTableWidgetItem(text));
    } else {
        delete fresh;
    }
}

void ThreadTableWidget::slotAppendRow(const QStringList &texts)
{
    QVector<QTableWidgetItem *> items;
    for (int c = 0; c < texts.size() && c < columnCount(); ++c)
        items << new QTableWidgetItem(texts.at(c));
    placeRow(items);
}

void ThreadTableWidget::placeRow(const QVector<QTableWidgetItem *> &items)
{
    const int row = QTableWidget::rowCount();
    QTableWidget::insertRow(row);
    for (int c = 0; c < items.size(); ++c) {
        if (!items.at(c))
            continue;
        if (c < columnCount())
            QTableWidget::setItem(row, c, items.at(c));
        else
            delete items.at(c);
    }
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadTableWidget, SortTableWidget)
