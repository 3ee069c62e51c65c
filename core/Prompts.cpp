#include "Prompts.h"

#include <QDialog>

QMessageBox::StandardButton PromptHandler::warning(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::warning(parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton PromptHandler::question(QWidget *parent, const QString &title, const QString &text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton PromptHandler::information(QWidget *parent, const QString &title, const QString &text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::information(parent, title, text, buttons, defaultButton);
}

int PromptHandler::exec(QDialog *dialog)
{
    return dialog->exec();
}

namespace {
PromptHandler *g_handler = nullptr;

PromptHandler &handler()
{
    static PromptHandler real;
    return g_handler ? *g_handler : real;
}
} // namespace

QMessageBox::StandardButton Prompts::warning(QWidget *parent, const QString &title, const QString &text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    return handler().warning(parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompts::question(QWidget *parent, const QString &title, const QString &text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)
{
    return handler().question(parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompts::information(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    return handler().information(parent, title, text, buttons, defaultButton);
}

int Prompts::exec(QDialog *dialog)
{
    return handler().exec(dialog);
}

void Prompts::setHandler(PromptHandler *h)
{
    g_handler = h;
}
