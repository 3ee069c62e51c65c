#include "MenuBackupDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

MenuBackupDlg::MenuBackupDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("MenuBackupDlg"));
    setWindowTitle(tr("Device Backup"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Device Backup"), this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
