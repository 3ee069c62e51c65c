// The multi-editor table: each editor kind opens from its cell text, corrects
// what is typed, reports with its column and writes back with the unit
// suffix; getItemText reads the bare value; worker-thread changes arrive in
// the GUI thread.
#include "controls/MultiListCtrl.h"
#include "controls/SceneHSLCtrl.h"
#include "controls/SceneTemperatureCtrl.h"
#include "controls/ScrollBar.h"
#include "controls/TimeCtrl.h"
#include "controls/TimeCtrlEx.h"
#include "core/tasks/Prompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QThread>
#include <QtTest>

namespace {

class RecordingPrompts : public PromptHandler
{
public:
    QStringList warnings;
    QMessageBox::StandardButton warning(QWidget *, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        warnings << title + "|" + text;
        return QMessageBox::Ok;
    }
};

const QString kHan = QString::fromUtf8("\xe4\xb8\xad"); // three bytes in UTF-8

} // namespace

class TestMultiListCtrl : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void numberColumnOpens_data();
    void numberColumnOpens();
    void numberTypedZeroRaisedAtEnd();
    void numberWarningOnTyping();
    void textColumnCutByUtf8Bytes();
    void textColumnOpensWithinBudget();
    void hexList_data();
    void hexList();
    void hexListWarnings();
    void hexListValidator();
    void comboSelectsAndWritesBack();
    void comboByValue();
    void comboEmptyWritesSuffix();
    void scrollBarColumn();
    void timeColumns();
    void sceneColumns_data();
    void sceneColumns();
    void secondEditorForColumnIgnored();
    void outOfRangeIgnored();
    void columnCountLimits_data();
    void columnCountLimits();
    void getItemText_data();
    void getItemText();
    void editorRemovedAndDeleted();
    void handlerClosingItsOwnColumn();
    void tableClearedWhileEditing();
    void destructorWritesBack();
    void workerChangesArriveInGuiThread();

private:
    MultiListCtrl *table = nullptr;
    RecordingPrompts prompts;

    void fill(int row, int column, const QString &text) { table->QTableWidget::setItem(row, column, new QTableWidgetItem(text)); }
    QString cell(int row, int column) { return table->item(row, column)->text(); }
    void setColumn(int column, int min, int max, const QString &suffix = QString(), int maxLength = 0,
                   bool warning = false, bool hexList = false)
    {
        table->setCellWidgetData(column, warning, min, max, suffix, maxLength, ":", 0, 59, 0, 59, 0, 9, hexList);
    }
    template<class T>
    T *editor(int column) { return qobject_cast<T *>(table->cellWidgetData[column].widget); }
    // Types characters as key presses (also those outside ASCII).
    static void keys(QWidget *w, const QString &text)
    {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
        }
    }
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static QStringList texts(const QSignalSpy &spy, int arg = 1)
    {
        QStringList out;
        for (const auto &args : spy)
            out << args.at(arg).toString();
        return out;
    }
};

void TestMultiListCtrl::init()
{
    prompts.warnings.clear();
    Prompts::setHandler(&prompts);
    table = new MultiListCtrl(15);
    table->setColumnCount(8);
    table->setRowCount(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            fill(r, c, QString());
}

void TestMultiListCtrl::cleanup()
{
    delete table;
    table = nullptr;
    Prompts::setHandler(nullptr);
}

void TestMultiListCtrl::numberColumnOpens_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("written");
    QTest::newRow("300(Level) held to 255") << 0 << 255 << "300(Level)" << "255" << "255(Level)";
    QTest::newRow("empty raised to 1") << 1 << 255 << "" << "1" << "1(Level)";
    QTest::newRow("in range kept") << 0 << 255 << "42(Level)" << "42" << "42(Level)";
    QTest::newRow("non-number raised to minimum") << 5 << 10 << "abc" << "5" << "5(Level)";
    QTest::newRow("over-long digits held to maximum") << 0 << 100 << "99999999999(Level)" << "100" << "100(Level)";
}

