#pragma once

#include "ProjectDialog.h"

class QtMaterialFlatButton;
class QtMaterialLineEdit;

// The page "Device Address": the bus address the project gives the mobile
// app (project_subnet_id and project_device_id of the project's network
// row), kept as typed text.
class PageSettingChangeDeviceAddress : public ProjectDialog
{
    Q_OBJECT
public:
    PageSettingChangeDeviceAddress(const QString &id, const QString &name, QWidget *parent = nullptr);

    QtMaterialLineEdit *subnetEdit() const { return m_subnet; }
    QtMaterialLineEdit *deviceEdit() const { return m_device; }
    QtMaterialFlatButton *saveButton() const { return m_save; }

public slots:
    void slotsPageEnter();
    void pushButtonSave_clicked();

private:
    QtMaterialLineEdit *m_subnet = nullptr;
    QtMaterialLineEdit *m_device = nullptr;
    QtMaterialFlatButton *m_save = nullptr;
};
