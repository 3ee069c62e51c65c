// The reference tables as the real start-up leaves them: a first start in
// an empty application folder creates and seeds all sixteen without a
// failing statement, and an independent reader sees the same rows.
#include "TestApp.h"

#include "app/startup/Startup.h"
#include "core/Globals.h"
#include "database/DatabaseInit.h"
#include "database/Seeders.h"
#include "database/vocabulary/OptionList.h"
#include "database/vocabulary/ReferenceLookups.h"

#include <QSqlRecord>
#include <QtTest>

class TestFirstStartSeeds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyReferenceTableSeeded_data();
    void everyReferenceTableSeeded();
    void independentReaderSeesTheRows();
    void reseedOnTheLiveDatabaseKeepsEveryRow();

private:
    int count(const QString &table);
    QStringList m_startLog;
};

int TestFirstStartSeeds::count(const QString &table)
{
    SqlCursor c = gl_sqlite3db.execQuery(QStringLiteral("select count(*) from ") + table);
    const int n = c.next() ? c.value(0).toInt() : -1;
    c.finish();
    return n;
}

void TestFirstStartSeeds::initTestCase()
{
    QVERIFY(!QFile::exists(voqtest::appDir() + "/database/voq.db3"));
    voqtest::LogCapture log;
    voqtest::startCore();
    m_startLog = log.lines();
}

void TestFirstStartSeeds::cleanupTestCase()
{
    shutDown();
}

void TestFirstStartSeeds::everyReferenceTableSeeded_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows");
    const QPair<const char *, int> tables[] = {
        {"tbl_map_type", 202}, {"tbl_fnt_type", 51}, {"tbl_fnt_prm1", 48}, {"tbl_comp2_item", 127},
        {"tbl_comp3_item", 124}, {"tbl_server_ip", 4}, {"tbl_domain", 4}, {"tbl_time_zone", 37},
        {"tbl_type_data", 67}, {"tbl_mode_data", 39}, {"tbl_temperature_range", 16},
        {"tbl_airconditioner_control", 8}, {"tbl_airconditioner_control_prm1_item", 146},
        {"tbl_channel", 31}, {"tbl_zigbee_gateway", 90}, {"tbl_language", 61},
    };
    for (const auto &t : tables)
        QTest::newRow(t.first) << QString::fromLatin1(t.first) << t.second;
}

void TestFirstStartSeeds::everyReferenceTableSeeded()
{
    QFETCH(QString, table);
    QFETCH(int, rows);
    QVERIFY(seederFor(table.toLatin1().constData()));
    QVERIFY2(gl_sqlite3db.tableExists(table), qPrintable(table));
    QCOMPARE(count(table), rows);
    for (const QString &line : m_startLog)
        QVERIFY2(!line.contains(QLatin1String("Fail to exec sql")), qPrintable(line));
}

void TestFirstStartSeeds::independentReaderSeesTheRows()
{
    const QString script = QStringLiteral(R"py(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
q = lambda sql, *a: db.execute(sql, a).fetchall()
print(q("select count(*) from tbl_map_type")[0][0])
print(q("select count(*) from tbl_type_data d join tbl_map_type m on m.type=d.type and m.model=d.model")[0][0])
print(q("select count(*) from tbl_channel d join tbl_map_type m on m.type=d.type and m.model=d.model")[0][0])
print(q("select item from tbl_comp2_item where policy=3 and value=60")[0][0].encode('utf-8').hex())
print(q("select number from tbl_type_data where type=9010 and sub_type=0")[0][0])
print(",".join(str(r[0]) for r in q("select value from tbl_fnt_type where item=? order by policy", "Security Module")))
print(len(q("select 1 from tbl_map_type where type in (0,31,32942,65535)")))
)py");
    QString out, err;
    QVERIFY2(voqtest::runPython(script, {toolDatabasePath()}, &out, &err), qPrintable(err));
    QCOMPARE(out.split('\n', Qt::SkipEmptyParts),
             (QStringList{"202", "67", "31", "3630c2b043", "18", "102,20,17", "0"}));
    // The look-ups through the tool's own connection agree.
    QCOMPARE(deviceModelText(gl_sqlite3db, 32942), QStringLiteral("0X80AE"));
    QCOMPARE(typeCount(gl_sqlite3db, 9010), 18);
    QCOMPARE(OptionList::commandTypes(CommandNumbering::Sensor).byText(gl_sqlite3db, "Security Module")->value, 17);
}

void TestFirstStartSeeds::reseedOnTheLiveDatabaseKeepsEveryRow()
{
    const auto snapshot = [] {
        QStringList rows;
        for (const TableSeeder &s : referenceTableSeeders()) {
            SqlCursor c = gl_sqlite3db.execQuery(QStringLiteral("select * from %1 order by id").arg(QLatin1String(s.table)));
            while (c.next()) {
                QStringList cells{QLatin1String(s.table)};
                for (int i = 0; i < c->record().count(); ++i)
                    cells << c.value(i).toString();
                rows << cells.join('|');
            }
        }
        return rows;
    };
    const QStringList before = snapshot();
    QCOMPARE(before.size(), 1055);
    voqtest::LogCapture log;
    for (const TableSeeder &s : referenceTableSeeders())
        s.seed(gl_sqlite3db);
    QCOMPARE(snapshot(), before);
    QVERIFY(!log.contains(QStringLiteral("Fail to exec sql")));
}

QTEST_MAIN(TestFirstStartSeeds)
#include "tst_firststartseeds.moc"
