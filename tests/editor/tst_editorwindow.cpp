// The app-project editor window: opening, page switches and the signals
// around them, the page factory's ids, the project switch on fixture
// projects (read back with the sqlite3 shell and python's ElementTree), the
// project add, select and icon dialogs, the root page's grid and the About
// page's settings (read back with python's configparser). Expected values
// are written out here.
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Config.h"
#include "core/Globals.h"
#include "core/tasks/Prompts.h"
#include "platform/QtMaterialFlatButton.h"
#include "platform/QtMaterialIconButton.h"
#include "platform/QtMaterialLabel.h"
#include "platform/QtMaterialLineEdit.h"
#include "project/AppProjectDatabase.h"
#include "project/IconSelectDlg.h"
#include "project/ManagerItem.h"
#include "project/MenuBar.h"
#include "project/PageSetting.h"
#include "project/PageSettingAbout.h"
#include "project/ProjectAddDlg.h"
#include "project/ProjectDialog.h"
#include "project/ProjectForApp.h"
#include "project/ProjectPlatform.h"
#include "project/ProjectSelectDlg.h"
#include "project/ProjectSelectItem.h"
#include "project/SettingItem.h"

#include "platform/QtMaterialGroupBox.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

QString toolDb()
{
    return gl_curPath + QStringLiteral("/database/voq.db3");
}

QString projectDb(const QString &name)
{
    return gl_curPath + QStringLiteral("/project/") + name + QLatin1Char('/') + name + QStringLiteral(".db3");
}

QString python(const QString &script, const QStringList &args = {})
{
    QString out;
    QString err;
    if (!voqtest::runPython(script, args, &out, &err))
        return QStringLiteral("<python failed> ") + err;
    return out.trimmed();
}

bool runSql(const QString &path, const QString &statements)
{
    return python(QStringLiteral("import sys, sqlite3\n"
                                 "con = sqlite3.connect(sys.argv[1])\n"
                                 "con.executescript(sys.argv[2])\n"
                                 "con.commit()\n"
                                 "print('ok')\n"),
                  {path, statements})
        == QLatin1String("ok");
}

// project.xml as python's ElementTree reads it: "current|name:db_version,...".
QString projectListByElementTree()
{
    return python(QStringLiteral("import sys, xml.etree.ElementTree as ET\n"
                                 "root = ET.parse(sys.argv[1]).getroot()\n"
                                 "cur = root.find('.//current')\n"
                                 "names = [p.findtext('name') + ':' + (p.findtext('db_version') or '')\n"
                                 "         for p in root.iter('project') if p.find('name') is not None]\n"
                                 "print((cur.findtext('name') or '' if cur is not None else '') + '|' + ','.join(names))\n"),
                  {gl_curPath + QStringLiteral("/project/project.xml")});
}

// Every navigation signal of the hub, in the order they came.
class HubLog : public QObject
{
public:
    HubLog()
    {
        connect(&gl_socket, &BroadcastSocket::signalsPageCurrent, this,
                [this](QString id, QString, QString p1, QString p2) { lines << "current " + id + " " + p1 + " " + p2; });
        connect(&gl_socket, &BroadcastSocket::signalsPageLeave, this, [this](QString id) { lines << "leave " + id; });
        connect(&gl_socket, &BroadcastSocket::signalsPageEnter, this,
                [this](QString p1, QString p2) { lines << "enter " + p1 + " " + p2; });
    }
    QStringList lines;
};

// Answers the project dialog by pressing the row of a project, or closes it.
class PickProject : public PromptHandler
{
public:
    explicit PickProject(const QString &name)
        : m_name(name)
    {
        Prompts::setHandler(this);
    }
    ~PickProject() override { Prompts::setHandler(nullptr); }
    int exec(QDialog *dialog) override
    {
        ++dialogs;
        auto *select = qobject_cast<ProjectSelectDlg *>(dialog);
        if (!select)
            return QDialog::Rejected;
        for (ProjectSelectItem *item : select->items()) {
            if (item->projectName() == m_name)
                item->slotsPressed();
        }
        return select->result();
    }
    int dialogs = 0;

private:
    QString m_name;
};

struct GridPlace {
    int row = -1;
    int column = -1;
};

