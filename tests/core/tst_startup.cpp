// Start-up in an empty application folder: folders, files, settings
// defaults, the tool's own bus address, palettes and queued-signal types.
#include "TestApp.h"

#include "app/startup/Startup.h"
#include "core/bus/BroadcastSocket.h"
#include "core/Config.h"
#include "core/Globals.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMetaType>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void foldersAndFiles();
    void settingsDefaultsReadByIniReader();
    void ownAddressCutToEightBits();
    void emptyStoredTextCountsAsAbsent();
    void secondStartAfterNormalExit();
    void locationDatabaseReplacedAtEveryStart();
    void palettesChangeOneRole();
    void metaTypeNames();
    void copyFileToPathRules_data();
    void copyFileToPathRules();
    void keyStoreRoundTripOwnerOnly();
    void checkOnlyNeverRefuses();
    void shutDownClosesConnections();
};

void TestStartup::initTestCase()
{
    QVERIFY2(!voqtest::appDir().isEmpty(), "run through isolated.sh");
    // The tool's own device ID is set before the first start: the store
    // keeps the text, the bus gets the low 8 bits.
    QCoreApplication::setOrganizationName(QStringLiteral("VOQ"));
    QCoreApplication::setApplicationName(QStringLiteral("VOQNodescout"));
    setConfig(QStringLiteral("address"), QStringLiteral("devId"), QStringLiteral("300"));
    voqtest::startCore();
}

void TestStartup::foldersAndFiles()
{
    const QString app = voqtest::appDir();
    QCOMPARE(gl_curPath, app);
    for (const char *folder : {"skin", "skin/picture", "skin/picture/on", "skin/picture/off", "skin/picture/bw", "database", "project"})
        QVERIFY2(QFileInfo(app + "/" + folder).isDir(), folder);
    QVERIFY(QFileInfo(app + "/skin/logo.ico").size() > 0);
    QVERIFY(QFileInfo(app + "/database/location.db").size() > 0);
    QVERIFY(QFile::exists(app + "/database/voq.db3"));
    // The tool database and the settings hold passwords: owner only.
    QCOMPARE(QFile::permissions(app + "/database/voq.db3") & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QCOMPARE(QFile::permissions(settingsFilePath()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    // The location file is a real SQLite database with the table that the
    // location picker reads.
    QString out;
    QVERIFY(voqtest::runPython(QStringLiteral(
        "import sqlite3,sys\n"
        "c=sqlite3.connect(sys.argv[1])\n"
        "print(c.execute('select count(*) from location').fetchone()[0])\n"
        "print(c.execute(\"select time_zone from location where city='Athens'\").fetchone()[0])\n"),
        {app + "/database/location.db"}, &out));
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.value(0).toInt() > 300);
    QCOMPARE(lines.value(1).toDouble(), 2.0);
}

void TestStartup::settingsDefaultsReadByIniReader()
{
    QString out, err;
    QVERIFY2(voqtest::runPython(QStringLiteral(
        "import configparser,sys\n"
        "c=configparser.ConfigParser(interpolation=None)\n"
        "c.optionxform=str\n"
        "c.read(sys.argv[1])\n"
        "for s in c.sections():\n"
        "  for k,v in c[s].items(): print(f'{s}/{k}={v}')\n"),
        {settingsFilePath()}, &out, &err), qPrintable(err));
    const QStringList expected = {
        "project/language=english", "project/font_select=0", "project/font_family=Arial",
        "project/font_pointSize=10", "project/font_italic=0", "project/font_bold=0",
        "project/font_strikeOut=0", "project/font_underline=0", "project/checkOnly=1",
        "address/subId=1", "address/devId=300", "dnsUnlock/password=QZP80697",
        "project/default_unlock_pwd=5807", "project/default_security_pwd=3162",
    };
    const QStringList got = out.split('\n', Qt::SkipEmptyParts);
    for (const QString &e : expected)
        QVERIFY2(got.contains(e), qPrintable(e + " missing in:\n" + out));
    QCOMPARE(gl_language, QStringLiteral("english"));
    QCOMPARE(gl_font_pointSize, QStringLiteral("10"));
}

void TestStartup::ownAddressCutToEightBits()
{
    QCOMPARE(gl_devId, QStringLiteral("300"));
    QCOMPARE(int(gl_socket.devId()), 44);
    QCOMPARE(int(gl_socket.subId()), 1);
    QString stored;
    getConfig(QStringLiteral("address"), QStringLiteral("devId"), stored);
    QCOMPARE(stored, QStringLiteral("300"));

    setConfig(QStringLiteral("address"), QStringLiteral("subId"), QStringLiteral("abc"));
    initConfig();
    QCOMPARE(int(gl_socket.subId()), 0);
    setConfig(QStringLiteral("address"), QStringLiteral("subId"), QStringLiteral("1"));
    initConfig();
    QCOMPARE(int(gl_socket.subId()), 1);
}

void TestStartup::emptyStoredTextCountsAsAbsent()
{
    setConfig(QStringLiteral("project"), QStringLiteral("font_family"), QString());
    setConfig(QStringLiteral("project"), QStringLiteral("font_pointSize"), QStringLiteral("12"));
    initConfig();
    QString family, size;
    getConfig(QStringLiteral("project"), QStringLiteral("font_family"), family);
    getConfig(QStringLiteral("project"), QStringLiteral("font_pointSize"), size);
    QCOMPARE(family, QStringLiteral("Arial"));
    QCOMPARE(size, QStringLiteral("12"));
    QCOMPARE(gl_font_pointSize, QStringLiteral("12"));
    setConfig(QStringLiteral("project"), QStringLiteral("font_pointSize"), QStringLiteral("10"));
}

void TestStartup::secondStartAfterNormalExit()
{
    QString mark;
    getConfig(QStringLiteral("project"), QStringLiteral("checkOnly"), mark);
    QCOMPARE(mark, QStringLiteral("1"));
    voqtest::startCore();
    QVERIFY(QFile::exists(voqtest::appDir() + "/database/voq.db3"));
}

void TestStartup::locationDatabaseReplacedAtEveryStart()
{
    const QString path = voqtest::appDir() + "/database/location.db";
    const qint64 size = QFileInfo(path).size();
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("edited by hand");
    }
    voqtest::startCore();
    QCOMPARE(QFileInfo(path).size(), size);
}

void TestStartup::palettesChangeOneRole()
{
    struct Case {
        const QPalette *palette;
        QPalette::ColorRole role;
        QColor colour;
    } cases[] = {
        {&redPalette, QPalette::WindowText, Qt::red},
        {&greenPalette, QPalette::WindowText, Qt::green},
        {&whitePalette, QPalette::WindowText, Qt::white},
        {&yellowPalette, QPalette::WindowText, Qt::yellow},
        {&blackBackgroundPalette, QPalette::Window, Qt::black},
        {&blueBackgroundPalette, QPalette::Window, Qt::blue},
        {&previewBackgroundPalette, QPalette::Window, QColor(2, 4, 117)},
    };
    for (const Case &c : cases) {
        QLabel label;
        QPalette before = label.palette();
        before.setColor(QPalette::Base, QColor(10, 20, 30));
        label.setPalette(before);
        label.setPalette(*c.palette);
        QCOMPARE(label.palette().color(QPalette::Active, c.role), c.colour);
        QCOMPARE(label.palette().color(QPalette::Disabled, c.role), c.colour);
        // every other role stays as it was
        const QPalette::ColorRole other = c.role == QPalette::Window ? QPalette::WindowText : QPalette::Window;
        QCOMPARE(label.palette().color(other), QApplication::palette(&label).color(other));
    }
}

void TestStartup::metaTypeNames()
{
    const QStringList names = {"QVector<int>", "QTableWidgetItem *", "QListWidgetItem *", "QItemSelection", "char*",
                               "const char*", "quint8*", "InfoAudioType", "VOQPowerManagement", "EasyCommand", "QTextCursor"};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(QString::fromLatin1(kRegisteredMetaTypeNames[i]), names[i]);
        QVERIFY2(QMetaType::type(names[i].toLatin1()) != QMetaType::UnknownType, qPrintable(names[i]));
    }
}

