#include "DatabaseInit.h"

#include "AppProjectIds.h"
#include "CppSQLite3DB.h"
#include "QueryHelpers.h"
#include "Schema.h"
#include "core/base/OwnerOnly.h"
#include "core/base/Globals.h"
#include "database/CppSQLite3DB.h"

#include <QDate>
#include <QFile>

#include <cmath>
#include <cstring>

namespace {

const QVector<TableSeeder> *s_seeders = nullptr;

const TableSeeder *activeSeederFor(const QString &table)
{
    const QByteArray name = table.toLatin1();
    for (const TableSeeder &s : activeReferenceSeeders())
        if (std::strcmp(s.table, name.constData()) == 0)
            return &s;
    return nullptr;
}

QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

void insertVersionRow(CppSQLite3DB &db)
{
    db.execDML(QStringLiteral("insert into tbl_version(name,version,date) values(?,?,?)"),
               {QStringLiteral("VOQNodescout"), databaseVersionText(), today()});
}

void insertNetworkRowFromGlobals(CppSQLite3DB &db)
{
    db.execDML(QStringLiteral("insert into tbl_network(net_style,server_ip,domain_name,ip_port_mac,password,host_ip) "
                              "values(?,?,?,?,?,?)"),
               networkRowFromGlobals());
}

void seedTable(CppSQLite3DB &db, const QString &table)
{
    if (const TableSeeder *s = activeSeederFor(table))
        s->seed(db);
}

// What a table gets right after it is created, in the same transaction.
void fillNewTable(CppSQLite3DB &db, const schema::Table &t)
{
    if (t.group == schema::TableGroup::Reference) {
        seedTable(db, t.name);
    } else if (t.name == QLatin1String("tbl_network")) {
        insertNetworkRowFromGlobals(db);
    } else if (t.name == QLatin1String("tbl_version")) {
        insertVersionRow(db);
    } else if (t.name == QLatin1String("tbl_project_network")) {
        insertDefaultProjectNetwork(db);
    } else if (t.name == QLatin1String("tbl_project_room")) {
        insertDefaultProjectRooms(db);
    } else if (t.name == QLatin1String("tbl_project_scene")) {
        insertDefaultProjectScenes(db);
    }
}

// Creates a table and fills it in one transaction: an interrupted start
// leaves either no table (created again next time) or a complete one.
void createAndFill(CppSQLite3DB &db, const schema::Table &t, bool dropFirst)
{
    db.transaction([&] {
        if (dropFirst && !db.execDML(QStringLiteral("drop table ") + t.name))
            return false;
        if (!db.execDML(t.createStatement()))
            return false;
        fillNewTable(db, t);
        return true;
    });
}

void loadNetworkSettings(CppSQLite3DB &db)
{
    SqlCursor rows = db.execQuery(QStringLiteral("select * from tbl_network"));
    if (rows.next()) {
        gl_net_style = rows.value(QStringLiteral("net_style")).toInt();
        gl_server_ip = rows.value(QStringLiteral("server_ip")).toString();
        gl_domain_name = rows.value(QStringLiteral("domain_name")).toString();
        gl_ip_port_mac = rows.value(QStringLiteral("ip_port_mac")).toString();
        gl_password = rows.value(QStringLiteral("password")).toString();
        gl_host_ip = rows.value(QStringLiteral("host_ip")).toString();
        rows.finish();
        return;
    }
    rows.finish();
    resetNetworkGlobals();
    insertNetworkRowFromGlobals(db);
}

// The steps of every start that follow a table's creation check.
void everyStart(CppSQLite3DB &db, const schema::Table &t)
{
    const QString &name = t.name;
    if (name == QLatin1String("tbl_network")) {
        loadNetworkSettings(db);
    } else if (name == QLatin1String("tbl_server_ip")) {
        if (!db.columnExists(name, QStringLiteral("alias")) || !db.columnExists(name, QStringLiteral("ip")))
            createAndFill(db, t, true);
    } else if (name == QLatin1String("tbl_ip_port_mac")) {
        if (!db.columnExists(name, QStringLiteral("update_time")))
            createAndFill(db, t, true);
        db.execDML(QStringLiteral("delete from tbl_ip_port_mac where update_time not in (select update_time from "
                                  "tbl_ip_port_mac order by update_time desc limit 10)"));
    } else if (name == QLatin1String("tbl_filter_subnet")) {
        if (!isRecordExist("select subnet_id from tbl_filter_subnet", db))
            db.execDML(QStringLiteral("insert into tbl_filter_subnet(subnet_id) values(1)"));
    } else if (name == QLatin1String("tbl_version")) {
        if (!db.columnExists(name, QStringLiteral("name")))
            createAndFill(db, t, true);
    } else if (name == QLatin1String("tbl_project_network")) {
        restoreProjectNetworkRow(db);
    }
}

} // namespace

