#include "AppProjectDatabase.h"

#include "AppProjectPaths.h"
#include "AppProjectTables.h"
#include "AppProjectValues.h"
#include "ProjectForApp.h"
#include "core/tasks/Clock.h"
#include "core/Globals.h"
#include "database/CppSQLite3DB.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlRecord>

#include <cstdio>

using appschema::AppTable;
using appschema::Clearing;

namespace {

// A connection of the call's own on one file, closed when it ends.
class PrivateConnection
{
public:
    explicit PrivateConnection(const QString &path) { m_db.setDbName(path); }
    ~PrivateConnection() { m_db.close(); }
    CppSQLite3DB &db() { return m_db; }

private:
    CppSQLite3DB m_db;
};

QString placeholders(int n)
{
    QStringList marks;
    for (int i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

bool insertDefaultRows(CppSQLite3DB &db, const AppTable &t)
{
    const appschema::DefaultRows &defaults = appschema::defaultRows(t.name);
    if (defaults.rows.isEmpty())
        return true;
    const QString insert = QStringLiteral("insert into ") + t.name + QLatin1Char('(') + defaults.columns.join(QLatin1Char(','))
        + QStringLiteral(")values(") + placeholders(defaults.columns.size()) + QLatin1Char(')');
    for (const QVariantList &row : defaults.rows)
        if (!db.execDML(insert, row))
            return false;
    return true;
}

// The rooms of the tool's project as decimal texts; false when they cannot
// be read.
bool toolRooms(QStringList &rooms)
{
    SqlCursor rows = gl_sqlite3db.execQuery(QStringLiteral("select room_id from tbl_project_room order by room_id asc"));
    if (!rows.isActive())
        return false;
    while (rows.next())
        rooms << QString::number(appvalue::readInt(rows.value(0)));
    return true;
}

// Whether the file's tables can be listed (an SQLite database at all).
bool listTables(CppSQLite3DB &db, QStringList &names)
{
    SqlCursor rows = db.execQuery(QStringLiteral("select name from sqlite_master where type='table'"));
    if (!rows.isActive())
        return false;
    while (rows.next())
        names << rows.value(0).toString();
    return !rows.lastError().isValid();
}

// A table name as the database spells it (names compare without case).
QString findTable(const QStringList &names, const QString &name)
{
    for (const QString &n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return n;
    return QString();
}

// SQLite's own rule for a declared type with text affinity.
bool isTextType(const QString &declared)
{
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("INT")))
        return false;
    return t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT"));
}

bool deleteRowsOfRemovedRooms(CppSQLite3DB &db, const AppTable &t, const QStringList &rooms)
{
    QVector<QVariantList> gone;
    QSet<QString> seen;
    {
        SqlCursor rows = db.execQuery(QStringLiteral("select * from ") + t.name);
        if (!rows.isActive())
            return false;
        const QSqlRecord record = rows->record();
        QVector<int> columns;
        for (const QString &c : t.roomColumns)
            columns << record.indexOf(c);
        while (rows.next()) {
            QVariantList values;
            bool removed = false;
            for (int index : columns) {
                const int room = appvalue::readInt(index < 0 ? QVariant() : rows.value(index));
                values << room;
                removed = removed || !isExistRoomId(rooms, room);
            }
            QStringList key;
            for (const QVariant &v : values)
                key << v.toString();
            if (removed && !seen.contains(key.join(QLatin1Char(',')))) {
                seen.insert(key.join(QLatin1Char(',')));
                gone << values;
            }
        }
        if (rows.lastError().isValid())
            return false;
    }
    QStringList conditions;
    for (const QString &c : t.roomColumns)
        conditions << c + QStringLiteral("=?");
    const QString remove = QStringLiteral("delete from ") + t.name + QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    for (const QVariantList &values : gone)
        if (!db.execDML(remove, values))
            return false;
    return true;
}

bool copyOldTable(CppSQLite3DB &oldDb, CppSQLite3DB &newDb, const AppTable &t, const QString &oldName)
{
    SqlCursor rows = oldDb.execQuery(QStringLiteral("select * from ") + oldName);
    if (!rows.isActive())
        return false;
    const QSqlRecord record = rows->record();
    QVector<int> source;
    for (const schema::Column &c : t.columns)
        source << record.indexOf(c.name);
    const QString insert = t.insertStatement();
    while (rows.next()) {
        QVariantList values;
        for (int i = 0; i < t.columns.size(); ++i)
            values << (source[i] < 0 ? appvalue::read(QVariant(), t.columns[i].type) : rows.value(source[i]));
        if (!newDb.execDML(insert, values))
            return false;
    }
    return !rows.lastError().isValid();
}

// Puts the new file in the old one's place in one step.
bool replaceFile(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

bool isReadableDatabase(CppSQLite3DB &db)
{
    QStringList names;
    return listTables(db, names);
}

bool hasAllAppTables(CppSQLite3DB &db)
{
    QStringList names;
    if (!listTables(db, names))
        return false;
    for (const AppTable &t : appschema::appTables())
        if (!names.contains(t.name))
            return false;
    return true;
}

bool initNewProjectForApp(CppSQLite3DB &db)
{
    QStringList existing;
    if (!listTables(db, existing))
        return false;
    QVector<const AppTable *> missing;
    for (const AppTable &t : appschema::appTables())
        if (!existing.contains(t.name))
            missing << &t;
    if (missing.isEmpty())
        return true;
    return db.transaction([&] {
        for (const AppTable *t : missing)
            if (!db.execDML(t->createStatement()) || !insertDefaultRows(db, *t))
                return false;
        return true;
    });
}

bool initNewProjectForApp(const QString &path)
{
    if (path.isEmpty())
        return false;
    PrivateConnection app(path);
    return initNewProjectForApp(app.db());
}

bool isExistRoomId(const QStringList &rooms, int number)
{
    for (const QString &room : rooms) {
        bool ok = false;
        const int value = room.toInt(&ok, 10);
        if (ok && value == number)
            return true;
    }
    return false;
}

bool clearProjectForApp(CppSQLite3DB &db)
{
    QStringList rooms;
    if (!toolRooms(rooms))
        return false;
    if (!isExistRoomId(rooms, 0))
        rooms.prepend(QStringLiteral("0"));
    for (const AppTable &t : appschema::appTables())
        if (t.clearing == Clearing::Emptied && !db.execDML(QStringLiteral("delete from ") + t.name))
            return false;
    for (const AppTable &t : appschema::appTables())
        if (t.clearing == Clearing::RoomRows && !deleteRowsOfRemovedRooms(db, t, rooms))
            return false;
    return true;
}

bool clearProjectForApp(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    PrivateConnection app(path);
    CppSQLite3DB &db = app.db();
    return hasAllAppTables(db) && db.transaction([&] { return clearProjectForApp(db); });
}

bool isAndroidProjectDatabase(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    PrivateConnection app(path);
    CppSQLite3DB &db = app.db();
    QStringList names;
    if (!listTables(db, names) || !names.contains(QStringLiteral("tbl_Light")))
        return false;
    static const QStringList addressColumns{QStringLiteral("SubnetID"), QStringLiteral("DeviceID"), QStringLiteral("Channel")};
    int textColumns = 0;
    SqlCursor rows = db.execQuery(QStringLiteral("PRAGMA table_info(tbl_Light)"));
    while (rows.next()) {
        const QString name = rows.value(QStringLiteral("name")).toString();
        for (const QString &c : addressColumns)
            if (name.compare(c, Qt::CaseInsensitive) == 0 && isTextType(rows.value(QStringLiteral("type")).toString()))
                ++textColumns;
    }
    return textColumns == addressColumns.size();
}

bool isAndroidProjectForApp(const QString &name)
{
    const QString dir = appProjectDir(name);
    if (dir.isEmpty())
        return false;
    QDir().mkpath(dir);
    return isAndroidProjectDatabase(appProjectDatabasePath(name));
}

bool projectNeedsConversion(const QString &name)
{
    QString version = appschema::appDatabaseVersionText();
    if (getProjectNode(name, QStringLiteral("db_version"), version)
        && float(version.toDouble()) != float(appschema::kAppDatabaseVersion))
        return true;
    return isAndroidProjectForApp(name);
}

bool importFromOldProjectForApp(const QString &oldPath, const QString &newPath, bool textAddresses)
{
    Q_UNUSED(textAddresses)
    if (!QFileInfo(oldPath).isFile() || !QFileInfo(newPath).isFile())
        return false;
    PrivateConnection oldApp(oldPath);
    PrivateConnection newApp(newPath);
    CppSQLite3DB &oldDb = oldApp.db();
    CppSQLite3DB &newDb = newApp.db();
    QStringList oldTables;
    if (!listTables(oldDb, oldTables) || !hasAllAppTables(newDb))
        return false;
    return newDb.transaction([&] {
        for (const AppTable &t : appschema::appTables())
            if (!newDb.execDML(QStringLiteral("delete from ") + t.name))
                return false;
        for (const AppTable &t : appschema::appTables()) {
            const QString oldName = findTable(oldTables, t.name);
            if (!oldName.isEmpty() && !copyOldTable(oldDb, newDb, t, oldName))
                return false;
        }
        return true;
    });
}

bool convertProjectForApp(const QString &name)
{
    const QString dir = appProjectDir(name);
    if (dir.isEmpty())
        return false;
    QDir().mkpath(dir);
    const QString oldPath = appProjectDatabasePath(name);
    const QString version = appschema::appDatabaseVersionText();
    if (!QFileInfo::exists(oldPath)) {
        // Nothing to carry over: a new database in the current layout.
        if (!initNewProjectForApp(oldPath))
            return false;
        setProjectNode(name, QStringLiteral("db_version"), version);
        return true;
    }
    const QString time = QDateTime::fromMSecsSinceEpoch(Clock::msecsSinceEpoch()).toString(QStringLiteral("hhmmss"));
    const QString newPath = dir + QLatin1Char('/') + name + QLatin1Char('_') + time + QStringLiteral(".db3");
    if (QFileInfo(newPath).isFile())
        QFile::remove(newPath); // left by a conversion that was cut short

    bool ok = initNewProjectForApp(newPath);
    if (ok)
        ok = importFromOldProjectForApp(oldPath, newPath, isAndroidProjectDatabase(oldPath));
    if (ok) {
        PrivateConnection check(newPath);
        ok = hasAllAppTables(check.db());
    }
    if (ok)
        ok = replaceFile(newPath, oldPath);
    if (!ok) {
        qDebug() << "The app project" << name << "could not be converted; its database is kept as it was.";
        if (QFileInfo(newPath).isFile())
            QFile::remove(newPath);
        return false;
    }
    setProjectNode(name, QStringLiteral("db_version"), version);
    return true;
}
