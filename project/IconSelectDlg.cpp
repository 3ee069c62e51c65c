#include "IconSelectDlg.h"

#include "ManagerItem.h"
#include "RoundedPanel.h"
#include "TileGrid.h"

#include "platform/QtMaterialGroupBox.h"

#include <QGridLayout>

namespace {

// One icon kind: names made from a printf format over a range, the tile
// kind that draws them and the tile size.
struct IconKind {
    int kind;
    const char *format;
    int first;
    int last;
    int tileType;
    int width;
    int height;
};

const IconKind kKinds[] = {
    {0, "room_%d", 1, 88, ManagerItem::Room, 300, 160},
    {1, "light_%02d_on", 1, 52, ManagerItem::Light, 192, 192},
    {2, "curtain_%02d", 1, 4, ManagerItem::Curtain, 192, 192},
    {3, "sensor_%02d", 1, 9, ManagerItem::Sensor, 192, 192},
    {4, "moods_%d", 1, 23, ManagerItem::Mood, 300, 160},
    {5, "bms_%02d", 1, 5, ManagerItem::BmsPoint, 192, 192},
    {6, "appliance_%d_s", 0, 50, ManagerItem::Appliance, 192, 192},
};

const IconKind &kindOf(int kind)
{
    for (const IconKind &k : kKinds) {
        if (k.kind == kind)
            return k;
    }
    return kKinds[0];
}

} // namespace

IconSelectDlg::IconSelectDlg(QWidget *parent)
    : RoundedPanelDialog("IconSelectDlg", parent)
{
    buildListLayout();
    setMinimumSize(1280, 728);
    resize(1280, 728);
    setWindowTitle(tr("Icon Select"));
}

QStringList IconSelectDlg::iconNames(int kind)
{
    const IconKind &k = kindOf(kind);
    QStringList names;
    for (int n = k.first; n <= k.last; ++n)
        names << QString::asprintf(k.format, n);
    return names;
}

void IconSelectDlg::initDlgCtrl()
{
    const IconKind &k = kindOf(iconKind);
    QList<QWidget *> tiles;
    for (const QString &name : iconNames(iconKind)) {
        auto *item = new ManagerItem(k.tileType, 0, QString(), name, false, RoundedPanel::panel(), k.width, k.height);
        connect(item, &ManagerItem::signalsIconEdit, this, &IconSelectDlg::slotsIconEdit);
        m_items << item;
        tiles << item;
    }
    auto *grid = new QGridLayout;
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    TileGrid::forWidth(width(), k.width).place(grid, tiles);
    listBox()->setLayout(grid);
}

void IconSelectDlg::slotsIconEdit(QString name)
{
    iconName = name;
    accept();
}
