// The sortable table: header clicks sort numbers as numbers and texts as
// texts, sorting ends 100 ms later, tables that do not sort say so, the
// selected rows, arrow keys, the left-button flag, and header texts kept
// whole whatever width the program wrote for them.
#include "WorkerTestSeams.h"

#include "core/widgets/SortTableWidget.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

void fill(SortTableWidget &table, const QStringList &column0)
{
    table.setColumnCount(2);
    table.setRowCount(column0.size());
    for (int r = 0; r < column0.size(); ++r) {
        if (!column0.at(r).isNull())
            table.setItem(r, 0, new QTableWidgetItem(column0.at(r)));
        table.setItem(r, 1, new QTableWidgetItem(QStringLiteral("row%1").arg(r)));
    }
}

QStringList column(const SortTableWidget &table, int c)
{
    QStringList out;
    for (int r = 0; r < table.rowCount(); ++r) {
        const QTableWidgetItem *item = table.item(r, c);
        out << (item ? item->text() : QStringLiteral("<none>"));
    }
    return out;
}

void clickHeader(SortTableWidget &table, int section)
{
    QHeaderView *header = table.horizontalHeader();
    const QPoint pos(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, pos);
}

} // namespace

class TestSortTable : public QObject
{
    Q_OBJECT
private slots:
    void lookAfterConstruction();
    void headerClickSorts_data();
    void headerClickSorts();
    void numbersSortDescendingOnSecondClick();
    void rowInsertedAfterSortingStaysInPlace();
    void emptyTableClickDoesNothing();
    void tableWithoutSortingWarns();
    void selectedRows();
    void arrowKeysReportNextRow();
    void leftButtonFlag();
    void headerTextsStayWhole();
    void lastHeaderStopsStretchingWithoutRoom();
};

void TestSortTable::lookAfterConstruction()
{
    SortTableWidget table(3, 2);
    QVERIFY(table.verticalHeader()->isHidden());
    QVERIFY(table.horizontalHeader()->stretchLastSection());
    QCOMPARE(table.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(table.selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!table.isSortingEnabled());
    QCOMPARE(table.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QVERIFY(!table.leftButtonPressed);
    QVERIFY(table.dynamicSort());
}

void TestSortTable::headerClickSorts_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("sorted");
    QTest::addColumn<QList<int>>("rows"); // original row of each sorted row
    QTest::newRow("numbers") << QStringList{"10", "9", "100"} << QStringList{"9", "10", "100"} << QList<int>{1, 0, 2};
    QTest::newRow("text among numbers") << QStringList{"9a", "10", "9"} << QStringList{"10", "9", "9a"}
                                        << QList<int>{1, 2, 0};
    // Numeric cells are replaced by their values.
    QTest::newRow("other script digits") << QStringList{"12", QString::fromUtf8("\xd9\xa3")} << QStringList{"3", "12"}
                                         << QList<int>{1, 0};
    QTest::newRow("empty text sorts as text") << QStringList{"10", "", "9"} << QStringList{"", "10", "9"}
                                              << QList<int>{1, 0, 2};
    QTest::newRow("missing item sorts as text") << QStringList{"10", QString(), "9"}
                                                << QStringList{"10", "9", "<none>"} << QList<int>{0, 2, 1};
}

void TestSortTable::headerClickSorts()
{
    QFETCH(QStringList, cells);
    QFETCH(QStringList, sorted);
    QFETCH(QList<int>, rows);
    SortTableWidget table;
    fill(table, cells);
    table.show();
    QSignalSpy clicked(&table, &SortTableWidget::listSectionClicked);
    clickHeader(table, 0);
    QCOMPARE(column(table, 0), sorted);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 0);
    // Rows move whole.
    for (int r = 0; r < table.rowCount(); ++r)
        QCOMPARE(table.item(r, 1)->text(), QStringLiteral("row%1").arg(rows.at(r)));
    QVERIFY(table.isSortingEnabled());
    QTRY_VERIFY(!table.isSortingEnabled());
}

void TestSortTable::numbersSortDescendingOnSecondClick()
{
    SortTableWidget table;
    fill(table, {"10", "9", "100"});
    table.show();
    clickHeader(table, 0);
    QCOMPARE(column(table, 0), (QStringList{"9", "10", "100"}));
    clickHeader(table, 0);
    QCOMPARE(column(table, 0), (QStringList{"100", "10", "9"}));
}

void TestSortTable::rowInsertedAfterSortingStaysInPlace()
{
    SortTableWidget table;
    fill(table, {"3", "1", "2"});
    table.show();
    clickHeader(table, 0);
    QTRY_VERIFY(!table.isSortingEnabled());
    table.insertRow(0);
    table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("9")));
    QCOMPARE(column(table, 0), (QStringList{"9", "1", "2", "3"}));
}

void TestSortTable::emptyTableClickDoesNothing()
{
    RecordingPrompts prompts;
    SortTableWidget table(0, 2);
    table.show();
    QSignalSpy clicked(&table, &SortTableWidget::listSectionClicked);
    clickHeader(table, 1);
    QCOMPARE(clicked.size(), 0);
    QVERIFY(prompts.warnings.isEmpty());
    QVERIFY(!table.isSortingEnabled());
}

