#pragma once

#include "records/GeneralProjectRows.h"

#include <QMutex>
#include <QObject>

class GeneralPageBase;
class ThreadCheckBox;

// "Add To Homepage" in the comment group of a security module's General
// page. A refresh ticks it when the module has a security row in any room
// (GUI-thread connection); a confirmed comment save rewrites the module's
// app-project rows in one transaction (records/GeneralProjectRows.h): its
// security rows of every room go, a ticked box makes it the homepage's one
// security module with area 1 and the default codes of the settings, and
// a non-empty comment names it in the easy-command list. The page calls
// the three steps from its hooks.
class AddToHomepageOption : public QObject
{
    Q_OBJECT
public:
    explicit AddToHomepageOption(GeneralPageBase *page);

    ThreadCheckBox *checkBox() const { return m_box; }

    // GUI, in the page's beforeRead: the box shows the database's state.
    void refresh(int subnet, int device);
    // GUI, when the comment save starts: the box's state for the save.
    void capture();
    // Worker, after the device confirmed the comment: true when the rows
    // were written (or rolled back: false).
    bool save(int subnet, int device, const QString &comment);

private:
    ThreadCheckBox *m_box;
    QMutex m_lock;
    bool m_checked = false;
};
