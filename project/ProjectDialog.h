#pragma once

#include "core/tasks/MyDialog.h"

#include <QString>

class QContextMenuEvent;

// Base of every page, tab and dialog of the app-project editor: a MyDialog
// with a page id and name for the editor's navigation, the editor's dark
// background, a message bar with the kit's default look, and the flag with
// which a page silences its change handlers while it fills its controls.
class ProjectDialog : public MyDialog
{
    Q_OBJECT
public:
    // Tabs and dialogs: no page id or name.
    explicit ProjectDialog(QWidget *parent = nullptr);
    // Pages: the untranslated page id and the shown name.
    ProjectDialog(const QString &id, const QString &name, QWidget *parent = nullptr);

    QString getId() const { return m_id; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // Set while the page fills its own controls; change handlers return at
    // once meanwhile.
    bool initializing = false;

signals:
    // Emitted on the dialog itself: the text shows in its own message bar.
    void signalsInformation(QString info);

public slots:
    // Shows info when the dialog is visible; otherwise drops it.
    void slotsInformation(QString info);

protected:
    // The form set-up every editor page and dialog starts with: the class
    // name as object name (unless one is set), 400 x 300, title "Dialog".
    void setUpForm(const char *className);

    // Editor pages offer no context menu.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString m_id;
    QString m_name;
};
