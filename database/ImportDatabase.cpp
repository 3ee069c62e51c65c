#include "ImportDatabase.h"

#include "CppSQLite3DB.h"
#include "DatabaseClear.h"
#include "DatabaseInit.h"
#include "QueryHelpers.h"
#include "Schema.h"

#include "core/records/RemarkField.h"

#include <QAtomicInteger>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

QAtomicInteger<quint32> s_sourceCounter(0);

// The tool-project file, opened read-only on a connection of its own that
// lives as long as this object, on the thread that made it.
class SourceFile
{
public:
    explicit SourceFile(const QString &path)
        : m_path(path)
        , m_name(QString::asprintf("voq_import_%u", unsigned(s_sourceCounter.fetchAndAddOrdered(1))))
    {
    }

    ~SourceFile()
    {
        if (m_db) {
            m_db->close();
            m_db.reset();
            QSqlDatabase::removeDatabase(m_name);
        }
    }

    ImportStatus open(QString &detail)
    {
        const QFileInfo info(m_path);
        if (!info.exists() || !info.isFile() || !info.isReadable()) {
            detail = QStringLiteral("no readable file");
            return ImportStatus::CannotOpen;
        }
        m_db = std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name));
        m_db->setDatabaseName(m_path);
        m_db->setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!m_db->open()) {
            detail = m_db->lastError().text();
            qDebug() << "database open error." << detail;
            return ImportStatus::CannotOpen;
        }
        // The first read shows whether the file is a database at all.
        QSqlQuery q(*m_db);
        if (!q.exec(QStringLiteral("select name from sqlite_master where type='table'"))) {
            detail = q.lastError().text();
            return ImportStatus::NotADatabase;
        }
        while (q.next())
            m_tables.insert(q.value(0).toString());
        return ImportStatus::Ok;
    }

    // Exact names, letter case included.
    bool hasTable(const QString &name) const { return m_tables.contains(name); }

    // True when the table has every one of the columns (names compared as
    // SQLite does, without regard to case).
    bool hasColumns(const QString &table, const QStringList &names) const
    {
        const QSqlRecord rec = m_db->record(table);
        for (const QString &name : names)
            if (rec.indexOf(name) < 0)
                return false;
        return true;
    }

    // Runs a fixed statement and hands every row to fn.
    bool forEachRow(const QString &sql, const std::function<void(const QSqlRecord &)> &fn, QString &detail)
    {
        QSqlQuery q(*m_db);
        q.setForwardOnly(true);
        if (!q.exec(sql)) {
            detail = q.lastError().text();
            qDebug() << "Error: Fail to exec sql." << detail;
            return false;
        }
        while (q.next())
            fn(q.record());
        if (q.lastError().isValid()) {
            detail = q.lastError().text();
            return false;
        }
        return true;
    }

private:
    QString m_path;
    QString m_name;
    std::unique_ptr<QSqlDatabase> m_db;
    QSet<QString> m_tables;
};

QVariant fieldValue(const QSqlRecord &rec, const QString &name)
{
    const int i = rec.indexOf(name); // names are matched without regard to case
    return i < 0 ? QVariant() : rec.value(i);
}

QVariant convert(const QVariant &value, schema::ColumnType type)
{
    switch (type) {
    case schema::ColumnType::Integer:
        return importInteger(value);
    case schema::ColumnType::Text:
        return importText(value);
    case schema::ColumnType::Float:
        return importFloat(value);
    }
    return QVariant();
}

// The destination row of one source row: the data columns of the table in
// their order, each read from the source column named sourceNames[i].
QVariantList destinationRow(const schema::Table &t, const QSqlRecord &rec, const QStringList &sourceNames)
{
    const QVector<schema::Column> cols = t.dataColumns();
    QVariantList row;
    row.reserve(cols.size());
    for (int i = 0; i < cols.size(); ++i)
        row << convert(fieldValue(rec, sourceNames.value(i, cols[i].name)), cols[i].type);
    return row;
}

int dataColumnIndex(const schema::Table &t, const QString &name)
{
    const QVector<schema::Column> cols = t.dataColumns();
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].name == name)
            return i;
    return -1;
}

