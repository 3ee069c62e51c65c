// Project packages: installing a package (free names, refused packages),
// the server upload and download against a local HTTP stand-in, the
// device-to-device transfer (the receiver's bus announcement as the
// simulated bus logs it, curl posting to the receiver, the sender's answer
// to announcements under an injected clock) and the project setting page's
// export. Packages are read with python's zipfile, databases with the
// sqlite3 shell, settings with configparser; expected values are written
// out here.
#include "BusSim.h"
#include "appproject/AppProjectFixtures.h"
#include "TestApp.h"
#include "net/HttpStandIn.h"

#include "core/Config.h"
#include "core/Globals.h"
#include "core/bus/BroadcastSocket.h"
#include "core/tasks/Clock.h"
#include "core/tasks/Prompts.h"
#include "platform/QtMaterialLabel.h"
#include "platform/QtMaterialLineEdit.h"
#include "project/AppProjectDatabase.h"
#include "project/PageSettingProject.h"
#include "project/ProjectAddDlg.h"
#include "project/VOQMessageBox.h"
#include "project/ProjectDownloadDlg.h"
#include "project/ProjectForApp.h"
#include "project/ProjectPackage.h"
#include "project/ProjectSettingItem.h"
#include "project/ProjectUploadDlg.h"
#include "platform/QtMaterialCheckBox.h"
#include "platform/QtMaterialFlatButton.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

using appprojecttest::python;

QString projectFolder()
{
    return gl_curPath + QStringLiteral("/project");
}

QString projectDb(const QString &name)
{
    return projectFolder() + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".db3");
}

// A database holding one marker row.
bool markerDb(const QString &path, const QString &marker)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return python(QStringLiteral("import sys, sqlite3\n"
                                 "con = sqlite3.connect(sys.argv[1])\n"
                                 "con.execute('create table marker(v text)')\n"
                                 "con.execute('insert into marker values(?)', (sys.argv[2],))\n"
                                 "con.commit()\nprint('ok')\n"),
                  {path, marker})
        == QLatin1String("ok");
}

QString marker(const QString &path)
{
    return voqtest::sqliteCli(path, QStringLiteral("select v from marker"));
}

// A zip made by python: entries "name=content" ("name/" for a folder,
// "name@file" for a file's bytes).
bool makeZip(const QString &path, const QStringList &entries)
{
    return python(QStringLiteral("import sys, zipfile\n"
                                 "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                 "    for e in sys.argv[2:]:\n"
                                 "        if '@' in e:\n"
                                 "            n, f = e.split('@', 1)\n"
                                 "            z.write(f, n)\n"
                                 "        else:\n"
                                 "            n, c = e.split('=', 1)\n"
                                 "            z.writestr(n, c)\n"
                                 "print('ok')\n"),
                  QStringList{path} + entries)
        == QLatin1String("ok");
}

const QString kVersion72 = QStringLiteral("version.xml=<general><dbVersion>7.2</dbVersion></general>");

// project.xml as ElementTree reads it: "name:db_version,...".
QString listedProjects()
{
    return python(QStringLiteral("import sys, xml.etree.ElementTree as ET\n"
                                 "root = ET.parse(sys.argv[1]).getroot()\n"
                                 "print(','.join(p.findtext('name') + ':' + (p.findtext('db_version') or '')\n"
                                 "               for p in root.iter('project') if p.find('name') is not None))\n"),
                  {projectFolder() + QStringLiteral("/project.xml")});
}

