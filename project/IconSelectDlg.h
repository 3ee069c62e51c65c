#pragma once

#include "RoundedPanelDialog.h"

class ManagerItem;

// Offers every picture of one icon kind (rooms, lights, curtains, sensors,
// moods, BMS points, appliances) as tiles; pressing one accepts with its
// name.
class IconSelectDlg : public RoundedPanelDialog
{
    Q_OBJECT
public:
    explicit IconSelectDlg(QWidget *parent = nullptr);

    // Kinds: 0 rooms (also any value not listed), 1 lights, 2 curtains,
    // 3 sensors, 4 moods, 5 BMS points, 6 appliances.
    int iconKind = 0;
    // The pressed icon's name.
    QString iconName;

    // Fills the grid for iconKind (once, before exec()).
    void initDlgCtrl();

    // The icon names a kind offers, in order.
    static QStringList iconNames(int kind);

    QList<ManagerItem *> items() const { return m_items; }

public slots:
    void slotsIconEdit(QString name);

private:
    QList<ManagerItem *> m_items;
};
