#include "core/DNSUnlockPasswordDlg.h"

#include "core/Config.h"
#include "core/tasks/Prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DNSUnlockPasswordDlg::DNSUnlockPasswordDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("DNSUnlockPasswordDlg"));
    setWindowTitle(tr("Enter Password To Continue"));

    passwordEdit = new QLineEdit(this);
    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    passwordEdit->setEchoMode(QLineEdit::Password);

    pushButtonOk = new QPushButton(tr("Continue"), this);
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    pushButtonExit = new QPushButton(tr("Exit"), this);
    pushButtonExit->setObjectName(QStringLiteral("pushButtonExit"));
    // Enter presses "Continue" (once), never "Exit".
    pushButtonOk->setAutoDefault(false);
    pushButtonExit->setAutoDefault(false);
    pushButtonOk->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonExit);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Password:"), this), 0, 0);
    grid->addWidget(passwordEdit, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->setRowStretch(2, 1);

    setFixedSize(300, 80);

    connect(pushButtonOk, &QPushButton::clicked, this, &DNSUnlockPasswordDlg::pushButtonOk_clicked);
    connect(pushButtonExit, &QPushButton::clicked, this, &QDialog::close);
}

bool DNSUnlockPasswordDlg::confirm(QWidget *parent)
{
    DNSUnlockPasswordDlg dlg(parent);
    return Prompts::exec(&dlg) == QDialog::Accepted;
}

void DNSUnlockPasswordDlg::pushButtonOk_clicked()
{
    if (passwordEdit->text() == unlockPassword()) {
        accept();
        return;
    }
    emit signalsMessage(tr("The password error!"), InfoAudioError);
}
