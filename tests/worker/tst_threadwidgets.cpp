// The thread-safe widgets: setters called by worker code are applied in the
// GUI thread, in call order, never in the worker; rows the worker inserted
// are seen by its own reads at once; the line edit's byte limit cuts whole
// characters; the slider jumps to the clicked place.
#include "FakeBusLink.h"
#include "TestApp.h"
#include "app/startup/Startup.h"

#include "core/bus/BusTimeouts.h"
#include "core/Globals.h"
#include "core/tasks/MyDialog.h"
#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadDateEdit.h"
#include "core/widgets/ThreadGroupBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadListWidget.h"
#include "core/widgets/ThreadProgressBar.h"
#include "core/widgets/ThreadPushButton.h"
#include "core/widgets/ThreadRadioButton.h"
#include "core/widgets/ThreadSlider.h"
#include "core/widgets/ThreadSpinBox.h"
#include "core/widgets/ThreadTableWidget.h"
#include "core/widgets/ThreadTextEdit.h"
#include "core/widgets/ThreadTimeEdit.h"

#include <QPointer>
#include <QSemaphore>
#include <QVBoxLayout>
#include <QtTest>

#include <atomic>
#include <functional>

namespace {

// A page whose task is a function the test gives it.
class FnPage : public MyDialog
{
public:
    std::function<void()> work;
    void threadWork() override
    {
        if (work)
            work();
    }
};

} // namespace

class TestThreadWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void workerSettersApplyInGuiThreadInOrder();
    void guiThreadSettersApplyAtOnce();
    void workerInsertedRowSeenAtOnce();
    void workerReadsBackWhatItSet();
    void stopDuringLongFillEndsWithinOneBusTry();
    void lineEditByteLimit_data();
    void lineEditByteLimit();
    void lineEditCutFromWorker();
    void sliderClick_data();
    void sliderClick();
    void slotsInvokableByName();
};

void TestThreadWidgets::initTestCase()
{
    voqtest::startCore();
}

void TestThreadWidgets::cleanupTestCase()
{
    shutDown();
}

