#include "ManagerItem.h"

#include "RoundedPanel.h"
#include "TileText.h"

#include "platform/QtMaterialIconButton.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kIcon = 96;

// Per kind: picture folder (name appended) or fixed picture, the extension
// a name gets when it lacks it, and whether the picture fills the tile.
struct KindPicture {
    int type;
    const char *path;
    bool fixed;
    const char *extension;
    bool fills;
};

const KindPicture kPictures[] = {
    {ManagerItem::Add, ":/myImages/png/project/add_new_room.png", true, "", false},
    {ManagerItem::Room, ":/myImages/jpg/project/room/", false, ".jpg", true},
    {ManagerItem::Light, ":/myImages/png/project/light/", false, ".png", false},
    {ManagerItem::AirConditioner, ":/myImages/png/project/edit_room/icon-room-ac.png", true, "", false},
    {ManagerItem::FloorHeating, ":/myImages/png/project/edit_room/icon-room-floorheat.png", true, "", false},
    {ManagerItem::Curtain, ":/myImages/png/project/curtain/", false, ".png", false},
    {ManagerItem::Sensor, ":/myImages/png/project/sensor/green/", false, ".png", false},
    {ManagerItem::PublicScene, ":/myImages/png/project/settings/icon-settings-publicscene.png", true, "", false},
    {ManagerItem::Mood, ":/myImages/jpg/project/moods/", false, ".jpg", true},
    {ManagerItem::HealthSensor, ":/myImages/png/project/edit_room/icon-room-health-sensor.png", true, "", false},
    {ManagerItem::WaterManager, ":/myImages/png/project/edit_room/icon-room-water.png", true, "", false},
    {ManagerItem::BmsPoint, ":/myImages/png/project/bms/", false, ".png", false},
    {ManagerItem::Appliance, ":/myImages/png/project/appliances/", false, ".png", false},
};

const KindPicture *kindOf(int type)
{
    for (const KindPicture &k : kPictures) {
        if (k.type == type)
            return &k;
    }
    return nullptr;
}

} // namespace

ManagerItem::ManagerItem(int type, int id, const QString &title, const QString &iconName, bool withDelete,
                         const QColor &color, int width, int height, QWidget *parent)
    : DynamicWidget(color, parent)
    , m_type(type)
    , m_id(id)
    , m_title(title)
    , m_iconName(iconName)
{
    if (withDelete) {
        m_delete = RoundedPanel::closeButton(this, Qt::red);
        connect(m_delete, &QAbstractButton::clicked, this, &ManagerItem::pushButtonDelete_clicked);
        auto *grid = new QGridLayout(this);
        grid->setSizeConstraint(QLayout::SetNoConstraint);
        grid->addWidget(m_delete, 0, 0, Qt::AlignRight | Qt::AlignTop);
        grid->setRowStretch(1, 1);
    }
    setFixedSize(width, height);
    connect(this, &DynamicWidget::signalsPressed, this, &ManagerItem::slotsPressed);
}

QString ManagerItem::picturePath(int type, const QString &iconName)
{
    const KindPicture *k = kindOf(type);
    if (!k)
        return QString();
    if (k->fixed)
        return QString::fromLatin1(k->path);
    QString name = iconName;
    const QString extension = QString::fromLatin1(k->extension);
    if (!name.contains(extension))
        name += extension;
    return QString::fromLatin1(k->path) + name;
}

void ManagerItem::setIconName(const QString &name)
{
    m_iconName = name;
    update();
}

void ManagerItem::slotsPressed()
{
    emit signalsEdit(m_type, m_id);
    emit signalsIconEdit(m_iconName);
}

void ManagerItem::pushButtonDelete_clicked()
{
    emit signalsDelete(m_type, m_id);
}

void ManagerItem::paintEvent(QPaintEvent *event)
{
    DynamicWidget::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    const QRect icon((w - kIcon) / 2, (h - kIcon) / 2, kIcon, kIcon);
    const KindPicture *k = kindOf(m_type);
    const QString path = picturePath(m_type, m_iconName);
    if (m_type == Add) {
        p.setPen(RoundedPanel::panel());
        p.setBrush(RoundedPanel::panel());
        p.drawEllipse(icon);
        TileText::drawPicture(p, QRect(icon.x() + 15, icon.y() + 15, 66, 66), path);
    } else if (k && k->fills) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(0, 0, w, h), RoundedPanel::kRadius, RoundedPanel::kRadius);
        p.setClipPath(shape);
        TileText::drawPicture(p, QRect(0, 0, w, h), path);
        p.setClipping(false);
    } else if (k) {
        TileText::drawPicture(p, icon, path);
    }
    if (k && k->fills)
        TileText::drawTitle(p, QRect(10, 10, w - 10, h - 10), w - 10, Qt::AlignLeft | Qt::AlignTop, m_title);
    else
        TileText::drawTitle(p, QRect(0, h - 31, w, 30), w, Qt::AlignHCenter | Qt::AlignBottom | Qt::AlignVCenter,
                            m_title);
}
