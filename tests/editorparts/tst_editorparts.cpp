// The app-project editor's parts: the menu bar's history and Back, the page
// base and the confirmation box, the tiles' press handling and pictures,
// the mood time control, the tile grid and the Material kit classes they
// use. Expected values are written out here.
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/tasks/Prompts.h"
#include "platform/QtMaterialCheckBox.h"
#include "platform/QtMaterialFlatButton.h"
#include "platform/QtMaterialIconButton.h"
#include "platform/QtMaterialLabel.h"
#include "platform/QtMaterialLineEdit.h"
#include "platform/QtMaterialSlider.h"
#include "platform/QtMaterialSnackbar.h"
#include "platform/QtMaterialTheme.h"
#include "project/DynamicWidget.h"
#include "project/EditorPageIds.h"
#include "project/ManagerItem.h"
#include "project/MenuBar.h"
#include "project/MoodSliderCtrl.h"
#include "project/MoodTimeCtrl.h"
#include "project/ProjectDialog.h"
#include "project/ProjectSelectItem.h"
#include "project/ProjectSettingItem.h"
#include "project/SettingItem.h"
#include "project/TileGrid.h"
#include "project/VOQMessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Page = QStringList;   // id, name, prm1, prm2

void announce(const Page &p)
{
    emit gl_socket.signalsPageCurrent(p.value(0), p.value(1), p.value(2), p.value(3));
}

QList<Page> historyOf(const MenuBar &bar)
{
    QList<Page> out;
    for (const PageEntry &e : bar.history())
        out << Page{e.id, e.name, e.prm1, e.prm2};
    return out;
}

QStringList arguments(const QSignalSpy &spy, int k)
{
    QStringList out;
    for (const QVariant &v : spy.at(k))
        out << v.toString();
    return out;
}

void send(QWidget *w, QEvent::Type type, const QPointF &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos.toPoint()), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class RecordingMenus : public PromptHandler
{
public:
    RecordingMenus() { Prompts::setHandler(this); }
    ~RecordingMenus() override { Prompts::setHandler(nullptr); }
    QAction *popup(QMenu *, const QPoint &) override
    {
        ++menus;
        return nullptr;
    }
    int menus = 0;
};

} // namespace

class TestEditorParts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void history_data();
    void history();
    void back_data();
    void back();
    void settingIconAndStates();
    void moodCleanup();
    void projectLabel();
    void pageBase();
    void messageBoxButtons_data();
    void messageBoxButtons();
    void messageBoxWraps();
    void tilePress_data();
    void tilePress();
    void managerItemSignals();
    void tileRemovedFromItsOwnSignal();
    void managerItemPictures_data();
    void managerItemPictures();
    void settingItems();
    void projectItems();
    void moodTime_data();
    void moodTime();
    void moodTimeTyping_data();
    void moodTimeTyping();
    void moodSlider();
    void tileGrid_data();
    void tileGrid();
    void flatButtonPresets_data();
    void flatButtonPresets();
    void themeIcons_data();
    void themeIcons();
    void checkBoxAndSlider();
    void screenshot();
};

void TestEditorParts::initTestCase()
{
    voqtest::startCore();
}

// ---------------------------------------------------------------- menu bar

void TestEditorParts::history_data()
{
    QTest::addColumn<QList<Page>>("announced");
    QTest::addColumn<QList<Page>>("expected");
    const Page root{"Setting", "Setting", "", ""};
    const Page rooms{"Rooms Manager", "Rooms Manager", "", ""};
    const Page edit{"Edit Room", "Edit Room", "3", "1"};
    const Page light{"RoomManager Light Information", "RoomManager Light Information", "7", ""};
    QTest::newRow("four levels") << QList<Page>{root, rooms, edit, light} << QList<Page>{root, rooms, edit, light};
    QTest::newRow("back to a page on the path")
        << QList<Page>{root, rooms, edit, light, Page{"Edit Room", "Edit Room", "3", "0"}}
        << QList<Page>{root, rooms, Page{"Edit Room", "Edit Room", "3", "0"}};
    QTest::newRow("root resets") << QList<Page>{root, rooms, edit, root} << QList<Page>{root};
    QTest::newRow("saved back to homepage setting")
        << QList<Page>{root, Page{"Homepage Setting", "Homepage Setting", "0", "1"},
                       Page{"BMS Information", "BMS Information", "4", ""},
                       Page{"Homepage Setting", "Homepage Setting", "0", "3"}}
        << QList<Page>{root, Page{"Homepage Setting", "Homepage Setting", "0", "3"}};
    QTest::newRow("page outside the table") << QList<Page>{root, Page{"Elsewhere", "Else", "", ""}}
                                            << QList<Page>{root, Page{"Elsewhere", "Else", "", ""}};
}

