// The read helpers on both connections, their answers for missing rows,
// NULLs and failed statements, bound values, and the slash escapes.
#include "TestApp.h"

#include "core/Globals.h"
#include "database/CppSQLite3DB.h"
#include "database/QueryHelpers.h"

#include <QtTest>

class TestQueryHelpers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void singleValues_data();
    void singleValues();
    void textOutLeftAloneWithoutRow();
    void listsEmptiedAndFilled_data();
    void listsEmptiedAndFilled();
    void failedStatementReadsAsNoRowAndLogsOnce();
    void columnNameIgnoresCaseAndBrackets();
    void boundTextsComparedExactly();
    void givenConnectionIsUsedNotTheWorkerOne();
    void optionalLookupsTellNoRowFromZero_data();
    void optionalLookupsTellNoRowFromZero();
    void helpersReleaseTheConnection();

    void escape_data();
    void escape();
    void escapeRoundTripsEveryText();
    void escapedFormBoundIsStoredWithSingleQuotes_data();
    void escapedFormBoundIsStoredWithSingleQuotes();

private:
    QTemporaryDir m_dir;
    CppSQLite3DB m_other;
};

void TestQueryHelpers::initTestCase()
{
    QVERIFY(m_dir.isValid());
    gl_sqlite3db.close();
    gl_sqlite3db.setDbName(m_dir.filePath("worker.db3"));
    QVERIFY(gl_sqlite3db.execDML("create table t (id integer primary key, v integer, s nvarchar, d float)"));
    // rows: 3, -1, NULL, a text that is not a number
    QVERIFY(gl_sqlite3db.execDML("insert into t(v,s,d) values(3,'three',1.5)"));
    QVERIFY(gl_sqlite3db.execDML("insert into t(v,s,d) values(-1,'minus',-2.25)"));
    QVERIFY(gl_sqlite3db.execDML("insert into t(v,s,d) values(NULL,NULL,NULL)"));
    QVERIFY(gl_sqlite3db.execDML("insert into t(v,s,d) values('abc','x','y')"));
    QVERIFY(gl_sqlite3db.execDML("create table e (id integer primary key, v integer)"));
    QVERIFY(gl_sqlite3db.execDML("create table f (id integer primary key, [index] integer, item nvarchar)"));
    QVERIFY(gl_sqlite3db.execDML("insert into f([index],item) values(7,'seven')"));
}

void TestQueryHelpers::cleanupTestCase()
{
    gl_sqlite3db.close();
    m_other.close();
}

void TestQueryHelpers::singleValues_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("dbl");

    QTest::newRow("first row") << "select v,d from t order by id" << "v" << true << 3 << 3.0;
    // a real converts to the nearest integer (the variant's conversion)
    QTest::newRow("first row real") << "select v,d from t order by id" << "d" << true << 2 << 1.5;
    QTest::newRow("negative") << "select v,d from t where id=2" << "v" << true << -1 << -1.0;
    QTest::newRow("negative real") << "select v,d from t where id=2" << "d" << true << -2 << -2.25;
    QTest::newRow("NULL reads 0") << "select v,d from t where id=3" << "v" << true << 0 << 0.0;
    QTest::newRow("not a number reads 0") << "select v,d from t where id=4" << "v" << true << 0 << 0.0;
    QTest::newRow("empty table") << "select v from e" << "v" << false << 0 << 0.0;
    QTest::newRow("no matching row") << "select v from t where id=99" << "v" << false << 0 << 0.0;
    QTest::newRow("column not in result") << "select v from t where id=1" << "nothing" << true << 0 << 0.0;
    QTest::newRow("count") << "select count(*) as n from t" << "n" << true << 4 << 4.0;
}

void TestQueryHelpers::singleValues()
{
    QFETCH(QString, sql);
    QFETCH(QString, column);
    QFETCH(bool, exists);
    QFETCH(int, value);
    QFETCH(double, dbl);
    QCOMPARE(isRecordExist(sql), exists);
    QCOMPARE(getValueFromDb(sql, column), value);
    QCOMPARE(getDoubleFromDb(sql, column), dbl);
}

void TestQueryHelpers::textOutLeftAloneWithoutRow()
{
    QString text = QStringLiteral("kept");
    QVERIFY(!getTextFromDb("select s from t where id=99", "s", text));
    QCOMPARE(text, QStringLiteral("kept"));
    QVERIFY(getTextFromDb("select s from t where id=3", "s", text));
    QCOMPARE(text, QString()); // NULL reads as empty text
    QVERIFY(getTextFromDb("select s from t order by id", "s", text));
    QCOMPARE(text, QStringLiteral("three"));
}

void TestQueryHelpers::listsEmptiedAndFilled_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("all rows in order") << "select v from t order by id" << "v" << QStringList{"3", "-1", "", "abc"}
                                       << QStringList{"3", "-1", "0", "0"};
    QTest::newRow("descending") << "select v from t where id<3 order by id desc" << "v" << QStringList{"-1", "3"}
                                << QStringList{"-1", "3"};
    QTest::newRow("no row") << "select v from e" << "v" << QStringList{} << QStringList{};
    QTest::newRow("failed statement") << "select v from nowhere" << "v" << QStringList{} << QStringList{};
}

