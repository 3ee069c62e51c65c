#include "CurtainRoomOption.h"

#include "GeneralPageBase.h"
#include "records/CurtainRecords.h"
#include "records/GeneralProjectRows.h"

#include "core/Globals.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLineEdit.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>

namespace {
const char kCommentEmpty[] = "The comment can not be empty!";
} // namespace

CurtainRoomOption::CurtainRoomOption(GeneralPageBase *page)
    : QObject(page)
    , m_page(page)
    , m_typeLabel(new QLabel(page->text("Curtain Type:"), page))
    , m_type(new ThreadComboBox(page))
    , m_room(new ThreadComboBox(page))
{
    m_type->setObjectName(QStringLiteral("comboBoxCurtainType"));
    m_room->setObjectName(QStringLiteral("comboBoxRoom"));
    m_type->setEditable(false);
    m_room->setEditable(false);
    m_type->QComboBox::addItem(page->text("Curtain Switches And Older Curtain Motors"));
    m_type->QComboBox::addItem(page->text("Motors With Position Feedback"));
    m_room->QComboBox::addItem(page->text("N/A"), -1);
    for (const GeneralProjectRows::Room &room : GeneralProjectRows::rooms(gl_backupSqlite3db))
        m_room->QComboBox::addItem(room.name, room.id);
    placeInCommentGroup(page);
}

void CurtainRoomOption::placeInCommentGroup(GeneralPageBase *page)
{
    auto *roomLabel = new QLabel(page->text("Room:"), page);
    // The comment group becomes three rows: "Comment:" with its edit and
    // "Save", then "Curtain Type:", then "Room:".
    QWidget *box = page->commentEdit()->parentWidget();
    auto *row = box ? qobject_cast<QBoxLayout *>(box->layout()) : nullptr;
    QWidget *caption = row && row->count() > 0 ? row->itemAt(0)->widget() : nullptr;
    if (!caption || row->indexOf(page->commentEdit()) < 0 || row->indexOf(page->commentSave()) < 0) {
        page->addCommentRowWidget(m_typeLabel);
        page->addCommentRowWidget(m_type);
        page->addCommentRowWidget(roomLabel);
        page->addCommentRowWidget(m_room);
        return;
    }
    for (QWidget *w : {caption, static_cast<QWidget *>(page->commentEdit()), static_cast<QWidget *>(page->commentSave())})
        row->removeWidget(w);
    auto *grid = new QGridLayout;
    grid->addWidget(caption, 0, 0);
    grid->addWidget(page->commentEdit(), 0, 1);
    grid->addWidget(page->commentSave(), 0, 2, Qt::AlignRight);
    grid->addWidget(m_typeLabel, 1, 0);
    grid->addWidget(m_type, 1, 1);
    grid->addWidget(roomLabel, 2, 0);
    grid->addWidget(m_room, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
    row->addLayout(grid, 1);
}

int CurtainRoomOption::currentRoom() const
{
    const QVariant value = m_room->currentData();
    return value.isValid() ? value.toInt() : -1;
}

void CurtainRoomOption::refresh(int subnet, int device, int deviceType)
{
    m_room->QComboBox::setCurrentIndex(0);
    const GeneralProjectRows::StoredCurtain stored = GeneralProjectRows::storedCurtain(subnet, device, gl_backupSqlite3db);
    m_type->QComboBox::setCurrentIndex(CurtainRecords::comboIndexOf(stored.type));
    for (int i = 0; i < m_room->count(); ++i) {
        if (m_room->itemData(i).toInt() == stored.room) {
            m_room->QComboBox::setCurrentIndex(i);
            break;
        }
    }
    const bool typeShown = CurtainRecords::typeRowVisible(deviceType);
    m_typeLabel->setVisible(typeShown);
    m_type->QComboBox::setVisible(typeShown);
}

bool CurtainRoomOption::preCheck(const QString &comment) const
{
    if (currentRoom() >= 0 && comment.isEmpty()) {
        m_page->say(kCommentEmpty, InfoAudioError);
        return false;
    }
    return true;
}

void CurtainRoomOption::capture()
{
    QMutexLocker lock(&m_lock);
    m_savedRoom = currentRoom();
    m_savedType = m_type->currentIndex();
}

bool CurtainRoomOption::save(int subnet, int device, int deviceType, const QString &comment)
{
    GeneralProjectRows::CurtainSave save;
    {
        QMutexLocker lock(&m_lock);
        save.room = m_savedRoom;
        save.typeIndex = m_savedType;
    }
    save.subnet = subnet;
    save.device = device;
    save.deviceType = deviceType;
    save.comment = comment;
    return GeneralProjectRows::saveCurtain(save, gl_sqlite3db);
}
