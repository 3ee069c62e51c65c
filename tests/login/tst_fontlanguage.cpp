// Font and language menus: the seven font keys and the language key as the
// settings file holds them (read with python's configparser), the globals,
// the application font, the check marks of the ungrouped entries, the font
// dialog and the restart question answered through seams, and a restart
// whose new instance does not start.
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Config.h"
#include "core/Globals.h"
#include "core/tasks/Prompts.h"
#include "mainwindow/FontLanguage.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QListView>
#include <QSignalSpy>
#include <QtTest>

using FontLanguage::LanguageResult;

namespace {

class Answers : public PromptHandler
{
public:
    Answers() { Prompts::setHandler(this); }
    ~Answers() override { Prompts::setHandler(nullptr); }
    QMessageBox::StandardButton answer = QMessageBox::No;
    QStringList asked;
    QMessageBox::StandardButton warning(QWidget *, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons b, QMessageBox::StandardButton d) override
    {
        asked << title + QLatin1Char('|') + text;
        if (b != (QMessageBox::Yes | QMessageBox::No) || d != QMessageBox::NoButton)
            asked << QStringLiteral("<unexpected buttons>");
        return answer;
    }
};

// The settings group "project" as an independent reader sees it.
QMap<QString, QString> storedProject()
{
    QString out;
    const bool ok = voqtest::runPython(
        QStringLiteral("import configparser,sys\n"
                       "c=configparser.RawConfigParser(); c.optionxform=str; c.read(sys.argv[1])\n"
                       "for k,v in c.items('project'): print(k+'='+v)"),
        {settingsFilePath()}, &out);
    QMap<QString, QString> map;
    if (!ok)
        return map;
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int eq = line.indexOf(QLatin1Char('='));
        map.insert(line.left(eq), line.mid(eq + 1));
    }
    return map;
}

QFont makeFont(int pointSize, int weight, QFont::Style style, bool strike, bool underline)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(pointSize);
    f.setWeight(weight);
    f.setStyle(style);
    f.setStrikeOut(strike);
    f.setUnderline(underline);
    return f;
}

} // namespace

class TestFontLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void fromFont_data();
    void fromFont();
    void defaultRewritesAllKeys();
    void customConfirmed();
    void fontDialogOpensOnShownFont();
    void fontDialogFamilyKeepsStyle();
    void customCancelled_data();
    void customCancelled();
    void sameLanguageOnlyMarks();
    void languageStoredWithoutRestart();
    void restartStartsNewInstanceThenEnds();
    void restartThatCannotStartKeepsRunning();

private:
    void makeActions();
    QAction m_default{QStringLiteral("&Default")};
    QAction m_custom{QStringLiteral("&Customize")};
    QAction m_english{QStringLiteral("&English")};
    QAction m_spanish{QStringLiteral("&Español")};
    QAction m_greek{QStringLiteral("&Ελληνικά")};
    QStringList m_started;
    QList<int> m_ended;
    bool m_startOk = true;
};

void TestFontLanguage::initTestCase()
{
    voqtest::startCore();
    for (QAction *a : {&m_default, &m_custom, &m_english, &m_spanish, &m_greek})
        a->setCheckable(true);
    FontLanguage::setStarter([this](const QString &program, const QStringList &args) {
        m_started << program + QLatin1Char('|') + args.join(QLatin1Char(' '));
        return m_startOk;
    });
    FontLanguage::setEnder([this](int status) { m_ended << status; });
}

void TestFontLanguage::init()
{
    m_started.clear();
    m_ended.clear();
    m_startOk = true;
    FontLanguage::setFontPicker(nullptr);
}

void TestFontLanguage::fromFont_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QStringList>("stored");   // pointSize, italic, bold, strikeOut, underline

    QTest::newRow("plain") << makeFont(10, 50, QFont::StyleNormal, false, false) << QStringList{"10", "0", "0", "0", "0"};
    QTest::newRow("oblique is italic") << makeFont(12, 50, QFont::StyleOblique, false, false) << QStringList{"12", "1", "0", "0", "0"};
    QTest::newRow("italic") << makeFont(9, 50, QFont::StyleItalic, false, true) << QStringList{"9", "1", "0", "0", "1"};
    QTest::newRow("medium is not bold") << makeFont(11, 57, QFont::StyleNormal, false, false) << QStringList{"11", "0", "0", "0", "0"};
    QTest::newRow("demi-bold is bold") << makeFont(11, 63, QFont::StyleNormal, true, false) << QStringList{"11", "0", "1", "1", "0"};
    QTest::newRow("heavy") << makeFont(20, 87, QFont::StyleNormal, true, true) << QStringList{"20", "0", "1", "1", "1"};
}