// Folders of the app-project folder (sorted).
QStringList projectDirs()
{
    return QDir(projectFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The projects named, each with a marker database "tool:NAME"; Home current.
void resetProjects(const QStringList &names)
{
    for (const QString &d : projectDirs())
        QDir(projectFolder() + QLatin1Char('/') + d).removeRecursively();
    init_projectConfig();
    deleteProject(QStringLiteral("Home"));
    for (const QString &n : names) {
        addProject(n, QStringLiteral("7.2"));
        QVERIFY(markerDb(projectDb(n), QStringLiteral("tool:") + n));
    }
}

// A package with projects of marker databases "pkg:NAME".
QString packageOf(const QStringList &names, const QString &versionEntry = kVersion72)
{
    const QString dir = voqtest::appDir() + QStringLiteral("/src");
    QDir(dir).removeRecursively();
    QStringList entries{versionEntry};
    for (const QString &n : names) {
        const QString db = dir + QLatin1Char('/') + n + QStringLiteral(".db3");
        markerDb(db, QStringLiteral("pkg:") + n);
        entries << n + QLatin1Char('/') + n + QStringLiteral(".db3@") + db;
    }
    const QString zip = voqtest::appDir() + QStringLiteral("/pkg.zip");
    QFile::remove(zip);
    makeZip(zip, entries);
    return zip;
}

// CRC-16/XMODEM, written out for the test.
quint16 crc16(const QByteArray &bytes)
{
    quint16 crc = 0;
    for (char ch : bytes) {
        crc ^= quint16(quint8(ch)) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

// A receiver announcement as another tool sends it.
QByteArray announcement(int code, const QList<int> &ip, int port, int selector = 0x38, bool badCrc = false)
{
    QByteArray f = QByteArray::fromHex("c0a8011e") + QByteArray("VOQBUSXX") + QByteArray::fromHex("aaaa");
    f.resize(14);
    f += QByteArray::fromHex("aaaa");
    QByteArray body;
    body += char(20);
    body += char(1) + QByteArray(1, char(99)) + QByteArray::fromHex("fffe2025ffff");
    body += char(selector);
    body += char(code >> 8);
    body += char(code & 0xFF);
    for (int o : ip)
        body += char(o);
    body += char(port >> 8);
    body += char(port & 0xFF);
    quint16 crc = crc16(body);
    if (badCrc)
        crc ^= 1;
    body += char(crc >> 8);
    body += char(crc & 0xFF);
    return f + body;
}

void deliver(QByteArray frame)
{
    emit gl_socket.dataIsComming(reinterpret_cast<quint8 *>(frame.data()), frame.size(),
                                 QHostAddress(QStringLiteral("127.0.0.1")), 6000);
}

qint64 s_now = 0;
qint64 fakeClock()
{
    return s_now;
}

// Answers the seam: file dialogs with set paths, questions with a set
// button; counts the questions.
class Answers : public PromptHandler
{
public:
    Answers() { Prompts::setHandler(this); }
    ~Answers() override { Prompts::setHandler(nullptr); }
    QString openFile;
    QString saveFile;
    QString saveProposed;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    int questions = 0;
    QMessageBox::StandardButton question(QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton) override
    {
        ++questions;
        return answer;
    }
    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return openFile; }
    // Dialogs: the add dialog gets addName typed and Add pressed; a message
    // box is answered with boxAccepts.
    QString addName;
    bool boxAccepts = false;
    int exec(QDialog *dialog) override
    {
        if (auto *add = qobject_cast<ProjectAddDlg *>(dialog)) {
            add->nameEdit()->setText(addName);
            add->pushButtonAdd_clicked();
            return add->result();
        }
        if (qobject_cast<VOQMessageBox *>(dialog))
            return boxAccepts ? QDialog::Accepted : QDialog::Rejected;
        return QDialog::Rejected;
    }
    QString getSaveFileName(QWidget *, const QString &, const QString &dir, const QString &) override
    {
        saveProposed = dir;
        return saveFile;
    }
};

QString iniValue(const QString &key)
{
    QSettings probe(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                    QCoreApplication::applicationName());
    probe.sync();
    return python(QStringLiteral("import sys, configparser\n"
                                 "c = configparser.ConfigParser(interpolation=None)\n"
                                 "c.read(sys.argv[1])\n"
                                 "print(c.get('project', sys.argv[2], fallback='<none>'))\n"),
                  {probe.fileName(), key});
}

} // namespace

class TestPackages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void freeNames_data();
    void freeNames();
    void installTakesFreeNames();
    void installKeepsEachDatabaseUnderItsName();
    void installRepeated();
    void installKeepsPackageVersion();
    void refusedPackages_data();
    void refusedPackages();
    void uploadReply_data();
    void uploadReply();
    void servedReceivers();
    void uploadToServer();
    void uploadRefusedByServer();
    void downloadCodeChecks_data();
    void downloadCodeChecks();
    void downloadFromServer();
    void receiveFromDevice();
    void receiverRefusesUnsafePackage();
    void sendToAnnouncingDevice();
    void exportTickedProjects();
    void addAndDeleteProject();
    void screenshots();

private:
    voqtest::BusSim m_sim;
};

void TestPackages::initTestCase()
{
    voqtest::startCore();
    QVERIFY2(m_sim.start(QJsonArray()), qPrintable(m_sim.error()));
    QVERIFY(m_sim.openLink(gl_socket));
    gl_host_ip = QStringLiteral("127.0.0.1");
    ProjectDownloadDlg::setReceiverPort(0);
}

void TestPackages::freeNames_data()
{
    QTest::addColumn<QStringList>("package");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("free") << QStringList{"A"} << QStringList{} << QStringList{"A"};
    QTest::newRow("two taken") << QStringList{"Home"} << QStringList{"Home", "Home_1"} << QStringList{"Home_2"};
    QTest::newRow("chain") << QStringList{"Home", "Home_1"} << QStringList{"Home"}
                           << QStringList{"Home_1", "Home_1_1"};
    QTest::newRow("case differs") << QStringList{"home"} << QStringList{"Home"} << QStringList{"home"};
    QTest::newRow("mixed") << QStringList{"Home", "Office"} << QStringList{"Home", "Home_1"}
                           << QStringList{"Home_2", "Office"};
}

void TestPackages::freeNames()
{
    QFETCH(QStringList, package);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, expected);
    QCOMPARE(ProjectPackage::freeNames(package, existing), expected);
}

