#include "RoundedPanelDialog.h"

#include "RoundedPanel.h"

#include "platform/QtMaterialCanvas.h"
#include "platform/QtMaterialGroupBox.h"
#include "platform/QtMaterialIconButton.h"

#include <QGridLayout>
#include <QPalette>

RoundedPanelDialog::RoundedPanelDialog(const char *className, QWidget *parent)
    : ProjectDialog(parent)
{
    setUpForm(className);
    RoundedPanel::makeFrameless(this);
    m_close = RoundedPanel::closeButton(this);
    connect(m_close, &QAbstractButton::clicked, this, &QDialog::reject);
}

QGridLayout *RoundedPanelDialog::buildListLayout()
{
    m_canvas = RoundedPanel::scrollingBox(this, m_box);
    m_canvas->setBackgroundColor(RoundedPanel::panel());
    // The scroll area fills its widget with the widget's own window colour.
    QPalette pal = m_box->palette();
    pal.setBrush(QPalette::All, QPalette::Window, RoundedPanel::panel());
    m_box->setPalette(pal);

    auto *layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_close, 0, 0, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(m_canvas, 1, 0);
    layout->setRowStretch(1, 1);
    return layout;
}

void RoundedPanelDialog::paintEvent(QPaintEvent *event)
{
    RoundedPanel::paint(this, RoundedPanel::panel());
    ProjectDialog::paintEvent(event);
}
