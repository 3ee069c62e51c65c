#pragma once

#include "ProjectDialog.h"

#include <QStringList>

class QtMaterialComboBox;
class QtMaterialFlatButton;
class QtMaterialLineEdit;

// The page "Project Information": one project's name, electricity price,
// country and city in the project list; saving a changed name renames the
// project's folder and database file, then its entry.
class PageSettingProjectInformation : public ProjectDialog
{
    Q_OBJECT
public:
    PageSettingProjectInformation(const QString &id, const QString &name, QWidget *parent = nullptr);

    // The project shown; set on page entry.
    QString projectName;

    static void getCountryList(QStringList &countries);
    static void getCityList(const QString &country, QStringList &cities);

    QtMaterialLineEdit *nameEdit() const { return m_name; }
    QtMaterialLineEdit *priceEdit() const { return m_price; }
    QtMaterialComboBox *countryBox() const { return m_country; }
    QtMaterialComboBox *cityBox() const { return m_city; }
    QtMaterialFlatButton *saveButton() const { return m_save; }

public slots:
    void slotsPageEnter(QString name);
    void comboBoxChange(int index);
    void pushButtonSave_clicked();

private:
    // Moves folder and file and rewrites the entry; false (with the reason
    // shown) when nothing was changed.
    bool rename(const QString &oldName, const QString &newName);
    void fillCities(const QString &country);

    QtMaterialLineEdit *m_name = nullptr;
    QtMaterialLineEdit *m_price = nullptr;
    QtMaterialComboBox *m_country = nullptr;
    QtMaterialComboBox *m_city = nullptr;
    QtMaterialFlatButton *m_save = nullptr;
};