// Empty texts are stored as '' (a null text would be bound as NULL).
struct NetworkValues {
    int style = 0;
    QString serverIp = QStringLiteral("");
    QString domainName = QStringLiteral("");
    QString ipPortMac = QStringLiteral("");
    QString password = QStringLiteral("");
    QString hostIp = QStringLiteral("");
};

struct SourceData {
    QVector<QVariantList> online;
    bool hasNetworkRow = false;
    NetworkValues network;
    QHash<QString, QVector<QVariantList>> tables; // only the tables the file has
    bool cutCurtains = false;
    bool migrateRooms = false;
    ImportRowFault outOfRange;
};

// The data columns of a table of the tool database, by name.
QStringList dataColumnNames(const QString &table)
{
    QStringList names;
    for (const schema::Column &c : schema::table(table)->dataColumns())
        names << c.name;
    return names;
}

// tbl_online's data columns: status, subnet_id, dev_id, type, info, model, remark, desc.
constexpr int kRemarkColumn = 6;

// Every bus address of the rows (integer subnet and device ID pairs) must
// lie within 0-255. Rows are counted from 1 in the source's stored order.
bool checkAddresses(const schema::Table &t, const QString &sourceTable, const QVector<QVariantList> &rows,
                    QString &detail, ImportRowFault &fault)
{
    const QVector<schema::Column> cols = t.dataColumns();
    QVector<int> addressColumns;
    for (const schema::Table::AddressPair &pair : t.addressPairs())
        for (int index : {pair.subnetColumn, pair.deviceColumn}) {
            const schema::Column &c = t.columns[index];
            if (c.type != schema::ColumnType::Integer)
                continue; // joined texts of several addresses
            for (int i = 0; i < cols.size(); ++i)
                if (cols[i].name == c.name)
                    addressColumns << i;
        }
    for (int r = 0; r < rows.size(); ++r)
        for (int i : addressColumns) {
            const int value = rows[r][i].toInt();
            if (value < 0 || value > 255) {
                fault = ImportRowFault{sourceTable, r + 1, cols[i].name, value};
                detail = QStringLiteral("%1 row %2: %3 = %4 is outside 0-255").arg(sourceTable).arg(r + 1).arg(cols[i].name).arg(value);
                return false;
            }
        }
    return true;
}

const QStringList kOlderOnlineColumns = {QStringLiteral("Status"), QStringLiteral("SubNetID"), QStringLiteral("DevID"),
                                         QStringLiteral("Type"),   QStringLiteral("Info"),     QStringLiteral("Model"),
                                         QStringLiteral("Remark"), QStringLiteral("Desc")};
const QStringList kOlderNetworkColumns = {QStringLiteral("CommunicationStyle"), QStringLiteral("ServerIPAddress"),
                                          QStringLiteral("DomainName"),         QStringLiteral("IPPORTMac"),
                                          QStringLiteral("IPPORTPsw"),          QStringLiteral("LocalIPAddress")};
const QStringList kNetworkColumns = {QStringLiteral("net_style"),   QStringLiteral("server_ip"),
                                     QStringLiteral("domain_name"), QStringLiteral("ip_port_mac"),
                                     QStringLiteral("password"),    QStringLiteral("host_ip")};

