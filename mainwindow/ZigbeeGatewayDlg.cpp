#include "ZigbeeGatewayDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

ZigbeeGatewayDlg::ZigbeeGatewayDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("ZigbeeGatewayDlg"));
    setWindowTitle(tr("VOQ Mesh Hub Upgrade"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("VOQ Mesh Hub Upgrade"), this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
