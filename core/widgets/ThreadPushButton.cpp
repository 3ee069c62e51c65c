#include "core/widgets/ThreadPushButton.h"

using namespace ThreadForward;

ThreadPushButton::ThreadPushButton(QWidget *parent)
    : QPushButton(parent)
{
}

ThreadPushButton::ThreadPushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

void ThreadPushButton::setStyleSheet(const QString &styleSheet)
{
    handOff(
        this, m_handoff, [this] { return QPushButton::styleSheet(); },
        [styleSheet](QString &state) { state = styleSheet; }, [this, styleSheet] { slotSetStyleSheet(styleSheet); });
}

QString ThreadPushButton::styleSheet() const
{
    return readBack(this, m_handoff, [this] { return QPushButton::styleSheet(); },
                    [](const QString &state) { return state; });
}

void ThreadPushButton::slotSetStyleSheet(const QString &styleSheet)
{
    QPushButton::setStyleSheet(styleSheet);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadPushButton, QPushButton)
