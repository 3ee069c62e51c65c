// The editable list table: editors opened by double click with their start
// text corrected, typing corrected per column kind, the minimum put in at the
// end of editing, the close 10 ms later, and validators that accept "".
#include "controls/EditListCtrl.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

const QString kHan = QString::fromUtf8("\xe4\xb8\xad"); // three bytes in UTF-8

struct Column
{
    bool numeric;
    unsigned min;
    unsigned max;
    int maxLength;
    bool hex;
};

} // namespace

Q_DECLARE_METATYPE(Column)

class TestEditListCtrl : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opening_data();
    void opening();
    void typing_data();
    void typing();
    void endOfEditing_data();
    void endOfEditing();
    void validators_data();
    void validators();
    void utf8Remark();
    void closesTenMillisecondsAfterEditing();
    void secondCellOfRowClosesFirst();
    void columnsWithoutSettingsOnlyClose();
    void columnLimits_data();
    void columnLimits();
    void rowRemovedWhileEditing();
    void realDoubleClickOpens();
    void destructorWritesBack();

private:
    EditListCtrl *table = nullptr;

    void fill(int row, int column, const QString &text) { table->QTableWidget::setItem(row, column, new QTableWidgetItem(text)); }
    QString cell(int row, int column) { return table->item(row, column)->text(); }
    void configure(int column, const Column &c)
    {
        table->setCellWidgetData(column, c.numeric, c.min, c.max, c.maxLength, false, c.hex);
    }
    QLineEdit *editor(int column) { return table->cellWidgetData[column].editor; }
    static void keys(QWidget *w, const QString &text)
    {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
        }
    }
};

void TestEditListCtrl::init()
{
    table = new EditListCtrl(15);
    table->setColumnCount(4);
    table->setRowCount(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            fill(r, c, QString("r%1c%2").arg(r).arg(c));
}

void TestEditListCtrl::cleanup()
{
    delete table;
    table = nullptr;
}

void TestEditListCtrl::opening_data()
{
    QTest::addColumn<Column>("column");
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<QString>("opened");
    QTest::newRow("remark over 20 cut") << Column{false, 0, 255, 20, false} << QString(25, 'r') << QString(20, 'r');
    QTest::newRow("remark of wide characters held to 20 bytes")
        << Column{false, 0, 255, 20, false} << kHan.repeated(10) << kHan.repeated(6);
    QTest::newRow("hex FF above F7") << Column{false, 1, 0xF7, 0, true} << "FF" << "F7";
    QTest::newRow("hex 00 below 01") << Column{false, 1, 0xF7, 0, true} << "00" << "01";
    QTest::newRow("hex in range kept") << Column{false, 1, 0xF7, 0, true} << "a5" << "a5";
    QTest::newRow("hex empty") << Column{false, 1, 0xF7, 0, true} << "" << "01";
    QTest::newRow("decimal above") << Column{true, 0, 10, 0, false} << "25" << "10";
    QTest::newRow("decimal below") << Column{true, 5, 10, 0, false} << "2" << "5";
    QTest::newRow("decimal non-number") << Column{false, 1, 255, 0, false} << "ab" << "1";
    QTest::newRow("decimal huge") << Column{false, 0, 2000, 0, false} << "99999999999" << "2000";
    QTest::newRow("unbounded kept") << Column{true, 0, 4294967295u, 0, false} << "4294967299" << "4294967299";
}

void TestEditListCtrl::opening()
{
    QFETCH(Column, column);
    QFETCH(QString, cellText);
    fill(1, 2, cellText);
    configure(2, column);
    QSignalSpy spy(table, &EditListCtrl::listCtrlDataChanged);
    table->cellDoubleClicked(1, 2);
    QCOMPARE(table->editRow, 1);
    QVERIFY(editor(2));
    QCOMPARE(table->cellWidget(1, 2), editor(2));
    QTEST(editor(2)->text(), "opened");
    QCOMPARE(cell(1, 2), QString());
    QCOMPARE(spy.count(), 0);
    table->destroyFullRow(1);
    QTEST(cell(1, 2), "opened");
    QCOMPARE(table->editRow, -1);
    QVERIFY(!editor(2));
}

void TestEditListCtrl::typing_data()
{
    QTest::addColumn<Column>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("remark 21st character dropped") << Column{false, 0, 255, 20, false} << QString(21, 'x') << QString(20, 'x');
    QTest::newRow("decimal 25 held to 10") << Column{false, 0, 10, 0, false} << "25" << "10";
    QTest::newRow("decimal ab stays") << Column{false, 0, 10, 0, false} << "ab" << "ab";
    QTest::newRow("decimal below minimum stays while typing") << Column{false, 5, 10, 0, false} << "3" << "3";
    QTest::newRow("hex fa held to F7") << Column{false, 1, 0xF7, 0, true} << "fa" << "F7";
    QTest::newRow("hex 00 stays while typing") << Column{false, 1, 0xF7, 0, true} << "00" << "00";
    QTest::newRow("hex validator refuses third digit and g") << Column{false, 1, 0xF7, 0, true} << "1g23" << "12";
    QTest::newRow("numeric validator refuses letters") << Column{true, 0, 100, 0, false} << "5x0" << "50";
    QTest::newRow("numeric 101 held to 100") << Column{true, 0, 100, 0, false} << "101" << "100";
    QTest::newRow("32-bit column above 4294967295 stays")
        << Column{true, 0, 4294967295u, 0, false} << "9999999999" << "9999999999";
    QTest::newRow("32-bit column refuses an eleventh digit")
        << Column{true, 0, 4294967295u, 0, false} << "12345678901" << "1234567890";
}

void TestEditListCtrl::typing()
{
    QFETCH(Column, column);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    configure(1, column);
    table->cellDoubleClicked(0, 1);
    QLineEdit *edit = editor(1);
    edit->clear();
    QSignalSpy spy(table, &EditListCtrl::listCtrlDataChanged);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), result);
    QCOMPARE(cell(0, 1), result); // the cell follows every keystroke
    QVERIFY(spy.count() > 0);
    QCOMPARE(spy.last().at(0).toString(), result);
    QCOMPARE(spy.last().at(1).toInt(), 1);
}

