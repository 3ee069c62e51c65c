#include "AddressRewrite.h"

#include "CppSQLite3DB.h"
#include "Schema.h"

#include <QVariantList>

#include <climits>

namespace addressrewrite {

namespace {

// Address pairs of the layout that do not follow a device's address
// change: an audio zone's own pair names the zone, it is kept as stored.
struct KeptPair {
    const char *table;
    const char *prefix;
};
const KeptPair kKeptPairs[] = {
    {"tbl_project_audio", "zone_"},
};

bool isKept(const QString &table, const QString &prefix)
{
    for (const KeptPair &k : kKeptPairs)
        if (table == QLatin1String(k.table) && prefix == QLatin1String(k.prefix))
            return true;
    return false;
}

QVector<RewrittenPair> buildPairs()
{
    QVector<RewrittenPair> out;
    for (const QString &name : schema::appProjectClearOrder()) {
        const schema::Table *t = schema::table(name);
        for (const schema::Table::AddressPair &p : t->addressPairs()) {
            const schema::Column &s = t->columns[p.subnetColumn];
            const schema::Column &d = t->columns[p.deviceColumn];
            // Text pairs hold lists (the energy meter): rewritten by the list rules.
            if (s.type != schema::ColumnType::Integer || d.type != schema::ColumnType::Integer)
                continue;
            if (isKept(name, p.prefix))
                continue;
            out.append({name, s.name, d.name});
        }
    }
    return out;
}

// Reads what "%d" reads at pos: blanks, an optional sign and digits
// (saturated to the int range). False when no digit follows.
bool scanNumber(const QString &text, int &pos, int &value)
{
    while (pos < text.size() && text.at(pos).isSpace())
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text.at(pos) == QLatin1Char('-') || text.at(pos) == QLatin1Char('+'))) {
        negative = text.at(pos) == QLatin1Char('-');
        ++pos;
    }
    const int start = pos;
    long long v = 0;
    while (pos < text.size() && text.at(pos) >= QLatin1Char('0') && text.at(pos) <= QLatin1Char('9')) {
        if (v <= INT_MAX)
            v = v * 10 + (text.at(pos).unicode() - '0');
        ++pos;
    }
    if (pos == start)
        return false;
    if (negative)
        v = -v;
    value = int(qBound<long long>(INT_MIN, v, INT_MAX));
    return true;
}

// "%d_%d..." with count numbers: the numbers read, in order (fewer when
// the text stops matching).
QVector<int> scanJoined(const QString &text, int count)
{
    QVector<int> out;
    int pos = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text.at(pos) != QLatin1Char('_'))
                break;
            ++pos;
        }
        int v = 0;
        if (!scanNumber(text, pos, v))
            break;
        out.append(v);
    }
    return out;
}

QString joined(const QVector<int> &values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char('_'));
}

bool rewriteMeterRows(CppSQLite3DB &db, int oldSubnet, int oldDevice, int newSubnet, int newDevice)
{
    struct Row {
        qlonglong id;
        int type;
        QString subnet;
        QString device;
    };
    QVector<Row> rows;
    {
        SqlCursor c = db.execQuery(QStringLiteral("select id,type,subnet_id,device_id from tbl_project_power_meter "
                                                  "where room_id=0 order by id"));
        if (!c.isActive())
            return false;
        while (c.next())
            rows.append({c.value(0).toLongLong(), c.value(1).toInt(), c.value(2).toString(), c.value(3).toString()});
    }
    for (Row &r : rows) {
        if (!rewriteMeterTexts(r.type, r.subnet, r.device, oldSubnet, oldDevice, newSubnet, newDevice))
            continue;
        if (!db.execDML(QStringLiteral("update tbl_project_power_meter set subnet_id=?,device_id=? where id=?"),
                        {r.subnet, r.device, r.id}))
            return false;
    }
    return true;
}

} // namespace

const QVector<RewrittenPair> &rewrittenPairs()
{
    static const QVector<RewrittenPair> pairs = buildPairs();
    return pairs;
}

