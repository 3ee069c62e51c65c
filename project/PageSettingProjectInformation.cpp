#include "PageSettingProjectInformation.h"

#include "AppProjectPaths.h"
#include "EditorPageIds.h"
#include "ProjectForApp.h"
#include "SettingsPageParts.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "database/LocationDb.h"
#include "platform/Material.h"
#include "platform/QtMaterialComboBox.h"
#include "platform/QtMaterialFlatButton.h"
#include "platform/QtMaterialLabel.h"
#include "platform/QtMaterialLineEdit.h"

#include <QFileInfo>
#include <QGridLayout>

PageSettingProjectInformation::PageSettingProjectInformation(const QString &id, const QString &name, QWidget *parent)
    : ProjectDialog(id, name, parent)
{
    setUpForm("PageSettingProjectInformation");

    m_save = SettingsPageParts::saveButton(this);
    m_name = new QtMaterialLineEdit(this);
    m_price = new QtMaterialLineEdit(this);
    m_country = new QtMaterialComboBox(this);
    m_city = new QtMaterialComboBox(this);
    auto *location = new QtMaterialLabel(tr("Location"), this);
    location->setFontType(Material::H5);

    QGridLayout *page = SettingsPageParts::grid();
    page->addWidget(m_save, 0, 0, Qt::AlignRight);
    page->addWidget(new QtMaterialLabel(tr("Project Name"), this), 1, 0);
    page->addWidget(m_name, 2, 0);
    page->addWidget(new QtMaterialLabel(tr("Electricity Price"), this), 3, 0);
    page->addWidget(m_price, 4, 0);
    page->addWidget(location, 5, 0);
    page->addWidget(new QtMaterialLabel(tr("Country"), this), 6, 0);
    page->addWidget(m_country, 7, 0);
    page->addWidget(new QtMaterialLabel(tr("City"), this), 8, 0);
    page->addWidget(m_city, 9, 0);
    page->setRowStretch(10, 1);
    setLayout(page);

    QStringList countries;
    getCountryList(countries);
    m_country->addItems(countries);

    connect(m_country, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PageSettingProjectInformation::comboBoxChange);
    connect(m_save, &QAbstractButton::clicked, this, &PageSettingProjectInformation::pushButtonSave_clicked);
    connect(&gl_socket, &BroadcastSocket::signalsPageEnter, this, &PageSettingProjectInformation::slotsPageEnter);
}

void PageSettingProjectInformation::getCountryList(QStringList &countries)
{
    countries = locationCountries();
}

void PageSettingProjectInformation::getCityList(const QString &country, QStringList &cities)
{
    cities = locationCities(country);
}

void PageSettingProjectInformation::fillCities(const QString &country)
{
    QStringList cities;
    getCityList(country, cities);
    m_city->addItems(cities);
}

void PageSettingProjectInformation::slotsPageEnter(QString name)
{
    if (!isVisible())
        return;
    initializing = true;
    projectName = name;
    QString price;
    QString country;
    QString city;
    getProjectNode(name, QStringLiteral("electricity_price"), price);
    getProjectNode(name, QStringLiteral("country"), country);
    getProjectNode(name, QStringLiteral("city"), city);
    m_name->setText(name);
    m_price->setText(price);
    m_city->clear();
    const int countryAt = m_country->findText(country, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (countryAt >= 0) {
        m_country->setCurrentIndex(countryAt);
        fillCities(m_country->itemText(countryAt));
        const int cityAt = m_city->findText(city, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (cityAt >= 0)
            m_city->setCurrentIndex(cityAt);
    }
    initializing = false;
}

void PageSettingProjectInformation::comboBoxChange(int index)
{
    if (sender() != m_country || index < 0 || initializing)
        return;
    m_city->clear();
    fillCities(m_country->currentText());
}

bool PageSettingProjectInformation::rename(const QString &oldName, const QString &newName)
{
    // The new name becomes a folder and a file name.
    if (!isValidProjectName(newName)) {
        emit gl_socket.signalsInformation(tr("The project name can not be used as a folder name"));
        return false;
    }
    // Taken in the list, or by a folder on disk.
    if (isProjectExist(newName) || QFileInfo::exists(appProjectDir(newName))) {
        emit gl_socket.signalsInformation(tr("The project name has existed"));
        return false;
    }
    QString dbVersion;
    getProjectNode(oldName, QStringLiteral("db_version"), dbVersion);

    // Folder and database file move together (undone when either fails);
    // the list changes only after they moved.
    const QString oldDir = appProjectDir(oldName);
    if (!oldDir.isEmpty() && QFileInfo(oldDir).isDir() && !renameAppProjectDir(oldName, newName)) {
        emit gl_socket.signalsInformation(tr("Failed to rename the project folder"));
        return false;
    }
    deleteProject(oldName);
    addProject(newName, dbVersion);
    QString current;
    getCurrentProject(current);
    if (current == oldName) {
        setCurrentProject(newName);
        emit gl_socket.signalsProjectStateChanged(newName);
    }
    return true;
}

void PageSettingProjectInformation::pushButtonSave_clicked()
{
    const QString name = m_name->text();
    const QString price = m_price->text();
    const QString country = m_country->currentText();
    const QString city = m_city->currentText();
    if (name.isEmpty() || price.isEmpty() || country.isEmpty() || city.isEmpty()) {
        emit gl_socket.signalsInformation(tr("Please input the complete content!"));
        return;
    }
    if (name != projectName && !rename(projectName, name))
        return;
    setProjectNode(name, QStringLiteral("electricity_price"), price);
    setProjectNode(name, QStringLiteral("country"), country);
    setProjectNode(name, QStringLiteral("city"), city);
    SettingsPageParts::goToPage(EditorPage::ProjectSetting);
}