void TestPackages::installTakesFreeNames()
{
    resetProjects({"Home", "Home_1"});
    QStringList got;
    QVERIFY(ProjectPackage::install(packageOf({"Home"}), &got));
    QCOMPARE(got, QStringList{"Home_2"});
    QCOMPARE(listedProjects(), QStringLiteral("Home:7.2,Home_1:7.2,Home_2:7.2"));
    QCOMPARE(marker(projectDb("Home_2")), QStringLiteral("pkg:Home"));
    QCOMPARE(marker(projectDb("Home")), QStringLiteral("tool:Home"));
    QVERIFY(!QFile::exists(projectFolder() + "/Home_2/Home.db3"));
    QCOMPARE(projectDirs(), (QStringList{"Home", "Home_1", "Home_2"}));
}

void TestPackages::installKeepsEachDatabaseUnderItsName()
{
    resetProjects({"Home"});
    QVERIFY(ProjectPackage::install(packageOf({"Home", "Home_1"})));
    QCOMPARE(listedProjects(), QStringLiteral("Home:7.2,Home_1:7.2,Home_1_1:7.2"));
    QCOMPARE(marker(projectDb("Home")), QStringLiteral("tool:Home"));
    QCOMPARE(marker(projectDb("Home_1")), QStringLiteral("pkg:Home"));
    QCOMPARE(marker(projectDb("Home_1_1")), QStringLiteral("pkg:Home_1"));
    QCOMPARE(projectDirs(), (QStringList{"Home", "Home_1", "Home_1_1"}));
}

void TestPackages::installRepeated()
{
    resetProjects({"Home"});
    const QString zip = packageOf({"A"});
    for (int i = 0; i < 3; ++i)
        QVERIFY(ProjectPackage::install(zip));
    QCOMPARE(listedProjects(), QStringLiteral("Home:7.2,A:7.2,A_1:7.2,A_2:7.2"));
    QCOMPARE(marker(projectDb("A_2")), QStringLiteral("pkg:A"));
    // The user's package file stays; no working folder is left.
    QVERIFY(QFile::exists(zip));
    QCOMPARE(QDir(gl_curPath + "/packages").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestPackages::installKeepsPackageVersion()
{
    resetProjects({"Home"});
    QVERIFY(ProjectPackage::install(
        packageOf({"Old"}, QStringLiteral("version.xml=<general><dbVersion>7.1</dbVersion></general>"))));
    QCOMPARE(listedProjects(), QStringLiteral("Home:7.2,Old:7.1"));
}

void TestPackages::refusedPackages_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("no version.xml") << QStringList{"Home/Home.db3=x"};
    QTest::newRow("no dbVersion") << QStringList{"version.xml=<general><other>7.2</other></general>", "A/A.db3=x"};
    QTest::newRow("entry leaving the folder") << QStringList{kVersion72, "A/A.db3=x", "../x=evil"};
    QTest::newRow("folder name too long")
        << QStringList{kVersion72, QString(129, QLatin1Char('n')) + "/x.db3=x"};
    QTest::newRow("not a zip") << QStringList{};
}

void TestPackages::refusedPackages()
{
    QFETCH(QStringList, entries);
    resetProjects({"Home"});
    const QString zip = voqtest::appDir() + "/bad.zip";
    QFile::remove(zip);
    if (entries.isEmpty()) {
        QFile f(zip);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"error\":\"no such token\"}");
    } else {
        QVERIFY(makeZip(zip, entries));
    }
    QVERIFY(!ProjectPackage::install(zip));
    QCOMPARE(listedProjects(), QStringLiteral("Home:7.2"));
    QCOMPARE(projectDirs(), QStringList{"Home"});
    QVERIFY(!QFile::exists(voqtest::appDir() + "/x"));
    QVERIFY(!QFile::exists(projectFolder() + "/x"));
}

