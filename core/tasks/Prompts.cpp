#include "core/tasks/Prompts.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>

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

QAction *PromptHandler::popup(QMenu *menu, const QPoint &globalPos)
{
    return menu->exec(globalPos);
}

QColor PromptHandler::getColor(const QColor &initial, QWidget *parent, const QString &title)
{
    return QColorDialog::getColor(initial, parent, title);
}

QString PromptHandler::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                       const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString PromptHandler::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                       const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString PromptHandler::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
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

QAction *Prompts::popup(QMenu *menu, const QPoint &globalPos)
{
    return handler().popup(menu, globalPos);
}

QColor Prompts::getColor(const QColor &initial, QWidget *parent, const QString &title)
{
    return handler().getColor(initial, parent, title);
}

QString Prompts::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return handler().getOpenFileName(parent, caption, dir, filter);
}

QString Prompts::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return handler().getSaveFileName(parent, caption, dir, filter);
}

QString Prompts::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return handler().getExistingDirectory(parent, caption, dir);
}

void Prompts::setHandler(PromptHandler *h)
{
    g_handler = h;
}