void TestEditorParts::history()
{
    QFETCH(QList<Page>, announced);
    QFETCH(QList<Page>, expected);
    MenuBar bar;
    for (const Page &p : announced)
        announce(p);
    QCOMPARE(historyOf(bar), expected);
    QCOMPARE(bar.pageTitle()->text(), announced.last().value(1));
}

void TestEditorParts::back_data()
{
    QTest::addColumn<QList<Page>>("announced");
    QTest::addColumn<Page>("asked");
    QTest::addColumn<int>("afterAnswer");
    const Page root{"Setting", "Setting", "", ""};
    QTest::newRow("light page back to edit room")
        << QList<Page>{root, Page{"Rooms Manager", "Rooms Manager", "", ""}, Page{"Edit Room", "Edit Room", "3", "1"},
                       Page{"RoomManager Light Information", "RoomManager Light Information", "", ""}}
        << Page{"Edit Room", "Edit Room", "3", "0"} << 3;
    QTest::newRow("bms back to homepage setting")
        << QList<Page>{root, Page{"Homepage Setting", "Homepage Setting", "0", "1"},
                       Page{"BMS Information", "BMS Information", "", ""}}
        << Page{"Homepage Setting", "Homepage Setting", "0", "0"} << 2;
    QTest::newRow("other pages keep their arguments")
        << QList<Page>{root, Page{"Rooms Manager", "Rooms Manager", "a", "b"}, Page{"About", "About", "", ""}}
        << Page{"Rooms Manager", "Rooms Manager", "a", "b"} << 2;
    QTest::newRow("root: nothing") << QList<Page>{root} << Page() << 1;
}

