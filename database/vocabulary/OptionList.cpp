#include "OptionList.h"

#include "database/CppSQLite3DB.h"

OptionList::OptionList(const char *table, const char *listColumn, int list, bool flagged,
                       const char *variantColumn, int variant)
    : m_table(table)
    , m_listColumn(listColumn)
    , m_list(list)
    , m_flagged(flagged)
    , m_variantColumn(variantColumn)
    , m_variant(variant)
{
}

OptionList OptionList::commandTypes(CommandNumbering numbering)
{
    return OptionList("tbl_fnt_type", "policy", static_cast<int>(numbering), true);
}

OptionList OptionList::firstParameter(int policy)
{
    return OptionList("tbl_fnt_prm1", "policy", policy);
}

OptionList OptionList::secondParameter(int policy)
{
    return OptionList("tbl_comp2_item", "policy", policy);
}

OptionList OptionList::thirdParameter(int policy)
{
    return OptionList("tbl_comp3_item", "policy", policy);
}

OptionList OptionList::modes(int type)
{
    return OptionList("tbl_mode_data", "type", type);
}

OptionList OptionList::acSettings(int policy)
{
    return OptionList("tbl_airconditioner_control_prm1_item", "policy", policy, false, "type", 0);
}

// Table and column names are this class's own constants; every value is bound.
QString OptionList::select(const QString &where) const
{
    QString sql = QStringLiteral("select [index],value,%1,item from %2 where %3=?")
                      .arg(m_flagged ? QStringLiteral("flag") : QStringLiteral("0"),
                           QLatin1String(m_table), QLatin1String(m_listColumn));
    if (m_variantColumn)
        sql += QStringLiteral(" and %1=?").arg(QLatin1String(m_variantColumn));
    if (!where.isEmpty())
        sql += QStringLiteral(" and ") + where;
    return sql + QStringLiteral(" order by [index],id");
}

QVariantList OptionList::keys() const
{
    QVariantList values{m_list};
    if (m_variantColumn)
        values << m_variant;
    return values;
}

namespace {

QVector<OptionEntry> readEntries(CppSQLite3DB &db, const QString &sql, const QVariantList &values, int limit)
{
    QVector<OptionEntry> out;
    SqlCursor rows = db.execQuery(sql, values);
    while ((limit < 0 || out.size() < limit) && rows.next()) {
        OptionEntry e;
        e.index = rows.value(0).toInt();
        e.value = rows.value(1).toInt();
        e.flag = rows.value(2).toInt();
        e.item = rows.value(3).toString();
        out << e;
    }
    rows.finish();
    return out;
}

std::optional<OptionEntry> first(const QVector<OptionEntry> &entries)
{
    if (entries.isEmpty())
        return std::nullopt;
    return entries.first();
}

} // namespace

QVector<OptionEntry> OptionList::entries(CppSQLite3DB &db) const
{
    return readEntries(db, select(QString()), keys(), -1);
}

QStringList OptionList::texts(CppSQLite3DB &db) const
{
    QStringList out;
    for (const OptionEntry &e : entries(db))
        out << e.item;
    return out;
}

std::optional<OptionEntry> OptionList::byCode(CppSQLite3DB &db, int value, int flag) const
{
    QVariantList values = keys();
    values << value;
    QString where = QStringLiteral("value=?");
    if (m_flagged) {
        where += QStringLiteral(" and flag=?");
        values << flag;
    }
    return first(readEntries(db, select(where), values, 1));
}

std::optional<OptionEntry> OptionList::byText(CppSQLite3DB &db, const QString &item) const
{
    QVariantList values = keys();
    values << item;
    return first(readEntries(db, select(QStringLiteral("item=?")), values, 1));
}

int keyNumberingFlag(int type, int prm1)
{
    return (type == 0x55 || type == 0x59) && prm1 == 255 ? 1 : 0;
}

std::optional<OptionEntry> keyCommandType(CppSQLite3DB &db, int type, int prm1)
{
    return OptionList::commandTypes(CommandNumbering::Key).byCode(db, type, keyNumberingFlag(type, prm1));
}

bool isSensorOrderDevice(int deviceType)
{
    static const int kSensorOrderDevices[] = {118, 133, 1108, 3049};
    for (int t : kSensorOrderDevices) {
        if (t == deviceType)
            return true;
    }
    return false;
}

int sensorOrderExchange(int deviceType, int type)
{
    if (!isSensorOrderDevice(deviceType))
        return type;
    return type == 3 ? 0 : type == 0 ? 3 : type;
}

int compactCommandType(int deviceType, int type, int prm1)
{
    const int value = sensorOrderExchange(deviceType, type);
    if (prm1 == 255 && value == 3)
        return 5;
    if (prm1 == 255 && value == 4)
        return 6;
    return value;
}

std::optional<OptionEntry> commandTypeRow(CppSQLite3DB &db, CommandNumbering numbering, int deviceType,
                                          int type, int prm1)
{
    switch (numbering) {
    case CommandNumbering::Key:
        return keyCommandType(db, type, prm1);
    case CommandNumbering::Compact:
        return OptionList::commandTypes(numbering).byCode(db, compactCommandType(deviceType, type, prm1));
    case CommandNumbering::Sensor:
        return OptionList::commandTypes(numbering).byCode(db, type);
    }
    return std::nullopt;
}
