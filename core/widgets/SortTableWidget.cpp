#include "core/widgets/SortTableWidget.h"

#include "core/tasks/Prompts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScroller>

namespace {

// The logical index of the rightmost shown section, or -1.
int lastShownSection(const QHeaderView *header)
{
    for (int visual = header->count() - 1; visual >= 0; --visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            return logical;
    }
    return -1;
}

} // namespace

SortTableWidget::SortTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    setUp();
}

SortTableWidget::SortTableWidget(int rows, int columns, QWidget *parent)
    : QTableWidget(rows, columns, parent)
{
    setUp();
}

void SortTableWidget::setUp()
{
    leftButtonPressed = false;
    sortAllowed = true;
    verticalHeader()->setVisible(false);
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setStyleSheet(QStringLiteral("QTableWidget{selection-background-color:blue;selection-color:white}"));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &SortTableWidget::sectionClicked);
    connect(&sortTimer, &QTimer::timeout, this, &SortTableWidget::slotCloseSorting);
    connect(model(), &QAbstractItemModel::headerDataChanged, this, &SortTableWidget::widenToHeaders);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &SortTableWidget::headerSectionResized);
    horizontalHeader()->viewport()->installEventFilter(this);
    setSortingEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    installEventFilter(this);
}

void SortTableWidget::setDynamicSort(bool allowed)
{
    sortAllowed = allowed;
}

QList<int> SortTableWidget::selectedRows()
{
    QList<int> rows;
    int last = -1;
    for (QTableWidgetItem *item : selectedItems()) {
        const int row = item->tableWidget() ? item->row() : -1;
        if (row != last) {
            rows.append(row);
            last = row;
        }
    }
    return rows;
}

namespace {

bool isDecimalNumber(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar ch : text) {
        if (!ch.isDigit())
            return false;
    }
    return true;
}

// A decimal number written in any script's digits, as an integer.
qlonglong decimalValue(const QString &text)
{
    qlonglong value = 0;
    for (const QChar ch : text)
        value = value * 10 + ch.digitValue();
    return value;
}

} // namespace

void SortTableWidget::sectionClicked(int logicalIndex)
{
    if (!sortAllowed) {
        Prompts::warning(this, tr("warning"), tr("The tableWidget doesn't support sorting!"), QMessageBox::Ok);
        return;
    }
    if (logicalIndex < 0 || rowCount() == 0)
        return;

    bool numeric = true;
    for (int row = 0; row < rowCount(); ++row) {
        const QTableWidgetItem *cell = item(row, logicalIndex);
        if (!cell || !isDecimalNumber(cell->text())) {
            numeric = false;
            break;
        }
    }
    if (numeric) {
        // Replaced before sorting is switched on: with sorting on, every
        // replaced cell would move its row while the loop walks the rows.
        for (int row = 0; row < rowCount(); ++row) {
            // A copy keeps the cell's other data (item data, colours, icon).
            QTableWidgetItem *number = item(row, logicalIndex)->clone();
            // Cleared first: "10" and 10 compare equal, which would keep the text.
            number->setData(Qt::DisplayRole, QVariant());
            number->setData(Qt::DisplayRole, decimalValue(item(row, logicalIndex)->text()));
            setItem(row, logicalIndex, number);
        }
    }
    // Sorts by the header's sort indicator, which the click has just moved
    // to this column (ascending first, reversed on the next click).
    setSortingEnabled(true);

    emit listSectionClicked(logicalIndex);
    sortTimer.start(100);
}

void SortTableWidget::slotCloseSorting()
{
    sortTimer.stop();
    setSortingEnabled(false);
}

bool SortTableWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            userSizing = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            userSizing = false;
        return QTableWidget::eventFilter(watched, event);
    }
    if (watched == this && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int row = currentRow();
        const int column = currentColumn();
        if (key->key() == Qt::Key_Down) {
            if (column >= 0 && row + 1 < rowCount())
                emit itemClicked(item(row + 1, column));
        } else if (key->key() == Qt::Key_Up) {
            if (row > 0 && column >= 0)
                emit itemClicked(item(row - 1, column));
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

void SortTableWidget::mousePressEvent(QMouseEvent *event)
{
    leftButtonPressed = event->button() == Qt::LeftButton;
    QTableWidget::mousePressEvent(event);
}

int SortTableWidget::headerTextWidth(int column) const
{
    return qMax(0, horizontalHeader()->sectionSizeHint(column));
}

// A column of the program's sizing (not the user's, not the stretched last
// one, not one sized by the header's own mode) too narrow for its header
// text grows to it.
void SortTableWidget::headerSectionResized(int column, int, int newSize)
{
    QHeaderView *header = horizontalHeader();
    if (userSizing || newSize <= 0 || column < 0 || column >= header->count()
        || header->sectionResizeMode(column) != QHeaderView::Interactive || header->isSectionHidden(column)
        || (header->stretchLastSection() && column == lastShownSection(header)))
        return;
    const int need = headerTextWidth(column);
    if (newSize < need)
        header->resizeSection(column, need);
}

// Header labels set (or translated) after the widths.
void SortTableWidget::widenToHeaders(Qt::Orientation orientation, int first, int last)
{
    if (orientation != Qt::Horizontal)
        return;
    for (int column = qMax(0, first); column <= last && column < horizontalHeader()->count(); ++column)
        headerSectionResized(column, 0, horizontalHeader()->sectionSize(column));
}

void SortTableWidget::updateGeometries()
{
    QTableWidget::updateGeometries();
    keepLastHeaderWhole();
}

// A stretched last column gets what the others leave; when that is too
// little for its header text it stops stretching and takes the text's width
// (the table scrolls), and stretches again once the viewport has room.
void SortTableWidget::keepLastHeaderWhole()
{
    QHeaderView *header = horizontalHeader();
    if (fittingHeader || !isVisible() || (!header->stretchLastSection() && !stretchSuspended))
        return;
    const int last = lastShownSection(header);
    if (last < 0)
        return;
    const int need = headerTextWidth(last);
    const bool room = viewport()->width() - (header->length() - header->sectionSize(last)) >= need;
    fittingHeader = true;
    if (header->stretchLastSection() && !room) {
        header->setStretchLastSection(false);
        header->resizeSection(last, need);
        stretchSuspended = true;
    } else if (stretchSuspended && room) {
        header->setStretchLastSection(true);
        stretchSuspended = false;
    }
    fittingHeader = false;
}
