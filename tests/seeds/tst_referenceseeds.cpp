// The reference-table seeders and the look-ups over their rows: row counts
// per list, stored order and ids, reseeding, the shared model texts, UTF-8
// texts, and the edge cases of each list read both ways.
#include "TestApp.h"

#include "database/CppSQLite3DB.h"
#include "database/Schema.h"
#include "database/Seeders.h"
#include "database/seeds/ReferenceSeeds.h"
#include "database/vocabulary/OptionList.h"
#include "database/vocabulary/ReferenceLookups.h"

#include <QRegularExpression>
#include <QSqlRecord>
#include <QSet>
#include <QtTest>

Q_DECLARE_METATYPE(CommandNumbering)

class TestReferenceSeeds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void registryRunsTheSixteenInUpgradeOrder();
    void rowCountsPerList_data();
    void rowCountsPerList();
    void reseedReplacesEditedRowsWithIdenticalContent();
    void listPositionsRunFromZeroInStoredOrder();
    void modelTextsAgreeAcrossTables();
    void catalogueRowsKeepTheirInvariants();
    void catalogueLookups_data();
    void catalogueLookups();
    void countsPerType_data();
    void countsPerType();
    void commandTypesBothWays_data();
    void commandTypesBothWays();
    void keyNumberingBroadcastRule_data();
    void keyNumberingBroadcastRule();
    void commandTypeListsAsReadersFilterThem();
    void parametersBothWays_data();
    void parametersBothWays();
    void volumeStepsRoundAsStated();
    void degreeTextsStoredAsUtf8_data();
    void degreeTextsStoredAsUtf8();
    void smallListsInStoredOrder();
    void timeZoneTextsAreKeys_data();
    void timeZoneTextsAreKeys();
    void zigbeeModelTexts_data();
    void zigbeeModelTexts();
    void serversAndDomains();
    void missingTableFailsEveryStatementAndIsNotCreated();

private:
    int scalar(const QString &sql, const QVariantList &values = {});
    QStringList column(const QString &sql, const QVariantList &values = {});
    QString dump(const QString &table);
    void seedAll();

    QTemporaryDir m_dir;
    CppSQLite3DB m_db;
};

int TestReferenceSeeds::scalar(const QString &sql, const QVariantList &values)
{
    SqlCursor c = m_db.execQuery(sql, values);
    const int v = c.next() ? c.value(0).toInt() : -1;
    c.finish();
    return v;
}

QStringList TestReferenceSeeds::column(const QString &sql, const QVariantList &values)
{
    QStringList out;
    SqlCursor c = m_db.execQuery(sql, values);
    while (c.next())
        out << c.value(0).toString();
    c.finish();
    return out;
}

// Every row of a table, ids and raw values included, in id order.
QString TestReferenceSeeds::dump(const QString &table)
{
    QStringList lines;
    SqlCursor c = m_db.execQuery(QStringLiteral("select * from %1 order by id").arg(table));
    const int n = c->record().count();
    while (c.next()) {
        QStringList cells;
        for (int i = 0; i < n; ++i)
            cells << c.value(i).toString() + QLatin1Char(':') + QString::number(c.value(i).userType());
        lines << cells.join(QLatin1Char('|'));
    }
    c.finish();
    return lines.join(QLatin1Char('\n'));
}

void TestReferenceSeeds::seedAll()
{
    for (const TableSeeder &s : referenceTableSeeders())
        s.seed(m_db);
}

void TestReferenceSeeds::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_db.setDbName(m_dir.filePath(QStringLiteral("seeds.db3")));
    // The reference tables alone, with the tool database's own layouts.
    const QStringList reference = schema::tableNames(schema::TableGroup::Reference);
    QCOMPARE(reference.size(), 16);
    for (const QString &name : reference)
        QVERIFY(m_db.execDML(schema::table(name)->createStatement()));
    seedAll();
}

void TestReferenceSeeds::cleanupTestCase()
{
    m_db.close();
}

void TestReferenceSeeds::registryRunsTheSixteenInUpgradeOrder()
{
    QStringList names;
    for (const TableSeeder &s : referenceTableSeeders())
        names << QLatin1String(s.table);
    const QStringList expected{
        "tbl_map_type", "tbl_fnt_type", "tbl_fnt_prm1", "tbl_comp2_item", "tbl_comp3_item",
        "tbl_server_ip", "tbl_domain", "tbl_time_zone", "tbl_type_data", "tbl_mode_data",
        "tbl_temperature_range", "tbl_airconditioner_control",
        "tbl_airconditioner_control_prm1_item", "tbl_channel", "tbl_zigbee_gateway", "tbl_language"};
    QCOMPARE(names, expected);
    QVERIFY(seederFor("tbl_language"));
    QVERIFY(seederFor("tbl_language")->seed == &initTableLanguage);
    QVERIFY(seederFor("tbl_map_type")->seed == &initTableMapType);
    QVERIFY(!seederFor("tbl_online"));
    QVERIFY(!seederFor("TBL_LANGUAGE"));
}