void TestMultiListCtrl::numberColumnOpens()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, cellText);
    fill(1, 2, cellText);
    setColumn(2, min, max, "(Level)");
    QSignalSpy spy(table, &MultiListCtrl::cellWidgetTextChanged);
    table->createCellWidget(1, 2, MultiListCtrl::WidgetLineEdit);
    QCOMPARE(table->editRow, 1);
    QCOMPARE(table->cellWidgetData[2].type, int(MultiListCtrl::WidgetLineEdit));
    QTEST(editor<QLineEdit>(2)->text(), "opened");
    QCOMPARE(spy.count(), 0); // the start value reports nothing
    QCOMPARE(cell(1, 2), QString()); // only the editor shows the value
    table->destroyFullRow(1);
    QCOMPARE(table->editRow, -1);
    QTEST(cell(1, 2), "written");
    QTEST(table->getItemText(1, 2) + "(Level)", "written");
}

void TestMultiListCtrl::numberTypedZeroRaisedAtEnd()
{
    setColumn(0, 1, 255);
    table->createCellWidget(0, 0, MultiListCtrl::WidgetLineEdit);
    QLineEdit *edit = editor<QLineEdit>(0);
    QCOMPARE(edit->text(), QStringLiteral("1"));
    type(edit, "0");
    QCOMPARE(edit->text(), QStringLiteral("0"));
    QSignalSpy changed(table, &MultiListCtrl::cellWidgetTextChanged);
    QSignalSpy finished(table, &MultiListCtrl::cellWidgetTextEditingFinished);
    emit edit->editingFinished();
    QCOMPARE(edit->text(), QStringLiteral("1"));
    QCOMPARE(texts(changed), (QStringList{"1", "1"}));
    QCOMPARE(texts(finished), QStringList{"1"});
    QCOMPARE(changed.at(0).at(0).toInt(), 0);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
}

void TestMultiListCtrl::numberWarningOnTyping()
{
    setColumn(3, 0, 100, QString(), 0, true);
    table->createCellWidget(0, 3, MultiListCtrl::WidgetLineEdit);
    QSignalSpy changed(table, &MultiListCtrl::cellWidgetTextChanged);
    type(editor<QLineEdit>(3), "150");
    QCOMPARE(editor<QLineEdit>(3)->text(), QStringLiteral("100"));
    QCOMPARE(prompts.warnings, QStringList{"warning|valid number range 0-100"});
    QCOMPARE(texts(changed).last(), QStringLiteral("100"));
    QCOMPARE(changed.last().at(0).toInt(), 3);
    // typing below the minimum is not checked while typing
    setColumn(4, 10, 100);
    table->createCellWidget(0, 4, MultiListCtrl::WidgetLineEdit);
    type(editor<QLineEdit>(4), "5");
    QCOMPARE(editor<QLineEdit>(4)->text(), QStringLiteral("5"));
}

void TestMultiListCtrl::textColumnCutByUtf8Bytes()
{
    setColumn(1, 0, 255, QString(), 20);
    table->createCellWidget(0, 1, MultiListCtrl::WidgetLineEdit);
    QLineEdit *edit = editor<QLineEdit>(1);
    edit->clear();
    QTest::keyClicks(edit, QString(19, 'a'));
    QSignalSpy changed(table, &MultiListCtrl::cellWidgetTextChanged);
    keys(edit, kHan); // would make 22 bytes: removed whole
    QCOMPARE(edit->text(), QString(19, 'a'));
    QVERIFY(!texts(changed).isEmpty());
    QCOMPARE(texts(changed).last(), QString(19, 'a'));
    QTest::keyClicks(edit, "bc");
    QCOMPARE(edit->text(), QString(19, 'a') + "b");
    QVERIFY(prompts.warnings.isEmpty()); // no warning unless asked for
    table->destroyFullRow(0);
    QCOMPARE(cell(0, 1), QString(19, 'a') + "b");

    // with three-byte characters at most six fit into 20 bytes
    setColumn(1, 0, 255, QString(), 20, true);
    table->createCellWidget(0, 1, MultiListCtrl::WidgetLineEdit);
    edit = editor<QLineEdit>(1);
    edit->clear();
    keys(edit, kHan.repeated(7));
    QCOMPARE(edit->text(), kHan.repeated(6));
    QCOMPARE(prompts.warnings, QStringList{"warning|valid utf-8 string length 20"});
}