void TestEditorParts::back()
{
    QFETCH(QList<Page>, announced);
    QFETCH(Page, asked);
    QFETCH(int, afterAnswer);
    MenuBar bar;
    for (const Page &p : announced)
        announce(p);
    QSignalSpy spy(&gl_socket, &BroadcastSocket::signalsPageIdChanged);
    bar.labelBack_pressed();
    if (asked.isEmpty()) {
        QCOMPARE(spy.count(), 0);
        return;
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(arguments(spy, 0), asked);
    QCOMPARE(bar.history().size(), announced.size());   // Back itself changes nothing
    announce(asked);                                     // the window's answer
    QCOMPARE(bar.history().size(), afterAnswer);
}

void TestEditorParts::settingIconAndStates()
{
    MenuBar bar;
    bar.show();
    QVERIFY(bar.homeIcon()->isVisible() && bar.projectLabel()->isVisible());
    QVERIFY(!bar.backIcon()->isVisible() && !bar.pageTitle()->isVisible());
    QCOMPARE(bar.height(), 30);
    announce({"Setting", "Setting", "", ""});
    announce({"Rooms Manager", "Rooms Manager", "", ""});
    bar.setSettingPage(false);
    QVERIFY(!bar.homeIcon()->isVisible() && !bar.projectLabel()->isVisible());
    QVERIFY(bar.backIcon()->isVisible() && bar.pageTitle()->isVisible());
    QSignalSpy spy(&gl_socket, &BroadcastSocket::signalsPageIdChanged);
    QTest::mouseClick(bar.settingIcon(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(arguments(spy, 0), QStringList({"Setting", "Setting", "", ""}));
    announce(arguments(spy, 0));
    QCOMPARE(bar.history().size(), 1);
    bar.setSettingPage(true);
    QVERIFY(bar.homeIcon()->isVisible() && !bar.backIcon()->isVisible());
    QSignalSpy closed(&gl_socket, &BroadcastSocket::signalsProjectClosed);
    bar.exitButton()->click();
    QCOMPARE(closed.count(), 1);
}

void TestEditorParts::moodCleanup()
{
    MenuBar bar;
    QSignalSpy spy(&gl_socket, &BroadcastSocket::signalsPageRemoveMoodsInformation);
    const struct {
        Page page;
        int emitted;
    } steps[] = {
        {{"Setting", "Setting", "", ""}, 1},
        {{"Homepage Setting", "Homepage Setting", "0", "1"}, 1},
        {{"Homepage Moods Information", "Homepage Moods Information", "2", ""}, 0},
        {{"Homepage Diy Command", "Homepage Diy Command", "", ""}, 0},
        {{"Homepage Moods Information", "Homepage Moods Information", "2", ""}, 0},
        {{"Homepage Setting", "Homepage Setting", "0", "5"}, 1},
        {{"Rooms Manager", "Rooms Manager", "", ""}, 1},
        {{"RoomManager Moods Information", "RoomManager Moods Information", "", ""}, 0},
        {{"Setting", "Setting", "", ""}, 1},
    };
    for (const auto &s : steps) {
        spy.clear();
        announce(s.page);
        QCOMPARE(spy.count(), s.emitted);
    }
}

void TestEditorParts::projectLabel()
{
    MenuBar bar;
    bar.show();
    emit gl_socket.signalsProjectStateChanged(QStringLiteral("Villa <b>2</b>"));
    QCOMPARE(bar.projectLabel()->text(), QStringLiteral("Villa <b>2</b>"));
    QCOMPARE(bar.projectLabel()->textFormat(), Qt::PlainText);
    QSignalSpy spy(&bar, &MenuBar::signalsProjectSetting);
    QTest::mouseClick(bar.projectLabel(), Qt::LeftButton);
    QTest::mouseClick(bar.homeIcon(), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("Villa <b>2</b>"));
}

// ---------------------------------------------------------------- page base

void TestEditorParts::pageBase()
{
    ProjectDialog page(QStringLiteral("Edit Room"), QStringLiteral("Edit Room"));
    QCOMPARE(page.getId(), QStringLiteral("Edit Room"));
    page.setName(QStringLiteral("Kitchen"));
    QCOMPARE(page.getName(), QStringLiteral("Kitchen"));
    QCOMPARE(page.getId(), QStringLiteral("Edit Room"));
    QVERIFY(!page.initializing);
    QCOMPARE(page.palette().color(QPalette::Window), QColor(0x26, 0x34, 0x40));
    QVERIFY(page.autoFillBackground());
    // Hidden: the message is dropped; shown: it is in the message bar.
    emit page.signalsInformation(QStringLiteral("dropped"));
    QVERIFY(!page.snackbar->currentMessage() && page.snackbar->pendingCount() == 0);
    page.show();
    emit page.signalsInformation(QStringLiteral("Saved"));
    QVERIFY(page.snackbar->currentMessage());
    QCOMPARE(page.snackbar->currentMessage()->text, QStringLiteral("Saved"));
    // No context menu.
    RecordingMenus menus;
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), page.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&page, &e);
    QCOMPARE(menus.menus, 0);
    // ... where a plain page has one.
    MyDialog plain;
    plain.show();
    QContextMenuEvent e2(QContextMenuEvent::Mouse, QPoint(5, 5), plain.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&plain, &e2);
    QCOMPARE(menus.menus, 1);
}

void TestEditorParts::messageBoxButtons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");
    QTest::newRow("type 2 ok") << 2 << "ok" << int(QDialog::Accepted);
    QTest::newRow("type 2 cancel") << 2 << "cancel" << int(QDialog::Rejected);
    QTest::newRow("type 2 close") << 2 << "close" << int(QDialog::Rejected);
    QTest::newRow("type 1 ok") << 1 << "ok" << int(QDialog::Accepted);
    QTest::newRow("type 1 cancel") << 1 << "cancel" << int(QDialog::Rejected);
    QTest::newRow("type 0 ok") << 0 << "ok" << int(QDialog::Accepted);
    QTest::newRow("type 3 close") << 3 << "close" << int(QDialog::Rejected);
}

