#pragma once

#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

// Modal questions, warnings and dialog runs, reached through one seam so
// that tests answer them instead of a user. The default handler shows the
// real message boxes and runs the dialog's own event loop.
class PromptHandler
{
public:
    virtual ~PromptHandler() = default;
    virtual QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);
    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton);
    virtual QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton);
    // Runs a dialog modally and returns its result (QDialog::exec()).
    virtual int exec(QDialog *dialog);
};

namespace Prompts {

QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
int exec(QDialog *dialog);

// Replaces the handler (not owned); nullptr puts the real one back.
void setHandler(PromptHandler *handler);

} // namespace Prompts
