#include "PageSetting.h"

#include "EditorPageIds.h"
#include "RoundedPanel.h"
#include "SettingItem.h"
#include "TileGrid.h"

#include "platform/QtMaterialCanvas.h"
#include "platform/QtMaterialGroupBox.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

constexpr int kTileSize = 256;
constexpr int kIconSize = 128;

struct Tile {
    const char *pageId;
    const char *picture;
};

const Tile kTiles[] = {
    {EditorPage::ProjectSetting, ":/myImages/png/project/settings/icon-settings-projectsettings.png"},
    {EditorPage::RoomsManager, ":/myImages/png/project/settings/icon-settings-roomsmanager.png"},
    {EditorPage::PublicScene, ":/myImages/png/project/settings/icon-settings-publicscene.png"},
    {EditorPage::DeviceAddress, ":/myImages/png/project/settings/icon-settings-deviceaddress.png"},
    {EditorPage::NetworkSetting, ":/myImages/png/project/settings/icon-settings-networksetting.png"},
    {EditorPage::HomepageSetting, ":/myImages/png/project/settings/icon-settings-homepagedevices.png"},
    {EditorPage::About, ":/myImages/png/project/settings/icon-settings-about.png"},
};

} // namespace

PageSetting::PageSetting(const QString &id, const QString &name, QWidget *parent)
    : ProjectDialog(id, name, parent)
{
    setUpForm("PageSetting");
    m_canvas = RoundedPanel::scrollingBox(this, m_box);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_canvas);

    preInit();
}

void PageSetting::preInit()
{
    QList<QWidget *> widgets;
    for (const Tile &t : kTiles) {
        auto *tile = new SettingItem(EditorPage::id(t.pageId), QString::fromLatin1(t.picture), kIconSize, kIconSize,
                                     kTileSize, kTileSize);
        m_tiles << tile;
        widgets << tile;
    }
    auto *grid = new QGridLayout;
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    TileGrid::forScreen(kTileSize).place(grid, widgets);
    m_box->setLayout(grid);
}
