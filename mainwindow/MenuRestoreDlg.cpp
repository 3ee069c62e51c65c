#include "MenuRestoreDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

MenuRestoreDlg::MenuRestoreDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("MenuRestoreDlg"));
    setWindowTitle(tr("Device Restore"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Device Restore"), this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