void TestThreadWidgets::workerSettersApplyInGuiThreadInOrder()
{
    FnPage page;
    auto *layout = new QVBoxLayout(&page);
    auto *check = new ThreadCheckBox(QStringLiteral("lock"), &page);
    auto *combo = new ThreadComboBox(&page);
    auto *date = new ThreadDateEdit(&page);
    auto *group = new ThreadGroupBox(QStringLiteral("old"), &page);
    auto *label = new ThreadLabel(&page);
    auto *line = new ThreadLineEdit(&page);
    auto *list = new ThreadListWidget(&page);
    auto *progress = new ThreadProgressBar(&page);
    auto *button = new ThreadPushButton(QStringLiteral("Save"), &page);
    auto *radio = new ThreadRadioButton(QStringLiteral("On"), &page);
    auto *slider = new ThreadSlider(Qt::Horizontal, &page);
    auto *spin = new ThreadSpinBox(&page);
    auto *table = new ThreadTableWidget(0, 2, &page);
    auto *text = new ThreadTextEdit(&page);
    auto *time = new ThreadTimeEdit(&page);
    for (QWidget *w : std::initializer_list<QWidget *>{check, combo, date, group, label, line, list, progress, button,
                                                        radio, slider, spin, table, text, time})
        layout->addWidget(w);
    spin->setRange(0, 100);
    progress->setRange(0, 100);
    page.show();

    // Every change the GUI sees is logged with the thread it happened in.
    QStringList log;
    bool allInGui = true;
    auto note = [&](const QString &entry) {
        allInGui = allInGui && QThread::currentThread() == qApp->thread();
        log << entry;
    };
    connect(check, &QCheckBox::toggled, &page, [&](bool b) { note(QStringLiteral("check %1").arg(b)); });
    connect(line, &QLineEdit::textChanged, &page, [&](const QString &t) { note("line " + t); });
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), &page,
            [&](int i) { note(QStringLiteral("combo %1").arg(i)); });
    connect(slider, &QSlider::valueChanged, &page, [&](int v) { note(QStringLiteral("slider %1").arg(v)); });
    connect(slider, &QSlider::rangeChanged, &page, [&](int a, int b) { note(QStringLiteral("range %1-%2").arg(a).arg(b)); });
    connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), &page, [&](int v) { note(QStringLiteral("spin %1").arg(v)); });
    connect(radio, &QRadioButton::toggled, &page, [&](bool b) { note(QStringLiteral("radio %1").arg(b)); });
    connect(progress, &QProgressBar::valueChanged, &page, [&](int v) { note(QStringLiteral("progress %1").arg(v)); });
    connect(date, &QDateEdit::dateChanged, &page, [&](const QDate &d) { note("date " + d.toString(Qt::ISODate)); });
    connect(time, &QTimeEdit::timeChanged, &page, [&](const QTime &t) { note("time " + t.toString(Qt::ISODate)); });
    connect(text, &QTextEdit::textChanged, &page, [&] { note("text " + text->toPlainText()); });

    // Widgets are made in the GUI thread; the worker only hands them over.
    auto *cellLabel = new QLabel(QStringLiteral("cell widget"));
    QPointer<QLabel> doomedLabel = new QLabel(QStringLiteral("removed"));
    QSemaphore workerDone;
    std::atomic<bool> untouchedInWorker{true};
    page.work = [&] {
        check->setChecked(true);
        line->setText(QStringLiteral("first"));
        check->setChecked(false);
        combo->addItems({QStringLiteral("A"), QStringLiteral("B")});
        combo->addItem(QStringLiteral("C"), 42);
        combo->setCurrentIndex(2);
        combo->removeItem(0);
        line->setText(QStringLiteral("second"));
        slider->setRange(0, 255);
        slider->setValue(200);
        spin->setValue(33);
        radio->setChecked(true);
        radio->setText(QStringLiteral("Off"));
        radio->setPalette(redPalette);
        progress->setValue(50);
        date->setDate(QDate(2024, 2, 29));
        time->setTime(QTime(12, 34, 56));
        text->setPlainText(QStringLiteral("log"));
        text->append(QStringLiteral("more"));
        text->clear();
        text->append(QStringLiteral("end"));
        group->setTitle(QStringLiteral("new"));
        label->setText(QStringLiteral("<b>1.05</b>"));
        label->setPalette(greenPalette);
        button->setStyleSheet(QStringLiteral("color: red"));
        list->insertItem(0, new QListWidgetItem(QStringLiteral("item")));
        table->insertRow(0);
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("cell")));
        table->setItemText(0, 1, QStringLiteral("second cell"));
        table->selectRow(0);
        table->setRowCount(3);
        table->setCellWidget(1, 0, cellLabel);
        table->removeRow(2);
        table->setCellWidget(1, 1, doomedLabel);
        table->removeCellWidget(1, 1);
        list->clear();
        list->insertItem(0, new QListWidgetItem(QStringLiteral("after clear")));
        combo->clear();
        combo->addItem(QStringLiteral("only"));
        spin->setEnabled(false);
        label->hide();
        group->setVisible(false);
        // The GUI thread is blocked: nothing may have changed yet.
        untouchedInWorker = !check->QCheckBox::isChecked() && line->QLineEdit::text().isEmpty()
            && combo->QComboBox::count() == 0 && slider->QSlider::value() == 0 && spin->QSpinBox::value() == 0
            && !radio->QRadioButton::isChecked() && progress->QProgressBar::value() == -1
            && group->QGroupBox::title() == QStringLiteral("old") && label->QLabel::text().isEmpty()
            && list->QListWidget::count() == 0 && spin->isEnabled() && !label->isHidden()
            && text->QTextEdit::toPlainText().isEmpty() && table->QTableWidget::rowCount() == 0;
        workerDone.release();
    };
    page.threadStart(false);
    workerDone.acquire(); // the GUI thread waits here while the worker calls the setters
    QVERIFY(untouchedInWorker);
    QTRY_VERIFY(!page.threadRunning());

    QVERIFY(allInGui);
    const QStringList expected = {
        "check 1", "line first", "check 0", "combo 0", "combo 2", "combo 1", "line second",
        "range 0-255", "slider 200", "spin 33", "radio 1", "progress 50", "date 2024-02-29", "time 12:34:56",
        "text log", "text log\nmore", "text ", "text end", "combo -1", "combo 0",
    };
    QCOMPARE(log, expected);

    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->currentText(), QStringLiteral("only"));
    QCOMPARE(radio->text(), QStringLiteral("Off"));
    QCOMPARE(radio->palette().color(QPalette::WindowText), redPalette.color(QPalette::WindowText));
    QCOMPARE(group->title(), QStringLiteral("new"));
    QCOMPARE(label->text(), QStringLiteral("<b>1.05</b>"));
    QCOMPARE(label->textFormat(), Qt::AutoText);
    QCOMPARE(label->palette().color(QPalette::WindowText), greenPalette.color(QPalette::WindowText));
    QCOMPARE(button->styleSheet(), QStringLiteral("color: red"));
    QVERIFY(!spin->isEnabled());
    QVERIFY(label->isHidden());
    QVERIFY(group->isHidden());
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("after clear"));
    QCOMPARE(table->QTableWidget::rowCount(), 2);
    QCOMPARE(table->cellWidget(1, 0), cellLabel);
    QVERIFY(!table->cellWidget(1, 1));
    QTRY_VERIFY(doomedLabel.isNull()); // the table deleted the removed widget
    QCOMPARE(text->toPlainText(), QStringLiteral("end"));
    QCOMPARE(table->QTableWidget::item(0, 0)->text(), QStringLiteral("cell"));
    QCOMPARE(table->QTableWidget::item(0, 1)->text(), QStringLiteral("second cell"));
    QCOMPARE(table->selectedRows(), QList<int>{0});
}