void TestReferenceSeeds::rowCountsPerList_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("where"); // one list of the table, or all rows
    QTest::addColumn<int>("rows");

    const auto add = [](const char *table, const QString &where, int rows) {
        QTest::addRow("%s %s", table, qPrintable(where)) << QString::fromLatin1(table) << where << rows;
    };
    add("tbl_map_type", {}, 202);
    add("tbl_type_data", {}, 67);
    add("tbl_type_data", "sub_type=0", 64);
    add("tbl_type_data", "sub_type=1", 3);
    add("tbl_channel", {}, 31);
    add("tbl_zigbee_gateway", {}, 90);
    add("tbl_fnt_type", {}, 51);
    add("tbl_fnt_type", "policy=1", 19);
    add("tbl_fnt_type", "policy=2", 16);
    add("tbl_fnt_type", "policy=3", 16);
    add("tbl_fnt_prm1", {}, 48);
    add("tbl_fnt_prm1", "policy=1", 3);
    add("tbl_fnt_prm1", "policy=2", 39);
    add("tbl_fnt_prm1", "policy=3", 6);
    add("tbl_comp2_item", {}, 127);
    const int comp2[] = {2, 3, 61, 4, 5, 5, 10, 8, 4, 6, 4, 3, 6, 2, 4};
    for (int p = 1; p <= 15; ++p)
        add("tbl_comp2_item", QStringLiteral("policy=%1").arg(p), comp2[p - 1]);
    add("tbl_comp3_item", {}, 124);
    const int comp3[] = {2, 2, 16, 80, 2, 22};
    for (int p = 1; p <= 6; ++p)
        add("tbl_comp3_item", QStringLiteral("policy=%1").arg(p), comp3[p - 1]);
    add("tbl_mode_data", {}, 39);
    const int modes[] = {11, 7, 8, 5, 8};
    for (int t = 1; t <= 5; ++t)
        add("tbl_mode_data", QStringLiteral("type=%1").arg(t), modes[t - 1]);
    add("tbl_temperature_range", {}, 16);
    add("tbl_temperature_range", "temperature_type=1", 8);
    add("tbl_airconditioner_control", {}, 8);
    add("tbl_airconditioner_control_prm1_item", {}, 146);
    const int acSettings[][3] = {{1, 0, 36}, {1, 1, 64}, {2, 0, 16}, {2, 1, 16},
                                 {3, 0, 5}, {3, 1, 5}, {4, 0, 2}, {4, 1, 2}};
    for (const auto &a : acSettings)
        add("tbl_airconditioner_control_prm1_item", QStringLiteral("policy=%1 and type=%2").arg(a[0]).arg(a[1]), a[2]);
    add("tbl_time_zone", {}, 37);
    add("tbl_language", {}, 61);
    add("tbl_server_ip", {}, 4);
    add("tbl_domain", {}, 4);
}

void TestReferenceSeeds::rowCountsPerList()
{
    QFETCH(QString, table);
    QFETCH(QString, where);
    QFETCH(int, rows);
    QString sql = QStringLiteral("select count(*) from ") + table;
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    QCOMPARE(scalar(sql), rows);
}

void TestReferenceSeeds::reseedReplacesEditedRowsWithIdenticalContent()
{
    QMap<QString, QString> before;
    for (const TableSeeder &s : referenceTableSeeders())
        before[QLatin1String(s.table)] = dump(QLatin1String(s.table));

    // Rows changed and added by hand, then a full reseed.
    QVERIFY(m_db.execDML("update tbl_fnt_type set item='Edited' where policy=1 and [index]=1"));
    QVERIFY(m_db.execDML("delete from tbl_comp2_item where policy=3"));
    QVERIFY(m_db.execDML("insert into tbl_map_type(type,model,desc,picture) values(1,'X','Y','1_x.jpg')"));
    QVERIFY(m_db.execDML("insert into tbl_language(iso_name,iso_639_1_name) values('Klingon','tl')"));
    seedAll();
    seedAll();

    for (const TableSeeder &s : referenceTableSeeders()) {
        const QString table = QLatin1String(s.table);
        QVERIFY2(!before[table].isEmpty(), qPrintable(table));
        QCOMPARE(dump(table), before[table]);
    }
}

