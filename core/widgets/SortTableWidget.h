#pragma once

#include <QList>
#include <QTableWidget>
#include <QTimer>

// The table of the tool's lists: whole-row single selection, read-only
// cells, no row header, last column stretched, pixel and drag scrolling.
// A click on a column header sorts the rows by that column (numbers as
// numbers when every cell of the column is a decimal number); sorting is
// switched off again 100 ms later, so rows the program inserts afterwards
// stay where they are put. Up and Down report the row the cursor moves to
// through itemClicked.
// Header texts stay whole in every language: a width the program sets
// (widths written for English texts) or a label set later never leaves a
// column narrower than its header text; the user may still drag it
// narrower. The stretched last column gives up stretching (the table
// scrolls) while the viewport has no room for its header text.
class SortTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit SortTableWidget(QWidget *parent = nullptr);
    SortTableWidget(int rows, int columns, QWidget *parent = nullptr);

    // True when the last mouse press on the table was made with the left
    // button.
    bool leftButtonPressed = false;

    void setDynamicSort(bool allowed);
    bool dynamicSort() const { return sortAllowed; }

    // The rows of the current selection, each once, in selection order.
    QList<int> selectedRows();

    // The width the column's header text needs, margins included.
    int headerTextWidth(int column) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void listSectionClicked(int logicalIndex);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void updateGeometries() override;

private slots:
    void sectionClicked(int logicalIndex);
    void slotCloseSorting();

private:
    void setUp();
    void widenToHeaders(Qt::Orientation orientation, int first, int last);
    void headerSectionResized(int column, int oldSize, int newSize);
    void keepLastHeaderWhole();

    bool sortAllowed = true;
    QTimer sortTimer;
    // The last column's stretching is given up for want of room.
    bool stretchSuspended = false;
    bool fittingHeader = false;
    // A mouse button is down on the header: sizes come from the user.
    bool userSizing = false;
};
