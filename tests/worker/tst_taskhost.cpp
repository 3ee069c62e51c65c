// The worker framework of dialogs and main windows: one task at a time on
// gl_thread, stopping other windows' tasks first, stale stops, the
// interruptible wait, the size rule, messages with sounds, the task input
// snapshot and the read-before-save guard.
#include "TestApp.h"
#include "app/startup/Startup.h"
#include "WorkerTestSeams.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Config.h"
#include "core/Globals.h"
#include "core/tasks/MyDialog.h"
#include "core/tasks/MyMainWindow.h"
#include "platform/QProgressIndicator.h"
#include "platform/QtMaterialSnackbar.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QTableWidget>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

enum class Work {
    Immediate,     // return at once
    SleepLong,     // msleep(10 minutes): only an interruption ends it
    Sleep500,      // msleep(500) on the test's clock
    WaitRelease,   // until the test releases it or the task is stopped
};

// Shared by the dialog and the main-window test pages.
struct WorkProbe {
    Work work = Work::Immediate;
    QSemaphore entered;
    QSemaphore release;
    QSemaphore inEventLoop;
    std::atomic<int> runs{0};
    std::atomic<int> seenTask{-1};
    std::atomic<bool> returned{false};
    std::atomic<bool> sawStop{false};
    QString seenInput;
    QObject *loopProbe = nullptr;

    template<typename Host>
    void run(Host *host)
    {
        returned = false;
        sawStop = false;
        ++runs;
        seenTask = host->taskCode.load();
        seenInput = host->taskInput().string(QStringLiteral("name"));
        // An object of the worker thread: a call queued to it runs once the
        // thread idles in its event loop, i.e. after the task reported its end.
        delete loopProbe;
        loopProbe = new QObject;
        entered.release();
        switch (work) {
        case Work::Immediate:
            break;
        case Work::SleepLong:
            TaskHost::interruptibleSleep(600000);
            break;
        case Work::Sleep500:
            TaskHost::interruptibleSleep(500);
            break;
        case Work::WaitRelease:
            while (!release.tryAcquire(1, 5) && !TaskHost::stopRequested()) {
            }
            break;
        }
        sawStop = TaskHost::stopRequested();
        returned = true;
    }

    // Waits until the worker thread has reported the end of the task and
    // idles in its event loop.
    bool waitUntilIdle()
    {
        QObject *probe = loopProbe;
        QSemaphore *done = &inEventLoop;
        QMetaObject::invokeMethod(probe, [done] { done->release(); }, Qt::QueuedConnection);
        return inEventLoop.tryAcquire(1, 10000);
    }
    ~WorkProbe() { delete loopProbe; }
};

class TestPage : public MyDialog
{
public:
    explicit TestPage(QWidget *parent = nullptr)
        : MyDialog(parent)
    {
        button = new QPushButton(QStringLiteral("Read"), this);
        table = new QTableWidget(2, 2, this);
        name = new QLineEdit(this);
    }
    void threadWork() override { probe.run(this); }
    void disableDlgCtrl(bool disable) override
    {
        ownDisableCalls << disable;
        MyDialog::disableDlgCtrl(disable);
    }
    void refresh() override { ++refreshes; }

    QPushButton *button;
    QTableWidget *table;
    QLineEdit *name;
    WorkProbe probe;
    QList<bool> ownDisableCalls;
    int refreshes = 0;
};

class TestWindow : public MyMainWindow
{
public:
    TestWindow()
    {
        button = new QPushButton(QStringLiteral("Search"), this);
        setCentralWidget(button);
    }
    void threadWork() override { probe.run(this); }
    QPushButton *button;
    WorkProbe probe;
};

// A window closed with WA_DeleteOnClose while its task runs. Its own
// member notes, as it is destroyed, whether the task had already returned;
// if not, it ends the task itself so that the probe is not used after it
// is gone.
struct DeletionWitness {
    WorkProbe *probe = nullptr;
    bool *taskRanDuringDeletion = nullptr;
    ~DeletionWitness()
    {
        *taskRanDuringDeletion = !probe->returned.load();
        if (*taskRanDuringDeletion) {
            gl_thread.requestInterruption();
            gl_thread.quit();
            gl_thread.wait();
        }
    }
};