void TestPackages::uploadReply_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("token");
    QTest::newRow("stored") << QByteArray(R"({"code":0,"data":{"token":"123456"}})") << true << "123456";
    QTest::newRow("code 1") << QByteArray(R"({"code":1,"data":{"token":"123456"}})") << false << "";
    QTest::newRow("no code") << QByteArray(R"({"data":{"token":"1"}})") << false << "";
    QTest::newRow("no data") << QByteArray(R"({"code":0})") << false << "";
    QTest::newRow("no token") << QByteArray(R"({"code":0,"data":{}})") << false << "";
    QTest::newRow("code not whole") << QByteArray(R"({"code":0.5,"data":{"token":"7"}})") << true << "7";
    QTest::newRow("token a number") << QByteArray(R"({"code":0,"data":{"token":5}})") << true << "";
    QTest::newRow("not json") << QByteArray("Internal error") << false << "";
    QTest::newRow("array") << QByteArray("[0]") << false << "";
}

void TestPackages::uploadReply()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QString, token);
    bool got = !ok;
    QCOMPARE(ProjectPackage::uploadToken(body, &got), token);
    QCOMPARE(got, ok);
}

void TestPackages::servedReceivers()
{
    using ProjectPackage::download_project_app;
    ProjectPackage::ServedReceivers served;
    struct Row { qint64 t; const char *ip; quint16 port; bool accepted; };
    const Row rows[] = {
        {100, "10.0.0.5", 8080, true},  {101, "10.0.0.5", 8080, false}, {109, "10.0.0.5", 8080, false},
        {110, "10.0.0.5", 8080, true},  {111, "10.0.0.5", 8081, true},  {111, "10.0.0.6", 8080, true},
        {119, "10.0.0.5", 8080, false}, {120, "10.0.0.5", 8080, true},
    };
    for (const Row &r : rows) {
        download_project_app request;
        request.requestTime = r.t;
        request.ipAddress = QLatin1String(r.ip);
        request.port = r.port;
        QCOMPARE(served.isValidRequest(request), r.accepted);
    }
    QCOMPARE(served.size(), 3);
}

void TestPackages::uploadToServer()
{
    resetProjects({"Home"});
    QVERIFY(initNewProjectForApp(projectDb("Home")));
    voqtest::HttpStandIn server;
    QVERIFY(server.start());
    server.setAnswer(200, "OK", R"({"code":0,"data":{"token":"123456"}})");
    ProjectPackage::setServerAddress(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));

    ProjectUploadDlg dlg;
    dlg.projectNames = QStringList{"Home"};
    dlg.initDlgCtrl();
    QSignalSpy info(&dlg, &ProjectDialog::signalsInformation);
    dlg.pushButtonSendToServer_clicked();

    QCOMPARE(server.requests().size(), 1);
    const auto request = server.requests().first();
    QVERIFY(request.requestLine.startsWith("POST /v1/dbUpload "));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/zip"));
    QCOMPARE(request.header("deviceType"), QByteArray("2"));
    const QString stored = voqtest::appDir() + "/posted.zip";
    QFile f(stored);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(request.body);
    f.close();
    QCOMPARE(python(QStringLiteral("import sys, zipfile\n"
                                   "z = zipfile.ZipFile(sys.argv[1])\n"
                                   "print(z.testzip(), sorted(n for n in z.namelist() if not n.endswith('/')),\n"
                                   "      z.read('version.xml').decode().count('<dbVersion>7.2</dbVersion>'))\n"),
                    {stored}),
             QStringLiteral("None ['Home/Home.db3', 'version.xml'] 1"));
    python(QStringLiteral("import sys, zipfile\nzipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])\n"),
           {stored, voqtest::appDir() + "/posted"});
    QCOMPARE(voqtest::sqliteCli(voqtest::appDir() + "/posted/Home/Home.db3",
                                "select v || '|' || (select count(*) from tbl_Light) from marker"),
             QStringLiteral("tool:Home|0"));

    QVERIFY(!dlg.isUploading);
    QCOMPARE(dlg.codeLabel()->text(), QStringLiteral("Code:123456"));
    QCOMPARE(iniValue("upload_code"), QStringLiteral("123456"));
    const QString time = iniValue("upload_time");
    QVERIFY2(QDateTime::fromString(time, "yyyy-MM-dd hh:mm:ss").isValid(), qPrintable(time));
    QCOMPARE(dlg.timeLabel()->text(), time);
    QCOMPARE(info.size(), 1);
    QCOMPARE(info.first().first().toString(), QStringLiteral("success."));
    // No package stays behind, and none was made in the project folder.
    QCOMPARE(QDir(gl_curPath + "/packages").entryList(QDir::Files), QStringList());
    QCOMPARE(projectDirs(), QStringList{"Home"});

    // The next opening shows the last code again.
    ProjectUploadDlg again;
    again.initDlgCtrl();
    QCOMPARE(again.codeLabel()->text(), QStringLiteral("Code:123456"));
}