GridPlace placeOf(QGridLayout *grid, QWidget *w)
{
    GridPlace p;
    int rs = 0;
    int cs = 0;
    const int at = grid->indexOf(w);
    if (at >= 0)
        grid->getItemPosition(at, &p.row, &p.column, &rs, &cs);
    return p;
}

QList<int> stretchedColumns(QGridLayout *grid, int upTo)
{
    QList<int> out;
    for (int c = 0; c <= upTo && c < grid->columnCount(); ++c) {
        if (grid->columnStretch(c) > 0)
            out << c;
    }
    return out;
}

QList<int> stretchedRows(QGridLayout *grid, int upTo)
{
    QList<int> out;
    for (int r = 0; r <= upTo && r < grid->rowCount(); ++r) {
        if (grid->rowStretch(r) > 0)
            out << r;
    }
    return out;
}

} // namespace

class TestEditorWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void opening();
    void pageSwitches();
    void pageFactory_data();
    void pageFactory();
    void projectSwitch_data();
    void projectSwitch();
    void pickingTheCurrentProjectChangesNothing();
    void failedSwitchKeepsTheOldProject();
    void projectAdd_data();
    void projectAdd();
    void projectSelect();
    void iconSelect_data();
    void iconSelect();
    void rootPageGrid_data();
    void rootPageGrid();
    void aboutPage();
    void exitClosesTheWindow();
    void screenshot();
};

void TestEditorWindow::initTestCase()
{
    voqtest::startCore();
}