template<typename Window>
class ClosingWindow : public Window
{
public:
    explicit ClosingWindow(bool *taskRanDuringDeletion)
    {
        witness.probe = &this->probe;
        witness.taskRanDuringDeletion = taskRanDuringDeletion;
        this->setAttribute(Qt::WA_DeleteOnClose);
    }
    DeletionWitness witness;
};

bool waitEntered(WorkProbe &p)
{
    return p.entered.tryAcquire(1, 10000);
}

} // namespace

class TestTaskHost : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void taskRunsAndStopsCleanly();
    void secondPageInterruptsAndWaitsForFirst();
    void startWhileRunningStartsOneWorker();
    void staleStopIsIgnored();
    void mainWindowAndPageStopEachOther();
    void hubStopOfIdleWindowOnlyStopsSpinner();
    void busyIndicatorShownOverTheWindow();
    void deletingRunningPageWaitsForWork();
    void closingDeleteOnCloseWindowEndsTaskFirst_data();
    void closingDeleteOnCloseWindowEndsTaskFirst();
    void msleepFollowsClockAndEndsOnInterruption();
    void msleepOutsideWorkReturnsAtOnce();
    void setFixedSizeRule_data();
    void setFixedSizeRule();
    void messageKinds_data();
    void messageKinds();
    void messageOfHiddenWindowDropped();
    void messagesFromWorkerArriveInOrder();
    void taskInputIsSnapshot();
    void readGuardRefusesUnreadRecord();
    void resetCmbContentListsOwnType();
    void comboBoxSelChangeTakesAddress();
    void fontChangeReachesTables();
    void contextMenuRefreshes();
    void pickerChangeStopsRunningTask();
    void selectorHandlerHelpers();
    void stopRequestedByWorkerCodeRunsInGui();
};

void TestTaskHost::initTestCase()
{
    voqtest::startCore();
}

void TestTaskHost::cleanupTestCase()
{
    shutDown();
}

void TestTaskHost::cleanup()
{
    // No test may leave the shared worker thread running.
    emit gl_socket.threadStop();
    QVERIFY(!gl_thread.isRunning());
}

void TestTaskHost::taskRunsAndStopsCleanly()
{
    TestPage page;
    QVERIFY(page.startTask(3));
    QVERIFY(page.threadRunning());
    QVERIFY(!page.button->isEnabled());
    QVERIFY(!page.table->isEnabled());
    QVERIFY(page.spinner->isAnimated());
    QVERIFY(waitEntered(page.probe));
    QCOMPARE(page.probe.seenTask.load(), 3);

    QTRY_VERIFY(!page.threadRunning());
    QCOMPARE(page.taskCode.load(), 0);
    QVERIFY(page.button->isEnabled());
    QVERIFY(page.table->isEnabled());
    QVERIFY(!page.spinner->isAnimated());
    QCOMPARE(page.ownDisableCalls, (QList<bool>{true, false}));
    QTRY_VERIFY(!gl_thread.isRunning());

    // Without the busy indicator the spinner never turns.
    page.threadStart(false);
    QVERIFY(!page.spinner->isAnimated());
    QTRY_VERIFY(!page.threadRunning());
}