void TestFontLanguage::fromFont()
{
    QFETCH(QFont, font);
    QFETCH(QStringList, stored);
    const FontLanguage::FontSettings s = FontLanguage::fromFont(font);
    QCOMPARE(s.select, QStringLiteral("1"));
    QCOMPARE(s.family, font.family());
    QCOMPARE((QStringList{s.pointSize, s.italic, s.bold, s.strikeOut, s.underline}), stored);
}

void TestFontLanguage::defaultRewritesAllKeys()
{
    // Stored values that differ from the defaults, and one key missing.
    for (const char *key : {"font_select", "font_family", "font_pointSize", "font_italic", "font_bold", "font_strikeOut"})
        setConfig(QStringLiteral("project"), QLatin1String(key), QStringLiteral("junk"));
    gl_font_select = QStringLiteral("1");
    m_default.setChecked(false);   // the click toggled it off
    m_custom.setChecked(true);
    QSignalSpy spy(&gl_socket, &BroadcastSocket::signalsChangeFontSize);
    QString familyAtSignal;
    auto c = connect(&gl_socket, &BroadcastSocket::signalsChangeFontSize, this,
                     [&] { familyAtSignal = QApplication::font().family(); });

    FontLanguage::chooseDefault(&m_default, &m_custom);
    disconnect(c);

    QVERIFY(m_default.isChecked());
    QVERIFY(!m_custom.isChecked());
    const QMap<QString, QString> s = storedProject();
    QCOMPARE(s.value("font_select"), QStringLiteral("0"));
    QCOMPARE(s.value("font_family"), QStringLiteral("Arial"));
    QCOMPARE(s.value("font_pointSize"), QStringLiteral("10"));
    for (const char *key : {"font_italic", "font_bold", "font_strikeOut", "font_underline"})
        QCOMPARE(s.value(QLatin1String(key)), QStringLiteral("0"));
    QCOMPARE(FontLanguage::currentFont(), FontLanguage::defaultFont());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(familyAtSignal, QStringLiteral("Arial"));   // applied before the windows are told
    QCOMPARE(QApplication::font().pointSize(), 10);
    QCOMPARE(QApplication::font().weight(), 50);

    // Again with the default in use: written and announced again.
    setConfig(QStringLiteral("project"), QStringLiteral("font_bold"), QStringLiteral("junk"));
    FontLanguage::chooseDefault(&m_default, &m_custom);
    QCOMPARE(storedProject().value("font_bold"), QStringLiteral("0"));
    QCOMPARE(spy.count(), 2);
}

void TestFontLanguage::customConfirmed()
{
    FontLanguage::chooseDefault(&m_default, &m_custom);
    const QFont chosen = makeFont(13, 63, QFont::StyleOblique, false, true);
    QFont offered;
    FontLanguage::setFontPicker([&](const QFont &initial, QFont &out) {
        offered = initial;
        out = chosen;
        return true;
    });
    m_custom.setChecked(false);
    QSignalSpy spy(&gl_socket, &BroadcastSocket::signalsChangeFontSize);

    QVERIFY(FontLanguage::chooseCustom(&m_default, &m_custom));

    QCOMPARE(offered.family(), QStringLiteral("Arial"));   // the application font was offered
    QVERIFY(m_custom.isChecked());
    QVERIFY(!m_default.isChecked());
    const QMap<QString, QString> s = storedProject();
    QCOMPARE(s.value("font_select"), QStringLiteral("1"));
    QCOMPARE(s.value("font_family"), chosen.family());
    QCOMPARE(s.value("font_pointSize"), QStringLiteral("13"));
    QCOMPARE(s.value("font_italic"), QStringLiteral("1"));
    QCOMPARE(s.value("font_bold"), QStringLiteral("1"));
    QCOMPARE(s.value("font_strikeOut"), QStringLiteral("0"));
    QCOMPARE(s.value("font_underline"), QStringLiteral("1"));
    QCOMPARE(gl_font_pointSize, QStringLiteral("13"));
    QCOMPARE(spy.count(), 1);
    const QFont applied = QApplication::font();
    QCOMPARE(applied.pointSize(), 13);
    QCOMPARE(applied.weight(), 75);
    QCOMPARE(applied.style(), QFont::StyleItalic);
    QVERIFY(applied.underline());
}