void TestEditorWindow::init()
{
    // A fresh project list with "Home" current; the tool's project empty.
    for (const QString &name : QDir(gl_curPath + "/project").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QVERIFY(QDir(gl_curPath + "/project/" + name).removeRecursively());
    init_projectConfig();
    QVERIFY(QDir().mkpath(gl_curPath + "/project/Home"));
    QVERIFY(initNewProjectForApp(projectDb("Home")) || QFileInfo::exists(projectDb("Home")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_project_light")));
}

void TestEditorWindow::opening()
{
    ProjectPlatform window;
    QCOMPARE(window.pages().size(), 1);
    ProjectDialog *root = window.currentPage();
    QVERIFY(root);
    QCOMPARE(root->objectName(), QStringLiteral("PageSetting"));
    QCOMPARE(root->getId(), QStringLiteral("Setting"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Project Config"));
    QVERIFY(window.windowState() & Qt::WindowFullScreen);
    MenuBar *bar = window.editorBar();
    QCOMPARE(bar->projectLabel()->text(), QStringLiteral("Home"));
    QVERIFY(!bar->projectLabel()->isHidden());
    QVERIFY(bar->backIcon()->isHidden());
    QCOMPARE(bar->history().size(), 1);
    QCOMPARE(bar->history().first().id, QStringLiteral("Setting"));
}

void TestEditorWindow::pageSwitches()
{
    ProjectPlatform window;
    HubLog log;
    struct Step {
        QStringList request;   // id, name, prm1, prm2
        QStringList signals_;
        const char *shown;     // object name of the shown page, "" for none
        int pages;
    };
    const QList<Step> steps = {
        {{"About", "About", "", ""}, {"current About  ", "leave Setting", "enter  "}, "PageSettingAbout", 2},
        // The same page again: no leave.
        {{"About", "About", "", ""}, {"current About  ", "enter  "}, "PageSettingAbout", 2},
        {{"Homepage Setting", "Homepage Setting", "0", "1"},
         {"current Homepage Setting 0 1", "leave About", "enter 0 1"}, "PageSettingHomepage", 3},
        // Asked again: the one page, now with its new name.
        {{"Homepage Setting", "Homepage", "3", "0"}, {"current Homepage Setting 3 0", "enter 3 0"},
         "PageSettingHomepage", 3},
        // An id the editor does not know: nothing shows.
        {{"No Such Page", "Nowhere", "", ""}, {"current No Such Page  ", "leave Homepage Setting", "enter  "}, "", 3},
        {{"Setting", "Setting", "", ""}, {"current Setting  ", "enter  "}, "PageSetting", 3},
    };
    for (const Step &s : steps) {
        log.lines.clear();
        emit gl_socket.signalsPageIdChanged(s.request[0], s.request[1], s.request[2], s.request[3]);
        QCOMPARE(log.lines, s.signals_);
        ProjectDialog *shown = window.currentPage();
        QCOMPARE(shown ? shown->objectName() : QString(), QString::fromLatin1(s.shown));
        QCOMPARE(window.pages().size(), s.pages);
        int visible = 0;
        for (ProjectDialog *p : window.pages())
            visible += p->isHidden() ? 0 : 1;
        QCOMPARE(visible, shown ? 1 : 0);
        QCOMPARE(window.editorBar()->backIcon()->isHidden(), s.request[0] == QLatin1String("Setting"));
        QCOMPARE(window.editorBar()->currentPage().name, s.request[1]);
    }
    QCOMPARE(window.pages().at(2)->getName(), QStringLiteral("Homepage"));
    // Pages sit in the page area, not in windows of their own.
    for (ProjectDialog *p : window.pages()) {
        QCOMPARE(p->parentWidget(), static_cast<QWidget *>(window.pageArea()));
        QVERIFY(!p->isWindow());
    }
}

void TestEditorWindow::pageFactory_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("pageClass");
    const char *table[][2] = {
        {"Setting", "PageSetting"},
        {"Project Setting", "PageSettingProject"},
        {"Project Information", "PageSettingProjectInformation"},
        {"Rooms Manager", "PageSettingRoomManager"},
        {"Public Scene", "PageSettingPublicScene"},
        {"Device Address", "PageSettingChangeDeviceAddress"},
        {"Network Setting", "PageSettingNetwork"},
        {"Homepage Setting", "PageSettingHomepage"},
        {"About", "PageSettingAbout"},
        {"Edit Room", "PageRoomManagerEdit"},
        {"RoomManager Light Information", "PageRoomManagerLightingInformation"},
        {"AC Information", "PageRoomManagerACInformation"},
        {"Floor Heat Information", "PageRoomManagerFloorHeatInformation"},
        {"Motor Information", "PageRoomManagerMotorInformation"},
        {"Manual Remote", "PageRoomManagerMediaManualRemote"},
        {"Sensor Information", "PageHomepageSensorInformation"},
        {"RoomManager Moods Information", "PageRoomManagerMoodsInformation"},
        {"RoomManager Diy Command", "PageRoomManagerMoodsDiyCommand"},
        {"Homepage Moods Information", "PageHomepageMoodsInformation"},
        {"Homepage Diy Command", "PageHomepageMoodsDiyCommand"},
        {"Appliance Information", "PageRoomManagerApplianceInformation"},
        {"Health Sensor Information", "PageHomepageHealthSensorInformation"},
        {"Water Manager Information", "PageHomepageWaterManagerInformation"},
        {"BMS Information", "PageHomepageBMSInformation"},
        {"Homepage Light Information", "PageHomepageLightingInformation"},
        {"Equipment Information", "PageHomepageEquipmentInformation"},
        // Ids compare exactly.
        {"about", ""},
        {"Setting ", ""},
    };
    for (const auto &row : table)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

void TestEditorWindow::pageFactory()
{
    QFETCH(QString, id);
    QFETCH(QString, pageClass);
    ProjectPlatform window;
    emit gl_socket.signalsPageIdChanged(id, QStringLiteral("Shown"), QString(), QString());
    ProjectDialog *shown = window.currentPage();
    if (pageClass.isEmpty()) {
        QVERIFY(!shown);
        QCOMPARE(window.pages().size(), 1);
        return;
    }
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), pageClass);
    QCOMPARE(shown->getId(), id);
    QCOMPARE(shown->getName(), QStringLiteral("Shown"));
}

void TestEditorWindow::projectSwitch_data()
{
    QTest::addColumn<QString>("version");      // db_version of the project opened
    QTest::addColumn<bool>("oldLayout");       // its database in an older layout
    QTest::newRow("7.2, current layout") << "7.2" << false;
    QTest::newRow("7.1, older layout: converted first") << "7.1" << true;
    QTest::newRow("no readable version: converted first") << "" << true;
}

void TestEditorWindow::projectSwitch()
{
    QFETCH(QString, version);
    QFETCH(bool, oldLayout);
    addProject("Villa", version);
    QVERIFY(QDir().mkpath(gl_curPath + "/project/Villa"));
    if (oldLayout) {
        // tbl_Room without displayType, and no other table.
        QVERIFY(runSql(projectDb("Villa"), "create table tbl_Room(RoomID INTEGER,ID INTEGER,IconName TEXT,RoomName TEXT);"
                                           "insert into tbl_Room values(0,0,'room_1','homepage'),(1,1,'room_2','Pool');"));
    } else {
        QVERIFY(initNewProjectForApp(projectDb("Villa")));
        QVERIFY(runSql(projectDb("Villa"), "delete from tbl_Room;"
                                           "insert into tbl_Room(RoomID,ID,IconName,RoomName,displayType) "
                                           "values(0,0,'room_1','homepage',0),(1,1,'room_2','Pool',0);"));
    }
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral(
        "insert into tbl_project_light(light_id,light_remark,rgb,room_id) values(1,'Desk',0,1)")));

    ProjectPlatform window;
    QSignalSpy info(&gl_socket, &BroadcastSocket::signalsInformation);
    PickProject pick("Villa");
    emit window.editorBar()->signalsProjectSetting(window.editorBar()->projectLabel()->text());
    QCOMPARE(pick.dialogs, 1);
    // The bar shows the new name at once; the window is disabled meanwhile.
    QCOMPARE(window.editorBar()->projectLabel()->text(), QStringLiteral("Villa"));
    QVERIFY(window.threadRunning());
    QVERIFY(!window.centralWidget()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!window.threadRunning(), 60000);
    QVERIFY(window.centralWidget()->isEnabled());
    QCOMPARE(info.size(), 1);
    QCOMPARE(info.at(0).at(0).toString(), QStringLiteral("Change project successfully"));

    // The tool's row went into the project left, the new project's rows
    // into the tool's tables.
    QCOMPARE(voqtest::sqliteRows(projectDb("Home"), "select LightRemark from tbl_Light"), QStringList{"Desk"});
    QCOMPARE(voqtest::sqliteRows(toolDb(), "select room_id,room_name from tbl_project_room order by room_id"),
             (QStringList{"0|homepage", "1|Pool"}));
    QCOMPARE(voqtest::sqliteCli(toolDb(), "select count(*) from tbl_project_light"), QStringLiteral("0"));
    // Converted or not, the project opened is now of the current layout.
    QCOMPARE(voqtest::sqliteCli(projectDb("Villa"),
                                "select count(*) from pragma_table_info('tbl_Room') where name='displayType'"),
             QStringLiteral("1"));
    QCOMPARE(projectListByElementTree(), QStringLiteral("Villa|Home:7.2,Villa:7.2"));
}

void TestEditorWindow::pickingTheCurrentProjectChangesNothing()
{
    addProject("Villa", "7.2");
    const QString before = projectListByElementTree();
    ProjectPlatform window;
    QSignalSpy info(&gl_socket, &BroadcastSocket::signalsInformation);
    QSignalSpy state(&gl_socket, &BroadcastSocket::signalsProjectStateChanged);
    {
        PickProject pick("Home");
        emit window.editorBar()->signalsProjectSetting(QStringLiteral("Home"));
        QCOMPARE(pick.dialogs, 1);
    }
    {
        PickProject closeOnly("");
        emit window.editorBar()->signalsProjectSetting(QStringLiteral("Home"));
        QCOMPARE(closeOnly.dialogs, 1);
    }
    QVERIFY(!window.threadRunning());
    QVERIFY(window.centralWidget()->isEnabled());
    QCOMPARE(info.size(), 0);
    QCOMPARE(state.size(), 0);
    QCOMPARE(projectListByElementTree(), before);
    QVERIFY(!QFileInfo::exists(gl_curPath + "/project/Villa"));
}

void TestEditorWindow::failedSwitchKeepsTheOldProject()
{
    addProject("Broken", "7.2");
    QVERIFY(QDir().mkpath(gl_curPath + "/project/Broken"));
    QFile junk(projectDb("Broken"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral(
        "insert into tbl_project_light(light_id,light_remark,rgb,room_id) values(1,'Desk',0,1)")));
    const QStringList toolRooms = voqtest::sqliteRows(toolDb(), "select room_id,room_name from tbl_project_room");

    ProjectPlatform window;
    QSignalSpy info(&gl_socket, &BroadcastSocket::signalsInformation);
    PickProject pick("Broken");
    emit window.editorBar()->signalsProjectSetting(QStringLiteral("Home"));
    QTRY_VERIFY_WITH_TIMEOUT(!window.threadRunning(), 60000);
    QTRY_COMPARE(info.size(), 1);
    QVERIFY(info.at(0).at(0).toString() != QLatin1String("Change project successfully"));
    QVERIFY(info.at(0).at(0).toString().startsWith(QLatin1String("Change project failed")));
    QTRY_COMPARE(window.editorBar()->projectLabel()->text(), QStringLiteral("Home"));
    QCOMPARE(projectListByElementTree(), QStringLiteral("Home|Home:7.2,Broken:7.2"));
    // The project left was written before the import failed.
    QCOMPARE(voqtest::sqliteRows(projectDb("Home"), "select LightRemark from tbl_Light"), QStringList{"Desk"});
    QCOMPARE(voqtest::sqliteRows(toolDb(), "select room_id,room_name from tbl_project_room"), toolRooms);
    QCOMPARE(voqtest::sqliteRows(toolDb(), "select light_remark from tbl_project_light"), QStringList{"Desk"});
}

void TestEditorWindow::projectAdd_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");   // empty: accepted
    QTest::newRow("empty") << "" << "Please enter the complete content";
    QTest::newRow("existing") << "Home" << "The project name has existed";
    QTest::newRow("dot dot") << ".." << "The project name can not be used as a folder name";
    QTest::newRow("slash") << "a/b" << "The project name can not be used as a folder name";
    QTest::newRow("other case accepted") << "home" << "";
    QTest::newRow("spaces accepted as typed") << "  " << "";
    QTest::newRow("128 bytes") << QString(128, 'n') << "";
    QTest::newRow("129 bytes") << QString(129, 'n') << "The project name can not be used as a folder name";
}

