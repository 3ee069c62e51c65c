#include "core/widgets/ThreadTextEdit.h"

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
    handOff(
        this, m_handoff, [this] { return QTextEdit::toPlainText(); }, [text](QString &state) { state = text; },
        [this, text] { slotSetPlainText(text); });
}

void ThreadTextEdit::clear()
{
    handOff(
        this, m_handoff, [this] { return QTextEdit::toPlainText(); }, [](QString &state) { state.clear(); },
        [this] { slotClear(); });
}

void ThreadTextEdit::append(const QString &text)
{
    // A new paragraph at the end.
    handOff(
        this, m_handoff, [this] { return QTextEdit::toPlainText(); },
        [text](QString &state) { state = state.isEmpty() ? text : state + QLatin1Char('\n') + text; },
        [this, text] { slotAppend(text); });
}

QString ThreadTextEdit::toPlainText() const
{
    return readBack(this, m_handoff, [this] { return QTextEdit::toPlainText(); },
                    [](const QString &state) { return state; });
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
