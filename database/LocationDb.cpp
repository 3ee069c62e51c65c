#include "LocationDb.h"

#include "CppSQLite3DB.h"
#include "QueryHelpers.h"
#include "core/base/Globals.h"
#include "database/CppSQLite3DB.h"

#include <QFileInfo>

namespace {

// A private connection on the location file for the length of one look-up.
class LocationConnection
{
public:
    explicit LocationConnection(const QString &path)
    {
        // A missing file is not created: the look-up just finds nothing.
        if (QFileInfo(path).isFile()) {
            m_db.setDbName(path);
            m_ok = m_db.tableExists(QStringLiteral("location"));
        }
    }
    ~LocationConnection() { m_db.close(); }
    bool ok() const { return m_ok; }
    CppSQLite3DB &db() { return m_db; }

private:
    CppSQLite3DB m_db;
    bool m_ok = false;
};

} // namespace

QString locationDatabasePath()
{
    return gl_curPath + QStringLiteral("/database/location.db");
}

QStringList locationCountries(const QString &path)
{
    QStringList out;
    LocationConnection c(path);
    if (c.ok())
        getTextsFromDb("select distinct country from location order by country asc", QStringLiteral("country"), out, c.db());
    return out;
}

QStringList locationCities(const QString &country, const QString &path)
{
    QStringList out;
    LocationConnection c(path);
    if (c.ok())
        getTextsFromDb({"select city from location where country=? order by city asc", {country}}, QStringLiteral("city"), out,
                       c.db());
    return out;
}

std::optional<LocationPlace> locationPlace(const QString &country, const QString &city, const QString &path)
{
    LocationConnection c(path);
    if (!c.ok())
        return std::nullopt;
    SqlCursor rows = c.db().execQuery(QStringLiteral("select latitude,longitude,time_zone from location where country=? and "
                                                     "city=? order by rowid limit 1"),
                                      {country, city});
    if (!rows.next())
        return std::nullopt;
    LocationPlace p;
    p.latitude = rows.value(0).toDouble();
    p.longitude = rows.value(1).toDouble();
    p.timeZone = rows.value(2).toDouble();
    rows.finish();
    return p;
}