void TestEditorWindow::projectAdd()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    ProjectAddDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Project Add"));
    QCOMPARE(dialog.height(), 210);
    QSignalSpy info(&dialog, &ProjectDialog::signalsInformation);
    dialog.nameEdit()->setText(typed);
    dialog.addButton()->click();
    if (message.isEmpty()) {
        QCOMPARE(info.size(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.projectName, typed);
    } else {
        QCOMPARE(info.size(), 1);
        QCOMPARE(info.at(0).at(0).toString(), message);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.projectName.isEmpty());
        QCOMPARE(dialog.nameEdit()->text(), typed);
    }
}

void TestEditorWindow::projectSelect()
{
    addProject("Villa", "7.2");
    addProject("Flat", "7.2");
    ProjectSelectDlg dialog;
    dialog.projectName = QStringLiteral("Home");
    dialog.initDlgCtrl();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Project Select"));
    auto *grid = qobject_cast<QGridLayout *>(dialog.listBox()->layout());
    QVERIFY(grid);
    const QStringList names{"Home", "Villa", "Flat"};
    QCOMPARE(dialog.items().size(), 3);
    for (int i = 0; i < 3; ++i) {
        ProjectSelectItem *item = dialog.items().at(i);
        QCOMPARE(item->projectName(), names.at(i));
        QCOMPARE(item->isSelected(), i == 0);
        QCOMPARE(placeOf(grid, item).row, i);
        QCOMPARE(placeOf(grid, item).column, 0);
    }
    QCOMPARE(stretchedRows(grid, 5), QList<int>{3});
    dialog.items().at(2)->slotsPressed();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.projectName, QStringLiteral("Flat"));

    // No readable project list: no rows.
    QVERIFY(QFile::remove(gl_curPath + "/project/project.xml"));
    ProjectSelectDlg empty;
    empty.initDlgCtrl();
    QCOMPARE(empty.items().size(), 0);
}