void TestEditListCtrl::endOfEditing_data()
{
    QTest::addColumn<Column>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("reported");
    QTest::newRow("decimal 0..10 empty") << Column{false, 0, 10, 0, false} << "" << "0" << true;
    QTest::newRow("decimal 0..10 ab stays") << Column{false, 0, 10, 0, false} << "ab" << "ab" << false;
    QTest::newRow("decimal 1..255 ab") << Column{false, 1, 255, 0, false} << "ab" << "1" << true;
    QTest::newRow("decimal 1..255 empty") << Column{false, 1, 255, 0, false} << "" << "1" << true;
    QTest::newRow("decimal 5..10 below") << Column{false, 5, 10, 0, false} << "3" << "5" << true;
    QTest::newRow("hex empty") << Column{false, 1, 0xF7, 0, true} << "" << "01" << true;
    QTest::newRow("hex below") << Column{false, 2, 0xF7, 0, true} << "01" << "02" << true;
    QTest::newRow("hex fine") << Column{false, 1, 0xF7, 0, true} << "3c" << "3c" << false;
    QTest::newRow("32-bit empty") << Column{true, 0, 4294967295u, 0, false} << "" << "0" << true;
    QTest::newRow("remark empty stays") << Column{false, 0, 255, 20, false} << "" << "" << false;
}

void TestEditListCtrl::endOfEditing()
{
    QFETCH(Column, column);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(bool, reported);
    configure(3, column);
    table->cellDoubleClicked(2, 3);
    editor(3)->setText(text);
    QSignalSpy spy(table, &EditListCtrl::listCtrlDataChanged);
    emit editor(3)->editingFinished();
    QCOMPARE(editor(3)->text(), result);
    QCOMPARE(cell(2, 3), result);
    if (reported) {
        QVERIFY(spy.count() >= 1);
        QCOMPARE(spy.last().at(0).toString(), result);
        QCOMPARE(spy.last().at(1).toInt(), 3);
    } else {
        QCOMPARE(spy.count(), 0);
    }
}