void TestTaskHost::secondPageInterruptsAndWaitsForFirst()
{
    TestPage a;
    TestPage b;
    a.probe.work = Work::SleepLong;
    b.probe.work = Work::WaitRelease;

    QVERIFY(a.startTask(5));
    QVERIFY(waitEntered(a.probe));
    QVERIFY(!a.button->isEnabled());

    // B's start stops A first and waits for A's work to return.
    b.disableDlgCtrl(true);
    b.taskCode = 7;
    b.threadStart(true);
    QVERIFY(a.probe.returned);
    QVERIFY(a.probe.sawStop);
    QCOMPARE(a.taskCode.load(), 0);
    QVERIFY(!a.threadRunning());
    QVERIFY(a.button->isEnabled());
    QVERIFY(a.table->isEnabled());
    QVERIFY(!a.spinner->isAnimated());

    QVERIFY(b.threadRunning());
    QVERIFY(waitEntered(b.probe));
    QCOMPARE(b.probe.seenTask.load(), 7);
    QVERIFY(b.spinner->isAnimated());

    // A's late stop report must not touch B or A.
    QCoreApplication::processEvents();
    QVERIFY(b.threadRunning());
    b.probe.release.release();
    QTRY_VERIFY(!b.threadRunning());
    QVERIFY(!b.probe.sawStop);
    QVERIFY(b.button->isEnabled());
    QCOMPARE(a.probe.runs.load(), 1);
}

void TestTaskHost::startWhileRunningStartsOneWorker()
{
    TestPage page;
    page.probe.work = Work::WaitRelease;
    QVERIFY(page.startTask(1));
    QVERIFY(!page.startTask(2));
    page.threadStart(true);
    QCOMPARE(page.taskCode.load(), 1);
    QVERIFY(waitEntered(page.probe));
    page.probe.release.release();
    QTRY_VERIFY(!page.threadRunning());
    QCOMPARE(page.probe.runs.load(), 1);
    QCOMPARE(page.ownDisableCalls, (QList<bool>{true, false}));
}

void TestTaskHost::staleStopIsIgnored()
{
    TestPage page;
    page.probe.work = Work::Immediate;
    page.threadStart(true);
    QVERIFY(waitEntered(page.probe));
    // The first task has ended and its end report waits in the GUI queue.
    QVERIFY(page.probe.waitUntilIdle());

    // Stopped from outside before the report is delivered...
    emit gl_socket.threadStop();
    QVERIFY(!page.threadRunning());
    // ... and started again.
    page.probe.work = Work::WaitRelease;
    page.taskCode = 9;
    page.threadStart(true);
    QVERIFY(waitEntered(page.probe));

    // The old report arrives now: it must not end the new task.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(page.threadRunning());
    QCOMPARE(page.taskCode.load(), 9);
    QVERIFY(page.spinner->isAnimated());
    QVERIFY(!page.probe.returned);

    page.probe.release.release();
    QTRY_VERIFY(!page.threadRunning());
    QVERIFY(!page.probe.sawStop);
    QCOMPARE(page.taskCode.load(), 0);
}

void TestTaskHost::mainWindowAndPageStopEachOther()
{
    TestWindow window;
    TestPage page;
    window.probe.work = Work::SleepLong;
    page.probe.work = Work::SleepLong;

    QVERIFY(window.startTask(4));
    QVERIFY(!window.button->isEnabled());
    QVERIFY(waitEntered(window.probe));

    page.threadStart(true);
    QVERIFY(window.probe.returned);
    QVERIFY(!window.threadRunning());
    QCOMPARE(window.taskCode.load(), 0);
    QVERIFY(window.button->isEnabled());
    QVERIFY(waitEntered(page.probe));

    window.disableDlgCtrl(true);
    window.threadStart();
    QVERIFY(page.probe.returned);
    QVERIFY(!page.threadRunning());
    QVERIFY(page.button->isEnabled());
    QVERIFY(window.threadRunning());
    QVERIFY(window.spinner->isAnimated());
    QVERIFY(waitEntered(window.probe));
    window.threadStop();
    QVERIFY(!window.threadRunning());
    QVERIFY(window.button->isEnabled());
}