void TestEditorParts::messageBoxButtons()
{
    QFETCH(int, type);
    QFETCH(QString, press);
    QFETCH(int, result);
    VOQMessageBox box(QStringLiteral("Delete the room?"), 500, 160, type);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.objectName(), QStringLiteral("VOQMessageBox"));
    QCOMPARE(box.windowTitle(), QStringLiteral("Info"));
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(box.testAttribute(Qt::WA_TranslucentBackground));
    // One rounded panel: transparent in the corner, the panel colour inside.
    const QImage look = box.grab().toImage();
    QCOMPARE(look.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(look.pixelColor(250, 5).rgb(), QColor(0x1F, 0x29, 0x33).rgb());
    QCOMPARE(box.okButton()->text(), QStringLiteral("Ok"));
    QCOMPARE(box.okButton()->preset(), 7);
    if (type == 1 || type == 2) {
        QVERIFY(box.cancelButton());
        QCOMPARE(box.cancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(box.cancelButton()->preset(), 5);
        const bool cancelLeft = box.cancelButton()->geometry().right() < box.okButton()->geometry().left();
        QCOMPARE(cancelLeft, type == 2);
    } else {
        QVERIFY(!box.cancelButton());
        QCOMPARE(box.okButton()->width(), 100);
        // Right-aligned: its right edge near the box's, its left far from it.
        QVERIFY(box.okButton()->geometry().right() > box.width() - 40);
        QVERIFY(box.okButton()->geometry().left() > box.width() / 2);
    }
    QTimer::singleShot(0, &box, [&] {
        if (press == QLatin1String("ok"))
            QTest::mouseClick(box.okButton(), Qt::LeftButton);
        else if (press == QLatin1String("cancel"))
            QTest::mouseClick(box.cancelButton(), Qt::LeftButton);
        else
            QTest::mouseClick(box.closeButton(), Qt::LeftButton);
    });
    QCOMPARE(box.exec(), result);
}

void TestEditorParts::messageBoxWraps()
{
    const QString text = QString(QStringLiteral("All devices, lights and moods of this room will be deleted. ")).repeated(4);
    VOQMessageBox box(text, 500, 160, 2);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.size(), QSize(500, 160));
    QVERIFY(box.messageLabel()->wordWrap());
    QVERIFY(box.messageLabel()->width() <= 500);
    QVERIFY(box.messageLabel()->height() > box.messageLabel()->fontMetrics().height());
}

// ---------------------------------------------------------------- tiles

void TestEditorParts::tilePress_data()
{
    // Steps: "p" left press at (x, y), "r" press with the right button,
    // "m" move to (x, y), "u" release at (x, y).
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("pressedAfter");
    QTest::newRow("click inside") << "p 50 50;u 50 50" << 1 << false;
    QTest::newRow("release on the last pixel") << "p 50 50;u 99 99" << 1 << false;
    QTest::newRow("release just outside") << "p 50 50;u 100 50" << 0 << false;
    QTest::newRow("drag off and release outside") << "p 50 50;m 150 50;u 150 50" << 0 << false;
    QTest::newRow("drag off and back") << "p 50 50;m 150 50;m 50 50;u 50 50" << 0 << false;
    QTest::newRow("move inside") << "p 50 50;m 80 20;u 80 20" << 1 << false;
    QTest::newRow("still pressed") << "p 10 10;m 20 20" << 0 << true;
    QTest::newRow("right button") << "r 50 50;u 50 50" << 0 << false;
    QTest::newRow("rounded to the last pixel") << "p 50 50;u 99.4 50" << 1 << false;
    QTest::newRow("rounded past the last pixel") << "p 50 50;u 99.6 50" << 0 << false;
}

void TestEditorParts::tilePress()
{
    QFETCH(QString, steps);
    QFETCH(int, clicks);
    QFETCH(bool, pressedAfter);
    DynamicWidget tile(QColor(0x1F, 0x29, 0x33));
    tile.setFixedSize(100, 100);
    QSignalSpy spy(&tile, &DynamicWidget::signalsPressed);
    Qt::MouseButtons held;
    for (const QString &step : steps.split(QLatin1Char(';'))) {
        const QStringList s = step.split(QLatin1Char(' '));
        const QPointF at(s.at(1).toDouble(), s.at(2).toDouble());
        if (s.at(0) == QLatin1String("p")) {
            held = Qt::LeftButton;
            send(&tile, QEvent::MouseButtonPress, at, Qt::LeftButton, held);
            QCOMPARE(tile.paintColor(), QColor(0x55, 0x7F, 0xA3));
        } else if (s.at(0) == QLatin1String("r")) {
            held = Qt::RightButton;
            send(&tile, QEvent::MouseButtonPress, at, Qt::RightButton, held);
        } else if (s.at(0) == QLatin1String("m")) {
            send(&tile, QEvent::MouseMove, at, Qt::NoButton, held);
        } else {
            const Qt::MouseButton b = held == Qt::RightButton ? Qt::RightButton : Qt::LeftButton;
            held = Qt::NoButton;
            send(&tile, QEvent::MouseButtonRelease, at, b, held);
        }
    }
    QCOMPARE(spy.count(), clicks);
    QCOMPARE(tile.isPressed(), pressedAfter);
    QCOMPARE(tile.paintColor(), pressedAfter ? QColor(0x55, 0x7F, 0xA3) : QColor(0x1F, 0x29, 0x33));
}