void TestEditListCtrl::validators_data()
{
    QTest::addColumn<Column>("column");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");
    const Column percent{true, 0, 100, 0, false};
    const Column full{true, 0, 4294967295u, 0, false};
    const Column hex{false, 1, 0xF7, 0, true};
    QTest::newRow("percent empty") << percent << "" << int(QValidator::Acceptable);
    QTest::newRow("percent 50") << percent << "50" << int(QValidator::Acceptable);
    QTest::newRow("percent letters") << percent << "ab" << int(QValidator::Invalid);
    QTest::newRow("full empty") << full << "" << int(QValidator::Acceptable);
    QTest::newRow("full ten digits") << full << "9999999999" << int(QValidator::Acceptable);
    QTest::newRow("full eleven digits") << full << "12345678901" << int(QValidator::Invalid);
    QTest::newRow("hex empty") << hex << "" << int(QValidator::Acceptable);
    QTest::newRow("hex two digits") << hex << "aF" << int(QValidator::Acceptable);
    QTest::newRow("hex one digit") << hex << "a" << int(QValidator::Intermediate);
    QTest::newRow("hex three digits") << hex << "abc" << int(QValidator::Invalid);
    QTest::newRow("hex g") << hex << "g" << int(QValidator::Invalid);
}

void TestEditListCtrl::validators()
{
    QFETCH(Column, column);
    QFETCH(QString, input);
    configure(0, column);
    table->cellDoubleClicked(0, 0);
    const QValidator *validator = editor(0)->validator();
    QVERIFY(validator);
    int pos = 0;
    QTEST(int(validator->validate(input, pos)), "state");
    // a text column and a plain decimal column have none
    configure(1, Column{false, 0, 255, 20, false});
    table->createCellWidget(0, 1);
    QVERIFY(!editor(1)->validator());
}

void TestEditListCtrl::utf8Remark()
{
    configure(0, Column{false, 0, 255, 20, false});
    table->cellDoubleClicked(0, 0);
    QLineEdit *edit = editor(0);
    edit->clear();
    keys(edit, kHan.repeated(7));
    QCOMPARE(edit->text(), kHan.repeated(6));
    QCOMPARE(cell(0, 0), kHan.repeated(6));
    keys(edit, "ab");
    QCOMPARE(edit->text(), kHan.repeated(6) + "ab");
    QCOMPARE(edit->text().toUtf8().size(), 20);
}

void TestEditListCtrl::closesTenMillisecondsAfterEditing()
{
    QCOMPARE(table->destroyTimer->parent(), nullptr);
    configure(1, Column{false, 1, 0xF7, 0, true});
    table->cellDoubleClicked(1, 1);
    QPointer<QLineEdit> edit = editor(1);
    edit->clear();
    QTest::keyClicks(edit, "3c");
    QTest::keyClick(edit, Qt::Key_Return);
    // Still open: the close waits for the timer.
    QCOMPARE(table->editRow, 1);
    QVERIFY(table->destroyTimer->isActive());
    QCOMPARE(table->destroyTimer->interval(), 10);
    QCOMPARE(table->cellWidget(1, 1), edit.data());
    QTRY_COMPARE(table->editRow, -1);
    QVERIFY(!table->destroyTimer->isActive()); // acts once
    QVERIFY(!editor(1));
    QVERIFY(!table->cellWidget(1, 1));
    QCOMPARE(cell(1, 1), QStringLiteral("3c"));
    QTRY_VERIFY(edit.isNull());
}

void TestEditListCtrl::secondCellOfRowClosesFirst()
{
    configure(0, Column{false, 0, 255, 20, false});
    configure(2, Column{false, 0, 255, 20, false});
    table->cellDoubleClicked(1, 0);
    editor(0)->setText("first");
    emit editor(0)->editingFinished(); // the close is pending ...
    table->cellDoubleClicked(1, 2);    // ... when the next cell is opened
    QVERIFY(!table->destroyTimer->isActive());
    QCOMPARE(cell(1, 0), QStringLiteral("first"));
    QVERIFY(!editor(0));
    QVERIFY(editor(2));
    QCOMPARE(table->editRow, 1);
    QTest::qWait(30);
    QVERIFY(editor(2)); // the pending close did not take the new editor
    QCOMPARE(table->editRow, 1);
}

