#include "core/widgets/ThreadTextEdit.h"

#include "core/widgets/ThreadForward.h"

using namespace ThreadForward;

ThreadTextEdit::ThreadTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
}

ThreadTextEdit::ThreadTextEdit(const QString &text, QWidget *parent)
    : QTextEdit(text, parent)
{
}

void ThreadTextEdit::setPlainText(const QString &text)
{
    forward(this, NoPause, [this, text] { slotSetPlainText(text); });
}

void ThreadTextEdit::clear()
{
    forward(this, NoPause, [this] { slotClear(); });
}

void ThreadTextEdit::append(const QString &text)
{
    forward(this, NoPause, [this, text] { slotAppend(text); });
}

void ThreadTextEdit::slotSetPlainText(const QString &text)
{
    QTextEdit::setPlainText(text);
}

void ThreadTextEdit::slotClear()
{
    QTextEdit::clear();
}

void ThreadTextEdit::slotAppend(const QString &text)
{
    QTextEdit::append(text);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadTextEdit, QTextEdit)