void TestTaskHost::busyIndicatorShownOverTheWindow()
{
    // A main window with a menu bar and a central widget that cover its
    // corner: the indicator must be seen over them while the task runs.
    TestWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint middle(window.width() / 2, window.height() / 2);
    QVERIFY(window.childAt(middle) != window.spinner);

    window.probe.work = Work::WaitRelease;
    QVERIFY(window.startTask(4));
    QVERIFY(waitEntered(window.probe));
    QVERIFY(window.spinner->isVisible());
    QVERIFY(window.spinner->isAnimated());
    QVERIFY(window.spinner->width() >= 20);
    QCOMPARE(window.childAt(middle), static_cast<QWidget *>(window.spinner));
    window.probe.release.release();
    QTRY_VERIFY(!window.threadRunning());
    QVERIFY(!window.spinner->isVisible());
    QVERIFY(window.childAt(middle) != window.spinner);

    // a task started without the indicator shows none
    QVERIFY(window.startTask(5, TaskInput(), false));
    QVERIFY(waitEntered(window.probe));
    QVERIFY(!window.spinner->isVisible());
    window.probe.release.release();
    QTRY_VERIFY(!window.threadRunning());
}

void TestTaskHost::hubStopOfIdleWindowOnlyStopsSpinner()
{
    TestPage page;
    page.taskCode = 6;
    page.spinner->startAnimation();
    emit gl_socket.threadStop();
    QVERIFY(!page.spinner->isAnimated());
    QCOMPARE(page.taskCode.load(), 6);
    QVERIFY(page.ownDisableCalls.isEmpty());
}

void TestTaskHost::deletingRunningPageWaitsForWork()
{
    auto page = std::make_unique<TestPage>();
    WorkProbe *probe = &page->probe;
    probe->work = Work::WaitRelease;
    QVERIFY(page->startTask(2));
    QVERIFY(waitEntered(*probe));
    // The probe lives in the page and is gone when destroyed() comes: the
    // worker thread itself tells that the task (which only a stop ends)
    // had returned before the deletion finished.
    bool threadEndedBeforeDeletionEnded = false;
    QObject::connect(page.get(), &QObject::destroyed, [&] { threadEndedBeforeDeletionEnded = !gl_thread.isRunning(); });
    page.reset();
    QVERIFY(threadEndedBeforeDeletionEnded);
}

void TestTaskHost::closingDeleteOnCloseWindowEndsTaskFirst_data()
{
    QTest::addColumn<bool>("mainWindow");
    QTest::newRow("dialog") << false;
    QTest::newRow("main window") << true;
}

void TestTaskHost::closingDeleteOnCloseWindowEndsTaskFirst()
{
    QFETCH(bool, mainWindow);
    bool taskRanDuringDeletion = true;
    QWidget *window = nullptr;
    WorkProbe *probe = nullptr;
    if (mainWindow) {
        auto *w = new ClosingWindow<TestWindow>(&taskRanDuringDeletion);
        probe = &w->probe;
        probe->work = Work::WaitRelease;
        QVERIFY(w->startTask(4));
        window = w;
    } else {
        auto *w = new ClosingWindow<TestPage>(&taskRanDuringDeletion);
        probe = &w->probe;
        probe->work = Work::WaitRelease;
        QVERIFY(w->startTask(4));
        window = w;
    }
    window->show();
    QVERIFY(waitEntered(*probe));
    QPointer<QWidget> alive(window);
    window->close();
    QTRY_VERIFY(alive.isNull());
    // The task was told to stop and had returned before the window's own
    // members went.
    QVERIFY(!taskRanDuringDeletion);
    QVERIFY(!gl_thread.isRunning());
}

void TestTaskHost::msleepFollowsClockAndEndsOnInterruption()
{
    ManualClock clock;
    TestPage page;
    page.probe.work = Work::Sleep500;
    page.threadStart(false);
    QVERIFY(waitEntered(page.probe));
    QTest::qWait(20);
    QVERIFY(!page.probe.returned);
    clock.advance(499);
    QTest::qWait(20);
    QVERIFY(!page.probe.returned);
    clock.advance(1);
    QTRY_VERIFY(page.probe.returned);
    QVERIFY(!page.probe.sawStop);
    QTRY_VERIFY(!page.threadRunning());

    // The clock stands still: only the interruption can end this wait.
    page.probe.work = Work::SleepLong;
    page.threadStart(false);
    QVERIFY(waitEntered(page.probe));
    page.threadStop();
    QVERIFY(page.probe.returned);
    QVERIFY(page.probe.sawStop);
}

