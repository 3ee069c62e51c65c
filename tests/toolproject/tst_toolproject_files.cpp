// Tool-project files: new, open, save, save as and close through the
// commands the main window calls, with the files read back by the sqlite3
// shell.
#include "TestApp.h"

#include "core/Config.h"
#include "core/Globals.h"
#include "core/tasks/MyMainWindow.h"
#include "core/tasks/Prompts.h"
#include "database/CppSQLite3DB.h"
#include "database/DatabaseInit.h"
#include "database/QueryHelpers.h"
#include "database/Schema.h"
#include "mainwindow/ToolProject.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>

namespace {

// The main window's part: its task runs the project's work.
class HostWindow : public MyMainWindow
{
    Q_OBJECT
public:
    static constexpr int BlockingTask = 99;
    ToolProject *project = nullptr;
    std::atomic<bool> release{false};

    void threadWork() override
    {
        if (taskCode == BlockingTask) {
            while (!release && !stopRequested())
                QThread::msleep(1);
            return;
        }
        project->runTask(taskCode);
        emit taskFinished();
    }

signals:
    void taskFinished();
};

class ScriptedPrompts : public PromptHandler
{
public:
    QString openAnswer;
    QString saveAnswer;
    QString saveProposal; // the name the save dialog was given
    QMessageBox::StandardButton closeAnswer = QMessageBox::Cancel;
    QStringList asked;

    QMessageBox::StandardButton information(QWidget *, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        asked << "information:" + title + ":" + text;
        return closeAnswer;
    }
    QString getOpenFileName(QWidget *, const QString &caption, const QString &, const QString &filter) override
    {
        asked << "open:" + caption + ":" + filter;
        return openAnswer;
    }
    QString getSaveFileName(QWidget *, const QString &caption, const QString &dir, const QString &filter) override
    {
        asked << "save:" + caption + ":" + filter;
        saveProposal = dir;
        return saveAnswer;
    }
};

QByteArray checksum(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

// Runs the sqlite3 shell on a file; its output, trimmed.
QString sqlite3(const QString &file, const QString &sql, bool *ok = nullptr)
{
    QProcess p;
    p.start("sqlite3", {"-bail", "-readonly", file, sql});
    p.waitForFinished();
    if (ok)
        *ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString setting(const QString &group, const QString &key)
{
    QString v;
    getConfig(group, key, v);
    return v;
}

} // namespace

class TestToolProjectFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void defaultSaveAsName();
    void newProjectHoldsTheDefaults();
    void saveAsAndSaveWriteWholeDatabases();
    void saveWithoutFileIsSaveAs();
    void failedSaveLeavesThePreviousFile_data();
    void failedSaveLeavesThePreviousFile();
    void closeAnswers_data();
    void closeAnswers();
    void commandsRefusedWhileATaskRuns();
    void openLoadsTheFileAfterASilentSave();
    void openOfABrokenFileKeepsEverything();
    void openOfTheToolDatabaseRefused();
    void newWithoutProjectFileAsks_data();
    void newWithoutProjectFileAsks();
    void foreignFileNeverWritten();
    void addressOutOfRangeNamesTheRow();

private:
    CppSQLite3DB &db() { return gl_sqlite3db; }
    int count(const QString &sql) { return getValueFromDb("select count(*) as n from (" + sql + ")", "n", db()); }
    void putAProjectInPlace();
    // No task ran, no window was closed, the project in place is whole.
    void expectNothingStarted();
    // Waits for the window's task and hands its end to the project.
    bool waitForTask(bool *finished);
    QStringList messages() const;
    bool lastMessageIsSuccess() const;

    QTemporaryDir m_dir;
    HostWindow *m_window = nullptr;
    ToolProject *m_project = nullptr;
    ScriptedPrompts m_prompts;
    QSignalSpy *m_messages = nullptr;
    int m_closeAllCalls = 0;
    int m_finishTrue = 0;
    int m_finishFalse = 0;
};

void TestToolProjectFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    gl_curPath = m_dir.path();
    QVERIFY(QDir().mkpath(gl_curPath + "/database"));
    QVERIFY(QDir().mkpath(m_dir.filePath("projects")));
    initDatabase();
    QVERIFY(!QStandardPaths::findExecutable("sqlite3").isEmpty());
}

