#pragma once

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QThread>

#include <utility>

// The hand-off of the thread-safe widgets (Thread*).
//
// A setter called in the widget's own (GUI) thread applies its change at
// once. Called from any other thread (worker code on gl_thread) it never
// touches the widget and never waits: the change is queued to the widget's
// own slot and applied in the GUI thread, in call order, after every change
// queued before it (to this widget or any other).
//
// Worker code that reads a widget back gets what it set: each widget keeps a
// Handoff, its state as worker code sees it, i.e. what the widget holds with
// the changes still in flight applied. The view is seeded from the widget
// only while nothing is in flight (so the GUI thread is not applying a
// change to it meanwhile), and a read never waits for the GUI thread: a GUI
// thread that waits for the worker (threadStop, a window's destructor) or
// for a lock the worker holds can never block it. Readers called in the GUI
// thread read the widget itself.
namespace ThreadForward {

// True in the thread the widget belongs to (the GUI thread).
inline bool inOwnThread(const QObject *widget)
{
    return QThread::currentThread() == widget->thread();
}

// The widget as worker code sees it. State is a small value type; seed()
// reads it from the widget, change(State &) applies one setter to it.
template<typename State>
class Handoff
{
public:
    // WhileInFlight: the view lives while changes are in flight; otherwise a
    // read looks at the widget (cheap states). UntilChanged: the view stays
    // until the widget changes by other means than the hand-offs
    // (changedElsewhere), so a large state (a table) is seeded once.
    enum Keep { WhileInFlight, UntilChanged };

    explicit Handoff(Keep keep = WhileInFlight)
        : m_keep(keep)
    {
    }

    // Worker: one change handed over; the view follows it at once.
    template<typename Seed, typename Change>
    void record(Seed &&seed, Change &&change)
    {
        QMutexLocker lock(&m_mutex);
        ensureView(seed);
        change(m_view);
        ++m_pending;
    }

    // Worker: a value of the view.
    template<typename Seed, typename Read>
    auto read(Seed &&seed, Read &&read)
    {
        QMutexLocker lock(&m_mutex);
        ensureView(seed);
        auto value = read(static_cast<const State &>(m_view));
        if (m_pending == 0 && m_keep == WhileInFlight)
            dropView();
        return value;
    }

    // GUI thread: around applying one handed-over change.
    void beginApply() { m_applying = true; }
    void endApply()
    {
        m_applying = false;
        QMutexLocker lock(&m_mutex);
        if (--m_pending == 0 && (m_keep == WhileInFlight || m_stale))
            dropView();
    }

    // GUI thread: the widget changed by other means (the user, GUI code);
    // the view is dropped once nothing is in flight.
    void changedElsewhere()
    {
        if (m_applying)
            return;
        QMutexLocker lock(&m_mutex);
        if (m_pending == 0)
            dropView();
        else
            m_stale = true;
    }

private:
    template<typename Seed>
    void ensureView(Seed &seed)
    {
        // Invalid only while nothing is in flight: the widget is complete.
        if (m_valid)
            return;
        m_view = seed();
        m_valid = true;
        m_stale = false;
    }
    void dropView()
    {
        m_valid = false;
        m_stale = false;
        m_view = State();
    }

    QMutex m_mutex;
    const Keep m_keep;
    State m_view{};
    int m_pending = 0;
    bool m_valid = false;
    bool m_stale = false;
    bool m_applying = false; // GUI thread only
};

// Queues a change already recorded in the view; it is applied in the
// widget's own thread after every change queued before it.
template<typename Widget, typename State, typename Apply>
void queue(Widget *widget, Handoff<State> &handoff, Apply &&apply)
{
    QMetaObject::invokeMethod(
        widget,
        [&handoff, apply = std::forward<Apply>(apply)]() mutable {
            handoff.beginApply();
            apply();
            handoff.endApply();
        },
        Qt::QueuedConnection);
}

// Hands a change over: applies it at once in the widget's own thread;
// otherwise records it in the view and queues it (see above).
template<typename Widget, typename State, typename Seed, typename Change, typename Apply>
void handOff(Widget *widget, Handoff<State> &handoff, Seed &&seed, Change &&change, Apply &&apply)
{
    if (inOwnThread(widget)) {
        apply();
        return;
    }
    handoff.record(std::forward<Seed>(seed), std::forward<Change>(change));
    queue(widget, handoff, std::forward<Apply>(apply));
}

// A change nobody reads back (palettes, enabling, visibility, selection):
// at once in the widget's own thread, otherwise queued in call order.
template<typename Widget, typename Apply>
void forward(Widget *widget, Apply &&apply)
{
    QMetaObject::invokeMethod(widget, std::forward<Apply>(apply), Qt::AutoConnection);
}

// A value of the widget: read from the widget itself in its own thread,
// otherwise from the view of worker code.
template<typename Widget, typename State, typename Seed, typename Read>
auto readBack(const Widget *widget, Handoff<State> &handoff, Seed &&seed, Read &&read)
{
    if (inOwnThread(widget))
        return read(static_cast<const State &>(seed()));
    return handoff.read(std::forward<Seed>(seed), std::forward<Read>(read));
}

} // namespace ThreadForward

// setEnabled and setVisible of a thread-safe widget class, forwarded to its
// slots slotSetEnabled and slotSetVisible (declared in the class). Used once
// in each class's source file.
#define VOQ_THREAD_WIDGET_VISIBILITY(Class, Base)                                                   \
    void Class::setEnabled(bool enabled)                                                            \
    {                                                                                               \
        ThreadForward::forward(this, [this, enabled] { slotSetEnabled(enabled); });                 \
    }                                                                                               \
    void Class::setVisible(bool visible)                                                            \
    {                                                                                               \
        ThreadForward::forward(this, [this, visible] { slotSetVisible(visible); });                 \
    }                                                                                               \
    void Class::slotSetEnabled(bool enabled) { Base::setEnabled(enabled); }                         \
    void Class::slotSetVisible(bool visible) { Base::setVisible(visible); }