void TestTaskHost::msleepOutsideWorkReturnsAtOnce()
{
    ManualClock clock; // frozen: a wait that looked at the clock would hang
    TestPage page;
    QVERIFY(!gl_thread.isRunning());
    page.msleep(1000);
    page.msleep(0);
}

void TestTaskHost::setFixedSizeRule_data()
{
    QTest::addColumn<QString>("pointSize");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("normal font") << "10" << 300 << 80 << QSize(300, 100);
    QTest::newRow("point size 12") << "12" << 300 << 80 << QSize(360, 120);
    QTest::newRow("point size 11") << "11" << 300 << 80 << QSize(330, 110);
    QTest::newRow("clamped") << "12" << 1200 << 700 << QSize(1280, 728);
    QTest::newRow("small font") << "8" << 500 << 400 << QSize(500, 420);
    QTest::newRow("not a number") << "big" << 300 << 80 << QSize(300, 100);
    QTest::newRow("truncated") << "13" << 333 << 77 << QSize(432, 126);
}

void TestTaskHost::setFixedSizeRule()
{
    QFETCH(QString, pointSize);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QSize, expected);
    const QString saved = gl_font_pointSize;
    gl_font_pointSize = pointSize;
    TestPage page;
    page.setFixedSize(w, h);
    gl_font_pointSize = saved;
    QCOMPARE(page.minimumSize(), expected);
    QCOMPARE(page.maximumSize(), expected);
}

void TestTaskHost::messageKinds_data()
{
    QTest::addColumn<int>("kind"); // -1: the text alone
    QTest::addColumn<bool>("centered");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QString>("sound");
    QTest::newRow("text alone is an error") << -1 << true << 2000 << QColor(Qt::red) << ":/myFiles/audio/failed.wav";
    QTest::newRow("error") << 1 << true << 2000 << QColor(Qt::red) << ":/myFiles/audio/failed.wav";
    QTest::newRow("success") << 2 << true << 500 << QColor(Qt::green) << ":/myFiles/audio/success.wav";
    QTest::newRow("tip 0") << 0 << false << 1000 << QColor(Qt::yellow) << ":/myFiles/audio/tip.wav";
    QTest::newRow("tip 3") << 3 << false << 1000 << QColor(Qt::yellow) << ":/myFiles/audio/tip.wav";
}

void TestTaskHost::messageKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, centered);
    QFETCH(int, duration);
    QFETCH(QColor, background);
    QFETCH(QString, sound);

    RecordingSound sounds;
    TestPage page;
    page.show();
    if (kind < 0)
        emit page.signalsMessage(QStringLiteral("Get Remark (Time Out)!"));
    else
        emit page.signalsMessage(QStringLiteral("Get Remark (Time Out)!"), static_cast<InfoAudioType>(kind));

    const QtMaterialSnackbar::Message *shown = page.snackbar->currentMessage();
    QVERIFY(shown);
    QCOMPARE(shown->text, QStringLiteral("Get Remark (Time Out)!"));
    QCOMPARE(shown->centered, centered);
    QCOMPARE(shown->duration, duration);
    QCOMPARE(shown->background, background);
    QCOMPARE(shown->textColor, QColor(Qt::black));
    QCOMPARE(sounds.played, QStringList{sound});
    QVERIFY(QFile::exists(sound)); // compiled in

    // The bar hides the message after its time (the shortest kind is
    // enough to see the timer work).
    if (duration == 500)
        QTRY_VERIFY_WITH_TIMEOUT(page.snackbar->currentMessage() == nullptr, duration + 5000);
}

