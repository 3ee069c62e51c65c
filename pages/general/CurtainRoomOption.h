#pragma once

#include <QMutex>
#include <QObject>

class GeneralPageBase;
class QLabel;
class ThreadComboBox;

// Curtain type and room of a curtain motor, beside its comment: a
// confirmed comment save enters the motor into the app project as the
// curtain row (switch_no 1) of the chosen room, or removes that row when
// the room is "N/A"; delete and insert are one transaction
// (records/GeneralProjectRows.h). A chosen room needs a comment. Each
// refresh shows the stored room and type. The room list is read once,
// when the page is built. The roller-blind motor (33040) has no type row.
class CurtainRoomOption : public QObject
{
    Q_OBJECT
public:
    explicit CurtainRoomOption(GeneralPageBase *page);

    QLabel *typeLabel() const { return m_typeLabel; }
    ThreadComboBox *typeBox() const { return m_type; }
    ThreadComboBox *roomBox() const { return m_room; }

    // GUI, in the page's beforeRead: stored room and type of the motor.
    void refresh(int subnet, int device, int deviceType);
    // GUI, before the comment save: false (with "The comment can not be
    // empty!") when a room is chosen and the comment is empty.
    bool preCheck(const QString &comment) const;
    // GUI, when the comment save starts: the room and type for the save.
    void capture();
    // Worker, after the device confirmed the comment.
    bool save(int subnet, int device, int deviceType, const QString &comment);

private:
    int currentRoom() const;
    void placeInCommentGroup(GeneralPageBase *page);

    GeneralPageBase *m_page;
    QLabel *m_typeLabel;
    ThreadComboBox *m_type;
    ThreadComboBox *m_room;
    QMutex m_lock;
    int m_savedRoom = -1;
    int m_savedType = 0;
};