void TestReferenceSeeds::listPositionsRunFromZeroInStoredOrder()
{
    // Every list's [index] counts 0, 1, 2 ... in id order, and ids rise from 1.
    const QStringList listed{"tbl_fnt_type:policy", "tbl_fnt_prm1:policy", "tbl_comp2_item:policy",
                             "tbl_comp3_item:policy", "tbl_mode_data:type",
                             "tbl_temperature_range:temperature_type",
                             "tbl_airconditioner_control_prm1_item:policy*10+type"};
    for (const QString &entry : listed) {
        const QString table = entry.section(QLatin1Char(':'), 0, 0);
        const QString list = entry.section(QLatin1Char(':'), 1);
        SqlCursor c = m_db.execQuery(QStringLiteral("select id,%1,[index] from %2 order by id").arg(list, table));
        QMap<int, int> next;
        int expectedId = 1;
        QString fault;
        while (c.next() && fault.isEmpty()) {
            const int key = c.value(1).toInt();
            if (c.value(0).toInt() != expectedId++)
                fault = QStringLiteral("id gap");
            else if (c.value(2).toInt() != next[key]++)
                fault = QStringLiteral("index of list %1 at id %2").arg(key).arg(c.value(0).toInt());
        }
        c.finish();
        QVERIFY2(fault.isEmpty(), qPrintable(table + QLatin1Char(' ') + fault));
        QVERIFY2(expectedId > 1, qPrintable(table));
    }
    // Within one list, texts are unique (readers find codes by text).
    QCOMPARE(scalar("select count(*) from (select policy,item from tbl_fnt_type group by policy,item having count(*)>1)"), 0);
    for (const char *t : {"tbl_fnt_prm1", "tbl_comp2_item", "tbl_comp3_item"})
        QCOMPARE(scalar(QStringLiteral("select count(*) from (select 1 from %1 group by policy,item having count(*)>1)").arg(t)), 0);
    QCOMPARE(scalar("select count(*) from (select 1 from tbl_airconditioner_control_prm1_item group by policy,type,item having count(*)>1)"), 0);
    QCOMPARE(scalar("select count(*) from (select 1 from tbl_mode_data group by type,item having count(*)>1)"), 0);
    // Key numbering: value and flag together identify a row.
    QCOMPARE(scalar("select count(*) from (select 1 from tbl_fnt_type where policy=1 group by value,flag having count(*)>1)"), 0);
}

void TestReferenceSeeds::modelTextsAgreeAcrossTables()
{
    // Every type of the per-type tables has its catalogue row, with the same model.
    for (const char *t : {"tbl_type_data", "tbl_channel"}) {
        QCOMPARE(scalar(QStringLiteral("select count(*) from %1 d left join tbl_map_type m on m.type=d.type "
                                       "where m.model is null or m.model<>d.model or d.model=''").arg(t)), 0);
    }
    QCOMPARE(scalar("select count(*) from tbl_type_data d join tbl_map_type m on m.type=d.type and m.model=d.model"), 67);
    QCOMPARE(scalar("select count(*) from tbl_channel d join tbl_map_type m on m.type=d.type and m.model=d.model"), 31);
    QCOMPARE(scalar("select count(distinct type) from tbl_type_data"), 64);
    QCOMPARE(scalar("select count(distinct type) from tbl_channel"), 31);
    // A second count only where the type has its first.
    QCOMPARE(scalar("select count(*) from tbl_type_data a where sub_type=1 and not exists "
                    "(select 1 from tbl_type_data b where b.type=a.type and b.sub_type=0)"), 0);
    QCOMPARE(scalar("select count(*) from (select 1 from tbl_type_data group by type,sub_type having count(*)>1)"), 0);
    // The in-memory model of the seed data is the stored one.
    SqlCursor c = m_db.execQuery("select type,model from tbl_map_type order by id");
    while (c.next())
        QCOMPARE(catalogueModel(c.value(0).toUInt()), c.value(1).toString());
    c.finish();
    QCOMPARE(catalogueModel(32942), QString());
}

void TestReferenceSeeds::catalogueRowsKeepTheirInvariants()
{
    SqlCursor c = m_db.execQuery("select id,type,model,desc,picture,typeof(type) from tbl_map_type order by id");
    const QRegularExpression plain(QStringLiteral("^[\\x20-\\x26\\x28-\\x7e]+$")); // printable ASCII, no apostrophe
    QSet<QString> models, pictures;
    int previous = -1, rows = 0;
    while (c.next()) {
        ++rows;
        const int type = c.value(1).toInt();
        const QString model = c.value(2).toString(), desc = c.value(3).toString(), picture = c.value(4).toString();
        const QString where = QString::number(type);
        QCOMPARE(c.value(0).toInt(), rows);
        QCOMPARE(c.value(5).toString(), QStringLiteral("integer"));
        QVERIFY2(type > previous && type <= 65535, qPrintable(where));
        previous = type;
        for (const QString &text : {model, desc, picture})
            QVERIFY2(plain.match(text).hasMatch(), qPrintable(where + QLatin1Char(' ') + text));
        QVERIFY2(picture.startsWith(QString::number(type) + QLatin1Char('_')) && picture.endsWith(".jpg"), qPrintable(picture));
        models.insert(model);
        pictures.insert(picture);
    }
    c.finish();
    QCOMPARE(rows, 202);
    QCOMPARE(models.size(), 202);
    QCOMPARE(pictures.size(), 202);
    QCOMPARE(scalar("select min(type) from tbl_map_type"), 32);
    QCOMPARE(scalar("select max(type) from tbl_map_type"), 52406);
    // Types from 0x8000 upwards stay positive.
    QCOMPARE(scalar("select type from tbl_map_type where type=?", {32784u}), 32784);
    QCOMPARE(scalar("select count(*) from tbl_map_type where type<0"), 0);
}

