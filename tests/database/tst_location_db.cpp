// Look-ups in the location database on a connection of their own.
#include "TestApp.h"

#include "core/Globals.h"
#include "database/CppSQLite3DB.h"
#include "database/LocationDb.h"

#include <QDir>
#include <QThread>
#include <QtTest>

class TestLocationDb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void countriesAndCities();
    void placeOfACity_data();
    void placeOfACity();
    void missingFileOrTable();
    void sharedConnectionIsNeverSwitched();

private:
    QTemporaryDir m_dir;
};

void TestLocationDb::initTestCase()
{
    gl_curPath = m_dir.path();
    QVERIFY(QDir().mkpath(gl_curPath + "/database"));
    CppSQLite3DB db;
    db.setDbName(locationDatabasePath());
    QVERIFY(db.execDML("create table location (id int not null primary key, country nvarchar, city nvarchar, "
                       "latitude double, longitude double, time_zone double)"));
    const QList<QVariantList> rows = {
        {1, "Greece", "Athens", 37.98, 23.73, 2.0},
        {2, "Nepal", "Kathmandu", 27.7, 85.3, 5.75},
        {3, "Canada", "St. John's", 47.56, -52.71, -3.5},
        {4, "Greece", "Άργος", 37.63, 22.73, 2.0},
        {5, "Greece", "Argos", 1.0, 2.0, 2.0},
        {6, "Greece", "Argos", 3.0, 4.0, 2.0},
        {7, "Åland", "Mariehamn", 60.1, 19.93, 2.0},
    };
    for (const QVariantList &r : rows)
        QVERIFY(db.execDML("insert into location values(?,?,?,?,?,?)", r));
    db.close();
}

void TestLocationDb::cleanupTestCase()
{
    gl_sqlite3db.close();
}

void TestLocationDb::countriesAndCities()
{
    QCOMPARE(locationCountries(), (QStringList{"Canada", "Greece", "Nepal", "Åland"}));
    QCOMPARE(locationCities("Greece"), (QStringList{"Argos", "Argos", "Athens", "Άργος"}));
    QCOMPARE(locationCities("Canada"), QStringList{"St. John's"});
    QCOMPARE(locationCities("Greece' or '1'='1"), QStringList());
}

void TestLocationDb::placeOfACity_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("city");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("zone");
    QTest::newRow("fraction of an hour") << "Nepal" << "Kathmandu" << true << 27.7 << 5.75;
    QTest::newRow("apostrophe, west") << "Canada" << "St. John's" << true << 47.56 << -3.5;
    QTest::newRow("twice: the first row") << "Greece" << "Argos" << true << 1.0 << 2.0;
    QTest::newRow("non-ASCII") << "Greece" << "Άργος" << true << 37.63 << 2.0;
    QTest::newRow("wrong country") << "Nepal" << "Athens" << false << 0.0 << 0.0;
}

void TestLocationDb::placeOfACity()
{
    QFETCH(QString, country);
    QFETCH(QString, city);
    QFETCH(bool, found);
    QFETCH(double, latitude);
    QFETCH(double, zone);
    const std::optional<LocationPlace> p = locationPlace(country, city);
    QCOMPARE(p.has_value(), found);
    if (found) {
        QCOMPARE(p->latitude, latitude);
        QCOMPARE(p->timeZone, zone);
    }
}

void TestLocationDb::missingFileOrTable()
{
    const QString missing = m_dir.filePath("database/none.db");
    QCOMPARE(locationCountries(missing), QStringList());
    QVERIFY(!locationPlace("Greece", "Athens", missing));
    QVERIFY(!QFile::exists(missing));
    CppSQLite3DB other;
    other.setDbName(m_dir.filePath("database/other.db"));
    QVERIFY(other.execDML("create table t(x integer)"));
    other.close();
    QCOMPARE(locationCities("Greece", m_dir.filePath("database/other.db")), QStringList());
}

void TestLocationDb::sharedConnectionIsNeverSwitched()
{
    gl_sqlite3db.setDbName(m_dir.filePath("database/voq.db3"));
    QVERIFY(gl_sqlite3db.execDML("create table tbl_online(id integer primary key, subnet_id integer)"));
    QVERIFY(gl_sqlite3db.execDML("insert into tbl_online(subnet_id) values(1)"));
    const QString name = gl_sqlite3db.connectionName();
    // A worker holds rows of the tool database; a look-up meanwhile neither
    // waits for it nor moves it to another file.
    SqlCursor rows = gl_sqlite3db.execQuery("select subnet_id from tbl_online");
    QVERIFY(rows.next());
    QStringList countries;
    QThread *gui = QThread::create([&] { countries = locationCountries(); });
    gui->start();
    QVERIFY(gui->wait(5000));
    delete gui;
    QCOMPARE(countries.size(), 4);
    QCOMPARE(rows.value(0).toInt(), 1);
    QVERIFY(!rows.next());
    rows.finish();
    QCOMPARE(gl_sqlite3db.connectionName(), name);
    QCOMPARE(gl_sqlite3db.dbName(), m_dir.filePath("database/voq.db3"));
    QVERIFY(gl_sqlite3db.tableExists("tbl_online"));
    QVERIFY(!gl_sqlite3db.tableExists("location"));
}

QTEST_GUILESS_MAIN(TestLocationDb)
#include "tst_location_db.moc"