void TestSortTable::tableWithoutSortingWarns()
{
    RecordingPrompts prompts;
    SortTableWidget table;
    fill(table, {"10", "9", "100"});
    table.setDynamicSort(false);
    table.show();
    QSignalSpy clicked(&table, &SortTableWidget::listSectionClicked);
    clickHeader(table, 0);
    QCOMPARE(prompts.warnings, QStringList{"warning|The tableWidget doesn't support sorting!"});
    QCOMPARE(column(table, 0), (QStringList{"10", "9", "100"}));
    QCOMPARE(clicked.size(), 0);
    QVERIFY(!table.isSortingEnabled());
    // Even an empty table warns when it does not sort.
    SortTableWidget empty(0, 1);
    empty.setDynamicSort(false);
    empty.show();
    clickHeader(empty, 0);
    QCOMPARE(prompts.warnings.size(), 2);
}

void TestSortTable::selectedRows()
{
    SortTableWidget table;
    fill(table, {"a", "b", "c"});
    QVERIFY(table.selectedRows().isEmpty());
    table.selectRow(2);
    QCOMPARE(table.selectedRows(), QList<int>{2});
    table.clearSelection();
    QVERIFY(table.selectedRows().isEmpty());
}

void TestSortTable::arrowKeysReportNextRow()
{
    SortTableWidget table;
    fill(table, {"a", "b", "c"});
    table.show();
    QList<QTableWidgetItem *> clicked;
    connect(&table, &QTableWidget::itemClicked, this, [&](QTableWidgetItem *item) { clicked << item; });

    table.setCurrentCell(0, 0);
    QTest::keyClick(&table, Qt::Key_Up);
    QCOMPARE(clicked.size(), 0);
    QTest::keyClick(&table, Qt::Key_Down);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0), table.item(1, 0));
    QCOMPARE(table.currentRow(), 1); // the cursor still moves

    table.setCurrentCell(2, 0);
    QTest::keyClick(&table, Qt::Key_Down);
    QCOMPARE(clicked.size(), 1);
    QTest::keyClick(&table, Qt::Key_Up);
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(clicked.at(1), table.item(1, 0));
}

void TestSortTable::leftButtonFlag()
{
    SortTableWidget table;
    fill(table, {"a", "b"});
    table.show();
    const QPoint cell = table.visualItemRect(table.item(0, 0)).center();
    QTest::mousePress(table.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, cell);
    QVERIFY(table.leftButtonPressed);
    QTest::mousePress(table.viewport(), Qt::RightButton, {}, cell);
    QTest::mouseRelease(table.viewport(), Qt::RightButton, {}, cell);
    QVERIFY(!table.leftButtonPressed);
}

namespace {

// The width a header text needs, measured here: the text and a margin.
int textWidth(const QTableWidget &table, int column)
{
    return table.horizontalHeader()->fontMetrics().horizontalAdvance(table.horizontalHeaderItem(column)->text()) + 8;
}

} // namespace

// Widths written for English texts do not clip longer (translated) ones,
// whether set before or after the labels and through the plain table type;
// the user may still drag a column narrower.
void TestSortTable::headerTextsStayWhole()
{
    SortTableWidget table(2, 4);
    QTableWidget *plain = &table;
    table.setHorizontalHeaderLabels({QStringLiteral("Αρ. καναλιού"), QStringLiteral("Σχόλιο"),
                                     QStringLiteral("Καθυστέρηση ενεργοποίησης"), QStringLiteral("Τέλος")});
    plain->setColumnWidth(0, 40);
    plain->setColumnWidth(1, 250);
    table.horizontalHeader()->resizeSection(2, 120);
    QVERIFY2(table.columnWidth(0) >= textWidth(table, 0), qPrintable(QString::number(table.columnWidth(0))));
    QCOMPARE(table.columnWidth(1), 250);   // wide enough: as written
    QVERIFY(table.columnWidth(2) >= textWidth(table, 2));

    // A label set after the width.
    plain->setColumnWidth(1, 80);
    QCOMPARE(table.columnWidth(1), 80);
    table.setHorizontalHeaderItem(1, new QTableWidgetItem(QStringLiteral("Retardo de protección del canal")));
    QVERIFY(table.columnWidth(1) >= textWidth(table, 1));

    // The user's drag is the user's.
    QHeaderView *header = table.horizontalHeader();
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(2, header->height() / 2));
    header->resizeSection(2, 40);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(2, header->height() / 2));
    QCOMPARE(table.columnWidth(2), 40);
}

// The stretched last column keeps its header text whole when the others
// leave too little room (the table scrolls), and stretches again once the
// table is wide enough.
void TestSortTable::lastHeaderStopsStretchingWithoutRoom()
{
    SortTableWidget table(2, 3);
    table.setHorizontalHeaderLabels({QStringLiteral("Αρ. περιοχής"), QStringLiteral("Σχόλιο"),
                                     QStringLiteral("Πλήθος καναλιών της περιοχής")});
    table.setColumnWidth(0, 150);
    table.setColumnWidth(1, 250);
    table.resize(420, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QTRY_VERIFY(table.columnWidth(2) >= textWidth(table, 2));
    QVERIFY(table.horizontalScrollBar()->maximum() > 0);

    table.resize(1200, 200);
    QTRY_VERIFY(table.horizontalHeader()->stretchLastSection());
    QTRY_COMPARE(table.horizontalHeader()->length(), table.viewport()->width());
}

QTEST_MAIN(TestSortTable)
#include "tst_sorttable.moc"