void TestQueryHelpers::listsEmptiedAndFilled()
{
    QFETCH(QString, sql);
    QFETCH(QString, column);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, values);
    voqtest::LogCapture quiet;
    QStringList got{"old", "entries"};
    QCOMPARE(getTextsFromDb(sql, column, got), texts.size());
    QCOMPARE(got, texts);
    got = QStringList{"old"};
    QCOMPARE(getValuesFromDb(sql, column, got), values.size());
    QCOMPARE(got, values);
}

void TestQueryHelpers::failedStatementReadsAsNoRowAndLogsOnce()
{
    voqtest::LogCapture log;
    QVERIFY(!isRecordExist("selec v from t"));
    QCOMPARE(log.lines().size(), 1);
    QVERIFY(log.lines().first().startsWith("Error: Fail to exec sql."));
    log.clear();
    QString text = QStringLiteral("kept");
    QVERIFY(!getTextFromDb("select v from nowhere", "v", text));
    QCOMPARE(text, QStringLiteral("kept"));
    QCOMPARE(getValueFromDb("select v from nowhere", "v"), 0);
    QCOMPARE(getDoubleFromDb("select v from nowhere", "v"), 0.0);
    QCOMPARE(log.lines().size(), 3);
    // the connection goes on working
    QCOMPARE(getValueFromDb("select count(*) as n from t", "n"), 4);
}

void TestQueryHelpers::columnNameIgnoresCaseAndBrackets()
{
    voqtest::LogCapture log;
    QCOMPARE(getValueFromDb("select [index] from f", "INDEX"), 7);
    QCOMPARE(getValueFromDb("select v as Number from t where id=1", "number"), 3);
    QString text;
    QVERIFY(getTextFromDb("select item from f", "ITEM", text));
    QCOMPARE(text, QStringLiteral("seven"));
    // a missing column is a missing value, and no warning about it
    QCOMPARE(getValueFromDb("select v from t where id=1", "vv"), 0);
    QVERIFY(log.lines().isEmpty());
}

void TestQueryHelpers::boundTextsComparedExactly()
{
    QVERIFY(gl_sqlite3db.execDML("create table names (id integer primary key, item nvarchar)"));
    const QStringList items = {"Kid's room", "a%b", "x' or '1'='1", "Κουζίνα"};
    for (const QString &i : items)
        QVERIFY(gl_sqlite3db.execDML("insert into names(item) values(?)", {i}));
    for (int k = 0; k < items.size(); ++k)
        QCOMPARE(getValueFromDb({"select id from names where item=?", {items[k]}}, "id"), k + 1);
    // an injection attempt is just a text that matches nothing else
    QCOMPARE(getValueFromDb({"select count(*) as n from names where item=?", {QStringLiteral("x' or '1'='1")}}, "n"), 1);
    QVERIFY(!isRecordExist({"select id from names where item=?", {QStringLiteral("kid's room")}}));
}

void TestQueryHelpers::givenConnectionIsUsedNotTheWorkerOne()
{
    m_other.setDbName(m_dir.filePath("other.db3"));
    QVERIFY(m_other.execDML("create table t (id integer primary key, v integer, s nvarchar, d float)"));
    QVERIFY(m_other.execDML("insert into t(v,s,d) values(42,'other',0.5)"));
    QCOMPARE(getValueFromDb("select v from t", "v", m_other), 42);
    QCOMPARE(getValueFromDb("select v from t order by id", "v"), 3);
    QVERIFY(isRecordExist({"select v from t where s=?", {QStringLiteral("other")}}, m_other));
    QVERIFY(!isRecordExist({"select v from t where s=?", {QStringLiteral("other")}}));
    QString text;
    QVERIFY(getTextFromDb("select s from t", "s", text, m_other));
    QCOMPARE(text, QStringLiteral("other"));
    QStringList list;
    QCOMPARE(getTextsFromDb("select s from t", "s", list, m_other), 1);
    QCOMPARE(getValuesFromDb("select v from t", "v", list, m_other), 1);
    QCOMPARE(list, QStringList{"42"});
    QCOMPARE(getDoubleFromDb("select d from t", "d", m_other), 0.5);
    QCOMPARE(findValueInDb("select v from t", "v", m_other), std::optional<int>(42));
}

void TestQueryHelpers::optionalLookupsTellNoRowFromZero_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("hasText");
    QTest::addColumn<bool>("hasDouble");

    QTest::newRow("zero is found") << "select 0 as v" << true << 0 << true << true;
    QTest::newRow("no row") << "select v from t where id=99" << false << 0 << false << false;
    QTest::newRow("NULL") << "select v from t where id=3" << false << 0 << true << false;
    QTest::newRow("not a number") << "select v from t where id=4" << false << 0 << true << false;
    QTest::newRow("failed") << "select v from nowhere" << false << 0 << false << false;
    QTest::newRow("number") << "select v from t where id=2" << true << -1 << true << true;
}