void TestTaskHost::messageOfHiddenWindowDropped()
{
    RecordingSound sounds;
    TestPage page;
    emit page.signalsMessage(QStringLiteral("Success!"), InfoAudioSuccess);
    QVERIFY(!page.snackbar->currentMessage());

    TestWindow window;
    emit window.signalsMessage(QStringLiteral("Success!"), InfoAudioSuccess);
    QVERIFY(!window.snackbar->currentMessage());
    QVERIFY(sounds.played.isEmpty());

    window.show();
    emit window.signalsMessage(QStringLiteral("Search Done"), InfoAudioTip);
    QVERIFY(window.snackbar->currentMessage());
    QCOMPARE(sounds.played, QStringList{":/myFiles/audio/tip.wav"});
}

namespace {
class MessagePage : public MyDialog
{
public:
    void threadWork() override
    {
        emit signalsMessage(QStringLiteral("one"), InfoAudioTip);
        emit signalsMessage(QStringLiteral("two"));
        emit signalsMessage(QStringLiteral("three"), InfoAudioSuccess);
    }
};
} // namespace

void TestTaskHost::messagesFromWorkerArriveInOrder()
{
    RecordingSound sounds;
    MessagePage page;
    page.show();
    QStringList shown;
    connect(page.snackbar, &QtMaterialSnackbar::messageShown, &page, [&](const QString &m) { shown << m; });
    page.threadStart(true);
    QTRY_VERIFY(!page.threadRunning());
    QCOMPARE(sounds.played, (QStringList{":/myFiles/audio/tip.wav", ":/myFiles/audio/failed.wav",
                                         ":/myFiles/audio/success.wav"}));
    QTRY_COMPARE_WITH_TIMEOUT(shown, (QStringList{"one", "two", "three"}), 10000);
}

void TestTaskHost::taskInputIsSnapshot()
{
    TestPage page;
    page.probe.work = Work::WaitRelease;
    page.name->setText(QStringLiteral("Kitchen"));
    QVERIFY(page.startTask(2, TaskInput().text(QStringLiteral("name"), page.name)));
    page.name->setText(QStringLiteral("Changed after start"));
    QVERIFY(waitEntered(page.probe));
    QCOMPARE(page.probe.seenInput, QStringLiteral("Kitchen"));
    page.probe.release.release();
    QTRY_VERIFY(!page.threadRunning());

    // Table cells, the selected row and its key travel the same way.
    QTableWidget table(2, 2);
    table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("a")));
    table.item(0, 0)->setData(Qt::UserRole, 17);
    table.setItem(1, 1, new QTableWidgetItem(QStringLiteral("d")));
    table.selectRow(0);
    TaskInput in;
    in.cells(QStringLiteral("cells"), &table).selectedRow(QStringLiteral("row"), &table);
    QCOMPARE(in.cell(QStringLiteral("cells"), 0, 0), QStringLiteral("a"));
    QCOMPARE(in.cell(QStringLiteral("cells"), 0, 1), QString());
    QCOMPARE(in.cell(QStringLiteral("cells"), 1, 1), QStringLiteral("d"));
    QCOMPARE(in.cell(QStringLiteral("cells"), 5, 0), QString());
    QCOMPARE(in.number(QStringLiteral("row")), 0);
    QCOMPARE(in.number(QStringLiteral("row.key")), 17);
    QCOMPARE(in.number(QStringLiteral("missing"), -1), -1);
}

void TestTaskHost::readGuardRefusesUnreadRecord()
{
    RecordingSound sounds;
    TestPage page;
    page.show();
    QVERIFY(!page.requireRead(QStringLiteral("mac")));
    const QtMaterialSnackbar::Message *shown = page.snackbar->currentMessage();
    QVERIFY(shown);
    QCOMPARE(shown->text, QStringLiteral("Data have not been read yet,it can not be modified,Please read again!"));
    QCOMPARE(shown->background, QColor(Qt::red));

    page.readGuard.markRead(QStringLiteral("mac"));
    QVERIFY(page.requireRead(QStringLiteral("mac")));
    QVERIFY(!page.requireRead(QStringLiteral("remark")));
    page.readGuard.reset();
    QVERIFY(!page.requireRead(QStringLiteral("mac")));
    QCOMPARE(sounds.played.size(), 3);
}