void TestEditorWindow::iconSelect_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("firstPicture");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("stretchColumn");
    QTest::newRow("0 rooms") << 0 << 88 << "room_1" << "room_88" << ":/myImages/jpg/project/room/room_1.jpg" << 4 << 16 << 4;
    QTest::newRow("1 lights") << 1 << 52 << "light_01_on" << "light_52_on"
                              << ":/myImages/png/project/light/light_01_on.png" << 6 << 18 << 6;
    QTest::newRow("2 curtains") << 2 << 4 << "curtain_01" << "curtain_04"
                                << ":/myImages/png/project/curtain/curtain_01.png" << 6 << 18 << 4;
    QTest::newRow("3 sensors") << 3 << 9 << "sensor_01" << "sensor_09"
                               << ":/myImages/png/project/sensor/green/sensor_01.png" << 6 << 18 << 6;
    QTest::newRow("4 moods") << 4 << 23 << "moods_1" << "moods_23" << ":/myImages/jpg/project/moods/moods_1.jpg" << 4
                             << 16 << 4;
    QTest::newRow("5 BMS") << 5 << 5 << "bms_01" << "bms_05" << ":/myImages/png/project/bms/bms_01.png" << 6 << 18 << 5;
    QTest::newRow("6 appliances") << 6 << 51 << "appliance_0_s" << "appliance_50_s"
                                  << ":/myImages/png/project/appliances/appliance_0_s.png" << 6 << 18 << 6;
    QTest::newRow("7 gives rooms") << 7 << 88 << "room_1" << "room_88" << ":/myImages/jpg/project/room/room_1.jpg" << 4
                                   << 16 << 4;
    QTest::newRow("-1 gives rooms") << -1 << 88 << "room_1" << "room_88" << ":/myImages/jpg/project/room/room_1.jpg"
                                    << 4 << 16 << 4;
}