void TestThreadWidgets::guiThreadSettersApplyAtOnce()
{
    QVERIFY(!gl_thread.isRunning());
    ThreadCheckBox check;
    check.setChecked(true);
    QVERIFY(check.isChecked());
    ThreadTableWidget table(0, 1);
    table.insertRow(0);
    table.setRowCount(3);
    QCOMPARE(table.rowCount(), 3);
    table.removeRow(0);
    QCOMPARE(table.rowCount(), 2);
    auto *cellWidget = new QLabel(QStringLiteral("w"));
    table.setCellWidget(1, 0, cellWidget);
    QCOMPARE(table.cellWidget(1, 0), cellWidget);
    table.removeCellWidget(1, 0);
    QVERIFY(!table.cellWidget(1, 0));
    ThreadListWidget list;
    list.insertItem(0, new QListWidgetItem(QStringLiteral("x")));
    list.clear();
    QCOMPARE(list.count(), 0);
    ThreadTextEdit text;
    text.setPlainText(QStringLiteral("x"));
    text.clear();
    QVERIFY(text.toPlainText().isEmpty());
    ThreadComboBox combo;
    combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
    combo.setCurrentIndex(-1);
    QCOMPARE(combo.currentIndex(), -1);
    combo.clear();
    QCOMPARE(combo.count(), 0);
    QCOMPARE(combo.minimumWidth(), 100);
    // A table control is a sortable table.
    QVERIFY(qobject_cast<SortTableWidget *>(&table));
}

void TestThreadWidgets::workerInsertedRowSeenAtOnce()
{
    FnPage page;
    auto *table = new ThreadTableWidget(1, 2, &page);
    std::atomic<int> afterInsert{-1};
    std::atomic<int> afterAppend{-1};
    QString appendedText;
    page.work = [&] {
        // Keep the GUI thread busy first: the reads must not depend on it.
        QMetaObject::invokeMethod(&page, [] { QThread::msleep(60); }, Qt::QueuedConnection);
        table->insertRow(0);
        afterInsert = table->rowCount();
        table->appendRow({QStringLiteral("x"), QStringLiteral("y")});
        afterAppend = table->rowCount();
        if (QTableWidgetItem *item = table->item(2, 1))
            appendedText = item->text();
    };
    page.threadStart(false);
    QTRY_VERIFY(!page.threadRunning());
    QCOMPARE(afterInsert.load(), 2);
    QCOMPARE(afterAppend.load(), 3);
    QCOMPARE(appendedText, QStringLiteral("y"));
}