void TestTaskHost::resetCmbContentListsOwnType()
{
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_online")));
    const QString insert = QStringLiteral("insert into tbl_online (subnet_id, dev_id, type, info) values (?, ?, ?, ?)");
    QVERIFY(gl_sqlite3db.execDML(insert, {1, 30, 600, "1-30-DIM"}));
    QVERIFY(gl_sqlite3db.execDML(insert, {1, 20, 600, "1-20-DIM"}));
    QVERIFY(gl_sqlite3db.execDML(insert, {0, 5, 600, "0-5-DIM"}));
    QVERIFY(gl_sqlite3db.execDML(insert, {1, 21, 601, "1-21-OTHER"}));

    TestPage page;
    page.deviceType = 600;
    page.info = QStringLiteral("1-20-DIM");
    QComboBox picker;
    bool resettingSeen = false;
    connect(&picker, QOverload<int>::of(&QComboBox::currentIndexChanged), &page,
            [&] { resettingSeen = resettingSeen || page.comboResetting; });
    page.resetCmbContent(&picker);
    QVERIFY(resettingSeen);
    QVERIFY(!page.comboResetting);
    QCOMPARE(picker.count(), 3);
    QCOMPARE(picker.itemText(0), QStringLiteral("0-5-DIM"));
    QCOMPARE(picker.itemText(1), QStringLiteral("1-20-DIM"));
    QCOMPARE(picker.itemText(2), QStringLiteral("1-30-DIM"));
    QCOMPARE(picker.currentIndex(), 1);
    QCOMPARE(page.subnetId, 1);
    QCOMPARE(page.deviceId, 20);

    // The page's own device no longer listed: nothing selected.
    page.info = QStringLiteral("1-99-DIM");
    page.resetCmbContent(&picker);
    QCOMPARE(picker.count(), 3);
    QCOMPARE(picker.currentIndex(), -1);
    QCOMPARE(page.deviceId, 99);

    // No device of the page's type: empty picker, address unchanged.
    page.info = QStringLiteral("1-20-DIM");
    page.deviceType = 999;
    page.resetCmbContent(&picker);
    QCOMPARE(picker.count(), 0);
    QCOMPARE(page.subnetId, 1);
    QCOMPARE(page.deviceId, 99);
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_online")));
}

void TestTaskHost::comboBoxSelChangeTakesAddress()
{
    TestPage page;
    page.subnetId = 9;
    page.deviceId = 9;
    QComboBox picker;
    picker.addItems({QStringLiteral("3-44-RELAY"), QStringLiteral("x-7-BAD")});
    QSignalSpy changed(&page, &MyDialog::deviceChanged);
    picker.setCurrentIndex(0);
    page.comboBoxSelChange(&picker);
    QCOMPARE(page.subnetId, 3);
    QCOMPARE(page.deviceId, 44);
    QCOMPARE(page.info, QStringLiteral("3-44-RELAY"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("3-44-RELAY"));

    picker.setCurrentIndex(1);
    page.comboBoxSelChange(&picker);
    QCOMPARE(page.subnetId, 3); // unreadable numbers keep their values
    QCOMPARE(page.deviceId, 44);
}

void TestTaskHost::fontChangeReachesTables()
{
    TestPage page;
    QFont saved = QApplication::font();
    QFont f = saved;
    f.setPointSize(17);
    QApplication::setFont(f);
    page.table->setFont(saved);
    emit gl_socket.signalsChangeFontSize();
    QCOMPARE(page.table->font().pointSize(), 17);
    QCOMPARE(page.table->horizontalHeader()->font().pointSize(), 17);
    QApplication::setFont(saved);
}

namespace {
class MenuAnswer : public RecordingPrompts
{
public:
    bool choose = true;
    QStringList entries;
    QAction *popup(QMenu *menu, const QPoint &) override
    {
        for (QAction *a : menu->actions())
            entries << a->text();
        return choose && !menu->actions().isEmpty() ? menu->actions().first() : nullptr;
    }
};

class SelfStoppingPage : public MyDialog
{
public:
    std::atomic<bool> sawStop{false};
    void threadWork() override
    {
        threadStop(); // as worker code that gives up on its own
        TaskHost::interruptibleSleep(600000);
        sawStop = stopRequested();
    }
};
} // namespace

void TestTaskHost::contextMenuRefreshes()
{
    MenuAnswer prompts;
    TestPage page;
    page.show();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), page.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&page, &event);
    QCOMPARE(prompts.entries, QStringList{"&Refresh(Clear Buffer Memory Data,Reread Data From Device)"});
    QCOMPARE(page.refreshes, 1);
    prompts.choose = false;
    QApplication::sendEvent(&page, &event);
    QCOMPARE(page.refreshes, 1);
}