void TestReferenceSeeds::catalogueLookups_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("unlistedText");
    QTest::newRow("0") << 0u << false << "0X0000";
    QTest::newRow("31") << 31u << false << "0X001F";
    QTest::newRow("32942") << 32942u << false << "0X80AE";
    QTest::newRow("65535") << 65535u << false << "0XFFFF";
    QTest::newRow("lowest 32") << 32u << true << "0X0020";
    QTest::newRow("curtain motor 0x8010") << 32784u << true << "0X8010";
    QTest::newRow("highest 52406") << 52406u << true << "0XCCB6";
    QTest::newRow("rotary panel") << 32799u << true << "0X801F";
}

void TestReferenceSeeds::catalogueLookups()
{
    QFETCH(uint, type);
    QFETCH(bool, listed);
    QFETCH(QString, unlistedText);
    QCOMPARE(unlistedTypeText(type), unlistedText);
    QCOMPARE(scalar("select count(*) from tbl_map_type where type=?", {type}), listed ? 1 : 0);
    const std::optional<CatalogueRow> row = catalogueRow(m_db, type);
    QCOMPARE(row.has_value(), listed);
    if (listed) {
        QVERIFY(!row->model.isEmpty() && !row->desc.isEmpty());
        QCOMPARE(row->model, catalogueModel(type));
        QCOMPARE(deviceModelText(m_db, type), row->model);
    } else {
        QCOMPARE(deviceModelText(m_db, type), unlistedText);
    }
}

void TestReferenceSeeds::countsPerType_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<int>("count");    // what pages read (sub_type 0), 0 without a row
    QTest::addColumn<int>("rows");     // rows of the type in tbl_type_data
    QTest::addColumn<int>("channels"); // -1: no channel row
    QTest::newRow("touch screen 9010") << 9010u << 18 << 2 << -1;
    QTest::newRow("dimmer 7090") << 7090u << 4 << 1 << 4;
    QTest::newRow("rotary panel 32799") << 32799u << 1 << 1 << -1;
    QTest::newRow("dry contact 32937") << 32937u << 0 << 0 << -1;
    QTest::newRow("dry contact 118") << 118u << 0 << 0 << -1;
    QTest::newRow("DMX 32") << 32u << 48 << 1 << 48;
    QTest::newRow("DALI 7080") << 7080u << 0 << 0 << 64;
    QTest::newRow("DALI 7081") << 7081u << 0 << 0 << 64;
    QTest::newRow("socket 32849") << 32849u << 0 << 0 << 1;
    QTest::newRow("energy-saving 32824") << 32824u << 12 << 1 << -1;
    QTest::newRow("bus touch screen 32812") << 32812u << 12 << 2 << -1;
    QTest::newRow("industrial dimmer 32816") << 32816u << 6 << 1 << 6;
    QTest::newRow("room control 32811") << 32811u << 24 << 1 << 24;
    QTest::newRow("unlisted 32942") << 32942u << 0 << 0 << -1;
}

void TestReferenceSeeds::countsPerType()
{
    QFETCH(uint, type);
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(int, channels);
    QCOMPARE(typeCount(m_db, type), count);
    QCOMPARE(scalar("select count(*) from tbl_type_data where type=?", {type}), rows);
    const std::optional<int> ch = channelCount(m_db, type);
    QCOMPARE(ch.value_or(-1), channels);
}

void TestReferenceSeeds::commandTypesBothWays_data()
{
    QTest::addColumn<CommandNumbering>("numbering");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");  // -1: the text has no row
    QTest::addColumn<int>("index");
    const auto K = CommandNumbering::Key, C = CommandNumbering::Compact, S = CommandNumbering::Sensor;
    QTest::newRow("Security Module key") << K << "Security Module" << 102 << 10;
    QTest::newRow("Security Module compact") << C << "Security Module" << 20 << 13;
    QTest::newRow("Security Module sensor") << S << "Security Module" << 17 << 11;
    QTest::newRow("Dim Up key") << K << "Dim Up" << 117 << 16;
    QTest::newRow("Dim Up compact") << C << "Dim Up" << -1 << -1;
    QTest::newRow("Dim Up sensor") << S << "Dim Up" << -1 << -1;
    QTest::newRow("Scene Switch key") << K << "Scene Switch" << 85 << 1;
    QTest::newRow("Broadcast Scene key") << K << "Broadcast Scene" << 85 << 8;
    QTest::newRow("Broadcast Channel key") << K << "Broadcast Channel" << 89 << 9;
    QTest::newRow("Scene Switch compact") << C << "Scene Switch" << 3 << 3;
    QTest::newRow("Scene Switch sensor") << S << "Scene Switch" << 0 << 0;
    QTest::newRow("Invalid Switch sensor") << S << "Invalid Switch" << 3 << 3;
    QTest::newRow("Infrared Control compact") << C << "Infrared Control" << 12 << 8;
    QTest::newRow("Infrared Control sensor") << S << "Infrared Control" << -1 << -1;
    QTest::newRow("Broadcast Curtain sensor") << S << "Broadcast Curtain" << 11 << 8;
    QTest::newRow("Broadcast Curtain compact") << C << "Broadcast Curtain" << -1 << -1;
    QTest::newRow("UPB Scene key") << K << "UPB Scene" << 113 << 13;
    QTest::newRow("UPB Scene compact") << C << "UPB Scene" << 113 << 15;
    QTest::newRow("UPB Channel sensor") << S << "UPB Channel" << 112 << 14;
    QTest::newRow("HSB RGB key") << K << "HSB RGB" << 121 << 18;
    QTest::newRow("case differs") << K << "scene switch" << -1 << -1;
    QTest::newRow("trailing blank") << C << "Panel Control " << -1 << -1;
}

