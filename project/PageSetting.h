#pragma once

#include "ProjectDialog.h"

class QtMaterialCanvas;
class QtMaterialGroupBox;
class SettingItem;

// The editor's root page: one tile for each settings page, on the tile
// grid of the screen width.
class PageSetting : public ProjectDialog
{
    Q_OBJECT
public:
    PageSetting(const QString &id, const QString &name, QWidget *parent = nullptr);

    // Builds the tile grid (once).
    void preInit();

    QList<SettingItem *> tiles() const { return m_tiles; }

private:
    QtMaterialGroupBox *m_box = nullptr;
    QtMaterialCanvas *m_canvas = nullptr;
    QList<SettingItem *> m_tiles;
};