void TestToolProjectFiles::cleanupTestCase()
{
    gl_sqlite3db.close();
    gl_backupSqlite3db.close();
}

void TestToolProjectFiles::init()
{
    Prompts::setHandler(&m_prompts);
    m_prompts = ScriptedPrompts();
    m_window = new HostWindow;
    m_project = new ToolProject(m_window, [this] { ++m_closeAllCalls; }, m_window);
    m_window->project = m_project;
    m_closeAllCalls = m_finishTrue = m_finishFalse = 0;
    connect(m_window, &HostWindow::taskFinished, m_window, [this] {
        if (m_project->finishTask())
            ++m_finishTrue;
        else
            ++m_finishFalse;
    }, Qt::QueuedConnection);
    m_messages = new QSignalSpy(m_window, &MyMainWindow::signalsMessage);
    setConfig("project", "project_name", "");
    setConfig("getOpenFileName", "projectOpen", "");
    putAProjectInPlace();
}

void TestToolProjectFiles::cleanup()
{
    ToolProject::setBeforeReplaceHook(nullptr);
    ToolProject::setClock(nullptr);
    delete m_messages;
    delete m_window;
    Prompts::setHandler(nullptr);
}

void TestToolProjectFiles::putAProjectInPlace()
{
    QVERIFY(db().transaction([&] {
        for (const QString &t : schema::tableNames(schema::TableGroup::AppProject))
            db().execDML("delete from " + t);
        db().execDML("delete from tbl_online");
        db().execDML("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) "
                     "values(1,42,42,1,'42-42-M','M','mine','d')");
        db().execDML("insert into tbl_project_light(light_id,light_remark,subnet_id,device_id,room_id) "
                     "values(1,'my light',42,42,1)");
        db().execDML("update tbl_network set net_style=1,server_ip='mine.example'");
        return true;
    }));
    gl_net_style = 1;
    gl_server_ip = "mine.example";
}

void TestToolProjectFiles::expectNothingStarted()
{
    QTest::qWait(50);
    QVERIFY(!m_window->threadRunning());
    QCOMPARE(m_finishTrue + m_finishFalse, 0);
    QCOMPARE(m_closeAllCalls, 0);
    QCOMPARE(count("select * from tbl_online where remark='mine'"), 1);
    QCOMPARE(count("select * from tbl_project_light"), 1);
}

bool TestToolProjectFiles::waitForTask(bool *finished)
{
    const int before = m_finishTrue + m_finishFalse;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (m_finishTrue + m_finishFalse > before && !m_window->threadRunning()) {
            *finished = true;
            return true;
        }
    }
    *finished = false;
    return false;
}

QStringList TestToolProjectFiles::messages() const
{
    QStringList out;
    for (const QList<QVariant> &m : *m_messages)
        out << m.at(0).toString();
    return out;
}

bool TestToolProjectFiles::lastMessageIsSuccess() const
{
    return !m_messages->isEmpty() && m_messages->last().at(0).toString() == "Success!"
        && m_messages->last().at(1).value<InfoAudioType>() == InfoAudioSuccess;
}

void TestToolProjectFiles::defaultSaveAsName()
{
    const QDateTime moment(QDate(2026, 3, 4), QTime(5, 6, 7));
    QCOMPARE(ToolProject::defaultSaveAsPath(moment, "/p/q"), QString("/p/q/20260304050607.db3"));
    QCOMPARE(ToolProject::defaultSaveAsPath(moment, ""), QString("20260304050607.db3"));

    // the dialog proposes it in the last folder
    ToolProject::setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(20, 5, 38)); });
    setConfig("getOpenFileName", "projectOpen", m_dir.filePath("projects"));
    m_prompts.saveAnswer.clear(); // cancelled
    QVERIFY(!m_project->saveProjectAs());
    QCOMPARE(m_prompts.saveProposal, m_dir.filePath("projects") + "/20261217200538.db3");
    QCOMPARE(m_prompts.asked, QStringList{"save:Save As:DB3(*.db3)"});
    QVERIFY(m_messages->isEmpty());
}