// Reads everything the import takes from the file, before anything is
// written.
ImportStatus readSource(SourceFile &src, SourceData &data, QString &detail)
{
    const bool older = src.hasTable(QStringLiteral("tbl_Help"));
    const QString onlineTable = older ? QStringLiteral("tbl_OnLine") : QStringLiteral("tbl_online");
    const QString networkTable = older ? QStringLiteral("tbl_Network") : QStringLiteral("tbl_network");

    // A tool project has the device list and the network table of its
    // layout with every column the import reads; any other database (one
    // that merely has a table of the same name) is not taken.
    const QStringList onlineColumns = older ? kOlderOnlineColumns : dataColumnNames(QStringLiteral("tbl_online"));
    const QStringList networkColumns = older ? kOlderNetworkColumns : kNetworkColumns;
    if (!src.hasTable(onlineTable) || !src.hasTable(networkTable)
        || !src.hasColumns(onlineTable, onlineColumns) || !src.hasColumns(networkTable, networkColumns)) {
        detail = QStringLiteral("not the device list and network tables of a tool project");
        return ImportStatus::NotAToolProject;
    }

    // The version, once, before any migration decision.
    bool hasVersion = false;
    float version = 0.0f;
    if (src.hasTable(QStringLiteral("tbl_version"))) {
        const bool ok = src.forEachRow(QStringLiteral("select * from tbl_version order by rowid limit 1"),
                                       [&](const QSqlRecord &rec) {
                                           hasVersion = true;
                                           version = importVersion(fieldValue(rec, QStringLiteral("version")));
                                       },
                                       detail);
        if (!ok)
            return ImportStatus::ReadFailed;
    }
    const bool below = hasVersion && version < kImportMigrationVersion;
    data.cutCurtains = below && src.hasTable(QStringLiteral("tbl_project_curtain"));
    data.migrateRooms = below && src.hasTable(QStringLiteral("tbl_project_room"));

    const schema::Table &online = *schema::table(QStringLiteral("tbl_online"));
    if (src.hasTable(onlineTable)) {
        const QStringList names = older ? kOlderOnlineColumns : QStringList();
        const bool ok = src.forEachRow(QStringLiteral("select * from ") + onlineTable + QStringLiteral(" order by rowid"),
                                       [&](const QSqlRecord &rec) {
                                           QVariantList row = destinationRow(online, rec, names);
                                           row[kRemarkColumn] = remarkAsKept(row[kRemarkColumn].toString());
                                           data.online << row;
                                       },
                                       detail);
        if (!ok)
            return ImportStatus::ReadFailed;
        if (!checkAddresses(online, onlineTable, data.online, detail, data.outOfRange))
            return ImportStatus::AddressOutOfRange;
        // In ascending subnet ID, then device ID; equal addresses keep their order.
        std::stable_sort(data.online.begin(), data.online.end(), [](const QVariantList &a, const QVariantList &b) {
            if (a[1].toInt() != b[1].toInt())
                return a[1].toInt() < b[1].toInt();
            return a[2].toInt() < b[2].toInt();
        });
    }

    if (src.hasTable(networkTable)) {
        const QStringList &names = older ? kOlderNetworkColumns : kNetworkColumns;
        const bool ok = src.forEachRow(QStringLiteral("select * from ") + networkTable
                                           + QStringLiteral(" order by rowid limit 1"),
                                       [&](const QSqlRecord &rec) {
                                           data.hasNetworkRow = true;
                                           data.network.style = importInteger(fieldValue(rec, names[0]));
                                           data.network.serverIp = importText(fieldValue(rec, names[1]));
                                           data.network.domainName = importText(fieldValue(rec, names[2]));
                                           data.network.ipPortMac = importText(fieldValue(rec, names[3]));
                                           data.network.password = importText(fieldValue(rec, names[4]));
                                           data.network.hostIp = importText(fieldValue(rec, names[5]));
                                       },
                                       detail);
        if (!ok)
            return ImportStatus::ReadFailed;
    }

    for (const QString &name : schema::appProjectClearOrder()) {
        if (!src.hasTable(name))
            continue;
        QVector<QVariantList> &rows = data.tables[name];
        if (name == QLatin1String("tbl_project_curtain") && data.cutCurtains)
            continue; // the older file's curtains are not taken
        const schema::Table &t = *schema::table(name);
        const bool ok = src.forEachRow(QStringLiteral("select * from ") + name + QStringLiteral(" order by rowid"),
                                       [&](const QSqlRecord &rec) { rows << destinationRow(t, rec, QStringList()); },
                                       detail);
        if (!ok)
            return ImportStatus::ReadFailed;
        if (!checkAddresses(t, name, rows, detail, data.outOfRange))
            return ImportStatus::AddressOutOfRange;
    }
    return ImportStatus::Ok;
}

bool insertRows(CppSQLite3DB &db, const schema::Table &t, const QVector<QVariantList> &rows)
{
    const QString sql = t.insertStatement();
    for (const QVariantList &row : rows)
        if (!db.execDML(sql, row))
            return false;
    return true;
}