void TestMultiListCtrl::textColumnOpensWithinBudget()
{
    fill(0, 1, QString(25, 'x') + "(Name)");
    setColumn(1, 0, 255, "(Name)", 20);
    table->createCellWidget(0, 1, MultiListCtrl::WidgetLineEdit);
    QCOMPARE(editor<QLineEdit>(1)->text(), QString(20, 'x'));
    table->destroyFullRow(0);
    fill(0, 1, kHan.repeated(10));
    table->createCellWidget(0, 1, MultiListCtrl::WidgetLineEdit);
    QCOMPARE(editor<QLineEdit>(1)->text(), kHan.repeated(6));
    table->destroyFullRow(0);
    QCOMPARE(cell(0, 1), kHan.repeated(6) + "(Name)");
}

void TestMultiListCtrl::hexList_data()
{
    // At most three values of 00 to FF. Each row is typed key by key and
    // pasted whole: both must give the same list.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("FF kept") << "01,FF" << "01,FF";
    QTest::newRow("0FF kept") << "0FF" << "0FF";
    QTest::newRow("value above FF cut") << "01,FF,100" << "01,FF,10";
    QTest::newRow("FF0 cut to FF") << "FF0" << "FF";
    QTest::newRow("two values") << "01,02" << "01,02";
    QTest::newRow("three values") << "01,02,03" << "01,02,03";
    QTest::newRow("trailing comma after three stays") << "01,02,03," << "01,02,03,";
    QTest::newRow("fourth value started") << "01,02,03,0" << "01,02,03,";
    QTest::newRow("fourth value") << "01,02,03,04" << "01,02,03,";
    QTest::newRow("trailing comma after four") << "01,02,03,04," << "01,02,03,";
    QTest::newRow("long list") << "01,02,03,04,05,06" << "01,02,03,";
    QTest::newRow("doubled comma removed") << "01,," << "01,";
    QTest::newRow("leading comma removed") << ",01" << "01";
    QTest::newRow("fault in the middle keeps the rest") << "01,100,02" << "01,10,02";
    QTest::newRow("doubled comma in the middle keeps the rest") << "01,,02" << "01,02";
    QTest::newRow("long run of digits") << QString(300, 'F') << "FF";
}

void TestMultiListCtrl::hexList()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    for (const bool byKeys : {true, false}) {
        setColumn(5, 0, 255, QString(), 3, false, true);
        table->createCellWidget(2, 5, MultiListCtrl::WidgetLineEdit);
        table->setValidator(5, "^[A-Fa-f0-9,]+$");
        QLineEdit *edit = editor<QLineEdit>(5);
        edit->clear();
        QSignalSpy changed(table, &MultiListCtrl::cellWidgetTextChanged);
        if (byKeys)
            QTest::keyClicks(edit, typed);
        else
            edit->setText(typed);
        QCOMPARE(edit->text(), result);
        QCOMPARE(texts(changed).last(), result);
        table->destroyFullRow(2);
        QCOMPARE(cell(2, 5), result);
    }
}

void TestMultiListCtrl::hexListWarnings()
{
    setColumn(5, 0, 255, QString(), 3, true, true);
    table->createCellWidget(0, 5, MultiListCtrl::WidgetLineEdit);
    QLineEdit *edit = editor<QLineEdit>(5);
    edit->clear();
    QTest::keyClicks(edit, "01,100");
    QCOMPARE(prompts.warnings, QStringList{"warning|valid hex value 0x00~0xFF"});
    prompts.warnings.clear();
    edit->setText("01,02,03,04");
    QCOMPARE(prompts.warnings, QStringList{"warning|valid utf-8 string length 3"});
    QCOMPARE(edit->text(), QStringLiteral("01,02,03,"));
}