void TestToolProjectFiles::newProjectHoldsTheDefaults()
{
    setConfig("project", "project_name", m_dir.filePath("projects/none-such.db3"));
    m_prompts.closeAnswer = QMessageBox::No;
    voqtest::LogCapture log;
    m_project->newProject();
    // no project file keeps the current list: the tool asks first
    QCOMPARE(m_prompts.asked,
             QStringList{"information:information:The current project will be closed,a new project will be created,do "
                         "you want to save your changes to current project?"});
    bool finished = false;
    QVERIFY(waitForTask(&finished));
    // the worker's statements ran on the worker connection without complaint
    QVERIFY(!log.contains("does not belong to the calling thread"));
    QVERIFY(!log.contains("Fail to exec sql"));
    QCOMPARE(m_finishTrue, 1);
    QCOMPARE(m_closeAllCalls, 1);
    QVERIFY(lastMessageIsSuccess());
    QCOMPARE(setting("project", "project_name"), QString());
    QCOMPARE(m_window->windowTitle(), QString("VOQ Configuration Software(New Project)"));

    const QString file = toolDatabasePath();
    QCOMPARE(sqlite3(file, "select room_id||','||display_type||','||icon_name||','||room_name from tbl_project_room "
                           "order by id;"),
             QString("1,0,room_1,Living Room\n2,0,room_2,Kitchen\n3,0,room_3,Master Room\n4,0,room_4,Kids Room\n"
                     "5,0,room_5,Bath Room\n0,0,room_1,homepage"));
    QStringList scenes;
    for (int n = 1; n <= 24; ++n)
        scenes << QString::asprintf("%d|210|210|1|%d|Scene-%02d|0", n, n, n);
    QCOMPARE(sqlite3(file, "select scene_id,subnet_id,device_id,area_no,scene_no,scene_remark,scene_type "
                           "from tbl_project_scene order by id;"),
             scenes.join('\n'));
    QCOMPARE(sqlite3(file, "select subnet_id,device_id,quote(ip_port_mac),quote(password),quote(server_ip),"
                           "quote(domain_name),celluar_data_switch,priority,quote(house_name),priority_server,"
                           "quote(version),original_type,quote(project_subnet_id),quote(project_device_id),server_type,"
                           "quote(static_server_ip),quote(static_domain) from tbl_project_network;"),
             QString("0|0|''|''|''|''|0|1|''|0|''|0|'186'|'186'|0|''|''"));
    QCOMPARE(sqlite3(file, "select count(*) from tbl_online;"), QString("0"));
    QCOMPARE(sqlite3(file, "select count(*) from tbl_project_light;"), QString("0"));
    QCOMPARE(sqlite3(file, "select net_style||'|'||ifnull(server_ip,'') from tbl_network;"), QString("0|"));
    QCOMPARE(gl_net_style, 0);
}

void TestToolProjectFiles::saveAsAndSaveWriteWholeDatabases()
{
    const QString folder = m_dir.filePath("projects/saveas");
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + "/house.db3";
    m_prompts.saveAnswer = target;
    QVERIFY(m_project->saveProjectAs());
    QVERIFY(lastMessageIsSuccess());
    QCOMPARE(setting("project", "project_name"), target);
    QCOMPARE(setting("getOpenFileName", "projectOpen"), folder);
    QCOMPARE(m_window->windowTitle(), "VOQ Configuration Software(" + target + ")");

    bool ok = false;
    QStringList expected;
    for (const schema::Table &t : schema::tables())
        expected << t.name;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(sqlite3(target, "select name from sqlite_master where type='table' order by name;", &ok),
             expected.join('\n'));
    QVERIFY(ok);
    QCOMPARE(sqlite3(target, "pragma integrity_check;"), QString("ok"));
    QCOMPARE(sqlite3(target, "select remark from tbl_online;"), QString("mine"));
    QCOMPARE(sqlite3(target, "select count(*) from tbl_map_type;"),
             QString::number(getValueFromDb("select count(*) as n from tbl_map_type", "n", db())));

    // Save writes the current database onto the same file
    QVERIFY(db().execDML("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) "
                         "values(1,43,43,1,'43-43-M','M','later','d')"));
    m_prompts.asked.clear();
    QVERIFY(m_project->saveProject());
    QVERIFY(m_prompts.asked.isEmpty());
    QVERIFY(lastMessageIsSuccess());
    QCOMPARE(sqlite3(target, "select remark from tbl_online order by dev_id;"), QString("mine\nlater"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"house.db3"});
}

