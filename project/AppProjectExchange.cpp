#include "AppProjectExchange.h"

#include "AppProjectDatabase.h"
#include "AppProjectPaths.h"
#include "AppProjectTables.h"
#include "AppProjectValues.h"
#include "core/Globals.h"
#include "database/CppSQLite3DB.h"
#include "database/DatabaseInit.h"
#include "database/QueryHelpers.h"

#include <QDebug>
#include <QDir>
#include <QHash>
#include <QSqlRecord>

#include <algorithm>
#include <iterator>

namespace appexchange {

namespace {

// A BMS point of type 3 (digital input) keeps an open and a close text in
// the tool; the app keeps them in its two unit columns.
void bmsTexts(Direction direction, const SourceRow &row, QVariantMap &target)
{
    const QString empty = QString::fromLatin1("");
    if (direction == Direction::Export) {
        const bool digital = row.integer(QStringLiteral("bms_type")) == 3;
        target.insert(QStringLiteral("BMSUnit"), row.text(digital ? QStringLiteral("close") : QStringLiteral("unit")));
        target.insert(QStringLiteral("BMSUnit2"), digital ? row.text(QStringLiteral("open")) : empty);
    } else {
        const bool digital = row.integer(QStringLiteral("Type")) == 3;
        target.insert(QStringLiteral("unit"), digital ? empty : row.text(QStringLiteral("BMSUnit")));
        target.insert(QStringLiteral("close"), digital ? row.text(QStringLiteral("BMSUnit")) : empty);
        target.insert(QStringLiteral("open"), digital ? row.text(QStringLiteral("BMSUnit2")) : empty);
    }
}

const Step kSteps[] = {
    {"tbl_project_air_conditioner", "tbl_AirConditioner", "", IdRule::None, {}, {}, {}, nullptr, {}, false},
    {"tbl_project_appliance", "tbl_Appliance", " where room_id >0", IdRule::Running, {}, {}, {}, nullptr, {}, false},
    {"tbl_project_appliance", "tbl_Scene", " where room_id =0", IdRule::Running,
     {{"SceneImageName", "appliance_image_name"}, {"SceneRemark", "appliance_remark"}, {"SceneID", "appliance_id"}},
     {}, {}, nullptr, {}, false},
    {"tbl_project_audio", "tbl_Audio", "", IdRule::None, {}, {}, {}, nullptr, {}, false},
    {"tbl_project_bms", "tbl_BMS", "", IdRule::Running,
     {{"Type", "bms_type"}, {"BMSImageName", "icon_name"}, {"BMSMeasureLow", "measure_low"},
      {"BMSMeasureHigh", "measure_high"}, {"BMSMaxValue", "max_value"}, {"BMSMinValue", "min_value"}},
     {}, {}, &bmsTexts, {"BMSUnit", "BMSUnit2", "unit", "open", "close"}, false},
    {"tbl_project_curtain", "tbl_Curtain", "", IdRule::Running, {}, {}, {}, nullptr, {}, false},
    {"tbl_project_health_sensor", "tbl_HealthSensor", "", IdRule::None, {}, {}, {}, nullptr, {}, false},
    {"tbl_project_light", "tbl_Light", "", IdRule::LightNumber, {}, {}, {}, nullptr, {}, false},
    {"tbl_project_mood", "tbl_Mood", "", IdRule::Running, {{"FloorBool", "floor_heat_bool"}}, {}, {}, nullptr, {}, false},
    {"tbl_project_mood_air_conditioner_status", "tbl_MoodAirStatus", "", IdRule::None, {}, {}, {}, nullptr, {}, false},
    {"tbl_project_mood_audio_status", "tbl_MoodAudioStatus", "", IdRule::None, {}, {}, {}, nullptr, {}, false},
    {"tbl_project_mood_command", "tbl_MoodCommand", "", IdRule::None,
     {{"Parameter1", "prm1"}, {"Parameter2", "prm2"}, {"Parameter3", "prm3"}, {"Parameter4", "prm4"}},
     {"HomeTheaterID"}, {}, nullptr, {}, false},
    {"tbl_project_mood_curtain_status", "tbl_MoodCurtainStatus", "", IdRule::None, {}, {}, {}, nullptr, {}, false},
    {"tbl_project_mood_light_status", "tbl_MoodLightStatus", "", IdRule::None, {}, {}, {}, nullptr, {}, false},
    {"tbl_project_network", "tbl_Network", "", IdRule::None, {}, {}, {}, nullptr, {}, true},
    {"tbl_project_power_meter", "tbl_PowerMeter", "", IdRule::None, {}, {}, {}, nullptr, {}, false},
    {"tbl_project_remote_control", "tbl_RemoteControl", "", IdRule::None, {}, {}, {}, nullptr, {}, false},
    {"tbl_project_room", "tbl_Room", " order by room_id asc", IdRule::Rooms, {}, {}, {}, nullptr, {}, false},
    {"tbl_project_security", "tbl_Security", "", IdRule::None, {}, {}, {}, nullptr, {}, false},
    {"tbl_project_sensor", "tbl_Sensor", "", IdRule::Running, {}, {}, {}, nullptr, {}, false},
    {"tbl_project_tv", "tbl_Tv", "", IdRule::None, {}, {}, {}, nullptr, {}, false},
    {"tbl_project_water_manager", "tbl_WaterManager", "", IdRule::None, {}, {"ReverseControl"}, {"room_id"}, nullptr, {},
     false},
    {"tbl_project_weather", "tbl_Weather", "", IdRule::None, {}, {}, {}, nullptr, {}, false},
};

// A name without case and underscores: "SubnetID" and "subnet_id" meet.
QString plainName(const QString &name)
{
    QString out = name.toLower();
    out.remove(QLatin1Char('_'));
    return out;
}

// Where one target column's value comes from.
struct Target {
    enum Source { Column, Zero, Id, Hook, Unmapped };
    QString name;
    schema::ColumnType kind = schema::ColumnType::Integer;
    Source source = Unmapped;
    QString from;
};

struct Plan {
    QString sourceTable;
    QString targetTable;
    QString insert; // the target table's insert, one value per target
    QVector<Target> targets;
};

bool listed(std::initializer_list<const char *> names, const QString &name)
{
    for (const char *n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

QVector<schema::Column> columnsOf(const schema::Table *table)
{
    return table ? table->dataColumns() : QVector<schema::Column>();
}

// Resolves every target column of a step in one direction: a column pair,
// the hook, a constant 0, the id rule (export only) or the source column of
// the same plain name.
Plan makePlan(const Step &step, Direction direction)
{
    const bool exporting = direction == Direction::Export;
    Plan plan;
    plan.sourceTable = QLatin1String(exporting ? step.toolTable : step.appTable);
    plan.targetTable = QLatin1String(exporting ? step.appTable : step.toolTable);
    const schema::Table *app = appschema::appTable(QLatin1String(step.appTable));
    const schema::Table *tool = schema::table(QLatin1String(step.toolTable));
    const QVector<schema::Column> sources = columnsOf(exporting ? tool : app);
    const QVector<schema::Column> targets = columnsOf(exporting ? app : tool);
    if (const schema::Table *target = exporting ? app : tool)
        plan.insert = target->insertStatement();

    QStringList pairedSources;
    for (const ColumnPair &p : step.pairs)
        pairedSources << QLatin1String(exporting ? p.tool : p.app);

    for (const schema::Column &column : targets) {
        Target t;
        t.name = column.name;
        t.kind = column.type;
        for (const ColumnPair &p : step.pairs)
            if (column.name == QLatin1String(exporting ? p.app : p.tool)) {
                t.source = Target::Column;
                t.from = QLatin1String(exporting ? p.tool : p.app);
            }
        if (t.source == Target::Unmapped && step.hook && listed(step.hookColumns, column.name))
            t.source = Target::Hook;
        if (t.source == Target::Unmapped && listed(exporting ? step.exportZeros : step.importZeros, column.name))
            t.source = Target::Zero;
        if (t.source == Target::Unmapped && exporting && step.idRule != IdRule::None && column.name == QLatin1String("ID"))
            t.source = Target::Id;
        if (t.source == Target::Unmapped) {
            for (const schema::Column &s : sources) {
                if (pairedSources.contains(s.name) || listed(step.hookColumns, s.name))
                    continue;
                if (plainName(s.name) == plainName(column.name)) {
                    t.source = Target::Column;
                    t.from = s.name;
                    break;
                }
            }
        }
        plan.targets.append(t);
    }
    return plan;
}

const QVector<Plan> &plans(Direction direction)
{
    static const QVector<Plan> exportPlans = [] {
        QVector<Plan> out;
        for (const Step &s : steps())
            out.append(makePlan(s, Direction::Export));
        return out;
    }();
    static const QVector<Plan> importPlans = [] {
        QVector<Plan> out;
        for (const Step &s : steps())
            out.append(makePlan(s, Direction::Import));
        return out;
    }();
    return direction == Direction::Export ? exportPlans : importPlans;
}

class CursorRow : public SourceRow
{
public:
    explicit CursorRow(SqlCursor &rows)
        : m_rows(rows)
    {
        const QSqlRecord record = rows->record();
        for (int i = 0; i < record.count(); ++i) {
            const QString key = record.fieldName(i).toLower();
            if (!m_index.contains(key)) // the first of equal names, as SQLite reads it
                m_index.insert(key, i);
        }
    }
    QVariant value(const QString &column) const override
    {
        const auto it = m_index.constFind(column.toLower());
        return it == m_index.cend() ? QVariant() : m_rows.value(*it);
    }

private:
    SqlCursor &m_rows;
    QHash<QString, int> m_index;
};

// The export's number for the app's ID column of the current row.
class IdCounter
{
public:
    explicit IdCounter(IdRule rule)
        : m_rule(rule)
        , m_next(rule == IdRule::Rooms ? 0 : 1)
    {
    }
    int take(const SourceRow &row)
    {
        int id = m_next;
        if (m_rule == IdRule::LightNumber && row.integer(QStringLiteral("rgb")) > 1)
            id = m_next - 1;
        m_next = id + 1;
        return id;
    }

private:
    IdRule m_rule;
    int m_next;
};

// Copies every row of one step from source to target; false at the first
// statement that fails.
bool runStep(const Step &step, const Plan &plan, Direction direction, CppSQLite3DB &source, CppSQLite3DB &target)
{
    QString select = QStringLiteral("select * from ") + plan.sourceTable;
    if (direction == Direction::Export)
        select += QLatin1String(step.exportSelection);
    SqlCursor rows = source.execQuery(select);
    if (!rows.isActive())
        return false;
    const CursorRow row(rows);
    IdCounter ids(step.idRule);
    while (rows.next()) {
        QVariantMap special;
        if (step.hook)
            step.hook(direction, row, special);
        QVariantList values;
        values.reserve(plan.targets.size());
        for (const Target &t : plan.targets) {
            switch (t.source) {
            case Target::Column:
                values << appvalue::read(row.value(t.from), t.kind);
                break;
            case Target::Id:
                values << ids.take(row);
                break;
            case Target::Hook:
                values << appvalue::read(special.value(t.name), t.kind);
                break;
            case Target::Zero:
            case Target::Unmapped:
                values << appvalue::read(QVariant(), t.kind);
                break;
            }
        }
        if (!target.execDML(plan.insert, values))
            return false;
    }
    return !rows.lastError().isValid();
}

bool networkCheck()
{
    if (isRecordExist("select * from tbl_project_network"))
        return true;
    insertDefaultProjectNetwork(gl_sqlite3db);
    return isRecordExist("select * from tbl_project_network");
}

// Opens the app database for an exchange: created or completed first, then
// checked to hold every table.
bool prepareAppDatabase(const QString &path, CppSQLite3DB &app)
{
    if (path.isEmpty() || !initNewProjectForApp(path))
        return false;
    app.setDbName(path);
    return hasAllAppTables(app);
}

} // namespace

int SourceRow::integer(const QString &column) const
{
    return appvalue::readInt(value(column));
}

QString SourceRow::text(const QString &column) const
{
    return appvalue::readText(value(column));
}

const QVector<Step> &steps()
{
    static const QVector<Step> all(std::begin(kSteps), std::end(kSteps));
    return all;
}

QStringList importEmptiedTables()
{
    QStringList names;
    for (const Step &s : steps())
        if (!names.contains(QLatin1String(s.toolTable)))
            names << QLatin1String(s.toolTable);
    names << QStringLiteral("tbl_project_universal_switch");
    std::sort(names.begin(), names.end());
    return names;
}

QStringList unmappedColumns()
{
    QStringList out;
    for (Direction d : {Direction::Export, Direction::Import})
        for (const Plan &plan : plans(d)) {
            if (plan.targets.isEmpty())
                out << plan.targetTable + QStringLiteral(" (no columns)");
            for (const Target &t : plan.targets)
                if (t.source == Target::Unmapped)
                    out << plan.targetTable + QLatin1Char('.') + t.name
                            + (d == Direction::Export ? QStringLiteral(" (export)") : QStringLiteral(" (import)"));
        }
    return out;
}

} // namespace appexchange

using namespace appexchange;

bool exportToProjectForApp(const QString &path)
{
    CppSQLite3DB app;
    bool ok = prepareAppDatabase(path, app);
    if (ok) {
        ok = app.transaction([&] {
            if (!clearProjectForApp(app))
                return false;
            const QVector<Plan> &all = plans(Direction::Export);
            for (int i = 0; i < steps().size(); ++i)
                if (!runStep(steps()[i], all[i], Direction::Export, gl_sqlite3db, app))
                    return false;
            return true;
        });
    }
    app.close();
    if (!ok)
        qDebug() << "Export of the app project to" << path << "failed; the file is unchanged.";
    return ok;
}

bool importFromProjectForApp(const QString &path)
{
    CppSQLite3DB app;
    bool ok = prepareAppDatabase(path, app);
    if (ok) {
        ok = gl_sqlite3db.transaction([&] {
            for (const QString &table : importEmptiedTables())
                if (!gl_sqlite3db.execDML(QStringLiteral("delete from ") + table))
                    return false;
            const QVector<Plan> &all = plans(Direction::Import);
            for (int i = 0; i < steps().size(); ++i) {
                if (!runStep(steps()[i], all[i], Direction::Import, app, gl_sqlite3db))
                    return false;
                if (steps()[i].networkCheckAfterImport && !networkCheck())
                    return false;
            }
            return true;
        });
    }
    app.close();
    if (!ok)
        qDebug() << "Import of the app project" << path << "failed; the tool's project is unchanged.";
    return ok;
}

bool switchAppProject(const QString &left, const QString &opened)
{
    if (!isValidProjectName(left) || !isValidProjectName(opened))
        return false;
    QDir().mkpath(appProjectDir(left));
    if (!exportToProjectForApp(appProjectDatabasePath(left)))
        return false;
    if (projectNeedsConversion(opened) && !convertProjectForApp(opened))
        return false;
    QDir().mkpath(appProjectDir(opened));
    return importFromProjectForApp(appProjectDatabasePath(opened));
}

bool prepareAppProjectsForPacking(const QStringList &projects, const QString &current)
{
    for (const QString &name : projects) {
        if (!isValidProjectName(name))
            return false;
        if (projectNeedsConversion(name) && !convertProjectForApp(name))
            return false;
    }
    if (!projects.contains(current))
        return true;
    QDir().mkpath(appProjectDir(current));
    return exportToProjectForApp(appProjectDatabasePath(current));
}