void TestEditorParts::managerItemSignals()
{
    ManagerItem item(2, 14, QStringLiteral("Ceiling"), QStringLiteral("light_01_on"), true, QColor(0x1F, 0x29, 0x33),
                     192, 192);
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    QCOMPARE(item.size(), QSize(192, 192));
    QStringList order;
    connect(&item, &ManagerItem::signalsEdit, this,
            [&order](int type, int id) { order << QStringLiteral("edit %1 %2").arg(type).arg(id); });
    connect(&item, &ManagerItem::signalsIconEdit, this, [&order](QString name) { order << "icon " + name; });
    connect(&item, &ManagerItem::signalsDelete, this,
            [&order](int type, int id) { order << QStringLiteral("delete %1 %2").arg(type).arg(id); });
    QTest::mouseClick(&item, Qt::LeftButton, Qt::NoModifier, QPoint(96, 96));
    QCOMPARE(order, QStringList({"edit 2 14", "icon light_01_on"}));
    order.clear();
    QVERIFY(item.deleteButton());
    QTest::mouseClick(item.deleteButton(), Qt::LeftButton);
    QCOMPARE(order, QStringList({"delete 2 14"}));
    item.setIconName(QStringLiteral("light_02"));
    QCOMPARE(item.getIconName(), QStringLiteral("light_02"));
    // Without a delete button there is none to press.
    ManagerItem plain(0, 0, QStringLiteral("Add"), QString(), false, QColor(0x3D, 0x53, 0x66), 192, 192);
    QVERIFY(!plain.deleteButton());
    QVERIFY(plain.findChildren<QtMaterialIconButton *>().isEmpty());
}

void TestEditorParts::tileRemovedFromItsOwnSignal()
{
    // A list page removes a tile from the tile's own click or delete signal.
    for (const bool byDelete : {false, true}) {
        QWidget list;
        auto *item = new ManagerItem(6, 3, QStringLiteral("PIR"), QStringLiteral("pir"), true,
                                     QColor(0x1F, 0x29, 0x33), 192, 192, &list);
        QPointer<ManagerItem> guard(item);
        connect(item, &ManagerItem::signalsEdit, item, &QObject::deleteLater);
        connect(item, &ManagerItem::signalsDelete, item, &QObject::deleteLater);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        if (byDelete)
            QTest::mouseClick(item->deleteButton(), Qt::LeftButton);
        else
            QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(96, 96));
        QTRY_VERIFY(!guard);
        QVERIFY(list.findChildren<ManagerItem *>().isEmpty());
    }
}

void TestEditorParts::managerItemPictures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("iconName");
    QTest::addColumn<QString>("path");
    QTest::newRow("add") << 0 << "x" << ":/myImages/png/project/add_new_room.png";
    QTest::newRow("room") << 1 << "room_1" << ":/myImages/jpg/project/room/room_1.jpg";
    QTest::newRow("room with extension") << 1 << "room_1.jpg" << ":/myImages/jpg/project/room/room_1.jpg";
    QTest::newRow("light") << 2 << "light_01_on" << ":/myImages/png/project/light/light_01_on.png";
    QTest::newRow("light with extension") << 2 << "light_01_on.png" << ":/myImages/png/project/light/light_01_on.png";
    QTest::newRow("light upper-case extension") << 2 << "a.PNG" << ":/myImages/png/project/light/a.PNG.png";
    QTest::newRow("ac") << 3 << "x" << ":/myImages/png/project/edit_room/icon-room-ac.png";
    QTest::newRow("floor heating") << 4 << "x" << ":/myImages/png/project/edit_room/icon-room-floorheat.png";
    QTest::newRow("curtain") << 5 << "c1" << ":/myImages/png/project/curtain/c1.png";
    QTest::newRow("sensor") << 6 << "s1" << ":/myImages/png/project/sensor/green/s1.png";
    QTest::newRow("public scene") << 7 << "x" << ":/myImages/png/project/settings/icon-settings-publicscene.png";
    QTest::newRow("mood") << 8 << "m.jpg.bak" << ":/myImages/jpg/project/moods/m.jpg.bak";
    QTest::newRow("health") << 9 << "x" << ":/myImages/png/project/edit_room/icon-room-health-sensor.png";
    QTest::newRow("water") << 10 << "x" << ":/myImages/png/project/edit_room/icon-room-water.png";
    QTest::newRow("bms") << 11 << "b" << ":/myImages/png/project/bms/b.png";
    QTest::newRow("appliance") << 12 << "tv" << ":/myImages/png/project/appliances/tv.png";
    QTest::newRow("above 12") << 13 << "tv" << "";
    QTest::newRow("below 0") << -1 << "tv" << "";
}