void TestReferenceSeeds::commandTypesBothWays()
{
    QFETCH(CommandNumbering, numbering);
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(int, index);
    const OptionList list = OptionList::commandTypes(numbering);
    const std::optional<OptionEntry> byText = list.byText(m_db, text);
    QCOMPARE(byText.has_value(), code >= 0);
    if (code < 0)
        return;
    QCOMPARE(byText->value, code);
    QCOMPARE(byText->index, index);
    // And back: the code (with the row's flag) names the same text.
    const std::optional<OptionEntry> byCode = list.byCode(m_db, code, byText->flag);
    QVERIFY(byCode);
    QCOMPARE(byCode->item, text);
    QCOMPARE(byCode->index, index);
}

void TestReferenceSeeds::keyNumberingBroadcastRule_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("prm1");
    QTest::addColumn<QString>("text"); // empty: no row
    QTest::addColumn<int>("index");
    QTest::newRow("scene area 3") << 85 << 3 << "Scene Switch" << 1;
    QTest::newRow("scene all areas") << 85 << 255 << "Broadcast Scene" << 8;
    QTest::newRow("channel 254") << 89 << 254 << "Single Channel Lighting" << 4;
    QTest::newRow("channel all") << 89 << 255 << "Broadcast Channel" << 9;
    QTest::newRow("sequence 255") << 86 << 255 << "Sequence Switch" << 2;
    QTest::newRow("invalid") << 0 << 0 << "Invalid Switch" << 0;
    QTest::newRow("unknown code") << 0x60 << 0 << QString() << -1;
    QTest::newRow("compact code 20") << 20 << 0 << QString() << -1;
}

void TestReferenceSeeds::keyNumberingBroadcastRule()
{
    QFETCH(int, type);
    QFETCH(int, prm1);
    QFETCH(QString, text);
    QFETCH(int, index);
    const std::optional<OptionEntry> e = keyCommandType(m_db, type, prm1);
    QCOMPARE(e.has_value(), !text.isEmpty());
    if (e) {
        QCOMPARE(e->item, text);
        QCOMPARE(e->index, index);
    }
}

void TestReferenceSeeds::commandTypeListsAsReadersFilterThem()
{
    const QVector<OptionEntry> key = OptionList::commandTypes(CommandNumbering::Key).entries(m_db);
    QCOMPARE(key.size(), 19);
    QCOMPARE(key.first().item, QStringLiteral("Invalid Switch"));
    QCOMPARE(key.last().item, QStringLiteral("HSB RGB"));
    int mood = 0;
    for (const OptionEntry &e : key)
        mood += (e.value != 117 && e.value != 118);
    QCOMPARE(mood, 17);

    QStringList pir;
    for (const OptionEntry &e : OptionList::commandTypes(CommandNumbering::Compact).entries(m_db))
        if (e.value < 20)
            pir << e.item;
    QCOMPARE(pir.size(), 13);
    QCOMPARE(pir.last(), QStringLiteral("Reverse Control"));

    const QStringList sensor = OptionList::commandTypes(CommandNumbering::Sensor).texts(m_db);
    QCOMPARE(sensor.size(), 16);
    QCOMPARE(sensor.indexOf("Security Module") + 1, sensor.indexOf("Audio Player"));
    const QStringList compact = OptionList::commandTypes(CommandNumbering::Compact).texts(m_db);
    QCOMPARE(compact.indexOf("Reverse Control") + 1, compact.indexOf("Security Module"));

    // The panel list as the older firmware sees it: codes up to 24.
    QStringList panel;
    for (const OptionEntry &e : OptionList::firstParameter(2).entries(m_db))
        if (e.value <= 24)
            panel << e.item;
    QCOMPARE(panel.size(), 25);
    QCOMPARE(panel.last(), QStringLiteral("Floor Heating Setpoint"));
    // The AC settings of the cooling control: codes 16 to 31.
    QStringList cooling;
    for (const OptionEntry &e : OptionList::acSettings(1).entries(m_db))
        if (e.value >= 16 && e.value <= 31)
            cooling << e.item;
    QCOMPARE(cooling.size(), 16);
    QCOMPARE(cooling.first(), QString::fromUtf8("15\u00b0C"));
    QCOMPARE(cooling.last(), QString::fromUtf8("30\u00b0C"));
    QCOMPARE(OptionList::acSettings(1).entries(m_db).size(), 36); // Celsius only
}