namespace {

// The dialog's list of families (the list that holds the current family).
QListView *familyList(QFontDialog &dialog)
{
    for (QListView *list : dialog.findChildren<QListView *>()) {
        const QModelIndex current = list->currentIndex();
        if (current.isValid() && current.data().toString() == dialog.currentFont().family())
            return list;
    }
    return nullptr;
}

} // namespace

void TestFontLanguage::fontDialogOpensOnShownFont()
{
    // The stored family is not installed here: the dialog must open on the
    // family that stands in for it, not on the first of its list.
    QFont current(QStringLiteral("No Such Family VOQ"), 13);
    const QFontInfo shown(current);
    QFontDialog dialog;
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    FontLanguage::prepareFontDialog(dialog, current);
    QCOMPARE(dialog.currentFont().family(), shown.family());
    QCOMPARE(dialog.currentFont().pointSize(), 13);
    QCOMPARE(dialog.currentFont().style(), QFont::StyleNormal);
    QListView *families = familyList(dialog);
    QVERIFY(families);
    QCOMPARE(families->currentIndex().data().toString(), shown.family());
}

void TestFontLanguage::fontDialogFamilyKeepsStyle()
{
    // Choosing only another family (and a size) keeps an upright, normal
    // font, whatever styles that family lists first.
    const QFontDatabase db;
    QFontDialog dialog;
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    FontLanguage::prepareFontDialog(dialog, QFont(QStringLiteral("DejaVu Sans"), 10));
    QListView *families = familyList(dialog);
    QVERIFY(families);
    int tried = 0;
    QStringList slanted;
    for (int row = 0; row < families->model()->rowCount(); ++row) {
        const QModelIndex index = families->model()->index(row, 0);
        const QString family = index.data().toString();
        bool upright = false;
        for (const QString &style : db.styles(family))
            upright = upright
                || (!db.italic(family, style) && !style.contains("Italic") && !style.contains("Oblique")
                    && db.weight(family, style) == QFont::Normal);
        if (!upright || family == dialog.currentFont().family())
            continue;
        families->setCurrentIndex(index);
        ++tried;
        const QFont font = dialog.currentFont();
        if (font.family() != family)
            continue; // the list holds a name the database spells otherwise
        if (font.style() != QFont::StyleNormal || font.styleName().contains("Italic")
            || font.styleName().contains("Oblique") || font.weight() != QFont::Normal)
            slanted << family + ": " + font.styleName();
    }
    QVERIFY(tried > 0);
    QVERIFY2(slanted.isEmpty(), qPrintable(slanted.join('\n')));
}

void TestFontLanguage::customCancelled_data()
{
    QTest::addColumn<bool>("customInUse");
    QTest::newRow("customised font in use") << true;
    QTest::newRow("default font in use") << false;
}