void TestStartup::copyFileToPathRules_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("sameFile");
    QTest::addColumn<bool>("missingSource");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("targetAfter");
    QTest::newRow("new target") << false << false << false << false << true << QByteArray("new");
    QTest::newRow("existing, no overwrite") << true << false << false << false << false << QByteArray("old");
    QTest::newRow("existing, overwrite") << true << true << false << false << true << QByteArray("new");
    QTest::newRow("source is target") << true << true << true << false << true << QByteArray("old");
    QTest::newRow("missing source") << true << true << false << true << false << QByteArray("old");
}

void TestStartup::copyFileToPathRules()
{
    QFETCH(bool, targetExists);
    QFETCH(bool, overwrite);
    QFETCH(bool, sameFile);
    QFETCH(bool, missingSource);
    QFETCH(bool, result);
    QFETCH(QByteArray, targetAfter);
    QTemporaryDir dir;
    const QString source = dir.filePath("source.txt");
    const QString target = dir.filePath("target.txt");
    auto write = [](const QString &p, const QByteArray &d) {
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(d);
    };
    if (!missingSource)
        write(source, "new");
    if (targetExists)
        write(target, "old");
    QString targetArg = target;
    if (sameFile) {
        // the backslashes of the target are turned into slashes first
        targetArg = target;
        targetArg.replace('/', '\\');
        QCOMPARE(copyFileToPath(target, targetArg, overwrite), result);
    } else {
        QCOMPARE(copyFileToPath(missingSource ? dir.filePath("nothing") : source, targetArg, overwrite), result);
    }
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), targetAfter);
}

void TestStartup::keyStoreRoundTripOwnerOnly()
{
    const QString expected = QDir::homePath() + "/VOQ/VOQNodescout/com.voqhome.plist";
    QCOMPARE(keyStorePath(), expected);
    QString value;
    getRegKey(QStringLiteral("machineUniqueId"), value);
    QCOMPARE(value, QString());
    setRegKey(QStringLiteral("machineUniqueId"), QStringLiteral("abc123"));
    getRegKey(QStringLiteral("machineUniqueId"), value);
    QCOMPARE(value, QStringLiteral("abc123"));
    QCOMPARE(QFile::permissions(expected) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
}

void TestStartup::checkOnlyNeverRefuses()
{
    for (const char *v : {"1", "0", ""}) {
        setConfig(QStringLiteral("project"), QStringLiteral("checkOnly"), QString::fromLatin1(v));
        QCOMPARE(checkOnly(), false);
    }
    setConfig(QStringLiteral("project"), QStringLiteral("checkOnly"), QStringLiteral("1"));
}

void TestStartup::shutDownClosesConnections()
{
    QVERIFY(gl_sqlite3db.tableExists(QStringLiteral("nothing")) == false);
    QVERIFY(gl_sqlite3db.isOpen());
    shutDown();
    QVERIFY(!gl_sqlite3db.isOpen());
    QVERIFY(!gl_backupSqlite3db.isOpen());
    QVERIFY(!gl_thread.isRunning());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
