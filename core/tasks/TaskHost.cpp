#include "core/tasks/TaskHost.h"

#include "core/bus/BroadcastSocket.h"
#include "core/tasks/Clock.h"
#include "core/base/Globals.h"
#include "core/tasks/Prompts.h"
#include "core/tasks/Sound.h"
#include "core/tasks/WorkerThread.h"
#include "platform/QProgressIndicator.h"
#include "platform/QtMaterialSnackbar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QWidget>

#include <cstdio>

TaskHost::TaskHost(QWidget *self, int ownerKind)
    : m_self(self)
    , m_ownerKind(ownerKind)
{
    // Messages cross from the worker in queued signals.
    qRegisterMetaType<InfoAudioType>("InfoAudioType");
}

TaskHost::~TaskHost() = default;

void TaskHost::initTaskHost()
{
    snackbar = new QtMaterialSnackbar;
    snackbar->setParent(m_self);
    snackbar->setAutoHideDuration(500);
    snackbar->setBackgroundColor(Qt::black);
    snackbar->setTextColor(Qt::green);

    spinner = new QProgressIndicator(m_self);
    spinner->setColor(Qt::green);
    spinner->hide();
}

void TaskHost::showSpinner()
{
    // Over everything the window holds (menu bar, central widget, pages),
    // in its middle, for as long as the task runs.
    const int side = qBound(32, qMin(m_self->width(), m_self->height()) / 6, 64);
    spinner->resize(side, side);
    spinner->move((m_self->width() - side) / 2, (m_self->height() - side) / 2);
    spinner->raise();
    spinner->show();
    spinner->startAnimation();
}

void TaskHost::setDeviceInfo(int subnet, int device, int type, QString infoText, QString modelText, QString descText)
{
    subnetId = subnet;
    deviceId = device;
    deviceType = type;
    info = infoText;
    model = modelText;
    desc = descText;
}

bool TaskHost::startTask(int code, const TaskInput &input, bool busy)
{
    if (workerRunning)
        return false;
    hostSetControlsDisabled(true, false);
    m_input = input;
    taskCode = code;
    startWorker(busy);
    return true;
}

bool TaskHost::requireRead(const QString &record)
{
    if (readGuard.isRead(record))
        return true;
    hostEmitMessage(pageText(RecordReadGuard::notReadMessage()), InfoAudioError);
    return false;
}

bool TaskHost::stopRequested()
{
    return QThread::currentThread()->isInterruptionRequested();
}

void TaskHost::interruptibleSleep(unsigned long ms)
{
    if (!gl_thread.isRunning())
        return;
    const qint64 start = Clock::msecsSinceEpoch();
    for (;;) {
        if (gl_thread.isInterruptionRequested())
            return;
        if (Clock::msecsSinceEpoch() - start >= static_cast<qint64>(ms))
            return;
        QThread::msleep(1);
    }
}

void TaskHost::setControlsDisabled(QWidget *root, bool disable, bool tables)
{
    if (!root)
        return;
    for (QPushButton *button : root->findChildren<QPushButton *>())
        button->QWidget::setEnabled(!disable);
    if (tables) {
        for (QTableWidget *table : root->findChildren<QTableWidget *>())
            table->QWidget::setEnabled(!disable);
    }
}

void TaskHost::parseInfoAddress(const QString &text, int &subnet, int &device)
{
    int a = 0;
    int b = 0;
    const QByteArray bytes = text.toUtf8();
    const int n = std::sscanf(bytes.constData(), "%d-%d-", &a, &b);
    if (n >= 1)
        subnet = a;
    if (n >= 2)
        device = b;
}