void TestQueryHelpers::optionalLookupsTellNoRowFromZero()
{
    QFETCH(QString, sql);
    QFETCH(bool, hasValue);
    QFETCH(int, value);
    QFETCH(bool, hasText);
    QFETCH(bool, hasDouble);
    voqtest::LogCapture quiet;
    const std::optional<int> v = findValueInDb(sql, "v");
    QCOMPARE(v.has_value(), hasValue);
    if (hasValue)
        QCOMPARE(*v, value);
    QCOMPARE(findTextInDb(sql, "v").has_value(), hasText);
    QCOMPARE(findDoubleInDb(sql, "v").has_value(), hasDouble);
}

void TestQueryHelpers::helpersReleaseTheConnection()
{
    // Every helper finishes its query: another thread can write right after.
    voqtest::LogCapture quiet;
    QStringList list;
    QString text;
    isRecordExist("select v from t");
    getValueFromDb("select v from t", "v");
    getTextFromDb("select s from t", "s", text);
    getTextsFromDb("select s from t", "s", list);
    getValuesFromDb("select v from t", "v", list);
    getDoubleFromDb("select d from t", "d");
    findValueInDb("select v from t", "v");
    isRecordExist("select v from nowhere");
    bool ok = false;
    QThread *other = QThread::create([&] { ok = gl_sqlite3db.execDML("insert into e(v) values(1)"); });
    other->start();
    QVERIFY(other->wait(5000));
    delete other;
    QVERIFY(ok);
    QVERIFY(gl_sqlite3db.execDML("delete from e"));
}

void TestQueryHelpers::escape_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("escaped");

    QTest::newRow("room") << "Kid's room_1 (50%)" << "Kid''s room/_1 /(50/%/)";
    QTest::newRow("slash") << "/" << "//";
    QTest::newRow("slash bracket") << "a/[" << "a///[";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("all specials") << "[]%&_()" << "/[/]/%/&/_/(/)";
    QTest::newRow("two slashes then paren") << "//)" << "/////)";
    QTest::newRow("quotes") << "''" << "''''";
    QTest::newRow("plain text") << "Hall 2" << "Hall 2";
    QTest::newRow("trailing slash") << "x/" << "x//";
}

void TestQueryHelpers::escape()
{
    QFETCH(QString, plain);
    QFETCH(QString, escaped);
    QString t = plain;
    sqliteEscape(t);
    QCOMPARE(t, escaped);
    sqliteReverse(t);
    QCOMPARE(t, plain);
}

void TestQueryHelpers::escapeRoundTripsEveryText()
{
    // Every text of up to five characters over the escaped alphabet.
    const QString alphabet = QStringLiteral("/'[]%&_()a");
    QVector<QString> level{QString()};
    int checked = 0;
    for (int len = 1; len <= 5; ++len) {
        QVector<QString> next;
        for (const QString &prefix : level)
            for (QChar c : alphabet)
                next.append(prefix + c);
        for (const QString &text : next) {
            QString t = text;
            sqliteEscape(t);
            sqliteReverse(t);
            if (t != text)
                QFAIL(qPrintable(QStringLiteral("round trip of \"%1\" gave \"%2\"").arg(text, t)));
            ++checked;
        }
        level = next;
    }
    QCOMPARE(checked, 10 + 100 + 1000 + 10000 + 100000);
}

void TestQueryHelpers::escapedFormBoundIsStoredWithSingleQuotes_data()
{
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QString>("stored");
    QTest::newRow("underscore") << "Hall_2" << "Hall/_2";
    QTest::newRow("quote") << "Kid's" << "Kid's";
    QTest::newRow("both") << "a/'(b)" << "a//'/(b/)";
}

void TestQueryHelpers::escapedFormBoundIsStoredWithSingleQuotes()
{
    QFETCH(QString, remark);
    QFETCH(QString, stored);
    QVERIFY(gl_sqlite3db.execDML("create table if not exists r (id integer primary key, remark nvarchar)"));
    QVERIFY(gl_sqlite3db.execDML("delete from r"));
    QVERIFY(gl_sqlite3db.execDML("insert into r(remark) values(?)", {sqliteEscapedForBinding(remark)}));
    QString back;
    QVERIFY(getTextFromDb("select remark from r", "remark", back));
    QCOMPARE(back, stored);
    // the same as the escaped literal would store
    QString literal = remark;
    sqliteEscape(literal);
    QVERIFY(gl_sqlite3db.execDML("delete from r"));
    QVERIFY(gl_sqlite3db.execDML("insert into r(remark) values('" + literal + "')"));
    QVERIFY(getTextFromDb("select remark from r", "remark", back));
    QCOMPARE(back, stored);
}

QTEST_GUILESS_MAIN(TestQueryHelpers)
#include "tst_query_helpers.moc"
