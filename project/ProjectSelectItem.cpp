#include "ProjectSelectItem.h"

#include "RoundedPanel.h"
#include "TileText.h"

#include <QPainter>

ProjectSelectItem::ProjectSelectItem(const QString &projectName, bool selected, QWidget *parent)
    : DynamicWidget(RoundedPanel::panel(), parent)
    , m_name(projectName)
    , m_selected(selected)
{
    setFixedHeight(40);
    connect(this, &DynamicWidget::signalsPressed, this, &ProjectSelectItem::slotsPressed);
}

void ProjectSelectItem::slotsPressed()
{
    emit signalsProjectChanged(m_name);
}

void ProjectSelectItem::paintEvent(QPaintEvent *event)
{
    DynamicWidget::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    const int y = (h - 24) / 2;
    TileText::drawPicture(p, QRect(20, y, 24, 24), QStringLiteral(":/myImages/png/project/icon-navigation-home.png"));
    if (m_selected)
        TileText::drawPicture(p, QRect(w - 41, y, 24, 24), QStringLiteral(":/myImages/png/project/selected.png"));
    TileText::drawTitle(p, QRect(60, 0, w, h), w, Qt::AlignLeft | Qt::AlignVCenter, m_name);
    p.setPen(Qt::lightGray);
    p.drawLine(0, h - 1, w - 1, h - 1);
}