void TestToolProjectFiles::saveWithoutFileIsSaveAs()
{
    // a stored path whose file is gone
    setConfig("project", "project_name", m_dir.filePath("projects/deleted.db3"));
    const QString target = m_dir.filePath("projects/fresh.db3");
    m_prompts.saveAnswer = target;
    QVERIFY(m_project->saveProject());
    QCOMPARE(m_prompts.asked, QStringList{"save:Save As:DB3(*.db3)"});
    QCOMPARE(setting("project", "project_name"), target);
    QCOMPARE(sqlite3(target, "select remark from tbl_online;"), QString("mine"));
}

void TestToolProjectFiles::failedSaveLeavesThePreviousFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("interrupted before the rename") << "interrupt";
    QTest::newRow("source is not a database") << "garbage source";
    QTest::newRow("source missing") << "missing source";
}

void TestToolProjectFiles::failedSaveLeavesThePreviousFile()
{
    QFETCH(QString, fault);
    const QString folder = m_dir.filePath("projects/failing");
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + "/kept.db3";
    QVERIFY(ToolProject::writeSnapshot(toolDatabasePath(), target));
    const QByteArray before = checksum(target);
    QVERIFY(db().execDML("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) "
                         "values(1,44,44,1,'44-44-M','M','unsaved','d')"));

    if (fault == "interrupt") {
        setConfig("project", "project_name", target);
        QString snapshotFolder, snapshotRows;
        ToolProject::setBeforeReplaceHook([&](const QString &snapshot) {
            snapshotFolder = QFileInfo(snapshot).absolutePath();
            snapshotRows = sqlite3(snapshot, "select count(*) from tbl_online where remark='unsaved';");
            return false; // the save stops here
        });
        QVERIFY(!m_project->saveProject());
        // the finished snapshot lay beside the target and was complete
        QCOMPARE(snapshotFolder, folder);
        QCOMPARE(snapshotRows, QString("1"));
        QVERIFY(!m_messages->isEmpty());
        QVERIFY(!lastMessageIsSuccess());
        QCOMPARE(m_messages->last().at(1).value<InfoAudioType>(), InfoAudioError);
    } else {
        const QString source = folder + "/../source-" + QString::number(qHash(fault)) + ".db3";
        QFile::remove(source);
        if (fault == "garbage source") {
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, 'x'));
        }
        QString error;
        QVERIFY(!ToolProject::writeSnapshot(source, target, &error));
        QVERIFY(!error.isEmpty());
    }
    QCOMPARE(checksum(target), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.db3"});
}

void TestToolProjectFiles::closeAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs"); // Save As dialog answer ("" cancels)
    QTest::addColumn<bool>("closed");
    QTest::newRow("No") << int(QMessageBox::No) << "" << true;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << "" << false;
    QTest::newRow("box closed") << int(QMessageBox::Escape) << "" << false;
    QTest::newRow("Yes, Save As cancelled") << int(QMessageBox::Yes) << "" << false;
    QTest::newRow("Yes, Save As failing") << int(QMessageBox::Yes) << "missing-folder/x.db3" << false;
    QTest::newRow("Yes, saved") << int(QMessageBox::Yes) << "closed.db3" << true;
}

