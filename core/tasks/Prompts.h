#pragma once

#include <QColor>
#include <QMessageBox>
#include <QPoint>
#include <QString>

class QAction;
class QDialog;
class QMenu;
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
    // Pops a menu up modally; returns the chosen action or nullptr.
    virtual QAction *popup(QMenu *menu, const QPoint &globalPos);
    // An invalid colour or an empty path means cancelled.
    virtual QColor getColor(const QColor &initial, QWidget *parent, const QString &title);
    virtual QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
    virtual QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
    virtual QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir);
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
QAction *popup(QMenu *menu, const QPoint &globalPos);
QColor getColor(const QColor &initial, QWidget *parent, const QString &title = QString());
QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                        const QString &filter = QString());
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                        const QString &filter = QString());
QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir = QString());

// Replaces the handler (not owned); nullptr puts the real one back.
void setHandler(PromptHandler *handler);

} // namespace Prompts
