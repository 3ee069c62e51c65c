#include "ConfigIdDlg.h"

#include "core/Config.h"
#include "core/Globals.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

ConfigIdDlg::ConfigIdDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("ConfigIdDlg"));
    setWindowTitle(tr("Software Subnet"));
    subnetSpin = new QSpinBox(this);
    subnetSpin->setObjectName(QStringLiteral("subnetSpin"));
    deviceSpin = new QSpinBox(this);
    deviceSpin->setObjectName(QStringLiteral("deviceSpin"));
    for (QSpinBox *spin : {subnetSpin, deviceSpin})
        spin->setRange(1, 254);
    subnetSpin->setValue(gl_subId.toInt());
    deviceSpin->setValue(gl_devId.toInt());

    auto *form = new QFormLayout(this);
    form->addRow(tr("SubnetID"), subnetSpin);
    form->addRow(tr("DeviceID"), deviceSpin);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ConfigIdDlg::onOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void ConfigIdDlg::onOk()
{
    gl_subId = QString::number(subnetSpin->value());
    gl_devId = QString::number(deviceSpin->value());
    setConfig(QStringLiteral("address"), QStringLiteral("subId"), gl_subId);
    setConfig(QStringLiteral("address"), QStringLiteral("devId"), gl_devId);
    gl_socket.setId(subnetSpin->value(), deviceSpin->value());
    accept();
}
