#pragma once

#include "ProjectDialog.h"

class QtMaterialLabel;
class QtMaterialLineEdit;

// The page "About": the vendor's or agent's name and phone number, kept in
// the settings (group "about"), and the version of the app databases this
// build writes.
class PageSettingAbout : public ProjectDialog
{
    Q_OBJECT
public:
    PageSettingAbout(const QString &id, const QString &name, QWidget *parent = nullptr);

    QtMaterialLineEdit *nameEdit() const { return m_name; }
    QtMaterialLineEdit *phoneEdit() const { return m_phone; }
    QtMaterialLabel *versionLabel() const { return m_version; }

public slots:
    // Writes both fields, as typed.
    void editingFinished();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QtMaterialLineEdit *m_name = nullptr;
    QtMaterialLineEdit *m_phone = nullptr;
    QtMaterialLabel *m_version = nullptr;
};
