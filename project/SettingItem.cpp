#include "SettingItem.h"

#include "EditorPageIds.h"
#include "RoundedPanel.h"
#include "TileText.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"

#include <QPainter>

SettingItem::SettingItem(const QString &pageId, const QString &picturePath, int pictureWidth, int pictureHeight,
                         int width, int height, QWidget *parent)
    : DynamicWidget(RoundedPanel::addTile(), parent)
    , m_pageId(pageId)
    , m_picture(picturePath)
    , m_pictureWidth(pictureWidth)
    , m_pictureHeight(pictureHeight)
{
    setFixedSize(width, height);
    connect(this, &DynamicWidget::signalsPressed, this, &SettingItem::slotsPressed);
}

void SettingItem::slotsPressed()
{
    const QString name = EditorPage::title(m_pageId);
    // The homepage editor opens for room 0 on its first tab.
    if (m_pageId == EditorPage::id(EditorPage::HomepageSetting))
        emit gl_socket.signalsPageIdChanged(m_pageId, name, QStringLiteral("0"), QStringLiteral("1"));
    else
        emit gl_socket.signalsPageIdChanged(m_pageId, name, QString(), QString());
}

void SettingItem::paintEvent(QPaintEvent *event)
{
    DynamicWidget::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    TileText::drawPicture(p,
                          QRect((w - m_pictureWidth) / 2, (h - m_pictureHeight - 30) / 2, m_pictureWidth,
                                m_pictureHeight),
                          m_picture);
    TileText::drawTitle(p, QRect(0, h - 31, w, 20), w, Qt::AlignHCenter | Qt::AlignBottom | Qt::AlignVCenter,
                        EditorPage::title(m_pageId));
}
