#include "ConfigIdDlg.h"

#include "controls/NumericFieldRule.h"
#include "core/bus/BroadcastSocket.h"
#include "core/Config.h"
#include "core/Globals.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ConfigIdDlg::ConfigIdDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("ConfigIdDlg"));
    setWindowTitle(tr("Edit Subnet ID And Device ID"));
    subnetEdit = new QLineEdit(gl_subId, this);
    subnetEdit->setObjectName(QStringLiteral("subnetEdit"));
    deviceEdit = new QLineEdit(gl_devId, this);
    deviceEdit->setObjectName(QStringLiteral("deviceEdit"));
    NumericFieldRule rule;
    rule.digitsOnly = false;
    rule.attach(subnetEdit);
    rule.attach(deviceEdit);
    pushButtonOk = new QPushButton(tr("Ok"), this);
    pushButtonCancel = new QPushButton(tr("Cancel"), this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Subnet ID:"), this), 0, 0);
    grid->addWidget(subnetEdit, 0, 1);
    grid->addWidget(new QLabel(tr("Device ID:"), this), 1, 0);
    grid->addWidget(deviceEdit, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    // Wider than the form needs, so the title is not cut.
    setFixedSize(340, 110);

    connect(pushButtonOk, &QPushButton::clicked, this, &ConfigIdDlg::pushButtonOk_clicked);
    connect(pushButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ConfigIdDlg::pushButtonOk_clicked()
{
    gl_subId = subnetEdit->text();
    gl_devId = deviceEdit->text();
    setConfig(QStringLiteral("address"), QStringLiteral("subId"), gl_subId);
    setConfig(QStringLiteral("address"), QStringLiteral("devId"), gl_devId);
    gl_socket.setId(gl_subId.toInt() & 0xFF, gl_devId.toInt() & 0xFF);
    accept();
}