void TestTaskHost::pickerChangeStopsRunningTask()
{
    TestPage page;
    page.probe.work = Work::SleepLong;
    page.subnetId = 1;
    page.deviceId = 2;
    QVERIFY(page.startTask(1));
    QVERIFY(waitEntered(page.probe));
    QComboBox picker;
    picker.addItem(QStringLiteral("5-6-RELAY"));
    page.comboBoxSelChange(&picker);
    // The task ended before the address changed.
    QVERIFY(page.probe.returned);
    QVERIFY(!page.threadRunning());
    QCOMPARE(page.subnetId, 5);
    QCOMPARE(page.deviceId, 6);
}

void TestTaskHost::selectorHandlerHelpers()
{
    TestPage page;
    page.subnetId = 1;
    page.deviceId = 2;
    QComboBox picker;
    picker.addItems({QStringLiteral("3-44-RELAY"), QStringLiteral("3-45-RELAY")});
    QComboBox other;
    other.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QList<bool> picked;
    for (QComboBox *box : {&picker, &other})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), &page,
                [&](int) { picked << page.devicePicked(&picker); });

    // The device picker: the page switches and refreshes.
    picker.setCurrentIndex(1);
    QCOMPARE(picked, QList<bool>({true}));
    QCOMPARE(page.subnetId, 3);
    QCOMPARE(page.deviceId, 45);
    QCOMPARE(page.refreshes, 1);
    // While resetCmbContent refills it: the picker's change, nothing else.
    page.comboResetting = true;
    picker.setCurrentIndex(0);
    page.comboResetting = false;
    QCOMPARE(picked, QList<bool>({true, true}));
    QCOMPARE(page.deviceId, 45);
    QCOMPARE(page.refreshes, 1);
    // Another selector, or no signal at all: not the picker's.
    other.setCurrentIndex(2);
    QCOMPARE(picked.last(), false);
    QVERIFY(!page.devicePicked(&picker));
    QCOMPARE(page.refreshes, 1);
    QCOMPARE(page.deviceId, 45);

    // No task: the change stands.
    QVERIFY(!page.keepWhileRunning(&other, 0));
    QCOMPARE(other.currentIndex(), 2);
    // A task runs: the selector goes back to the shown choice, silently.
    page.probe.work = Work::WaitRelease;
    QVERIFY(page.startTask(1));
    QVERIFY(waitEntered(page.probe));
    const int before = picked.size();
    QVERIFY(page.keepWhileRunning(&other, 1));
    QCOMPARE(other.currentIndex(), 1);
    QCOMPARE(picked.size(), before);
    page.probe.release.release();
    QTRY_VERIFY(!page.threadRunning());
}

void TestTaskHost::stopRequestedByWorkerCodeRunsInGui()
{
    SelfStoppingPage page;
    page.threadStart(true);
    QTRY_VERIFY(!page.threadRunning());
    QVERIFY(page.sawStop);
    QVERIFY(!gl_thread.isRunning());
}

QTEST_MAIN(TestTaskHost)
#include "tst_taskhost.moc"
