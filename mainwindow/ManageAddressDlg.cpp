#include "ManageAddressDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

ManageAddressDlg::ManageAddressDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("ManageAddressDlg"));
    setWindowTitle(tr("Manage Device Address"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Manage Device Address"), this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