// Worker code sets and reads back every kind of thread-safe widget, with no
// sleep in between, while the GUI thread is blocked: each read gives what
// the calls before it leave, and once the GUI thread has applied the
// changes the widgets hold the values the worker read last.
void TestThreadWidgets::workerReadsBackWhatItSet()
{
    FnPage page;
    auto *check = new ThreadCheckBox(QStringLiteral("lock"), &page);
    auto *combo = new ThreadComboBox(&page);
    auto *date = new ThreadDateEdit(QDate(2020, 1, 1), &page);
    auto *group = new ThreadGroupBox(QStringLiteral("old"), &page);
    auto *label = new ThreadLabel(QStringLiteral("old"), &page);
    auto *line = new ThreadLineEdit(&page);
    line->setMaxLength(20);
    auto *list = new ThreadListWidget(&page);
    auto *progress = new ThreadProgressBar(&page);
    progress->setRange(0, 100);
    auto *button = new ThreadPushButton(QStringLiteral("Save"), &page);
    auto *radio = new ThreadRadioButton(QStringLiteral("On"), &page);
    auto *radioOff = new ThreadRadioButton(QStringLiteral("Off"), &page);
    auto *lone = new ThreadRadioButton(QStringLiteral("alone"), new QWidget(&page));
    auto *slider = new ThreadSlider(Qt::Horizontal, &page);
    auto *spin = new ThreadSpinBox(&page);
    spin->setRange(0, 100);
    auto *table = new ThreadTableWidget(0, 2, &page);
    auto *text = new ThreadTextEdit(&page);
    auto *time = new ThreadTimeEdit(&page);

    const QString han = QString::fromUtf8("\xe4\xb8\xad");
    auto *first = new QListWidgetItem(QStringLiteral("first"));
    auto *second = new QListWidgetItem(QStringLiteral("second"));
    auto *cell = new QTableWidgetItem(QStringLiteral("cell"));
    QStringList got;
    QSemaphore workerDone;
    page.work = [&] {
        auto note = [&](const QString &entry) { got << entry; };
        check->setChecked(true);
        note(QStringLiteral("check %1").arg(check->isChecked()));
        check->setChecked(false);
        note(QStringLiteral("check %1").arg(check->isChecked()));

        combo->addItems({QStringLiteral("A"), QStringLiteral("B")});
        note(QStringLiteral("combo %1 %2 %3").arg(combo->count()).arg(combo->currentIndex()).arg(combo->currentText()));
        combo->addItem(QStringLiteral("C"), 42);
        combo->setCurrentIndex(2);
        note(QStringLiteral("combo %1 %2 %3 %4").arg(combo->count()).arg(combo->currentIndex()).arg(combo->currentText())
                 .arg(combo->currentData().toInt()));
        combo->removeItem(0);
        note(QStringLiteral("combo %1 %2 %3").arg(combo->count()).arg(combo->currentIndex()).arg(combo->itemText(0)));
        combo->removeItem(1);
        note(QStringLiteral("combo %1 %2 %3").arg(combo->count()).arg(combo->currentIndex()).arg(combo->currentText()));
        combo->setCurrentIndex(5);
        note(QStringLiteral("combo %1").arg(combo->currentIndex()));
        combo->clear();
        combo->addItem(QStringLiteral("only"));
        note(QStringLiteral("combo %1 %2 %3").arg(combo->count()).arg(combo->currentIndex()).arg(combo->currentText()));

        date->setDate(QDate(2024, 2, 29));
        date->setDate(QDate());
        note("date " + date->date().toString(Qt::ISODate));
        time->setTime(QTime(12, 34, 56));
        note("time " + time->time().toString(Qt::ISODate));
        group->setTitle(QStringLiteral("new"));
        note("group " + group->title());
        label->setText(QStringLiteral("1.05"));
        note("label " + label->text());
        label->setImage(QImage(4, 4, QImage::Format_RGB32));
        note("label " + label->text() + "|");
        label->setText(QStringLiteral("V2.05"));
        note("label " + label->text());

        line->setText(QStringLiteral("first"));
        note("line " + line->text());
        line->setText(han.repeated(8));
        note(QStringLiteral("line %1").arg(line->text() == han.repeated(6)));

        list->insertItem(0, first);
        list->insertItem(7, second);
        note(QStringLiteral("list %1 %2 %3").arg(list->count()).arg(list->item(0)->text()).arg(list->item(1)->text()));
        list->clear();
        note(QStringLiteral("list %1").arg(list->count()));
        list->insertItem(0, new QListWidgetItem(QStringLiteral("after clear")));
        note(QStringLiteral("list %1 %2").arg(list->count()).arg(list->item(0)->text()));

        progress->setValue(50);
        progress->setValue(101);
        note(QStringLiteral("progress %1").arg(progress->value()));
        progress->setValue(100);
        note(QStringLiteral("progress %1").arg(progress->value()));
        button->setStyleSheet(QStringLiteral("color: red"));
        note("button " + button->styleSheet());

        radio->setChecked(true);
        note(QStringLiteral("radio %1").arg(radio->isChecked()));
        radio->setChecked(false); // the checked button of its set stays checked
        radio->setText(QStringLiteral("Off"));
        note(QStringLiteral("radio %1 %2").arg(radio->isChecked()).arg(radio->text()));
        lone->setChecked(true);
        lone->setChecked(false); // no set: it may be unchecked
        note(QStringLiteral("lone %1").arg(lone->isChecked()));

        slider->setRange(0, 255);
        slider->setValue(256);
        note(QStringLiteral("slider %1 %2-%3").arg(slider->value()).arg(slider->minimum()).arg(slider->maximum()));
        slider->setValue(-1);
        note(QStringLiteral("slider %1").arg(slider->value()));
        slider->setValue(200);
        slider->setRange(10, 100);
        note(QStringLiteral("slider %1 %2-%3").arg(slider->value()).arg(slider->minimum()).arg(slider->maximum()));

        spin->setValue(33);
        note(QStringLiteral("spin %1").arg(spin->value()));
        spin->setValue(101);
        note(QStringLiteral("spin %1").arg(spin->value()));
        spin->setValue(-1);
        note(QStringLiteral("spin %1").arg(spin->value()));

        table->insertRow(0);
        table->setItem(0, 0, cell);
        table->setItemText(0, 1, QStringLiteral("made"));
        note(QStringLiteral("table %1 %2 %3").arg(table->rowCount()).arg(table->item(0, 0)->text()).arg(table->item(0, 1)->text()));
        table->appendRow({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("beyond")});
        table->setItemText(1, 0, QStringLiteral("x2"));
        note(QStringLiteral("table %1 %2").arg(table->rowCount()).arg(table->item(1, 1)->text()));
        table->insertRow(3); // beyond the end: nothing
        table->setRowCount(4);
        table->removeRow(0);
        note(QStringLiteral("table %1 %2 %3").arg(table->rowCount()).arg(table->item(0, 1)->text()).arg(table->item(2, 0) == nullptr));
        table->setRowCount(0);
        note(QStringLiteral("table %1").arg(table->rowCount()));
        table->setRowCount(2);
        table->setItemText(1, 1, QStringLiteral("last"));
        note(QStringLiteral("table %1 %2 %3").arg(table->rowCount()).arg(table->item(0, 0) == nullptr).arg(table->item(1, 1)->text()));

        text->setPlainText(QStringLiteral("log"));
        text->append(QStringLiteral("more"));
        note("text " + text->toPlainText());
        text->clear();
        note("text " + text->toPlainText() + "|");
        text->append(QStringLiteral("end"));
        note("text " + text->toPlainText());
        workerDone.release();
    };
    page.threadStart(false);
    // The GUI thread applies nothing until the worker has read everything.
    QVERIFY(workerDone.tryAcquire(1, 10000));
    const QStringList expected = {
        "check 1", "check 0",
        "combo 2 0 A", "combo 3 2 C 42", "combo 2 1 B", "combo 1 0 B", "combo -1", "combo 1 0 only",
        "date 2024-02-29", "time 12:34:56", "group new", "label 1.05", "label |", "label V2.05",
        "line first", "line 1",
        "list 2 first second", "list 0", "list 1 after clear",
        "progress 50", "progress 100", "button color: red",
        "radio 1", "radio 1 Off", "lone 0",
        "slider 255 0-255", "slider 0", "slider 100 10-100",
        "spin 33", "spin 100", "spin 0",
        "table 1 cell made", "table 2 y", "table 3 y 1", "table 0", "table 2 1 last",
        "text log\nmore", "text |", "text end",
    };
    QCOMPARE(got, expected);

    QTRY_VERIFY(!page.threadRunning());
    // The widgets themselves now hold what the worker read last.
    QVERIFY(!check->QCheckBox::isChecked());
    QCOMPARE(combo->QComboBox::count(), 1);
    QCOMPARE(combo->QComboBox::currentText(), QStringLiteral("only"));
    QCOMPARE(date->QDateEdit::date(), QDate(2024, 2, 29));
    QCOMPARE(time->QTimeEdit::time(), QTime(12, 34, 56));
    QCOMPARE(group->QGroupBox::title(), QStringLiteral("new"));
    QCOMPARE(label->QLabel::text(), QStringLiteral("V2.05"));
    QCOMPARE(line->QLineEdit::text(), han.repeated(6));
    QCOMPARE(list->QListWidget::count(), 1);
    QCOMPARE(progress->QProgressBar::value(), 100);
    QCOMPARE(button->QPushButton::styleSheet(), QStringLiteral("color: red"));
    QVERIFY(radio->QRadioButton::isChecked());
    QCOMPARE(radio->QRadioButton::text(), QStringLiteral("Off"));
    QVERIFY(!radioOff->QRadioButton::isChecked());
    QVERIFY(!lone->QRadioButton::isChecked());
    QCOMPARE(slider->QSlider::value(), 100);
    QCOMPARE(slider->QSlider::minimum(), 10);
    QCOMPARE(spin->QSpinBox::value(), 0);
    QCOMPARE(table->QTableWidget::rowCount(), 2);
    QVERIFY(!table->QTableWidget::item(0, 0));
    QCOMPARE(table->QTableWidget::item(1, 1)->text(), QStringLiteral("last"));
    QCOMPARE(text->QTextEdit::toPlainText(), QStringLiteral("end"));
}