void TestEditorParts::managerItemPictures()
{
    QFETCH(int, type);
    QFETCH(QString, iconName);
    QFETCH(QString, path);
    QCOMPARE(ManagerItem::picturePath(type, iconName), path);
}

void TestEditorParts::settingItems()
{
    const struct {
        const char *id;
        QStringList asked;
    } cases[] = {
        {EditorPage::HomepageSetting, {"Homepage Setting", "Homepage Setting", "0", "1"}},
        {EditorPage::About, {"About", "About", "", ""}},
        {EditorPage::ProjectSetting, {"Project Setting", "Project Setting", "", ""}},
    };
    for (const auto &c : cases) {
        SettingItem item(QString::fromLatin1(c.id), QStringLiteral(":/myImages/png/project/icon-remote-settings.png"),
                         160, 160, 256, 256);
        QCOMPARE(item.size(), QSize(256, 256));
        QCOMPARE(item.baseColor(), QColor(0x3D, 0x53, 0x66));
        QSignalSpy spy(&gl_socket, &BroadcastSocket::signalsPageIdChanged);
        QTest::mouseClick(&item, Qt::LeftButton, Qt::NoModifier, QPoint(128, 128));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(arguments(spy, 0), c.asked);
    }
}

void TestEditorParts::projectItems()
{
    ProjectSettingItem current(QStringLiteral("Villa"), true);
    QVERIFY(!current.deleteButton());
    QVERIFY(current.findChildren<QtMaterialIconButton *>().isEmpty());
    QCOMPARE(current.height(), 60);
    ProjectSettingItem other(QStringLiteral("Office"), false);
    other.resize(600, 60);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QVERIFY(other.deleteButton());
    QCOMPARE(other.getProjectName(), QStringLiteral("Office"));
    QVERIFY(!other.getProjectState());
    other.checkBox()->click();
    QVERIFY(other.getProjectState());
    QSignalSpy edit(&other, &ProjectSettingItem::signalsProjectEdit);
    QSignalSpy del(&other, &ProjectSettingItem::signalsProjectDelete);
    QTest::mouseClick(other.deleteButton(), Qt::LeftButton);
    QCOMPARE(del.count(), 1);
    QCOMPARE(edit.count(), 0);
    QCOMPARE(del.at(0).at(0).toString(), QStringLiteral("Office"));
    QTest::mouseClick(&other, Qt::LeftButton, Qt::NoModifier, QPoint(300, 30));
    QCOMPARE(edit.count(), 1);

    ProjectSelectItem row(QStringLiteral("Office"), true);
    QCOMPARE(row.height(), 40);
    QSignalSpy changed(&row, &ProjectSelectItem::signalsProjectChanged);
    row.resize(300, 40);
    QTest::mouseClick(&row, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Office"));
}

// ---------------------------------------------------------------- mood controls

void TestEditorParts::moodTime_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("read");
    QTest::newRow("5:30") << "5:30" << "5" << "30" << "5:30";
    QTest::newRow("7") << "7" << "7" << "0" << "7:0";
    QTest::newRow("empty") << "" << "0" << "0" << "0:0";
    QTest::newRow("90:90") << "90:90" << "59" << "59" << "59:59";
    QTest::newRow("59:60") << "59:60" << "59" << "59" << "59:59";
    QTest::newRow("58:59") << "58:59" << "58" << "59" << "58:59";
    QTest::newRow("letters") << "a:5" << "0" << "0" << "0:0";
    QTest::newRow("negative") << "-3:4" << "-3" << "4" << "-3:4";
}

void TestEditorParts::moodTime()
{
    QFETCH(QString, set);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, read);
    MoodTimeCtrl ctrl;
    ctrl.setText(set);
    QCOMPARE(ctrl.firstField()->text(), first);
    QCOMPARE(ctrl.secondField()->text(), second);
    QCOMPARE(ctrl.getText(), read);
}

void TestEditorParts::moodTimeTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leave");
    QTest::addColumn<QString>("shown");
    QTest::newRow("58") << "58" << false << "58";
    QTest::newRow("59") << "59" << false << "59";
    QTest::newRow("60") << "60" << false << "59";
    QTest::newRow("75") << "75" << false << "59";
    QTest::newRow("empty on leaving") << "" << true << "0";
}

