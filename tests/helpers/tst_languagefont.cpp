#include "core/Globals.h"
#include "core/LanguageFont.h"

#include <QtTest>

#include <QApplication>

namespace {

QString probe(const char *text)
{
    return QCoreApplication::translate("VOQNodescout", text);
}

// Counts the language-change notices the application receives: one for
// every translator removed and for every translator with content installed.
class LanguageChangeCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};

} // namespace

class TestLanguageFont : public QObject
{
    Q_OBJECT

private slots:
    void languages_data();
    void languages();
    void switchingLeavesOneTranslator();

    void font_data();
    void font();
};

void TestLanguageFont::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("notConnected");
    QTest::addColumn<QString>("totalDevices");
    QTest::newRow("spanish") << "spanish" << QString::fromUtf8("IP actual") << QString::fromUtf8("Total de dispositivos");
    QTest::newRow("greek") << "greek" << QString::fromUtf8("Τρέχουσα IP") << QString::fromUtf8("Σύνολο συσκευών");
    QTest::newRow("english") << "english" << "Current IP" << "Total Devices";
    QTest::newRow("unknown stays English") << "klingon" << "Current IP" << "Total Devices";
}

void TestLanguageFont::languages()
{
    QFETCH(QString, language);
    QFETCH(QString, notConnected);
    QFETCH(QString, totalDevices);
    gl_language = language;
    changeLanguage();
    QCOMPARE(probe("Current IP"), notConnected);
    QCOMPARE(probe("Total Devices"), totalDevices);
    // A text without an entry shows as it is.
    QCOMPARE(probe("No such text in any catalogue"), QStringLiteral("No such text in any catalogue"));
}

void TestLanguageFont::switchingLeavesOneTranslator()
{
    LanguageChangeCounter counter;
    qApp->installEventFilter(&counter);

    gl_language = QStringLiteral("english");
    changeLanguage(); // whatever was installed before goes
    counter.count = 0;

    gl_language = QStringLiteral("spanish");
    changeLanguage();
    // the English one removed; Qt's Spanish catalogue and ours installed
    QCOMPARE(counter.count, 3);
    changeLanguage();
    QCOMPARE(counter.count, 7); // both removed, both installed again
    QCOMPARE(probe("Current IP"), QString::fromUtf8("IP actual"));

    // Back to English: no Spanish translator may be left behind.
    gl_language = QStringLiteral("english");
    changeLanguage();
    QCOMPARE(counter.count, 9); // both removed; the empty English one sends no notice
    QCOMPARE(probe("Current IP"), QStringLiteral("Current IP"));

    // Greek after Spanish: only Greek answers.
    gl_language = QStringLiteral("spanish");
    changeLanguage();
    gl_language = QStringLiteral("greek");
    changeLanguage();
    QCOMPARE(probe("Current IP"), QString::fromUtf8("Τρέχουσα IP"));
    gl_language = QStringLiteral("english");
    changeLanguage();
    QCOMPARE(probe("Current IP"), QStringLiteral("Current IP"));

    qApp->removeEventFilter(&counter);
}

void TestLanguageFont::font_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("italic");
    QTest::addColumn<QString>("bold");
    QTest::addColumn<QString>("strike");
    QTest::addColumn<QString>("underline");
    QTest::addColumn<int>("expectedSize");
    QTest::addColumn<bool>("expectedItalic");
    QTest::addColumn<int>("expectedWeight");
    QTest::addColumn<bool>("expectedStrike");
    QTest::addColumn<bool>("expectedUnderline");
    QTest::newRow("defaults") << "10" << "0" << "0" << "0" << "0" << 10 << false << 50 << false << false;
    QTest::newRow("all on") << "14" << "1" << "1" << "1" << "1" << 14 << true << 75 << true << true;
    QTest::newRow("bold 2") << "9" << "0" << "2" << "0" << "0" << 9 << false << 75 << false << false;
    QTest::newRow("italic -1 normal") << "11" << "-1" << "0" << "0" << "0" << 11 << false << 50 << false << false;
    QTest::newRow("texts count as 0") << "12" << "yes" << "bold" << "x" << "" << 12 << false << 50 << false << false;
}

void TestLanguageFont::font()
{
    QFETCH(QString, size);
    QFETCH(QString, italic);
    QFETCH(QString, bold);
    QFETCH(QString, strike);
    QFETCH(QString, underline);
    gl_font_family = QStringLiteral("DejaVu Sans");
    gl_font_pointSize = size;
    gl_font_italic = italic;
    gl_font_bold = bold;
    gl_font_strikeOut = strike;
    gl_font_underline = underline;
    changeFont();
    const QFont f = QApplication::font();
    QCOMPARE(f.family(), QStringLiteral("DejaVu Sans"));
    QTEST(f.pointSize(), "expectedSize");
    QTEST(f.style() == QFont::StyleItalic, "expectedItalic");
    QTEST(f.weight(), "expectedWeight");
    QTEST(f.strikeOut(), "expectedStrike");
    QTEST(f.underline(), "expectedUnderline");
    // Every widget class gets it.
    QCOMPARE(QApplication::font("QLabel").family(), QStringLiteral("DejaVu Sans"));
}

QTEST_MAIN(TestLanguageFont)
#include "tst_languagefont.moc"