// A task that fills a long table between bus requests is stopped while it
// fills: the stop ends it before one try of its next request could have
// passed (the fill itself never waits).
void TestThreadWidgets::stopDuringLongFillEndsWithinOneBusTry()
{
    const double scale = BroadcastSocket::timeoutScale();
    BroadcastSocket::setTimeoutScale(1.0);
    gl_socket.setId(1, 254);
    voqtest::FakeBusLink bus;
    bus.addDevice(1, 20, 428); // answers nothing: every try runs to its time-out
    FnPage page;
    auto *table = new ThreadTableWidget(0, 6, &page);
    auto *modes = new ThreadComboBox(&page);
    QSemaphore filling;
    std::atomic<int> requestsAfterStop{0};
    std::atomic<bool> ended{false};
    page.work = [&] {
        for (int round = 0; round < 100; ++round) {
            for (int r = 0; r < 255; ++r) {
                const int row = table->rowCount();
                table->insertRow(row);
                for (int c = 0; c < 6; ++c) {
                    table->setItemText(row, c, QStringLiteral("%1.%2").arg(r).arg(c));
                    modes->addItem(QStringLiteral("%1").arg(c));
                }
                table->selectRow(row);
                if (round == 0 && r == 10)
                    filling.release();
            }
            unsigned char none = 0;
            const bool stopping = TaskHost::stopRequested();
            const bool answered = gl_socket.getCmdResult(11, 0xEFFD, 1, 20, &none, 0, 0, 1, BusTimeout::Standard, 0xFFFFFFFF);
            if (stopping)
                ++requestsAfterStop;
            if (!answered && TaskHost::stopRequested())
                break;
        }
        ended = true;
    };
    page.threadStart(false);
    QVERIFY(filling.tryAcquire(1, 10000));
    QElapsedTimer clock;
    clock.start();
    page.threadStop(); // returns once the task has ended
    const qint64 ms = clock.elapsed();
    QVERIFY(ended);
    QVERIFY(!page.threadRunning());
    QVERIFY2(ms < qint64(BusTimeout::Standard), qPrintable(QStringLiteral("%1 ms").arg(ms)));
    QVERIFY(requestsAfterStop <= 1);
    BroadcastSocket::setTimeoutScale(scale);
}

