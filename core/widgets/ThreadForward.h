#pragma once

#include <QMetaObject>
#include <QObject>

#include <utility>

// The one forwarding rule of the thread-safe widgets (Thread*): a setter
// hands its change to the widget's own slot with Qt's automatic connection,
// so it applies at once in the GUI thread and is queued, in call order, from
// the worker thread without waiting. Setters of input values and item lists
// then pause 10 ms while gl_thread runs (whatever thread calls them), which
// gives the GUI thread time to apply the change before the worker goes on.
namespace ThreadForward {

enum Pause { NoPause, PauseWhileWorking };

// Sleeps 10 ms when gl_thread is running.
void pauseWhileWorking();

template<typename Widget, typename Fn>
void forward(Widget *widget, Pause pause, Fn &&apply)
{
    QMetaObject::invokeMethod(widget, std::forward<Fn>(apply), Qt::AutoConnection);
    if (pause == PauseWhileWorking)
        pauseWhileWorking();
}

} // namespace ThreadForward

// setEnabled and setVisible of a thread-safe widget class, forwarded without
// pause to its slots slotSetEnabled and slotSetVisible (declared in the
// class). Used once in each class's source file.
#define VOQ_THREAD_WIDGET_VISIBILITY(Class, Base)                                                   \
    void Class::setEnabled(bool enabled)                                                            \
    {                                                                                               \
        ThreadForward::forward(this, ThreadForward::NoPause, [this, enabled] { slotSetEnabled(enabled); }); \
    }                                                                                               \
    void Class::setVisible(bool visible)                                                            \
    {                                                                                               \
        ThreadForward::forward(this, ThreadForward::NoPause, [this, visible] { slotSetVisible(visible); }); \
    }                                                                                               \
    void Class::slotSetEnabled(bool enabled) { Base::setEnabled(enabled); }                         \
    void Class::slotSetVisible(bool visible) { Base::setVisible(visible); }