bool rewriteMeterTexts(int type, QString &subnetText, QString &deviceText, int oldSubnet, int oldDevice, int newSubnet,
                       int newDevice)
{
    const bool lists = subnetText.contains(QLatin1Char('_')) && deviceText.contains(QLatin1Char('_'));
    const int count = lists && type == 1 ? 3 : lists && type == 2 ? 2 : 1;
    if (count == 1) {
        // One address: only texts that are a plain number each are
        // compared, so an odd text is never cut down to its first number.
        bool sOk = false;
        bool dOk = false;
        const int subnet = subnetText.trimmed().toInt(&sOk);
        const int device = deviceText.trimmed().toInt(&dOk);
        if (!sOk || !dOk || subnet != oldSubnet || device != oldDevice)
            return false;
        subnetText = QString::number(newSubnet);
        deviceText = QString::number(newDevice);
        return true;
    }
    QVector<int> s = scanJoined(subnetText, count);
    QVector<int> d = scanJoined(deviceText, count);
    const int supplied = qMin(s.size(), d.size());
    bool matched = false;
    for (int i = 0; i < supplied; ++i) {
        if (s[i] == oldSubnet && d[i] == oldDevice) {
            s[i] = newSubnet;
            d[i] = newDevice;
            matched = true;
        }
    }
    if (!matched)
        return false;
    // The full list form: positions a text did not supply are written as 0.
    s.resize(count);
    d.resize(count);
    subnetText = joined(s);
    deviceText = joined(d);
    return true;
}

bool rewriteProjectAddresses(CppSQLite3DB &db, int oldSubnet, int oldDevice, int newSubnet, int newDevice)
{
    if (oldSubnet == newSubnet && oldDevice == newDevice)
        return true;
    return db.transaction([&] {
        // The homepage meter takes its turn in the table order.
        bool meterDone = false;
        for (const RewrittenPair &p : rewrittenPairs()) {
            if (!meterDone && p.table > QLatin1String("tbl_project_power_meter")) {
                if (!rewriteMeterRows(db, oldSubnet, oldDevice, newSubnet, newDevice))
                    return false;
                meterDone = true;
            }
            const QString sql = QStringLiteral("update ") + p.table + QStringLiteral(" set ") + p.subnetColumn
                + QStringLiteral("=?,") + p.deviceColumn + QStringLiteral("=? where ") + p.subnetColumn
                + QStringLiteral("=? and ") + p.deviceColumn + QStringLiteral("=?");
            if (!db.execDML(sql, {newSubnet, newDevice, oldSubnet, oldDevice}))
                return false;
        }
        return meterDone || rewriteMeterRows(db, oldSubnet, oldDevice, newSubnet, newDevice);
    });
}

void catalogueTexts(CppSQLite3DB &db, unsigned short type, QString &model, QString &desc)
{
    SqlCursor c = db.execQuery(QStringLiteral("select model,desc from tbl_map_type where type=?"), {int(type)});
    if (c.next()) {
        model = c.value(0).toString();
        desc = c.value(1).toString();
        return;
    }
    model = QString::asprintf("0x%04x", unsigned(type)).toUpper();
    desc.clear();
}

bool moveDeviceAddress(CppSQLite3DB &db, const AddressChange &change)
{
    return db.transaction([&] {
        if (!db.execDML(QStringLiteral("delete from tbl_online where subnet_id=? and dev_id=?"),
                        {change.oldSubnet, change.oldDevice}))
            return false;
        if (change.changed()
            && !db.execDML(QStringLiteral("delete from tbl_online where subnet_id=? and dev_id=?"),
                           {change.newSubnet, change.newDevice}))
            return false;
        QString model;
        QString desc;
        catalogueTexts(db, change.type, model, desc);
        const QString info = QString::asprintf("%d-%d-", change.newSubnet, change.newDevice) + model;
        if (!db.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) "
                                       "values(1,?,?,?,?,?,'',?)"),
                        {change.newSubnet, change.newDevice, int(change.type), info, model, desc}))
            return false;
        if (!change.changed())
            return true;
        return rewriteProjectAddresses(db, change.oldSubnet, change.oldDevice, change.newSubnet, change.newDevice);
    });
}

} // namespace addressrewrite
