#include "core/widgets/ThreadPushButton.h"

#include "core/widgets/ThreadForward.h"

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
    forward(this, NoPause, [this, styleSheet] { slotSetStyleSheet(styleSheet); });
}

void ThreadPushButton::slotSetStyleSheet(const QString &styleSheet)
{
    QPushButton::setStyleSheet(styleSheet);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadPushButton, QPushButton)