QString toolDatabasePath()
{
    return gl_curPath + QStringLiteral("/database/voq.db3");
}

QString databaseVersionText()
{
    return QString::asprintf("%.2f", double(kDatabaseVersion));
}

void setReferenceSeeders(const QVector<TableSeeder> *seeders)
{
    s_seeders = seeders;
}

const QVector<TableSeeder> &activeReferenceSeeders()
{
    return s_seeders ? *s_seeders : referenceTableSeeders();
}

void resetNetworkGlobals()
{
    gl_net_style = 0;
    gl_server_ip.clear();
    gl_domain_name.clear();
    gl_ip_port_mac.clear();
    gl_password.clear();
    gl_host_ip.clear();
}

void insertDefaultProjectNetwork(CppSQLite3DB &db)
{
    db.execDML(QStringLiteral("insert into tbl_project_network(subnet_id,device_id,ip_port_mac,password,server_ip,domain_name,"
                              "celluar_data_switch,priority,house_name,priority_server,version,original_type,"
                              "project_subnet_id,project_device_id,server_type,static_server_ip,static_domain) "
                              "values(0,0,'','','','',0,1,'',0,'',0,?,?,0,'','')"),
               {QStringLiteral("186"), QStringLiteral("186")});
}

void restoreProjectNetworkRow(CppSQLite3DB &db)
{
    if (!isRecordExist("select * from tbl_project_network", db))
        insertDefaultProjectNetwork(db);
}

void insertDefaultProjectRooms(CppSQLite3DB &db)
{
    static const char *const names[] = {"Living Room", "Kitchen", "Master Room", "Kids Room", "Bath Room"};
    const QString insert = QStringLiteral("insert into tbl_project_room(room_id,display_type,icon_name,room_name) values(?,0,?,?)");
    for (int room = 1; room <= 5; ++room)
        db.execDML(insert, {room, QString::asprintf("room_%d", room), QString::fromLatin1(names[room - 1])});
    db.execDML(insert, {0, QStringLiteral("room_1"), QStringLiteral("homepage")});
}

void insertDefaultProjectScenes(CppSQLite3DB &db)
{
    for (int n = 1; n <= 24; ++n) {
        const int sceneId = getSceneId(db);
        db.execDML(QStringLiteral("insert into tbl_project_scene(scene_id,subnet_id,device_id,area_no,scene_no,scene_remark,"
                                  "scene_type) values(?,210,210,1,?,?,0)"),
                   {sceneId, n, QString::asprintf("Scene-%02d", n)});
    }
}

void initDatabase()
{
    const QString path = toolDatabasePath();
    const bool existed = QFile::exists(path);
    // A connection left open on another file would keep using it.
    gl_sqlite3db.close();
    gl_backupSqlite3db.close();
    gl_sqlite3db.setDbName(path);
    gl_backupSqlite3db.setDbName(path);
    CppSQLite3DB &db = gl_sqlite3db;

    resetNetworkGlobals();
    // The file holds passwords: only its owner may read it. Opening creates it.
    db.tableExists(QStringLiteral("tbl_version"));
    if (!existed)
        makeOwnerOnly(path);
    // One outer transaction keeps a first start to one disk flush; each
    // table still sits in its own savepoint, so a start that is killed
    // leaves either no table or a complete one.
    db.transaction([&] {
        for (const schema::Table &t : schema::tables()) {
            if (!db.tableExists(t.name))
                createAndFill(db, t, false);
            everyStart(db, t);
        }
        return true;
    });
    upgradeDatabase();
}

void upgradeDatabase()
{
    CppSQLite3DB &db = gl_sqlite3db;
    QString text;
    if (!getTextFromDb("select version from tbl_version", QStringLiteral("version"), text, db))
        return;
    bool ok = false;
    float stored = text.toFloat(&ok);
    if (!ok || !std::isfinite(stored))
        stored = 0.0f;
    if (stored < 10.59f)
        db.execDML(QStringLiteral("delete from tbl_project_curtain"));
    if (stored < kDatabaseVersion) {
        for (const TableSeeder &s : activeReferenceSeeders())
            db.transaction([&] {
                s.seed(db);
                return true;
            });
        db.execDML(QStringLiteral("update tbl_version set version=?,date=?"), {databaseVersionText(), today()});
    }
}

QVariantList networkRowFromGlobals()
{
    // A text never set is a null QString, which would be bound as NULL.
    auto text = [](const QString &s) { return QVariant(s.isNull() ? QStringLiteral("") : s); };
    return {gl_net_style,         text(gl_server_ip), text(gl_domain_name), text(gl_ip_port_mac),
            text(gl_password),    text(gl_host_ip)};
}