void TestPackages::uploadRefusedByServer()
{
    resetProjects({"Home"});
    setConfig("project", "upload_code", "");
    setConfig("project", "upload_time", "");
    voqtest::HttpStandIn server;
    QVERIFY(server.start());
    ProjectPackage::setServerAddress(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
    struct Row { int status; QByteArray body; };
    const Row rows[] = {{200, R"({"code":1})"}, {200, "not json"}, {500, "oops"}};
    for (const Row &r : rows) {
        server.setAnswer(r.status, r.status == 200 ? "OK" : "Internal Server Error", r.body);
        ProjectUploadDlg dlg;
        dlg.projectNames = QStringList{"Home"};
        QSignalSpy info(&dlg, &ProjectDialog::signalsInformation);
        dlg.pushButtonSendToServer_clicked();
        QVERIFY(!dlg.isUploading);
        QCOMPARE(info.size(), 1);
        QVERIFY(info.first().first().toString() != QStringLiteral("success."));
        QCOMPARE(dlg.codeLabel()->text(), QStringLiteral("Code:"));
        QCOMPARE(iniValue("upload_code"), QStringLiteral(""));
    }
}

void TestPackages::downloadCodeChecks_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("device");
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("Invalid code,please input new value!");
    QTest::newRow("empty server") << "" << false << "Please input the complete content!";
    QTest::newRow("empty device") << "" << true << "Please input the complete content!";
    QTest::newRow("letter server") << "12a4" << false << invalid;
    QTest::newRow("letter device") << "12a4" << true << invalid;
    QTest::newRow("9999 device") << "9999" << true << "";
    QTest::newRow("10000 device") << "10000" << true << invalid;
    QTest::newRow("five digits device") << "12345" << true << invalid;
}

void TestPackages::downloadCodeChecks()
{
    QFETCH(QString, code);
    QFETCH(bool, device);
    QFETCH(QString, message);
    ProjectDownloadDlg dlg;
    dlg.codeEdit()->setText(code);
    QSignalSpy info(&dlg, &ProjectDialog::signalsInformation);
    device ? dlg.pushButtonDownloadDevice_clicked() : dlg.pushButtonDownloadServer_clicked();
    if (message.isEmpty()) {
        QCOMPARE(info.size(), 0);
        QVERIFY(dlg.receiver() && dlg.receiver()->isListening());
        QVERIFY(dlg.isDownloading);
    } else {
        QCOMPARE(info.size(), 1);
        QCOMPARE(info.first().first().toString(), message);
        QVERIFY(!dlg.receiver());
        QVERIFY(!dlg.isDownloading);
    }
}

void TestPackages::downloadFromServer()
{
    voqtest::HttpStandIn server;
    QVERIFY(server.start());
    ProjectPackage::setServerAddress(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));

    // A five-digit code is a server code; the server's body is the package.
    resetProjects({"Home", "Home_1"});
    QFile pkg(packageOf({"Home"}));
    QVERIFY(pkg.open(QIODevice::ReadOnly));
    server.setAnswer(200, "OK", pkg.readAll());
    {
        ProjectDownloadDlg dlg;
        dlg.codeEdit()->setText("12345");
        QSignalSpy info(&dlg, &ProjectDialog::signalsInformation);
        dlg.pushButtonDownloadServer_clicked();
        QCOMPARE(server.requests().size(), 1);
        const auto request = server.requests().first();
        QVERIFY(request.requestLine.startsWith("POST /v1/dbDownload "));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(python("import sys, json\nprint(json.loads(sys.argv[1])['token'])", {QString::fromUtf8(request.body)}),
                 QStringLiteral("12345"));
        QCOMPARE(info.size(), 1);
        QCOMPARE(info.first().first().toString(), QStringLiteral("Receive the data successfully."));
        QVERIFY(dlg.isReceived);
    }
    QCOMPARE(listedProjects(), QStringLiteral("Home:7.2,Home_1:7.2,Home_2:7.2"));
    QCOMPARE(marker(projectDb("Home_2")), QStringLiteral("pkg:Home"));

    // An error text with a success status is not a package.
    server.setAnswer(200, "OK", "no such token");
    ProjectDownloadDlg dlg;
    dlg.codeEdit()->setText("12345");
    QSignalSpy info(&dlg, &ProjectDialog::signalsInformation);
    dlg.pushButtonDownloadServer_clicked();
    QCOMPARE(info.size(), 1);
    QCOMPARE(info.first().first().toString(), QStringLiteral("The receiving database is invalid."));
    QVERIFY(!dlg.isReceived);
    QCOMPARE(listedProjects(), QStringLiteral("Home:7.2,Home_1:7.2,Home_2:7.2"));
    QCOMPARE(QDir(gl_curPath + "/packages").entryList(QDir::Files), QStringList());
}

