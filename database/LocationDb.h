#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Look-ups in the location database (database/location.db, table
// `location`). Each call opens a connection of its own on the file, runs
// one query with the names bound, and closes it again: the tool
// database's connections are never pointed elsewhere.

struct LocationPlace {
    double latitude = 0.0;
    double longitude = 0.0;
    double timeZone = 0.0; // hours east of UTC
};

// gl_curPath + "/database/location.db".
QString locationDatabasePath();

// Every country once, in ascending order. Empty without the file or table.
QStringList locationCountries(const QString &path = locationDatabasePath());
// The cities of a country in ascending order, duplicates kept.
QStringList locationCities(const QString &country, const QString &path = locationDatabasePath());
// The first matching row's place; empty when no row matches.
std::optional<LocationPlace> locationPlace(const QString &country, const QString &city,
                                           const QString &path = locationDatabasePath());
