#include "AboutDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

AboutDlg::AboutDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("AboutDlg"));
    setWindowTitle(tr("About VOQ Configuration Software"));
    auto *layout = new QVBoxLayout(this);
    auto *name = new QLabel(tr("VOQ Configuration Software"), this);
    name->setObjectName(QStringLiteral("nameLabel"));
    layout->addWidget(name);
    layout->addWidget(new QLabel(QString::asprintf("%s %.2f", tr("Version:").toUtf8().constData(), 10.93), this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
