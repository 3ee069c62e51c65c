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
    QTest::addColumn<QString>("deviceId");
    QTest::newRow("spanish") << "spanish" << QString::fromUtf8("No conectado") << QString::fromUtf8("ID de dispositivo");
    QTest::newRow("greek") << "greek" << QString::fromUtf8("Χωρίς σύνδεση") << QString::fromUtf8("ID συσκευής");
    QTest::newRow("english") << "english" << "Not connected" << "Device ID";
    QTest::newRow("unknown stays English") << "klingon" << "Not connected" << "Device ID";
}

void TestLanguageFont::languages()
{
    QFETCH(QString, language);
    QFETCH(QString, notConnected);
    QFETCH(QString, deviceId);
    gl_language = language;
    changeLanguage();
    QCOMPARE(probe("Not connected"), notConnected);
    QCOMPARE(probe("Device ID"), deviceId);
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
    QCOMPARE(counter.count, 2); // the English one removed, the Spanish one installed
    changeLanguage();
    QCOMPARE(counter.count, 4); // the first removed, the second installed
    QCOMPARE(probe("Not connected"), QString::fromUtf8("No conectado"));

    // Back to English: no Spanish translator may be left behind.
    gl_language = QStringLiteral("english");
    changeLanguage();
    QCOMPARE(counter.count, 5); // the second removed; the empty English one sends no notice
    QCOMPARE(probe("Not connected"), QStringLiteral("Not connected"));

    // Greek after Spanish: only Greek answers.
    gl_language = QStringLiteral("spanish");
    changeLanguage();
    gl_language = QStringLiteral("greek");
    changeLanguage();
    QCOMPARE(probe("Not connected"), QString::fromUtf8("Χωρίς σύνδεση"));
    gl_language = QStringLiteral("english");
    changeLanguage();
    QCOMPARE(probe("Not connected"), QStringLiteral("Not connected"));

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
