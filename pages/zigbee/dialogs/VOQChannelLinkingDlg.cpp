#include "VOQChannelLinkingDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VOQChannelLinkingDlg::VOQChannelLinkingDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("VOQChannelLinkingDlg"));
    setWindowTitle(tr("Channel Linking"));
    auto *note = new QLabel(tr("Channel linking is not available in this version."), this);
    note->setAlignment(Qt::AlignCenter);
    auto *exit = new QPushButton(tr("Exit"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(exit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note, 1);
    layout->addLayout(buttons);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 160);
}

void VOQChannelLinkingDlg::initDlgCtrl()
{
}
