#include "ZigbeeSubDeviceDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ZigbeeSubDeviceDlg::ZigbeeSubDeviceDlg(const char *className, QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QString::fromLatin1(className));
    setWindowTitle(tr("Sub-device Settings"));

    m_heading = new QLabel(this);
    m_heading->setTextFormat(Qt::PlainText);
    auto *note = new QLabel(tr("The settings of this sub-device are not available in this version."), this);
    note->setWordWrap(true);
    m_powerOn = new QGroupBox(tr("Power On Status"), this);
    auto *powerOn = new QVBoxLayout(m_powerOn);
    for (const char *text : {QT_TR_NOOP("Restore To Off"), QT_TR_NOOP("Restore To On"), QT_TR_NOOP("Restore To Toggle"),
                             QT_TR_NOOP("Restore To Previous Value")})
        powerOn->addWidget(new QRadioButton(tr(text), m_powerOn));
    m_powerOn->setEnabled(false);
    m_powerOn->setVisible(false);

    auto *exit = new QPushButton(tr("Exit"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(exit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(note);
    layout->addWidget(m_powerOn);
    layout->addStretch(1);
    layout->addLayout(buttons);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 180);
}

void ZigbeeSubDeviceDlg::initDlgCtrl()
{
    m_powerOn->setVisible(powerOnStatus);
}

void ZigbeeSubDeviceDlg::showRecord(const QString &comment, int recordNo)
{
    m_heading->setText(tr("Record NO.: %1  %2").arg(recordNo).arg(comment));
}