void TestReferenceSeeds::parametersBothWays_data()
{
    QTest::addColumn<QString>("list");   // which OptionList
    QTest::addColumn<int>("policy");
    QTest::addColumn<int>("code");       // looked up by code
    QTest::addColumn<QString>("text");   // expected text, empty: no row
    QTest::addColumn<int>("index");

    const auto row = [](const char *name, const char *list, int policy, int code, const char *text, int index) {
        QTest::newRow(name) << QString::fromLatin1(list) << policy << code << QString::fromUtf8(text) << index;
    };
    // First parameter
    row("SMS 2", "prm1", 1, 2, "Remote", 2);
    row("panel 45", "prm1", 2, 45, "Panel AC x", 37);
    row("panel 37", "prm1", 2, 37, "", -1);
    row("panel 44", "prm1", 2, 44, "", -1);
    row("panel 36", "prm1", 2, 36, "Panel Heat All", 36);
    row("panel 46", "prm1", 2, 46, "Panel FH x", 38);
    row("audio 5", "prm1", 3, 5, "Volume Control", 4);
    row("audio 0", "prm1", 3, 0, "", -1);
    // Second parameter
    row("switch on", "prm2", 1, 255, "On", 1);
    row("switch 1", "prm2", 1, 1, "", -1);
    row("curtain on", "prm2", 2, 1, "On", 1);
    row("curtain stop", "prm2", 2, 0, "Stop", 0);
    row("60 degrees", "prm2", 3, 60, "60\u00b0C", 60);
    row("61 degrees", "prm2", 3, 61, "", -1);
    row("source 5", "prm2", 8, 5, "", -1);
    row("source 7", "prm2", 8, 7, "AUX2", 4);
    row("AC function 9", "prm2", 13, 9, "Rise", 4);
    row("heater function 9", "prm2", 15, 9, "Rise", 2);
    row("heater set 24", "prm2", 14, 24, "Set Temperature", 1);
    row("security 10", "prm2", 7, 10, "Slient Panic", 9);
    row("play stop", "prm2", 11, 4, "Stop", 3);
    // Third parameter
    row("vol 79", "prm3", 4, 79, "VOL:0%", 0);
    row("vol 77", "prm3", 4, 77, "VOL:3%", 2);
    row("vol 40", "prm3", 4, 40, "VOL:49%", 39);
    row("vol 39", "prm3", 4, 39, "VOL:51%", 40);
    row("vol 0", "prm3", 4, 0, "VOL:100%", 79);
    row("vol 80", "prm3", 4, 80, "", -1);
    row("zone 23", "prm3", 3, 23, "Zone3 VOL Value", 10);
    row("zone 5", "prm3", 3, 5, "", -1);
    row("zone 34", "prm3", 3, 34, "Zone4 Mute", 15);
    row("mute on", "prm3", 5, 0, "ON", 1);
    row("IR open", "prm3", 6, 187, "Open", 21);
    row("IR 21", "prm3", 6, 21, "", -1);
    row("IR 20", "prm3", 6, 20, "20", 20);
    row("valid", "prm3", 1, 1, "Valid", 1);
    // Modes
    row("key mode 12", "mode", 1, 12, "Combination Service", 10);
    row("key mode 8", "mode", 1, 8, "", -1);
    row("input type 255", "mode", 5, 255, "Invalid", 7);
    row("sensor key 7", "mode", 2, 7, "Multi On/Off", 6);
    row("sequence 4", "mode", 4, 4, "Invalid", 4);
    // AC settings
    row("25 degrees", "ac", 1, 26, "25\u00b0C", 25);
    row("auto auto", "ac", 2, 13, "Auto-Auto", 12);
    row("mode auto", "ac", 3, 4, "Auto", 3);
    row("on", "ac", 4, 2, "On", 1);
    row("ac 37", "ac", 1, 37, "", -1);
}

void TestReferenceSeeds::parametersBothWays()
{
    QFETCH(QString, list);
    QFETCH(int, policy);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(int, index);
    const OptionList l = list == "prm1" ? OptionList::firstParameter(policy)
                         : list == "prm2" ? OptionList::secondParameter(policy)
                         : list == "prm3" ? OptionList::thirdParameter(policy)
                         : list == "mode" ? OptionList::modes(policy)
                                          : OptionList::acSettings(policy);
    const std::optional<OptionEntry> byCode = l.byCode(m_db, code);
    QCOMPARE(byCode.has_value(), !text.isEmpty());
    if (!byCode)
        return;
    QCOMPARE(byCode->item, text);
    QCOMPARE(byCode->index, index);
    const std::optional<OptionEntry> byText = l.byText(m_db, text);
    QVERIFY(byText);
    QCOMPARE(byText->value, code);
    QCOMPARE(byText->index, index);
}

void TestReferenceSeeds::volumeStepsRoundAsStated()
{
    const int percent[] = {0, 1, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 18, 19, 20, 22, 23, 24,
                           25, 27, 28, 29, 30, 32, 33, 34, 35, 37, 38, 39, 41, 42, 43, 44, 46, 47, 48, 49,
                           51, 52, 53, 54, 56, 57, 58, 59, 61, 62, 63, 65, 66, 67, 68, 70, 71, 72, 73, 75,
                           76, 77, 78, 80, 81, 82, 84, 85, 86, 87, 89, 90, 91, 92, 94, 95, 96, 97, 99, 100};
    const QVector<OptionEntry> steps = OptionList::thirdParameter(4).entries(m_db);
    QCOMPARE(steps.size(), 80);
    for (int i = 0; i < 80; ++i) {
        QCOMPARE(steps[i].index, i);
        QCOMPARE(steps[i].value, 79 - i);
        QCOMPARE(steps[i].item, QStringLiteral("VOL:%1%").arg(percent[i]));
    }
}