void TestToolProjectFiles::closeAnswers()
{
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closed);
    m_prompts.closeAnswer = QMessageBox::StandardButton(answer);
    m_prompts.saveAnswer = saveAs.isEmpty() ? QString() : m_dir.filePath("projects/" + saveAs);

    m_project->closeProject();
    QCOMPARE(m_prompts.asked.first(),
             QString("information:information:The current project will be closed,a new project will be created,do you "
                     "want to save your changes to current project?"));
    if (closed) {
        bool finished = false;
        QVERIFY(waitForTask(&finished));
        QCOMPARE(m_finishTrue, 1);
        QCOMPARE(m_closeAllCalls, 1);
        QCOMPARE(count("select * from tbl_online"), 0);
        QCOMPARE(count("select * from tbl_project_scene"), 24);
        QCOMPARE(setting("project", "project_name"), QString());
        if (answer == QMessageBox::Yes)
            QCOMPARE(sqlite3(m_prompts.saveAnswer, "select remark from tbl_online;"), QString("mine"));
    } else {
        expectNothingStarted();
    }
}

void TestToolProjectFiles::commandsRefusedWhileATaskRuns()
{
    const QString project = m_dir.filePath("projects/busy.db3");
    QVERIFY(ToolProject::writeSnapshot(toolDatabasePath(), project));
    setConfig("project", "project_name", project);
    const QByteArray before = checksum(project);
    QVERIFY(db().execDML("update tbl_online set remark='changed since the save'"));
    m_window->setWindowTitle("title before");
    m_prompts.closeAnswer = QMessageBox::No;
    m_prompts.openAnswer = project;

    QVERIFY(m_window->startTask(HostWindow::BlockingTask));
    m_project->newProject();
    m_project->openProject();
    m_project->closeProject();
    const QString busy = "Please wait until the running task has finished!";
    QCOMPARE(messages(), (QStringList{busy, busy, busy}));
    QVERIFY(m_prompts.asked.isEmpty());
    QCOMPARE(m_closeAllCalls, 0);
    QCOMPARE(checksum(project), before); // not even the silent save
    QCOMPARE(setting("project", "project_name"), project);
    QCOMPARE(m_window->windowTitle(), QString("title before"));
    m_window->release = true;
    QTRY_VERIFY(!m_window->threadRunning());
    QCOMPARE(count("select * from tbl_online where remark='changed since the save'"), 1);
}

void TestToolProjectFiles::openLoadsTheFileAfterASilentSave()
{
    // the open project's file, older than the database
    const QString current = m_dir.filePath("projects/current.db3");
    QVERIFY(ToolProject::writeSnapshot(toolDatabasePath(), current));
    setConfig("project", "project_name", current);
    QVERIFY(db().execDML("update tbl_online set remark='saved silently'"));

    const QString other = m_dir.filePath("projects/other/other.db3");
    QVERIFY(QDir().mkpath(m_dir.filePath("projects/other")));
    QFile::remove(other);
    QProcess p;
    p.start("sqlite3", {"-bail", other,
                        "create table tbl_online(id integer primary key, status integer, subnet_id integer, "
                        "dev_id integer, type integer, info nvarchar, model nvarchar, remark nvarchar, desc nvarchar);"
                        "insert into tbl_online values(1,1,7,8,9,'7-8-X','X','from the file','');"
                        "create table tbl_network(id integer primary key, net_style integer, server_ip nvarchar, "
                        "domain_name nvarchar, ip_port_mac nvarchar, password nvarchar, host_ip nvarchar);"
                        "insert into tbl_network(id,net_style,server_ip) values(1,2,'file.example');"});
    QVERIFY(p.waitForFinished() && p.exitCode() == 0);
    m_prompts.openAnswer = other;

    voqtest::LogCapture log;
    m_project->openProject();
    QCOMPARE(m_prompts.asked, QStringList{"open:Open:DB3(*.db3)"});
    QCOMPARE(sqlite3(current, "select remark from tbl_online;"), QString("saved silently"));
    bool finished = false;
    QVERIFY(waitForTask(&finished));
    QCOMPARE(m_finishTrue, 1);
    QVERIFY(!log.contains("does not belong to the calling thread"));
    QCOMPARE(m_closeAllCalls, 1);
    QVERIFY(lastMessageIsSuccess());
    QCOMPARE(setting("project", "project_name"), other);
    QCOMPARE(setting("getOpenFileName", "projectOpen"), m_dir.filePath("projects/other"));
    QCOMPARE(m_window->windowTitle(), "VOQ Configuration Software(" + other + ")");
    QCOMPARE(count("select * from tbl_online where remark='from the file' and subnet_id=7"), 1);
    QCOMPARE(count("select * from tbl_online"), 1);
    QCOMPARE(count("select * from tbl_project_light"), 0);
    QCOMPARE(gl_net_style, 2);
    QCOMPARE(gl_server_ip, QString("file.example"));

    // cancelling the dialog: only the silent save happens
    m_prompts.openAnswer.clear();
    QVERIFY(db().execDML("update tbl_online set remark='second save'"));
    m_project->openProject();
    QTest::qWait(20);
    QVERIFY(!m_window->threadRunning());
    QCOMPARE(sqlite3(other, "select remark from tbl_online;"), QString("second save"));
    QCOMPARE(setting("project", "project_name"), other);
}

