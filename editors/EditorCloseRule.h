#pragma once

// The close rule of the table editors (Exit, the window's close button,
// Escape): while a save runs the dialog stays open (its rows must not be
// half copied back); with unsaved changes the user is asked, through the
// prompt seam, whether to save: No closes and drops the changes, Yes starts
// the save and the dialog stays open until it is closed again.
//
// The dialog keeps one rule and routes closeEvent and reject through run;
// the texts of the question are the dialog's own (its translation context).

#include <QString>

#include <functional>

class MyDialog;

class EditorCloseRule
{
public:
    struct Hooks {
        std::function<bool()> changed;   // unsaved changes
        std::function<void()> save;      // leave the edited row, start the save
    };
    EditorCloseRule(MyDialog *dialog, Hooks hooks, QString title, QString question);

    // Runs baseClose (the dialog's QDialog::closeEvent or reject) when the
    // dialog may close now; false when it stays open.
    bool run(const std::function<void()> &baseClose);

private:
    bool mayClose();

    MyDialog *m_dialog;
    Hooks m_hooks;
    QString m_title;
    QString m_question;
    bool m_closing = false;
};
