#include "SequenceTemplate2.h"

#include "SequenceAddDlg.h"
#include "SequenceDeleteDlg.h"
#include "SequenceSource.h"

#include <QPushButton>

SequenceTemplate2::SequenceTemplate2(QWidget *parent)
    : SequenceTemplate0("SequenceTemplate2", std::make_unique<DmxSequenceSource>(), parent)
{
    m_add = addModificationButton(tr("Add"), "pushButtonSequenceAdd");
    m_delete = addModificationButton(tr("Delete"), "pushButtonSequenceDelete");
    connect(m_add, &QPushButton::clicked, this, &SequenceTemplate2::pushButtonSequenceAdd_clicked);
    connect(m_delete, &QPushButton::clicked, this, &SequenceTemplate2::pushButtonSequenceDelete_clicked);
}

void SequenceTemplate2::pushButtonSequenceAdd_clicked()
{
    if (!areaListed())
        return;
    SequenceNumbersDlg::openFor<SequenceAddDlg>(this, areaText(), areaNumber());
    rereadArea();
}

void SequenceTemplate2::pushButtonSequenceDelete_clicked()
{
    if (!areaListed())
        return;
    SequenceNumbersDlg::openFor<SequenceDeleteDlg>(this, areaText(), areaNumber());
    rereadArea();
}