void TestPackages::receiveFromDevice()
{
    resetProjects({"Home"});
    m_sim.clearLog();
    ProjectDownloadDlg dlg;
    dlg.codeEdit()->setText("0042");
    QSignalSpy info(&dlg, &ProjectDialog::signalsInformation);
    dlg.pushButtonDownloadDevice_clicked();
    dlg.pushButtonDownloadDevice_clicked(); // starts over: still one receiver
    QVERIFY(dlg.receiver() && dlg.receiver()->isListening());
    QCOMPARE(dlg.findChildren<HttpServer *>().size() + (dlg.receiver()->parent() ? 0 : 1), 1);
    QVERIFY(dlg.announcementTimer().isActive());
    QCOMPARE(dlg.announcementTimer().interval(), 1000);
    const quint16 port = dlg.receiver()->serverPort();

    // Each press announced at once; every tick announces again.
    dlg.slotsDownloadDB();
    auto announcements = [this] {
        QList<QByteArray> out;
        for (const QByteArray &f : m_sim.frames("in")) {
            if (f.size() > 22 && quint8(f[21]) == 0x20 && quint8(f[22]) == 0x25)
                out << f;
        }
        return out;
    };
    QTRY_COMPARE(announcements().size(), 3);
    const QByteArray frame = announcements().last();
    QCOMPARE(frame.size(), 16 + 20);
    QCOMPARE(quint8(frame[16]), quint8(20));
    QCOMPARE(frame.mid(19, 6), QByteArray::fromHex("fffe2025ffff"));
    QByteArray data = QByteArray::fromHex("38002a7f000001");
    data += char(port >> 8);
    data += char(port & 0xFF);
    QCOMPARE(frame.mid(25, 9).toHex(), data.toHex());
    const quint16 crc = crc16(frame.mid(16, 18));
    QCOMPARE(quint8(frame[34]), quint8(crc >> 8));
    QCOMPARE(quint8(frame[35]), quint8(crc & 0xFF));

    // Another tool posts its package.
    const QString zip = packageOf({"Office"});
    QProcess curl;
    curl.start("curl", {"-sS", "-H", "Expect:", "--data-binary", "@" + zip,
                        QStringLiteral("http://127.0.0.1:%1/").arg(port)});
    QTRY_VERIFY_WITH_TIMEOUT(curl.state() == QProcess::NotRunning, 20000);
    QCOMPARE(QString::fromUtf8(curl.readAllStandardOutput()), QStringLiteral("POST data received!"));
    QTRY_VERIFY(dlg.isReceived);
    QCOMPARE(info.last().first().toString(), QStringLiteral("Receive the data successfully."));
    QCOMPARE(listedProjects(), QStringLiteral("Home:7.2,Office:7.2"));
    QCOMPARE(marker(projectDb("Office")), QStringLiteral("pkg:Office"));
    QVERIFY(!dlg.receiver());
    QVERIFY(!dlg.announcementTimer().isActive());
    QCOMPARE(QDir(gl_curPath + "/packages").entryList(QDir::Files), QStringList());
}

void TestPackages::receiverRefusesUnsafePackage()
{
    resetProjects({"Home"});
    const QString zip = voqtest::appDir() + "/evil.zip";
    QFile::remove(zip);
    QVERIFY(makeZip(zip, {kVersion72, "A/A.db3=x", "../x=evil"}));
    ProjectDownloadDlg dlg;
    dlg.codeEdit()->setText("7");
    QSignalSpy info(&dlg, &ProjectDialog::signalsInformation);
    dlg.pushButtonDownloadDevice_clicked();
    QVERIFY(dlg.receiver());
    QProcess curl;
    curl.start("curl", {"-sS", "-H", "Expect:", "--data-binary", "@" + zip,
                        QStringLiteral("http://127.0.0.1:%1/").arg(dlg.receiver()->serverPort())});
    QTRY_VERIFY_WITH_TIMEOUT(curl.state() == QProcess::NotRunning, 20000);
    QTRY_VERIFY(!info.isEmpty());
    QCOMPARE(info.last().first().toString(), QStringLiteral("The receiving database is invalid."));
    QVERIFY(!dlg.isReceived);
    QCOMPARE(listedProjects(), QStringLiteral("Home:7.2"));
    QCOMPARE(projectDirs(), QStringList{"Home"});
    QVERIFY(!QFile::exists(gl_curPath + "/x") && !QFile::exists(gl_curPath + "/packages/x"));
}

