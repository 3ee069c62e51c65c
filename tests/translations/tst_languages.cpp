// The tool's languages at run time: Qt's own texts (standard buttons,
// edit menus) follow the chosen language, and the captions every General
// page shares are translated whatever the page class.
#include "TestApp.h"
#include "app/startup/Startup.h"

#include "core/Globals.h"
#include "core/LanguageFont.h"
#include "pages/general/GeneralPageTexts.h"
#include "pages/general/GeneralPages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include <memory>

class TestLanguages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void standardButtons_data();
    void standardButtons();
    void qtCatalogueLoaded();
    void generalPageCaptions();
    void generalPageMessages_data();
    void generalPageMessages();
};

namespace {

void useLanguage(const QString &language)
{
    gl_language = language;
    changeLanguage();
}

// Visible texts of a page: labels, buttons, group titles, combo items and
// table headers.
QStringList captions(QWidget *page)
{
    QStringList out;
    for (QLabel *l : page->findChildren<QLabel *>())
        out << l->text();
    for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
        out << b->text();
    for (QGroupBox *g : page->findChildren<QGroupBox *>())
        out << g->title();
    for (QComboBox *c : page->findChildren<QComboBox *>())
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
    for (QTableWidget *t : page->findChildren<QTableWidget *>())
        for (int c = 0; c < t->columnCount(); ++c)
            if (t->horizontalHeaderItem(c))
                out << t->horizontalHeaderItem(c)->text();
    return out;
}

} // namespace

void TestLanguages::initTestCase()
{
    voqtest::startCore();
}

void TestLanguages::cleanupTestCase()
{
    useLanguage(QStringLiteral("english"));
    shutDown();
}

void TestLanguages::cleanup()
{
    useLanguage(QStringLiteral("english"));
}

void TestLanguages::standardButtons_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // Yes, No, Cancel, OK
    QTest::newRow("english") << "english" << QStringList{"&Yes", "&No", "Cancel", "OK"};
    QTest::newRow("spanish") << "spanish" << QStringList{"&S\u00ed", "&No", "Cancelar", "Aceptar"};
    QTest::newRow("greek") << "greek"
                           << QStringList{"&\u039d\u03b1\u03b9", "\u038c&\u03c7\u03b9", "\u0386\u03ba\u03c5\u03c1\u03bf",
                                          "\u0395\u03bd\u03c4\u03ac\u03be\u03b5\u03b9"};
}

void TestLanguages::standardButtons()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    useLanguage(language);
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
    const QList<QMessageBox::StandardButton> order = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel,
                                                      QMessageBox::Ok};
    QStringList shown;
    for (QMessageBox::StandardButton b : order)
        shown << box.button(b)->text();
    QCOMPARE(shown, texts);

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), texts[3]);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), texts[2]);
}

void TestLanguages::qtCatalogueLoaded()
{
    // Texts only Qt's own catalogue has (the line edit's menu).
    useLanguage(QStringLiteral("spanish"));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copiar"));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Seleccionar todo"));
    useLanguage(QStringLiteral("english"));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
}

void TestLanguages::generalPageCaptions()
{
    // Every General page, built in English and in Greek: each caption with
    // a word in it must have changed; only these stay as they are.
    // (and the rooms of the project, which are its own data).
    const QStringList kept = {"MAC:",        "km/h",    "mph",      "(hh:mm:ss)", "Living Room",
                              "Kitchen",     "Master Room", "Kids Room", "Bath Room"};
    const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList untranslated;
    for (const PageFactoryEntry &entry : generalPageFactories()) {
        useLanguage(QStringLiteral("english"));
        std::unique_ptr<QWidget> english(entry.create(nullptr));
        useLanguage(QStringLiteral("greek"));
        std::unique_ptr<QWidget> greek(entry.create(nullptr));
        const QStringList before = captions(english.get());
        const QStringList after = captions(greek.get());
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            if (before[i].contains(word) && !kept.contains(before[i]) && after[i] == before[i])
                untranslated << QString::fromLatin1(entry.pageClass) + ": " + before[i];
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
}

void TestLanguages::generalPageMessages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    QTest::newRow("es read time-out") << "spanish" << "Get Comment (Time Out)!"
                                      << QString::fromUtf8("¡Tiempo agotado al leer: Comentario!");
    QTest::newRow("es save failed") << "spanish" << "Failed To Save Manual Programming!"
                                    << QString::fromUtf8("¡No se pudo guardar: Programación manual!");
    QTest::newRow("es whole text") << "spanish" << "Failed To Save Bell Relay Parameters !"
                                   << QString::fromUtf8("¡No se pudieron guardar los parámetros del relé del timbre!");
    QTest::newRow("el save time-out") << "greek" << "Save Address (Time Out)!"
                                      << QString::fromUtf8("Λήξη χρόνου κατά την αποθήκευση: Διεύθυνση!");
    QTest::newRow("el success") << "greek" << "Success!" << QString::fromUtf8("Επιτυχία!");
    QTest::newRow("en unchanged") << "english" << "Get Firmware Version (Time Out)!"
                                  << "Get Firmware Version (Time Out)!";
}

void TestLanguages::generalPageMessages()
{
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(QString, shown);
    useLanguage(language);
    const QByteArray utf8 = source.toUtf8();
    // the same for any page class
    QCOMPARE(GeneralPageTexts::translate("GeneralTemplate1", utf8.constData()), shown);
    QCOMPARE(GeneralPageTexts::translate("GeneralTemplate34", utf8.constData()), shown);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
