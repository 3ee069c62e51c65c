#include "PageSettingChangeDeviceAddress.h"

#include "SettingsPageParts.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "database/CppSQLite3DB.h"
#include "database/DatabaseInit.h"
#include "database/QueryHelpers.h"
#include "platform/QtMaterialFlatButton.h"
#include "platform/QtMaterialLabel.h"
#include "platform/QtMaterialLineEdit.h"

#include <QGridLayout>

PageSettingChangeDeviceAddress::PageSettingChangeDeviceAddress(const QString &id, const QString &name, QWidget *parent)
    : ProjectDialog(id, name, parent)
{
    setUpForm("PageSettingChangeDeviceAddress");

    m_save = SettingsPageParts::saveButton(this);
    m_subnet = new QtMaterialLineEdit(this);
    m_device = new QtMaterialLineEdit(this);
    SettingsPageParts::makeByteIdField(m_subnet);
    SettingsPageParts::makeByteIdField(m_device);

    QGridLayout *ids = SettingsPageParts::grid();
    ids->addWidget(new QtMaterialLabel(tr("Subnet ID"), this), 0, 0);
    ids->addWidget(new QtMaterialLabel(tr("Device ID"), this), 0, 1);
    ids->addWidget(m_subnet, 1, 0);
    ids->addWidget(m_device, 1, 1);
    ids->setRowStretch(2, 1);

    QGridLayout *page = SettingsPageParts::grid();
    page->addWidget(m_save, 0, 0, Qt::AlignRight);
    page->addLayout(ids, 1, 0);
    page->setRowStretch(2, 1);
    setLayout(page);

    connect(m_save, &QAbstractButton::clicked, this, &PageSettingChangeDeviceAddress::pushButtonSave_clicked);
    connect(&gl_socket, &BroadcastSocket::signalsPageEnter, this, &PageSettingChangeDeviceAddress::slotsPageEnter);
}

void PageSettingChangeDeviceAddress::slotsPageEnter()
{
    if (!isVisible())
        return;
    m_subnet->clear();
    m_device->clear();
    restoreProjectNetworkRow(gl_backupSqlite3db);
    QString subnet;
    QString device;
    getTextFromDb("select * from tbl_project_network", QStringLiteral("project_subnet_id"), subnet, gl_backupSqlite3db);
    getTextFromDb("select * from tbl_project_network", QStringLiteral("project_device_id"), device, gl_backupSqlite3db);
    m_subnet->setText(subnet);
    m_device->setText(device);
}

void PageSettingChangeDeviceAddress::pushButtonSave_clicked()
{
    if (m_subnet->text().isEmpty() || m_device->text().isEmpty()) {
        emit gl_socket.signalsInformation(tr("Please input the complete content"));
        return;
    }
    if (!gl_backupSqlite3db.execDML(QStringLiteral("update tbl_project_network set project_subnet_id=?,project_device_id=?"),
                                    {m_subnet->text(), m_device->text()})) {
        emit gl_socket.signalsInformation(tr("Failed to save the device address"));
        return;
    }
    emit gl_socket.signalsInformation(tr("Change successfully"));
    SettingsPageParts::returnToSetting();
}