void TestReferenceSeeds::degreeTextsStoredAsUtf8_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("60 C") << "select item from tbl_comp2_item where policy=3 and value=60" << QByteArray("60\xc2\xb0" "C");
    QTest::newRow("0 C") << "select item from tbl_comp2_item where policy=3 and value=0" << QByteArray("0\xc2\xb0" "C");
    QTest::newRow("AC 35 C") << "select item from tbl_airconditioner_control_prm1_item where policy=1 and type=0 and value=36"
                             << QByteArray("35\xc2\xb0" "C");
    QTest::newRow("AC 95 F") << "select item from tbl_airconditioner_control_prm1_item where policy=1 and type=1 and value=64"
                             << QByteArray("95\xc2\xb0" "F");
    QTest::newRow("AC 32 F") << "select item from tbl_airconditioner_control_prm1_item where policy=1 and type=1 and value=1"
                             << QByteArray("32\xc2\xb0" "F");
}

void TestReferenceSeeds::degreeTextsStoredAsUtf8()
{
    QFETCH(QString, sql);
    QFETCH(QByteArray, bytes);
    // The stored bytes themselves, as SQLite holds them.
    QCOMPARE(column(QStringLiteral("select hex(item) from (%1)").arg(sql)), QStringList{QString::fromLatin1(bytes.toHex().toUpper())});
    QCOMPARE(column(QStringLiteral("select typeof(item) from (%1)").arg(sql)), QStringList{"text"});
}

void TestReferenceSeeds::smallListsInStoredOrder()
{
    // Readers list these tables without "order by".
    QCOMPARE(column("select item from tbl_airconditioner_control"),
             (QStringList{"Cooling Temperature", "Heating Temperature", "Auto Temperature", "Dry Temerature",
                          "FAN Speed", "Cooling,Heating", "On/Off", "Wind Swept"}));
    QStringList controls;
    for (const AcControl &c : acControls(m_db))
        controls << c.item;
    QCOMPARE(controls, column("select item from tbl_airconditioner_control"));
    const std::optional<AcControl> swept = acControlByText(m_db, "Wind Swept");
    QVERIFY(swept);
    QCOMPARE(swept->value, 8);
    QCOMPARE(swept->policy, 4);
    QCOMPARE(acControlByText(m_db, "On/Off")->policy, 4);
    QCOMPARE(acControlByCode(m_db, 5)->policy, 1);
    QCOMPARE(acControlByCode(m_db, 5)->item, QStringLiteral("Heating Temperature"));
    QVERIFY(!acControlByCode(m_db, 9));
    QVERIFY(!acControlByText(m_db, "Dry Temperature")); // the stored text is "Dry Temerature"

    const QStringList languages = column("select iso_name from tbl_language");
    QCOMPARE(languages.first(), QStringLiteral("Afrikaans"));
    QCOMPARE(languages.last(), QStringLiteral("Vietnamese"));
    QCOMPARE(languages.indexOf("Irish") + 1, languages.indexOf("Icelandic"));
    QCOMPARE(QSet<QString>(languages.begin(), languages.end()).size(), 61);
    QCOMPARE(column("select iso_639_1_name from tbl_language where iso_name=?", {"Spanish,Castilian"}), QStringList{"es"});
    QCOMPARE(column("select iso_639_1_name from tbl_language where iso_name=?", {"Spanish"}), QStringList());
    QCOMPARE(scalar("select count(*) from tbl_language where iso_639_1_name glob '[a-z][a-z]'"), 61);

    // Temperature limits, Celsius rows first.
    QCOMPARE(column("select min||','||max from tbl_temperature_range where temperature_type=0 and [index]=0"), QStringList{"15,30"});
    QCOMPARE(column("select min||','||max from tbl_temperature_range where temperature_type=1 and [index]=7"), QStringList{"59,95"});
    QCOMPARE(column("select temperature_type from tbl_temperature_range order by id limit 1 offset 8"), QStringList{"1"});

    // "Invalid" means a different code in each list.
    QCOMPARE(column("select value from tbl_mode_data where item='Invalid' order by type"), (QStringList{"0", "0", "4", "255"}));
    QVERIFY(!OptionList::modes(1).byText(m_db, "Multi On/Off"));
    QCOMPARE(OptionList::modes(2).byText(m_db, "Multi On/Off")->value, 7);

    // Only the combined texts stand in the fan-speed list; unit lists agree.
    QVERIFY(!OptionList::acSettings(2).byText(m_db, "Auto"));
    for (int policy = 2; policy <= 4; ++policy)
        QCOMPARE(scalar("select count(*) from tbl_airconditioner_control_prm1_item a join tbl_airconditioner_control_prm1_item b "
                        "on a.policy=b.policy and a.[index]=b.[index] and a.value=b.value and a.item=b.item "
                        "where a.policy=? and a.type=0 and b.type=1", {policy}),
                 scalar("select count(*) from tbl_airconditioner_control_prm1_item where policy=? and type=0", {policy}));
    QCOMPARE(scalar("select count(*) from tbl_airconditioner_control_prm1_item where value<>[index]+1"), 0);
}