void TestEditorParts::moodTimeTyping()
{
    QFETCH(QString, typed);
    QFETCH(bool, leave);
    QFETCH(QString, shown);
    MoodTimeCtrl ctrl;
    for (QtMaterialLineEdit *field : {ctrl.firstField(), ctrl.secondField()}) {
        field->clear();
        QTest::keyClicks(field, typed);
        if (leave)
            emit field->editingFinished();
        QCOMPARE(field->text(), shown);
    }
}

void TestEditorParts::moodSlider()
{
    MoodSliderCtrl ctrl;
    ctrl.setRange(0, 100);
    QSignalSpy spy(&ctrl, &MoodSliderCtrl::valueChanged);
    ctrl.setValue(40);
    QCOMPARE(ctrl.value(), 40);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 40);
    ctrl.setValue(40);
    QCOMPARE(spy.count(), 1);
    ctrl.setValue(150);
    QCOMPARE(ctrl.value(), 100);
    ctrl.setOrientation(Qt::Vertical);
    QCOMPARE(ctrl.slider()->orientation(), Qt::Vertical);
}

// ---------------------------------------------------------------- grid

void TestEditorParts::tileGrid_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("tile");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("spacing");
    QTest::newRow("1920 / 256") << 1920 << 256 << 7 << 16;
    QTest::newRow("1280 / 256 (whole multiple)") << 1280 << 256 << 4 << 51;
    QTest::newRow("1279 / 256") << 1279 << 256 << 4 << 51;
    QTest::newRow("1281 / 256") << 1281 << 256 << 5 << 0;
    QTest::newRow("1280 / 192") << 1280 << 192 << 6 << 18;
    QTest::newRow("1280 / 300") << 1280 << 300 << 4 << 16;
    QTest::newRow("narrower than a tile") << 200 << 256 << 1 << 0;
    QTest::newRow("one tile exactly") << 256 << 256 << 1 << 0;
}

void TestEditorParts::tileGrid()
{
    QFETCH(int, width);
    QFETCH(int, tile);
    QFETCH(int, columns);
    QFETCH(int, spacing);
    const TileGrid g = TileGrid::forWidth(width, tile);
    QCOMPARE(g.columns, columns);
    QCOMPARE(g.horizontalSpacing, spacing);
    QCOMPARE(g.verticalSpacing, 20);
    // The screen's width is the injected one.
    const int saved = screen_cx;
    screen_cx = width;
    QCOMPARE(TileGrid::forScreen(tile).columns, columns);
    screen_cx = saved;
    // Row by row from the top left.
    QWidget host;
    auto *layout = new QGridLayout(&host);
    QList<QWidget *> tiles;
    for (int k = 0; k < columns + 1; ++k)
        tiles << new QWidget(&host);
    g.place(layout, tiles);
    int row = -1;
    int col = -1;
    int rs = 0;
    int cs = 0;
    layout->getItemPosition(layout->indexOf(tiles.last()), &row, &col, &rs, &cs);
    QCOMPARE(QPoint(col, row), QPoint(0, 1));
    layout->getItemPosition(layout->indexOf(tiles.at(columns - 1)), &row, &col, &rs, &cs);
    QCOMPARE(QPoint(col, row), QPoint(columns - 1, 0));
}

// ---------------------------------------------------------------- kit

void TestEditorParts::flatButtonPresets_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("role");
    const int rows[][3] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 1, 0}, {5, 1, 2}, {6, 2, 0},
                           {7, 2, 1}, {9, 3, 0}, {11, 3, 2}, {12, 0, 0}, {-1, 0, 0}};
    for (const auto &r : rows)
        QTest::newRow(qPrintable(QString::number(r[0]))) << r[0] << r[1] << r[2];
}

void TestEditorParts::flatButtonPresets()
{
    QFETCH(int, preset);
    QFETCH(int, style);
    QFETCH(int, role);
    QtMaterialFlatButton b(QStringLiteral("Ok"), preset);
    QCOMPARE(int(b.buttonStyle()), style);
    QCOMPARE(int(b.role()), role);
    b.setBackgroundColor(QColor(Qt::darkGreen));
    QCOMPARE(b.backgroundColor(), QColor(Qt::darkGreen));
    // Solid styles write white on their colour, the others in it.
    QCOMPARE(b.foregroundColor(), style >= 2 ? QColor(Qt::white) : QColor(Qt::darkGreen));
}