void TaskHost::startWorker(bool busy)
{
    if (QThread::currentThread() != m_self->thread()) {
        // Starting stops and waits for the running task, which a worker
        // cannot do for itself: tasks start in the GUI thread only.
        qWarning("%s: a task can only be started in the GUI thread", m_self->metaObject()->className());
        return;
    }
    if (workerRunning)
        return;

    // Only one task runs in the whole application: every window stops its
    // own (and waits for it) before this one starts.
    emit gl_socket.threadStop();
    if (gl_thread.isRunning()) {
        // Left running by a window that no longer takes part (or a task
        // not started through this framework): end it too.
        gl_thread.requestInterruption();
        gl_thread.quit();
        gl_thread.wait();
    }

    const quint64 generation = ++m_generation;
    auto *worker = new WorkerThread(m_self, m_ownerKind, nullptr);
    worker->moveToThread(&gl_thread);
    QObject::connect(&gl_thread, &QThread::started, worker, &WorkerThread::doWork);
    QObject::connect(&gl_thread, &QThread::finished, worker, &QObject::deleteLater);
    // Queued to the GUI thread. The generation tells this task's end from
    // the late end of an older task that was stopped from outside.
    QObject::connect(worker, &WorkerThread::threadStop, m_self, [this, generation] { workerEnded(generation); });

    gl_thread.start(QThread::InheritPriority);
    workerRunning = true;
    if (busy && spinner)
        showSpinner();
}

void TaskHost::workerEnded(quint64 generation)
{
    if (generation != m_generation)
        return;
    stopWorker(false);
}

void TaskHost::stopWorker(bool baseControls)
{
    if (QThread::currentThread() != m_self->thread()) {
        // Called by worker code: the stop runs in the GUI thread, which
        // waits for the task to return.
        QMetaObject::invokeMethod(m_self, [this, baseControls] { stopWorker(baseControls); }, Qt::QueuedConnection);
        return;
    }
    if (spinner) {
        spinner->stopAnimation();
        spinner->hide();
    }
    if (!workerRunning)
        return;
    taskCode = 0;
    hostSetControlsDisabled(false, baseControls);
    gl_thread.requestInterruption();
    gl_thread.quit();
    gl_thread.wait();
    workerRunning = false;
}

void TaskHost::stopBeforeDeletion(const QEvent *event)
{
    // The derived page's destructor runs before the base class could stop
    // the task: threadWork would go on using members that are gone.
    if (event && event->type() == QEvent::DeferredDelete && workerRunning)
        stopWorker(false);
}

void TaskHost::showMessage(const QString &msg, InfoAudioType type)
{
    if (!m_self->isVisible() || !snackbar)
        return;

    const char *sound = nullptr;
    switch (static_cast<int>(type)) {
    case InfoAudioSuccess:
        snackbar->setCentered(true);
        snackbar->setAutoHideDuration(500);
        snackbar->setBackgroundColor(Qt::green);
        snackbar->setTextColor(Qt::black);
        sound = ":/myFiles/audio/success.wav";
        break;
    case InfoAudioError:
        snackbar->setCentered(true);
        snackbar->setAutoHideDuration(2000);
        snackbar->setBackgroundColor(Qt::red);
        snackbar->setTextColor(Qt::black);
        sound = ":/myFiles/audio/failed.wav";
        break;
    default:
        snackbar->setCentered(false);
        snackbar->setAutoHideDuration(1000);
        snackbar->setBackgroundColor(Qt::yellow);
        snackbar->setTextColor(Qt::black);
        sound = ":/myFiles/audio/tip.wav";
        break;
    }
    Sound::play(QString::fromLatin1(sound));
    snackbar->addMessage(msg);
}

void TaskHost::applyApplicationFontToTables()
{
    const QFont font = QApplication::font();
    for (QTableWidget *table : m_self->findChildren<QTableWidget *>()) {
        table->horizontalHeader()->setFont(font);
        table->setFont(font);
    }
}

bool TaskHost::popupRefreshMenu(const QPoint &globalPos)
{
    QMenu menu(m_self);
    QAction *refresh = menu.addAction(
        pageText(QT_TRANSLATE_NOOP("TaskHost", "&Refresh(Clear Buffer Memory Data,Reread Data From Device)")));
    return Prompts::popup(&menu, globalPos) == refresh;
}

QString TaskHost::pageText(const char *source) const
{
    // A window class may word it its own way; otherwise the framework's
    // translation (context "TaskHost").
    const QString own = QCoreApplication::translate(m_self->metaObject()->className(), source);
    if (own != QString::fromUtf8(source))
        return own;
    return QCoreApplication::translate("TaskHost", source);
}
