#pragma once

// The prompt seam for the developer window's tests: warnings answered by the
// test, dialog runs handed to a function of the test, save paths given.

#include "core/tasks/Prompts.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class MonitorPrompts : public PromptHandler
{
public:
    MonitorPrompts() { Prompts::setHandler(this); }
    ~MonitorPrompts() override { Prompts::setHandler(nullptr); }

    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList warnings; // "title|text"
    std::function<void(QDialog *)> onExec;
    QString savePath;
    QStringList saveAsked; // "caption|dir|filter"

    QMessageBox::StandardButton warning(QWidget *, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        warnings << title + QLatin1Char('|') + text;
        return answer;
    }
    int exec(QDialog *dialog) override
    {
        dialog->show();
        if (onExec)
            onExec(dialog);
        const int r = dialog->isVisible() ? QDialog::Rejected : dialog->result();
        dialog->hide();
        return r;
    }
    QString getSaveFileName(QWidget *, const QString &caption, const QString &dir, const QString &filter) override
    {
        saveAsked << caption + QLatin1Char('|') + dir + QLatin1Char('|') + filter;
        return savePath;
    }
};
