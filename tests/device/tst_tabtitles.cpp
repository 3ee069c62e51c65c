// The device window's tab titles are shown in the chosen language: every
// title of the tab set and firmware handler tables has a Spanish and a Greek
// translation in the compiled catalogue, and the list lupdate reads holds
// exactly the tables' titles.
#include "TestApp.h"

#include "device/HandlerTable.h"
#include "device/TabSetTable.h"
#include "device/TabTitles.h"
#include "VoqResources.h"

#include <QSet>
#include <QTranslator>
#include <QtTest>

class TestTabTitles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initVoqResources(); }
    void listHoldsTheTablesTitles();
    void everyTitleTranslated_data();
    void everyTitleTranslated();
};

namespace {

QSet<QString> tableTitles()
{
    QSet<QString> out;
    for (const TabSetRow &row : tabSetTable())
        for (const TabSpec &tab : row.tabs)
            out.insert(QString::fromUtf8(tab.title));
    for (const TabSpec &tab : defaultTabSet())
        out.insert(QString::fromUtf8(tab.title));
    for (const HandlerRow &row : handlerTable())
        for (const VersionStage &stage : row.stages)
            for (const TabInsert &tab : stage.inserts)
                out.insert(QString::fromUtf8(tab.title));
    return out;
}

} // namespace

void TestTabTitles::listHoldsTheTablesTitles()
{
    QSet<QString> listed;
    for (const char *title : tabTitleTexts())
        listed.insert(QString::fromUtf8(title));
    const QSet<QString> tables = tableTitles();
    QVERIFY(tables.contains(QStringLiteral("Channel")));
    QVERIFY(tables.contains(QStringLiteral("Radar Config")));
    QStringList missing = (tables - listed).values();
    QStringList stale = (listed - tables).values();
    missing.sort();
    stale.sort();
    QCOMPARE(missing, QStringList());
    QCOMPARE(stale, QStringList());
}

void TestTabTitles::everyTitleTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("channel");   // the Channel tab as the language shows it
    QTest::addColumn<QString>("general");
    QTest::newRow("spanish") << "spanish" << QStringLiteral("Canal") << QStringLiteral("General");
    QTest::newRow("greek") << "greek" << QStringLiteral("Κανάλι") << QStringLiteral("Γενικά");
}

void TestTabTitles::everyTitleTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, channel);
    QFETCH(QString, general);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/myImages/language/%1.qm").arg(language)));
    QCOMPARE(catalogue.translate("MainPlatform", "Channel"), channel);
    QCOMPARE(catalogue.translate("MainPlatform", "General"), general);
    QStringList untranslated;
    for (const QString &title : tableTitles()) {
        if (catalogue.translate("MainPlatform", title.toUtf8().constData()).isEmpty())
            untranslated << title;
    }
    untranslated.sort();
    QCOMPARE(untranslated, QStringList());
}

QTEST_MAIN(TestTabTitles)
#include "tst_tabtitles.moc"
