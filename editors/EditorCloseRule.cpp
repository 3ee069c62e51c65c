#include "editors/EditorCloseRule.h"

#include "core/tasks/MyDialog.h"
#include "core/tasks/Prompts.h"

EditorCloseRule::EditorCloseRule(MyDialog *dialog, Hooks hooks, QString title, QString question)
    : m_dialog(dialog)
    , m_hooks(std::move(hooks))
    , m_title(std::move(title))
    , m_question(std::move(question))
{
}

bool EditorCloseRule::mayClose()
{
    if (m_dialog->threadRunning())
        return false;
    if (!m_hooks.changed())
        return true;
    const auto answer = Prompts::warning(m_dialog, m_title, m_question, QMessageBox::Yes | QMessageBox::No,
                                         QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return true;
    m_hooks.save();
    return false;
}

bool EditorCloseRule::run(const std::function<void()> &baseClose)
{
    // A close that the base class starts from inside baseClose passes.
    if (!m_closing && !mayClose())
        return false;
    const bool outer = !m_closing;
    m_closing = true;
    baseClose();
    if (outer)
        m_closing = false;
    return true;
}