void TestFontLanguage::customCancelled()
{
    QFETCH(bool, customInUse);
    if (customInUse) {
        FontLanguage::setFontPicker([](const QFont &, QFont &out) {
            out = makeFont(15, 50, QFont::StyleNormal, false, false);
            return true;
        });
        QVERIFY(FontLanguage::chooseCustom(&m_default, &m_custom));
    } else {
        FontLanguage::chooseDefault(&m_default, &m_custom);
    }
    QFile file(settingsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const QFont fontBefore = QApplication::font();

    FontLanguage::setFontPicker([](const QFont &, QFont &) { return false; });
    QSignalSpy spy(&gl_socket, &BroadcastSocket::signalsChangeFontSize);
    m_custom.setChecked(!m_custom.isChecked());   // the click toggled it
    QVERIFY(!FontLanguage::chooseCustom(&m_default, &m_custom));

    QCOMPARE(m_custom.isChecked(), customInUse);
    QCOMPARE(m_default.isChecked(), !customInUse);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(QApplication::font(), fontBefore);
}

void TestFontLanguage::sameLanguageOnlyMarks()
{
    Answers answers;
    gl_language = QStringLiteral("greek");
    setConfig(QStringLiteral("project"), QStringLiteral("language"), QStringLiteral("greek"));
    m_greek.setChecked(false);   // clicking the checked entry unchecks it
    m_english.setChecked(true);
    QCOMPARE(FontLanguage::chooseLanguage(nullptr, QStringLiteral("greek"), &m_english, &m_spanish, &m_greek),
             LanguageResult::Unchanged);
    QVERIFY(m_greek.isChecked());
    QVERIFY(!m_english.isChecked());
    QVERIFY(!m_spanish.isChecked());
    QVERIFY(answers.asked.isEmpty());
    QVERIFY(m_started.isEmpty());
}

void TestFontLanguage::languageStoredWithoutRestart()
{
    Answers answers;
    answers.answer = QMessageBox::No;
    gl_language = QStringLiteral("english");
    setConfig(QStringLiteral("project"), QStringLiteral("checkOnly"), QStringLiteral("1"));

    QCOMPARE(FontLanguage::chooseLanguage(nullptr, QStringLiteral("spanish"), &m_english, &m_spanish, &m_greek),
             LanguageResult::Stored);

    // Asked in the new language: its translator was installed first.
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.first(), QCoreApplication::translate("VOQNodescout", "warning") + QLatin1Char('|')
                                        + QCoreApplication::translate("VOQNodescout", "Need to restart,are you sure?"));
    QVERIFY(answers.asked.first() != QStringLiteral("warning|Need to restart,are you sure?"));
    QVERIFY(m_spanish.isChecked());
    QVERIFY(!m_english.isChecked() && !m_greek.isChecked());
    QCOMPARE(gl_language, QStringLiteral("spanish"));
    const QMap<QString, QString> s = storedProject();
    QCOMPARE(s.value("language"), QStringLiteral("spanish"));   // the next start uses it
    QCOMPARE(s.value("checkOnly"), QStringLiteral("1"));
    QVERIFY(m_started.isEmpty());
    QVERIFY(m_ended.isEmpty());

    // The next start loads it.
    gl_language.clear();
    initConfig();
    QCOMPARE(gl_language, QStringLiteral("spanish"));
}

void TestFontLanguage::restartStartsNewInstanceThenEnds()
{
    Answers answers;
    answers.answer = QMessageBox::Yes;
    gl_language = QStringLiteral("english");
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(FontLanguage::chooseLanguage(&window, QStringLiteral("greek"), &m_english, &m_spanish, &m_greek),
             LanguageResult::Restarting);

    QCOMPARE(m_started, QStringList{QCoreApplication::applicationFilePath() + QLatin1Char('|')});
    QCOMPARE(m_ended, QList<int>{0});
    QVERIFY(!window.isVisible());   // every top-level window closed
    const QMap<QString, QString> s = storedProject();
    QCOMPARE(s.value("language"), QStringLiteral("greek"));
    QCOMPARE(s.value("checkOnly"), QStringLiteral("0"));
}

void TestFontLanguage::restartThatCannotStartKeepsRunning()
{
    Answers answers;
    answers.answer = QMessageBox::Yes;
    m_startOk = false;
    gl_language = QStringLiteral("english");
    setConfig(QStringLiteral("project"), QStringLiteral("checkOnly"), QStringLiteral("1"));
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QString failed;
    QCOMPARE(FontLanguage::chooseLanguage(&window, QStringLiteral("spanish"), &m_english, &m_spanish, &m_greek, &failed),
             LanguageResult::RestartFailed);

    QCOMPARE(m_started.size(), 1);
    QVERIFY(m_ended.isEmpty());
    QVERIFY(window.isVisible());
    QVERIFY(!failed.isEmpty());
    const QMap<QString, QString> s = storedProject();
    QCOMPARE(s.value("checkOnly"), QStringLiteral("1"));
    QCOMPARE(s.value("language"), QStringLiteral("spanish"));   // kept for the next start
}

QTEST_MAIN(TestFontLanguage)
#include "tst_fontlanguage.moc"
