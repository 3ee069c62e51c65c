#include "Schema.h"

#include <QHash>

#include <algorithm>

namespace schema {

namespace {

// Column lists in a compact form: "name" is an integer column, "name:t" text
// (nvarchar), "name:f" float, "name:d0" an integer with "default 0". The row
// id comes first in every table and is added here.
struct TableText {
    const char *name;
    TableGroup group;
    std::initializer_list<const char *> columns;
};

const TableText kTables[] = {
    // Tool tables and reference tables, interleaved in their creation order.
    {"tbl_online", TableGroup::Tool, {"status", "subnet_id", "dev_id", "type", "info:t", "model:t", "remark:t", "desc:t"}},
    {"tbl_network", TableGroup::Tool, {"net_style", "server_ip:t", "domain_name:t", "ip_port_mac:t", "password:t", "host_ip:t"}},
    {"tbl_search", TableGroup::Tool, {"status", "subnet_id", "dev_id", "type", "info:t", "model:t", "remark:t", "desc:t"}},
    {"tbl_map_type", TableGroup::Reference, {"type", "model:t", "desc:t", "picture:t"}},
    {"tbl_fnt_type", TableGroup::Reference, {"index", "flag", "value", "item:t", "policy"}},
    {"tbl_fnt_prm1", TableGroup::Reference, {"policy", "index", "value", "item:t"}},
    {"tbl_comp2_item", TableGroup::Reference, {"policy", "index", "value", "item:t"}},
    {"tbl_comp3_item", TableGroup::Reference, {"policy", "index", "value", "item:t"}},
    {"tbl_server_ip", TableGroup::Reference, {"alias:t", "ip:t"}},
    {"tbl_domain", TableGroup::Reference, {"domain:t"}},
    {"tbl_ip_port_mac", TableGroup::Tool, {"ip_port_mac:t", "password:t", "update_time:t"}},
    {"tbl_filter_subnet", TableGroup::Tool, {"subnet_id"}},
    {"tbl_time_zone", TableGroup::Reference, {"time_zone:t"}},
    {"tbl_type_data", TableGroup::Reference, {"type", "sub_type", "model:t", "number"}},
    {"tbl_mode_data", TableGroup::Reference, {"type", "index", "value", "item:t"}},
    {"tbl_temperature_range", TableGroup::Reference, {"temperature_type", "index", "item:t", "min", "max"}},
    {"tbl_version", TableGroup::Tool, {"name:t", "version:t", "date:t"}},
    {"tbl_airconditioner_control", TableGroup::Reference, {"policy", "value", "item:t"}},
    {"tbl_airconditioner_control_prm1_item", TableGroup::Reference, {"policy", "type", "index", "value", "item:t"}},
    {"tbl_remote_device", TableGroup::Tool, {"item:t", "version"}},
    {"tbl_remote_code", TableGroup::Tool, {"item:t", "code:t", "remote_device_id"}},
    {"tbl_channel", TableGroup::Reference, {"type", "model:t", "channel"}},
    {"tbl_zigbee_gateway", TableGroup::Reference, {"type", "model:t"}},
    {"tbl_language", TableGroup::Reference, {"iso_name:t", "iso_639_1_name:t"}},

    // The app-project tables.
    {"tbl_project_air_conditioner", TableGroup::AppProject,
     {"air_conditioner_no", "air_conditioner_type", "remark:t", "subnet_id", "device_id", "channel", "status", "mode", "speed",
      "current_temperature", "current_cool_temperature", "current_heat_temperature", "current_auto_temperature",
      "current_dry_temperature", "temperature_unit", "function:t", "high_limit:t", "low_limit:t", "room_temperature",
      "room_temperature_type", "original_type", "version:t", "room_id"}},
    {"tbl_project_appliance", TableGroup::AppProject,
     {"appliance_id", "appliance_remark:t", "subnet_id", "device_id", "channel", "appliance_image_name:t", "brightness",
      "original_type", "room_id"}},
    {"tbl_project_area", TableGroup::AppProject, {"area_id", "subnet_id", "device_id", "area_no", "area_remark:t", "scene_type"}},
    {"tbl_project_audio", TableGroup::AppProject,
     {"room_id", "subnet_id", "device_id", "music_num", "file_num", "status", "volume", "audio_type", "version:t", "music_type",
      "nuvo_ip:t", "arylic_name:t", "arylic_type", "arylic_local:t", "arylic_version:t", "arylic_mac:t", "arylic_ip:t", "zone_no",
      "zone_subnet_id", "zone_device_id"}},
    {"tbl_project_bms", TableGroup::AppProject,
     {"bms_id", "bms_type", "bms_remark:t", "icon_name:t", "subnet_id", "device_id", "channel", "unit:t", "measure_low:f",
      "measure_high:f", "min_value:f", "max_value:f", "open:t", "close:t", "room_id"}},
    {"tbl_project_curtain", TableGroup::AppProject,
     {"curtain_id", "curtain_type", "curtain_remark:t", "subnet_id", "device_id", "switch_no", "switch_no_2", "switch_no_3",
      "icon_name:t", "reverse_control", "percentage", "original_type", "version:t", "tuya_id:t", "connect_stop", "room_id"}},
    {"tbl_project_relay_shutters", TableGroup::AppProject, {"subnet_id", "device_id", "open", "close"}},
    {"tbl_project_health_sensor", TableGroup::AppProject,
     {"health_sensor_id", "health_sensor_remark:t", "subnet_id", "device_id", "room_id"}},
    {"tbl_project_light", TableGroup::AppProject,
     {"light_id", "light_type", "light_remark:t", "subnet_id", "device_id", "channel", "icon_name_of_light_on:t",
      "icon_name_of_light_off:t", "brightness", "us_id", "fade", "rgb", "original_type", "version:t", "room_id"}},
    {"tbl_project_mood", TableGroup::AppProject,
     {"mood_id", "mood_name:t", "mood_icon_name:t", "light_bool", "ac1_bool", "ac2_bool", "floor_heat_bool", "curtain_bool",
      "audio_bool", "diy_bool", "room_id"}},
    {"tbl_project_mood_air_conditioner_status", TableGroup::AppProject,
     {"mood_id", "air_conditioner_no", "air_conditioner_type", "remark:t", "subnet_id", "device_id", "channel", "status", "mode",
      "speed", "current_temperature", "current_cool_temperature", "current_heat_temperature", "current_auto_temperature",
      "current_dry_temperature", "temperature_unit", "original_type", "room_id"}},
    {"tbl_project_mood_audio_status", TableGroup::AppProject,
     {"mood_id", "file_num", "status", "volume", "audio_type", "music_num", "subnet_id", "device_id", "room_id"}},
    {"tbl_project_mood_command", TableGroup::AppProject,
     {"command_id", "mood_id", "subnet_id", "device_id", "command_type", "prm1", "prm2", "prm3", "prm4", "room_id"}},
    {"tbl_project_mood_curtain_status", TableGroup::AppProject,
     {"mood_id", "curtain_id", "curtain_type", "subnet_id", "device_id", "switch_no", "switch_no_2", "switch_no_3",
      "reverse_control", "percentage", "tuya_id:t", "connect_stop", "room_id"}},
    {"tbl_project_mood_light_status", TableGroup::AppProject,
     {"mood_id", "light_id", "light_type", "light_remark:t", "subnet_id", "device_id", "channel", "icon_name_of_light_on:t",
      "icon_name_of_light_off:t", "brightness", "us_id", "fade", "rgb", "original_type", "room_id"}},
    {"tbl_project_network", TableGroup::AppProject,
     {"subnet_id", "device_id", "ip_port_mac:t", "password:t", "server_ip:t", "domain_name:t", "celluar_data_switch", "priority",
      "house_name:t", "priority_server", "version:t", "original_type", "project_subnet_id:t", "project_device_id:t",
      "server_type", "static_server_ip:t", "static_domain:t"}},
    {"tbl_project_power_meter", TableGroup::AppProject,
     {"type", "subnet_id:t", "device_id:t", "channel:t", "degree:t", "ladder:t", "price_unit:t", "power_meter_remark:t",
      "room_id"}},
    {"tbl_project_remote_control", TableGroup::AppProject, {"remark:t", "subnet_id", "device_id", "type", "tv_version", "room_id"}},
    {"tbl_project_room", TableGroup::AppProject, {"room_id", "display_type", "icon_name:t", "room_name:t"}},
    {"tbl_project_scene", TableGroup::AppProject,
     {"scene_id", "subnet_id", "device_id", "area_no", "scene_no", "scene_remark:t", "scene_type"}},
    {"tbl_project_security", TableGroup::AppProject,
     {"room_id", "subnet_id", "device_id", "area_no", "unlock_pwd", "security_pwd"}},
    {"tbl_project_security_easy_command", TableGroup::AppProject, {"security_id", "remark:t", "subnet_id", "device_id"}},
    {"tbl_project_sensor", TableGroup::AppProject,
     {"room_id", "sensor_id", "subnet_id", "device_id", "channel", "sensor_remark:t", "sensor_type", "condition",
      "icon_name:t"}},
    {"tbl_project_tv", TableGroup::AppProject,
     {"fav_icon_name:t", "subnet_id", "device_id", "channel", "channel_type", "status", "button_id", "type", "room_id"}},
    {"tbl_project_universal_switch", TableGroup::AppProject,
     {"universal_switch_id", "remark:t", "subnet_id", "device_id", "universal_switch_no", "type", "room_id"}},
    {"tbl_project_water_manager", TableGroup::AppProject,
     {"water_manager_id", "water_manager_remark:t", "water_meter_subnet_id", "water_meter_device_id", "water_meter_channel",
      "water_temp_subnet_id", "water_temp_device_id", "water_temp_channel", "water_tank_subnet_id", "water_tank_device_id",
      "water_tank_channel", "water_tank_type", "water_tank_unit:t", "water_tank_max_capacity:f", "water_tank_min_capacity:f",
      "water_tank_max_value:f", "water_tank_min_value:f", "water_pump_subnet_id:d0", "water_pump_device_id:d0",
      "water_pump_channel:d0", "room_id"}},
    {"tbl_project_weather", TableGroup::AppProject,
     {"type", "subnet_id", "device_id", "server_subnet_id", "server_device_id", "ip_port_mac:t", "password:t", "server_ip:t",
      "room_id"}},
};

// Marks the two halves of every complete address pair of a table.
void markAddressPairs(Table &t)
{
    QHash<QString, int> subnets;
    QHash<QString, int> devices;
    for (int i = 0; i < t.columns.size(); ++i) {
        const QString &n = t.columns[i].name;
        if (n.endsWith(QLatin1String("subnet_id")))
            subnets.insert(n.left(n.size() - 9), i);
        else if (n.endsWith(QLatin1String("device_id")))
            devices.insert(n.left(n.size() - 9), i);
        else if (n.endsWith(QLatin1String("dev_id")))
            devices.insert(n.left(n.size() - 6), i);
    }
    for (auto it = subnets.cbegin(); it != subnets.cend(); ++it) {
        const auto dev = devices.constFind(it.key());
        if (dev == devices.cend())
            continue;
        Column &s = t.columns[it.value()];
        Column &d = t.columns[dev.value()];
        s.role = AddressRole::Subnet;
        d.role = AddressRole::Device;
        s.addressPair = d.addressPair = it.key();
    }
}

QVector<Table> buildTables()
{
    QVector<Table> out;
    for (const TableText &tt : kTables) {
        Table t;
        t.name = QString::fromLatin1(tt.name);
        t.group = tt.group;
        Column id;
        id.name = QStringLiteral("id");
        id.primaryKey = true;
        t.columns.append(id);
        for (const char *c : tt.columns)
            t.columns.append(parseColumn(c));
        markAddressPairs(t);
        if (t.name == QLatin1String("tbl_project_power_meter")) {
            for (Column &c : t.columns)
                if (c.type == ColumnType::Text && c.name != QLatin1String("power_meter_remark"))
                    c.joinedValues = true;
        }
        out.append(t);
    }
    return out;
}

} // namespace

Column parseColumn(const char *text, TypeWords words)
{
    Column c;
    c.words = words;
    const QString s = QString::fromLatin1(text);
    const int colon = s.indexOf(QLatin1Char(':'));
    c.name = colon < 0 ? s : s.left(colon);
    const QString kind = colon < 0 ? QString() : s.mid(colon + 1);
    if (kind == QLatin1String("t"))
        c.type = ColumnType::Text;
    else if (kind == QLatin1String("f"))
        c.type = ColumnType::Float;
    else if (kind == QLatin1String("d0"))
        c.defaultZero = true;
    return c;
}

QString Column::sqlName() const
{
    // `index` is an SQL keyword; `desc` is accepted as a column name as is.
    return name == QLatin1String("index") ? QStringLiteral("[index]") : name;
}

QString Column::declaration() const
{
    QString d = sqlName() + QLatin1Char(' ');
    if (primaryKey)
        return d + QStringLiteral("integer primary key");
    const bool app = words == TypeWords::App;
    switch (type) {
    case ColumnType::Integer:
        d += app ? QStringLiteral("INTEGER") : QStringLiteral("integer");
        break;
    case ColumnType::Text:
        d += app ? QStringLiteral("TEXT") : QStringLiteral("nvarchar");
        break;
    case ColumnType::Float:
        d += QStringLiteral("float");
        break;
    }
    if (defaultZero)
        d += QStringLiteral(" default 0");
    return d;
}

QString Table::createStatement() const
{
    QStringList parts;
    for (const Column &c : columns)
        parts << c.declaration();
    return QStringLiteral("create table ") + name + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

const Column *Table::column(const QString &n) const
{
    for (const Column &c : columns)
        if (c.name == n)
            return &c;
    return nullptr;
}

QStringList Table::columnNames() const
{
    QStringList out;
    for (const Column &c : columns)
        out << c.name;
    return out;
}

QVector<Column> Table::dataColumns() const
{
    QVector<Column> out;
    for (const Column &c : columns)
        if (!c.primaryKey)
            out.append(c);
    return out;
}

QString Table::insertStatement() const
{
    QStringList names;
    QStringList marks;
    for (const Column &c : columns) {
        if (c.primaryKey)
            continue;
        names << c.sqlName();
        marks << QStringLiteral("?");
    }
    return QStringLiteral("insert into ") + name + QLatin1Char('(') + names.join(QLatin1Char(',')) + QStringLiteral(") values(")
        + marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString Table::selectStatement() const
{
    QStringList names;
    for (const Column &c : columns)
        if (!c.primaryKey)
            names << c.sqlName();
    return QStringLiteral("select ") + names.join(QLatin1Char(',')) + QStringLiteral(" from ") + name
        + QStringLiteral(" order by id");
}

QVector<Table::AddressPair> Table::addressPairs() const
{
    QVector<AddressPair> out;
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].role != AddressRole::Subnet)
            continue;
        for (int j = 0; j < columns.size(); ++j)
            if (columns[j].role == AddressRole::Device && columns[j].addressPair == columns[i].addressPair)
                out.append({columns[i].addressPair, i, j});
    }
    return out;
}

const QVector<Table> &tables()
{
    static const QVector<Table> all = buildTables();
    return all;
}

const Table *table(const QString &name)
{
    for (const Table &t : tables())
        if (t.name == name)
            return &t;
    return nullptr;
}

bool isKnownTable(const QString &name)
{
    return table(name) != nullptr;
}

bool isKnownColumn(const QString &tableName, const QString &column)
{
    const Table *t = table(tableName);
    return t && t->column(column);
}

QStringList tableNames(TableGroup group)
{
    QStringList out;
    for (const Table &t : tables())
        if (t.group == group)
            out << t.name;
    return out;
}

QStringList appProjectClearOrder()
{
    QStringList names = tableNames(TableGroup::AppProject);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace schema