void TestEditorWindow::iconSelect()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, firstPicture);
    QFETCH(int, columns);
    QFETCH(int, spacing);
    QFETCH(int, stretchColumn);
    IconSelectDlg dialog;
    QCOMPARE(dialog.width(), 1280);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Icon Select"));
    dialog.iconKind = kind;
    dialog.initDlgCtrl();
    const QList<ManagerItem *> items = dialog.items();
    QCOMPARE(items.size(), count);
    QCOMPARE(items.first()->getIconName(), first);
    QCOMPARE(items.last()->getIconName(), last);
    QCOMPARE(ManagerItem::picturePath(items.first()->getType(), first), firstPicture);
    // Every offered picture is drawn into the resources.
    for (ManagerItem *item : items)
        QVERIFY2(QFile::exists(ManagerItem::picturePath(item->getType(), item->getIconName())),
                 qPrintable(item->getIconName()));
    auto *grid = qobject_cast<QGridLayout *>(dialog.listBox()->layout());
    QVERIFY(grid);
    QCOMPARE(grid->horizontalSpacing(), spacing);
    QCOMPARE(grid->verticalSpacing(), 20);
    for (int k = 0; k < count; ++k) {
        QCOMPARE(placeOf(grid, items.at(k)).row, k / columns);
        QCOMPARE(placeOf(grid, items.at(k)).column, k % columns);
    }
    QCOMPARE(stretchedColumns(grid, 10), QList<int>{stretchColumn});
    QCOMPARE(stretchedRows(grid, 30), QList<int>{(count + columns - 1) / columns});

    // Pressing a tile accepts with its name.
    items.at(count - 1)->slotsPressed();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.iconName, last);
}

void TestEditorWindow::rootPageGrid_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("stretchColumn");
    QTest::addColumn<int>("stretchRow");
    QTest::newRow("1920") << 1920 << 7 << 16 << 7 << 1;
    QTest::newRow("1280") << 1280 << 4 << 51 << 4 << 2;
    QTest::newRow("1791") << 1791 << 6 << 36 << 6 << 2;
    QTest::newRow("1792 = 7 x 256") << 1792 << 6 << 36 << 6 << 2;
    QTest::newRow("1793") << 1793 << 7 << 0 << 7 << 1;
    QTest::newRow("2047") << 2047 << 7 << 31 << 7 << 1;
    QTest::newRow("2048 = 8 x 256") << 2048 << 7 << 32 << 7 << 1;
    QTest::newRow("2049") << 2049 << 8 << 0 << 7 << 1;
}

void TestEditorWindow::rootPageGrid()
{
    QFETCH(int, screenWidth);
    QFETCH(int, columns);
    QFETCH(int, spacing);
    QFETCH(int, stretchColumn);
    QFETCH(int, stretchRow);
    const int saved = screen_cx;
    screen_cx = screenWidth;
    PageSetting page(QStringLiteral("Setting"), QStringLiteral("Setting"));
    screen_cx = saved;
    const QStringList order{"Project Setting", "Rooms Manager", "Public Scene", "Device Address",
                            "Network Setting", "Homepage Setting", "About"};
    QCOMPARE(page.tiles().size(), 7);
    auto *grid = qobject_cast<QGridLayout *>(page.findChild<QtMaterialGroupBox *>()->layout());
    QVERIFY(grid);
    QCOMPARE(grid->horizontalSpacing(), spacing);
    QCOMPARE(grid->verticalSpacing(), 20);
    for (int k = 0; k < 7; ++k) {
        SettingItem *tile = page.tiles().at(k);
        QCOMPARE(tile->pageId(), order.at(k));
        QCOMPARE(tile->size(), QSize(256, 256));
        QCOMPARE(placeOf(grid, tile).row, k / columns);
        QCOMPARE(placeOf(grid, tile).column, k % columns);
    }
    QCOMPARE(stretchedColumns(grid, 10), QList<int>{stretchColumn});
    QCOMPARE(stretchedRows(grid, 5), QList<int>{stretchRow});
}