void TestReferenceSeeds::timeZoneTextsAreKeys_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position"); // 0: no row
    QTest::newRow("-12:00") << -720 << "UTC-12:00" << 1;
    QTest::newRow("-04:30") << -270 << "UTC-04:30" << 9;
    QTest::newRow("zero") << 0 << "UTC" << 15;
    QTest::newRow("+05:45") << 345 << "UTC+05:45" << 24;
    QTest::newRow("+14:00") << 840 << "UTC+14:00" << 37;
    QTest::newRow("+12:45") << 765 << "UTC+12:45" << 0;
    QTest::newRow("-00:30") << -30 << "UTC-00:30" << 0;
}

void TestReferenceSeeds::timeZoneTextsAreKeys()
{
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QFETCH(int, position);
    QCOMPARE(timeZoneText(minutes), text);
    const QStringList zones = column("select time_zone from tbl_time_zone");
    QCOMPARE(zones.size(), 37);
    QCOMPARE(zones.indexOf(text) + 1, position);
}

void TestReferenceSeeds::zigbeeModelTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("1102") << 1102 << "2CH-Light(1102)";
    QTest::newRow("1105") << 1105 << "1CH-Dimmer-Light(1105)";
    QTest::newRow("1106") << 1106 << "2CH-Dimmer-Light(1106)";
    QTest::newRow("1123") << 1123 << "6CH-Light(1123)";
    QTest::newRow("1319") << 1319 << "Temperature And Humidity Detector(1319)";
    QTest::newRow("1312") << 1312 << "6CH-AC(1312)";
    QTest::newRow("1330") << 1330 << "7CH-AC(1330)";
    QTest::newRow("1339") << 1339 << "16CH-AC(1339)";
    QTest::newRow("1364") << 1364 << "6K-Remote(1364)";
    QTest::newRow("1320") << 1320 << "2CH-Curtain-AUS(1320)";
    QTest::newRow("9999") << 9999 << "Unknown(9999)";
    QTest::newRow("1211 no row") << 1211 << "Unknown(1211)";
}

void TestReferenceSeeds::zigbeeModelTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(zigbeeModelText(m_db, code), text);
    QCOMPARE(scalar("select count(distinct type) from tbl_zigbee_gateway"), 90);
    QCOMPARE(scalar("select count(distinct model) from tbl_zigbee_gateway"), 90);
    QCOMPARE(scalar("select count(*) from tbl_zigbee_gateway where type=1211"), 0);
}

void TestReferenceSeeds::serversAndDomains()
{
    const QStringList aliases = column("select alias from tbl_server_ip");
    const QStringList ips = column("select ip from tbl_server_ip");
    QCOMPARE(QSet<QString>(aliases.begin(), aliases.end()).size(), 4);
    QCOMPARE(QSet<QString>(ips.begin(), ips.end()).size(), 4);
    const QRegularExpression dotted(QStringLiteral("^(0|[1-9][0-9]{0,2})(\\.(0|[1-9][0-9]{0,2})){3}$"));
    for (const QString &ip : ips) {
        QVERIFY2(dotted.match(ip).hasMatch(), qPrintable(ip));
        for (const QString &n : ip.split('.'))
            QVERIFY(n.toInt() <= 255);
        // Both directions of the address look-up name the same row.
        const QStringList alias = column("select alias from tbl_server_ip where ip=?", {ip});
        QCOMPARE(alias.size(), 1);
        QCOMPARE(column("select ip from tbl_server_ip where alias=?", {alias.first()}), QStringList{ip});
    }
    const QStringList domains = column("select domain from tbl_domain");
    QCOMPARE(QSet<QString>(domains.begin(), domains.end()).size(), 4);
    for (const QString &d : domains)
        QVERIFY2(!d.isEmpty() && !d.contains(' ') && !d.contains('\''), qPrintable(d));
}

void TestReferenceSeeds::missingTableFailsEveryStatementAndIsNotCreated()
{
    QTemporaryDir dir;
    CppSQLite3DB db;
    db.setDbName(dir.filePath("empty.db3"));
    voqtest::LogCapture log;
    initTableMapType(db);
    initTableZigbeeGateway(db);
    QVERIFY(!db.tableExists("tbl_map_type"));
    QVERIFY(!db.tableExists("tbl_zigbee_gateway"));
    int failures = 0;
    for (const QString &line : log.lines())
        failures += line.contains("Fail to exec sql");
    // The delete and every insert of both tables were tried.
    QVERIFY2(failures >= 203 + 91, qPrintable(QString::number(failures)));
    db.close();
}

QTEST_MAIN(TestReferenceSeeds)
#include "tst_referenceseeds.moc"