void TestMultiListCtrl::hexListValidator()
{
    setColumn(5, 0, 255, QString(), 3, false, true);
    table->createCellWidget(0, 5, MultiListCtrl::WidgetLineEdit);
    table->setValidator(5, "^[A-Fa-f0-9,]+$");
    QLineEdit *edit = editor<QLineEdit>(5);
    edit->clear();
    QTest::keyClicks(edit, "0g1;x,2");
    QCOMPARE(edit->text(), QStringLiteral("01,2"));
    // no validator on other kinds, nor on a column without an editor
    table->setValidator(6, "^[0-9]+$");
    QCOMPARE(edit->validator() != nullptr, true);
}

void TestMultiListCtrl::comboSelectsAndWritesBack()
{
    fill(1, 0, "Off(Mode)");
    setColumn(0, 0, 0, "(Mode)");
    table->createCellWidget(1, 0, MultiListCtrl::WidgetComboBox);
    QSignalSpy spy(table, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged);
    table->addItems(0, {"On", "Off", "Auto"});
    QCOMPARE(cell(1, 0), QStringLiteral("Off(Mode)")); // not read until the entry is chosen
    table->autoSetCurrentIndex(1, 0);
    QCOMPARE(table->getCurrentIndex(0), 1);
    QCOMPARE(table->getCurrentText(0), QStringLiteral("Off"));
    QCOMPARE(cell(1, 0), QString());
    QCOMPARE(spy.count(), 0);
    editor<QComboBox>(0)->setCurrentIndex(2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(0).at(1).toInt(), 2);
    table->destroyFullRow(1);
    QCOMPARE(cell(1, 0), QStringLiteral("Auto(Mode)"));
    QCOMPARE(table->getCurrentIndex(0), -1);
    QCOMPARE(table->getCurrentText(0), QString());

    // a cell text that is not an entry selects the first without a signal
    fill(2, 0, "Unknown(Mode)");
    table->createCellWidget(2, 0, MultiListCtrl::WidgetComboBox);
    table->addItems(0, {"On", "Off"});
    table->autoSetCurrentIndex(2, 0);
    QCOMPARE(table->getCurrentIndex(0), 0);
    QCOMPARE(spy.count(), 1);
    table->destroyFullRow(2);
    QCOMPARE(cell(2, 0), QStringLiteral("On(Mode)"));
}

void TestMultiListCtrl::comboByValue()
{
    auto *cellItem = new QTableWidgetItem("ignored");
    cellItem->setData(Qt::UserRole, 7);
    table->QTableWidget::setItem(0, 0, cellItem);
    setColumn(0, 0, 0);
    table->createCellWidget(0, 0, MultiListCtrl::WidgetComboBox);
    table->addItems(0, {"Five", "Seven", "Nine"}, {"5", "7"});
    QCOMPARE(editor<QComboBox>(0)->itemData(1, Qt::UserRole).toInt(), 7);
    QVERIFY(!editor<QComboBox>(0)->itemData(2, Qt::UserRole).isValid());
    table->autoSetCurrentIndexExtend(0, 0);
    QCOMPARE(table->getCurrentIndex(0), 1);
    table->destroyFullRow(0);
    QCOMPARE(cell(0, 0), QStringLiteral("Seven"));
}

void TestMultiListCtrl::comboEmptyWritesSuffix()
{
    fill(0, 3, "x(Unit)");
    setColumn(3, 0, 0, "(Unit)");
    table->createCellWidget(0, 3, MultiListCtrl::WidgetComboBox);
    table->autoSetCurrentIndex(0, 3);
    QCOMPARE(table->getCurrentIndex(3), -1);
    table->destroyFullRow(0);
    QCOMPARE(cell(0, 3), QStringLiteral("(Unit)"));
    // combo operations on a column without a combo box do nothing
    setColumn(4, 0, 9);
    table->createCellWidget(0, 4, MultiListCtrl::WidgetLineEdit);
    table->addItems(4, {"a"});
    QCOMPARE(table->getCurrentIndex(4), -1);
    QCOMPARE(table->getCurrentText(4), QString());
}