void TestEditorWindow::aboutPage()
{
    const QString read = QStringLiteral("import configparser, sys\n"
                                        "c = configparser.ConfigParser(interpolation=None)\n"
                                        "c.read(sys.argv[1])\n"
                                        "s = c['about'] if c.has_section('about') else {}\n"
                                        "print(repr(s.get('about_name')) + '|' + repr(s.get('about_phone')))\n");
    {
        PageSettingAbout page(QStringLiteral("About"), QStringLiteral("About"));
        QCOMPARE(page.versionLabel()->text(), QStringLiteral("V7.2"));
        QCOMPARE(page.nameEdit()->text(), QString());
        QCOMPARE(page.phoneEdit()->text(), QString());
        // Only the phone edited: the name key is written too, empty.
        page.phoneEdit()->setText(QStringLiteral("555-0100"));
        emit page.phoneEdit()->editingFinished();
        QCOMPARE(python(read, {settingsFilePath()}), QStringLiteral("''|'555-0100'"));
        page.nameEdit()->setText(QStringLiteral("ACME Ltd"));
        emit page.nameEdit()->editingFinished();
        QCOMPARE(python(read, {settingsFilePath()}), QStringLiteral("'ACME Ltd'|'555-0100'"));
    }
    PageSettingAbout again(QStringLiteral("About"), QStringLiteral("About"));
    QCOMPARE(again.nameEdit()->text(), QStringLiteral("ACME Ltd"));
    QCOMPARE(again.phoneEdit()->text(), QStringLiteral("555-0100"));
}

void TestEditorWindow::exitClosesTheWindow()
{
    auto *window = new ProjectPlatform;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<ProjectPlatform> watch(window);
    emit gl_socket.signalsPageIdChanged(QStringLiteral("About"), QStringLiteral("About"), QString(), QString());
    window->editorBar()->exitButton()->click();
    QTRY_VERIFY(watch.isNull());
    ProjectPlatform fresh;
    QCOMPARE(fresh.pages().size(), 1);
    QCOMPARE(fresh.editorBar()->history().size(), 1);
}

void TestEditorWindow::screenshot()
{
    const QString file = qEnvironmentVariable("VOQ_EDITOR_WINDOW_SCREENSHOT");
    if (file.isEmpty())
        QSKIP("VOQ_EDITOR_WINDOW_SCREENSHOT names no file");
    // One of the small dialogs, when asked for by class name.
    const QString page = qEnvironmentVariable("VOQ_EDITOR_WINDOW_PAGE");
    if (page == QLatin1String("IconSelectDlg") || page == QLatin1String("ProjectSelectDlg")
        || page == QLatin1String("ProjectAddDlg")) {
        addProject("Villa", "7.2");
        IconSelectDlg icons;
        icons.iconKind = 1;
        ProjectSelectDlg projects;
        ProjectAddDlg add;
        RoundedPanelDialog *dialog = &add;
        if (page == QLatin1String("IconSelectDlg"))
            dialog = &icons;
        else if (page == QLatin1String("ProjectSelectDlg"))
            dialog = &projects;
        icons.initDlgCtrl();
        projects.initDlgCtrl();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        emit dialog->signalsInformation(QStringLiteral("The project name has existed"));
        QTest::qWait(300);
        QVERIFY(dialog->grab().save(file));
        return;
    }
    ProjectPlatform window;
    // Another page by its id, when asked for.
    if (!page.isEmpty())
        emit gl_socket.signalsPageIdChanged(page, page, QString(), QString());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300);
    QVERIFY(window.grab().save(file));
}

QTEST_MAIN(TestEditorWindow)
#include "tst_editorwindow.moc"
