#include "ReferenceLookups.h"

#include "database/CppSQLite3DB.h"

#include <cstdlib>

namespace {

// The first column of the first row, or an invalid value.
QVariant firstValue(CppSQLite3DB &db, const QString &sql, const QVariantList &values)
{
    SqlCursor rows = db.execQuery(sql, values);
    const QVariant v = rows.next() ? rows.value(0) : QVariant();
    rows.finish();
    return v;
}

} // namespace

std::optional<CatalogueRow> catalogueRow(CppSQLite3DB &db, unsigned type)
{
    SqlCursor rows = db.execQuery(QStringLiteral("select model,desc,picture from tbl_map_type where type=? order by id"),
                                  {type});
    if (!rows.next())
        return std::nullopt;
    CatalogueRow row{rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString()};
    rows.finish();
    return row;
}

QString unlistedTypeText(unsigned type)
{
    return QString::asprintf("0x%04x", type).toUpper();
}

QString deviceModelText(CppSQLite3DB &db, unsigned type)
{
    const std::optional<CatalogueRow> row = catalogueRow(db, type);
    return row ? row->model : unlistedTypeText(type);
}

int typeCount(CppSQLite3DB &db, unsigned type)
{
    return firstValue(db, QStringLiteral("select number from tbl_type_data where type=? and sub_type=0 order by id"),
                      {type})
        .toInt();
}

std::optional<int> channelCount(CppSQLite3DB &db, unsigned type)
{
    const QVariant v = firstValue(db, QStringLiteral("select channel from tbl_channel where type=? order by id"), {type});
    if (!v.isValid())
        return std::nullopt;
    return v.toInt();
}

QString zigbeeModelText(CppSQLite3DB &db, int code)
{
    const QVariant model = firstValue(db, QStringLiteral("select model from tbl_zigbee_gateway where type=? order by id"),
                                      {code});
    return QStringLiteral("%1(%2)").arg(model.isValid() ? model.toString() : QStringLiteral("Unknown")).arg(code);
}

namespace {

QVector<AcControl> readAcControls(CppSQLite3DB &db, const QString &where, const QVariantList &values)
{
    QVector<AcControl> out;
    SqlCursor rows = db.execQuery(QStringLiteral("select policy,value,item from tbl_airconditioner_control%1 order by id")
                                      .arg(where.isEmpty() ? QString() : QStringLiteral(" where ") + where),
                                  values);
    while (rows.next())
        out.append({rows.value(0).toInt(), rows.value(1).toInt(), rows.value(2).toString()});
    rows.finish();
    return out;
}

std::optional<AcControl> firstControl(const QVector<AcControl> &controls)
{
    if (controls.isEmpty())
        return std::nullopt;
    return controls.first();
}

} // namespace

QVector<AcControl> acControls(CppSQLite3DB &db)
{
    return readAcControls(db, QString(), {});
}

std::optional<AcControl> acControlByText(CppSQLite3DB &db, const QString &item)
{
    return firstControl(readAcControls(db, QStringLiteral("item=?"), {item}));
}

std::optional<AcControl> acControlByCode(CppSQLite3DB &db, int value)
{
    return firstControl(readAcControls(db, QStringLiteral("value=?"), {value}));
}

QString timeZoneText(int offsetMinutes)
{
    if (offsetMinutes == 0)
        return QStringLiteral("UTC");
    const int a = std::abs(offsetMinutes);
    return QString::asprintf(offsetMinutes < 0 ? "UTC-%02d:%02d" : "UTC+%02d:%02d", a / 60, a % 60);
}