void TestMultiListCtrl::scrollBarColumn()
{
    fill(0, 2, "300(Second)");
    setColumn(2, 10, 255, "(Second)");
    table->createCellWidget(0, 2, MultiListCtrl::WidgetScrollBar);
    ScrollBar *bar = editor<ScrollBar>(2);
    QCOMPARE(bar->minimum(), 10);
    QCOMPARE(bar->maximum(), 255);
    QCOMPARE(bar->value(), 255);
    QCOMPARE(cell(0, 2), QString());
    QSignalSpy spy(table, &MultiListCtrl::cellWidgetScrollBarValueChanged);
    bar->setValue(40);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QCOMPARE(spy.at(0).at(1).toInt(), 40);
    table->destroyFullRow(0);
    QCOMPARE(cell(0, 2), QStringLiteral("40(Second)"));
    QCOMPARE(table->getItemText(0, 2), QStringLiteral("40"));
}

void TestMultiListCtrl::timeColumns()
{
    fill(0, 1, "75:10(Time)");
    fill(0, 2, "1-2-3");
    table->setCellWidgetData(1, false, 0, 0, "(Time)", 0, ":", 0, 59, 0, 59, 0, 9, false);
    table->setCellWidgetData(2, false, 0, 0, "", 0, "-", 0, 23, 0, 59, 0, 59, false);
    table->createCellWidget(0, 1, MultiListCtrl::WidgetTimeCtrl);
    table->createCellWidget(0, 2, MultiListCtrl::WidgetTimeCtrlEx);
    QCOMPARE(editor<TimeCtrl>(1)->getText(), QStringLiteral("59:10"));
    QCOMPARE(editor<TimeCtrlEx>(2)->getText(), QStringLiteral("1-2-3"));
    int min = 0, max = 0;
    editor<TimeCtrlEx>(2)->getSpinRange(2, min, max);
    QCOMPARE(max, 59);

    QSignalSpy two(table, &MultiListCtrl::cellWidgetTimeCtrlValueChanged);
    QSignalSpy three(table, &MultiListCtrl::cellWidgetTimeCtrlExValueChanged);
    editor<TimeCtrl>(1)->setText("5:30");
    editor<TimeCtrlEx>(2)->setText("1-2-4");
    QCOMPARE(texts(two), (QStringList{"5:10", "5:30"}));
    QCOMPARE(two.at(0).at(0).toInt(), 1);
    QCOMPARE(texts(three), QStringList{"1-2-4"});
    QCOMPARE(three.at(0).at(0).toInt(), 2);
    table->destroyFullRow(0);
    QCOMPARE(cell(0, 1), QStringLiteral("5:30(Time)"));
    QCOMPARE(cell(0, 2), QStringLiteral("1-2-4"));
}

void TestMultiListCtrl::sceneColumns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<QString>("written");
    QTest::newRow("hsl") << int(MultiListCtrl::WidgetSceneHSLCtrl) << "Level:50%;Hue:120;Saturation:240;"
                         << "Level:50%;Hue:120;Saturation:240;";
    QTest::newRow("hsl other form") << int(MultiListCtrl::WidgetSceneHSLCtrl) << "50,120,240"
                                    << "Level:0%;Hue:0;Saturation:0;";
    QTest::newRow("hsl clamped") << int(MultiListCtrl::WidgetSceneHSLCtrl) << "Level:150%;Hue:250;Saturation:9;"
                                 << "Level:100%;Hue:240;Saturation:9;";
    QTest::newRow("temperature steps") << int(MultiListCtrl::WidgetSceneTemperatureCtrl)
                                       << "Level:30%;Temperature:4000(Kelvin);"
                                       << "Level:30%;Temperature:3992(Kelvin);";
    QTest::newRow("temperature other form") << int(MultiListCtrl::WidgetSceneTemperatureCtrl) << "?"
                                            << "Level:0%;Temperature:2700(Kelvin);";
}

void TestMultiListCtrl::sceneColumns()
{
    QFETCH(int, kind);
    QFETCH(QString, cellText);
    fill(1, 6, cellText);
    setColumn(6, 0, 0);
    table->createCellWidget(1, 6, MultiListCtrl::widgetType(kind));
    QCOMPARE(cell(1, 6), QString());
    QCOMPARE(table->cellWidgetData[6].type, kind);
    table->destroyFullRow(1);
    QTEST(cell(1, 6), "written");
}