void TestThreadWidgets::lineEditByteLimit_data()
{
    const QString han = QString::fromUtf8("\xe4\xb8\xad");     // three UTF-8 bytes
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80"); // four bytes, two UTF-16 units
    const QString e = QString::fromUtf8("\xc3\xa9");           // two bytes
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ascii within") << 20 << QString(20, 'a') << QString(20, 'a');
    QTest::newRow("ascii over") << 20 << QString("abcdefghijklmnopqrstuvwxy") << QString("abcdefghijklmnopqrst");
    QTest::newRow("three-byte 8 of 20") << 20 << han.repeated(8) << han.repeated(6);
    QTest::newRow("three-byte 10 of 20") << 20 << han.repeated(10) << han.repeated(6);
    QTest::newRow("two-byte") << 5 << e.repeated(3) << e.repeated(2);
    QTest::newRow("emoji does not fit") << 10 << ("abcdefgh" + emoji) << QString("abcdefgh");
    QTest::newRow("emoji fits exactly") << 11 << ("abcdefg" + emoji + "x") << ("abcdefg" + emoji);
    QTest::newRow("emojis") << 12 << ("ab" + emoji.repeated(3)) << ("ab" + emoji.repeated(2));
    QTest::newRow("pair split by unit limit") << 9 << ("abcdefgh" + emoji) << QString("abcdefgh");
    QTest::newRow("no limit") << -1 << han.repeated(30) << han.repeated(30);
}