void TestEditListCtrl::columnsWithoutSettingsOnlyClose()
{
    configure(0, Column{false, 0, 255, 20, false});
    table->cellDoubleClicked(0, 0);
    editor(0)->setText("kept");
    table->cellDoubleClicked(2, 3);
    QCOMPARE(cell(0, 0), QStringLiteral("kept"));
    QVERIFY(!editor(0));
    QVERIFY(!editor(3));
    QCOMPARE(table->editRow, 2);
    QCOMPARE(cell(2, 3), QStringLiteral("r2c3"));
    table->createCellWidget(0, 0);
    QLineEdit *first = editor(0);
    table->createCellWidget(1, 0); // the column has an editor already
    QCOMPARE(editor(0), first);
    QVERIFY(!table->cellWidget(1, 0));
}

void TestEditListCtrl::columnLimits_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("count");
    QTest::newRow("0") << 0 << 15;
    QTest::newRow("20") << 20 << 15;
    QTest::newRow("3") << 3 << 3;
}

void TestEditListCtrl::columnLimits()
{
    QFETCH(int, columns);
    EditListCtrl other(columns);
    QTEST(other.editColumnCount, "count");
    QVERIFY(!other.dynamicSort());
    other.setColumnCount(17);
    other.setRowCount(1);
    for (int c = 0; c < 17; ++c)
        other.QTableWidget::setItem(0, c, new QTableWidgetItem("5"));
    other.setCellWidgetData(15, false, 0, 9, 0, false, false);
    other.cellDoubleClicked(0, 15);
    QVERIFY(!other.cellWidget(0, 15));
    other.setCellWidgetData(columns == 3 ? 2 : 14, false, 0, 9, 0, false, false);
    other.cellDoubleClicked(0, columns == 3 ? 2 : 14);
    QVERIFY(other.cellWidget(0, columns == 3 ? 2 : 14));
    other.setCellWidgetData(3, false, 0, 9, 0, false, false);
    QCOMPARE(other.cellWidgetData[3].editable, columns != 3);
}

void TestEditListCtrl::rowRemovedWhileEditing()
{
    configure(0, Column{false, 0, 255, 20, false});
    table->cellDoubleClicked(2, 0);
    table->removeRow(2);
    QTRY_VERIFY(!editor(0));
    table->delayDestory(); // no row: nothing to close
    QCOMPARE(table->rowCount(), 2);
    table->cellDoubleClicked(1, 0);
    QVERIFY(editor(0));
    QCOMPARE(editor(0)->text(), QStringLiteral("r1c0"));
}

void TestEditListCtrl::realDoubleClickOpens()
{
    configure(1, Column{true, 0, 100, 0, false});
    table->resize(400, 200);
    table->show();
    QVERIFY(QTest::qWaitForWindowExposed(table));
    const QRect cellRect = table->visualRect(table->model()->index(2, 1));
    // a double click is a press and release followed by the double-click event
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cellRect.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cellRect.center());
    QCOMPARE(table->editRow, 2);
    QVERIFY(editor(1));
    QCOMPARE(table->cellWidget(2, 1), editor(1));
}

void TestEditListCtrl::destructorWritesBack()
{
    auto *other = new EditListCtrl(15);
    other->setColumnCount(1);
    other->setRowCount(1);
    other->QTableWidget::setItem(0, 0, new QTableWidgetItem("7"));
    other->setCellWidgetData(0, true, 0, 10, 0, false, false);
    other->cellDoubleClicked(0, 0);
    {
        // typed without the cell following, so only the close can write it
        QSignalBlocker quiet(other->cellWidgetData[0].editor);
        other->cellWidgetData[0].editor->setText("9");
    }
    QStringList written;
    connect(other->model(), &QAbstractItemModel::dataChanged, this,
            [&written](const QModelIndex &index) { written << index.data().toString(); });
    delete other;
    QCOMPARE(written, QStringList{"9"});
}

QTEST_MAIN(TestEditListCtrl)
#include "tst_editlistctrl.moc"