bool writeProject(CppSQLite3DB &db, const SourceData &data, const NetworkValues &net)
{
    return db.transaction([&] {
        if (!clearDatabase(db))
            return false;
        if (!insertRows(db, *schema::table(QStringLiteral("tbl_online")), data.online))
            return false;
        if (!db.execDML(QStringLiteral("update tbl_network set net_style=?,server_ip=?,domain_name=?,ip_port_mac=?,"
                                       "password=?,host_ip=?"),
                        {net.style, net.serverIp, net.domainName, net.ipPortMac, net.password, net.hostIp}))
            return false;
        for (const QString &name : schema::appProjectClearOrder()) {
            const schema::Table &t = *schema::table(name);
            QVector<QVariantList> rows = data.tables.value(name);
            if (name == QLatin1String("tbl_project_room") && data.migrateRooms) {
                const int roomColumn = dataColumnIndex(t, QStringLiteral("room_id"));
                rows.erase(std::remove_if(rows.begin(), rows.end(),
                                          [&](const QVariantList &r) { return r[roomColumn].toInt() == 0; }),
                           rows.end());
                rows << QVariantList{0, 0, QStringLiteral("room_1"), QStringLiteral("homepage")};
            }
            if (!insertRows(db, t, rows))
                return false;
            if (name == QLatin1String("tbl_project_network")) {
                restoreProjectNetworkRow(db);
                if (!isRecordExist("select id from tbl_project_network", db))
                    return false;
            }
        }
        return true;
    });
}

} // namespace

int importInteger(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return int(qBound<qlonglong>(INT_MIN, value.toLongLong(), INT_MAX));
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return 0;
        return int(std::trunc(qBound<double>(INT_MIN, d, INT_MAX)));
    }
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        bool ok = false;
        const qlonglong n = text.toLongLong(&ok);
        if (ok)
            return int(qBound<qlonglong>(INT_MIN, n, INT_MAX));
        const double d = text.toDouble(&ok);
        if (ok && std::isfinite(d))
            return int(std::trunc(qBound<double>(INT_MIN, d, INT_MAX)));
        return 0;
    }
    default:
        return 0;
    }
}

QString importText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("");
    return value.toString();
}

double importFloat(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0.0;
    bool ok = false;
    double d = value.userType() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return 0.0;
    const float f = float(d);
    if (!std::isfinite(f))
        return 0.0;
    // Six decimals of the single-precision value, as "%f" prints it.
    return QString::asprintf("%f", double(f)).toDouble();
}

float importVersion(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0.0f;
    bool ok = false;
    const float f = value.userType() == QMetaType::QString ? value.toString().trimmed().toFloat(&ok) : value.toFloat(&ok);
    return ok && std::isfinite(f) ? f : 0.0f;
}

bool isSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    struct stat sa;
    struct stat sb;
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
#endif
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

ImportResult importDatabase(const QString &path, CppSQLite3DB &db)
{
    ImportResult result;
    if (isSameFile(path, db.dbName())) {
        result.status = ImportStatus::SameAsToolDatabase;
        return result;
    }

    SourceData data;
    {
        SourceFile src(path);
        result.status = src.open(result.detail);
        if (result.status == ImportStatus::Ok)
            result.status = readSource(src, data, result.detail);
    }
    result.fault = data.outOfRange;
    if (!result.ok()) {
        qDebug() << "import of" << path << "refused:" << result.detail;
        return result;
    }

    NetworkValues net; // mode 0 and empty texts when the file has none
    if (data.hasNetworkRow)
        net = data.network;

    // clearDatabase resets the settings in memory: put them back on failure.
    const NetworkValues saved{gl_net_style, gl_server_ip, gl_domain_name, gl_ip_port_mac, gl_password, gl_host_ip};
    if (!writeProject(db, data, net)) {
        gl_net_style = saved.style;
        gl_server_ip = saved.serverIp;
        gl_domain_name = saved.domainName;
        gl_ip_port_mac = saved.ipPortMac;
        gl_password = saved.password;
        gl_host_ip = saved.hostIp;
        result.status = ImportStatus::WriteFailed;
        result.detail = db.getError();
        qDebug() << "import of" << path << "rolled back";
        return result;
    }
    gl_net_style = net.style;
    gl_server_ip = net.serverIp;
    gl_domain_name = net.domainName;
    gl_ip_port_mac = net.ipPortMac;
    gl_password = net.password;
    gl_host_ip = net.hostIp;
    return result;
}
