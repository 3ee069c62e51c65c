#include "core/widgets/ThreadGroupBox.h"

using namespace ThreadForward;

ThreadGroupBox::ThreadGroupBox(QWidget *parent)
    : QGroupBox(parent)
{
}

ThreadGroupBox::ThreadGroupBox(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
}

void ThreadGroupBox::setTitle(const QString &title)
{
    handOff(
        this, m_handoff, [this] { return QGroupBox::title(); }, [title](QString &state) { state = title; },
        [this, title] { slotSetTitle(title); });
}

QString ThreadGroupBox::title() const
{
    return readBack(this, m_handoff, [this] { return QGroupBox::title(); }, [](const QString &state) { return state; });
}

void ThreadGroupBox::slotSetTitle(const QString &title)
{
    QGroupBox::setTitle(title);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadGroupBox, QGroupBox)
