#pragma once

#include "PageEntry.h"

#include <QList>
#include <QWidget>

class QtMaterialIconButton;
class QtMaterialLabel;

// The strip across the top of the app-project editor. On the root page it
// shows the current project's name (pressing it starts the project
// switch); on every other page a back arrow and the page's title. It keeps
// the path from the root page to the current page, from which Back chooses
// the previous page, and tells the mood pages when their unsaved commands
// must be dropped. It talks to the editor through the hub's signals only.
class MenuBar : public QWidget
{
    Q_OBJECT
public:
    explicit MenuBar(QWidget *parent = nullptr);

    // Root state (project name shown) or page state (back arrow and title).
    void setSettingPage(bool root);

    const PageEntry &currentPage() const { return m_current; }
    const QList<PageEntry> &history() const { return m_history; }

    QtMaterialLabel *homeIcon() const { return m_home; }
    QtMaterialLabel *projectLabel() const { return m_project; }
    QtMaterialLabel *backIcon() const { return m_back; }
    QtMaterialLabel *pageTitle() const { return m_title; }
    QtMaterialLabel *logo() const { return m_logo; }
    QtMaterialLabel *settingIcon() const { return m_setting; }
    QtMaterialIconButton *exitButton() const { return m_exit; }

signals:
    void signalsProjectSetting(QString projectName);

public slots:
    void slotsPageCurrent(QString id, QString name, QString prm1, QString prm2);
    void slotsProjectStateChanged(QString projectName);
    void labelProject_pressed();
    void labelBack_pressed();
    void labelSetting_pressed();
    void pushButtonExit_clicked();

private:
    int indexOf(const QString &id) const;

    PageEntry m_current;
    QList<PageEntry> m_history;
    QtMaterialLabel *m_home = nullptr;
    QtMaterialLabel *m_project = nullptr;
    QtMaterialLabel *m_back = nullptr;
    QtMaterialLabel *m_title = nullptr;
    QtMaterialLabel *m_logo = nullptr;
    QtMaterialLabel *m_setting = nullptr;
    QtMaterialIconButton *m_exit = nullptr;
};