void TestPackages::sendToAnnouncingDevice()
{
    resetProjects({"Home"});
    voqtest::HttpStandIn receiver;
    QVERIFY(receiver.start());
    receiver.setAnswer(200, "OK", "POST data received!");
    const int port = receiver.serverPort();
    Answers answers;
    s_now = 1000000;
    Clock::setSource(fakeClock);

    ProjectUploadDlg dlg;
    dlg.projectNames = QStringList{"Home"};
    dlg.show();
    dlg.pushButtonSendToOtherDevice_clicked();
    const QString code = dlg.transferCodeLabel()->text();
    QVERIFY(QRegularExpression("^[0-9]{4}$").match(code).hasMatch());
    QVERIFY(dlg.serverButton()->isHidden() && dlg.deviceButton()->isHidden());
    const int number = code.toInt();

    // Frames that are not this code's announcement are ignored.
    deliver(announcement((number + 1) % 10000, {127, 0, 0, 1}, port));
    deliver(announcement(number, {127, 0, 0, 1}, port, 0x39));
    deliver(announcement(number, {127, 0, 0, 1}, port, 0x38, true));
    QCOMPARE(answers.questions, 0);
    QCOMPARE(receiver.requests().size(), 0);

    // The user is asked first; "No" sends nothing.
    answers.answer = QMessageBox::No;
    deliver(announcement(number, {127, 0, 0, 1}, port));
    QCOMPARE(answers.questions, 1);
    QCOMPARE(receiver.requests().size(), 0);

    // Served once, then not again within 10 s of the accepted announcement.
    answers.answer = QMessageBox::Yes;
    s_now += 10000;
    deliver(announcement(number, {127, 0, 0, 1}, port));
    QCOMPARE(receiver.requests().size(), 1);
    const auto request = receiver.requests().first();
    QCOMPARE(request.header("Content-Type"), QByteArray("application/zip"));
    QCOMPARE(request.header("deviceType"), QByteArray("2"));
    QVERIFY(request.body.startsWith("PK"));
    const qint64 served = s_now;
    for (int s = 1; s <= 9; ++s) {
        s_now = served + s * 1000;
        deliver(announcement(number, {127, 0, 0, 1}, port));
    }
    s_now = served + 9999;
    deliver(announcement(number, {127, 0, 0, 1}, port));
    QCOMPARE(receiver.requests().size(), 1);
    s_now = served + 10000;
    deliver(announcement(number, {127, 0, 0, 1}, port));
    QCOMPARE(receiver.requests().size(), 2);
    QVERIFY(!dlg.isUploading);
    Clock::setSource(nullptr);
}

void TestPackages::exportTickedProjects()
{
    resetProjects({"Home", "Villa", "Flat"});
    setCurrentProject("Home");
    QVERIFY(initNewProjectForApp(projectDb("Home")));
    QVERIFY(voqtest::sqliteCli(gl_curPath + "/database/voq.db3",
                               "delete from tbl_project_light; insert into tbl_project_light(light_id,light_remark,rgb,room_id) "
                               "values(1,'Desk',0,1); select 'ok';")
            == QLatin1String("ok"));
    QVERIFY(initNewProjectForApp(projectDb("Villa")));
    const QString villaBefore = voqtest::sqliteCli(projectDb("Villa"), "select count(*) from tbl_Light");

    Answers answers;
    PageSettingProject page("Project Setting", "Project Setting");
    page.updatelist();
    QCOMPARE(page.items().size(), 3);
    QSignalSpy info(&gl_socket, &BroadcastSocket::signalsInformation);

    // None ticked.
    page.pushButtonExport_clicked();
    QCOMPARE(info.size(), 1);
    QCOMPARE(info.first().first().toString(), QStringLiteral("Please select database!"));
    page.pushButtonUpload_clicked();
    QCOMPARE(info.last().first().toString(), QStringLiteral("Please select database!"));

    for (ProjectSettingItem *tile : page.items()) {
        if (tile->getProjectName() != "Flat")
            tile->checkBox()->setChecked(true);
    }
    // Cancelled save dialog: nothing starts.
    info.clear();
    answers.saveFile.clear();
    page.pushButtonExport_clicked();
    QVERIFY(!page.threadRunning());
    QCOMPARE(info.size(), 0);
    QVERIFY(QRegularExpression("^[0-9]{14}\\.zip$").match(answers.saveProposed).hasMatch());

    const QString target = voqtest::appDir() + "/out/export.zip";
    QDir().mkpath(voqtest::appDir() + "/out");
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();
    answers.saveFile = target;
    page.pushButtonExport_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(!info.isEmpty(), 30000);
    QCOMPARE(info.last().first().toString(), QStringLiteral("Success!"));
    QCOMPARE(python(QStringLiteral("import sys, zipfile\n"
                                   "z = zipfile.ZipFile(sys.argv[1])\n"
                                   "print(z.testzip(), sorted(n for n in z.namelist() if not n.endswith('/')))\n"),
                    {target}),
             QStringLiteral("None ['Home/Home.db3', 'Villa/Villa.db3', 'version.xml']"));
    python(QStringLiteral("import sys, zipfile\nzipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])\n"),
           {target, voqtest::appDir() + "/exported"});
    QCOMPARE(voqtest::sqliteCli(voqtest::appDir() + "/exported/Home/Home.db3", "select LightRemark from tbl_Light"),
             QStringLiteral("Desk"));
    QCOMPARE(voqtest::sqliteCli(voqtest::appDir() + "/exported/Villa/Villa.db3", "select count(*) from tbl_Light"),
             villaBefore);
    // The next dialog starts in the folder chosen.
    info.clear();
    answers.saveFile.clear();
    page.pushButtonExport_clicked();
    QVERIFY(answers.saveProposed.startsWith(voqtest::appDir() + "/out/"));

    // Import of the exported file installs both under free names.
    answers.openFile = target;
    page.pushButtonImport_clicked();
    QCOMPARE(info.last().first().toString(), QStringLiteral("Success!"));
    QCOMPARE(page.items().size(), 5);
    QCOMPARE(listedProjects(), QStringLiteral("Home:7.2,Villa:7.2,Flat:7.2,Home_1:7.2,Villa_1:7.2"));
}