void TestMultiListCtrl::secondEditorForColumnIgnored()
{
    setColumn(0, 0, 9);
    table->createCellWidget(0, 0, MultiListCtrl::WidgetLineEdit);
    QWidget *first = table->cellWidgetData[0].widget;
    table->createCellWidget(1, 0, MultiListCtrl::WidgetComboBox);
    QCOMPARE(table->cellWidgetData[0].widget, first);
    QCOMPARE(table->cellWidgetData[0].type, int(MultiListCtrl::WidgetLineEdit));
    QVERIFY(!table->cellWidget(1, 0));
    // a kind outside 1..7 builds nothing
    table->createCellWidget(0, 1, MultiListCtrl::widgetType(9));
    QVERIFY(!table->cellWidgetData[1].widget);
}

void TestMultiListCtrl::outOfRangeIgnored()
{
    setColumn(0, 0, 9);
    table->createCellWidget(0, 0, MultiListCtrl::WidgetLineEdit);
    table->createCellWidget(5, 1, MultiListCtrl::WidgetLineEdit);
    table->createCellWidget(0, 15, MultiListCtrl::WidgetLineEdit);
    QVERIFY(!table->cellWidgetData[1].widget);
    QCOMPARE(table->editRow, 0);
    table->destroyFullRow(7);
    table->destroyFullRow(-1);
    QVERIFY(table->cellWidgetData[0].widget);
    QCOMPARE(table->editRow, 0);
}

void TestMultiListCtrl::columnCountLimits_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("count");
    QTest::newRow("0") << 0 << 15;
    QTest::newRow("-3") << -3 << 15;
    QTest::newRow("20") << 20 << 15;
    QTest::newRow("4") << 4 << 4;
}

void TestMultiListCtrl::columnCountLimits()
{
    QFETCH(int, columns);
    MultiListCtrl other(columns);
    QTEST(other.editColumnCount, "count");
    QVERIFY(!other.dynamicSort());
    other.setColumnCount(20);
    other.setRowCount(1);
    other.QTableWidget::setItem(0, 15, new QTableWidgetItem("x"));
    other.createCellWidget(0, 15, MultiListCtrl::WidgetLineEdit);
    QCOMPARE(other.editRow, -1);
    QCOMPARE(other.getItemText(0, 15), QString());
    other.setCellWidgetData(15, true, 1, 2, "s", 0, ":", 0, 1, 0, 1, 0, 1, false); // ignored, no crash
}

void TestMultiListCtrl::getItemText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::newRow("unit") << "30(Second)" << "30";
    QTest::newRow("plain") << "30" << "30";
    QTest::newRow("open only") << "30(Sec" << "30(Sec";
    QTest::newRow("first paren") << "a(b)(c)" << "a";
    QTest::newRow("scene") << "Level:30%;Temperature:3992(Kelvin);" << "Level:30%;Temperature:3992";
}

void TestMultiListCtrl::getItemText()
{
    QFETCH(QString, text);
    fill(2, 7, text);
    QTEST(table->getItemText(2, 7), "value");
    QCOMPARE(table->getItemText(3, 7), QString());
    QCOMPARE(table->getItemText(-1, 7), QString());
}

void TestMultiListCtrl::editorRemovedAndDeleted()
{
    setColumn(0, 0, 9);
    table->createCellWidget(0, 0, MultiListCtrl::WidgetLineEdit);
    QPointer<QWidget> edit = table->cellWidgetData[0].widget;
    QCOMPARE(table->cellWidget(0, 0), edit.data());
    table->destroyColumn(0, 0);
    QCOMPARE(table->editRow, 0); // destroyColumn keeps the edit row
    QVERIFY(!table->cellWidgetData[0].widget);
    QCOMPARE(table->cellWidgetData[0].type, int(MultiListCtrl::WidgetNone));
    QVERIFY(!table->cellWidget(0, 0));
    QTRY_VERIFY(edit.isNull());
    // the column takes a new editor afterwards
    table->createCellWidget(0, 0, MultiListCtrl::WidgetLineEdit);
    QVERIFY(table->cellWidgetData[0].widget);
}