void TestEditorParts::themeIcons_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::newRow("navigation close") << "navigation" << "close" << true;
    QTest::newRow("content save") << "content" << "save" << true;
    QTest::newRow("content add") << "content" << "add" << true;
    QTest::newRow("file folder_open") << "file" << "folder_open" << true;
    QTest::newRow("file cloud_upload") << "file" << "cloud_upload" << true;
    QTest::newRow("file cloud_download") << "file" << "cloud_download" << true;
    QTest::newRow("unknown") << "navigation" << "menu" << false;
}

void TestEditorParts::themeIcons()
{
    QFETCH(QString, set);
    QFETCH(QString, name);
    QFETCH(bool, exists);
    const QIcon icon = QtMaterialTheme::icon(set, name);
    QCOMPARE(!icon.isNull(), exists);
    if (!exists)
        return;
    // Painted in the button's colour: every visible pixel is that colour.
    const QImage red = QtMaterialIconButton::tinted(icon, QSize(24, 24), Qt::red).toImage();
    int painted = 0;
    for (int y = 0; y < red.height(); ++y) {
        for (int x = 0; x < red.width(); ++x) {
            const QColor c = red.pixelColor(x, y);
            if (c.alpha() > 200) {
                ++painted;
                QCOMPARE(c.rgb() & 0xFFFFFF, QColor(Qt::red).rgb() & 0xFFFFFF);
            }
        }
    }
    QVERIFY(painted > 10);
    QVERIFY(painted < 24 * 24 / 2);   // a symbol, not a filled square
}

void TestEditorParts::checkBoxAndSlider()
{
    QtMaterialCheckBox box;
    box.show();
    QVERIFY(!box.isChecked());
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, box.height() / 2));
    QVERIFY(box.isChecked());
    QtMaterialSlider slider;
    slider.setRange(0, 100);
    slider.resize(214, 30);   // a track of 200 px
    slider.show();
    QSignalSpy spy(&slider, &QSlider::valueChanged);
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(107, 15));
    QCOMPARE(slider.value(), 50);
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(0, 15));
    QCOMPARE(slider.value(), 0);
    QCOMPARE(spy.count(), 2);
}

// A row of tiles with the confirmation box over them, for the docs.
void TestEditorParts::screenshot()
{
    const QString out = qEnvironmentVariable("VOQ_EDITOR_SCREENSHOT");
    if (out.isEmpty())
        QSKIP("VOQ_EDITOR_SCREENSHOT not set");
    QWidget page;
    page.setAutoFillBackground(true);
    QPalette pal = page.palette();
    pal.setColor(QPalette::Window, QColor(0x26, 0x34, 0x40));
    page.setPalette(pal);
    auto *column = new QVBoxLayout(&page);
    column->setContentsMargins(0, 0, 0, 0);
    auto *bar = new MenuBar;
    column->addWidget(bar);
    auto *row = new QHBoxLayout;
    column->addLayout(row, 1);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(16);
    row->setAlignment(Qt::AlignTop);
    row->addWidget(new ManagerItem(4, 1, QStringLiteral("Floor Heating"), QString(), true, QColor(0x1F, 0x29, 0x33),
                                   192, 192));
    row->addWidget(new ManagerItem(3, 2, QStringLiteral("Air Conditioner"), QString(), true, QColor(0x1F, 0x29, 0x33),
                                   192, 192));
    row->addWidget(new ManagerItem(9, 3, QStringLiteral("Health Sensor with a long name"), QString(), true,
                                   QColor(0x1F, 0x29, 0x33), 192, 192));
    row->addWidget(new ManagerItem(0, 0, QStringLiteral("Add"), QString(), false, QColor(0x3D, 0x53, 0x66), 192, 192));
    page.resize(900, 430);
    page.show();
    emit gl_socket.signalsProjectStateChanged(QStringLiteral("Villa"));
    announce({"Setting", "Setting", "", ""});
    announce({"Rooms Manager", "Rooms Manager", "", ""});
    announce({"Edit Room", "Edit Room", "3", "1"});
    bar->setSettingPage(false);
    VOQMessageBox box(QStringLiteral("All devices, lights and moods of this room will be deleted, are you sure?"), 500,
                      160, 2);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QPixmap shot = page.grab();
    QPainter p(&shot);
    p.drawPixmap((page.width() - box.width()) / 2, page.height() - box.height() - 24, box.grab());
    p.end();
    QVERIFY(shot.save(out));
}

QTEST_MAIN(TestEditorParts)
#include "tst_editorparts.moc"