void TestPackages::addAndDeleteProject()
{
    resetProjects({"Home"});
    setCurrentProject("Home");
    // A folder left from earlier is emptied before the new database.
    QVERIFY(markerDb(projectDb("Villa"), "stale"));
    Answers answers;
    answers.addName = "Villa";
    PageSettingProject page("Project Setting", "Project Setting");
    page.updatelist();
    page.pushButtonAddProject_clicked();
    QCOMPARE(page.items().size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!page.threadRunning(), 30000);
    QCOMPARE(listedProjects(), QStringLiteral("Home:7.2,Villa:7.2"));
    QCOMPARE(voqtest::sqliteCli(projectDb("Villa"), "select count(*) from sqlite_master where name='marker'"),
             QStringLiteral("0"));
    QCOMPARE(voqtest::sqliteCli(projectDb("Villa"), "select count(*) from sqlite_master where type='table' and name not like 'sqlite_%'"),
             QStringLiteral("46"));

    // Cancel keeps the project; Ok removes it and its folder.
    answers.boxAccepts = false;
    page.slotsProjectDelete("Villa");
    QCOMPARE(listedProjects(), QStringLiteral("Home:7.2,Villa:7.2"));
    QVERIFY(QFile::exists(projectDb("Villa")));
    answers.boxAccepts = true;
    page.slotsProjectDelete("Villa");
    QCOMPARE(listedProjects(), QStringLiteral("Home:7.2"));
    QCOMPARE(projectDirs(), QStringList{"Home"});
    QCOMPARE(page.items().size(), 1);

    // A tile opens the information page of its project.
    QSignalSpy pages(&gl_socket, &BroadcastSocket::signalsPageIdChanged);
    page.slotsProjectEdit("Home");
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().at(0).toString(), QStringLiteral("Project Information"));
    QCOMPARE(pages.first().at(2).toString(), QStringLiteral("Home"));
}

// Pictures of the two dialogs for a look by eye (run under Xvfb with
// VOQ_PACKAGES_SCREENSHOT_DIR set).
void TestPackages::screenshots()
{
    const QString dir = qEnvironmentVariable("VOQ_PACKAGES_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("VOQ_PACKAGES_SCREENSHOT_DIR names no folder");
    setConfig("project", "upload_code", "123456");
    setConfig("project", "upload_time", "2026-12-18 01:00:00");
    ProjectUploadDlg upload;
    upload.initDlgCtrl();
    upload.show();
    QVERIFY(QTest::qWaitForWindowExposed(&upload));
    QTest::qWait(300);
    QVERIFY(upload.grab().save(dir + "/upload.png"));
    upload.pushButtonSendToOtherDevice_clicked();
    QTest::qWait(300);
    QVERIFY(upload.grab().save(dir + "/upload-device.png"));
    ProjectDownloadDlg download;
    download.codeEdit()->setText("0042");
    download.show();
    QVERIFY(QTest::qWaitForWindowExposed(&download));
    emit download.signalsInformation("Receive the data successfully.");
    QTest::qWait(300);
    QVERIFY(download.grab().save(dir + "/download.png"));
}

QTEST_MAIN(TestPackages)
#include "tst_packages.moc"