void TestToolProjectFiles::openOfABrokenFileKeepsEverything()
{
    const QString current = m_dir.filePath("projects/kept-open.db3");
    QVERIFY(ToolProject::writeSnapshot(toolDatabasePath(), current));
    setConfig("project", "project_name", current);
    m_window->setWindowTitle(ToolProject::projectTitle(current));
    const QString broken = m_dir.filePath("projects/broken.db3");
    QFile f(broken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("not a database").repeated(100));
    f.close();
    m_prompts.openAnswer = broken;

    m_project->openProject();
    bool finished = false;
    QVERIFY(waitForTask(&finished));
    QCOMPARE(m_finishFalse, 1);
    QVERIFY(!messages().contains("Success!"));
    QCOMPARE(m_messages->last().at(0).toString(), QString("The file is not a project file or it is damaged!"));
    QCOMPARE(setting("project", "project_name"), current);
    QCOMPARE(m_window->windowTitle(), "VOQ Configuration Software(" + current + ")");
    QCOMPARE(count("select * from tbl_online where remark='mine'"), 1);
    QCOMPARE(count("select * from tbl_project_light where light_remark='my light'"), 1);
    QCOMPARE(gl_server_ip, QString("mine.example"));
}

void TestToolProjectFiles::openOfTheToolDatabaseRefused()
{
    m_prompts.openAnswer = toolDatabasePath();
    m_project->openProject();
    QCOMPARE(messages(), QStringList{"The tool's own database can not be opened as a project!"});
    QVERIFY(!m_window->threadRunning());
    QCOMPARE(m_closeAllCalls, 0);
    QCOMPARE(count("select * from tbl_online where remark='mine'"), 1);

    // nor is the database saved onto itself
    m_prompts.saveAnswer = toolDatabasePath();
    QVERIFY(!m_project->saveProjectAs());
    QCOMPARE(setting("project", "project_name"), QString());
    QCOMPARE(count("select * from tbl_online where remark='mine'"), 1);
}

void TestToolProjectFiles::newWithoutProjectFileAsks_data()
{
    QTest::addColumn<QString>("projectFile"); // "" none, "missing" a stored path without file, "open" an existing one
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("none, Cancel") << "" << int(QMessageBox::Cancel) << true << false;
    QTest::newRow("none, box closed") << "" << int(QMessageBox::Escape) << true << false;
    QTest::newRow("none, No") << "" << int(QMessageBox::No) << true << true;
    QTest::newRow("file gone, Cancel") << "missing" << int(QMessageBox::Cancel) << true << false;
    QTest::newRow("project file open") << "open" << int(QMessageBox::Cancel) << false << true;
}