void TestMultiListCtrl::handlerClosingItsOwnColumn()
{
    setColumn(0, 0, 100);
    table->createCellWidget(0, 0, MultiListCtrl::WidgetLineEdit);
    QPointer<QLineEdit> edit = editor<QLineEdit>(0);
    QStringList seen;
    connect(table, &MultiListCtrl::cellWidgetTextChanged, table, [this, &seen](int column, const QString &value) {
        seen << value;
        if (value == QLatin1String("100"))
            table->destroyColumn(0, column); // closes the editor inside its own correction
    });
    type(edit, "500");
    QCOMPARE(seen, (QStringList{"5", "50", "100"}));
    QVERIFY(!table->cellWidgetData[0].widget);
    QCOMPARE(cell(0, 0), QStringLiteral("100"));
    QTRY_VERIFY(edit.isNull());
}

void TestMultiListCtrl::tableClearedWhileEditing()
{
    setColumn(0, 0, 9);
    setColumn(1, 0, 9);
    table->createCellWidget(1, 0, MultiListCtrl::WidgetLineEdit);
    table->createCellWidget(1, 1, MultiListCtrl::WidgetScrollBar);
    table->setRowCount(0);
    QTRY_VERIFY(!table->cellWidgetData[0].widget && !table->cellWidgetData[1].widget);
    table->destroyFullRow(1); // no row: nothing
    table->setRowCount(2);
    table->QTableWidget::setItem(1, 0, new QTableWidgetItem("4"));
    table->createCellWidget(1, 0, MultiListCtrl::WidgetLineEdit);
    QCOMPARE(editor<QLineEdit>(0)->text(), QStringLiteral("4"));
}

void TestMultiListCtrl::destructorWritesBack()
{
    auto *other = new MultiListCtrl(15);
    other->setColumnCount(2);
    other->setRowCount(1);
    other->QTableWidget::setItem(0, 0, new QTableWidgetItem("3(s)"));
    other->QTableWidget::setItem(0, 1, new QTableWidgetItem("Level:1%;Hue:2;Saturation:3;"));
    other->setCellWidgetData(0, false, 0, 9, "(s)", 0, ":", 0, 59, 0, 59, 0, 9, false);
    other->createCellWidget(0, 0, MultiListCtrl::WidgetLineEdit);
    other->createCellWidget(0, 1, MultiListCtrl::WidgetSceneHSLCtrl);
    static_cast<QLineEdit *>(other->cellWidgetData[0].widget)->setText("8");
    QStringList written;
    connect(other->model(), &QAbstractItemModel::dataChanged, this,
            [&written](const QModelIndex &index) { written << index.data().toString(); });
    delete other;
    QCOMPARE(written, (QStringList{"8(s)", "Level:1%;Hue:2;Saturation:3;"}));
}

void TestMultiListCtrl::workerChangesArriveInGuiThread()
{
    QThread *guiThread = QThread::currentThread();
    QList<QThread *> appliedIn;
    const QMetaObject::Connection watch = connect(
        table->model(), &QAbstractItemModel::dataChanged, this,
        [&appliedIn] { appliedIn << QThread::currentThread(); }, Qt::DirectConnection);
    const auto unwatch = qScopeGuard([watch] { QObject::disconnect(watch); });
    QThread *worker = QThread::create([this] {
        table->setItemText(0, 3, "12(Second)");
        table->appendRow({"a", "b", "c", "7(Level)"});
    });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QCOMPARE(table->getItemText(0, 3), QString()); // not applied before the GUI thread runs
    QTRY_COMPARE(table->getItemText(0, 3), QStringLiteral("12"));
    QTRY_COMPARE(table->QTableWidget::rowCount(), 4);
    QCOMPARE(table->getItemText(3, 3), QStringLiteral("7"));
    QVERIFY(!appliedIn.isEmpty());
    for (QThread *t : appliedIn)
        QCOMPARE(t, guiThread);

    // an editor opened on a row filled from the worker reads its value
    setColumn(3, 0, 255, "(Second)");
    table->createCellWidget(0, 3, MultiListCtrl::WidgetLineEdit);
    QCOMPARE(editor<QLineEdit>(3)->text(), QStringLiteral("12"));
}

QTEST_MAIN(TestMultiListCtrl)
#include "tst_multilistctrl.moc"