void TestThreadWidgets::lineEditByteLimit()
{
    QFETCH(int, maxLength);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    ThreadLineEdit edit;
    edit.setMaxLength(maxLength);
    edit.setText(input);
    QCOMPARE(edit.text(), expected);
    // Never half a character: the text survives a UTF-8 round trip.
    QCOMPARE(QString::fromUtf8(edit.text().toUtf8()), edit.text());
    if (maxLength > 0)
        QVERIFY(edit.text().toUtf8().size() <= maxLength);

    // Typing goes through the same guard.
    ThreadLineEdit typed;
    typed.setMaxLength(maxLength);
    typed.show();
    for (int i = 0; i < input.size();) {
        const int units = input.at(i).isHighSurrogate() && i + 1 < input.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, &typed, Qt::Key_unknown, input.mid(i, units), Qt::NoModifier);
        i += units;
    }
    QCOMPARE(typed.text(), expected);

    // Worker code reading the edit back gets the text as the edit keeps it,
    // before the GUI thread has applied it.
    FnPage page;
    auto *fromWorker = new ThreadLineEdit(&page);
    fromWorker->setMaxLength(maxLength);
    QString readBack;
    QSemaphore workerDone;
    page.work = [&] {
        fromWorker->setText(input);
        readBack = fromWorker->text();
        workerDone.release();
    };
    page.threadStart(false);
    QVERIFY(workerDone.tryAcquire(1, 10000));
    QCOMPARE(readBack, expected);
    QTRY_VERIFY(!page.threadRunning());
    QCOMPARE(fromWorker->QLineEdit::text(), expected);
}

void TestThreadWidgets::lineEditCutFromWorker()
{
    FnPage page;
    auto *edit = new ThreadLineEdit(&page);
    edit->setMaxLength(20);
    const QString han = QString::fromUtf8("\xe4\xb8\xad");
    page.work = [&] { edit->setText(han.repeated(8)); };
    page.threadStart(false);
    QTRY_VERIFY(!page.threadRunning());
    QCOMPARE(edit->text(), han.repeated(6));
}

void TestThreadWidgets::sliderClick_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expected");
    QTest::newRow("quarter") << 100 << 0 << 100 << 25 << 25;
    QTest::newRow("end of 101 px, 0..255") << 101 << 0 << 255 << 100 << 252;
    QTest::newRow("left edge") << 100 << 0 << 100 << 0 << 0;
    QTest::newRow("negative range") << 200 << -100 << 100 << 50 << -50;
    QTest::newRow("half rounds up") << 4 << 0 << 1 << 2 << 1;
    QTest::newRow("negative half rounds away from zero") << 2 << -1 << 0 << 1 << -1;
}

void TestThreadWidgets::sliderClick()
{
    QFETCH(int, width);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, x);
    QFETCH(int, expected);
    QCOMPARE(ThreadSlider::valueAt(minimum, maximum, x, width), expected);

    if (width < 50)
        return; // too narrow for a real click on the groove
    ThreadSlider slider(Qt::Horizontal);
    slider.setRange(minimum, maximum);
    slider.setFixedSize(width, 24);
    slider.show();
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(x, 12));
    QCOMPARE(slider.value(), expected);
}

void TestThreadWidgets::slotsInvokableByName()
{
    ThreadCheckBox check;
    QVERIFY(QMetaObject::invokeMethod(&check, "slotSetChecked", Q_ARG(bool, true)));
    QVERIFY(check.isChecked());
    ThreadSpinBox spin;
    QVERIFY(QMetaObject::invokeMethod(&spin, "slotSetValue", Q_ARG(int, 7)));
    QCOMPARE(spin.value(), 7);
    ThreadTableWidget table(0, 1);
    QVERIFY(QMetaObject::invokeMethod(&table, "slotInsertRow", Q_ARG(int, 0)));
    QCOMPARE(table.rowCount(), 1);
    // The time edit's enabling and visibility are not forwarded.
    QCOMPARE(ThreadTimeEdit::staticMetaObject.indexOfMethod("slotSetVisible(bool)"), -1);
    QVERIFY(ThreadLabel::staticMetaObject.indexOfMethod("slotSetVisible(bool)") >= 0);
}

QTEST_MAIN(TestThreadWidgets)
#include "tst_threadwidgets.moc"