void TestToolProjectFiles::newWithoutProjectFileAsks()
{
    QFETCH(QString, projectFile);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, cleared);
    if (projectFile == "missing") {
        setConfig("project", "project_name", m_dir.filePath("projects/gone.db3"));
    } else if (projectFile == "open") {
        const QString path = m_dir.filePath("projects/open-for-new.db3");
        QVERIFY(ToolProject::writeSnapshot(toolDatabasePath(), path));
        setConfig("project", "project_name", path);
    }
    m_prompts.closeAnswer = QMessageBox::StandardButton(answer);

    m_project->newProject();
    QCOMPARE(!m_prompts.asked.isEmpty(), asked);
    if (cleared) {
        bool finished = false;
        QVERIFY(waitForTask(&finished));
        QCOMPARE(m_finishTrue, 1);
        QCOMPARE(count("select * from tbl_online"), 0);
    } else {
        expectNothingStarted();
    }
}

void TestToolProjectFiles::foreignFileNeverWritten()
{
    // a database of another program that happens to have a tbl_online
    const QString foreign = m_dir.filePath("projects/foreign.db3");
    QFile::remove(foreign);
    QProcess p;
    p.start("sqlite3", {"-bail", foreign,
                        "create table tbl_online(id integer primary key, status integer, subnet_id integer, "
                        "dev_id integer, type integer, info nvarchar, model nvarchar, remark nvarchar, desc nvarchar);"
                        "insert into tbl_online values(1,1,7,8,9,'7-8-X','X','not ours','');"
                        "create table accounts(id integer primary key, owner text);"
                        "insert into accounts values(1,'someone');"});
    QVERIFY(p.waitForFinished() && p.exitCode() == 0);
    const QByteArray foreignBefore = checksum(foreign);
    const QByteArray toolBefore = checksum(toolDatabasePath());
    m_prompts.openAnswer = foreign;

    m_project->openProject();
    bool finished = false;
    QVERIFY(waitForTask(&finished));
    QCOMPARE(m_finishFalse, 1);
    QVERIFY(!messages().contains("Success!"));
    QCOMPARE(m_messages->last().at(0).toString(), QString("The file is not a project file!"));
    QCOMPARE(setting("project", "project_name"), QString());
    QCOMPARE(checksum(toolDatabasePath()), toolBefore);
    QCOMPARE(count("select * from tbl_project_light where light_remark='my light'"), 1);

    // the next Open and New save nothing onto the refused file
    m_prompts.openAnswer.clear();
    m_project->openProject();
    m_prompts.closeAnswer = QMessageBox::No;
    m_project->newProject();
    QVERIFY(waitForTask(&finished));
    QCOMPARE(checksum(foreign), foreignBefore);
}

void TestToolProjectFiles::addressOutOfRangeNamesTheRow()
{
    const QString crafted = m_dir.filePath("projects/crafted.db3");
    QFile::remove(crafted);
    QProcess p;
    p.start("sqlite3", {"-bail", crafted,
                        "create table tbl_online(id integer primary key, status integer, subnet_id integer, "
                        "dev_id integer, type integer, info nvarchar, model nvarchar, remark nvarchar, desc nvarchar);"
                        "insert into tbl_online(subnet_id,dev_id) values(1,2);"
                        "insert into tbl_online(subnet_id,dev_id) values(1,999);"
                        "create table tbl_network(id integer primary key, net_style integer, server_ip nvarchar, "
                        "domain_name nvarchar, ip_port_mac nvarchar, password nvarchar, host_ip nvarchar);"});
    QVERIFY(p.waitForFinished() && p.exitCode() == 0);
    m_prompts.openAnswer = crafted;
    m_project->openProject();
    bool finished = false;
    QVERIFY(waitForTask(&finished));
    QCOMPARE(m_finishFalse, 1);
    QCOMPARE(m_messages->last().at(0).toString(),
             QString("Row 2 of tbl_online: dev_id is 999, outside 0-255. The project is not loaded!"));
    QCOMPARE(m_messages->last().at(1).value<InfoAudioType>(), InfoAudioError);
    QCOMPARE(setting("project", "project_name"), QString());
    QCOMPARE(count("select * from tbl_online where remark='mine'"), 1);
}

QTEST_MAIN(TestToolProjectFiles)
#include "tst_toolproject_files.moc"
